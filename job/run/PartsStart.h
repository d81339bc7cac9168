#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "media/ConversionRules.h"
#include "media/MediaInfo.h"
#include "media/PartsPlan.h"
#include "output/OutputFile.h"
#include "output/OwnFolder.h"
#include "run/ConversionJob.h"
#include "run/ConversionStart.h"
#include "run/PartedConversion.h"

// The parts' files and commands for one file (PartsPlan.h): each part's file and the list the
// join reads are made in a hidden folder of the file's own beside the output, made for its
// owner alone where nothing was; every converter of the file reads the input the job holds
// open: the one held since before its listing (held), while it is still at its path. None when they
// cannot be made, or when the folder has too little room for the parts and the output both: the
// file is then one converter.
namespace job {

std::shared_ptr<PartsSetup> MakePartsSetup(const ConversionRequest& request,
                                           const std::string& output,
                                           const std::shared_ptr<OutputFile>& file,
                                           const MediaInfo& input, const PartsLayout& layout,
                                           ConverterCommand whole,
                                           std::shared_ptr<HeldInput> held = nullptr,
                                           const ResumedParts* resumed = nullptr);

// The probe that opens a part an interrupted run left and counts its video's packets.
ConverterCommand PartCheckCommand(const std::string& app_folder, const std::string& path,
                                  int descriptor);

// The room a folder needs for the parts of an input of the kind at rate frames a second, and
// for the join's output beside them, with a margin; none when the listing does not tell.
std::optional<std::uintmax_t> PartsRoom(OutputKind kind, const MediaInfo& input, double rate);

// The parts' folder's name starts with this, beside the output (on its file system, for room);
// in it the list the join reads, "part-1.avi" and so on, and the sound, "sound.avi".
inline constexpr std::string_view kPartsPrefix = ".quarvel-parts-";
inline constexpr std::string_view kPartsListName = "list.txt";

}  // namespace job
