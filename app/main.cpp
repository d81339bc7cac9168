#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <cstdio>

#include "AppTitle.h"
#include "CommandLine.h"
#include "TerminationSignals.h"
#include "Translations.h"
#include "XvidUnit.h"

namespace {

void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QCoreApplication::translate("main",
                                    "Converts Xvid AVI files to other kinds of video and sound, "
                                    "and videos to Xvid.") +
        QStringLiteral("\n\n") + QtOptionsHelp());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("main", "file"),
        QCoreApplication::translate(
            "main", "The videos to convert, one after another, chosen as in the window."),
        QCoreApplication::translate("main", "[file...] [-- file...]"));
}

void Refuse(const QString& line) {
    std::fprintf(stderr, "quarvel: %s\n", qPrintable(line));
}

}  // namespace

int main(int argc, char* argv[]) {
    TCommandLine line = ReadCommandLine(argc, argv);
    // --help and --version print without a window, so they also work where there is no
    // display; Qt's own options have been taken out of what the parser sees.
    if (line.asksForHelpOrVersion) {
        QCoreApplication application(line.ownArgumentCount, line.ownArguments.data());
        QCoreApplication::setApplicationName(QStringLiteral("quarvel"));
        QCoreApplication::setApplicationVersion(QStringLiteral(QUARVEL_VERSION));
        InstallTranslations(application, QLocale::system().uiLanguages());
        QCommandLineParser parser;
        DescribeCommandLine(parser);
        parser.process(application);  // prints and ends the program
        return 0;
    }
    // Only what comes before "--" is the application's: after it, even "-reverse" is a file.
    QApplication application(line.applicationArgumentCount, line.applicationArguments.data());
    QApplication::setApplicationName(kAppTitle);
    QApplication::setApplicationVersion(QStringLiteral(QUARVEL_VERSION));
    InstallTranslations(application, QLocale::system().uiLanguages());
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(application);  // Qt's own options were taken out by the application
    CloseWindowsOnTerminationSignals();

    TXvidForm XvidForm;
    XvidForm.show();
    // What is refused is said in the window's log, and here for a terminal.
    const QStringList files = parser.positionalArguments() + line.filesAfterDashes;
    for (const QString& refused : XvidForm.OpenFromCommandLine(files, line.notText)) {
        Refuse(refused);
    }
    return QApplication::exec();
}
