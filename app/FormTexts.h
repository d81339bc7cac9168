/*
 * Marks the English messages for translation in the TXvidForm context while leaving the constants
 * themselves untranslated. Translations are looked up by the source text, so rewording a message
 * here loses its translation until the translation files follow.
 */
#pragma once

#include <QtGlobal>

// The window's fixed texts, in English exactly as they stand; shown through TXvidForm::tr().
inline constexpr const char* kInputMissingMessage =
    QT_TRANSLATE_NOOP("TXvidForm", "Please input one video file to convert.");
inline constexpr const char* kInputNotFoundMessage =
    QT_TRANSLATE_NOOP("TXvidForm", "The input video file not exists.");
inline constexpr const char* kFilesMissingMessage = QT_TRANSLATE_NOOP(
    "TXvidForm", "Some needed files missed, you may be need resinatll this software.");
inline constexpr const char* kCannotStartMessage =
    QT_TRANSLATE_NOOP("TXvidForm", "Can't start convert process.");
inline constexpr const char* kBrowseTitle =
    QT_TRANSLATE_NOOP("TXvidForm", "Please Select a Output Video Folder");
