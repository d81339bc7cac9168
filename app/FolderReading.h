#pragma once

#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

#include "XvidUnit.h"
#include "run/FolderInputs.h"

// Names given together, the folders among them read on a thread of its own (XvidFormFolders.cpp).
struct TXvidForm::TFolderReading {
    struct Given {
        QString name;
        bool folder = false;
        job::FolderTake take;  // a folder's, once read
    };
    std::vector<Given> given;
    job::Direction direction = job::Direction::XvidToVideo;
    std::atomic<bool> stop{false};
    std::unique_ptr<QThread> thread;

    ~TFolderReading() {
        if (thread) {
            stop = true;
            thread->wait();
        }
    }
};
