#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>

#include "FakeConverterProcess.h"
#include "FakeDesktop.h"
#include "XvidUnit.h"
#include "process/ConverterContract.h"

// A window with a scripted desktop and converter, an application folder holding the
// companion files, and a work folder for inputs and outputs.
// Both folders have spaces and Cyrillic and CJK letters in their names, so every test also
// shows that such paths reach the converter and come back intact.
struct FormFixture {
    QTemporaryDir appDir{QDir::tempPath() + QStringLiteral("/Quarvel app Программа 程序-XXXXXX")};
    QTemporaryDir workDir{QDir::tempPath() + QStringLiteral("/work Видео 動画-XXXXXX")};
    FakeDesktop* desktop = nullptr;
    std::shared_ptr<FakeConverterState> converter = std::make_shared<FakeConverterState>();
    std::unique_ptr<TXvidForm> form;

    // The scripted converter is the conversion alone: the window does not ask it first what the
    // input holds, unless lookFirst says so.
    // partsWidth: the most parts a long file is converted in (0: as the machine takes).
    explicit FormFixture(std::function<std::unique_ptr<job::ConverterProcess>()> makeProcess = {},
                         bool lookFirst = false, std::size_t queueWidth = 1,
                         std::size_t partsWidth = 0) {
        for (auto name : job::kCompanionFiles) {
            Touch(appDir.filePath(QString::fromLatin1(name.data(), qsizetype(name.size()))));
        }
        auto fakeDesktop = std::make_unique<FakeDesktop>();
        desktop = fakeDesktop.get();
        TXvidFormServices services;
        services.desktop = std::move(fakeDesktop);
        services.makeProcess = makeProcess ? std::move(makeProcess) : [state = converter] {
            return std::make_unique<FakeConverterProcess>(state);
        };
        services.executablePath = appDir.filePath(QStringLiteral("quarvel"));
        services.lookAtInputFirst = lookFirst;
        services.whenDoneCountdownSeconds = 1;  // counted down by the window's own timer
        services.queueWidth = queueWidth;       // one scripted converter: one file at a time
        services.partsWidth = partsWidth;
        form = std::make_unique<TXvidForm>(std::move(services));
    }

    static QString Touch(const QString& path, const QByteArray& content = {}) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return QDir::toNativeSeparators(path);
    }

    QString WorkFolder() const {
        return QDir::toNativeSeparators(workDir.path()) + QDir::separator();
    }
    QString Input(const QString& name = QStringLiteral("clip.avi")) {
        return Touch(workDir.filePath(name), "input");
    }

    // Fills the window for an Xvid-to-Video job of the given kind into the work folder.
    void PrepareJob(int format = 3, const QString& input = {}) {
        form->OpenEdit->setText(input.isEmpty() ? Input() : input);
        form->OutputEdit->setText(WorkFolder());
        if (format >= 0) {
            form->FormatButtons->button(format)->setChecked(true);
        }
    }

    QString LogShown() const;
};

#include <QPlainTextEdit>

inline QString FormFixture::LogShown() const {
    return form->LogMemo->toPlainText();
}
