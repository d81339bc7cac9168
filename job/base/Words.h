#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The words this program writes itself (refusals, its own log lines, reasons), in the user's
// language. They are written here in English, which is also what is shown when no translator
// is set (the tests) or the translator has no text for them. The window sets the translator;
// Qt's lupdate collects every Words::tr("...") and Words::Later("...") into the context
// "Words" of the translation files, so a text must stand at the call as a literal. It stands
// outside the namespace so that lupdate gives every call that one context.
struct Words {
    // English in, the user's language out; an empty result counts as "not translated".
    using Translator = std::function<std::string(const char* english)>;
    static void SetTranslator(Translator translator);

    // The text in the user's language, with %1, %2, ... replaced by args, which stay as they
    // are (file names, numbers, the converter's own words).
    static std::string tr(const char* english, std::initializer_list<std::string_view> args = {});

    // Marks a text that is translated later, where it is shown: table entries and constants.
    static constexpr const char* Later(const char* english) { return english; }
};

namespace job {
using ::Words;

// %1 ... %9 in text replaced by args, in one pass, so an argument that holds "%2" stays so.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace job
