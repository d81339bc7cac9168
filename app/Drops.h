#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QMimeData;

// What may be taken from a drop on the window or an address list.

// The local files and folders that the addresses name, if they all name existing ones; a web
// address or a missing file among them gives nothing.
std::optional<QStringList> AcceptedInputFiles(const QList<QUrl>& urls);

// The same for what is dropped on the window.
std::optional<QStringList> DroppedFiles(const QMimeData* data);

// The first dropped local file whose name is not valid text (on Linux, not UTF-8), as near as
// text can show it; such a drop is refused with a message rather than taken as another name.
std::optional<QString> NotTextName(const QMimeData* data);
