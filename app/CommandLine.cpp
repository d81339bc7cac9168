#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "log/ConverterTextDecoder.h"

namespace {

// Qt's own options (QGuiApplication's and QApplication's) that take the next argument as
// their value, and those that stand alone. Either may also be written with "--".
constexpr std::string_view kQtOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "qwindowicon",
                                                    "qwindowtitle",
                                                    "session",
                                                    "display",
                                                    "geometry",
                                                    "style",
                                                    "stylesheet",
                                                    "qmljsdebugger",
                                                    "title",
                                                    "name",
                                                    "visual",
                                                    "dialogs",
                                                    "fontengine"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Strips one or two leading dashes and everything from the first "=": "--platform=xcb" gives
// "platform". Without "=", find returns npos and substr keeps the whole rest.
std::string_view OptionName(std::string_view argument) {
    if (argument.starts_with("--")) {
        argument.remove_prefix(2);
    } else if (argument.starts_with("-")) {
        argument.remove_prefix(1);
    }
    return argument.substr(0, argument.find('='));
}

// True only when the value is the next argument. "-platform=xcb" carries its own, so it must give
// false here, or the caller would skip the argument after it.
bool IsQtOptionWithValue(std::string_view argument) {
    if (!argument.starts_with('-') || argument.find('=') != std::string_view::npos) {
        return false;
    }
    for (std::string_view option : kQtOptionsWithValue) {
        if (OptionName(argument) == option) {
            return true;
        }
    }
    return false;
}

// Covers the Qt options that take up a single argument. A valued option counts only with "=": a
// bare "-style" gives false, so as the last argument, with no value to follow, it stays among the
// program's own.
bool IsQtFlagOrValuedOption(std::string_view argument) {
    if (!argument.starts_with('-')) {
        return false;
    }
    const std::string_view name = OptionName(argument);
    for (std::string_view option : kQtFlags) {
        if (name == option) {
            return true;
        }
    }
    for (std::string_view option : kQtOptionsWithValue) {
        if (name == option && argument.find('=') != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool IsHelpOrVersion(std::string_view argument) {
    for (std::string_view option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
        if (argument == option) {
            return true;
        }
    }
    return false;
}

// What the program can name as it is: on Windows the arguments come as UTF-16 and Qt keeps
// them; elsewhere they must be UTF-8, or Qt's text would name another file.
bool IsText(std::string_view argument) {
#ifdef _WIN32
    (void)argument;
    return true;
#else
    return job::ValidUtf8Prefix(argument) == argument.size();
#endif
}

}  // namespace

TCommandLine ReadCommandLine(int argc, char* argv[]) {
    TCommandLine line;
    // Both arrays start with the program's name, as argument parsers expect; argc must be at least
    // 1.
    line.applicationArguments.push_back(argv[0]);
    line.ownArguments.push_back(argv[0]);
    bool afterDashes = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Tested ahead of the branches below, so that names after "--" are covered too.
        if (!IsText(argument)) {
            line.notText << QFile::decodeName(argv[i]);
        }
        // Once "--" was seen nothing is interpreted: a second "--" is itself a file name.
        if (afterDashes) {
            line.filesAfterDashes << QFile::decodeName(argv[i]);
            continue;
        }
        if (argument == "--") {
            afterDashes = true;
            continue;
        }
        line.applicationArguments.push_back(argv[i]);
        if (IsQtOptionWithValue(argument) && i + 1 < argc) {
            // Stepping over the value keeps it out of the program's own arguments: in "-title
            // --help" the second word is a title, not a request for help.
            line.applicationArguments.push_back(argv[++i]);
        } else if (!IsQtFlagOrValuedOption(argument)) {
            line.ownArguments.push_back(argv[i]);
            line.asksForHelpOrVersion = line.asksForHelpOrVersion || IsHelpOrVersion(argument);
        }
    }
    // Counted before the closing null is added, as argc leaves out argv[argc]. For "quarvel -style
    // fusion a.mp4" the counts are 4 and 2.
    line.applicationArgumentCount = int(line.applicationArguments.size());
    line.applicationArguments.push_back(nullptr);
    line.ownArgumentCount = int(line.ownArguments.size());
    line.ownArguments.push_back(nullptr);
    return line;
}

QString QtOptionsHelp() {
    return QCoreApplication::translate(
        "main",
        "Qt's own options are taken too, before any file: -platform NAME[:OPTIONS], "
        "-platformpluginpath PATH, -platformtheme NAME, -plugin NAME, -style NAME, "
        "-stylesheet FILE, -reverse, -widgetcount, -qwindowgeometry GEOMETRY, "
        "-qwindowtitle TITLE, -qwindowicon ICON, -session NAME, and on X11 -display DISPLAY "
        "and -geometry GEOMETRY.\n"
        "Everything after -- is a file, also what looks like an option.");
}

namespace {

QString Description() {
    return QCoreApplication::translate("main",
                                       "Converts Xvid AVI files to other kinds of video and sound, "
                                       "and videos to Xvid.") +
           QStringLiteral("\n\n") + QtOptionsHelp();
}

QString FileName() {
    return QCoreApplication::translate("main", "file");
}

QString FileDescription() {
    return QCoreApplication::translate(
        "main", "The videos to convert, one after another, chosen as in the window.");
}

QString FileSyntax() {
    return QCoreApplication::translate("main", "[file...] [-- file...]");
}

// Qt's own words for its help, carried in the program's translations too: Qt's translations
// lack some of them in some languages (French, Spanish, Italian, Polish and Japanese have no
// words for the help options).
QString QtWords(const char* english) {
    return QCoreApplication::translate("QCommandLineParser", english);
}

int Columns(char32_t c) {
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
        (c >= 0x200B && c <= 0x200F)) {
        return 0;
    }
    // East Asian Wide and Fullwidth.
    const bool wide = (c >= 0x1100 && c <= 0x115F) || c == 0x2329 || c == 0x232A ||
                      (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
                      (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
                      (c >= 0xA000 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE10 && c <= 0xFE19) ||
                      (c >= 0xFE30 && c <= 0xFE6F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

int Columns(std::u32string_view text) {
    int columns = 0;
    for (const char32_t c : text) {
        columns += Columns(c);
    }
    return columns;
}

// Chinese and Japanese punctuation that no line begins with (the closing marks), and that no
// line ends with (the opening ones).
bool ClosesPhrase(char32_t c) {
    return std::u32string_view(
               U"\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F\uFF09\u300D"
               U"\u300F\u3011\u30FC")
               .find(c) != std::u32string_view::npos;
}
bool OpensPhrase(char32_t c) {
    return std::u32string_view(U"\uFF08\u300C\u300E\u3010").find(c) != std::u32string_view::npos;
}

// text in lines of at most room columns, broken at spaces and between two Chinese or Japanese
// characters (which have no spaces between words); a word longer than a line is cut.
QStringList Wrapped(const QString& text, int room) {
    const std::u32string chars = text.toStdU32String();
    const std::u32string_view all(chars);
    QStringList lines;
    std::size_t start = 0;
    std::size_t breakEnd = 0;    // where the line ends when broken at the latest chance
    std::size_t breakStart = 0;  // where the next one begins then; 0: no chance yet
    const auto take = [&](std::size_t end, std::size_t next) {
        lines << QString::fromStdU32String(std::u32string(all.substr(start, end - start)));
        start = next;
        breakStart = 0;
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == U'\n') {
            take(i, i + 1);
            continue;
        }
        if (c != U' ' && Columns(all.substr(start, i + 1 - start)) > room) {
            if (breakStart > start) {
                take(breakEnd, breakStart);
            } else {
                take(i, i);
            }
        }
        if (c == U' ') {
            breakEnd = i;
            breakStart = i + 1;
        } else if (i + 1 < chars.size() && Columns(c) == 2 && !OpensPhrase(c) &&
                   !ClosesPhrase(chars[i + 1])) {
            breakEnd = i + 1;
            breakStart = i + 1;
        }
    }
    take(chars.size(), chars.size());
    return lines;
}

struct THelpEntry {
    QString names;
    QString description;
};

}  // namespace

void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(Description());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(FileName(), FileDescription(), FileSyntax());
}

int DisplayWidth(QStringView text) {
    return Columns(text.toString().toStdU32String());
}

QString HelpText(const QString& program) {
    // The options' names are Qt's (addHelpOption, addVersionOption), and so are their words.
    const QList<THelpEntry> options{
        {QStringLiteral("-h, --help"),
         QtWords(QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."))},
        {QStringLiteral("--help-all"),
         QtWords(QT_TRANSLATE_NOOP("QCommandLineParser",
                                   "Displays help including Qt specific options."))},
        {QStringLiteral("-v, --version"),
         QtWords(QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."))},
    };
    const QList<THelpEntry> arguments{{FileName(), FileDescription()}};
    // As Qt lays its help out: two columns in, the names in a column one wider than the widest,
    // a space, then what they do, in lines that end before the 80th column.
    int nameColumns = 0;
    for (const THelpEntry& entry : options + arguments) {
        nameColumns = std::max(nameColumns, DisplayWidth(entry.names) + 1);
    }
    constexpr int kIndent = 2;
    constexpr int kLineColumns = 79;
    const auto listed = [nameColumns](const QList<THelpEntry>& entries) {
        QString text;
        for (const THelpEntry& entry : entries) {
            const QStringList lines =
                Wrapped(entry.description, kLineColumns - kIndent - nameColumns - 1);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString names = i == 0 ? entry.names : QString();
                text += QString(kIndent, u' ') + names +
                        QString(nameColumns - DisplayWidth(names) + 1, u' ') + lines[i] + u'\n';
            }
        }
        return text;
    };
    const QString usage = program + u' ' +
                          QtWords(QT_TRANSLATE_NOOP("QCommandLineParser", "[options]")) + u' ' +
                          FileSyntax();
    return QtWords(QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1")).arg(usage) + u'\n' +
           Description() + u'\n' + u'\n' +
           QtWords(QT_TRANSLATE_NOOP("QCommandLineParser", "Options:")) + u'\n' + listed(options) +
           u'\n' + QtWords(QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:")) + u'\n' +
           listed(arguments);
}
