// Renders the main window to a PNG, offscreen:
//   QT_QPA_PLATFORM=offscreen build/tools/quarvel_screenshot docs/window.png
// With an input file and an output folder it first converts the input to MP4 and shows the
// window as the job left it:
//   QT_QPA_PLATFORM=offscreen build/tools/quarvel_screenshot shot.png clip.avi /tmp/out
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "AppTitle.h"
#include "XvidUnit.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    // The converter laid out beside the program.
    TXvidFormServices services;
    services.executablePath = QStringLiteral(QUARVEL_PROGRAM_DIR "/quarvel");
    TXvidForm form(std::move(services));
    form.show();
    QApplication::processEvents();
    if (argc > 3) {
        form.OpenEdit->setText(QString::fromLocal8Bit(argv[2]));
        form.OutputEdit->setText(QString::fromLocal8Bit(argv[3]));
        form.FormatButtons->button(3)->setChecked(true);
        form.ConvertButton->click();
        QElapsedTimer waited;
        waited.start();
        while (!form.ConvertButton->isEnabled() && waited.elapsed() < 120000) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
    }
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("window.png");
    return form.grab().save(file) ? 0 : 1;
}
