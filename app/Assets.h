#pragma once

#include <QIcon>
#include <QString>

// A button's glyph (Artwork.h's DrawGlyph names), drawn when it is shown: at the ratio of the
// screen it is drawn on, in the application palette's colours of the moment, normal or
// disabled.
QIcon AssetIcon(const QString& name);

// The program's icon at every size drawn (16 to 256 pixels), read by Qt's built-in PNG reader
// alone: a plain QPixmap(path) first asks every image plugin installed whether it can read
// PNG, which loads each plugin and its libraries: milliseconds of start-up for nothing.
QIcon ProgramIcon();
