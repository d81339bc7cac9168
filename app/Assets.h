#pragma once

#include <QPixmap>
#include <QString>

// One of the program's own pictures (assets/NAME.png, built in), read by Qt's built-in PNG
// reader alone. A plain QPixmap(path) first asks every image plugin installed whether it can
// read PNG, which loads each plugin and its libraries: milliseconds of start-up for nothing.
QPixmap AssetPixmap(const QString& name);
