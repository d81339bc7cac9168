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
    // The same for a text with a count: the language's form for n, its %n already replaced by
    // n or left for tr() to replace.
    using CountTranslator =
        std::function<std::string(const char* english, const char* disambiguation, int n)>;
    // One letter (a UTF-8 sequence) in, the language's lower case of it out.
    using LowerCase = std::function<std::string(std::string_view letter)>;
    // Each one left empty is English's: the text as written, and A to Z lowered.
    static void SetTranslator(Translator translator, CountTranslator counted = {},
                              LowerCase lower = {});

    // The text in the user's language, with %1, %2, ... replaced by args, which stay as they
    // are (file names, numbers, the converter's own words).
    static std::string tr(const char* english, std::initializer_list<std::string_view> args = {});

    // A text with a count, as Qt's tr(text, disambiguation, n): %n is n, in the form the
    // language gives that number ("1 fichier", "2 fichiers"; three forms in Russian and
    // Polish). English has one form, so the English text names the count as the others do.
    static std::string tr(const char* english, const char* disambiguation, int n,
                          std::initializer_list<std::string_view> args = {});

    // A sentence as a phrase inside another: "The input has no sound." becomes "the input has
    // no sound" in "b.avi (the input has no sound)". Its first letter is lowered by the
    // language's own rule, unless the second is a capital too (an acronym); a full stop at the
    // end goes, also a Chinese or Japanese one.
    static std::string Phrase(std::string sentence);

    // Marks a text that is translated later, where it is shown: table entries and constants.
    static constexpr const char* Later(const char* english) { return english; }
};

namespace job {
using ::Words;

// %1 ... %9 in text replaced by args, in one pass, so an argument that holds "%2" stays so.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace job
