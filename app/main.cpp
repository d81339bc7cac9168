#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QSessionManager>
#include <cstdio>

#include "AppTitle.h"
#include "CommandLine.h"
#include "SystemLook.h"
#include "TerminationSignals.h"
#include "Translations.h"
#include "XvidUnit.h"

namespace {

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
#ifndef _WIN32
        // The help is printed here, in columns a terminal keeps for Chinese and Japanese too;
        // Windows shows the parser's own in a message box, whose letters have no columns.
        if (parser.parse(QCoreApplication::arguments()) &&
            (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))) {
            std::fputs(qPrintable(HelpText(QCoreApplication::arguments().constFirst())), stdout);
            return 0;
        }
#endif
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
    FollowSystemLook(application);

    TXvidForm XvidForm;
    CloseWindowsOnTerminationSignals([&XvidForm] { XvidForm.LeaveForNextStart(); });
#ifndef QT_NO_SESSIONMANAGER
    // Windows' end of the session (and a session manager's logout) asks this first.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &XvidForm,
                     [&XvidForm](QSessionManager&) { XvidForm.LeaveForNextStart(); });
#endif
    XvidForm.show();
    // An interrupted run is asked about before the files the command line brings.
    XvidForm.OfferInterruptedRun();
    // What is refused is said in the window's log, and here for a terminal.
    const QStringList files = parser.positionalArguments() + line.filesAfterDashes;
    for (const QString& refused : XvidForm.OpenFromCommandLine(files, line.notText)) {
        Refuse(refused);
    }
    return QApplication::exec();
}
