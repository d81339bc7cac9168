#pragma once

#include <QPalette>
#include <QRgb>
#include <QString>

class QApplication;

// What the system says about the look of programs. Windows says it in its settings (apps'
// light or dark theme, high contrast and its colours); elsewhere the platform's own palette
// already is what the desktop has, and nothing is read.
struct TSystemLook {
    bool dark = false;
    bool highContrast = false;
    // Windows' own colours, as GetSysColor gives them; read in high contrast only.
    struct {
        QRgb window = 0, windowText = 0, buttonFace = 0, buttonText = 0, highlight = 0,
             highlightText = 0, grayText = 0, hotLight = 0;
    } colours;
};

// The palette and style for look: the platform's (platform, and an empty style name: the
// one Qt chose) when it is light; Fusion with a dark palette when dark; the Windows style with
// the system's own colours in high contrast, which comes first.
QPalette LookPalette(const TSystemLook& look, const QPalette& platform);
QString LookStyle(const TSystemLook& look);

// The system's setting now (on Windows; a light look elsewhere).
TSystemLook ReadSystemLook();

// Gives application the system's look, and on Windows follows each change of it while the
// program runs. Elsewhere Qt follows the platform's palette itself.
void FollowSystemLook(QApplication& application);
// Gives application look, as FollowSystemLook does for the setting read.
void ApplyLook(QApplication& application, const TSystemLook& look);

#ifdef _WIN32
// Whether a window message (a MSG) says that the apps' theme, high contrast or the system's
// colours changed.
bool IsLookChange(const void* message);
#endif
