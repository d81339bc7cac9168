#include "output/RunRecord.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "base/Paths.h"

namespace job {

namespace {

constexpr std::string_view kFirstLine = "quarvel-run-record ";
constexpr std::string_view kLastLine = "end";
constexpr std::string_view kRecordEnd = ".record";
constexpr std::string_view kLockEnd = ".lock";
constexpr std::string_view kNameStart = "run-";

// A path is the rest of its line: only what would end the line or be mistaken for an escape
// is escaped.
std::string Escaped(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '%') {
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        } else {
            text += c;
        }
    }
    return text;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string path;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) {
            return std::nullopt;
        }
        if (text[i] != '%') {
            path += text[i];
            continue;
        }
        unsigned value = 0;
        if (text.size() - i < 3 ||
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr !=
                text.data() + i + 3) {
            return std::nullopt;
        }
        path += static_cast<char>(value);
        i += 2;
    }
    return path;
}

std::string_view KindWord(MadeKind kind) {
    switch (kind) {
        case MadeKind::Output:
            return "output";
        case MadeKind::Part:
            return "part";
        case MadeKind::Folder:
            return "folder";
    }
    return "part";
}

// The next word of line, taken off it: up to a space, which is taken too.
std::optional<std::string_view> NextWord(std::string_view& line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || space == 0) {
        return std::nullopt;
    }
    const std::string_view word = line.substr(0, space);
    line.remove_prefix(space + 1);
    return word;
}

template <typename Number>
bool NextNumber(std::string_view& line, Number& number) {
    const std::optional<std::string_view> word = NextWord(line);
    return word && std::from_chars(word->data(), word->data() + word->size(), number).ptr ==
                       word->data() + word->size();
}

std::optional<RecordedFile> ReadLine(std::string_view line) {
    RecordedFile file;
    const std::optional<std::string_view> kind = NextWord(line);
    if (kind == "output") {
        file.kind = MadeKind::Output;
    } else if (kind == "folder") {
        file.kind = MadeKind::Folder;
    } else if (kind != "part") {
        return std::nullopt;
    }
    const std::optional<std::string_view> state = NextWord(line);
    if (state == "made") {
        EntryStamp stamp;
        if (!NextNumber(line, stamp.device) || !NextNumber(line, stamp.index) ||
            !NextNumber(line, stamp.size) || !NextNumber(line, stamp.written) ||
            !NextNumber(line, stamp.born)) {
            return std::nullopt;
        }
        file.made = stamp;
    } else if (state != "planned") {
        return std::nullopt;
    }
    std::optional<std::string> path = Unescaped(line);
    if (!path || path->empty()) {
        return std::nullopt;
    }
    file.path = std::move(*path);
    return file;
}

std::string Joined(const std::string& folder, std::string_view name) {
    return WithTrailingSeparator(folder) + std::string(name);
}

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

std::unique_ptr<RunRecord>& KeptRecord() {
    static std::unique_ptr<RunRecord> record;
    return record;
}

}  // namespace

std::string RecordText(const std::vector<RecordedFile>& files) {
    std::string text = std::string(kFirstLine) + std::to_string(kRecordVersion) + "\n";
    for (const RecordedFile& file : files) {
        text += KindWord(file.kind);
        if (file.made) {
            const EntryStamp& stamp = *file.made;
            text += " made " + std::to_string(stamp.device) + " " + std::to_string(stamp.index) +
                    " " + std::to_string(stamp.size) + " " + std::to_string(stamp.written) + " " +
                    std::to_string(stamp.born) + " ";
        } else {
            text += " planned ";
        }
        text += Escaped(file.path) + "\n";
    }
    text += std::string(kLastLine) + "\n";
    return text;
}

std::optional<std::vector<RecordedFile>> ReadRecordText(std::string_view text) {
    const std::string first = std::string(kFirstLine) + std::to_string(kRecordVersion) + "\n";
    if (!text.starts_with(first) || !text.ends_with('\n')) {
        return std::nullopt;
    }
    std::string_view lines = text.substr(first.size());
    std::vector<RecordedFile> files;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end + 1);
        if (line == kLastLine) {
            return lines.empty() ? std::optional(std::move(files)) : std::nullopt;
        }
        std::optional<RecordedFile> file = ReadLine(line);
        if (!file) {
            return std::nullopt;
        }
        files.push_back(std::move(*file));
    }
    return std::nullopt;  // cut short
}

bool StillWhatTheRunMade(const RecordedFile& recorded, const EntryStamp& now) {
    if (!recorded.made) {
        return false;  // made or not, it cannot be told from a file someone else put there
    }
    const EntryStamp& then = *recorded.made;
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
            return then.size == 0 && now.size == 0 && now.written == then.written;
        case MadeKind::Part:
            // A converter was writing it: it can only have grown since it was made.
            return now.size >= then.size && now.written >= then.written;
        case MadeKind::Folder:
            return true;  // its files come and go: it is itself, and empty when removed
    }
    return false;
}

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
        if (!ReplaceFileWith(record->path_, RecordText({}))) {
            record->lock_->RemoveFile();
            record->lock_.reset();
            return nullptr;
        }
        return record;
    }
    return nullptr;
}

RunRecord::RunRecord(std::string path, std::unique_ptr<HeldLock> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}

RunRecord::~RunRecord() {
    if (!lock_) {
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
    const std::u8string text = whole.u8string();
    return std::string(text.begin(), text.end());
}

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
    ReplaceFileWith(path_, RecordText(Files()));
}

std::vector<std::string> RemoveWhatEndedRunsLeft(const std::string& folder) {
    std::vector<std::string> removed;
    if (folder.empty()) {
        return removed;
    }
    std::vector<std::string> stems;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(PathFromUtf8(folder), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::u8string own = entry->path().filename().u8string();
        const std::string name(own.begin(), own.end());
        for (const std::string_view ending : {kRecordEnd, kLockEnd}) {
            if (name.starts_with(kNameStart) && name.ends_with(ending)) {
                const std::string stem = name.substr(0, name.size() - ending.size());
                if (std::find(stems.begin(), stems.end(), stem) == stems.end()) {
                    stems.push_back(stem);
                }
            }
        }
    }
    for (const std::string& stem : stems) {
        const std::string record = Joined(folder, stem + std::string(kRecordEnd));
        std::unique_ptr<HeldLock> lock =
            HeldLock::Take(Joined(folder, stem + std::string(kLockEnd)));
        if (!lock) {
            continue;  // its instance still runs
        }
        if (const std::optional<std::string> text = ReadOwnFile(record)) {
            const std::optional<std::vector<RecordedFile>> files = ReadRecordText(*text);
            if (!files && EntryExists(record)) {
                continue;  // not a record this version reads: it is left as it is
            }
            // The files first, then the folders they were in, each only once it is empty.
            const std::vector<RecordedFile> recorded = files.value_or(std::vector<RecordedFile>{});
            for (const bool folders : {false, true}) {
                for (const RecordedFile& file : recorded) {
                    if ((file.kind == MadeKind::Folder) != folders) {
                        continue;
                    }
                    const auto still = [&file](const EntryStamp& now) {
                        return StillWhatTheRunMade(file, now);
                    };
                    if (folders ? RemoveEmptyFolderIf(file.path, still)
                                : RemoveEntryIf(file.path, still)) {
                        removed.push_back(file.path);
                    }
                }
            }
        } else if (EntryExists(record)) {
            continue;  // not this user's own: never trusted, never removed
        }
        std::filesystem::remove(PathFromUtf8(record), error);
        std::filesystem::remove(PathFromUtf8(record + ".new"), error);
        lock->RemoveFile();
    }
    return removed;
}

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

void BeginRunRecord(const std::string& folder) {
    if (KeptRecord()) {
        return;
    }
    RemoveWhatEndedRunsLeft(folder);
    KeptRecord() = RunRecord::Begin(folder);
}

void EndRunRecord() {
    KeptRecord().reset();
}

RunRecord* ProcessRecord() {
    return KeptRecord().get();
}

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
    recorded.paths_ = recorded.ids_;
    return recorded;
}

RecordedFiles RecordedFiles::Made(const OutputFile& file, MadeKind kind) {
    RecordedFiles recorded;
    RunRecord* record = ProcessRecord();
    const std::optional<EntryStamp> made = file.Stamp();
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

RecordedFiles::~RecordedFiles() {
    Forget();
}

RecordedFiles::RecordedFiles(RecordedFiles&& other) noexcept
    : paths_(std::move(other.paths_)), ids_(std::move(other.ids_)) {
    other.paths_.clear();
    other.ids_.clear();
}

RecordedFiles& RecordedFiles::operator=(RecordedFiles&& other) noexcept {
    if (this != &other) {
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
    ids_.clear();
    paths_.clear();
}

}  // namespace job
