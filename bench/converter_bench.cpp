// The window under hostile converters, with the real converter process: how long the event
// loop stalls at worst (a zero-interval timer's lateness), how soon Stop takes effect, and the
// peak resident memory; then a real FFmpeg job against the same FFmpeg command run directly.
// Run by hand, not by the tests:
//   cmake --build build --target converter_bench && QT_QPA_PLATFORM=offscreen
//   build/bench/converter_bench [hostile | ffmpeg]   (only the hostile rows, or only FFmpeg)
#include <sys/resource.h>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "SilentDesktop.h"
#include "XvidUnit.h"
#include "process/ConverterContract.h"
#include "process/PipeProcess.h"

namespace {

// The field is passed with its colon. What follows is trimmed and cut at the first space, so a
// line "VmHWM:   51200 kB" gives 51200. The result is -1 when the file can't be opened or no line
// starts with the field.
long StatusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// User plus system time of this process with all its threads, but without its children; 2 s and
// 500000 us give 2.5. Callers subtract two readings, since the total runs from the start of the
// process.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop as the program does (it sleeps while nothing happens) until done() or
// ms have passed.
void RunUntil(const std::function<bool()>& done, int ms) {
    QEventLoop loop;
    QTimer check;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&check, &QTimer::timeout, [&] {
        // Reaching the limit ends the wait just as done() does, and the caller isn't told which it
        // was.
        if (done() || clock.elapsed() > ms) {
            loop.quit();
        }
    });
    // The condition is looked at every 5 ms, so a wait can end about that much late, and even a
    // condition already true costs one tick.
    check.start(5);
    loop.exec();
}

// Runs the event loop for ms and returns the longest gap between two turns of it.
qint64 LongestStall(int ms) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer probe;
    // A zero-interval timer fires whenever the loop comes round, so the time between two firings
    // is what the handlers in between took. Firings at 10, 12 and 95 ms give a longest gap of 83.
    // The first gap counts from the start of the clock.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    probe.start(0);
    RunUntil([] { return false; }, ms);
    return longest;
}

// Builds a shown window around the real pipe process and the silent desktop. The executable path
// only has to lie in appFolder, where the converter is put; no program of that name is created.
std::unique_ptr<TXvidForm> MakeForm(const QString& appFolder) {
    TXvidFormServices services;
    services.desktop = std::make_unique<SilentDesktop>();
    services.makeProcess = [] { return std::make_unique<job::PipeProcess>(); };
    services.executablePath = QDir(appFolder).filePath(QStringLiteral("quarvel"));
    auto form = std::make_unique<TXvidForm>(std::move(services));
    form->show();
    return form;
}

// One hostile converter: it runs for seconds, then Stop is pressed.
void Hostile(const char* name, const QString& script, int seconds) {
    QTemporaryDir app;
    QTemporaryDir work;
    for (auto file : job::kCompanionFiles) {
        QFile(app.filePath(QString::fromLatin1(file.data(), qsizetype(file.size()))))
            .open(QIODevice::WriteOnly);
    }
    const QString converter = app.filePath(QStringLiteral("Quarvel.dll"));
    // QFile::copy doesn't overwrite, so the name must be free in case the loop above has just
    // created an empty file under it. The copy keeps the source's permissions, and with them the
    // right to be executed.
    QFile::remove(converter);
    QFile::copy(QStringLiteral(FAKE_CONVERTER_PATH), converter);
    const QString scriptPath = work.filePath(QStringLiteral("script.txt"));
    QFile scriptFile(scriptPath);
    scriptFile.open(QIODevice::WriteOnly);
    scriptFile.write(script.toUtf8() + '\n');
    scriptFile.close();
    // The converter inherits this process's environment, so the script's path must be set before
    // Convert is clicked.
    qputenv("QUARVEL_FAKE_SCRIPT", scriptPath.toLocal8Bit());
    const QString input = work.filePath(QStringLiteral("clip.avi"));
    QFile(input).open(QIODevice::WriteOnly);

    // Declared after the two temporary folders, so the window is destroyed before they are
    // removed.
    auto form = MakeForm(app.path());
    form->OpenEdit->setText(input);
    form->OutputEdit->setText(work.path());
    form->FormatButtons->button(3)->setChecked(true);
    form->ConvertButton->click();
    // The measurement begins once click() has returned, so time spent inside the click isn't part
    // of the stall.
    const qint64 stall = LongestStall(seconds * 1000);
    // The log's size is taken before Stop, so it shows what the converter alone has brought in by
    // then.
    const std::size_t logBytes = form->LogText().size();
    const int blocks = form->LogMemo->blockCount();

    QElapsedTimer stop;
    stop.start();
    form->StopButton->click();
    // Convert being enabled again is the sign that the job has ended. The wait gives up after 10
    // s, so a figure near 10000 ms means that Stop had not taken effect by then.
    RunUntil([&] { return form->ConvertButton->isEnabled(); }, 10000);
    const qint64 stopMs = stop.elapsed();
    // VmHWM is the highest value since the process started and never falls, so a row's peak may
    // come from a row before it.
    std::printf(
        "%-34s longest stall %4lld ms, Stop took effect in %4lld ms, log %7.1f KB in %d "
        "box lines, peak resident %6.1f MB\n",
        name, stall, stopMs, logBytes / 1024.0, blocks, StatusKilobytes("VmHWM:") / 1024.0);
    qunsetenv("QUARVEL_FAKE_SCRIPT");
}

// A queue of files that are all gone by the time Convert is pressed (a stick unplugged): each
// is refused in the log, a bounded number per tick, and the window keeps turning.
void RefusedQueue(int files) {
    QTemporaryDir app;
    QTemporaryDir work;
    for (auto file : job::kCompanionFiles) {
        QFile(app.filePath(QString::fromLatin1(file.data(), qsizetype(file.size()))))
            .open(QIODevice::WriteOnly);
    }
    QStringList inputs;
    for (int i = 0; i < files; ++i) {
        inputs << work.filePath(QStringLiteral("gone %1.avi").arg(i));
        // The files must exist while they are handed to the window, which takes only names that
        // are files. They are deleted after that and before Convert.
        QFile(inputs.back()).open(QIODevice::WriteOnly);
    }
    auto form = MakeForm(app.path());
    form->OpenFromCommandLine(inputs);
    for (const QString& input : inputs) {
        QFile::remove(input);
    }
    form->OutputEdit->setText(work.path());
    form->FormatButtons->button(3)->setChecked(true);
    QElapsedTimer clock;
    clock.start();
    form->ConvertButton->click();
    // The click is timed by itself because it runs before the probe below exists.
    const qint64 click = clock.elapsed();
    qint64 stall = 0;
    while (!form->ConvertButton->isEnabled() && clock.elapsed() < 600000) {
        // Measured in slices of 500 ms, keeping the worst. The end is noticed only between slices,
        // so a queue done after 1.1 s is reported as about 1.5 s.
        stall = std::max(stall, LongestStall(500));
    }
    std::printf("%-34s longest stall %4lld ms (Convert itself %lld ms), all refused in %.1f s\n",
                QStringLiteral("%1 vanished files in a queue").arg(files).toUtf8().constData(),
                stall, click, clock.elapsed() / 1000.0);
}

// What FFmpeg's -benchmark line says of its own run: wall and processor seconds.
struct FfmpegOwn {
    // -1 in both fields means that no benchmark line was found.
    double wall = -1;
    double cpu = -1;
};

FfmpegOwn ParseBenchLine(const QString& log) {
    static const QRegularExpression kBench(
        QStringLiteral(R"(bench: utime=([0-9.]+)s stime=([0-9.]+)s rtime=([0-9.]+)s)"));
    const QRegularExpressionMatch match = kBench.match(log);
    if (!match.hasMatch()) {
        return {};
    }
    return {match.captured(3).toDouble(),
            match.captured(1).toDouble() + match.captured(2).toDouble()};
}

// The system adds a child's time here only once it has ended and been waited for, so the second
// reading of a pair must come after that.
double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Takes a copy, so sorting leaves the caller's order by pair alone. An even count averages the
// middle two: 1, 2, 4, 10 gives 3. An empty list gives 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One run of either sort; window_cpu stays 0 for a direct run.
struct RunFigures {
    double user = 0;  // Convert to "Output file: ...", or start to reaped
    FfmpegOwn own;    // FFmpeg's own account
    double converter_cpu = 0;
    double window_cpu = 0;
};

// A real job through the window against the same command run directly, in alternating pairs
// (ABBA, so that neither always meets a warm cache). The converter is FFmpeg behind a one-line
// script that adds -benchmark, the same for both, so FFmpeg's own wall time is known apart
// from what the window adds around it.
void FfmpegWallTime(int pairs) {
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("film.avi"));
    QProcess make;
    // The clip is made once, before any clock starts, and both sides convert this same file.
    make.start(QStringLiteral(QUARVEL_FFMPEG),
               {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=640x480:rate=25:duration=60",
                "-f", "lavfi", "-i", "sine=frequency=440:duration=60", "-c:v", "libxvid", "-c:a",
                "libmp3lame", "-y", input});
    make.waitForFinished(600000);
    if (make.exitCode() != 0) {
        std::printf("FFmpeg: could not make the clip\n");
        return;
    }
    const QString app = work.filePath(QStringLiteral("app"));
    QDir().mkpath(app);
    for (auto file : job::kCompanionFiles) {
        QFile(QDir(app).filePath(QString::fromLatin1(file.data(), qsizetype(file.size()))))
            .open(QIODevice::WriteOnly);
    }
    const QString converter = QDir(app).filePath(QStringLiteral("Quarvel.dll"));
    QFile::remove(converter);
    QFile wrapper(converter);
    wrapper.open(QIODevice::WriteOnly);
    // exec replaces the shell with FFmpeg, so no extra process stays between it and whoever
    // started it. The quoted "$@" passes each argument on whole, even with spaces in it.
    wrapper.write("#!/bin/sh\nexec '" QUARVEL_FFMPEG "' -benchmark \"$@\"\n");
    wrapper.close();
    // Without the execute permission neither side could start the script.
    wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    auto form = MakeForm(app);
    std::vector<RunFigures> window, direct;
    auto run_directly = [&](const QString& folder) {
        // The command comes from the converter contract rather than being spelled out here, and it
        // starts the same wrapper the window finds in its folder. The folder is passed with its
        // trailing separator.
        const job::ConverterCommand command = job::MakeConverterCommand(
            (app + '/').toStdString(), input.toStdString(),
            QDir(folder).filePath(QStringLiteral("direct.mp4")).toStdString(),
            job::Direction::XvidToVideo);
        QStringList arguments;
        for (const std::string& argument : command.arguments) {
            arguments << QString::fromStdString(argument);
        }
        RunFigures figures;
        const double cpu_before = ChildrenCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        QProcess ffmpeg;
        // FFmpeg writes its log to stderr while readAll() reads stdout; unmerged, the benchmark
        // line would not be found.
        ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
        ffmpeg.start(QString::fromStdString(command.program), arguments);
        ffmpeg.waitForFinished(600000);
        figures.user = clock.elapsed() / 1000.0;
        // Must follow waitForFinished(), which reaps the child and so brings its time into the
        // total.
        figures.converter_cpu = ChildrenCpuSeconds() - cpu_before;
        figures.own = ParseBenchLine(QString::fromUtf8(ffmpeg.readAll()));
        direct.push_back(figures);
    };
    auto run_in_window = [&](const QString& folder) {
        form->OpenEdit->setText(input);
        form->OutputEdit->setText(folder);
        // This has to be the kind that direct.mp4 stands for in the direct run, or the two sides
        // would do different work.
        form->FormatButtons->button(3)->setChecked(true);
        RunFigures figures;
        const double cpu_before = CpuSeconds();
        const double children_before = ChildrenCpuSeconds();
        QElapsedTimer clock;
        QEventLoop loop;
        // Woken by the log itself, not by a timer of the bench's own beside the window's.
        const auto watch = QObject::connect(form->LogMemo, &QPlainTextEdit::textChanged, [&] {
            // This search and ParseBenchLine both go through the whole log, so they depend on
            // Convert starting each job with an emptied one.
            if (form->LogMemo->toPlainText().contains(QStringLiteral("Output file:"))) {
                figures.user = clock.elapsed() / 1000.0;
                loop.quit();
            }
        });
        clock.start();
        form->ConvertButton->click();
        loop.exec();
        // The handler refers to locals of this call while the window lives on to the next run, so
        // it must be cut off before they go.
        QObject::disconnect(watch);
        // Read before the wait below, so that the bench's own 5 ms polling isn't charged to the
        // window.
        figures.window_cpu = CpuSeconds() - cpu_before;
        // The job is over only when Convert is enabled again. Waiting for that lets the
        // converter's time be counted and leaves the button ready for the next run.
        RunUntil([&] { return form->ConvertButton->isEnabled(); }, 10000);
        figures.converter_cpu = ChildrenCpuSeconds() - children_before;
        figures.own = ParseBenchLine(QString::fromStdString(form->LogText()));
        window.push_back(figures);
    };
    for (int run = 0; run < 2 * pairs; ++run) {
        // A folder for each run keeps one result from meeting the name of another.
        const QString folder = work.filePath(QStringLiteral("run%1").arg(run));
        QDir().mkpath(folder);
        // Runs 0 to 3 go direct, window, window, direct, and so on. Each two runs in a row hold
        // one of each sort, so entry i of both lists belongs to pair i, for an odd number of pairs
        // too.
        if ((run % 4 == 0) || (run % 4 == 3)) {
            run_directly(folder);
        } else {
            run_in_window(folder);
        }
    }

    std::vector<double> user_ratio, wall_ratio;
    std::printf("FFmpeg, a 60 s 640x480 Xvid AVI to MP4, %d alternating pairs:\n", pairs);
    std::printf(
        "  pair  user: window / directly     FFmpeg's wall: window / directly   "
        "FFmpeg's CPU   window's CPU\n");
    for (int pair = 0; pair < pairs; ++pair) {
        const RunFigures& w = window[std::size_t(pair)];
        const RunFigures& d = direct[std::size_t(pair)];
        // Above 1 means slower through the window: 12.6 s against 12.0 s gives 1.05. The second
        // ratio compares FFmpeg's own times, showing whether the conversion itself ran slower or
        // the time was added around it.
        user_ratio.push_back(w.user / d.user);
        wall_ratio.push_back(w.own.wall / d.own.wall);
        std::printf(
            "  %4d  %5.2f s / %5.2f s = %.3f   %5.2f s / %5.2f s = %.3f      "
            "%5.2f / %5.2f s  %5.2f s\n",
            pair + 1, w.user, d.user, user_ratio.back(), w.own.wall, d.own.wall, wall_ratio.back(),
            w.converter_cpu, d.converter_cpu, w.window_cpu);
    }
    // Median of one figure over all runs of a side. The ratios printed beside these are medians of
    // the per-pair ratios, so they needn't equal the quotient of the two medians.
    auto field = [](const std::vector<RunFigures>& runs, auto get) {
        std::vector<double> values;
        for (const RunFigures& run : runs) {
            values.push_back(get(run));
        }
        return Median(values);
    };
    std::printf(
        "  median: user %.2f s / %.2f s, ratio %.3f; FFmpeg's wall %.2f s / %.2f s, ratio "
        "%.3f;\n          FFmpeg's CPU %.2f s / %.2f s; the window's CPU %.2f s\n",
        field(window, [](auto& r) { return r.user; }),
        field(direct, [](auto& r) { return r.user; }), Median(user_ratio),
        field(window, [](auto& r) { return r.own.wall; }),
        field(direct, [](auto& r) { return r.own.wall; }), Median(wall_ratio),
        field(window, [](auto& r) { return r.converter_cpu; }),
        field(direct, [](auto& r) { return r.converter_cpu; }),
        field(window, [](auto& r) { return r.window_cpu; }));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The number of pairs is read only as the second argument, after the mode word. Zero, a
    // negative number or text that isn't a number becomes 1.
    const int pairs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 8;
    if (argc > 1 && QByteArray(argv[1]) == "ffmpeg") {
        FfmpegWallTime(pairs);
        return 0;
    }
    std::printf("Hostile converters (each runs 15 s, then Stop):\n");
    Hostile("300 MB of progress lines", QStringLiteral("flood 300000000"), 15);
    Hostile("300 MB of two-byte lines", QStringLiteral("tiny 300000000"), 15);
    Hostile("one 50 MB line with no break", QStringLiteral("line 50000000"), 15);
    Hostile("a hung converter", QStringLiteral("print hung\\n\nsleep 600000"), 15);
    RefusedQueue(8000);
    // With no mode word, or an unknown one, the FFmpeg comparison follows the hostile rows.
    if (argc > 1 && QByteArray(argv[1]) == "hostile") {
        return 0;
    }
    FfmpegWallTime(pairs);
    return 0;
}
