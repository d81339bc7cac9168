/*
 * Supplies the button glyphs as icons painted on demand, and the program's icon from PNG
 * resources. AssetIcon wraps a name in an engine; when Qt paints the icon, paint turns the logical
 * rectangle into device pixels and asks pixmap, which takes the palette's present colours and has
 * DrawGlyph draw what FMade does not hold yet.
 */
#include "Assets.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "Artwork.h"

namespace {

// Has to match the 16 x 16 space of DrawGlyph's coordinates.
constexpr int kGlyphSize = 16;

class TGlyphIconEngine : public QIconEngine {
  public:
    explicit TGlyphIconEngine(QString name) : FName(std::move(name)) {}

    // size is in device pixels: the logical size times the ratio of the screen drawn on.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        (void)state;
        if (size.isEmpty()) {
            return QPixmap();
        }
        // Square and at most 64: 100 x 40 gives 40, 200 x 200 gives 64.
        const int side = std::min({size.width(), size.height(), kGlyphSize * 4});
        const qreal ratio = std::max<qreal>(1.0, qreal(side) / kGlyphSize);
        const TGlyphColours colours =
            GlyphColours(QGuiApplication::palette(), mode == QIcon::Disabled);
        // Made once for each ratio and colours: a palette's change draws it anew.
        const QString key = QStringLiteral("%1 %2 %3 %4")
                                .arg(side)
                                .arg(ratio, 0, 'f', 3)
                                .arg(colours.ink.rgba())
                                .arg(colours.fill.rgba());
        // A missing key inserts a null pixmap, which marks a picture still to be drawn. The
        // reference stays valid because nothing else is inserted before the return.
        QPixmap& made = FMade[key];
        if (made.isNull()) {
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.scale(qreal(side) / kGlyphSize, qreal(side) / kGlyphSize);
            DrawGlyph(painter, FName, colours);
            painter.end();
            made = QPixmap::fromImage(image);
        }
        return made;
    }

    // Never enlarges: 24 x 24 gives 16 x 16, while 12 x 20 gives 12 x 12.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize logical(kGlyphSize, kGlyphSize);
        return logical.width() > size.width() || logical.height() > size.height()
                   ? logical.scaled(size, Qt::KeepAspectRatio)
                   : logical;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        // Set on this copy only; the picture in FMade keeps its own ratio.
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(kGlyphSize, kGlyphSize)};
    }
    QIconEngine* clone() const override { return new TGlyphIconEngine(*this); }
    QString key() const override { return QStringLiteral("TGlyphIconEngine"); }

  private:
    QString FName;
    QHash<QString, QPixmap> FMade;
};

QImage ReadPng(const QString& resource) {
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    // A failed read gives a null image, which QIcon::addPixmap ignores: that size is then left
    // out.
    return reader.read();
}

}  // namespace

QIcon AssetIcon(const QString& name) {
    // The icon takes ownership of the engine.
    return QIcon(new TGlyphIconEngine(name));
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addPixmap(
            QPixmap::fromImage(ReadPng(QStringLiteral(":/assets/icons/quarvel-%1.png").arg(size))));
    }
    return icon;
}
