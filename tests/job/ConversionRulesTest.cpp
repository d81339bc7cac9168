// The options chosen for an input, per kind: the listings are those of the property corpus
// (listings/), each row one kind of real file and what the rules must make of it.
#include <gtest/gtest.h>

#include <string>

#include "Listings.h"
#include "media/ConversionRules.h"

using job::OutputKind;

namespace {

std::string Options(OutputKind kind, const std::string& listing) {
    const job::ConversionPlan plan = job::PlanConversion(kind, Listing(listing));
    if (!plan.refusal.empty()) {
        return "refused: " + plan.refusal;
    }
    std::string text;
    for (const std::string& option : plan.options) {
        text += (text.empty() ? "" : " ") + option;
    }
    return text;
}

const std::string kFirst = "setpts='if(gt(abs(STARTT),600),PTS-STARTPTS,PTS)'";
const std::string kSoundFirst = "-filter:a:0 asetpts='if(gt(abs(STARTT),600),PTS-STARTPTS,PTS)'";

}  // namespace

// Whole commands for the common case: an Xvid AVI with sound to a few kinds.
TEST(ConversionRules, AnXvidAviWithSound) {
    EXPECT_EQ(Options(OutputKind::Mp4, "xvid.avi"), "-map 0:0 -vf " + kFirst +
                                                        ",format=yuv420p -fps_mode vfr -map 0:1 " +
                                                        kSoundFirst + " -profile:v high");
    EXPECT_EQ(Options(OutputKind::Xvid, "truncated.avi"),
              "-map 0:0 -vf " + kFirst + ",format=yuv420p -r 25 -fps_mode vfr -map 0:1 " +
                  kSoundFirst + " -vcodec libxvid -q:v 5 -avoid_negative_ts disabled");
    EXPECT_EQ(Options(OutputKind::Mp3, "xvid.avi"), "-map 0:1 " + kSoundFirst);
    EXPECT_EQ(Options(OutputKind::Psp, "xvid.avi"),
              "-map 0:0 -vf " + kFirst + ",format=yuv420p -fps_mode vfr -map 0:1 " + kSoundFirst +
                  " -ar:a:0 48000 -vcodec libx264 -profile:v main -level 3.0 -acodec aac -f psp");
}

// Pieces of the command that each property needs, and pieces it must not get.
TEST(ConversionRules, WhatEachPropertyGets) {
    struct Row {
        const char* listing;
        OutputKind kind;
        std::string wanted;    // in the options
        std::string unwanted;  // not in them; empty for none
    };
    const Row rows[] = {
        // 4:4:4, 4:2:2 full range, RGB and 10 bits: 8-bit 4:2:0 in a profile players take.
        {"h444.mp4", OutputKind::Mp4, ",format=yuv420p -fps_mode vfr -profile:v high", ""},
        {"h10.mkv", OutputKind::Mkv, ",format=yuv420p", ""},
        {"hevc.mkv", OutputKind::Mov, ",format=yuv420p", ""},
        {"mjpeg.avi", OutputKind::Ogg, ",scale=out_range=tv,format=yuv420p", ""},
        // Odd sides become even, never larger; RealVideo's become multiples of 16.
        {"rgb.mkv", OutputKind::Mkv, ",scale=320:240:out_range=tv,format=yuv420p", ""},
        {"odd.mov", OutputKind::Mp4, ",scale=640:464,format=yuv420p", ""},
        {"odd.mov", OutputKind::Rm, ",scale=640:464,format=yuv420p", ""},  // 464 = 29 x 16
        {"odd.mov", OutputKind::Psp, ",scale=374:272,format=yuv420p", ""},
        // Interlaced PAL 16:9: woven first; where the aspect cannot be stored the pixels are
        // made square by narrowing, where it can it is kept.
        {"interlaced.ts", OutputKind::Mp4, "," + std::string("yadif,format=yuv420p"), "scale"},
        {"interlaced.ts", OutputKind::Wmv, ",yadif,scale=720:404,setsar=1,format=yuv420p", ""},
        {"interlaced.ts", OutputKind::Ipod, ",yadif,scale=640:360,setsar=1,format=yuv420p", ""},
        {"interlaced.ts", OutputKind::ThreeGp,
         ",yadif,scale=352:198,setsar=1,pad=352:288:-1:-1,format=yuv420p", ""},
        // A quarter turn: FFmpeg turns the picture first, so the bounds apply to it turned.
        {"rot2.mp4", OutputKind::Psp, ",scale=204:272,format=yuv420p", ""},
        // Rates: constant and standard for the MPEG-4 family, the devices within their level.
        {"vfr.mp4", OutputKind::Avi, "-r 30 ", ""},
        {"silent5.mp4", OutputKind::Wmv, "-r 5 ", ""},
        {"s71.mkv", OutputKind::Ipod, "-r 30 ", ""},
        {"s71.mkv", OutputKind::Iphone, "format=yuv420p -fps_mode vfr -map", "-r "},
        {"silent5.mp4", OutputKind::Rm, "-r 5 -b:v 1600k -maxrate 1600k -bufsize 480k", ""},
        {"xvid.avi", OutputKind::Rm, "-b:v 8000k -maxrate 8000k -bufsize 480k", ""},
        {"asp.avi", OutputKind::Rm, "-r 24 ", ""},  // RM's header keeps whole rates
        {"asp.avi", OutputKind::Avi, "-r 24000/1001 ", ""},
        {"late2.wmv", OutputKind::Avi, "-r 25 ", ""},  // no rate listed, only a time base
        // Video 1000 hours after its sound (GStreamer's ASF muxer): its times are kept.
        {"gst-late.wmv", OutputKind::Mp4, "-dts_error_threshold 3603605 -map 0:0 ", ""},
        {"gst-late.wmv", OutputKind::Rm, "-dts_error_threshold 3603605 -map 0:0 ", ""},
        {"xvid.avi", OutputKind::Mp4, "-map 0:0 ", "dts_error_threshold"},
        // A hole in a steady input stays one, each frame at its time; AVI's frames, placed by
        // their count, are not moved by the sound's start. RM and Ogg show the frame before
        // again. A rate made slower or one the frames do not keep is spaced evenly.
        {"xvid.avi", OutputKind::Avi, "-r 25 -fps_mode vfr ", ""},
        {"xvid.avi", OutputKind::Avi, "-q:v 5 -avoid_negative_ts disabled", ""},
        {"xvid.avi", OutputKind::Wmv, "-r 25 -fps_mode vfr ", "avoid_negative_ts"},
        {"xvid.avi", OutputKind::Ogg, "format=yuv420p,fps=25 ", "fps_mode"},
        {"asp.avi", OutputKind::Rm, "format=yuv420p,fps=24 -r 24 ", "fps_mode"},
        {"vfr.mp4", OutputKind::Avi, "-r 30 ", "fps_mode"},
        {"s71.mkv", OutputKind::Ipod, "-r 30 ", "fps_mode"},
        // Above 120 frames a second Matroska's picture is not moved with the sound's start.
        {"vp9fast.avi", OutputKind::Mkv,
         "format=yuv420p -avoid_negative_ts disabled -fps_mode vfr -map", ""},
        {"vp9fast.avi", OutputKind::Mp4, "", "avoid_negative_ts"},
        {"s71.mkv", OutputKind::Mkv, "", "avoid_negative_ts"},  // 60 a second
        // OGG: a page for each packet where there is a picture, so that the empty packets of a
        // still ending are written to its end; a sound alone keeps FFmpeg's pages.
        {"xvid.avi", OutputKind::Ogg, "-q:v 7 -g 250 -page_duration 1", ""},
        {"sound.wav", OutputKind::Ogg, "-q:v 7 -g 250", "page_duration"},
        {"xvid.avi", OutputKind::Mkv, "", "page_duration"},
        // Sound within each encoder's channels and rates.
        {"s71.mkv", OutputKind::Wma, "-ac:a:0 2 -ar:a:0 48000", ""},
        {"surround.mkv", OutputKind::Mp3, "-ac:a:0 2 -ar:a:0 48000", ""},
        {"s71.mkv", OutputKind::Mkv, "-ac:a:0 6 -ar:a:0 48000", ""},
        {"surround.mkv", OutputKind::Mp4, "-ar:a:0 48000", "-ac"},
        {"s71.mkv", OutputKind::Wav, "-map 0:1 -filter:a:0", "-ar"},
        {"mjpeg.avi", OutputKind::Rm, "-ar:a:0 32000", ""},  // AC-3 takes 32, 44.1 and 48 kHz
        {"vfr.mp4", OutputKind::Psp, "-ar:a:0 48000", ""},
        // Every track where the container keeps them; one where it does not.
        {"two.mp4", OutputKind::Mkv, "-map 0:1 " + kSoundFirst + " -map 0:2", ""},
        {"two.mp4", OutputKind::Xvid, "-map 0:2", ""},
        {"two.mp4", OutputKind::Ogg, "-map 0:1", "-map 0:2"},
        // Text subtitles kept as they are in MKV and as timed text in MP4; none elsewhere.
        {"subs.mkv", OutputKind::Mkv, "-map 0:2 -c:s:0 copy", ""},
        {"subs.mkv", OutputKind::Mp4, "-map 0:2 -c:s:0 mov_text", ""},
        {"subs.mkv", OutputKind::Avi, "-map 0:1", "0:2"},
        // Cover art is never the video: a sound file with a cover gives sound in a video kind.
        {"cover.mp3", OutputKind::Mp4, "-map 0:0", "0:1"},
        {"cover.mp3", OutputKind::Mkv, "-map 0:0", "-vf"},
        // The PSP plays no MP4 without sound: a silent track as long as the video.
        {"silent5.mp4", OutputKind::Psp,
         "-filter_complex anullsrc=channel_layout=stereo:sample_rate=48000,atrim=duration=3"
         "[silence] -map [silence] -shortest",
         ""},
    };
    for (const Row& row : rows) {
        const std::string options = Options(row.kind, row.listing);
        SCOPED_TRACE(std::string(row.listing) + " as kind " + std::to_string(int(row.kind)) + ": " +
                     options);
        EXPECT_NE(options.find(row.wanted), std::string::npos);
        if (!row.unwanted.empty()) {
            EXPECT_EQ(options.find(row.unwanted), std::string::npos);
        }
    }
}

TEST(ConversionRules, WhatTheKindNeedsAndTheInputLacksIsRefused) {
    const std::string unreadable = "refused: " + std::string(job::kUnreadableInput);
    const std::string no_sound = "refused: " + std::string(job::kNoSoundInInput);
    const std::string no_video = "refused: " + std::string(job::kNoVideoInInput);
    for (const OutputKind kind : {OutputKind::Mp4, OutputKind::Mp3, OutputKind::Xvid}) {
        EXPECT_EQ(Options(kind, "text.avi"), unreadable);
    }
    for (const OutputKind kind : {OutputKind::Mp3, OutputKind::Wma, OutputKind::Wav}) {
        EXPECT_EQ(Options(kind, "silent5.mp4"), no_sound);
    }
    EXPECT_EQ(Options(OutputKind::Xvid, "sound.wav"), no_video);
    EXPECT_EQ(Options(OutputKind::Xvid, "cover.mp3"), no_video);
    EXPECT_EQ(Options(OutputKind::Psp, "cover.mp3"), no_video);
    EXPECT_EQ(Options(OutputKind::Ipod, "sound.wav").substr(0, 8), "-map 0:0");
}

// Numbers are read and written with a full stop, as FFmpeg reads them, whatever the locale Qt
// has set (in which strtod and printf may use a comma).
TEST(ConversionRules, NumbersInTheConvertersOwnForm) {
    job::MediaInfo silent = job::ParseMediaListing(
        "Input #0, avi, from 'x.avi':\n  Duration: 00:00:02.50, start: 0.000000\n"
        "  Stream #0:0: Video: mpeg4, yuv420p, 320x240, 29.97 fps, 29.97 tbr, 90k tbn\n");
    EXPECT_NEAR(silent.Video()->frame_rate, 29.97, 1e-9);
    const job::ConversionPlan plan = job::PlanConversion(OutputKind::Psp, silent);
    std::string text;
    for (const std::string& option : plan.options) {
        text += option + " ";
    }
    EXPECT_NE(text.find("atrim=duration=2.5[silence]"), std::string::npos) << text;
}

TEST(ConversionRules, PictureSizes) {
    struct Row {
        OutputKind kind;
        int width, height, sar_num, sar_den;
        int out_width, out_height;
    };
    const Row rows[] = {
        {OutputKind::Mp4, 1, 1, 1, 1, 2, 2},              // never below the multiple
        {OutputKind::Mp4, 1921, 1081, 1, 1, 1920, 1080},  // even, no bound
        {OutputKind::Iphone, 3840, 2160, 1, 1, 1920, 1080},
        {OutputKind::Rm, 720, 480, 8, 9, 640, 480},  // 640x480 square pixels, in 16s
        {OutputKind::Psp, 480, 272, 1, 1, 480, 272},
        {OutputKind::ThreeGp, 176, 144, 1, 1, 176, 144},  // smaller than CIF: padded, not scaled
    };
    for (const Row& row : rows) {
        job::StreamInfo video;
        video.width = row.width;
        video.height = row.height;
        video.sar_num = row.sar_num;
        video.sar_den = row.sar_den;
        const job::PictureSize size = job::OutputPictureSize(row.kind, video);
        EXPECT_EQ(size.width, row.out_width) << row.width << "x" << row.height;
        EXPECT_EQ(size.height, row.out_height) << row.width << "x" << row.height;
    }
}

TEST(ConversionRules, ConstantRates) {
    EXPECT_EQ(job::ConstantRate(90000.0 / 2999, 0), "30");  // a phone's 90 kHz time base
    EXPECT_EQ(job::ConstantRate(29.97, 0), "30000/1001");
    EXPECT_EQ(job::ConstantRate(23.976, 0), "24000/1001");
    EXPECT_EQ(job::ConstantRate(12, 0), "12");
    EXPECT_EQ(job::ConstantRate(0, 0), "25");  // not known
    EXPECT_EQ(job::ConstantRate(59.94, 30), "30000/1001");
    EXPECT_EQ(job::ConstantRate(120, 30), "30");
    EXPECT_EQ(job::ConstantRate(0.5, 0), "1");
    EXPECT_EQ(job::ConstantRate(23.976, 0, true), "24");  // RM's header: whole rates
    EXPECT_EQ(job::ConstantRate(29.97, 0, true), "30");
}
