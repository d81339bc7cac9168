#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QString>

class QPainter;

// The window's own pictures, drawn from the palette at the ratio they are shown at, so that
// they keep their contrast in a light, a dark or a high-contrast palette and their edges at
// every scale.

// WCAG 2's relative luminance and the contrast of two colours (1 to 21), opacity ignored.
double RelativeLuminance(const QColor& colour);
double Contrast(const QColor& one, const QColor& other);

// colour, made lighter or darker, whichever reaches it first, until its contrast against
// against is at least ratio; colour itself when it has that already.
QColor Legible(const QColor& colour, const QColor& against, double ratio);

// A locked control's colour for role (WindowText, Text or ButtonText): the palette's disabled
// one, made to read at ratio against the disabled window, button, base and light colour (a
// button's face may be shaded towards it) it may be drawn on.
// Fainter than the enabled text where that reads better, but never unreadable.
QColor LockedText(const QPalette& palette, QPalette::ColorRole role, double ratio = 5.0);

// The banner's colours: its background from the palette's highlight at the left and right
// ends, and its text, at a contrast of at least 4.5 against both.
struct TBannerColours {
    QColor left;
    QColor right;
    QColor text;
};
TBannerColours BannerColours(const QPalette& palette);

QPixmap BannerPixmap(const QPalette& palette, int width, int height, qreal devicePixelRatio);
// The logo: the film and camera, outlined in the banner's text colour, and the program's name.
QPixmap LogoPixmap(const QPalette& palette, qreal devicePixelRatio);

// The colours a glyph is drawn in: its outline (what carries its shape) and its fill.
struct TGlyphColours {
    QColor ink;
    QColor fill;
};
// A glyph on a button: the button's text colour for the outline, the highlight for the fill;
// a disabled one is outlined in the locked button text colour and not filled.
TGlyphColours GlyphColours(const QPalette& palette, bool disabled);
// A 16 x 16 glyph ("folder-open", "folder-closed", "pause", "resume", "when-done") drawn
// into painter's 16 x 16 logical pixels.
void DrawGlyph(QPainter& painter, const QString& name, const TGlyphColours& colours);

// The film frame and camera of the logo and the program's icon, in box.
void DrawFilmAndCamera(QPainter& painter, const QRectF& box, const QColor& outline);
