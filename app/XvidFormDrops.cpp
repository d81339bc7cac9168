// Files given to the window from outside: named on the command line or dropped on it. They
// are taken exactly as files chosen in the open dialog.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include "FileChecks.h"
#include "Utf8.h"
#include "XvidUnit.h"

QStringList TXvidForm::OpenFromCommandLine(const QStringList& paths, const QStringList& notText) {
    QStringList files;
    QStringList refused;
    for (const QString& name : notText) {
        refused << QStringLiteral("Not taken: %1 (%2)").arg(name, FromUtf8(job::kNotTextMessage));
    }
    for (const QString& path : paths) {
        if (notText.contains(path)) {
            continue;  // its text names another file, which may well exist
        }
        const QFileInfo entry(path);
        const QString shown = QDir::toNativeSeparators(path);
        if (entry.isFile()) {
            files << QDir::toNativeSeparators(entry.absoluteFilePath());
        } else if (entry.isDir()) {
            refused << QStringLiteral("Not taken: %1 (a folder)").arg(shown);
        } else if (entry.exists()) {
            refused << QStringLiteral("Not taken: %1 (not a file)").arg(shown);
        } else {
            refused << QStringLiteral("Not taken: %1 (no such file)").arg(shown);
        }
    }
    if (!files.isEmpty()) {
        ChooseInputFiles(files);
    }
    for (const QString& line : refused) {
        AddLogLine(Utf8(line));
    }
    return refused;
}

// Files are taken, and names that are not text are answered, unless a queue runs.
bool TXvidForm::TakesDrop(const QMimeData* data) const {
    return !QueueRunning() && (DroppedFiles(data) || NotTextName(data));
}

void TXvidForm::dragEnterEvent(QDragEnterEvent* event) {
    if (TakesDrop(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TXvidForm::dragMoveEvent(QDragMoveEvent* event) {
    if (TakesDrop(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TXvidForm::dropEvent(QDropEvent* event) {
    Guarded([&] {
        if (QueueRunning()) {
            return;
        }
        if (const std::optional<QString> name = NotTextName(event->mimeData())) {
            event->acceptProposedAction();
            ShowMessage(FromUtf8(job::kNotTextMessage) + "\n" + *name);
            return;
        }
        if (const std::optional<QStringList> files = DroppedFiles(event->mimeData())) {
            event->acceptProposedAction();
            ChooseInputFiles(*files);
        }
    });
}
