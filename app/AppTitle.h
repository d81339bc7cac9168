#pragma once

#include <QString>

// The application title: the task-bar entry and the caption of every message box.
inline const QString kAppTitle = QStringLiteral("Quarvel");
