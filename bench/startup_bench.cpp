// Start-up to a shown window: the program's window against a bare Qt window of the same size,
// each in a process of its own, alternating, median of 10 runs. Run by hand:
//   cmake --build build --target startup_bench && QT_QPA_PLATFORM=offscreen
//   build/bench/startup_bench
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "AppTitle.h"
#include "XvidUnit.h"

namespace {

// Ends the program once the window it watches has been painted for the first time.
class TQuitOnPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, qApp, [] { QApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }
};

// In the child: shows one window and ends as soon as it has been painted.
int ShowAndQuit(int argc, char* argv[], bool program) {
    QApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (program) {
        QApplication::setApplicationName(kAppTitle);
        window = std::make_unique<TXvidForm>();
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(494, 576);
    }
    TQuitOnPaint quit;
    window->installEventFilter(&quit);
    window->show();
    return application.exec();
}

double RunMs(const QString& self, const QString& which) {
    QElapsedTimer clock;
    clock.start();
    QProcess child;
    child.start(self, {which});
    child.waitForFinished(30000);
    return clock.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) {
        return ShowAndQuit(argc, argv, QByteArray(argv[1]) == "program");
    }
    QCoreApplication application(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> program, bare;
    RunMs(self, "bare");  // warms the caches for both
    for (int run = 0; run < 10; ++run) {
        program.push_back(RunMs(self, "program"));
        bare.push_back(RunMs(self, "bare"));
    }
    std::sort(program.begin(), program.end());
    std::sort(bare.begin(), bare.end());
    const double p = (program[4] + program[5]) / 2;
    const double b = (bare[4] + bare[5]) / 2;
    std::printf(
        "Start-up to a shown window (median of 10): the program %.0f ms, a bare Qt window "
        "%.0f ms, ratio %.2f\n",
        p, b, p / b);
    return 0;
}
