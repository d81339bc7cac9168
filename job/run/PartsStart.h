#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "media/ConversionRules.h"
#include "media/MediaInfo.h"
#include "media/PartsPlan.h"
#include "output/OutputFile.h"
#include "run/ConversionJob.h"
#include "run/ConversionStart.h"
#include "run/PartedConversion.h"

// The parts' files and commands for one file (PartsPlan.h): each part's file and the list the
// join reads are made beside the output under hidden names of their own, only where nothing is
// there yet. None when they cannot be made, or when the folder has too little room for the
// parts and the output both: the file is then one converter.
namespace job {

std::shared_ptr<PartsSetup> MakePartsSetup(const ConversionRequest& request,
                                           const std::string& output,
                                           const std::shared_ptr<OutputFile>& file,
                                           const MediaInfo& input, const PartsLayout& layout,
                                           ConverterCommand whole);

// The room a folder needs for the parts of an input of the kind at rate frames a second, and
// for the join's output beside them, with a margin; none when the listing does not tell.
std::optional<std::uintmax_t> PartsRoom(OutputKind kind, const MediaInfo& input, double rate);

// The parts' names start with this, beside the output.
inline constexpr std::string_view kPartsPrefix = ".quarvel-parts-";

}  // namespace job
