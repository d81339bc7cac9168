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
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "ConverterContract.h"
#include "PipeProcess.h"
#include "SilentDesktop.h"
#include "XvidUnit.h"

namespace {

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
        if (done() || clock.elapsed() > ms) {
            loop.quit();
        }
    });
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
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    probe.start(0);
    RunUntil([] { return false; }, ms);
    return longest;
}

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
    QFile::remove(converter);
    QFile::copy(QStringLiteral(FAKE_CONVERTER_PATH), converter);
    const QString scriptPath = work.filePath(QStringLiteral("script.txt"));
    QFile scriptFile(scriptPath);
    scriptFile.open(QIODevice::WriteOnly);
    scriptFile.write(script.toUtf8() + '\n');
    scriptFile.close();
    qputenv("QUARVEL_FAKE_SCRIPT", scriptPath.toLocal8Bit());
    const QString input = work.filePath(QStringLiteral("clip.avi"));
    QFile(input).open(QIODevice::WriteOnly);

    auto form = MakeForm(app.path());
    form->OpenEdit->setText(input);
    form->OutputEdit->setText(work.path());
    form->FormatButtons->button(3)->setChecked(true);
    form->ConvertButton->click();
    const qint64 stall = LongestStall(seconds * 1000);
    const std::size_t logBytes = form->LogText().size();
    const int blocks = form->LogMemo->blockCount();

    QElapsedTimer stop;
    stop.start();
    form->StopButton->click();
    RunUntil([&] { return form->ConvertButton->isEnabled(); }, 10000);
    const qint64 stopMs = stop.elapsed();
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
    const qint64 click = clock.elapsed();
    qint64 stall = 0;
    while (!form->ConvertButton->isEnabled() && clock.elapsed() < 600000) {
        stall = std::max(stall, LongestStall(500));
    }
    std::printf("%-34s longest stall %4lld ms (Convert itself %lld ms), all refused in %.1f s\n",
                QStringLiteral("%1 vanished files in a queue").arg(files).toUtf8().constData(),
                stall, click, clock.elapsed() / 1000.0);
}

// Seconds of a real job through the window, against the same command run directly.
void FfmpegWallTime() {
    const QString program = QStringLiteral(QUARVEL_PROGRAM_DIR);
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("film.avi"));
    QProcess make;
    make.start(QStringLiteral(QUARVEL_FFMPEG),
               {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=640x480:rate=25:duration=60",
                "-f", "lavfi", "-i", "sine=frequency=440:duration=60", "-c:v", "libxvid", "-c:a",
                "libmp3lame", "-y", input});
    make.waitForFinished(600000);
    if (make.exitCode() != 0) {
        std::printf("FFmpeg: could not make the clip\n");
        return;
    }
    auto form = MakeForm(program);
    std::vector<double> window, direct, own_cpu;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        const QString folder = work.filePath(QStringLiteral("run%1").arg(run));
        QDir().mkpath(folder);

        QProcess ffmpeg;
        auto run_directly = [&] {
            clock.start();
            ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
            ffmpeg.start(QDir(program).filePath(QStringLiteral("Quarvel.dll")),
                         {"-y", "-i", input, QDir(folder).filePath("direct.mp4")});
            ffmpeg.waitForFinished(600000);
            direct.push_back(clock.elapsed() / 1000.0);
        };
        // Alternating which goes first, so that neither always meets a warm cache.
        if (run % 2 == 0) {
            run_directly();
        }

        form->OpenEdit->setText(input);
        form->OutputEdit->setText(folder);
        form->FormatButtons->button(3)->setChecked(true);
        const double cpu_before = CpuSeconds();
        clock.restart();
        form->ConvertButton->click();
        RunUntil([&] { return form->ConvertButton->isEnabled(); }, 600000);
        window.push_back(clock.elapsed() / 1000.0);
        own_cpu.push_back(CpuSeconds() - cpu_before);
        if (run % 2 == 1) {
            run_directly();
        }
    }
    std::sort(own_cpu.begin(), own_cpu.end());
    std::sort(window.begin(), window.end());
    std::sort(direct.begin(), direct.end());
    std::printf(
        "FFmpeg, a 60 s 640x480 Xvid AVI to MP4 (median of 5): directly %.2f s, through "
        "the window %.2f s (%+.1f%%); the window's own processor time %.2f s\n",
        direct[2], window[2], (window[2] / direct[2] - 1) * 100, own_cpu[2]);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "ffmpeg") {
        FfmpegWallTime();
        return 0;
    }
    std::printf("Hostile converters (each runs 15 s, then Stop):\n");
    Hostile("300 MB of progress lines", QStringLiteral("flood 300000000"), 15);
    Hostile("300 MB of two-byte lines", QStringLiteral("tiny 300000000"), 15);
    Hostile("one 50 MB line with no break", QStringLiteral("line 50000000"), 15);
    Hostile("a hung converter", QStringLiteral("print hung\\n\nsleep 600000"), 15);
    RefusedQueue(8000);
    if (argc > 1 && QByteArray(argv[1]) == "hostile") {
        return 0;
    }
    FfmpegWallTime();
    return 0;
}
