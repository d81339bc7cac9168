// A queue as wide as the machine: 16 SD clips (720x576, 10 s, FFmpeg's mandelbrot source with
// sound) through the window, against the same 16 conversions run one after another, in one
// run and alternating; the speed-up, the width chosen, the window's own CPU against the
// converters' and its peak memory. Run by hand, not by the tests:
//   cmake --build build --target queue_bench && QT_QPA_PLATFORM=offscreen build/bench/queue_bench
//   [ROUNDS [KIND]]      (KIND: one of the kinds below, alone)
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
#include <cstdio>
#include <thread>
#include <vector>

#include "SilentDesktop.h"
#include "XvidUnit.h"
#include "media/ConversionRules.h"
#include "media/MediaInfo.h"
#include "output/OutputNaming.h"
#include "process/PipeProcess.h"
#include "run/ConversionStart.h"
#include "run/QueueWidth.h"

namespace {

const QString kFfmpeg = QStringLiteral(QUARVEL_FFMPEG);
constexpr int kClips = 16;

double Seconds(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

struct Usage {
    double self = 0;      // CPU seconds of this process
    double children = 0;  // of the converters it has reaped
};

Usage Now() {
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return {Seconds(self.ru_utime) + Seconds(self.ru_stime),
            Seconds(children.ru_utime) + Seconds(children.ru_stime)};
}

struct Run {
    double wall = 0;
    Usage used;
};

// The wall time of work and the CPU it cost this process and the children it reaped.
template <typename Work>
Run Measured(Work work) {
    const Usage before = Now();
    QElapsedTimer clock;
    clock.start();
    work();
    Run run;
    run.wall = clock.elapsed() / 1000.0;
    const Usage after = Now();
    run.used = {after.self - before.self, after.children - before.children};
    return run;
}

// The queue through the window, with the width the machine and kind give.
Run ThroughTheWindow(const QStringList& clips, const QString& folder, int format) {
    TXvidFormServices services;
    services.desktop = std::make_unique<SilentDesktop>();
    services.makeProcess = [] { return std::make_unique<job::PipeProcess>(); };
    services.executablePath = QStringLiteral(QUARVEL_PROGRAM_DIR "/quarvel");
    TXvidForm form(std::move(services));
    form.RadioButton1->setChecked(format >= 0);
    form.RadioButton2->setChecked(format < 0);
    form.OpenFromCommandLine(clips);
    form.OutputEdit->setText(folder);
    if (format >= 0) {
        form.FormatButtons->button(format)->setChecked(true);
    }
    const Run run = Measured([&form, format] {
        QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
        if (!QTest::qWaitFor([&form] { return form.ConvertButton->isEnabled(); }, 3600000)) {
            std::fprintf(stderr, "timed out (kind %d)\n", format);
        }
    });
    if (!form.LogMemo->toPlainText().contains(QString("%1 of %1 files converted").arg(kClips))) {
        std::fprintf(stderr, "not all converted (kind %d):\n%s\n", format,
                     qPrintable(form.LogMemo->toPlainText().right(600)));
    }
    return run;
}

// What the window runs for each clip: the look at the input, the conversion and the look at
// the finished file, as arguments of the converter.
struct FileCommands {
    QStringList probe, convert, verify;
};

QStringList Arguments(const job::ConverterCommand& command) {
    QStringList arguments;
    for (const std::string& argument : command.arguments) {
        arguments << QString::fromStdString(argument);
    }
    return arguments;
}

FileCommands CommandsFor(const QString& clip, const QString& output, int format) {
    job::ConversionRequest request;
    request.app_folder = QUARVEL_PROGRAM_DIR "/";
    request.direction = format >= 0 ? job::Direction::XvidToVideo : job::Direction::VideoToXvid;
    request.format_index = format;
    request.input = clip.toStdString();
    FileCommands commands;
    commands.probe = QStringList{"-hide_banner", "-i", clip};
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(kFfmpeg, commands.probe);
    probe.waitForFinished(-1);
    const job::JobRequest job = job::MakeJobRequest(request, output.toStdString(), nullptr);
    commands.convert =
        Arguments(job.plan(job::ParseMediaListing(probe.readAll().toStdString())).command);
    commands.verify = QStringList{"-hide_banner", "-i", output};
    return commands;
}

QString OutputName(const QString& folder, int i, int format) {
    return folder + "/" + QString::number(i) +
           QString::fromStdString(format >= 0
                                      ? std::string(job::kOutputSuffixes[std::size_t(format)])
                                      : std::string(job::kXvidSuffix));
}

// The conversion commands the window runs for the clips, one after another, by this program
// with no window: what a shell loop would do (the look at the input, then the conversion).
Run OneAfterAnother(const QStringList& clips, const QString& folder, int format) {
    return Measured([&] {
        for (int i = 0; i < clips.size(); ++i) {
            const FileCommands commands =
                CommandsFor(clips[i], OutputName(folder, i, format), format);
            QProcess convert;
            convert.setProcessChannelMode(QProcess::MergedChannels);
            convert.start(kFfmpeg, commands.convert);
            convert.waitForFinished(-1);
            if (convert.exitCode() != 0) {
                std::fprintf(stderr, "failed: %s\n", qPrintable(convert.readAll().right(300)));
            }
        }
    });
}

// The ceiling: exactly the window's three commands a file, width files at a time, by a shell
// with nothing else to do (xargs -P), their command lines made beforehand.
Run WidthAtOnce(const QStringList& clips, const QString& folder, int format, std::size_t width,
                const QString& scripts) {
    QDir().mkpath(scripts);
    const auto quoted = [](const QStringList& words) {
        QStringList out;
        for (QString word : words) {
            out << "'" + word.replace("'", "'\\''") + "'";
        }
        return out.join(' ');
    };
    QStringList names;
    for (int i = 0; i < clips.size(); ++i) {
        const FileCommands commands = CommandsFor(clips[i], OutputName(folder, i, format), format);
        QFile script(scripts + QString("/%1.sh").arg(i));
        script.open(QIODevice::WriteOnly);
        for (const QStringList& arguments : {commands.probe, commands.convert, commands.verify}) {
            script.write(
                (quoted({kFfmpeg}) + " " + quoted(arguments) + " >/dev/null 2>&1\n").toUtf8());
        }
        names << script.fileName();
    }
    return Measured([&] {
        QProcess xargs;
        xargs.start("xargs", {"-P", QString::number(width), "-n", "1", "sh"});
        xargs.write(names.join('\n').toUtf8() + "\n");
        xargs.closeWriteChannel();
        xargs.waitForFinished(-1);
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    QTemporaryDir work;
    const QString first = work.filePath("clip-0.avi");
    QProcess make;
    make.start(kFfmpeg, {"-v",
                         "error",
                         "-y",
                         "-f",
                         "lavfi",
                         "-i",
                         "mandelbrot=size=720x576:rate=25",
                         "-f",
                         "lavfi",
                         "-i",
                         "sine=frequency=440",
                         "-t",
                         "10",
                         "-vcodec",
                         "libxvid",
                         "-q:v",
                         "4",
                         "-acodec",
                         "libmp3lame",
                         first});
    make.waitForFinished(-1);
    QStringList clips{first};
    for (int i = 1; i < kClips; ++i) {
        clips << work.filePath(QString("clip-%1.avi").arg(i));
        QFile::copy(first, clips.back());
    }
    const job::MachineSize machine = job::ThisMachine();
    std::printf("%d clips of 720x576, 10 s; %u cores, %.1f GB free; %d round(s), alternating\n",
                kClips, machine.cores, double(machine.free_memory) / 1e9, rounds);
    // "busy": the cores the window's converters kept busy on average; "CPU a file": the
    // converters' CPU seconds a file through the window and one by one (the window's extra
    // start of the converter and the cores' contention show there); "K by xargs": the
    // window's three commands a file, K at a time from a shell, and what the window reaches
    // of that ceiling.
    std::printf("%-13s %3s %8s %10s %8s %10s %5s %14s %10s %7s\n", "kind", "K", "window",
                "one by one", "speed-up", "window CPU", "busy", "CPU a file w/1", "K by xargs",
                "of it");
    const std::pair<const char*, int> kinds[] = {
        {"Video to Xvid", -1}, {"AVI", 0}, {"WMV", 12}, {"OGG", 7}, {"MP4", 3}};
    for (const auto& [name, format] : kinds) {
        if (argc > 2 && QString::fromLatin1(name) != QString::fromLocal8Bit(argv[2])) {
            continue;
        }
        const std::string suffix = format >= 0
                                       ? std::string(job::kOutputSuffixes[std::size_t(format)])
                                       : std::string(job::kXvidSuffix);
        const std::size_t width = job::QueueWidth(
            machine,
            job::KindOfOutput("x" + suffix, format >= 0 ? job::Direction::XvidToVideo
                                                        : job::Direction::VideoToXvid),
            kClips);
        std::vector<Run> wide, serial, ceiling;
        const QString out = work.filePath("out");
        const auto fresh = [&out] {
            QDir(out).removeRecursively();
            QDir().mkpath(out);
        };
        for (int round = 0; round < rounds; ++round) {
            for (const bool through_window : {round % 2 == 0, round % 2 != 0}) {
                fresh();
                (through_window ? wide : serial)
                    .push_back(through_window ? ThroughTheWindow(clips, out, format)
                                              : OneAfterAnother(clips, out, format));
            }
            fresh();
            ceiling.push_back(WidthAtOnce(clips, out, format, width, work.filePath("scripts")));
        }
        const auto mean = [](const std::vector<Run>& runs, auto field) {
            double sum = 0;
            for (const Run& run : runs) {
                sum += field(run);
            }
            return sum / double(runs.size());
        };
        const double wall = mean(wide, [](const Run& r) { return r.wall; });
        const double one_by_one = mean(serial, [](const Run& r) { return r.wall; });
        const double self = mean(wide, [](const Run& r) { return r.used.self; });
        const double converters = mean(wide, [](const Run& r) { return r.used.children; });
        const double serial_cpu = mean(serial, [](const Run& r) { return r.used.children; });
        const double at_once = mean(ceiling, [](const Run& r) { return r.wall; });
        std::printf("%-13s %3zu %7.1fs %9.1fs %7.2fx %9.2f%% %5.1f %6.2fs/%5.2fs %9.1fs %6.0f%%\n",
                    name, width, wall, one_by_one, one_by_one / wall,
                    100.0 * self / std::max(converters, 1e-9), converters / wall,
                    converters / kClips, serial_cpu / kClips, at_once, 100.0 * at_once / wall);
    }
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    std::printf("peak resident memory of the window: %.1f MB\n", double(self.ru_maxrss) / 1024.0);
    return 0;
}
