#pragma once

#include <QString>

// The window's fixed texts, used exactly as they stand.
inline const QString kInputMissingMessage =
    QStringLiteral("Please input one video file to convert.");
inline const QString kInputNotFoundMessage = QStringLiteral("The input video file not exists.");
inline const QString kFilesMissingMessage =
    QStringLiteral("Some needed files missed, you may be need resinatll this software.");
inline const QString kCannotStartMessage = QStringLiteral("Can't start convert process.");
inline const QString kBrowseTitle = QStringLiteral("Please Select a Output Video Folder");
