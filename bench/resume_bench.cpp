// A long film in parts killed and continued: a 10-minute 720p clip at 25 fps with sound
// (FFmpeg's testsrc2 with grain) to AVI through the window (the tests' window_host, a child
// process with its own state folder), once uninterrupted, then killed with SIGKILL at 25%, 50%
// and 75% of that time and started again with Continue. Run by hand, not by the tests:
//   cmake --build build --target resume_bench && build/bench/resume_bench [SECONDS]
//   (SECONDS: the clip's length, 600 unless given)
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

const QString kFfmpeg = QStringLiteral(QUARVEL_FFMPEG);
const QString kProgramDir = QStringLiteral(QUARVEL_PROGRAM_DIR);
constexpr int kSeconds = 600;
constexpr int kAvi = 0;

// The machine's load over the last minute, as uptime gives it: other work shares the cores.
double Load() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return file.readAll().split(' ').value(0).toDouble();
}

bool Made(const QStringList& arguments) {
    QProcess make;
    make.start(kFfmpeg, arguments);
    return make.waitForFinished(-1) && make.exitStatus() == QProcess::NormalExit &&
           make.exitCode() == 0;
}

// The video packets in a file, as ffprobe counts them; -1 where it cannot.
long long VideoPackets(const QString& file) {
    QProcess probe;
    probe.start(QFileInfo(kFfmpeg).absolutePath() + QStringLiteral("/ffprobe"),
                {"-v", "error", "-select_streams", "v:0", "-count_packets", "-show_entries",
                 "stream=nb_read_packets", "-of", "csv=p=0", file});
    if (!probe.waitForFinished(-1) || probe.exitCode() != 0) {
        return -1;
    }
    bool number = false;
    const long long count = probe.readAllStandardOutput().trimmed().toLongLong(&number);
    return number ? count : -1;
}

// A window of its own: its state folder and output folder, fresh.
struct Start {
    explicit Start(const QString& root) : state(root + "/state"), out(root + "/out") {
        QDir(root).removeRecursively();
        QDir().mkpath(state);
        QDir().mkpath(out);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        window.setProcessEnvironment(environment);
        window.setProcessChannelMode(QProcess::SeparateChannels);
        window.setStandardErrorFile(QProcess::nullDevice());
    }
    QString state;
    QString out;
    QProcess window;
};

struct Ended {
    double wall = -1;  // seconds from the window's start to its exit
    QString log;
    bool converted = false;
    bool asked = true;  // window_host exits with 3 where no interrupted run was offered
};

Ended UntilItExits(QProcess& window, const QElapsedTimer& clock) {
    Ended ended;
    if (!window.waitForStarted(60000) || !window.waitForFinished(-1)) {
        std::fprintf(stderr, "the window did not run\n");
        return ended;
    }
    ended.wall = clock.elapsed() / 1000.0;
    ended.log = QString::fromUtf8(window.readAllStandardOutput());
    ended.asked = !(window.exitStatus() == QProcess::NormalExit && window.exitCode() == 3);
    ended.converted = window.exitStatus() == QProcess::NormalExit && window.exitCode() == 0 &&
                      ended.log.contains(QStringLiteral("Output file: "));
    if (!ended.converted && ended.asked) {
        std::fprintf(stderr, "not converted:\n%s\n", qPrintable(ended.log.right(800)));
    }
    return ended;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kSeconds;
    QTemporaryDir work;
    const QString length = QString::number(seconds);
    const QString clip = work.filePath(QStringLiteral("film.avi"));
    if (!Made({"-v", "error", "-y", "-f", "lavfi", "-i",
               "testsrc2=size=1280x720:rate=25:duration=" + length + ",noise=alls=7:allf=t", "-f",
               "lavfi", "-i", "sine=frequency=440:duration=" + length, "-vcodec", "libxvid", "-q:v",
               "4", "-acodec", "libmp3lame", clip})) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }
    const long long frames = VideoPackets(clip);
    std::printf("a %d s 720p clip at 25 fps with sound (%lld frames) to AVI in parts\n", seconds,
                frames);
    // "whole": uninterrupted, the window's start to its exit; "kill at": when the window was
    // killed; "going on": the next start, Continue, to its exit; "of whole": that over the
    // whole; "goal": the share left plus 5% of the whole; "kept": the parts Continue kept, as
    // the log says; "frames": the output's against the input's; "load": the machine's over
    // the last minute, before and after. "finished": the window had joined the film before the
    // kill, and nothing was left to offer.
    std::printf("%-8s %8s %9s %8s %7s %8s %9s %13s %11s\n", "run", "kill at", "going on",
                "of whole", "goal", "", "kept", "frames", "load");

    Start whole(work.filePath(QStringLiteral("whole")));
    double load = Load();
    QElapsedTimer clock;
    clock.start();
    whole.window.start(QStringLiteral(WINDOW_HOST), {kProgramDir, QStringLiteral("--once"), clip,
                                                     whole.out, QString::number(kAvi)});
    const Ended uninterrupted = UntilItExits(whole.window, clock);
    const double full = uninterrupted.wall;
    std::printf("%-8s %8s %8.1fs %8s %7s %8s %9s %6lld/%-6lld %5.1f/%5.1f\n", "whole", "-", full,
                "100%", "-", "", "-", VideoPackets(whole.out + "/film.avi"), frames, load, Load());
    std::fflush(stdout);
    if (!uninterrupted.converted) {
        return 1;
    }

    const QRegularExpression kept_line(
        QStringLiteral("Parts kept from the interrupted run: (\\d+) of (\\d+)\\."));
    const QRegularExpression part_line(QStringLiteral("Part \\d+ of (\\d+)"));
    bool all_met = true;
    for (const double share : {0.25, 0.50, 0.75}) {
        Start run(work.filePath(QStringLiteral("killed")));
        load = Load();
        clock.restart();
        run.window.start(QStringLiteral(WINDOW_HOST),
                         {kProgramDir, clip, run.out, QString::number(kAvi)});
        if (!run.window.waitForStarted(60000)) {
            std::fprintf(stderr, "the window did not start\n");
            return 1;
        }
        const pid_t pid = pid_t(run.window.processId());
        // The moment to kill at is the figure measured, not a wait for an event.
        std::this_thread::sleep_until(
            std::chrono::steady_clock::now() +
            std::chrono::milliseconds(qint64(share * full * 1000) - clock.elapsed()));
        const double killed_at = clock.elapsed() / 1000.0;
        // Its converters end with it (they are bound to the window's death).
        ::kill(pid, SIGKILL);
        run.window.waitForFinished(-1);
        // A kill after the join has nothing left to go on with.
        const long long before = VideoPackets(run.out + "/film.avi");

        // The next start, with the same state folder, chooses Continue.
        clock.restart();
        run.window.start(QStringLiteral(WINDOW_HOST), {kProgramDir, QStringLiteral("--go-on")});
        const Ended going_on = UntilItExits(run.window, clock);
        const QRegularExpressionMatch kept = kept_line.match(going_on.log);
        const QRegularExpressionMatch part = part_line.match(going_on.log);
        const QString kept_text = kept.hasMatch()   ? kept.captured(1) + " of " + kept.captured(2)
                                  : part.hasMatch() ? "0 of " + part.captured(1)
                                                    : QStringLiteral("-");
        const double goal = (1.0 - share + 0.05) * full;
        const bool met = going_on.converted && going_on.wall <= goal;
        all_met = all_met && (met || (!going_on.asked && before == frames));
        const QString name = QStringLiteral("kill %1%").arg(int(share * 100));
        std::printf("%-8s %7.1fs %8.1fs %7.0f%% %6.1fs %8s %9s %6lld/%-6lld %5.1f/%5.1f\n",
                    qPrintable(name), killed_at, going_on.wall, 100.0 * going_on.wall / full, goal,
                    !going_on.asked && before == frames ? "finished"
                    : !going_on.converted               ? "FAILED"
                    : met                               ? "met"
                                                        : "missed",
                    qPrintable(kept_text), VideoPackets(run.out + "/film.avi"), frames, load,
                    Load());
        std::fflush(stdout);
    }
    return all_met ? 0 : 1;
}
