// One long file in parts: a 2-minute 720p clip with sound (FFmpeg's testsrc2 with grain) in
// every kind that takes parts, through the window as one converter and in parts, against the
// ceiling: the very part commands the window runs, all at once, then the join, by this program
// with no window, reading their pipes as a shell would. Run by hand, not by the tests:
//   cmake --build build --target parts_bench && QT_QPA_PLATFORM=offscreen build/bench/parts_bench
//   [ROUNDS [KIND [RATE [SECONDS [PART]]]]]   (KIND: one of the kinds below alone, or "all";
//   RATE: the clip's frames a second as FFmpeg writes it, 25 unless given; SECONDS: the clip's
//   length, 120 unless given; PART: where given, the parts are also cut about PART seconds
//   long, the width of them at a time, through the window and from the shell, beside every
//   part at once)
#include <sys/resource.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "SilentDesktop.h"
#include "XvidUnit.h"
#include "media/MediaInfo.h"
#include "output/OutputNaming.h"
#include "process/PipeProcess.h"
#include "run/ConversionStart.h"
#include "run/PartedConversion.h"
#include "run/QueueWidth.h"

namespace {

const QString kFfmpeg = QStringLiteral(QUARVEL_FFMPEG);
constexpr int kSeconds = 120;
// A part length past any film's: every part at once.
constexpr double kAllAtOnce = 1e9;

double Seconds(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

double ChildrenCpu() {
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    return Seconds(children.ru_utime) + Seconds(children.ru_stime);
}

struct Run {
    double wall = 0;
    double cpu = 0;  // of the converters
};

template <typename Work>
Run Measured(Work work) {
    const double before = ChildrenCpu();
    QElapsedTimer clock;
    clock.start();
    work();
    return {clock.elapsed() / 1000.0, ChildrenCpu() - before};
}

// The clip through the window, with at most parts_width parts at once (1: one converter), each
// about part seconds long.
Run ThroughTheWindow(const QString& clip, const QString& folder, int format,
                     std::size_t parts_width, double part, bool& in_parts) {
    TXvidFormServices services;
    services.desktop = std::make_unique<SilentDesktop>();
    services.makeProcess = [] { return std::make_unique<job::PipeProcess>(); };
    services.executablePath = QStringLiteral(QUARVEL_PROGRAM_DIR "/quarvel");
    services.partsWidth = parts_width;
    services.partSeconds = part;
    TXvidForm form(std::move(services));
    form.RadioButton1->setChecked(format >= 0);
    form.RadioButton2->setChecked(format < 0);
    form.OpenEdit->setText(clip);
    form.OutputEdit->setText(folder);
    if (format >= 0) {
        form.FormatButtons->button(format)->setChecked(true);
    }
    const Run run = Measured([&form] {
        QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
        if (!QTest::qWaitFor([&form] { return form.ConvertButton->isEnabled(); }, 3600000)) {
            std::fprintf(stderr, "timed out\n");
        }
    });
    const QString log = form.LogMemo->toPlainText();
    in_parts = log.contains(QStringLiteral("\nJoining the parts\n")) ||
               log.startsWith(QStringLiteral("Part 1 of"));
    if (!log.contains(QStringLiteral("Output file: "))) {
        std::fprintf(stderr, "not written (kind %d):\n%s\n", format, qPrintable(log.right(600)));
    }
    return run;
}

// Runs the commands, at most width of the counted ones at a time and the others beside them,
// each next one as soon as one ends, and reads their pipes until all have ended, as a shell
// would.
void AtATime(const std::vector<job::ConverterCommand>& commands, const std::vector<bool>& counted,
             std::size_t width) {
    std::vector<std::unique_ptr<job::PipeProcess>> running(commands.size());
    std::vector<bool> ended(commands.size());
    for (bool any = true; any;) {
        any = false;
        std::size_t busy = 0;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            busy += running[i] && !ended[i] && counted[i];
        }
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (!running[i] && (!counted[i] || busy < width)) {
                busy += counted[i];
                running[i] = std::make_unique<job::PipeProcess>();
                if (!running[i]->Start(commands[i])) {
                    std::fprintf(stderr, "could not start %s\n", commands[i].program.c_str());
                    ended[i] = true;
                }
            }
        }
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (!running[i] || ended[i]) {
                any = any || !running[i];
                continue;
            }
            while (running[i]->BytesWaiting() > 0) {
                running[i]->Read(64 * 1024);
            }
            if (!running[i]->Exit()) {
                any = true;
                continue;
            }
            ended[i] = true;
            if (!running[i]->Exit()->Succeeded()) {
                std::fprintf(stderr, "a converter failed\n");
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void AllAtOnce(const std::vector<job::ConverterCommand>& commands) {
    AtATime(commands, std::vector<bool>(commands.size()), 0);
}

// The ceiling: the window's part commands (made by the same code, for the same listing) all
// at once, or the width of them at a time where they are more, then its join.
Run Ceiling(const QString& clip, const QString& folder, int format, std::size_t width, double part,
            std::size_t* count = nullptr) {
    job::ConversionRequest request;
    request.app_folder = QUARVEL_PROGRAM_DIR "/";
    request.direction = format >= 0 ? job::Direction::XvidToVideo : job::Direction::VideoToXvid;
    request.format_index = format;
    request.input = clip.toStdString();
    request.output_folder = folder.toStdString();
    request.parts_width = width;
    request.part_seconds = part;
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(kFfmpeg, {"-hide_banner", "-i", clip});
    probe.waitForFinished(-1);
    job::ChosenName name = job::ChooseOutputName(request);
    const job::JobRequest job = job::MakeJobRequest(request, name.output, name.file);
    const job::PlannedCommand planned = std::get<job::ListFirst>(job.start).plan(
        job::ParseMediaListing(probe.readAll().toStdString()));
    const auto* setup = std::get_if<std::shared_ptr<job::PartsSetup>>(&planned);
    if (!setup) {
        std::fprintf(stderr, "no parts for kind %d\n", format);
        return {};
    }
    const auto command = [](const job::PartsSetup::Piece& piece) {
        return std::get<job::ConvertAtOnce>(piece.request.start).command;
    };
    std::vector<job::ConverterCommand> parts;
    std::vector<bool> video;
    for (const job::PartsSetup::Piece& piece : (*setup)->parts) {
        parts.push_back(command(piece));
        video.push_back(piece.video);
    }
    if (count) {
        *count = std::size_t(std::count(video.begin(), video.end(), true));
    }
    const Run run = Measured([&] {
        AtATime(parts, video, (*setup)->width > 0 ? (*setup)->width : parts.size());
        AllAtOnce({command((*setup)->join)});
    });
    for (const std::shared_ptr<job::OutputFile>& file : (*setup)->own_files) {
        file->Remove();
    }
    name.file->Remove();
    return run;
}

QString Made(const QStringList& arguments) {
    QProcess make;
    make.start(kFfmpeg, arguments);
    make.waitForFinished(-1);
    return make.exitCode() == 0 ? arguments.back() : QString();
}

// The machine's load over the last minute, as uptime gives it: other work shares the cores.
double Load() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return file.readAll().split(' ').value(0).toDouble();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    QTemporaryDir work;
    const int seconds = argc > 4 ? std::max(1, std::atoi(argv[4])) : kSeconds;
    const double part = argc > 5 ? std::atof(argv[5]) : 0;
    const QString length = QString::number(seconds);
    const QString rate = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("25");
    const auto wanted = [&](const char* name) {
        return argc <= 2 || QString::fromLocal8Bit(argv[2]) == QStringLiteral("all") ||
               QString::fromLatin1(name) == QString::fromLocal8Bit(argv[2]);
    };
    const QString avi = Made(
        {"-v", "error", "-y", "-f", "lavfi", "-i",
         "testsrc2=size=1280x720:rate=" + rate + ":duration=" + length + ",noise=alls=7:allf=t",
         "-f", "lavfi", "-i", "sine=frequency=440:duration=" + length, "-vcodec", "libxvid", "-q:v",
         "4", "-acodec", "libmp3lame", work.filePath("clip.avi")});
    const QString mp4 =
        !wanted("Video to Xvid")
            ? QString()
            : Made({"-v", "error", "-y", "-i", avi, "-vcodec", "libx264", "-preset", "veryfast",
                    "-crf", "20", "-acodec", "aac", work.filePath("clip.mp4")});
    const job::MachineSize machine = job::ThisMachine();
    std::printf("a %d s 720p clip at %s fps with sound; %u cores; %d round(s)\n", seconds,
                qPrintable(rate), machine.cores, rounds);
    // "one": the window with parts off; "parts": the window, every part at once; "ceiling":
    // the same part commands and join with no window; "of it": the ceiling's time over the
    // window's; "busy": the cores the converters kept busy, one converter and in parts;
    // "load": the machine's over the last minute, before and after. With PART: "P" parts
    // about that long, "small" the window, "shell" the same commands the width at a time,
    // "of it" the ceiling's time over the small parts' window.
    std::printf("%-13s %3s %8s %8s %8s %8s %7s %11s", "kind", "K", "one", "parts", "ceiling",
                "speed-up", "of it", "busy 1/K");
    if (part > 0) {
        std::printf(" %4s %8s %8s %7s", "P", "small", "shell", "of it");
    }
    std::printf(" %11s\n", "load");
    const std::pair<const char*, int> kinds[] = {
        {"AVI", 0}, {"Video to Xvid", -1}, {"OGG", 7}, {"3GP", 9}, {"WMV", 12}};
    for (const auto& [name, format] : kinds) {
        if (!wanted(name)) {
            continue;
        }
        const double load_before = Load();
        const QString clip = format >= 0 ? avi : mp4;
        const job::OutputKind kind = *job::ChosenKind(
            format >= 0 ? job::Direction::XvidToVideo : job::Direction::VideoToXvid, format);
        const std::size_t width = job::QueueWidth(machine, kind, job::kWidestQueue);
        const QString out = work.filePath("out");
        const auto fresh = [&out] {
            QDir(out).removeRecursively();
            QDir().mkpath(out);
        };
        double one = 0, parts = 0, ceiling = 0, one_cpu = 0, parts_cpu = 0, small = 0, shell = 0;
        std::size_t count = 0, small_count = 0;
        bool in_parts = true;
        for (int round = 0; round < rounds; ++round) {
            bool whole = false;
            fresh();
            const Run a = ThroughTheWindow(clip, out, format, 1, kAllAtOnce, whole);
            fresh();
            bool split = false;
            const Run b = ThroughTheWindow(clip, out, format, 0, kAllAtOnce, split);
            in_parts = in_parts && split && !whole;
            fresh();
            const Run c = Ceiling(clip, out, format, width, kAllAtOnce, &count);
            one += a.wall;
            one_cpu += a.cpu;
            parts += b.wall;
            parts_cpu += b.cpu;
            ceiling += c.wall;
            if (part > 0) {
                fresh();
                const Run d = ThroughTheWindow(clip, out, format, 0, part, split);
                in_parts = in_parts && split;
                fresh();
                shell += Ceiling(clip, out, format, width, part, &small_count).wall;
                small += d.wall;
            }
        }
        std::printf("%-13s %3zu %7.1fs %7.1fs %7.1fs %7.2fx %6.0f%% %5.1f/%4.1f", name, count,
                    one / rounds, parts / rounds, ceiling / rounds, one / parts,
                    100.0 * ceiling / parts, one_cpu / one, parts_cpu / parts);
        if (part > 0) {
            std::printf(" %4zu %7.1fs %7.1fs %6.0f%%", small_count, small / rounds, shell / rounds,
                        100.0 * ceiling / small);
        }
        std::printf(" %5.1f/%5.1f%s\n", load_before, Load(), in_parts ? "" : "  (not in parts!)");
        std::fflush(stdout);
    }
    return 0;
}
