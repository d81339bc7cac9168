// Draws the window's artwork into assets/, each picture once at its size and once at twice it
// (name@2x.png, for screens scaled by more than 100 %), and the program's Windows icon.
// Run it again after changing a drawing:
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

// Every drawing is made on its 1x grid; scale only multiplies the canvas.
QImage Banner(int scale) {
    QImage image(532 * scale, 66 * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.scale(scale, scale);
    QLinearGradient gradient(0, 0, 532, 0);
    gradient.setColorAt(0, QColor(0x0b, 0x2f, 0x7a));
    gradient.setColorAt(1, QColor(0x5c, 0x9c, 0xe6));
    p.fillRect(QRectF(0, 0, 532, 66), gradient);
    QLinearGradient shine(0, 0, 0, 66);
    shine.setColorAt(0, QColor(255, 255, 255, 60));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, 532, 66), shine);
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

QImage Logo(int scale) {
    QImage image = Canvas(266, 46, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    DrawFilmAndCamera(p, QRectF(2, 3, 48, 40));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QRectF(62, 2, 204, 44), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quarvel"));
    p.setPen(Qt::white);
    p.drawText(QRectF(60, 0, 204, 44), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quarvel"));
    return image;
}

// A 16 x 16 folder; open shows its front flap tilted back.
QImage Folder(bool open, bool disabled, int scale) {
    QImage image = Canvas(16, 16, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline = disabled ? QColor(0x80, 0x80, 0x80) : QColor(0x8a, 0x6a, 0x00);
    const QBrush back = disabled ? QBrush(Qt::NoBrush) : QBrush(QColor(0xe8, 0xc2, 0x3a));
    const QBrush front = disabled ? QBrush(Qt::NoBrush) : QBrush(QColor(0xff, 0xdd, 0x55));
    p.setPen(QPen(outline, 1));
    p.setBrush(back);
    QPainterPath tab;
    tab.moveTo(1.5, 13.5);
    tab.lineTo(1.5, 3.5);
    tab.lineTo(5.5, 3.5);
    tab.lineTo(7, 5);
    tab.lineTo(13.5, 5);
    tab.lineTo(13.5, 13.5);
    tab.closeSubpath();
    p.drawPath(tab);
    p.setBrush(front);
    QPainterPath flap;
    if (open) {
        flap.moveTo(1.5, 13.5);
        flap.lineTo(4, 7.5);
        flap.lineTo(15, 7.5);
        flap.lineTo(13.5, 13.5);
    } else {
        flap.moveTo(1.5, 13.5);
        flap.lineTo(1.5, 6.5);
        flap.lineTo(13.5, 6.5);
        flap.lineTo(13.5, 13.5);
    }
    flap.closeSubpath();
    p.drawPath(flap);
    return image;
}

// The 16 x 16 glyphs of the bar's two buttons: Pause's two bars, Resume's triangle, and "When
// done"'s screen on its stand. Drawn here rather than taken from the icon theme, whose look-up
// on the way to the first window is a search through every folder of every theme.
QImage Glyph(const QString& name, bool disabled, int scale) {
    QImage image = Canvas(16, 16, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline = disabled ? QColor(0x80, 0x80, 0x80) : QColor(0x1c, 0x34, 0x66);
    const QBrush fill =
        disabled ? QBrush(QColor(0xd4, 0xd4, 0xd4)) : QBrush(QColor(0x3d, 0x6e, 0xc8));
    p.setPen(QPen(outline, 1));
    p.setBrush(fill);
    if (name == QLatin1String("pause")) {
        p.drawRoundedRect(QRectF(3.5, 2.5, 3, 11), 0.8, 0.8);
        p.drawRoundedRect(QRectF(9.5, 2.5, 3, 11), 0.8, 0.8);
    } else if (name == QLatin1String("resume")) {
        QPainterPath triangle;
        triangle.moveTo(4.5, 2.5);
        triangle.lineTo(13, 8);
        triangle.lineTo(4.5, 13.5);
        triangle.closeSubpath();
        p.drawPath(triangle);
    } else {
        p.drawRoundedRect(QRectF(1.5, 2.5, 13, 9), 1, 1);
        p.setBrush(disabled ? QBrush(Qt::white) : QBrush(QColor(0xbf, 0xdc, 0xff)));
        p.drawRect(QRectF(3.5, 4.5, 9, 5));
        p.setBrush(fill);
        p.drawRect(QRectF(6.5, 11.5, 3, 2));
        p.drawRoundedRect(QRectF(4.5, 13.5, 7, 1.5), 0.5, 0.5);
    }
    return image;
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
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
        ok = ok && Banner(scale).save(out.filePath("banner" + suffix)) &&
             Logo(scale).save(out.filePath("logo" + suffix));
        for (bool open : {true, false}) {
            const QString name = open ? "folder-open" : "folder-closed";
            ok = ok && Folder(open, false, scale).save(out.filePath(name + suffix)) &&
                 Folder(open, true, scale).save(out.filePath(name + "-disabled" + suffix));
        }
        for (const QString name : {"pause", "resume", "when-done"}) {
            ok = ok && Glyph(name, false, scale).save(out.filePath(name + suffix)) &&
                 Glyph(name, true, scale).save(out.filePath(name + "-disabled" + suffix));
        }
    }
    // The icon theme's sizes: installed on Linux desktops, and the window's own icon.
    out.mkpath(QStringLiteral("icons"));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        ok = ok && Icon(size).save(out.filePath(QStringLiteral("icons/quarvel-%1.png").arg(size)));
    }
    // Explorer's sizes at 100 % to 200 % (16 to 32 in lists, 48 to 96 as icons, 256 as tiles).
    ok = ok && SaveIco(out.filePath("quarvel.ico"), {16, 20, 24, 32, 40, 48, 64, 96, 128, 256});
    return ok ? 0 : 1;
}
