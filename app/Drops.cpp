/*
 * Turns addresses into native paths, all or nothing, and separately looks for a local name that
 * text cannot carry. DroppedFiles and NotTextName do not call each other, so a caller needs both
 * answers about a drop.
 */
#include "Drops.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>

#include "log/ConverterTextDecoder.h"

// A list that is returned has at least one entry, in the order given, with duplicates kept.
std::optional<QStringList> AcceptedInputFiles(const QList<QUrl>& urls) {
    if (urls.isEmpty()) {
        return std::nullopt;
    }
    QStringList files;
    for (const QUrl& url : urls) {
        const QFileInfo entry(url.toLocalFile());
        if (!url.isLocalFile() || !(entry.isFile() || entry.isDir())) {
            return std::nullopt;
        }
        files << QDir::toNativeSeparators(url.toLocalFile());
    }
    return files;
}

std::optional<QStringList> DroppedFiles(const QMimeData* data) {
    if (!data || !data->hasUrls()) {
        return std::nullopt;
    }
    return AcceptedInputFiles(data->urls());
}

std::optional<QString> NotTextName(const QMimeData* data) {
    if (!data || !data->hasUrls()) {
        return std::nullopt;
    }
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) {
            continue;
        }
#ifdef _WIN32
        const QString path = url.toLocalFile();
        // Windows names are 16-bit units and may hold half a surrogate pair, such as D800 alone.
        if (!QStringView(path).isValidUtf16()) {
            return QDir::toNativeSeparators(path);
        }
#else
        // The name's own bytes, before they are decoded into text that would name another file.
        const QByteArray bytes =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        // Decoding "a%FFb" gives the three bytes 61 FF 62; a valid prefix shorter than three
        // reports the name.
        if (job::ValidUtf8Prefix(std::string_view(bytes.constData(), std::size_t(bytes.size()))) !=
            std::size_t(bytes.size())) {
            return url.toLocalFile();
        }
#endif
    }
    return std::nullopt;
}
