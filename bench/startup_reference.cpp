// A bare Qt window of the program's size, title and font that draws text as the program's
// window does: one label and one captioned group box. A bare window draws no text and so never
// starts the font machinery; any window with words pays for it, and (in the Fusion style) for
// a bold face for group captions. Its start-up against the bare window is the floor that
// text puts under the program's. Run by hand, as the program is, by the start-up script:
//   cmake --build build --target startup_reference
//   ../shared/tools/startup-vs-bare.sh build/bench/startup_reference 20
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quarvel 1.5"));
    window.setFixedSize(494, 576);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    window.setFont(font);
    QLabel label(QStringLiteral("Words"), &window);
    label.setGeometry(16, 16, 100, 13);
    QGroupBox group(QStringLiteral("Output Formats"), &window);
    group.setGeometry(16, 40, 463, 73);
    window.show();
    return QApplication::exec();
}
