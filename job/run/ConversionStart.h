#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Direction.h"
#include "base/Words.h"
#include "media/PartsPlan.h"
#include "output/OutputFile.h"
#include "output/OutputNaming.h"
#include "output/RunRecord.h"
#include "run/ConversionJob.h"

// The part of Convert that needs no window: the output name and the converter's command, for
// one file alone or for a queue's next file.
namespace job {

struct ConversionRequest {
    std::string app_folder;  // where the converter lies, with its separator
    std::string input;
    std::string output_folder;  // empty: the input's own folder
    // Where set, the output folder held (a mirrored subfolder): the output is created in it.
    std::shared_ptr<const HeldFolder> output_held;
    Direction direction = Direction::XvidToVideo;
    int format_index = -1;
    // The probe first lists what the input holds, and the options are chosen for it.
    bool look_first = true;
    // How many converters one long file may keep busy at once (PartsPlan.h); 1: never parts.
    std::size_t parts_width = 1;
    // Where set, the width once the input's length (seconds; 0 when not known) is listed: a
    // queue's file, from what else is left to convert when it is.
    std::function<std::size_t(double)> parts_width_for;
    // About how long each part is, in seconds; a film longer than the width of them is cut
    // into more parts than run at once.
    double part_seconds = kPartLength;
    // The room free in a folder for a user's files, in bytes (none: not known); empty: the
    // file system's. Parts are made only where it holds them.
    std::function<std::optional<std::uintmax_t>(const std::string& folder)> free_space;
    // Going on from an interrupted run: the file's parts as that run planned them, and those
    // that had ended, which are checked and kept; only the rest is converted.
    std::shared_ptr<const ResumedParts> resumed;
};

struct ChosenName {
    NamingOutcome outcome = NamingOutcome::AllTaken;
    std::string output;                // the output path; the refused one on NameRefused
    std::shared_ptr<OutputFile> file;  // the job's own file there, when it could create one
    std::error_code error;             // why the name was refused
};

// The free output name for the request, reserved where its folder lets a file be created.
ChosenName ChooseOutputName(const ConversionRequest& request);

// The kind the controls chose; for a request without one (the command line's own contract),
// the kind the output's name ends in. An output named like another kind ("clip-psp.mp4" for
// MP4) is still the chosen kind.
OutputKind RequestedKind(const ConversionRequest& request, std::string_view output);

// What the job is started with: the converter's command for the request, writing into file
// when there is one; with look_first, the probe, the plan that makes the command from the
// input's listing, and the look at the finished output.
JobRequest MakeJobRequest(const ConversionRequest& request, const std::string& output,
                          std::shared_ptr<OutputFile> file);

// "Cannot use the output name /out/clip.mp4: File name too long."; on_two_lines, for a message
// box, puts the reason on a line of its own.
std::string NameRefusedText(const ChosenName& name, bool on_two_lines = false);

inline constexpr const char* kNoFreeNameLine =
    Words::Later("No free output name: every numbered name is taken.");

}  // namespace job
