#pragma once

#include <QString>

// The application title: the task-bar entry and the caption of every message box.
inline const QString kAppTitle = QStringLiteral("Quarvel");
// The window's caption: the program's name and version, the same in every language.
inline const QString kWindowTitle = QStringLiteral("Quarvel 1.5");
