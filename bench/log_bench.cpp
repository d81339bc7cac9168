// Measures what one poll tick costs the log as the log grows, for the reference cleanup that
// rewrites the whole log and for the incremental model, and for the whole window (offscreen,
// painted after each tick); then the window's resident memory after a 100 000-line job.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <string>

#include "SilentDesktop.h"
#include "XvidUnit.h"
#include "log/IncrementalLog.h"
#include "log/LogCleanup.h"

namespace {

// One FFmpeg progress line, as it arrives: ended by a lone CR.
std::string ProgressLine(int n) {
    return "frame=" + std::to_string(n) + " fps= 25 q=2.0 size=  " + std::to_string(n * 3) +
           "kB time=00:" + std::to_string(10 + n % 50) + ":01.00 bitrate= 812.4kbits/s speed=1x\r";
}

template <typename Body>
double MicrosecondsPerRun(int runs, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        body(i);
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / runs;
}

// A converter that always has the next progress line waiting.
class ProgressConverter : public job::ConverterProcess {
  public:
    explicit ProgressConverter(int* next) : next_(next) {}
    bool Start(const job::ConverterCommand&) override { return true; }
    std::size_t BytesWaiting() override { return pending_.empty() ? Refill() : pending_.size(); }
    std::string Read(std::size_t max_bytes) override {
        std::string chunk = pending_.substr(0, max_bytes);
        pending_.erase(0, chunk.size());
        return chunk;
    }
    std::optional<job::ConverterExit> Exit() override { return std::nullopt; }
    void Terminate() override {}

  private:
    std::size_t Refill() {
        if (!taken_) {
            pending_ = ProgressLine((*next_)++);
        }
        taken_ = !taken_;  // every other query finds nothing, so each tick reads one line
        return pending_.size();
    }
    int* next_;
    std::string pending_;
    bool taken_ = false;
};

long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

void LogModelFigures() {
    std::printf("\nOne tick appending one progress line, by log length (microseconds):\n");
    std::printf("%10s %14s %14s\n", "lines", "reference", "incremental");
    double reference_at_100 = 0, model_at_100 = 0, reference_last = 0, model_last = 0;
    for (int lines : {100, 10000, 100000}) {
        job::IncrementalLog model;
        int n = 0;
        for (; n < lines; ++n) {
            model.Clean(ProgressLine(n));
        }
        const std::string text = model.Text();
        const int reference_runs = lines >= 100000 ? 20 : 200;
        std::string sink;
        const double reference = MicrosecondsPerRun(
            reference_runs, [&](int i) { sink = job::CleanLog(text, ProgressLine(n + i)); });
        const double incremental =
            MicrosecondsPerRun(20000, [&](int) { model.Clean(ProgressLine(n++)); });
        std::printf("%10d %14.2f %14.2f\n", lines, reference, incremental);
        if (lines == 100) {
            reference_at_100 = reference;
            model_at_100 = incremental;
        }
        reference_last = reference;
        model_last = incremental;
    }
    std::printf("ratio 100 000 lines / 100 lines: reference %.1fx, incremental %.2fx\n",
                reference_last / reference_at_100, model_last / model_at_100);
}

void WindowFigures() {
    const long baseline_kb = ResidentKilobytes();
    int next_line = 0;
    TXvidFormServices services;
    services.desktop = std::make_unique<SilentDesktop>();
    services.makeProcess = [&next_line] { return std::make_unique<ProgressConverter>(&next_line); };
    TXvidForm form(std::move(services));
    form.show();
    QApplication::processEvents();
    form.Timer->stop();  // ticks are driven here, one per progress line
    form.StartConverter();

    // A tick as the window runs it: the tick, then the repaint it caused.
    auto tick = [&form](int) {
        form.TimerTimer();
        QApplication::processEvents();
    };
    MicrosecondsPerRun(100, tick);
    const double at_100 = MicrosecondsPerRun(200, tick);
    while (next_line < 50000) {
        tick(0);
    }
    const double at_50000 = MicrosecondsPerRun(200, tick);
    const std::string text_at_50000 = form.LogText();
    while (next_line < 100000) {
        tick(0);
    }
    const double at_100000 = MicrosecondsPerRun(200, tick);
    const long job_kb = ResidentKilobytes();
    const int lines = form.LogMemo->blockCount();

    // What a tick cost when it rewrote the whole log and set the box's text anew.
    auto* box = form.LogMemo;
    const double rewrite_at_50000 = MicrosecondsPerRun(5, [&](int i) {
        const std::string log = job::CleanLog(text_at_50000, ProgressLine(50000 + i));
        box->setPlainText(QString::fromStdString(log).replace("\r\n", "\n"));
        box->moveCursor(QTextCursor::End);
        QApplication::processEvents();
    });

    std::printf("Window tick, offscreen and painted (microseconds):\n");
    std::printf("  at ~100 lines %10.1f\n  at 50 000     %10.1f\n  at 100 000    %10.1f\n", at_100,
                at_50000, at_100000);
    std::printf("  rewriting the whole log at 50 000 lines: %.1f\n", rewrite_at_50000);
    std::printf("ratio 100 000 lines / 100 lines: %.2fx\n", at_100000 / at_100);
    std::printf("rewrite / incremental at 50 000 lines: %.0fx\n\n", rewrite_at_50000 / at_50000);
    std::printf("Resident memory with a %d-line log: %.1f MB (%.1f MB before the window)\n", lines,
                job_kb / 1024.0, baseline_kb / 1024.0);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    WindowFigures();
    LogModelFigures();
    return 0;
}
