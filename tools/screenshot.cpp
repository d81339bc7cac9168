// Renders the main window to a PNG, offscreen:
//   QT_QPA_PLATFORM=offscreen build/tools/quarvel_screenshot docs/window.png
#include <QApplication>
#include <QPixmap>

#include "AppTitle.h"
#include "XvidUnit.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    TXvidForm form;
    form.show();
    QApplication::processEvents();
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("window.png");
    return form.grab().save(file) ? 0 : 1;
}
