// A queue as wide as the machine against the honest ceiling: the same conversion commands
// alone (no look at the inputs or the outputs), as many at once as the queue is wide, from a
// shell (xargs -P); and one after another. Two queues of SD clips (720x576, FFmpeg's mandelbrot
// with a sine tone, Xvid with MP3): 16 of 6 s and 100 of 2 s, per kind. Then what a file's
// listing and check cost: one converter start for one file, and for 16. Run by hand:
//   cmake --build build --target queue_bench && QT_QPA_PLATFORM=offscreen build/bench/queue_bench
//   [ROUNDS [KIND [CLIPS]]]   (KIND: one of the kinds below, alone; CLIPS: 16 or 100, alone)
// or, for a queue that ends in a long film (its last file in parts against one converter),
//   ... build/bench/queue_bench tail [ROUNDS [SECONDS]]
// or, for what the bar says through a folder of six 4 s 720p clips and one 150 s clip to MP4,
//   ... build/bench/queue_bench bar
#include <sys/resource.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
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

// The queue through the window, with the width the machine and kind give; parts_width 1 keeps
// every file one converter.
Run ThroughTheWindow(const QStringList& clips, const QString& folder, int format,
                     std::size_t parts_width = 0) {
    const int count = int(clips.size());
    TXvidFormServices services;
    services.partsWidth = parts_width;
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
    if (!form.LogMemo->toPlainText().contains(QString("%1 of %1 files converted").arg(count))) {
        std::fprintf(stderr, "not all converted (kind %d):\n%s\n", format,
                     qPrintable(form.LogMemo->toPlainText().right(600)));
    }
    return run;
}

// The conversion command the window runs for a clip, as converter arguments: planned from the
// clip's listing, writing to output by its path.
QStringList ConversionFor(const QString& clip, const QString& output, int format) {
    job::ConversionRequest request;
    request.app_folder = QUARVEL_PROGRAM_DIR "/";
    request.direction = format >= 0 ? job::Direction::XvidToVideo : job::Direction::VideoToXvid;
    request.format_index = format;
    request.input = clip.toStdString();
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(kFfmpeg, {"-hide_banner", "-i", clip});
    probe.waitForFinished(-1);
    const job::JobRequest job = job::MakeJobRequest(request, output.toStdString(), nullptr);
    QStringList arguments;
    const job::PlannedCommand planned = std::get<job::ListFirst>(job.start).plan(
        job::ParseMediaListing(probe.readAll().toStdString()));
    for (const std::string& argument : std::get<job::ConverterCommand>(planned).arguments) {
        arguments << QString::fromStdString(argument);
    }
    return arguments;
}

QString OutputName(const QString& folder, int i, int format) {
    const job::OutputKind kind = *job::ChosenKind(
        format >= 0 ? job::Direction::XvidToVideo : job::Direction::VideoToXvid, format);
    return folder + "/" + QString::number(i) +
           QString::fromStdString(std::string(job::RowOf(kind).suffix));
}

// The clips' conversion commands, made beforehand, width at a time by a shell with nothing
// else to do (xargs -P); width 1 is one after another.
Run Conversions(const std::vector<QStringList>& commands, std::size_t width,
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
    for (std::size_t i = 0; i < commands.size(); ++i) {
        QFile script(scripts + QString("/%1.sh").arg(i));
        script.open(QIODevice::WriteOnly);
        script.write(
            (quoted({kFfmpeg}) + " " + quoted(commands[i]) + " >/dev/null 2>&1\n").toUtf8());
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

QStringList MakeClips(const QString& folder, int count, int seconds) {
    const QString first = folder + QString("/%1s-0.avi").arg(seconds);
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
                         QString::number(seconds),
                         "-vcodec",
                         "libxvid",
                         "-q:v",
                         "4",
                         "-acodec",
                         "libmp3lame",
                         first});
    make.waitForFinished(-1);
    QStringList clips{first};
    for (int i = 1; i < count; ++i) {
        clips << folder + QString("/%1s-%2.avi").arg(seconds).arg(i);
        QFile::copy(first, clips.back());
    }
    return clips;
}

double Mean(const std::vector<Run>& runs) {
    double sum = 0;
    for (const Run& run : runs) {
        sum += run.wall;
    }
    return sum / double(std::max<std::size_t>(1, runs.size()));
}

// One converter start listing the given files, as the window's listings and checks are.
double ListingSeconds(const QStringList& files, int rounds) {
    QStringList arguments{"-hide_banner"};
    for (const QString& file : files) {
        arguments << "-i" << file;
    }
    double sum = 0;
    for (int round = 0; round < rounds; ++round) {
        sum += Measured([&] {
                   QProcess list;
                   list.start(kFfmpeg, arguments);
                   list.waitForFinished(-1);
               }).wall;
    }
    return sum / rounds;
}

// A queue as wide as the machine of SD clips of 6 s, then a 720p film with noise: through the
// window with every file one converter, and with a long file parted where the rest no longer
// fill the machine. "busy": the converters' CPU over the wall time.
int Tail(int rounds, int seconds) {
    QTemporaryDir work;
    const job::MachineSize machine = job::ThisMachine();
    const std::size_t width = job::QueueWidth(machine, job::OutputKind::Avi, job::kWidestQueue);
    QStringList clips = MakeClips(work.path(), int(width) - 1, 6);
    const QString film = work.filePath("film.avi");
    const QString length = QString::number(seconds);
    QProcess make;
    make.start(kFfmpeg,
               {"-v", "error", "-y", "-f", "lavfi", "-i",
                "testsrc2=size=1280x720:rate=25:duration=" + length + ",noise=alls=7:allf=t", "-f",
                "lavfi", "-i", "sine=frequency=440:duration=" + length, "-vcodec", "libxvid",
                "-q:v", "4", "-acodec", "libmp3lame", film});
    make.waitForFinished(-1);
    clips << film;
    std::printf("%lld SD clips of 6 s, then a %d s 720p film; %u cores, width %zu; %d round(s)\n",
                (long long)clips.size() - 1, seconds, machine.cores, width, rounds);
    std::printf("%-13s %14s %14s %8s\n", "kind", "one converter", "tail in parts", "gain");
    for (const auto& [name, format] :
         {std::pair<const char*, int>{"AVI", 0}, {"Video to Xvid", -1}}) {
        std::vector<Run> one, parted;
        for (int round = 0; round < rounds; ++round) {
            for (const bool parts : {round % 2 == 0, round % 2 != 0}) {
                const QString out = work.filePath("out");
                QDir(out).removeRecursively();
                QDir().mkpath(out);
                (parts ? parted : one)
                    .push_back(ThroughTheWindow(clips, out, format, parts ? 0 : 1));
            }
        }
        const auto busy = [](const std::vector<Run>& runs) {
            double cpu = 0;
            double wall = 0;
            for (const Run& run : runs) {
                cpu += run.used.children;
                wall += run.wall;
            }
            return cpu / std::max(wall, 1e-9);
        };
        std::printf("%-13s %6.2fs, %4.1f %6.2fs, %4.1f %7.2fx\n", name, Mean(one), busy(one),
                    Mean(parted), busy(parted), Mean(one) / Mean(parted));
        std::fflush(stdout);
    }
    return 0;
}

// A 720p clip of the given length, Xvid with MP3.
QString Make720p(const QString& path, int seconds) {
    const QString length = QString::number(seconds);
    QProcess make;
    make.start(kFfmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i",
                         "testsrc2=size=1280x720:rate=25:duration=" + length, "-f", "lavfi", "-i",
                         "sine=frequency=440:duration=" + length, "-vcodec", "libxvid", "-q:v", "4",
                         "-acodec", "libmp3lame", path});
    make.waitForFinished(-1);
    return path;
}

// The bar's text and tooltip whenever they change, through the window, against the queue's
// real time left.
int Bar() {
    QTemporaryDir work;
    QStringList clips;
    for (int i = 1; i <= 7; ++i) {
        clips << Make720p(work.filePath(QString("clip%1.avi").arg(i)), i < 7 ? 4 : 150);
    }
    qint64 bytes = 0;
    for (const QString& clip : clips) {
        bytes += QFileInfo(clip).size();
    }
    const QString out = work.filePath("out");
    QDir().mkpath(out);
    TXvidFormServices services;
    services.desktop = std::make_unique<SilentDesktop>();
    services.makeProcess = [] { return std::make_unique<job::PipeProcess>(); };
    services.executablePath = QStringLiteral(QUARVEL_PROGRAM_DIR "/quarvel");
    TXvidForm form(std::move(services));
    form.RadioButton1->setChecked(true);
    form.OpenFromCommandLine(clips);
    form.OutputEdit->setText(out);
    form.FormatButtons->button(3)->setChecked(true);
    struct Seen {
        double at;
        QString text, tip;
    };
    std::vector<Seen> seen;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    while (!form.ConvertButton->isEnabled()) {
        (void)QTest::qWaitFor(
            [&] {
                return form.ConvertButton->isEnabled() || seen.empty() ||
                       form.ProgressBar->text() != seen.back().text ||
                       form.ProgressBar->toolTip() != seen.back().tip;
            },
            3600000);
        seen.push_back(
            {clock.elapsed() / 1000.0, form.ProgressBar->text(), form.ProgressBar->toolTip()});
    }
    const double end = clock.elapsed() / 1000.0;
    qint64 written = 0;
    for (const QFileInfo& file : QDir(out).entryInfoList(QDir::Files)) {
        written += file.size();
    }
    std::printf("six 4 s 720p clips and one 150 s, %.1f MB, to MP4: %.1f s, %.1f MB written\n",
                double(bytes) / 1e6, end, double(written) / 1e6);
    QString last;
    for (const Seen& s : seen) {
        const QString line = s.text + "  " + s.tip.section("Expected", 1).left(40);
        if (line != last) {
            std::printf("%6.1f s (real left %5.1f s): %s\n", s.at, end - s.at, qPrintable(line));
            last = line;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc > 1 && QString::fromLatin1(argv[1]) == QStringLiteral("bar")) {
        return Bar();
    }
    if (argc > 1 && QString::fromLatin1(argv[1]) == QStringLiteral("tail")) {
        return Tail(argc > 2 ? std::max(1, std::atoi(argv[2])) : 1,
                    argc > 3 ? std::max(30, std::atoi(argv[3])) : 150);
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    QTemporaryDir work;
    const job::MachineSize machine = job::ThisMachine();
    std::printf("SD clips (720x576, Xvid with MP3); %u cores, %.1f GB free; %d round(s)\n",
                machine.cores, double(machine.free_memory) / 1e9, rounds);
    // "window": Convert to the queue's end; "ceiling": the conversion commands alone, K at a
    // time from xargs; "one by one": the same one after another; "of ceiling": the ceiling's
    // time over the window's; "window CPU": the window's own processor time against its
    // converters'; "CPU a file": the converters' processor time a file, through the window
    // (its listings and checks included) and in the ceiling.
    std::printf("%-5s %-13s %3s %8s %8s %10s %10s %10s %14s\n", "clips", "kind", "K", "window",
                "ceiling", "one by one", "of ceiling", "window CPU", "CPU a file w/c");
    const std::pair<const char*, int> kinds[] = {
        {"AVI", 0}, {"Video to Xvid", -1}, {"WMV", 12}, {"MP4", 3}};
    const std::pair<int, int> queues[] = {{16, 6}, {100, 2}};
    QStringList some;
    for (const auto& [count, seconds] : queues) {
        if (argc > 3 && QString::number(count) != QString::fromLocal8Bit(argv[3])) {
            continue;
        }
        const QStringList clips = MakeClips(work.path(), count, seconds);
        some = clips.mid(0, 16);
        for (const auto& [name, format] : kinds) {
            if (argc > 2 && QString::fromLatin1(name) != QString::fromLocal8Bit(argv[2])) {
                continue;
            }
            const job::OutputKind kind = *job::ChosenKind(
                format >= 0 ? job::Direction::XvidToVideo : job::Direction::VideoToXvid, format);
            const std::size_t width = job::QueueWidth(machine, kind, std::size_t(count));
            const QString out = work.filePath("out");
            const auto fresh = [&out] {
                QDir(out).removeRecursively();
                QDir().mkpath(out);
            };
            std::vector<QStringList> commands;
            for (int i = 0; i < count; ++i) {
                commands.push_back(ConversionFor(clips[i], OutputName(out, i, format), format));
            }
            std::vector<Run> wide, ceiling, serial;
            for (int round = 0; round < rounds; ++round) {
                // Alternating which goes first, so that neither always finds a cooler machine.
                for (const bool window : {round % 2 == 0, round % 2 != 0}) {
                    fresh();
                    if (window) {
                        wide.push_back(ThroughTheWindow(clips, out, format));
                    } else {
                        ceiling.push_back(Conversions(commands, width, work.filePath("scripts")));
                    }
                }
                fresh();
                serial.push_back(Conversions(commands, 1, work.filePath("scripts")));
            }
            double self = 0;
            double converters = 0;
            for (const Run& run : wide) {
                self += run.used.self;
                converters += run.used.children;
            }
            double alone = 0;
            for (const Run& run : ceiling) {
                alone += run.used.children;
            }
            std::printf(
                "%5d %-13s %3zu %7.2fs %7.2fs %9.2fs %9.0f%% %9.2f%% %6.3fs/%.3fs\n", count, name,
                width, Mean(wide), Mean(ceiling), Mean(serial), 100.0 * Mean(ceiling) / Mean(wide),
                100.0 * self / std::max(converters, 1e-9), converters / double(wide.size()) / count,
                alone / double(ceiling.size()) / count);
            std::fflush(stdout);
        }
    }
    if (!some.isEmpty()) {
        std::printf("a converter start listing 1 clip: %.3f s; listing %lld clips: %.3f s\n",
                    ListingSeconds(some.mid(0, 1), 10), (long long)some.size(),
                    ListingSeconds(some, 10));
    }
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    std::printf("peak resident memory of the window: %.1f MB\n", double(self.ru_maxrss) / 1024.0);
    return 0;
}
