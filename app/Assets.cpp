#include "Assets.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace {

QImage ReadPng(const QString& resource) {
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QPixmap AssetPixmap(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio <= 1.0) {
        return QPixmap::fromImage(ReadPng(QStringLiteral(":/assets/%1.png").arg(name)));
    }
    QImage image = ReadPng(QStringLiteral(":/assets/%1@2x.png").arg(name));
    if (image.isNull()) {
        return QPixmap();
    }
    // Smoothly down to the screen's own pixels: drawn at a ratio other than 2, a 2x picture
    // would be scaled by the painter without filtering.
    const QSize logical = image.size() / 2;
    const QSize device = (QSizeF(logical) * devicePixelRatio).toSize();
    if (device != image.size()) {
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}

QPixmap AssetPixmap(const QString& name) {
    return AssetPixmap(name, qApp ? qApp->devicePixelRatio() : 1.0);
}

namespace {

// A picture and its disabled form, each made when it is first drawn and at the ratio it is
// drawn at (AssetPixmap: 1x, or the 2x picture brought down to the screen's own pixels), so
// that start-up decodes only what the window shows.
class TAssetIconEngine : public QIconEngine {
  public:
    explicit TAssetIconEngine(QString name) : FName(std::move(name)) {}

    // size is in device pixels: the logical size times the ratio of the screen drawn on.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        (void)state;
        const QSize logical = LogicalSize();
        if (logical.isEmpty() || size.isEmpty()) {
            return QPixmap();
        }
        const qreal ratio = std::max<qreal>(1.0, qreal(size.width()) / logical.width());
        const bool disabled = mode == QIcon::Disabled;
        const QString key = QStringLiteral("%1 %2").arg(disabled).arg(ratio, 0, 'f', 3);
        QPixmap& made = FMade[key];
        if (made.isNull()) {
            made = AssetPixmap(disabled ? FName + QStringLiteral("-disabled") : FName, ratio);
        }
        if (made.width() > size.width() || made.height() > size.height()) {
            return made.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return made;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize logical = LogicalSize();
        return logical.width() > size.width() || logical.height() > size.height()
                   ? logical.scaled(size, Qt::KeepAspectRatio)
                   : logical;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {LogicalSize()}; }
    QIconEngine* clone() const override { return new TAssetIconEngine(*this); }
    QString key() const override { return QStringLiteral("TAssetIconEngine"); }

  private:
    // The 1x picture's size, from its header alone.
    QSize LogicalSize() {
        if (!FLogical.isValid()) {
            QImageReader reader(QStringLiteral(":/assets/%1.png").arg(FName), "png");
            reader.setAutoDetectImageFormat(false);
            FLogical = reader.size();
        }
        return FLogical;
    }

    QString FName;
    QSize FLogical;
    QHash<QString, QPixmap> FMade;
};

}  // namespace

QIcon AssetIcon(const QString& name) {
    return QIcon(new TAssetIconEngine(name));
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addPixmap(
            QPixmap::fromImage(ReadPng(QStringLiteral(":/assets/icons/quarvel-%1.png").arg(size))));
    }
    return icon;
}
