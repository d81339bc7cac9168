/*
 * Turns English texts into the user's language through three replaceable functions kept in one
 * shared object. Both forms of tr look a text up, fall back to the English when the result is
 * empty, and put the arguments in last through Filled. Phrase uses the lower-case function to fit
 * a sentence inside another.
 */
#include "base/Words.h"

#include <utility>

namespace {

struct Language {
    Words::Translator translator;
    Words::CountTranslator counted;
    Words::LowerCase lower;
};

// Built on first use, so a call made during static initialisation still finds it ready.
Language& Installed() {
    static Language language;
    return language;
}

// The length of the UTF-8 sequence that starts with lead; 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead < 0xF0 ? 3 : 1;
    }
    return lead >= 0xC0 ? 2 : 1;
}

std::string Lowered(std::string_view letter) {
    if (const Words::LowerCase& lower = Installed().lower) {
        return lower(letter);
    }
    std::string text(letter);
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') {
        text[0] = char(text[0] - 'A' + 'a');
    }
    return text;
}

}  // namespace

void Words::SetTranslator(Translator translator, CountTranslator counted, LowerCase lower) {
    // All three are replaced together, so one left out goes back to its English default.
    Installed() = {std::move(translator), std::move(counted), std::move(lower)};
}

std::string Words::tr(const char* english, std::initializer_list<std::string_view> args) {
    std::string text;
    if (const Translator& translator = Installed().translator) {
        text = translator(english);
    }
    if (text.empty()) {
        text = english;
    }
    return job::Filled(text, args);
}

std::string Words::tr(const char* english, const char* disambiguation, int n,
                      std::initializer_list<std::string_view> args) {
    std::string text;
    if (const CountTranslator& counted = Installed().counted) {
        text = counted(english, disambiguation, n);
    }
    if (text.empty()) {
        text = english;
    }
    // Before the arguments go in, so that a file named "%n.avi" stays so.
    const std::string number = std::to_string(n);
    // The search goes on behind the inserted number, and each "%n" is replaced: with n = 12, "%n
    // of %n" becomes "12 of 12".
    for (std::size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + number.size())) {
        text.replace(at, 2, number);
    }
    return job::Filled(text, args);
}

std::string Words::Phrase(std::string sentence) {
    constexpr std::string_view kWideStop = "\xE3\x80\x82";
    // Takes off every stop at the end, so "Wait..." becomes "Wait"; the wide stop is three bytes
    // and must go whole.
    while (!sentence.empty() && (sentence.back() == '.' || sentence.ends_with(kWideStop))) {
        sentence.resize(sentence.back() == '.' ? sentence.size() - 1
                                               : sentence.size() - kWideStop.size());
    }
    if (sentence.empty()) {
        return sentence;
    }
    const std::size_t first = SequenceLength((unsigned char)sentence[0]);
    if (first >= sentence.size()) {
        return sentence;  // one letter, or a broken sequence
    }
    const std::string_view letter = std::string_view(sentence).substr(0, first);
    const std::string_view next =
        std::string_view(sentence).substr(first, SequenceLength((unsigned char)sentence[first]));
    const std::string lowered = Lowered(letter);
    // In "The input" the "h" is already lower case, so "T" is lowered; in "AVI file" the "V" would
    // change, so the "A" stays. A space is unchanged by lowering, so "A file" becomes "a file".
    if (lowered != letter && Lowered(next) == next) {
        sentence.replace(0, first, lowered);
    }
    return sentence;
}

namespace job {

std::string Filled(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Wraps to a huge value for characters below "1", so it is used only after the range
        // check.
        const std::size_t index = std::size_t(next - '1');
        // One digit at most is read: "%12" gives the first argument followed by "2". With two
        // arguments, "%3" stays as written.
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
