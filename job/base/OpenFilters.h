#pragma once

#include <string_view>

#include "base/Direction.h"

// The open dialog's filters for each direction, in English: "description|patterns|…" pairs,
// patterns separated by ";". The window shows them through TXvidForm::tr(), whose translations
// keep the patterns and change only the descriptions; a folder's files are taken by the first
// filter's patterns, so that a folder takes what the dialog shows first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#define QUARVEL_OWN_TRANSLATE_NOOP
#endif
namespace job {

inline constexpr char kXvidOpenFilter[] =
    QT_TRANSLATE_NOOP("TXvidForm", "Xvid videos (*.avi)|*.avi|All Files|*.*");
inline constexpr char kVideoOpenFilter[] = QT_TRANSLATE_NOOP(
    "TXvidForm",
    "All support videos|*.avi;*.rm;*.mp4;*.wmv;*.mov|AVI videos (*.avi)|*.avi|WMV videos "
    "(*.wmv)|*.wmv|RM videos (*.rm)|*.rm|MP4 videos (*.mp4)|*.mp4|MOV videos (*.mov)|*.mov|All "
    "files (*.*)|*.*");

inline constexpr const char* OpenFilter(Direction direction) {
    return direction == Direction::XvidToVideo ? kXvidOpenFilter : kVideoOpenFilter;
}

// True when the first filter's patterns take the file name: "*.avi" any name ending in ".avi",
// whatever its case (as the dialogs match); "*.*" every name.
bool FirstFilterTakes(std::string_view filter, std::string_view name);

}  // namespace job
#ifdef QUARVEL_OWN_TRANSLATE_NOOP
#undef QT_TRANSLATE_NOOP
#undef QUARVEL_OWN_TRANSLATE_NOOP
#endif
