#include "ConverterTextDecoder.h"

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

std::string ConverterTextDecoder::Decode(std::string_view bytes) {
    pending_.append(bytes);
    std::string text;
    text.reserve(pending_.size());
    std::size_t at = 0;
    while (at < pending_.size()) {
        std::size_t len = 0;
        const Scan scan = ScanSequence(pending_, at, len);
        if (scan == Scan::Truncated) {
            break;
        }
        if (scan == Scan::Invalid) {
            text += kReplacement;
        } else {
            text.append(pending_, at, len);
        }
        at += len;
    }
    pending_.erase(0, at);
    return text;
}

std::string ConverterTextDecoder::Flush() {
    std::string text;
    for (std::size_t i = 0; i < pending_.size();) {
        std::size_t len = 0;
        ScanSequence(pending_, i, len);
        text += kReplacement;
        i += len;
    }
    pending_.clear();
    return text;
}

}  // namespace job
