#include "log/ConverterTextDecoder.h"

#include "base/LogText.h"

namespace job {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the sequence a lead byte announces; 0 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether the byte at index k (k >= 1) of a sequence that starts with lead may follow;
// this rules out overlong forms, surrogates and code points above U+10FFFF.
bool ValidContinuation(unsigned char lead, std::size_t k, unsigned char byte) {
    if ((byte & 0xC0) != 0x80)
        return false;
    if (k != 1)
        return true;
    if (lead == 0xE0)
        return byte >= 0xA0;
    if (lead == 0xED)
        return byte <= 0x9F;
    if (lead == 0xF0)
        return byte >= 0x90;
    if (lead == 0xF4)
        return byte <= 0x8F;
    return true;
}

enum class Scan { Complete, Truncated, Invalid };

// Looks at the sequence starting at bytes[at]: complete (length in len), cut off by the end
// of the bytes, or invalid (len bytes to replace).
Scan ScanSequence(std::string_view bytes, std::size_t at, std::size_t& len) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t need = SequenceLength(lead);
    if (need == 0) {
        len = 1;
        return Scan::Invalid;
    }
    for (std::size_t k = 1; k < need; ++k) {
        if (at + k >= bytes.size()) {
            len = k;
            return Scan::Truncated;
        }
        if (!ValidContinuation(lead, k, static_cast<unsigned char>(bytes[at + k]))) {
            len = k;
            return Scan::Invalid;
        }
    }
    len = need;
    return Scan::Complete;
}

}  // namespace

std::size_t ValidUtf8Prefix(std::string_view bytes) {
    std::size_t at = 0;
    std::size_t len = 0;
    while (at < bytes.size() && ScanSequence(bytes, at, len) == Scan::Complete) {
        at += len;
    }
    return at;
}

std::size_t UnfinishedUtf8Tail(std::string_view bytes) {
    const std::size_t from = bytes.size() > 3 ? bytes.size() - 3 : 0;
    for (std::size_t at = from; at < bytes.size(); ++at) {
        std::size_t len = 0;
        if (ScanSequence(bytes, at, len) == Scan::Truncated) {
            return bytes.size() - at;
        }
    }
    return 0;
}

std::string ReplaceInvalidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t len = 0;
        if (ScanSequence(bytes, at, len) == Scan::Complete) {
            text.append(bytes.substr(at, len));
        } else {
            text += kReplacement;
        }
        at += len;
    }
    return text;
}

ConverterTextDecoder::ConverterTextDecoder(TextFallback fallback)
    : fallback_(std::move(fallback)) {}

TextFallback ConverterTextDecoder::NativeFallback() {
#ifdef _WIN32
    return OemToUtf8;
#else
    return ReplaceInvalidUtf8;
#endif
}

std::string ConverterTextDecoder::DecodeSegment(std::string_view bytes) const {
    if (bytes.empty()) {
        return {};
    }
    return DefusedText(ValidUtf8Prefix(bytes) == bytes.size() ? bytes : fallback_(bytes));
}

std::string ConverterTextDecoder::Decode(std::string_view bytes) {
    pending_.append(bytes);
    const std::string_view all(pending_);
    std::string text;
    std::size_t from = 0;
    for (auto brk = all.find_first_of("\r\n"); brk != std::string_view::npos;
         brk = all.find_first_of("\r\n", from)) {
        text += DecodeSegment(all.substr(from, brk + 1 - from));
        from = brk + 1;
    }
    // The unfinished line so far is shown now; only an unfinished character waits.
    const std::string_view tail = all.substr(from);
    const std::size_t held = UnfinishedUtf8Tail(tail);
    text += DecodeSegment(tail.substr(0, tail.size() - held));
    pending_.erase(0, all.size() - held);
    return text;
}

std::string ConverterTextDecoder::Flush() {
    std::string text = pending_.empty() ? std::string() : DefusedText(fallback_(pending_));
    pending_.clear();
    return text;
}

}  // namespace job
