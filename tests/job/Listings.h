#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "media/MediaInfo.h"

// A listing of listings/, which FFmpeg 5.1's ffprobe printed for the probe's options on a file
// of the property corpus (named as the fixture is), parsed. Where the corpus made today differs
// from the one the tests were first written for (lengths, rates, profiles, a stream more), the
// fixture's fields were set to what that file's listing said; late2.wmv's rates (a "1k" guess
// and no average) were set so by hand.
inline job::MediaInfo Listing(const std::string& name) {
    std::ifstream file(std::string(LISTINGS_DIR) + "/" + name + ".json", std::ios::binary);
    EXPECT_TRUE(file) << name;
    return job::ParseProbeListing(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), name);
}

// The probe's JSON that lists info: what a scripted probe prints for it.
inline std::string ProbeJson(const job::MediaInfo& info) {
    const auto text = [](const std::string& value) {
        std::string quoted = "\"";
        for (const char c : value) {
            quoted += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
        }
        return quoted + "\"";
    };
    const auto rate = [](double value) {
        return "\"" + std::to_string(std::llround(value * 1000000)) + "/1000000\"";
    };
    const auto seconds = [](double value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "\"%.6f\"", value);
        return std::string(buffer);
    };
    static const char* const kTypes[] = {"video", "audio", "subtitle", "data", "attachment", "x"};
    std::string json = "{\"streams\": [";
    for (const job::StreamInfo& stream : info.streams) {
        json += std::string(&stream == &info.streams.front() ? "" : ", ") +
                "{\"index\": " + std::to_string(stream.index) + ", \"codec_type\": \"" +
                kTypes[int(stream.kind)] + "\", \"codec_name\": " + text(stream.codec) +
                ", \"profile\": " + text(stream.profile.empty() ? "unknown" : stream.profile) +
                ", \"disposition\": {\"default\": " + (stream.is_default ? "1" : "0") +
                ", \"attached_pic\": " + (stream.attached_picture ? "1" : "0") +
                "}, \"tags\": {\"language\": " + text(stream.language) + "}";
        if (stream.kind == job::StreamKind::Video) {
            // The average rate is the rate its frames come at, or a little below it.
            const double average = stream.steady_rate ? stream.frame_rate : 0.9 * stream.frame_rate;
            json += ", \"pix_fmt\": " + text(stream.pixel_format) +
                    ", \"color_range\": " + (stream.full_range ? "\"pc\"" : "\"tv\"") +
                    ", \"field_order\": " + (stream.interlaced ? "\"tt\"" : "\"progressive\"") +
                    ", \"width\": " + std::to_string(stream.width) +
                    ", \"height\": " + std::to_string(stream.height) +
                    ", \"sample_aspect_ratio\": \"" + std::to_string(stream.sar_num) + ":" +
                    std::to_string(stream.sar_den) +
                    "\", \"r_frame_rate\": " + rate(stream.frame_rate) +
                    ", \"avg_frame_rate\": " + rate(average) +
                    ", \"side_data_list\": [{\"side_data_type\": \"Display Matrix\", "
                    "\"rotation\": " +
                    std::to_string(stream.rotation) + "}]";
            if (stream.start) {
                json += ", \"start_time\": " + seconds(*stream.start);
            }
            if (stream.packets) {
                json += ", \"nb_read_packets\": \"" + std::to_string(*stream.packets) + "\"";
            }
        } else if (stream.kind == job::StreamKind::Audio) {
            json += ", \"sample_rate\": \"" + std::to_string(stream.sample_rate) +
                    "\", \"channels\": " + std::to_string(stream.channels);
        }
        json += "}";
    }
    json += "], \"chapters\": [";
    for (int i = 0; i < info.chapters; ++i) {
        json += std::string(i ? ", " : "") + "{\"id\": " + std::to_string(i) + "}";
    }
    json += "], \"format\": {\"format_name\": " + text(info.format);
    if (info.duration) {
        json += ", \"duration\": " + seconds(*info.duration);
    }
    if (info.start) {
        json += ", \"start_time\": " + seconds(*info.start);
    }
    return json + "}}\n";
}
