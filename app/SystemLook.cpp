/*
 * Dresses the application in the system's high contrast colours or in dark ones, and gives it back
 * its own style and palette when neither is on. On Windows the look is applied once at the start;
 * after that a native event filter notices changes and, through a zero timer, has the look read
 * and applied again. LookStyle and LookPalette must test the same flags in the same order, since
 * ApplyLook sets a palette just when LookStyle names a style. What ApplyLook remembers between
 * calls lies in function statics without a lock, so it belongs on the GUI thread.
 */
#include "SystemLook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#ifdef _WIN32
#include <windows.h>
#include <QAbstractNativeEventFilter>
#include <QTimer>
#endif

// High contrast is tested first and wins when both flags are set. The platform palette comes back
// unchanged when neither is.
QPalette LookPalette(const TSystemLook& look, const QPalette& platform) {
    if (look.highContrast) {
        const auto& c = look.colours;
        // The constructor takes window text, button, light, dark, mid, text, bright text, base and
        // window, in that order. The system's window colour thus becomes Base, the ground of entry
        // fields, while the Window role gets the button face.
        QPalette palette(QColor(c.buttonText), QColor(c.buttonFace), QColor(c.buttonFace),
                         QColor(c.grayText), QColor(c.grayText), QColor(c.windowText),
                         QColor(c.buttonText), QColor(c.window), QColor(c.buttonFace));
        palette.setColor(QPalette::WindowText, QColor(c.buttonText));
        palette.setColor(QPalette::ButtonText, QColor(c.buttonText));
        palette.setColor(QPalette::Highlight, QColor(c.highlight));
        palette.setColor(QPalette::HighlightedText, QColor(c.highlightText));
        palette.setColor(QPalette::Link, QColor(c.hotLight));
        palette.setColor(QPalette::LinkVisited, QColor(c.hotLight));
        palette.setColor(QPalette::PlaceholderText, QColor(c.windowText));
        palette.setColor(QPalette::ToolTipBase, QColor(c.window));
        palette.setColor(QPalette::ToolTipText, QColor(c.windowText));
        // setColor without a group writes every group, so the disabled colours must follow the
        // general ones; set earlier, they would be overwritten. The edge colours below keep the
        // same order.
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(QPalette::Disabled, role, QColor(c.grayText));
        }
        // Every edge in the text's colour, as Windows draws frames in high contrast.
        for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight, QPalette::Mid,
                                         QPalette::Dark, QPalette::Shadow}) {
            palette.setColor(role, QColor(c.buttonText));
        }
        // The Windows style embosses disabled text in the light colour: none, as Windows'.
        // It draws the text itself in the dark one, which for a disabled control is grey text,
        // as Windows draws its frame.
        for (QPalette::ColorRole role :
             {QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
            palette.setColor(QPalette::Disabled, role, QColor(c.grayText));
        }
        palette.setColor(QPalette::Disabled, QPalette::Light, QColor(c.buttonFace));
        return palette;
    }
    if (look.dark) {
        // Windows 11's dark colours for apps.
        const QColor window(0x20, 0x20, 0x20);
        const QColor base(0x19, 0x19, 0x19);
        const QColor button(0x2d, 0x2d, 0x2d);
        const QColor text(0xff, 0xff, 0xff);
        const QColor disabled(0x9d, 0x9d, 0x9d);
        // Same argument order as above: light is 0x45, dark 0x10 and mid 0x27, so that edges still
        // show against the 0x20 window.
        QPalette palette(text, button, QColor(0x45, 0x45, 0x45), QColor(0x10, 0x10, 0x10),
                         QColor(0x27, 0x27, 0x27), text, text, base, window);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
        palette.setColor(QPalette::Highlight, QColor(0x00, 0x5a, 0x9e));
        palette.setColor(QPalette::HighlightedText, text);
        palette.setColor(QPalette::Link, QColor(0x99, 0xeb, 0xff));
        palette.setColor(QPalette::LinkVisited, QColor(0xd6, 0xb4, 0xfd));
        palette.setColor(QPalette::PlaceholderText, QColor(0xc5, 0xc5, 0xc5));
        palette.setColor(QPalette::ToolTipBase, button);
        palette.setColor(QPalette::ToolTipText, text);
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(QPalette::Disabled, role, disabled);
        }
        // A disabled button takes the window's colour and goes flat, and a disabled selection
        // turns from blue to grey.
        palette.setColor(QPalette::Disabled, QPalette::Button, window);
        palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x45, 0x45, 0x45));
        return palette;
    }
    return platform;
}

// An empty name stands for the light look and tells ApplyLook to return to the remembered style.
QString LookStyle(const TSystemLook& look) {
    // Fusion draws its frames and indicators from the window's colour made darker, which
    // vanishes on black; the Windows style draws them from the palette's edge colours.
    if (look.highContrast) {
        return QStringLiteral("Windows");
    }
    return look.dark ? QStringLiteral("Fusion") : QString();
}

namespace {

// The style Qt chose before the look changed it, for a return to the light look.
QString& PlatformStyle() {
    static QString name;
    return name;
}

}  // namespace

void ApplyLook(QApplication& application, const TSystemLook& look) {
    (void)application;
    // Taken on the first call, before setStyle below can run. Later calls find the name filled, so
    // a start in "windowsvista" that went to Fusion for dark still returns to "windowsvista".
    if (PlatformStyle().isEmpty() && QApplication::style()) {
        PlatformStyle() = QApplication::style()->name();
    }
    const QString style = LookStyle(look).isEmpty() ? PlatformStyle() : LookStyle(look);
    // Setting a style polishes all widgets again, so it is skipped when the name already matches.
    // Case is ignored because a style may report its name as "fusion".
    if (QApplication::style() &&
        QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(style);
    }
    // An empty palette gives the style's and platform's own back, once one of ours was set.
    static bool ours = false;
    // This comes after the style change because standardPalette is asked of the style now in use.
    // Going from dark to light clears our palette once; a second light call changes nothing.
    if (!LookStyle(look).isEmpty()) {
        QApplication::setPalette(LookPalette(look, QApplication::style()->standardPalette()));
        ours = true;
    } else if (ours) {
        QApplication::setPalette(QPalette());
        ours = false;
    }
}

#ifdef _WIN32

namespace {

// COLORREF keeps red in the lowest byte and QRgb keeps it above green and blue, so the value
// cannot be passed on as it is: pure red is 0x000000FF here and 0xFFFF0000 there.
QRgb SystemColour(int index) {
    const COLORREF colour = GetSysColor(index);
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Windows sends these to every top-level window when the apps' theme or high contrast changes.
class TSettingWatcher : public QAbstractNativeEventFilter {
  public:
    explicit TSettingWatcher(QApplication& application) : FApplication(application) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
        (void)type;
        (void)result;
        const bool changed = IsLookChange(message);
        if (changed && !FPending) {
            // Each window is sent one: the look is read once, after the messages.
            FPending = true;
            QTimer::singleShot(0, &FApplication, [this] {
                // Cleared before the look is applied, so that a change arriving meanwhile starts
                // another read. Ten windows' messages before the timer fires still cost one.
                FPending = false;
                ApplyLook(FApplication, ReadSystemLook());
            });
        }
        // False lets the message go on to Qt and its window; true would swallow it.
        return false;
    }

  private:
    QApplication& FApplication;
    bool FPending = false;
};

}  // namespace

// The message must point to a MSG. A colour change always counts, a setting change only for high
// contrast or the named theme setting; lParam may be zero, so it is tested before it is read as a
// string.
bool IsLookChange(const void* message) {
    const MSG* msg = static_cast<const MSG*>(message);
    return msg->message == WM_SYSCOLORCHANGE ||
           (msg->message == WM_SETTINGCHANGE &&
            (msg->wParam == SPI_SETHIGHCONTRAST ||
             (msg->lParam != 0 &&
              lstrcmpiW(reinterpret_cast<LPCWSTR>(msg->lParam), L"ImmersiveColorSet") == 0)));
}

TSystemLook ReadSystemLook() {
    TSystemLook look;
    HIGHCONTRASTW contrast{};
    // The call needs the structure's size filled in beforehand and fails without it.
    contrast.cbSize = sizeof(contrast);
    if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
        (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0) {
        look.highContrast = true;
        // The colours are read only while high contrast is on; otherwise they keep their initial
        // values, which LookPalette does not use.
        look.colours.window = SystemColour(COLOR_WINDOW);
        look.colours.windowText = SystemColour(COLOR_WINDOWTEXT);
        look.colours.buttonFace = SystemColour(COLOR_BTNFACE);
        look.colours.buttonText = SystemColour(COLOR_BTNTEXT);
        look.colours.highlight = SystemColour(COLOR_HIGHLIGHT);
        look.colours.highlightText = SystemColour(COLOR_HIGHLIGHTTEXT);
        look.colours.grayText = SystemColour(COLOR_GRAYTEXT);
        look.colours.hotLight = SystemColour(COLOR_HOTLIGHT);
    }
    DWORD light = 1;
    DWORD size = sizeof(light);
    // A value that is missing or not a DWORD makes the call fail and leaves dark as it was
    // initialised. A stored 0 means dark, anything else light.
    if (RegGetValueW(
            HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
            L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size) == ERROR_SUCCESS) {
        look.dark = light == 0;
    }
    return look;
}

void FollowSystemLook(QApplication& application) {
    ApplyLook(application, ReadSystemLook());
    // Qt keeps just the pointer to the filter, so the watcher must outlive this function. Being
    // static, it stays bound to the application of the first call.
    static TSettingWatcher watcher(application);
    application.installNativeEventFilter(&watcher);
}

#else

TSystemLook ReadSystemLook() {
    return {};
}

// With no filter installed and no look applied, Qt's own choice of style and palette stands.
void FollowSystemLook(QApplication& application) {
    (void)application;
}

#endif
