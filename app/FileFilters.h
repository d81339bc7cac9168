#pragma once

#include <QStringList>
#include <QStringView>

// Converts a filter list of "description|patterns|description|patterns" pairs (patterns
// separated by ";") into the name filters of Qt's file dialog, keeping the descriptions and
// their order. Patterns match regardless of case, and "*.*" matches every file.
QStringList ToNameFilters(QStringView filter);

// The open dialog's filters for each direction, in English; shown through TXvidForm::tr(),
// whose translations keep the patterns and change only the descriptions.
inline constexpr char kXvidOpenFilter[] =
    QT_TRANSLATE_NOOP("TXvidForm", "Xvid videos (*.avi)|*.avi|All Files|*.*");
inline constexpr char kVideoOpenFilter[] = QT_TRANSLATE_NOOP(
    "TXvidForm",
    "All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos "
    "(*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All "
    "files (*.*)|*.*");
