// The probe's listing of an input, parsed: each fixture in listings/ is what FFmpeg 5.1's
// ffprobe printed (as MakeProbeCommand asks) for a file made by the property corpus's commands.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Listings.h"

using job::MediaInfo;
using job::StreamKind;

namespace {}  // namespace

TEST(MediaInfo, AnXvidAviWithSound) {
    const MediaInfo info = Listing("xvid.avi");
    ASSERT_TRUE(info.readable);
    EXPECT_DOUBLE_EQ(*info.duration, 3.04);
    ASSERT_EQ(info.streams.size(), 2u);
    const job::StreamInfo* video = info.Video();
    // The pointer is null when no stream qualifies, so the test stops here rather than read
    // through it.
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->index, 0);
    EXPECT_EQ(video->codec, "mpeg4");
    EXPECT_EQ(video->profile, "Simple Profile");
    EXPECT_EQ(video->pixel_format, "yuv420p");
    EXPECT_EQ(video->width, 320);
    EXPECT_EQ(video->height, 240);
    EXPECT_DOUBLE_EQ(video->frame_rate, 25);
    EXPECT_FALSE(video->interlaced);
    const job::StreamInfo* audio = info.MainAudio();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->index, 1);
    EXPECT_EQ(audio->codec, "mp3");  // "(U[0][0][0] / 0x0055)" is its tag, not a profile
    EXPECT_EQ(audio->profile, "");
    EXPECT_EQ(audio->sample_rate, 44100);
    EXPECT_EQ(audio->channels, 1);
}

// One row a property: what the rules read of it.
TEST(MediaInfo, WhatEachPropertyOfTheCorpusGives) {
    struct Row {
        const char* name;
        const char* codec;
        const char* pixel_format;
        int width, height, sar_num, sar_den;
        // 0 stands for a rate that the listing does not usefully give, as in the last row.
        double frame_rate;
        bool interlaced, full_range;
        double rotation;
    };
    // The first row has pixels that are not square: 720 of them at 64:45 show as 1024, which over
    // 576 lines is 16:9. The rate is not simply the printed average, since 30 is expected where
    // that is 27.27. A rotation of 90 leaves width and height as coded, 320 by 240 and not
    // swapped. The yuvj format means full range by its name alone.
    const Row rows[] = {
        {"interlaced.ts", "mpeg2video", "yuv420p", 720, 576, 64, 45, 12, true, false, 0},
        {"h444.mp4", "h264", "yuv444p", 320, 240, 1, 1, 25, false, false, 0},
        {"rgb.mkv", "ffv1", "bgr0", 321, 241, 1, 1, 25, false, true, 0},  // "321x241, SAR 1:1"
        {"mjpeg.avi", "mjpeg", "yuvj422p", 320, 240, 1, 1, 25, false, true, 0},
        {"h10.mkv", "h264", "yuv420p10le", 320, 240, 1, 1, 25, false, false, 0},
        {"hevc.mkv", "hevc", "yuv420p10le", 320, 240, 1, 1, 25, false, false, 0},
        {"odd.mov", "h264", "yuv444p", 640, 465, 1, 1, 25, false, false, 0},
        {"silent5.mp4", "h264", "yuv444p", 320, 240, 1, 1, 5, false, false, 0},
        {"s71.mkv", "h264", "yuv420p", 320, 240, 1, 1, 60, false, false, 0},
        {"vfr.mp4", "h264", "yuv420p", 320, 240, 1, 1, 30, false, false, 0},  // 27.27 on average
        {"rot2.mp4", "h264", "yuv444p", 320, 240, 1, 1, 25, false, false, 90},
        {"late2.wmv", "wmv2", "yuv420p", 320, 240, 1, 1, 0, false, false, 0},  // "1k tbr"
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MediaInfo info = Listing(row.name);
        ASSERT_TRUE(info.readable);
        const job::StreamInfo* video = info.Video();
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->codec, row.codec);
        EXPECT_EQ(video->pixel_format, row.pixel_format);
        EXPECT_EQ(video->width, row.width);
        EXPECT_EQ(video->height, row.height);
        EXPECT_EQ(video->sar_num, row.sar_num);
        EXPECT_EQ(video->sar_den, row.sar_den);
        EXPECT_NEAR(video->frame_rate, row.frame_rate, 0.001);
        EXPECT_EQ(video->interlaced, row.interlaced);
        EXPECT_EQ(video->full_range, row.full_range);
        EXPECT_DOUBLE_EQ(video->rotation, row.rotation);
    }
}

TEST(MediaInfo, SoundOfEveryShape) {
    struct Row {
        const char* name;
        // The count includes the low-frequency channel: "5.1" is 5 + 1 = 6 and "7.1" is 7 + 1 = 8.
        int sample_rate, channels;
    };
    const Row rows[] = {{"surround.mkv", 96000, 6},  // "5.1"
                        {"s71.mkv", 96000, 8},       // "7.1"
                        {"mjpeg.avi", 11025, 1},     // 8-bit PCM
                        {"vfr.mp4", 8000, 1},
                        {"rgb.mkv", 44100, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const job::StreamInfo* audio = Listing(row.name).MainAudio();
        ASSERT_NE(audio, nullptr);
        EXPECT_EQ(audio->sample_rate, row.sample_rate);
        EXPECT_EQ(audio->channels, row.channels);
    }
    // An input without sound gives null, not a record with zero channels.
    EXPECT_EQ(Listing("silent5.mp4").MainAudio(), nullptr);
}

TEST(MediaInfo, TracksLanguagesAndTheDefault) {
    const MediaInfo info = Listing("two.mp4");
    const auto audio = info.Audio();
    // Both tracks are read by position below, so a wrong count has to end the test here.
    ASSERT_EQ(audio.size(), 2u);
    EXPECT_EQ(audio[0]->language, "eng");
    EXPECT_TRUE(audio[0]->is_default);
    EXPECT_EQ(audio[1]->language, "ger");
    EXPECT_FALSE(audio[1]->is_default);
    // The index is the stream's number in the whole listing, not its place among the sound tracks,
    // where it would be 0.
    EXPECT_EQ(info.MainAudio()->index, 1);
    // "und" is the standard code for an undetermined language. It is kept as text and not turned
    // into an empty string.
    EXPECT_EQ(info.Video()->language, "und");
}

TEST(MediaInfo, ChaptersAndTextSubtitles) {
    const MediaInfo info = Listing("subs.mkv");
    // Chapters are kept as a count, apart from the streams.
    EXPECT_EQ(info.chapters, 2);
    const auto subtitles = info.Subtitles();
    ASSERT_EQ(subtitles.size(), 1u);
    // The subtitle keeps its number from the listing, 2, although it is alone in its own list.
    EXPECT_EQ(subtitles[0]->index, 2);
    EXPECT_EQ(subtitles[0]->codec, "subrip");
    // SubRip subtitles are text, unlike the kinds stored as pictures, and this flag tells the two
    // apart.
    EXPECT_TRUE(subtitles[0]->text_subtitle);
}

// A cover picture is a video stream of the listing, but never the input's video.
TEST(MediaInfo, ACoverPictureIsNotTheVideo) {
    const MediaInfo info = Listing("cover.mp3");
    ASSERT_TRUE(info.readable);
    // The count is asserted first because indexing a vector past its end is undefined.
    ASSERT_EQ(info.streams.size(), 2u);
    EXPECT_TRUE(info.streams[1].attached_picture);
    EXPECT_EQ(info.Video(), nullptr);
    EXPECT_EQ(info.MainAudio()->index, 0);
}

TEST(MediaInfo, SoundAloneAndACutFile) {
    const MediaInfo sound = Listing("sound.wav");
    // Being readable does not depend on having a picture: sound alone is a complete input.
    EXPECT_TRUE(sound.readable);
    EXPECT_EQ(sound.Video(), nullptr);
    EXPECT_DOUBLE_EQ(*sound.duration, 3.0);
    const MediaInfo cut = Listing("truncated.avi");
    EXPECT_TRUE(cut.readable);  // the converter reads what is there
    EXPECT_DOUBLE_EQ(*cut.duration, 1.88);
}

TEST(MediaInfo, WhatTheConverterCannotReadGivesItsReason) {
    const MediaInfo info = Listing("text.avi");
    EXPECT_FALSE(info.readable);
    // The reason is the converter's message with the file name in front, without the rest of the
    // listing.
    EXPECT_EQ(info.error, "text.avi: Invalid data found when processing input");
    // Readable takes an input with at least one stream, so neither an empty text nor a header
    // alone will do.
    EXPECT_FALSE(job::ParseMediaListing("").readable);
    EXPECT_FALSE(job::ParseMediaListing("Input #0, avi, from 'x.avi':\n").readable);  // no stream
}

// A file name with line breaks and a title that read like the listing's own fields: only the
// fields where FFmpeg puts them count, and a stream listed again is its later listing.
TEST(MediaInfo, NamesAndTagsThatLookLikeFieldsAreNotFields) {
    const MediaInfo info = Listing("tricky-name");
    ASSERT_TRUE(info.readable);
    EXPECT_DOUBLE_EQ(*info.duration, 3.04);
    // A stream that is listed again takes the place of its earlier listing. If it were appended,
    // the count would go above 3.
    ASSERT_EQ(info.streams.size(), 3u);
    EXPECT_EQ(info.streams[0].kind, StreamKind::Video);
    EXPECT_EQ(info.MainAudio()->channels, 1);
}

// A metadata key with line breaks that reads like another input's header and streams, as
// the converter prints it (an MP4 written with its tags kept): read from its own header, as the
// converter was told to name it, the file is what the converter said of it.
TEST(MediaInfo, ATagThatReadsLikeAnotherInputIsNotOne) {
    const std::string listing =
        "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '/in/x.mp4':\n"
        "  Metadata:\n"
        "    major_brand     : isom\n"
        "    x\n"
        "Input #1, avi, from 'v.avi':\n"
        "  Duration: 00:00:01.00, start: 0.000000, bitrate: 1 kb/s\n"
        "  Stream #1:0: Video: mpeg4, yuv420p, 64x48, 25 fps: v\n"
        "  Duration: 00:00:02.00, start: 0.000000, bitrate: 157 kb/s\n"
        "  Stream #0:0[0x1](und): Video: mpeg4 (Simple Profile) (mp4v / 0x7634706D), yuv420p, "
        "64x48 [SAR 1:1 DAR 4:3], 66 kb/s, 25 fps, 25 tbr, 12800 tbn (default)\n"
        "  Stream #0:1[0x2](und): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, mono, fltp, "
        "70 kb/s (default)\n"
        "At least one output file must be specified\n";
    const MediaInfo info = job::ParseMediaListing(listing, 0, "/in/x.mp4");
    ASSERT_TRUE(info.readable);
    EXPECT_EQ(info.format, "mov,mp4,m4a,3gp,3g2,mj2");
    EXPECT_DOUBLE_EQ(*info.duration, 2.0);
    ASSERT_EQ(info.streams.size(), 2u);
    EXPECT_EQ(info.streams[1].kind, StreamKind::Audio);
    // A name with line breaks is skipped whole when it is the name the converter was given.
    const std::string name = "/in/y\nInput #1, avi, from 'v.avi':\n  Stream #0:5: Audio: mp3";
    const MediaInfo named =
        job::ParseMediaListing("Input #0, avi, from '" + name + "':\n" +
                                   listing.substr(listing.find("  Duration: 00:00:02")),
                               0, name);
    ASSERT_TRUE(named.readable);
    EXPECT_EQ(named.streams.size(), 2u);
    // A name with a control that turns the text around reaches the parser as it is shown,
    // U+FFFD in its place: its header is still found.
    std::string turned = listing;
    turned.replace(turned.find("/in/x.mp4"), 9, "/in/x\xEF\xBF\xBDy.mp4");
    const MediaInfo shown = job::ParseMediaListing(turned, 0, "/in/x\xE2\x80\xAEy.mp4");
    ASSERT_TRUE(shown.readable);
    EXPECT_DOUBLE_EQ(*shown.duration, 2.0);
    EXPECT_EQ(shown.streams.size(), 2u);
}

TEST(MediaInfo, DurationNotKnown) {
    // "N/A" must leave the duration empty and not 0, while the input still counts as readable, so
    // callers have to test the duration before using it.
    const MediaInfo info = job::ParseMediaListing(
        "Input #0, mpegts, from 'live.ts':\n"
        "  Duration: N/A, start: 1.400000, bitrate: N/A\n"
        "  Stream #0:0[0x100]: Video: h264 (Main), yuv420p(tv, bottom first), 1440x1080 [SAR 4:3 "
        "DAR 16:9], 25 fps, 50 tbr, 90k tbn\n");
    ASSERT_TRUE(info.readable);
    EXPECT_FALSE(info.duration);
    // "bottom first" is a field order, which only an interlaced picture has, so it is enough to
    // set the flag.
    EXPECT_TRUE(info.Video()->interlaced);
    // 4:3 is the shape of a pixel, not of the picture: 1440 * 4 / 3 = 1920, and 1920 by 1080 is
    // the 16:9 given after it.
    EXPECT_EQ(info.Video()->sar_num, 4);
    EXPECT_DOUBLE_EQ(info.Video()->frame_rate, 25);  // 50 is its field rate
}

// An MP4 written with its tags kept, whose key reads like a length, a sound stream and a
// rotation in the text listing: the text is fooled, the probe's JSON escapes the key.
TEST(MediaInfo, AKeyThatReadsLikeFieldsIsOnlyAKey) {
    std::ifstream text(std::string(LISTINGS_DIR) + "/forged.mp4.txt", std::ios::binary);
    const MediaInfo fooled = job::ParseMediaListing(
        std::string(std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>()), 0,
        "forged.mp4");
    EXPECT_NE(fooled.MainAudio(), nullptr);  // what the text makes of it: a sound stream

    const MediaInfo info = Listing("forged.mp4");
    ASSERT_TRUE(info.readable);
    EXPECT_EQ(info.format, "mov,mp4,m4a,3gp,3g2,mj2");
    EXPECT_DOUBLE_EQ(*info.duration, 2.0);
    ASSERT_EQ(info.streams.size(), 1u);
    EXPECT_EQ(info.streams[0].kind, StreamKind::Video);
    EXPECT_EQ(info.streams[0].width, 64);
    EXPECT_DOUBLE_EQ(info.streams[0].rotation, 0);
    EXPECT_EQ(info.MainAudio(), nullptr);
}

// Every field the job reads, from JSON as the probe writes it.
TEST(MediaInfo, EachFieldOfTheProbesJson) {
    const MediaInfo info = job::ParseProbeListing(R"({
        "streams": [
            {"index": 0, "codec_name": "h264", "profile": "High", "codec_type": "video",
             "width": 1440, "height": 1080, "sample_aspect_ratio": "4:3", "pix_fmt": "yuv420p",
             "color_range": "pc", "field_order": "bb", "r_frame_rate": "50/1",
             "avg_frame_rate": "25/1", "disposition": {"default": 1, "attached_pic": 0},
             "tags": {"language": "fra"},
             "side_data_list": [{"side_data_type": "Display Matrix", "rotation": -90}]},
            {"index": 2, "codec_name": "mjpeg", "profile": "-99", "codec_type": "video",
             "width": 300, "height": 300, "pix_fmt": "yuvj420p",
             "disposition": {"default": 0, "attached_pic": 1}},
            {"index": 1, "codec_name": "mp3", "profile": "unknown", "codec_type": "audio",
             "sample_rate": "48000", "channels": 6, "r_frame_rate": "0/0"},
            {"index": 3, "codec_name": "hdmv_pgs_subtitle", "codec_type": "subtitle"},
            {"index": 4, "codec_name": "ass", "codec_type": "subtitle"},
            {"index": 5, "codec_name": "ttf", "codec_type": "attachment"}
        ],
        "chapters": [{"id": 0}, {"id": 1}, {"id": 2}],
        "format": {"format_name": "matroska,webm", "start_time": "1.400000",
                   "duration": "5400.040000"}
    })");
    ASSERT_TRUE(info.readable);
    EXPECT_EQ(info.format, "matroska,webm");
    EXPECT_DOUBLE_EQ(*info.duration, 5400.04);
    EXPECT_DOUBLE_EQ(*info.start, 1.4);
    EXPECT_EQ(info.chapters, 3);
    ASSERT_EQ(info.streams.size(), 6u);  // in their indices' order
    const job::StreamInfo& video = info.streams[0];
    EXPECT_EQ(video.profile, "High");
    EXPECT_EQ(video.language, "fra");
    EXPECT_TRUE(video.is_default);
    EXPECT_TRUE(video.full_range);
    EXPECT_TRUE(video.interlaced);
    EXPECT_EQ(video.sar_num, 4);
    EXPECT_EQ(video.sar_den, 3);
    EXPECT_DOUBLE_EQ(video.frame_rate, 25);  // 50 is its field rate
    EXPECT_FALSE(video.steady_rate);
    EXPECT_DOUBLE_EQ(video.rotation, -90);  // as the text listing gives it
    EXPECT_EQ(info.Video(), &video);
    const job::StreamInfo& audio = info.streams[1];
    EXPECT_EQ(audio.kind, StreamKind::Audio);
    EXPECT_EQ(audio.profile, "");
    EXPECT_EQ(audio.sample_rate, 48000);
    EXPECT_EQ(audio.channels, 6);
    const job::StreamInfo& cover = info.streams[2];
    EXPECT_TRUE(cover.attached_picture);
    EXPECT_TRUE(cover.full_range);  // a yuvj format
    EXPECT_EQ(cover.profile, "");
    EXPECT_FALSE(info.streams[3].text_subtitle);
    EXPECT_TRUE(info.streams[4].text_subtitle);
    EXPECT_EQ(info.streams[5].kind, StreamKind::Attachment);
}

// Only one whole JSON object is a listing: a probe cut short, flooding, or writing anything
// else lists nothing, and a length it does not know is none.
TEST(MediaInfo, WhatIsNotOneWholeListingListsNothing) {
    const std::string whole =
        R"({"streams": [{"index": 0, "codec_type": "audio", "codec_name": "flac",)"
        R"( "sample_rate": "44100", "channels": 2}], "format": {"format_name": "flac",)"
        R"( "duration": "N/A"}})";
    const MediaInfo listed = job::ParseProbeListing(whole);
    ASSERT_TRUE(listed.readable);
    EXPECT_FALSE(listed.duration);
    std::string flood = whole;
    flood.insert(flood.size() - 2, ", \"x\": \"" + std::string(job::kMaxListingBytes, 'y') + "\"");
    std::string nested(job::kMaxListingBytes / 2, '[');
    nested += std::string(nested.size(), ']');
    const struct {
        const char* what;
        std::string text;
    } rows[] = {
        {"nothing", ""},
        {"cut short", whole.substr(0, whole.size() - 1)},
        {"text", "Input #0, flac, from 'a.flac':\n  Stream #0:0: Audio: flac, 44100 Hz, stereo\n"},
        {"two objects", whole + whole},
        {"not an object", "[" + whole + "]"},
        {"a flood", flood},
        {"deeply nested", nested},
        {"no format", R"({"streams": [{"index": 0, "codec_type": "audio"}]})"},
        {"no stream", R"({"streams": [], "format": {"format_name": "flac"}})"},
        {"a negative index", R"({"streams": [{"index": -1, "codec_type": "audio"}],)"
                             R"( "format": {"format_name": "flac"}})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const MediaInfo info = job::ParseProbeListing(row.text, "a.flac");
        EXPECT_FALSE(info.readable);
        EXPECT_TRUE(info.streams.empty());
    }
    const MediaInfo unreadable = job::ParseProbeListing(
        R"({"error": {"code": -1094995529, "string": "Invalid data found when processing input"}})",
        "/in/x\ny.avi");
    EXPECT_FALSE(unreadable.readable);
    EXPECT_EQ(unreadable.error, "/in/x\xEF\xBF\xBDy.avi: Invalid data found when processing input");
}

// The tests' scripted probes print what ProbeJson makes of a listing: it lists the same.
TEST(MediaInfo, AScriptedProbeListsWhatItWasGiven) {
    for (const char* name : {"xvid.avi", "interlaced.ts", "two.mp4", "subs.mkv", "cover.mp3",
                             "rot2.mp4", "mjpeg.avi", "vfr.mp4", "late2.wmv", "sound.wav"}) {
        SCOPED_TRACE(name);
        const MediaInfo info = Listing(name);
        EXPECT_EQ(job::ParseProbeListing(ProbeJson(info)), info);
    }
}
