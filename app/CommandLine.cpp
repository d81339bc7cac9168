/*
 * Sorts the program's arguments in one pass over argv, before any Qt application object is needed.
 * Arguments before "--" go to the application's array, and those that are not Qt's own also to the
 * program's array, where help and version requests are noticed; what follows "--" is kept as file
 * names. Both arrays hold argv's own pointers, not copies, so argv must outlive the result.
 */
#include "CommandLine.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>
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
