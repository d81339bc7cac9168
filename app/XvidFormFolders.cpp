// Folders given to the window: read with their subfolders on a thread of their own, so that
// a large tree or a slow disk never holds the window up, and handed back to it whole.
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "FolderReading.h"
#include "Utf8.h"
#include "XvidUnit.h"

void TXvidForm::TakeInputs(const QStringList& names) {
    StopReadingFolders();
    auto reading = std::make_unique<TFolderReading>();
    reading->direction = SelectedDirection();
    bool folders = false;
    for (const QString& name : names) {
        const bool folder = QFileInfo(name).isDir();
        folders = folders || folder;
        reading->given.push_back({QDir::toNativeSeparators(name), folder, {}});
    }
    if (!folders) {
        if (!names.isEmpty()) {
            ChooseInputFiles(names);
        }
        return;
    }
    TFolderReading* read = reading.get();
    read->thread.reset(QThread::create([this, read] {
        for (TFolderReading::Given& given : read->given) {
            if (given.folder) {
                given.take = job::TakeFolder(Utf8(given.name), read->direction, &read->stop);
            }
        }
        // Queued to the window's thread; the window waits for this thread before it goes, and
        // a call still queued then goes with it.
        QMetaObject::invokeMethod(
            this, [this, read] { Guarded([this, read] { FoldersRead(read); }); },
            Qt::QueuedConnection);
    }));
    FReading = std::move(reading);
    ConvertButton->setEnabled(false);
    read->thread->start();
}

// Its thread ends at the next entry it reads; what it read is not taken.
void TXvidForm::StopReadingFolders() {
    if (FReading) {
        FReading->stop = true;
        FGivenUp.push_back(std::move(FReading));
        SetMode(FMode);  // Convert takes what is chosen now
    }
}

void TXvidForm::FoldersRead(TFolderReading* reading) {
    if (FReading.get() != reading) {
        // Given up for a newer one: its thread has ended, so it can go.
        std::erase_if(FGivenUp, [reading](const auto& held) { return held.get() == reading; });
        return;
    }
    const std::unique_ptr<TFolderReading> read = std::move(FReading);
    SetMode(FMode);
    if (QueueRunning()) {
        return;
    }
    QStringList files;
    std::vector<std::string> subfolders;
    std::string said;
    for (const TFolderReading::Given& given : read->given) {
        if (!given.folder) {
            files << given.name;
            subfolders.emplace_back();
            continue;
        }
        for (const job::FolderFile& file : given.take.files) {
            files << FromUtf8(file.path);
            subfolders.push_back(file.subfolder);
        }
        const std::string line = job::NotTakenLine(given.take);
        if (!line.empty()) {
            said += (said.empty() ? "" : "\r\n") + line;
        }
    }
    if (!files.isEmpty()) {
        ChooseInputFiles(files, std::move(subfolders));
    }
    if (!said.empty()) {
        AddLogLine(said);
    }
}
