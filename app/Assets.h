#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// One of the program's own pictures (assets/NAME.png, built in), read by Qt's built-in PNG
// reader alone. A plain QPixmap(path) first asks every image plugin installed whether it can
// read PNG, which loads each plugin and its libraries: milliseconds of start-up for nothing.
//
// On a screen scaled by more than 100 % the picture is made from NAME@2x.png at exactly the
// screen's device pixels, so it is as sharp as the text beside it at 125 %, 150 % or 200 %.
QPixmap AssetPixmap(const QString& name, qreal devicePixelRatio);
QPixmap AssetPixmap(const QString& name);  // at the application's device pixel ratio

// A button's picture and its disabled form, each made when first drawn, at the ratio of the
// screen it is drawn on.
QIcon AssetIcon(const QString& name);

// The program's icon at every size drawn (16 to 256 pixels).
QIcon ProgramIcon();
