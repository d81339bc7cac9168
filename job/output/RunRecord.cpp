/*
 * Keeps a JSON record on disk of the files a running job makes and the work it has still to do, so
 * that a later start can remove what a killed run left or go on with it. RunRecord holds files by
 * id and one journal, and rewrites the whole text at a change, under a lock whose holder counts as
 * still running. RecordedFiles objects add entries to the process's one record, so BeginRunRecord
 * comes before them. An interrupted run is taken, planned by PlanResume and then cleaned;
 * KeepResumedParts has to come between plan and removal, or the parts to go on with are removed
 * too.
 */
#include "output/RunRecord.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>
#include <type_traits>

#include "base/Paths.h"
#include "media/Kinds.h"
#include "output/OutputNaming.h"

namespace job {

namespace {

// Written into the record and compared when it is read back: a text with another word here is
// refused as damaged, not as another version.
constexpr std::string_view kFormat = "quarvel-run-record";
// A record and its lock share one stem, such as run-0123456789abcdef, and differ only in these
// endings. RecordStems finds nothing that lacks the name start and one of the endings, so changing
// them hides the records already on disk.
constexpr std::string_view kRecordEnd = ".record";
constexpr std::string_view kLockEnd = ".lock";
constexpr std::string_view kNameStart = "run-";

using nlohmann::json;

// The length of the UTF-8 sequence at text[at], or 0 where none starts there.
std::size_t SequenceAt(std::string_view text, std::size_t at) {
    // Bytes above 0x7f are negative where char is signed, so they are made unsigned before they
    // are compared.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned first = byte(at);
    if (first < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned value = 0;
    // 0xc0 and 0xc1 are left out because they could only begin an overlong form of a one-byte
    // character. The mask keeps the first byte's share of the value: e2 82 ac starts with 2,
    // becomes 0x82 and ends as 0x20ac.
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2, value = first & 0x1f;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3, value = first & 0x0f;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4, value = first & 0x07;
    } else {
        return 0;
    }
    // The sequence is cut off by the end of the text. This check has to come before the loop,
    // which reads length bytes without looking at the end.
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (byte(at + i) & 0x3f);
    }
    // Two bytes starting from 0xc2 are shortest by themselves. Three bytes such as e0 80 80 give
    // 0, below 0x800, and are refused.
    const bool shortest =
        (length == 3 && value >= 0x800) || (length == 4 && value >= 0x10000) || length == 2;
    // Surrogates and values past the last code point are no characters: ed a0 80 gives 0xd800 and
    // f4 90 80 80 gives 0x110000, and both are refused.
    const bool scalar = value <= 0x10ffff && (value < 0xd800 || value > 0xdfff);
    return shortest && scalar ? length : 0;
}

// JSON holds text only: a path's bytes that are not UTF-8, and the escape sign itself, are
// escaped.
std::string Escaped(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < path.size();) {
        // A percent sign is sent down the escaping branch like a bad byte, so that every percent
        // sign in the result starts an escape: "a%b" becomes "a%25b", and a lone byte 0xff becomes
        // "%FF".
        const std::size_t length = path[i] == '%' ? 0 : SequenceAt(path, i);
        if (length == 0) {
            // Only one byte is escaped at a time; the next one is looked at afresh, since a valid
            // sequence may start right after a bad byte.
            const auto byte = static_cast<unsigned char>(path[i++]);
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        } else {
            text.append(path.substr(i, length));
            i += length;
        }
    }
    return text;
}

// The inverse of Escaped. It gives nothing where a percent sign is not followed by two hex digits,
// so a damaged path is refused rather than read as some other path.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string path;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            path += text[i];
            continue;
        }
        unsigned value = 0;
        // The sign and its two digits need three characters. from_chars must also have used both
        // digits: for "%4g" it stops after the 4, its end pointer is one short, and the text is
        // refused.
        if (text.size() - i < 3 ||
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr !=
                text.data() + i + 3) {
            return std::nullopt;
        }
        path += static_cast<char>(value);
        // The loop's own step passes the percent sign, this one the two digits.
        i += 2;
    }
    return path;
}

// These words are what stands in the record. Renaming one makes ReadWholeRecord refuse records
// that hold the old word, so a change here belongs with a change of kRecordVersion.
constexpr std::pair<MadeKind, std::string_view> kKindWords[] = {
    {MadeKind::Output, "output"}, {MadeKind::Part, "part"}, {MadeKind::Folder, "folder"}};
constexpr std::pair<JournalOutcome, std::string_view> kOutcomeWords[] = {
    {JournalOutcome::Waiting, "waiting"},   {JournalOutcome::Writing, "writing"},
    {JournalOutcome::Checking, "checking"}, {JournalOutcome::Converted, "converted"},
    {JournalOutcome::Failed, "failed"},     {JournalOutcome::Refused, "refused"}};
constexpr std::pair<Direction, std::string_view> kDirectionWords[] = {
    {Direction::XvidToVideo, "from-xvid"}, {Direction::VideoToXvid, "to-xvid"}};

// A value that has no row is written as the first word, so a new JournalOutcome without a row
// would be stored as "waiting". Add the row together with the value.
template <typename Value, std::size_t N>
std::string_view WordOf(const std::pair<Value, std::string_view> (&words)[N], Value value) {
    for (const auto& [each, word] : words) {
        if (each == value) {
            return word;
        }
    }
    return words[0].second;
}

// Each value is read only where it is there and of its own type: anything else refuses the
// whole record.
class Reader {
  public:
    // Holds a reference only: the parsed JSON has to outlive the Reader, as it does in
    // ReadWholeRecord, where the root value lives to the end of the call.
    explicit Reader(const json& object) : object_(object) {}
    // The flag is never set back to true, so a caller can read all its fields and ask once at the
    // end. Values read before that are not to be used until this has said yes.
    bool Fine() const { return fine_ && object_.is_object(); }

    // A missing key gives a null value instead of throwing, and the type checks of the callers
    // then fail on it in the usual way. The static null is shared and outlives every Reader that
    // refers to it.
    const json& At(const char* key) {
        static const json kNothing;
        if (!object_.is_object() || !object_.contains(key)) {
            fine_ = false;
            return kNothing;
        }
        return object_.at(key);
    }
    // For fields that may be left out: unlike At, asking for an absent key does not refuse the
    // record.
    bool Has(const char* key) const { return object_.is_object() && object_.contains(key); }

    template <typename Number>
    Number Whole(const char* key) {
        const json& value = At(key);
        // The parser stores a number without a minus sign as unsigned, so an unsigned target
        // accepts only that kind. A value past the target's maximum is refused, not cut down.
        if constexpr (std::is_unsigned_v<Number>) {
            if (value.is_number_unsigned() &&
                value.get<std::uint64_t>() <= std::numeric_limits<Number>::max()) {
                return Number(value.get<std::uint64_t>());
            }
        } else {
            // A number that is not negative arrives as unsigned even for a signed target, and is
            // checked against its maximum: 3000000000 for a 32-bit int is refused. Negative
            // numbers take the branch below.
            if (value.is_number_unsigned() &&
                value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<Number>::max())) {
                return Number(value.get<std::uint64_t>());
            }
            if (value.is_number_integer() && !value.is_number_unsigned()) {
                return Number(value.get<std::int64_t>());
            }
        }
        fine_ = false;
        return 0;
    }
    double Real(const char* key) {
        const json& value = At(key);
        if (value.is_number()) {
            return value.get<double>();
        }
        fine_ = false;
        return 0;
    }
    std::string Text(const char* key) {
        const json& value = At(key);
        if (value.is_string()) {
            return value.get<std::string>();
        }
        fine_ = false;
        return {};
    }
    std::string Path(const char* key) {
        // A missing text comes back as empty and is caught here too. No path in the record may be
        // empty, which is why JournalFileJson leaves out an empty subfolder or output instead of
        // writing it.
        std::optional<std::string> path = Unescaped(Text(key));
        if (!path || path->empty()) {
            fine_ = false;
            return {};
        }
        return *path;
    }
    template <typename Value, std::size_t N>
    Value Word(const char* key, const std::pair<Value, std::string_view> (&words)[N]) {
        const std::string text = Text(key);
        for (const auto& [each, word] : words) {
            if (word == text) {
                return each;
            }
        }
        fine_ = false;
        // Only a placeholder: the flag set just before makes the caller throw the whole object
        // away.
        return words[0].first;
    }
    // On failure the caller gets an empty array, so its loop simply does not run. Fine() must
    // therefore be asked after the loop, or a missing list would pass for an empty one.
    const json& List(const char* key) {
        static const json kEmpty = json::array();
        const json& value = At(key);
        if (value.is_array()) {
            return value;
        }
        fine_ = false;
        return kEmpty;
    }
    // Lets a check made outside, such as that of a nested Reader, refuse this object as well.
    void Refuse() { fine_ = false; }

  private:
    const json& object_;
    bool fine_ = true;
};

json StampJson(const EntryStamp& stamp) {
    return {{"device", stamp.device},
            {"index", stamp.index},
            {"size", stamp.size},
            {"written", stamp.written},
            {"born", stamp.born}};
}

// The nested object has a Reader with a flag of its own. Its failure is handed to the outer one,
// so the caller's single Fine() covers the stamp too.
EntryStamp ReadStamp(Reader& outer, const char* key) {
    Reader reader(outer.At(key));
    EntryStamp stamp;
    stamp.device = reader.Whole<std::uint64_t>("device");
    stamp.index = reader.Whole<std::uint64_t>("index");
    stamp.size = reader.Whole<std::uintmax_t>("size");
    stamp.written = reader.Whole<std::int64_t>("written");
    stamp.born = reader.Whole<std::int64_t>("born");
    // Also catches a key whose value is no object: At gave null or a plain value, and Fine() asks
    // for an object.
    if (!reader.Fine()) {
        outer.Refuse();
    }
    return stamp;
}

json FileJson(const RecordedFile& file) {
    json value = {{"kind", WordOf(kKindWords, file.kind)}, {"path", Escaped(file.path)}};
    // A file named before it was made has no stamp yet. The key is left out then, and ReadFile
    // reads its absence as "not known to be made".
    if (file.made) {
        value["made"] = StampJson(*file.made);
    }
    return value;
}

std::optional<RecordedFile> ReadFile(const json& value) {
    Reader reader(value);
    RecordedFile file;
    file.kind = reader.Word("kind", kKindWords);
    file.path = reader.Path("path");
    if (reader.Has("made")) {
        file.made = ReadStamp(reader, "made");
    }
    return reader.Fine() ? std::optional(std::move(file)) : std::nullopt;
}

json PartsJson(const JournalParts& parts) {
    json ranges = json::array();
    for (const auto& [first, end] : parts.ranges) {
        // A range without an end is the last, open one or one whose end is not known: it is stored
        // as its first number alone, and read back by its count of numbers.
        ranges.push_back(end ? json{first, *end} : json{first});
    }
    json ended = json::array();
    for (const EndedPart& part : parts.ended) {
        ended.push_back({{"index", part.index},
                         {"path", Escaped(part.path)},
                         {"made", StampJson(part.made)},
                         {"frames", part.frames},
                         {"seconds", part.seconds}});
    }
    return {{"rate", parts.rate}, {"ranges", ranges}, {"ended", ended}};
}

std::optional<JournalParts> ReadParts(const json& value) {
    Reader reader(value);
    JournalParts parts;
    parts.rate = reader.Real("rate");
    for (const json& range : reader.List("ranges")) {
        // The count and the types are checked before get() is called, since the loop below takes
        // the numbers by position: one number is a range without an end, two are its first and its
        // end.
        const bool sized = range.is_array() && (range.size() == 1 || range.size() == 2) &&
                           std::all_of(range.begin(), range.end(),
                                       [](const json& n) { return n.is_number_integer(); });
        if (!sized) {
            return std::nullopt;
        }
        parts.ranges.emplace_back(
            range[0].get<long long>(),
            range.size() == 2 ? std::optional(range[1].get<long long>()) : std::nullopt);
    }
    for (const json& each : reader.List("ended")) {
        Reader part(each);
        EndedPart ended;
        ended.index = part.Whole<std::size_t>("index");
        ended.path = part.Path("path");
        ended.made = ReadStamp(part, "made");
        ended.frames = part.Whole<long long>("frames");
        ended.seconds = part.Real("seconds");
        // An ended part points into the ranges by its index, so the ranges have to be read first.
        // With 8 ranges, index 7 is the last one accepted, and 8 refuses the whole record.
        if (!part.Fine() || ended.index >= parts.ranges.size()) {
            return std::nullopt;
        }
        parts.ended.push_back(std::move(ended));
    }
    return reader.Fine() ? std::optional(std::move(parts)) : std::nullopt;
}

json JournalFileJson(const JournalFile& file) {
    // The input and the outcome are always written; the other fields only where they hold
    // something. ReadJournalFile asks Has for each of them, so an absent field comes back as it
    // was.
    json value = {{"input", Escaped(file.input)}, {"outcome", WordOf(kOutcomeWords, file.outcome)}};
    if (!file.subfolder.empty()) {
        value["subfolder"] = Escaped(file.subfolder);
    }
    if (file.identity) {
        const InputIdentity& id = *file.identity;
        value["identity"] = {{"size", id.size},
                             {"written", id.written},
                             {"device", id.device},
                             {"index", id.index},
                             {"changed", id.changed}};
    }
    if (!file.output.empty()) {
        value["output"] = Escaped(file.output);
    }
    if (file.output_size) {
        value["output_size"] = *file.output_size;
    }
    if (file.output_made) {
        value["output_made"] = StampJson(*file.output_made);
    }
    if (file.parts) {
        value["parts"] = PartsJson(*file.parts);
    }
    return value;
}

std::optional<JournalFile> ReadJournalFile(const json& value) {
    Reader reader(value);
    JournalFile file;
    file.input = reader.Path("input");
    file.outcome = reader.Word("outcome", kOutcomeWords);
    if (reader.Has("subfolder")) {
        file.subfolder = reader.Path("subfolder");
        // A subfolder is checked for more than its type, since it becomes part of where outputs
        // are put.
        if (!IsPlainSubfolder(file.subfolder)) {
            return std::nullopt;  // it would put outputs outside the output folder
        }
    }
    if (reader.Has("identity")) {
        // The identity has its own Reader, so its failure has to be returned here; the outer
        // Reader only knows that the key was there.
        Reader id(reader.At("identity"));
        InputIdentity identity;
        identity.size = id.Whole<std::uintmax_t>("size");
        identity.written = id.Whole<std::int64_t>("written");
        identity.device = id.Whole<std::uint64_t>("device");
        identity.index = id.Whole<std::uint64_t>("index");
        identity.changed = id.Whole<std::uint64_t>("changed");
        if (!id.Fine()) {
            return std::nullopt;
        }
        file.identity = identity;
    }
    if (reader.Has("output")) {
        file.output = reader.Path("output");
    }
    if (reader.Has("output_size")) {
        file.output_size = reader.Whole<std::uintmax_t>("output_size");
    }
    if (reader.Has("output_made")) {
        file.output_made = ReadStamp(reader, "output_made");
    }
    if (reader.Has("parts")) {
        file.parts = ReadParts(reader.At("parts"));
        // ReadParts gives nothing for damaged parts. Going on without them would make the file
        // look as if it had never been in parts, so the whole file is refused.
        if (!file.parts) {
            return std::nullopt;
        }
    }
    return reader.Fine() ? std::optional(std::move(file)) : std::nullopt;
}

std::string Joined(const std::string& folder, std::string_view name) {
    return WithTrailingSeparator(folder) + std::string(name);
}

// Sixteen hex digits of a 64-bit number, the lowest four bits first: a value ending in 0x2f gives
// an id that starts with "f2". The clock is mixed in because a random_device may give the same
// numbers at each start.
std::string NewId() {
    std::random_device device;
    std::mt19937_64 numbers(
        (std::uint64_t(device()) << 32) ^ device() ^
        std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t value = numbers();
    std::string id;
    for (int i = 0; i < 16; ++i, value >>= 4) {
        id += kHex[value & 15];
    }
    return id;
}

// The one record of this process, or null before BeginRunRecord, after EndRunRecord, or where none
// could be made. As a function's static it is also destroyed at a normal exit, which removes the
// record unless it was left.
std::unique_ptr<RunRecord>& KeptRecord() {
    static std::unique_ptr<RunRecord> record;
    return record;
}

}  // namespace

// Tells whether an input is still the file it was. The time is kept as a plain count of clock
// ticks: it is only compared for equality by PlanResume and never shown.
std::optional<InputIdentity> IdentityOf(const std::string& path) {
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp) {
        return std::nullopt;
    }
    return InputIdentity{stamp->size, std::int64_t(stamp->written.time_since_epoch().count()),
                         stamp->device, stamp->index, stamp->changed};
}

std::string RecordText(const std::vector<RecordedFile>& files, const Journal& journal) {
    json made = json::array();
    for (const RecordedFile& file : files) {
        made.push_back(FileJson(file));
    }
    json record = {{"format", kFormat}, {"version", kRecordVersion}, {"files", made}};
    // A journal without a request describes no work to go on with: RemoveWhatEndedRunsLeft then
    // cleans the record up, and TakeInterruptedRun passes it over.
    if (journal.request) {
        const JournalRequest& request = *journal.request;
        record["request"] = {{"direction", WordOf(kDirectionWords, request.direction)},
                             {"format_index", request.format_index},
                             {"output_folder", Escaped(request.output_folder)}};
    }
    json inputs = json::array();
    for (const JournalFile& file : journal.files) {
        inputs.push_back(JournalFileJson(file));
    }
    record["inputs"] = inputs;
    // Every path is escaped to text above: nothing here can fail to be written as JSON.
    return record.dump() + "\n";
}

RecordReading ReadWholeRecord(std::string_view text) {
    RecordReading reading;
    // Set before the first check, so that each early return below reports damage. Only the version
    // check changes it, and only a record read to its end clears it.
    reading.refusal = kRecordDamagedMessage;
    // The line break is written last: a text without it was cut short, even where what is
    // there happens to parse.
    if (!text.ends_with('\n') || text.find('\n') != text.size() - 1) {
        // A second line break is refused as well: dump() writes everything on one line and escapes
        // breaks inside texts, so the only one in a whole record is its last byte.
        return reading;
    }
    // With exceptions turned off, a text that does not parse comes back as a discarded value,
    // which the next check turns away.
    const json value = json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
        return reading;
    }
    Reader reader(value);
    if (reader.Text("format") != kFormat) {
        return reading;
    }
    // The version is judged before any other field, because a record of another version may be
    // laid out differently. A readable but different number gets the version message; a missing
    // one stays damaged.
    if (reader.Whole<int>("version") != kRecordVersion || !reader.Fine()) {
        if (reader.Fine()) {
            reading.refusal = kRecordVersionMessage;
        }
        return reading;
    }
    ReadRecord record;
    for (const json& each : reader.List("files")) {
        std::optional<RecordedFile> file = ReadFile(each);
        if (!file) {
            return reading;
        }
        record.files.push_back(std::move(*file));
    }
    if (reader.Has("request")) {
        Reader request(reader.At("request"));
        JournalRequest asked;
        asked.direction = request.Word("direction", kDirectionWords);
        asked.format_index = request.Whole<int>("format_index");
        // Read as text and unescaped here, not through Path(): the output folder may be empty, and
        // InterruptedText then names the first input's folder instead.
        const std::optional<std::string> folder = Unescaped(request.Text("output_folder"));
        if (!request.Fine() || !folder) {
            return reading;
        }
        asked.output_folder = *folder;
        record.journal.request = std::move(asked);
    }
    for (const json& each : reader.List("inputs")) {
        std::optional<JournalFile> file = ReadJournalFile(each);
        if (!file) {
            return reading;
        }
        record.journal.files.push_back(std::move(*file));
    }
    if (!reader.Fine()) {
        return reading;
    }
    // The record is handed over only now that every list was read, so a caller never sees half of
    // one: either record is set or refusal is.
    reading.record = std::move(record);
    reading.refusal = nullptr;
    return reading;
}

// For callers that need the files alone; why a text was refused is lost here.
std::optional<std::vector<RecordedFile>> ReadRecordText(std::string_view text) {
    RecordReading reading = ReadWholeRecord(text);
    if (!reading.record) {
        return std::nullopt;
    }
    return std::move(reading.record->files);
}

bool StillWhatTheRunMade(const RecordedFile& recorded, const EntryStamp& now) {
    if (!recorded.made) {
        return false;  // made or not, it cannot be told from a file someone else put there
    }
    const EntryStamp& then = *recorded.made;
    // Device and index say which file it is, and the time it was made tells it from a later file
    // that was given the same index.
    if (now.device != then.device || now.index != then.index || now.born != then.born) {
        return false;
    }
    // Without the time it was made (a file system that keeps none), a part or folder that was
    // removed and whose index went to somebody else's file cannot be told from ours: only the
    // empty, untouched output can.
    if (then.born == 0 && recorded.kind != MadeKind::Output) {
        return false;
    }
    switch (recorded.kind) {
        case MadeKind::Output:
            // A reserved output counts as ours only while it is empty and untouched. Once a
            // converter has put bytes into it, this says no, and RemoveHalfWritten decides by the
            // journal's outcome instead.
            return then.size == 0 && now.size == 0 && now.written == then.written;
        case MadeKind::Part:
            // A converter was writing it: it can only have grown since it was made.
            return now.size >= then.size && now.written >= then.written;
        case MadeKind::Folder:
            return true;  // its files come and go: it is itself, and empty when removed
    }
    return false;
}

// A converter writing into the file only grows it; one that lost the time it was made cannot be
// told from another file that took its index.
bool StillTheOutputBeingWritten(const EntryStamp& reserved, const EntryStamp& now) {
    // Borrows the rules for a part: a file reserved at 0 bytes and now at 4096 is still ours, and
    // one without the time it was made is not. The empty path does no harm, since the check looks
    // only at kind and stamps.
    return StillWhatTheRunMade({MadeKind::Part, {}, reserved}, now);
}

// The lock is taken before the record is written, so a record does not appear on disk without its
// holder. Returns null for an empty folder or where either cannot be made; the job then runs
// without a record.
std::unique_ptr<RunRecord> RunRecord::Begin(const std::string& folder) {
    if (folder.empty()) {
        return nullptr;
    }
    std::error_code error;
    const std::filesystem::path at = PathFromUtf8(folder);
    std::filesystem::create_directories(at, error);
    // Records name the user's files: nobody else may write where they are kept.
    std::filesystem::permissions(at, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
    // A lock just made can be taken by another instance's clean-up first: another name then.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::string stem = Joined(folder, std::string(kNameStart) + NewId());
        std::unique_ptr<HeldLock> lock = HeldLock::Take(stem + std::string(kLockEnd));
        if (!lock) {
            continue;
        }
        std::unique_ptr<RunRecord> record(
            new RunRecord(stem + std::string(kRecordEnd), std::move(lock)));
        // Writes an empty record at once, so that a folder that cannot be written is noticed here
        // and not at the first file.
        if (!ReplaceFileWith(record->path_, RecordText({}))) {
            record->lock_->RemoveFile();
            // Without its lock the destructor returns early and leaves the disk alone, as
            // everything made here is already taken back.
            record->lock_.reset();
            return nullptr;
        }
        return record;
    }
    return nullptr;
}

RunRecord::RunRecord(std::string path, std::unique_ptr<HeldLock> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}

// A run that ends in order needs no record. After Leave, or where Begin gave up the lock, nothing
// is removed, and what is on disk stays for the next start. The lock's file goes last, so the
// record is not without a holder while it still exists.
RunRecord::~RunRecord() {
    if (!lock_ || left_) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(PathFromUtf8(path_), error);
    std::filesystem::remove(PathFromUtf8(path_ + ".new"), error);
    lock_->RemoveFile();
}

// The next start may be in another working folder: a path is kept whole.
static std::string Whole(const std::string& path) {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(PathFromUtf8(path), error);
    if (error) {
        return path;
    }
    // u8string gives char8_t, which does not convert to std::string by itself, so the bytes are
    // copied over one for one.
    const std::u8string text = whole.u8string();
    return std::string(text.begin(), text.end());
}

// Gives one id for each file in the order they were passed, which RecordedFiles::Made relies on to
// match stamps to paths. Ids only count up, so an old id cannot reach a newer file. The batch is
// written to disk once.
std::vector<RunRecord::Id> RunRecord::Add(std::vector<RecordedFile> files) {
    std::vector<Id> ids;
    for (RecordedFile& file : files) {
        file.path = Whole(file.path);
        ids.push_back(next_);
        files_.emplace(next_++, std::move(file));
    }
    Write();
    return ids;
}

void RunRecord::Made(const std::vector<std::pair<Id, EntryStamp>>& made) {
    for (const auto& [id, stamp] : made) {
        // An id that was forgotten in the meantime is passed over; its file is not put back.
        if (const auto at = files_.find(id); at != files_.end()) {
            at->second.made = stamp;
        }
    }
    Write();
}

void RunRecord::Forget(const std::vector<Id>& ids) {
    for (const Id id : ids) {
        files_.erase(id);
    }
    Write();
}

std::vector<RecordedFile> RunRecord::Files() const {
    std::vector<RecordedFile> files;
    for (const auto& [id, file] : files_) {
        files.push_back(file);
    }
    return files;
}

// A record that could not be written keeps its older text: the worst it does is leave a file
// for the user, since nothing is removed that is not still what the record says.
void RunRecord::Write() {
    // Once the record is left, changes stay in memory. Files forgotten while the process shuts
    // down would otherwise vanish from the record that the next start has to read.
    if (left_) {
        return;
    }
    ReplaceFileWith(path_, RecordText(Files(), journal_));
}

// Replaces the whole journal, not a part of it, so the caller passes all files each time. Inputs
// are made absolute here; the outputs and the output folder are stored as given.
void RunRecord::Note(Journal journal, const void* owner) {
    for (JournalFile& file : journal.files) {
        file.input = Whole(file.input);
    }
    journal_ = std::move(journal);
    owner_ = owner;
    Write();
}

void RunRecord::EndWork(const void* owner) {
    // Only the owner who noted last may clear the journal. If A noted, then B, A's EndWork changes
    // nothing and B's work stays recorded. A null owner never clears.
    if (owner_ == owner && owner != nullptr) {
        Note({});
    }
}

// The names of the records and locks in folder, without their endings.
static std::vector<std::string> RecordStems(const std::string& folder) {
    std::vector<std::string> stems;
    std::error_code error;
    // A folder that is missing or cannot be read gives an empty list, and an error on the way ends
    // it with the names found so far.
    for (std::filesystem::directory_iterator entry(PathFromUtf8(folder), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::u8string own = entry->path().filename().u8string();
        const std::string name(own.begin(), own.end());
        for (const std::string_view ending : {kRecordEnd, kLockEnd}) {
            if (name.starts_with(kNameStart) && name.ends_with(ending)) {
                const std::string stem = name.substr(0, name.size() - ending.size());
                // A record and its lock give the same stem, which is listed once. A stem with just
                // one of the two files is listed as well, so a lock left alone is still cleaned
                // up.
                if (std::find(stems.begin(), stems.end(), stem) == stems.end()) {
                    stems.push_back(stem);
                }
            }
        }
    }
    // Makes the order independent of how the folder lists its entries. The ids are random, so this
    // is not an order by age.
    std::sort(stems.begin(), stems.end());
    return stems;
}

// The files first, then the folders they were in, each only once it is empty.
static void RemoveRecorded(const std::vector<RecordedFile>& recorded,
                           std::vector<std::string>& removed) {
    // First pass everything but folders, second pass the folders: in one pass, a folder listed
    // ahead of its parts would still be full and would stay behind.
    for (const bool folders : {false, true}) {
        for (const RecordedFile& file : recorded) {
            if ((file.kind == MadeKind::Folder) != folders) {
                continue;
            }
            const auto still = [&file](const EntryStamp& now) {
                return StillWhatTheRunMade(file, now);
            };
            if (folders ? RemoveEmptyFolderIf(file.path, still) : RemoveEntryIf(file.path, still)) {
                removed.push_back(file.path);
            }
        }
    }
}

// The outputs a killed run was writing: never one recorded as converted or waiting for its
// check, and only while it is still the very file reserved.
static void RemoveHalfWritten(const Journal& journal, std::vector<std::string>& removed) {
    for (const JournalFile& file : journal.files) {
        if (file.outcome != JournalOutcome::Writing || file.output.empty() || !file.output_made) {
            continue;
        }
        // The check goes along with the removal instead of being made beforehand, so it is applied
        // to the entry's stamp at that moment. Only paths really removed are reported.
        if (RemoveEntryIf(file.output, [&file](const EntryStamp& now) {
                return StillTheOutputBeingWritten(*file.output_made, now);
            })) {
            removed.push_back(file.output);
        }
    }
}

// The same order as in the destructor. If the process dies between the two, a lock without a
// record remains, and the next RemoveWhatEndedRunsLeft removes that.
static void RemoveRecordAndLock(const std::string& record, HeldLock& lock) {
    std::error_code error;
    std::filesystem::remove(PathFromUtf8(record), error);
    std::filesystem::remove(PathFromUtf8(record + ".new"), error);
    lock.RemoveFile();
}

// Cleans up after runs that ended without doing so, and returns the paths of the job files
// removed, not the records. With keep_work, records holding a request are left for
// TakeInterruptedRun; without it their files go too.
std::vector<std::string> RemoveWhatEndedRunsLeft(const std::string& folder, bool keep_work) {
    std::vector<std::string> removed;
    if (folder.empty()) {
        return removed;
    }
    for (const std::string& stem : RecordStems(folder)) {
        const std::string record = Joined(folder, stem + std::string(kRecordEnd));
        // Taken before the record is read and held until it is removed: having the lock is what
        // shows that no running instance still writes this record.
        std::unique_ptr<HeldLock> lock =
            HeldLock::Take(Joined(folder, stem + std::string(kLockEnd)));
        if (!lock) {
            continue;  // its instance still runs
        }
        if (const std::optional<std::string> text = ReadOwnFile(record)) {
            const RecordReading reading = ReadWholeRecord(*text);
            if (!reading.record && EntryExists(record)) {
                continue;  // not a record this version reads: it is left as it is
            }
            if (keep_work && reading.record && reading.record->journal.request) {
                continue;  // work to go on with: the window offers it
            }
            if (reading.record) {
                RemoveRecorded(reading.record->files, removed);
                RemoveHalfWritten(reading.record->journal, removed);
            }
        } else if (EntryExists(record)) {
            continue;  // not this user's own: never trusted, never removed
        }
        // Reached with a record whose files were dealt with, or with no record at all, where only
        // a stray lock is left to remove.
        RemoveRecordAndLock(record, *lock);
    }
    return removed;
}

// Returns the first run in the order of names that has a request and at least one file, or null.
// The lock goes with it, so no other instance can take the same run while the caller holds it.
// Reasons for unreadable records are added to refused where the caller wants them.
std::unique_ptr<InterruptedRun> TakeInterruptedRun(const std::string& folder,
                                                   std::vector<std::string>* refused) {
    if (folder.empty()) {
        return nullptr;
    }
    for (const std::string& stem : RecordStems(folder)) {
        auto run = std::make_unique<InterruptedRun>();
        run->record_path = Joined(folder, stem + std::string(kRecordEnd));
        run->lock = HeldLock::Take(Joined(folder, stem + std::string(kLockEnd)));
        if (!run->lock) {
            continue;  // its window still runs: never offered
        }
        const std::optional<std::string> text = ReadOwnFile(run->record_path);
        if (!text) {
            continue;
        }
        RecordReading reading = ReadWholeRecord(*text);
        if (!reading.record && refused != nullptr) {
            refused->push_back(run->record_path + ": " + Words::tr(reading.refusal));
        }
        if (reading.record && reading.record->journal.request &&
            !reading.record->journal.files.empty()) {
            run->record = std::move(*reading.record);
            return run;
        }
    }
    return nullptr;
}

std::vector<std::string> RemoveRecordedFiles(const std::vector<RecordedFile>& files) {
    std::vector<std::string> removed;
    RemoveRecorded(files, removed);
    return removed;
}

// Takes the files of resumed parts out of the run's list, so that RemoveInterruptedFiles or
// RemoveInterrupted, which go by that list, leave them on disk. It has to be called before either
// of them.
void KeepResumedParts(InterruptedRun& run, const std::vector<ResumeStep>& plan) {
    for (const ResumeStep& step : plan) {
        if (!step.parts) {
            continue;
        }
        std::erase_if(run.record.files, [&](const RecordedFile& file) {
            return std::find(step.parts->files.begin(), step.parts->files.end(), file) !=
                   step.parts->files.end();
        });
    }
}

// Removes the job's files but keeps the record and the lock, so the run still belongs to the
// caller afterwards. Without the lock nothing is touched.
std::vector<std::string> RemoveInterruptedFiles(InterruptedRun& run) {
    std::vector<std::string> removed;
    if (run.lock) {
        RemoveRecorded(run.record.files, removed);
        RemoveHalfWritten(run.record.journal, removed);
    }
    return removed;
}

std::vector<std::string> RemoveInterrupted(InterruptedRun& run) {
    std::vector<std::string> removed;
    if (run.lock) {
        RemoveRecorded(run.record.files, removed);
        RemoveHalfWritten(run.record.journal, removed);
        RemoveRecordAndLock(run.record_path, *run.lock);
        // Giving up the lock also makes a second call do nothing, since the lock is what allows
        // the removal.
        run.lock.reset();
    }
    return removed;
}

// The very file the run wrote at its output's name, unchanged since: which file it is, its
// size and the times it was written and made.
static bool StillTheOutputWritten(const JournalFile& file, const EntryStamp& now) {
    return file.output_made && now == *file.output_made;
}

// Plan and journal are matched by position. The path in the step must also equal the journal's
// output at the same place, so a plan made from another journal removes nothing by mistake.
void RemoveOutdated(const std::vector<ResumeStep>& plan, const Journal& journal) {
    for (std::size_t i = 0; i < plan.size() && i < journal.files.size(); ++i) {
        const JournalFile& file = journal.files[i];
        if (plan[i].outdated.empty() || plan[i].outdated != file.output) {
            continue;
        }
        RemoveEntryIf(plan[i].outdated,
                      [&](const EntryStamp& now) { return StillTheOutputWritten(file, now); });
    }
}

std::string InterruptedText(const Journal& journal) {
    // Stays as it is where there is no request or its format index stands for no known kind.
    std::string kind = "?";
    std::string folder = journal.request ? journal.request->output_folder : std::string();
    if (journal.request) {
        if (const std::optional<OutputKind> chosen =
                ChosenKind(journal.request->direction, journal.request->format_index)) {
            kind = std::string(RowOf(*chosen).name);
        }
    }
    if (folder.empty() && !journal.files.empty()) {
        folder = FolderPart(journal.files[0].input);
    }
    const int converted =
        int(std::count_if(journal.files.begin(), journal.files.end(), [](const JournalFile& file) {
            return file.outcome == JournalOutcome::Converted;
        }));
    std::string text =
        Words::tr("%1 files to %2 in %3: %4 converted",
                  {std::to_string(journal.files.size()), kind, folder, std::to_string(converted)});
    // How far each film in parts had got: "film.avi 6 of 8 parts".
    for (const JournalFile& file : journal.files) {
        const bool unfinished =
            file.outcome == JournalOutcome::Waiting || file.outcome == JournalOutcome::Writing;
        if (unfinished && file.parts && !file.parts->ended.empty()) {
            text += Words::tr("; %1 %2 of %3 parts",
                              {FileNamePart(file.input), std::to_string(file.parts->ended.size()),
                               std::to_string(file.parts->ranges.size())});
        }
    }
    return text;
}

// Gives exactly one step for each journal file, in the same order; RemoveOutdated and the other
// PlanResume match them by index. It only looks at the disk and changes nothing there. A step left
// empty but for its input means "convert from the start".
std::vector<ResumeStep> PlanResume(const Journal& journal) {
    std::vector<ResumeStep> steps;
    for (const JournalFile& file : journal.files) {
        ResumeStep step;
        step.input = file.input;
        const std::optional<InputIdentity> now = IdentityOf(file.input);
        // An input that is gone, or a journal that never noted its identity, counts as changed.
        const bool same_input = now && file.identity && *now == *file.identity;
        const std::optional<EntryStamp> there =
            file.output.empty() ? std::nullopt : EntryStampOf(file.output);
        const bool ours = there && StillTheOutputWritten(file, *there);
        // Waiting, writing, failed and refused files have no finished output to weigh, so they
        // take this branch whatever lies on the disk.
        if (file.outcome != JournalOutcome::Converted && file.outcome != JournalOutcome::Checking) {
            // converted now as it would have been
        } else if (!same_input && (ours || !EntryExists(file.output))) {
            step.why = Words::tr("The input changed since it was converted: it starts over.");
            // Set only where the file is still the one the run wrote, as RemoveOutdated acts on
            // this. Where the file is gone, there is nothing to replace.
            step.outdated = ours ? file.output : std::string();
        } else if (!same_input) {
            step.why = Words::tr(
                "The input changed since it was converted, and the file at its output's name is "
                "not the one written then: it is left as it is, and the input is converted into "
                "the next free name.");
        } else if (!EntryExists(file.output)) {
            step.why = Words::tr("The converted file is gone: it is converted again.");
        } else if (ours) {
            // Its converter had ended; a kill before its check leaves it to be checked now.
            step.kept = file.outcome == JournalOutcome::Converted;
            step.check = !step.kept;
            step.output = file.output;
            step.written = file.output_made;
        } else if (there && file.output_made && there->device == file.output_made->device &&
                   there->index == file.output_made->index &&
                   there->size != file.output_made->size) {
            step.why =
                Words::tr("The converted file is not the size it was: it is converted again.");
        } else {
            step.why = Words::tr(
                "The file at the converted file's name is not the one written then: it is left "
                "as it is, and the input is converted again into the next free name.");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

namespace {

// The text before the last separator: "films/a/1.avi" gives "films/a", and a bare name gives an
// empty text. KeptParts compares the result with recorded folder paths as text, so it has no
// separator at its end.
std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of(kNativeStyle == PathStyle::Windows ? "\\/" : "/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The parts of a file that ended and are still the very files written, with the folders they
// are in as the record names them (a file that went on once already has two); nothing when a
// folder is gone or is not the one the run made.
std::optional<ResumedParts> KeptParts(const JournalParts& parts,
                                      const std::vector<RecordedFile>& recorded) {
    ResumedParts resumed;
    resumed.parts = parts;
    // Starts from all ranges with none ended; parts that pass the checks are put back one by one.
    // What is missing at the end is converted again.
    resumed.parts.ended.clear();
    std::vector<RecordedFile> folders;
    for (const EndedPart& ended : parts.ended) {
        const auto named = std::find_if(recorded.begin(), recorded.end(), [&](const auto& file) {
            return file.kind == MadeKind::Part && file.path == ended.path;
        });
        const auto holder = std::find_if(recorded.begin(), recorded.end(), [&](const auto& file) {
            return file.kind == MadeKind::Folder && file.path == ParentOf(ended.path);
        });
        // A part whose folder is not in the record gives up all parts, unlike a part that only
        // changed, which is skipped below.
        if (holder == recorded.end()) {
            return std::nullopt;
        }
        // Each folder is looked at on disk once, however many parts lie in it.
        if (std::find(folders.begin(), folders.end(), *holder) == folders.end()) {
            const std::optional<EntryStamp> now = FolderStampOf(holder->path);
            if (!now || !StillWhatTheRunMade(*holder, *now)) {
                return std::nullopt;
            }
            folders.push_back(*holder);
        }
        const std::optional<EntryStamp> now = EntryStampOf(ended.path);
        // The stamp has to equal the one taken when the part ended, since a finished part no
        // longer grows. Out of three ended parts with one changed since, two are kept.
        if (named == recorded.end() || ended.index >= parts.ranges.size() || !now ||
            !(*now == ended.made) || !StillWhatTheRunMade(*named, *now)) {
            continue;  // converted again
        }
        resumed.parts.ended.push_back(ended);
        resumed.files.push_back(*named);
    }
    // True only when no part had ended, because each one above either adds its folder, finds it
    // there or returns. Parts that all changed still give a result, with the folders and an empty
    // ended list.
    if (folders.empty()) {
        return std::nullopt;
    }
    resumed.files.insert(resumed.files.end(), folders.begin(), folders.end());
    return resumed;
}

}  // namespace

// Adds the parts of unfinished files to the plan made from the journal. It needs the whole record,
// since the parts are checked against the list of recorded files, which the journal does not hold.
std::vector<ResumeStep> PlanResume(const ReadRecord& record) {
    std::vector<ResumeStep> steps = PlanResume(record.journal);
    for (std::size_t i = 0; i < steps.size() && i < record.journal.files.size(); ++i) {
        const JournalFile& file = record.journal.files[i];
        // A film killed in its parts was waiting for them, or writing its reserved output.
        const bool unfinished =
            file.outcome == JournalOutcome::Waiting || file.outcome == JournalOutcome::Writing;
        if (!unfinished || !file.parts || file.parts->ended.empty()) {
            continue;
        }
        const std::optional<InputIdentity> now = IdentityOf(file.input);
        // Parts of a changed input would not fit together with new ones, so they are dropped
        // before they are even looked at.
        if (!now || !file.identity || !(*now == *file.identity)) {
            steps[i].why =
                Words::tr("The input changed since its parts were converted: it starts over.");
        } else if (std::optional<ResumedParts> kept = KeptParts(*file.parts, record.files)) {
            kept->identity = file.identity;
            steps[i].parts = std::move(kept);
        } else {
            steps[i].why = Words::tr(
                "The parts of the interrupted run are gone or were changed: the file is "
                "converted from the start.");
        }
    }
    return steps;
}

// An empty result means there is no place for records: Begin then gives null, and the clean-up and
// TakeInterruptedRun return at once.
std::string StateFolder() {
#ifdef _WIN32
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    if (local == nullptr || *local == 0) {
        return {};
    }
    const std::u8string text = (std::filesystem::path(local) / L"Quarvel").u8string();
    return std::string(text.begin(), text.end());
#else
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative value would name another folder for each working folder, and the next start would
    // not find the record, so it is passed over and HOME is tried.
    if (state != nullptr && state[0] == '/') {
        return std::string(state) + "/quarvel";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/state/quarvel";
    }
    return {};
#endif
}

// A second call does nothing while a record is kept. Earlier runs are cleaned up before this
// process adds its own record, and those with work to go on with are left in place.
void BeginRunRecord(const std::string& folder) {
    if (KeptRecord()) {
        return;
    }
    RemoveWhatEndedRunsLeft(folder, true);
    KeptRecord() = RunRecord::Begin(folder);
}

// Destroys the record, which removes it from disk unless it was left. RecordedFiles objects that
// live longer find no record and do nothing.
void EndRunRecord() {
    KeptRecord().reset();
}

void LeaveRunRecord() {
    if (KeptRecord()) {
        KeptRecord()->Leave();
    }
}

RunRecord* ProcessRecord() {
    return KeptRecord().get();
}

// Names files before they are made, so the paths are in the record even if the process is killed
// while making them. Until Made adds a stamp they are listed but never removed, as
// StillWhatTheRunMade says no without one.
RecordedFiles RecordedFiles::Before(const std::vector<std::string>& paths) {
    RecordedFiles recorded;
    RunRecord* record = ProcessRecord();
    if (!record) {
        return recorded;
    }
    std::vector<RecordedFile> files;
    for (const std::string& path : paths) {
        files.push_back({MadeKind::Part, path, std::nullopt});
    }
    recorded.ids_ = record->Add(std::move(files));
    // Despite its name this holds ids. Only this function fills it, so the later Made acts on
    // files named in advance and on no others.
    recorded.paths_ = recorded.ids_;
    return recorded;
}

RecordedFiles RecordedFiles::Made(const OutputFile& file, MadeKind kind) {
    RecordedFiles recorded;
    RunRecord* record = ProcessRecord();
    const std::optional<EntryStamp> made = file.Stamp();
    // A file without a stamp is not recorded at all: an entry for it could never lead to its
    // removal.
    if (record && made) {
        recorded.ids_ = record->Add({{kind, file.Path(), made}});
    }
    return recorded;
}

RecordedFiles RecordedFiles::MadeFolder(const std::string& path,
                                        const std::optional<EntryStamp>& made) {
    RecordedFiles recorded;
    RunRecord* record = ProcessRecord();
    if (record && made) {
        recorded.ids_ = record->Add({{MadeKind::Folder, path, made}});
    }
    return recorded;
}

// Puts files of an earlier run into this process's record with the stamps they had, so that a kill
// during the resumed run still leaves them known.
RecordedFiles RecordedFiles::Taken(const std::vector<RecordedFile>& files) {
    RecordedFiles recorded;
    if (RunRecord* record = ProcessRecord(); record && !files.empty()) {
        recorded.ids_ = record->Add(files);
    }
    return recorded;
}

// Takes the entries out of the record; the files themselves stay on disk.
RecordedFiles::~RecordedFiles() {
    Forget();
}

RecordedFiles::RecordedFiles(RecordedFiles&& other) noexcept
    : paths_(std::move(other.paths_)), ids_(std::move(other.ids_)) {
    // The moved-from object still runs its destructor, which must not forget ids that now belong
    // to this one.
    other.paths_.clear();
    other.ids_.clear();
}

RecordedFiles& RecordedFiles::operator=(RecordedFiles&& other) noexcept {
    if (this != &other) {
        // The entries held so far are dropped first: once their ids are overwritten, nothing could
        // take them out of the record.
        Forget();
        paths_ = std::move(other.paths_);
        ids_ = std::move(other.ids_);
        other.paths_.clear();
        other.ids_.clear();
    }
    return *this;
}

void RecordedFiles::Made(const std::vector<std::shared_ptr<OutputFile>>& files) {
    RunRecord* record = ProcessRecord();
    if (!record || paths_.empty()) {
        return;
    }
    std::vector<std::pair<RunRecord::Id, EntryStamp>> made;
    // Files must come in the order given to Before. One without a stamp is skipped but keeps its
    // place: with stamps for the first and third, ids 0 and 2 of the list are marked.
    for (std::size_t i = 0; i < files.size() && i < paths_.size(); ++i) {
        if (const std::optional<EntryStamp> stamp = files[i]->Stamp()) {
            made.emplace_back(paths_[i], *stamp);
        }
    }
    record->Made(made);
}

void RecordedFiles::Forget() {
    RunRecord* record = ProcessRecord();
    if (record && !ids_.empty()) {
        record->Forget(ids_);
    }
    // Cleared even where there is no record, so calling this again, or the destructor after it,
    // does nothing.
    ids_.clear();
    paths_.clear();
}

}  // namespace job
