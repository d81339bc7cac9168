#include "Assets.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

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

QIcon AssetIcon(const QString& name) {
    // 1x and 2x, and each screen's own ratio: at 125 % Qt would otherwise take the 1x picture
    // and let the painter stretch it without filtering.
    QList<qreal> ratios{1.0, 2.0};
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (!ratios.contains(screen->devicePixelRatio())) {
            ratios << screen->devicePixelRatio();
        }
    }
    QIcon icon;
    const QString disabled = name + QStringLiteral("-disabled");
    for (qreal ratio : ratios) {
        icon.addPixmap(AssetPixmap(name, ratio), QIcon::Normal);
        icon.addPixmap(AssetPixmap(disabled, ratio), QIcon::Disabled);
    }
    return icon;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addPixmap(
            QPixmap::fromImage(ReadPng(QStringLiteral(":/assets/icons/quarvel-%1.png").arg(size))));
    }
    return icon;
}
