#include <QApplication>

#include "AppTitle.h"
#include "XvidUnit.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(kAppTitle);

    TXvidForm XvidForm;
    XvidForm.show();
    return QApplication::exec();
}
