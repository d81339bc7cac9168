#include "Assets.h"

#include <QImageReader>

QPixmap AssetPixmap(const QString& name) {
    QImageReader reader(QStringLiteral(":/assets/%1.png").arg(name), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
