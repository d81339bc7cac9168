/*
 * Turns an input's name into an output path that the job has claimed on disk. MakeOutputPath only
 * computes and asks: it joins folder, base name, number and suffix, and hands each candidate to a
 * probe until one is free. ReserveOutputPath wraps it in a loop that creates the file at the name
 * found and starts over when somebody else got there first. MakeMirroredFolder rebuilds an input's
 * subfolders below the output folder and returns the last one held, which a request can carry so
 * that names are probed and created relative to it.
 */
#include "output/OutputNaming.h"

#include <cctype>
#include <filesystem>

#include "base/LogText.h"

namespace job {

namespace {

// The candidate for number n (0: unnumbered).
std::string OutputCandidate(const std::string& folder, std::string_view base,
                            std::string_view suffix, int n) {
    // Plain joining, so folder must already end in its separator: "/out/", "clip", ".mp4" and 2
    // give "/out/clip-(2).mp4", and 0 gives "/out/clip.mp4".
    std::string candidate = folder;
    candidate += base;
    if (n > 0) {
        candidate += "-(" + std::to_string(n) + ")";
    }
    candidate += suffix;
    return candidate;
}

}  // namespace

std::string OutputFolder(std::string_view output_folder, std::string_view input_path,
                         PathStyle style) {
    if (output_folder.empty()) {
        return FolderPart(input_path, style);
    }
    return WithTrailingSeparator(output_folder, style);
}

NameProbe ProbeName(const std::string& path, std::error_code& ec) {
    // The entry itself is looked at, with no link followed, so a link whose target is gone still
    // counts as Taken.
    const auto status = std::filesystem::symlink_status(PathFromUtf8(path), ec);
    // Tested before ec, because a missing entry may leave ec set as well. A missing folder on the
    // way reads as Free too; it is the creation of the file that then fails.
    if (status.type() == std::filesystem::file_type::not_found) {
        ec.clear();
        return NameProbe::Free;
    }
    return ec ? NameProbe::Refused : NameProbe::Taken;
}

// A yes-or-no check cannot report a failed look, so the outcome through this overload is never
// NameRefused.
NamingResult MakeOutputPath(const NamingRequest& request, const FileExistsFn& file_exists) {
    return MakeOutputPath(request, [&](const std::string& path, std::error_code&) {
        return file_exists(path) ? NameProbe::Taken : NameProbe::Free;
    });
}

NamingResult MakeOutputPath(const NamingRequest& request, const NameProbeFn& probe) {
    const std::optional<OutputKind> kind = ChosenKind(request.direction, request.format_index);
    if (!kind) {
        return {NamingOutcome::NoFormatSelected, {}, false, nullptr, {}};
    }
    const std::string_view suffix = RowOf(*kind).suffix;

    const std::string folder =
        OutputFolder(request.output_folder, request.input_path, request.style);
    const std::string name = FileNamePart(request.input_path, request.style);
    // A leading dot starts a hidden file's name, not an extension: ".clip" gives ".clip.mp4".
    const std::size_t dot = name.rfind('.');
    // Only the last extension goes: "a.b.avi" gives "a.b", and a name without a dot stays whole
    // because npos is passed on as the length. base points into name, which must stay unchanged
    // through the loop.
    const std::string_view base =
        std::string_view(name).substr(0, dot == 0 ? std::string::npos : dot);

    // The bound is included: the unnumbered name, then 1 to kMaxOutputNumber, so at most 100001
    // candidates.
    for (int n = 0; n <= kMaxOutputNumber; ++n) {
        std::string candidate = OutputCandidate(folder, base, suffix, n);
        std::error_code error;
        switch (probe(candidate, error)) {
            case NameProbe::Free:
                return {NamingOutcome::Found, std::move(candidate), false, nullptr, {}};
            case NameProbe::Refused:
                return {NamingOutcome::NameRefused, std::move(candidate), false, nullptr, error};
            case NameProbe::Taken:
                break;
        }
    }
    return {NamingOutcome::AllTaken, {}, false, nullptr, {}};
}

NamingResult ReserveOutputPath(const NamingRequest& request) {
    const HeldFolder* const held = request.held_folder.get();
    // The candidates' names in the held folder, whose path starts each of them.
    const std::size_t folder_length = held ? held->Path().size() : 0;
    // The cut leaves the bare name that Has looks up: with the held path "/out/A/" (7 characters),
    // "/out/A/clip.mp4" becomes "clip.mp4". This needs a held path that ends in its separator.
    const NameProbeFn probe_held = [&](const std::string& path, std::error_code& ec) {
        const bool taken = held->Has(path.substr(folder_length), ec);
        return ec ? NameProbe::Refused : taken ? NameProbe::Taken : NameProbe::Free;
    };
    // Candidates must start with exactly the held path, or the cut at folder_length would fall in
    // the wrong place, so the copy takes its folder from the handle and not from the caller's
    // spelling.
    NamingRequest request_held = request;
    if (held) {
        request_held.output_folder = held->Path();
    }
    // A name taken between the probe and the creation is probed past on the next round.
    constexpr int kRounds = 1000;
    NamingResult result;
    for (int round = 0; round < kRounds; ++round) {
        result =
            held ? MakeOutputPath(request_held, probe_held) : MakeOutputPath(request, ProbeName);
        if (result.outcome != NamingOutcome::Found) {
            return result;
        }
        std::error_code error;
        NewFile outcome = NewFile::Failed;
        result.file = held
                          ? OutputFile::CreateNew(request.held_folder,
                                                  result.path.substr(folder_length), outcome, error)
                          : OutputFile::CreateNew(result.path, outcome, error);
        switch (outcome) {
            case NewFile::Created:
                result.reserved = true;
                return result;
            case NewFile::Failed:
                // Written by its path, the name could be anybody's by the time the converter
                // opens it: a job only ever writes into a file it created itself.
                result.outcome = NamingOutcome::NameRefused;
                result.error = error;
                return result;
            case NewFile::Taken:
                break;
        }
    }
    // Reached only when each round lost its name to another creator; the limit keeps such a race
    // from looping forever.
    return {NamingOutcome::AllTaken, {}, false, nullptr, {}};
}

bool IsPlainSubfolder(std::string_view subfolder, PathStyle style) {
    const auto separator = [style](char c) {
        return c == FolderSeparator(style) || (style == PathStyle::Windows && c == '/');
    };
    if (subfolder.empty()) {
        return true;
    }
    // A drive or a stream name on Windows leads elsewhere as surely as a root does.
    if (style == PathStyle::Windows && subfolder.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;
        while (end < subfolder.size() && !separator(subfolder[end])) {
            ++end;
        }
        const std::string_view name = subfolder.substr(start, end - start);
        // An empty name covers several cases at once: "/A" has one before its first separator,
        // "A//B" one in the middle and "A/" one at its end. The last name is checked before the
        // end is tested, so "A/.." is refused too.
        if (name.empty() || name == "." || name == "..") {
            return false;
        }
        if (end == subfolder.size()) {
            return true;
        }
        start = end + 1;
    }
}

MirroredFolder MakeMirroredFolder(std::string_view output_folder, std::string_view subfolder,
                                  PathStyle style) {
    MirroredFolder made;
    std::string folder = WithTrailingSeparator(output_folder, style);
    // Decided on the text alone, before anything is opened or made on disk.
    if (!IsPlainSubfolder(subfolder, style)) {
        made.refused = true;
        made.outside = true;
        made.folder = folder + std::string(subfolder);
        return made;
    }
    std::error_code error;
    // The output folder is the user's choice, taken as its path leads.
    std::shared_ptr<const HeldFolder> held = HeldFolder::Open(folder, error);
    if (!held) {
        made.refused = true;
        made.error = error;
        made.folder = std::string(output_folder);
        return made;
    }
    std::size_t start = 0;
    while (start < subfolder.size()) {
        std::size_t end = start;
        while (end < subfolder.size() &&
               !(subfolder[end] == FolderSeparator(style) ||
                 (style == PathStyle::Windows && subfolder[end] == '/'))) {
            ++end;
        }
        if (end > start) {
            const std::string name(subfolder.substr(start, end - start));
            folder += name;
            bool in_the_way = false;
            // Made now or there before, it must be a folder itself: a link would put the
            // output wherever it leads.
            held = HeldFolder::Within(std::move(held), name, true, in_the_way, error);
            // folder has no separator at its end yet, so a refusal shows the very name that
            // failed, "/out/A" and not "/out/A/".
            if (!held) {
                made.refused = true;
                made.in_the_way = in_the_way;
                made.error = error;
                made.folder = folder;
                return made;
            }
            // For "/out" and "A/B" the path grows from "/out/" to "/out/A/" and then "/out/A/B/",
            // in step with held, which is always the folder that the path so far names.
            folder += FolderSeparator(style);
        }
        start = end + 1;
    }
    made.folder = folder;
    made.held = std::move(held);
    return made;
}

std::string MirroredFolderRefusal(const MirroredFolder& made) {
    const std::string shown = DefusedName(made.folder);
    if (made.outside) {
        return Words::tr(
            "Cannot make the output folder %1: it would not be below the output "
            "folder.",
            {shown});
    }
    // Without an error code there is no reason to quote, so that case shares this message.
    if (made.in_the_way || !made.error) {
        return Words::tr(
            "Cannot make the output folder %1: a file or link of that name is in "
            "the way.",
            {shown});
    }
    std::string reason = made.error.message();
    if (!reason.empty()) {
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a byte of a non-ASCII message can be.
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    }
    return Words::tr("Cannot make the output folder %1: %2.", {shown, reason});
}

}  // namespace job
