#pragma once

#include <QStringList>
#include <QStringView>
#include <vector>

class QCommandLineParser;

// The program's command line, read before the application object exists:
//   quarvel [Qt's options] [--help | --version] [file...] [-- file...]
// Everything after "--" is a file, also what looks like an option of ours or of Qt's, so the
// application is given only what comes before it. Qt's own options are skipped, with their
// values, where --help and --version are looked for.
struct TCommandLine {
    std::vector<char*> applicationArguments;  // argv[0] and what comes before "--"
    int applicationArgumentCount = 0;         // for the application object, which may change it
    std::vector<char*> ownArguments;          // the same without Qt's options
    int ownArgumentCount = 0;
    QStringList filesAfterDashes;  // what comes after "--"
    bool asksForHelpOrVersion = false;
    // Arguments that are not valid text in the system's encoding (on Linux, names that are
    // not UTF-8): they cannot be named without being changed into another name.
    QStringList notText;
};

TCommandLine ReadCommandLine(int argc, char* argv[]);

// The help text's list of Qt's options that the program takes.
QString QtOptionsHelp();

// The program's options and arguments, in the user's language, for the parser that reads them.
void DescribeCommandLine(QCommandLineParser& parser);

// What --help prints for the program named program (its argv[0]), in the user's language, laid
// out as Qt lays its help out but with its columns measured in a terminal's columns, where a
// Chinese or Japanese character takes two: Qt counts characters, so such names and words push
// what follows them out of its column.
QString HelpText(const QString& program);

// The columns text takes in a terminal.
int DisplayWidth(QStringView text);
