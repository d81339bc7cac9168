#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "media/MediaInfo.h"

// A listing of listings/, which FFmpeg 5.1's ffprobe printed for the probe's options on a file
// of the property corpus (named as the fixture is), parsed.
inline job::MediaInfo Listing(const std::string& name) {
    std::ifstream file(std::string(LISTINGS_DIR) + "/" + name + ".json", std::ios::binary);
    EXPECT_TRUE(file) << name;
    return job::ParseProbeListing(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), name);
}
