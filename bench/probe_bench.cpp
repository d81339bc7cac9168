// What looking at the input first costs: the listing of a large file (its time and how much of
// the file the converter reads), and a short clip of each kind through the window with and
// without the listing, in alternating pairs. Run by hand, not by the tests:
//   cmake --build build --target probe_bench && QT_QPA_PLATFORM=offscreen
//   build/bench/probe_bench [PAIRS] [BIG_FILE_GB]   (3 pairs and a 2 GB file by default)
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
#include <vector>

#include "SilentDesktop.h"
#include "XvidUnit.h"
#include "media/MediaInfo.h"
#include "output/OutputNaming.h"
#include "process/ConverterContract.h"
#include "process/PipeProcess.h"

namespace {

const QString kFfmpeg = QStringLiteral(QUARVEL_FFMPEG);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The converter's listing of a large file: its wall time, and how much of the file it reads.
void ProbeBigFile(const QString& folder, int gigabytes) {
    const QString big = folder + "/big.nut";
    // Raw 640x480 pictures: 460 kB each, so the file is as large as asked with little work.
    const int frames = int(gigabytes * 1024.0 * 1024 * 1024 / (640 * 480 * 1.5));
    QProcess make;
    make.start(kFfmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i",
                         QStringLiteral("testsrc=size=640x480:rate=25"), "-frames:v",
                         QString::number(frames), "-pix_fmt", "yuv420p", "-c:v", "rawvideo", big});
    make.waitForFinished(-1);
    std::printf("the listing of a %.2f GB file (%s):\n", QFileInfo(big).size() / 1e9,
                qPrintable(big));
    std::vector<double> times;
    long long read = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        QProcess probe;
        probe.start(kFfmpeg, {"-hide_banner", "-i", big});
        probe.waitForFinished(-1);
        times.push_back(clock.elapsed() / 1000.0);
    }
    // What it read: every read call of a traced run added up.
    QProcess traced;
    traced.start(QStringLiteral("strace"),
                 {"-f", "-e", "trace=read,pread64", "-e", "signal=none", "-o", folder + "/trace",
                  kFfmpeg, "-hide_banner", "-i", big});
    if (traced.waitForStarted()) {
        traced.waitForFinished(-1);
        QFile trace(folder + "/trace");
        if (trace.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : trace.readAll().split('\n')) {
                const int equals = line.lastIndexOf("= ");
                if ((line.contains(" read(") || line.contains(" pread64(")) && equals > 0) {
                    read += std::max(0LL, line.mid(equals + 2).toLongLong());
                }
            }
        }
        std::printf("  bytes read by the converter: %lld (%.4f%% of the file)\n", read,
                    100.0 * double(read) / double(QFileInfo(big).size()));
    } else {
        std::printf("  (install strace to count the bytes it reads)\n");
    }
    std::printf("  wall time, median of 5: %.3f s (min %.3f, max %.3f)\n", Median(times),
                *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));
    QFile::remove(big);
}

// One Convert through the window; the time from the click to the end.
double Convert(const QString& input, const QString& folder, int format, bool lookFirst) {
    TXvidFormServices services;
    services.desktop = std::make_unique<SilentDesktop>();
    services.makeProcess = [] { return std::make_unique<job::PipeProcess>(); };
    services.executablePath = QStringLiteral(QUARVEL_PROGRAM_DIR "/quarvel");
    services.lookAtInputFirst = lookFirst;
    TXvidForm form(std::move(services));
    form.RadioButton1->setChecked(format >= 0);
    form.RadioButton2->setChecked(format < 0);
    form.OpenEdit->setText(input);
    form.OutputEdit->setText(folder);
    if (format >= 0) {
        form.FormatButtons->button(format)->setChecked(true);
    }
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    if (!QTest::qWaitFor([&form] { return form.ConvertButton->isEnabled(); }, 120000)) {
        std::fprintf(stderr, "timed out (kind %d)\n", format);
    }
    const double seconds = clock.elapsed() / 1000.0;
    if (!form.LogMemo->toPlainText().contains("Output file: ")) {
        std::fprintf(stderr, "not converted (kind %d):\n%s\n", format,
                     qPrintable(form.LogMemo->toPlainText().right(400)));
    }
    return seconds;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int gigabytes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    QTemporaryDir work;
    ProbeBigFile(work.path(), gigabytes);

    const QString clip = work.filePath("clip.avi");
    QProcess make;
    make.start(kFfmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i",
                         "testsrc=size=320x240:rate=25:duration=2", "-f", "lavfi", "-i",
                         "sine=duration=2", "-vcodec", "libxvid", "-acodec", "libmp3lame", clip});
    make.waitForFinished(-1);
    std::printf("\na 2 s Xvid AVI of 320x240 through the window, %d alternating pairs:\n", pairs);
    std::printf("%-8s %10s %10s %10s\n", "kind", "fixed", "looked", "difference");
    for (int format = -1; format < int(job::kFormatNames.size()); ++format) {
        std::vector<double> fixed, looked;
        for (int pair = 0; pair < pairs; ++pair) {
            for (const bool lookFirst : {pair % 2 == 0, pair % 2 != 0}) {
                QDir(work.path()).mkpath("out");
                const double seconds = Convert(clip, work.filePath("out"), format, lookFirst);
                (lookFirst ? looked : fixed).push_back(seconds);
                QDir(work.filePath("out")).removeRecursively();
            }
        }
        const char* name = format < 0 ? "Xvid" : job::kFormatNames[std::size_t(format)].data();
        std::printf("%-8s %9.3fs %9.3fs %+9.3fs\n", name, Median(fixed), Median(looked),
                    Median(looked) - Median(fixed));
    }
    return 0;
}
