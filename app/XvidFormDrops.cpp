// Files and folders given to the window from outside: named on the command line or dropped on
// it. Files are taken exactly as files chosen in the open dialog, folders with their files.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSet>
#include <QUrl>

#include "Utf8.h"
#include "XvidUnit.h"
#include "base/FileChecks.h"
#include "base/LogText.h"
#include "base/Words.h"

// Each name is looked at once, and what is refused is written into the log in one update, so
// that a command line of thousands of names costs in proportion to their number.
QStringList TXvidForm::OpenFromCommandLine(const QStringList& paths, const QStringList& notText) {
    QStringList files;
    QStringList refused;
    const QSet<QString> notTextNames(notText.begin(), notText.end());
    for (const QString& name : notText) {
        refused
            << tr("Not taken: %1 (%2)").arg(name, FromUtf8(job::Words::tr(job::kNotTextMessage)));
    }
    for (const QString& given : paths) {
        if (notTextNames.contains(given)) {
            continue;  // its text names another file, which may well exist
        }
        // A file's address, as a file manager or browser hands it, names that file (unless a
        // file of that very name is there).
        QString path = given;
        if (given.startsWith(QLatin1String("file:")) && !QFileInfo::exists(given)) {
            const QUrl url(given);
            if (url.isValid() && url.isLocalFile()) {
                path = url.toLocalFile();
            }
        }
        const QFileInfo entry(path);
        const QString shown = FromUtf8(job::DefusedName(Utf8(QDir::toNativeSeparators(path))));
        if (entry.isFile() || entry.isDir()) {
            files << QDir::toNativeSeparators(entry.absoluteFilePath());
        } else if (entry.exists()) {
            refused << tr("Not taken: %1 (not a file)").arg(shown);
        } else {
            refused << tr("Not taken: %1 (no such file)").arg(shown);
        }
    }
    if (!files.isEmpty()) {
        TakeInputs(files);
    }
    if (!refused.isEmpty()) {
        AddLogLine(Utf8(refused.join(QLatin1String("\r\n"))));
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
            ShowMessage(FromUtf8(job::Words::tr(job::kNotTextMessage)) + "\n" + *name);
            return;
        }
        if (const std::optional<QStringList> files = DroppedFiles(event->mimeData())) {
            event->acceptProposedAction();
            TakeInputs(*files);
        }
    });
}
