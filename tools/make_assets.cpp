// Draws the program's icon into assets/, at each size it is installed at and as the Windows
// icon; the window's other pictures are drawn from the palette (app/Artwork.cpp) as shown.
// Run it again after changing the drawing:
//   build/tools/quarvel_make_assets assets
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage Canvas(int width, int height, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A film frame with sprocket holes and a small camera in front of it.
void DrawFilmAndCamera(QPainter& p, const QRectF& box) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF film(box.left(), box.top() + 2, box.width() * 0.62, box.height() - 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawRoundedRect(film, 3, 3);
    p.setBrush(Qt::white);
    const double hole = film.width() / 7;
    for (int i = 0; i < 4; ++i) {
        const double y = film.top() + 3 + i * (film.height() - 6) / 4;
        p.drawRect(QRectF(film.left() + 2, y, hole * 0.8, hole * 0.8));
        p.drawRect(QRectF(film.right() - 2 - hole * 0.8, y, hole * 0.8, hole * 0.8));
    }
    p.setBrush(QColor(0x8e, 0xc5, 0xff));
    p.drawRect(film.adjusted(hole * 1.5, 3, -hole * 1.5, -3));

    const QRectF body(box.left() + box.width() * 0.35, box.top() + box.height() * 0.42,
                      box.width() * 0.45, box.height() * 0.45);
    p.setBrush(QColor(0xf0, 0xa0, 0x20));
    p.setPen(QPen(QColor(0x60, 0x30, 0x00), 1.2));
    p.drawRoundedRect(body, 2, 2);
    QPainterPath lens;
    lens.moveTo(body.right(), body.center().y() - body.height() * 0.2);
    lens.lineTo(box.right(), body.top());
    lens.lineTo(box.right(), body.bottom());
    lens.lineTo(body.right(), body.center().y() + body.height() * 0.2);
    lens.closeSubpath();
    p.drawPath(lens);
}

// The program icon, drawn on a 64-pixel grid and scaled to size.
QImage Icon(int size = 64) {
    QImage image = Canvas(size, size, 1);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient gradient(0, 0, 64, 64);
    gradient.setColorAt(0, QColor(0x0b, 0x2f, 0x7a));
    gradient.setColorAt(1, QColor(0x5c, 0x9c, 0xe6));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
    DrawFilmAndCamera(p, QRectF(8, 10, 50, 44));
    return image;
}

// A Windows icon file whose images are PNG, as Windows Vista and later read them: the
// header, one 16-byte entry a size (0 stands for 256), then the pictures.
bool SaveIco(const QString& file, const QList<int>& sizes) {
    QList<QByteArray> pictures;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!Icon(size).save(&buffer, "PNG")) {
            return false;
        }
        pictures << png;
    }
    QByteArray ico;
    auto put16 = [&ico](quint32 value) {
        ico.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    };
    auto put32 = [&put16](quint32 value) {
        put16(value & 0xffff);
        put16(value >> 16);
    };
    put16(0);  // reserved
    put16(1);  // an icon
    put16(quint32(sizes.size()));
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        ico.append(char(sizes[i] % 256)).append(char(sizes[i] % 256));
        ico.append(char(0)).append(char(0));  // no palette, reserved
        put16(1);                             // planes
        put16(32);                            // bits a pixel
        put32(quint32(pictures[i].size()));
        put32(offset);
        offset += quint32(pictures[i].size());
    }
    for (const QByteArray& picture : pictures) {
        ico.append(picture);
    }
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(ico) == ico.size();
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets"));
    bool ok = true;
    // The icon theme's sizes: installed on Linux desktops, and the window's own icon.
    out.mkpath(QStringLiteral("icons"));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        ok = ok && Icon(size).save(out.filePath(QStringLiteral("icons/quarvel-%1.png").arg(size)));
    }
    // Explorer's sizes at 100 % to 200 % (16 to 32 in lists, 48 to 96 as icons, 256 as tiles).
    ok = ok && SaveIco(out.filePath("quarvel.ico"), {16, 20, 24, 32, 40, 48, 64, 96, 128, 256});
    return ok ? 0 : 1;
}
