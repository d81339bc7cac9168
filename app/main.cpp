#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstring>

#include "AppTitle.h"
#include "XvidUnit.h"

namespace {

void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Converts Xvid AVI files to other kinds of "
                       "video and sound, and videos to Xvid."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("The videos to convert, one after another, chosen as in the window."),
        QStringLiteral("[file...]"));
}

// --help and --version print without a window, so they also work where there is no display.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("quarvel"));
        QCoreApplication::setApplicationVersion(QStringLiteral(QUARVEL_VERSION));
        QCommandLineParser parser;
        DescribeCommandLine(parser);
        parser.process(application);  // prints and ends the program
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    QApplication::setApplicationVersion(QStringLiteral(QUARVEL_VERSION));
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(application);  // Qt's own options were taken out by the application

    TXvidForm XvidForm;
    XvidForm.show();
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty() && !XvidForm.OpenFromCommandLine(files)) {
        std::fprintf(stderr, "quarvel: not existing files: %s\n",
                     qPrintable(files.join(QStringLiteral(" "))));
    }
    return QApplication::exec();
}
