#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "media/MediaInfo.h"

// A listing of listings/, which FFmpeg 5.1 printed for "-hide_banner -i FILE" on a file of the
// property corpus, parsed.
inline job::MediaInfo Listing(const std::string& name) {
    std::ifstream file(std::string(LISTINGS_DIR) + "/" + name + ".txt", std::ios::binary);
    EXPECT_TRUE(file) << name;
    return job::ParseMediaListing(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}
