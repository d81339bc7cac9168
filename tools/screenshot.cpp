// Renders the main window to a PNG, offscreen:
//   QT_QPA_PLATFORM=offscreen build/tools/quarvel_screenshot docs/window.png
// With input files and an output folder it first converts the inputs to MP4 and shows the
// window as the job left it:
//   QT_QPA_PLATFORM=offscreen build/tools/quarvel_screenshot shot.png clip.avi /tmp/out
//   QUARVEL_SCREENSHOT_WHEN="2 of" ... shot.png a.avi b.avi c.avi /tmp/out   (mid-queue)
// The window speaks the system's language, as the program does (LANGUAGE=de for German).
// QUARVEL_SCREENSHOT_LOOK=dark or high-contrast draws it as Windows set dark or to its High
// Contrast Black theme does.
// With QUARVEL_SCREENSHOT_FRAME=1 it takes the window from the screen instead, with the frame
// that the window system drew around it (for the Windows build under Wine on an X display).
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include "AppTitle.h"
#include "SystemLook.h"
#include "Translations.h"
#include "XvidUnit.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    InstallTranslations(application, QLocale::system().uiLanguages());  // LANGUAGE=de ...
    const QString look = qEnvironmentVariable("QUARVEL_SCREENSHOT_LOOK");
    if (!look.isEmpty()) {
        TSystemLook chosen;
        chosen.dark = look == QLatin1String("dark");
        chosen.highContrast = look == QLatin1String("high-contrast");
        // Windows' High Contrast Black.
        chosen.colours = {qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(0, 0, 0),
                          qRgb(255, 255, 255), qRgb(26, 235, 255),  qRgb(0, 0, 0),
                          qRgb(63, 242, 63),   qRgb(255, 255, 0)};
        ApplyLook(application, chosen);
    }
    // The converter laid out beside the program.
    TXvidFormServices services;
    services.executablePath = QStringLiteral(QUARVEL_PROGRAM_DIR "/quarvel");
    TXvidForm form(std::move(services));
    form.show();
    QApplication::processEvents();
    if (argc > 3) {
        // Every argument between the picture and the folder is an input, taken as a drop.
        QStringList inputs;
        for (int i = 2; i < argc - 1; ++i) {
            inputs << QString::fromLocal8Bit(argv[i]);
        }
        form.OpenFromCommandLine(inputs);
        form.OutputEdit->setText(QString::fromLocal8Bit(argv[argc - 1]));
        form.FormatButtons->button(3)->setChecked(true);
        form.ConvertButton->click();
        // With QUARVEL_SCREENSHOT_WHEN the picture is taken as soon as the bar's text starts
        // with it, while the job runs; otherwise when it has ended.
        const QString when = qEnvironmentVariable("QUARVEL_SCREENSHOT_WHEN");
        QElapsedTimer waited;
        waited.start();
        while (!form.ConvertButton->isEnabled() && waited.elapsed() < 120000 &&
               (when.isEmpty() || !form.ProgressBar->text().startsWith(when))) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
    }
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("window.png");
    if (qEnvironmentVariableIntValue("QUARVEL_SCREENSHOT_FRAME")) {
        for (int turn = 0; turn < 20; ++turn) {  // let the window system draw the frame
            QApplication::processEvents();
            QThread::msleep(50);
        }
        const QRect frame = form.frameGeometry();
        return form.screen()
                       ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                       .save(file)
                   ? 0
                   : 1;
    }
    return form.grab().save(file) ? 0 : 1;
}
