#pragma once

#include <QString>

// Names and converter text are shown as the text they are. Qt takes a string that looks like
// markup for rich text in tooltips and message boxes, and notification servers read markup in
// a notification's body: a file named "<img src=x.jpg>" would show a picture.

// A tooltip that is drawn as the plain text given, line breaks kept.
inline QString PlainToolTip(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QLatin1String("<p style='white-space:pre'>") + html + QLatin1String("</p>");
}

// A notification's body, escaped for a server that reads markup in it (the desktop
// notification interface's "body-markup"); as it is for one that shows text as it stands.
inline QString NotificationBody(const QString& text, bool server_reads_markup) {
    if (!server_reads_markup) {
        return text;
    }
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('&')) {
            escaped += QLatin1String("&amp;");
        } else if (c == QLatin1Char('<')) {
            escaped += QLatin1String("&lt;");
        } else if (c == QLatin1Char('>')) {
            escaped += QLatin1String("&gt;");
        } else {
            escaped += c;
        }
    }
    return escaped;
}
