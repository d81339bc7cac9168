// The window as the program runs it, starting one job at once and running until it is ended
// from outside; for the tests that end the program mid-job.
//   window_host APP_FOLDER INPUT OUTPUT_FOLDER [KIND]   (the kind's button, MP4 by default)
//   window_host APP_FOLDER --queue OUTPUT_FOLDER KIND INPUT...   (a queue of the inputs)
//   window_host APP_FOLDER --go-on   (the next start: Continue is chosen in the question; the
//                                     log is printed when the queue has ended, and it exits)
//   window_host APP_FOLDER --once INPUT OUTPUT_FOLDER KIND   (one job, then as --go-on ends)
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "Desktop.h"
#include "TerminationSignals.h"
#include "XvidUnit.h"

namespace {

// Continue is the question's default button: the answer of anybody who presses Enter.
class GoOnDesktop : public TQtDesktop {
  public:
    bool AskGoOn(QWidget*, const QString&) override {
        asked = true;
        return true;
    }
    bool asked = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(2);
    const bool queue = mode == QStringLiteral("--queue") && arguments.size() >= 6;
    const bool go_on = mode == QStringLiteral("--go-on") && arguments.size() == 3;
    const bool once = mode == QStringLiteral("--once") && arguments.size() == 6;
    if (!queue && !go_on && !once && arguments.size() != 4 && arguments.size() != 5) {
        return 2;
    }
    TXvidFormServices services;
    services.executablePath = arguments[1] + QStringLiteral("/quarvel");
    GoOnDesktop* desktop = nullptr;
    if (go_on) {
        services.desktop = std::make_unique<GoOnDesktop>();
        desktop = static_cast<GoOnDesktop*>(services.desktop.get());
    }
    TXvidForm form(std::move(services));
    CloseWindowsOnTerminationSignals([&form] { form.LeaveForNextStart(); });
    form.show();
    // The job has ended once Convert can be pressed again.
    const auto quit_when_done = [&form] {
        QTimer* done = new QTimer(&form);
        QObject::connect(done, &QTimer::timeout, &form, [&form] {
            if (form.ConvertButton->isEnabled()) {
                std::fputs(form.LogMemo->toPlainText().toUtf8().constData(), stdout);
                QApplication::quit();
            }
        });
        done->start(50);
    };
    if (go_on) {
        form.OfferInterruptedRun();
        if (!desktop->asked) {
            return 3;
        }
        quit_when_done();
        return QApplication::exec();
    }
    if (once) {
        form.OpenEdit->setText(arguments[3]);
        form.OutputEdit->setText(arguments[4]);
        form.FormatButtons->button(arguments[5].toInt())->setChecked(true);
        QTimer::singleShot(0, &form, [&form, quit_when_done] {
            form.ConvertButton->click();
            quit_when_done();
        });
        return QApplication::exec();
    }
    if (queue) {
        form.OpenFromCommandLine(arguments.mid(5));
        form.OutputEdit->setText(arguments[3]);
        form.FormatButtons->button(arguments[4].toInt())->setChecked(true);
    } else {
        form.OpenEdit->setText(arguments[2]);
        form.OutputEdit->setText(arguments[3]);
        form.FormatButtons->button(arguments.value(4, QStringLiteral("3")).toInt())
            ->setChecked(true);
    }
    QTimer::singleShot(0, &form, [&form] { form.ConvertButton->click(); });
    return QApplication::exec();
}
