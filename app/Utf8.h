#pragma once

#include <QString>
#include <string>
#include <string_view>

// Text crosses between Qt (QString) and job:: (UTF-8 std::string) only through these.
inline std::string Utf8(const QString& text) {
    return text.toStdString();
}

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
