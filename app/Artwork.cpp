/*
 * Derives colours that keep a wanted contrast from the palette, and paints the banner, the logo
 * and the button glyphs. RelativeLuminance feeds Contrast, Contrast steers the search in Legible,
 * and LockedText and BannerColours get their colours through Legible. BannerPixmap and LogoPixmap
 * both start from BannerColours, so for one palette the logo's text colour is the one the banner's
 * gradient was fitted to. Nothing is kept between calls: after a palette change the caller has to
 * ask again.
 */
#include "Artwork.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

double RelativeLuminance(const QColor& colour) {
    // Undoes the sRGB transfer curve, as the weights below apply to linear light: a channel of 0.5
    // becomes about 0.214.
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    // The lighter one goes on top, so the order of the arguments does not matter. The 0.05 keeps
    // the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

namespace {

// A share of 0 gives from and 1 gives to. Opacity is dropped: the result is opaque.
QColor Mix(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                            float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

}  // namespace

QColor Legible(const QColor& colour, const QColor& against, double ratio) {
    // QColor(QRgb) ignores the alpha, so even a colour that needs no move comes back opaque.
    const QColor opaque = QColor(colour.rgb());
    if (Contrast(opaque, against) >= ratio) {
        return opaque;
    }
    // The smallest step towards white or black that reaches ratio keeps most of the hue.
    for (int step = 1; step <= 100; ++step) {
        // Black is tried first and wins when both ends reach ratio at the same step. Mid grey
        // (128) against white has a contrast of about 3.95; for 4.5 it is moved 8 steps towards
        // black, as 7 give about 4.48 and 8 about 4.56.
        for (const QColor& end : {QColor(Qt::black), QColor(Qt::white)}) {
            const QColor moved = Mix(opaque, end, step / 100.0);
            if (Contrast(moved, against) >= ratio) {
                return moved;
            }
        }
    }
    // Reached when not even pure black or white, tried at step 100, has the ratio, as with 8
    // against a middle grey. The better of the two always has a contrast of at least about 4.58,
    // the square root of 21.
    return Contrast(Qt::black, against) > Contrast(Qt::white, against) ? QColor(Qt::black)
                                                                       : QColor(Qt::white);
}

QColor LockedText(const QPalette& palette, QPalette::ColorRole role, double ratio) {
    QColor colour = palette.color(QPalette::Disabled, role);
    // Each move away from one ground may bring it nearer another: moved until all agree.
    for (int round = 0; round < 3; ++round) {
        // A style may shade a button's face towards the light colour.
        for (QPalette::ColorRole ground :
             {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::Light}) {
            // The colour is carried from one ground to the next. A round in which Legible hands it
            // back four times shows that it reads on all of them, and later rounds then change
            // nothing.
            colour = Legible(colour, palette.color(QPalette::Disabled, ground), ratio);
        }
    }
    return colour;
}

TBannerColours BannerColours(const QPalette& palette) {
    TBannerColours colours;
    // The text colour stays fixed, and both ends of the background are fitted to it.
    colours.text = QColor(palette.color(QPalette::Active, QPalette::HighlightedText).rgb());
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    // A margin over 4.5, so that the text's smoothed edges still stand out.
    colours.right = Legible(highlight, colours.text, 5.0);
    // A highlight that has a contrast of 8 already is returned for both ends, and the banner is
    // then one flat colour.
    colours.left = Legible(highlight, colours.text, 8.0);
    return colours;
}

QPixmap BannerPixmap(const QPalette& palette, int width, int height, qreal devicePixelRatio) {
    const TBannerColours colours = BannerColours(palette);
    // The image is sized in device pixels: 300 x 50 at a ratio of 1.5 makes 450 x 75.
    QImage image((QSizeF(width, height) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    // Set before the painter begins, which takes its scale from the image: the drawing below is
    // then in logical pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setColorAt(0, colours.left);
    gradient.setColorAt(1, colours.right);
    p.fillRect(QRectF(0, 0, width, height), gradient);
    p.end();
    return QPixmap::fromImage(image);
}

// The shapes' places follow box, but pen widths, corner radii and small insets are fixed in the
// painter's units, so they weigh more in a small box.
void DrawFilmAndCamera(QPainter& p, const QRectF& box, const QColor& outline) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF film(box.left(), box.top() + 2, box.width() * 0.62, box.height() - 4);
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawRoundedRect(film, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The logo's 48 x 40 box gives a film 29.76 wide and 36 high, so holes about 3.4 wide, (36 -
    // 6) / 4 = 7.5 apart.
    const double hole = film.width() / 7;
    for (int i = 0; i < 4; ++i) {
        const double y = film.top() + 3 + i * (film.height() - 6) / 4;
        p.drawRect(QRectF(film.left() + 2, y, hole * 0.8, hole * 0.8));
        p.drawRect(QRectF(film.right() - 2 - hole * 0.8, y, hole * 0.8, hole * 0.8));
    }
    p.setBrush(QColor(0x8e, 0xc5, 0xff));
    p.drawRect(film.adjusted(hole * 1.5, 3, -hole * 1.5, -3));

    // Drawn after the film, to lie over it: the body begins at 35% of the box's width, the film
    // ends at 62%.
    const QRectF body(box.left() + box.width() * 0.35, box.top() + box.height() * 0.42,
                      box.width() * 0.45, box.height() * 0.45);
    p.setBrush(QColor(0xf0, 0xa0, 0x20));
    p.setPen(QPen(outline, 1.5));
    p.drawRoundedRect(body, 2, 2);
    QPainterPath lens;
    lens.moveTo(body.right(), body.center().y() - body.height() * 0.2);
    lens.lineTo(box.right(), body.top());
    lens.lineTo(box.right(), body.bottom());
    lens.lineTo(body.right(), body.center().y() + body.height() * 0.2);
    lens.closeSubpath();
    p.drawPath(lens);
    p.restore();
}

QPixmap LogoPixmap(const QPalette& palette, qreal devicePixelRatio) {
    const TBannerColours colours = BannerColours(palette);
    QImage image((QSizeF(266, 46) * devicePixelRatio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage's pixels are uninitialised, and the drawing leaves much of them uncovered.
    image.fill(Qt::transparent);
    QPainter p(&image);
    DrawFilmAndCamera(p, QRectF(2, 3, 48, 40), colours.text);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colours.text);
    p.drawText(QRectF(60, 0, 204, 44), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quarvel"));
    p.end();
    return QPixmap::fromImage(image);
}

TGlyphColours GlyphColours(const QPalette& palette, bool disabled) {
    if (disabled) {
        // Without a fill, the ink alone has to show the shape, hence LockedText's contrast.
        return {LockedText(palette, QPalette::ButtonText), QColor(Qt::transparent)};
    }
    const QColor background = palette.color(QPalette::Active, QPalette::Button);
    const QColor ink = palette.color(QPalette::Active, QPalette::ButtonText);
    // The fill is the highlight, brought half-way to the background: a tint, not a shape of
    // its own, which the outline around it carries.
    QColor fill = palette.color(QPalette::Active, QPalette::Highlight);
    fill = QColor::fromRgbF((fill.redF() + background.redF()) / 2,
                            (fill.greenF() + background.greenF()) / 2,
                            (fill.blueF() + background.blueF()) / 2);
    return {ink, fill};
}

// The coordinates are fixed in a 16 x 16 space; the caller scales the painter for other sizes.
void DrawGlyph(QPainter& p, const QString& name, const TGlyphColours& colours) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colours.ink, 1.2));
    p.setBrush(colours.fill);
    if (name.startsWith(QLatin1String("folder"))) {
        QPainterPath back;
        back.moveTo(1.5, 13.5);
        back.lineTo(1.5, 3.5);
        back.lineTo(5.5, 3.5);
        back.lineTo(7, 5);
        back.lineTo(13.5, 5);
        back.lineTo(13.5, 13.5);
        back.closeSubpath();
        p.drawPath(back);
        // Painted over the back, whose lower part its fill hides; with a disabled glyph's
        // transparent fill the back's outline shows through.
        QPainterPath flap;
        flap.moveTo(1.5, 13.5);
        if (name == QLatin1String("folder-open")) {
            flap.lineTo(4, 7.5);
            flap.lineTo(15, 7.5);
        } else {
            flap.lineTo(1.5, 6.5);
            flap.lineTo(13.5, 6.5);
        }
        flap.lineTo(13.5, 13.5);
        flap.closeSubpath();
        p.drawPath(flap);
    } else if (name == QLatin1String("pause")) {
        p.drawRoundedRect(QRectF(3.5, 2.5, 3, 11), 0.8, 0.8);
        p.drawRoundedRect(QRectF(9.5, 2.5, 3, 11), 0.8, 0.8);
    } else if (name == QLatin1String("resume")) {
        QPainterPath triangle;
        triangle.moveTo(4.5, 2.5);
        triangle.lineTo(13, 8);
        triangle.lineTo(4.5, 13.5);
        triangle.closeSubpath();
        p.drawPath(triangle);
    } else {  // when-done: a screen on its stand
        // Any name not matched above ends up here too.
        p.drawRoundedRect(QRectF(1.5, 2.5, 13, 9), 1, 1);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3.5, 4.5, 9, 5));
        p.setBrush(colours.fill);
        p.drawRect(QRectF(6.5, 11.5, 3, 2));
        p.drawRoundedRect(QRectF(4.5, 13.5, 7, 1.5), 0.5, 0.5);
    }
    p.restore();
}
