/*
 * Looks up a text in the one translator held for the whole program, then fills in its arguments.
 * The translator is given the text with its %1 marks still in place, so arguments are never
 * translated.
 */
#include "base/Words.h"

#include <utility>

namespace {

Words::Translator& Installed() {
    // Built on first use, so it is ready even during static initialisation.
    static Words::Translator translator;
    return translator;
}

}  // namespace

void Words::SetTranslator(Translator translator) {
    Installed() = std::move(translator);
}

std::string Words::tr(const char* english, std::initializer_list<std::string_view> args) {
    std::string text;
    if (const Translator& translator = Installed()) {
        text = translator(english);
    }
    if (text.empty()) {
        text = english;
    }
    return job::Filled(text, args);
}

namespace job {

std::string Filled(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t index = std::size_t(next - '1');
        // A mark without an argument stays as written, and one digit is read: "%12" is argument 1
        // followed by "2".
        if (text[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            filled += *(args.begin() + index);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace job
