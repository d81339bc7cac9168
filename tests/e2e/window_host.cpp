// The window as the program runs it, starting one job at once and running until it is ended
// from outside; for the tests that end the program mid-job.
//   window_host APP_FOLDER INPUT OUTPUT_FOLDER [KIND]   (the kind's button, MP4 by default)
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "TerminationSignals.h"
#include "XvidUnit.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 && arguments.size() != 5) {
        return 2;
    }
    TXvidFormServices services;
    services.executablePath = arguments[1] + QStringLiteral("/quarvel");
    TXvidForm form(std::move(services));
    CloseWindowsOnTerminationSignals([&form] { form.LeaveForNextStart(); });
    form.show();
    form.OpenEdit->setText(arguments[2]);
    form.OutputEdit->setText(arguments[3]);
    form.FormatButtons->button(arguments.value(4, QStringLiteral("3")).toInt())->setChecked(true);
    QTimer::singleShot(0, &form, [&form] { form.ConvertButton->click(); });
    return QApplication::exec();
}
