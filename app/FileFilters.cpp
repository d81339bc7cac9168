/*
 * Turns "Video|*.avi;*.mp4|All|*.*" into Qt's entries "Video (*.avi *.mp4)" and "All (*)", keeping
 * their order.
 */
#include "FileFilters.h"

QStringList ToNameFilters(QStringView filter) {
    const QList<QStringView> parts = filter.split(u'|');
    QStringList nameFilters;
    // Steps by pairs; a last description without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (QStringView pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            // In Qt's dialog "*.*" would skip names without a dot.
            patterns << (pattern == u"*.*" ? QStringLiteral("*") : pattern.toString());
        }
        nameFilters << parts[i].toString() + QStringLiteral(" (") + patterns.join(u' ') +
                           QStringLiteral(")");
    }
    return nameFilters;
}
