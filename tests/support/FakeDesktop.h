#pragma once

#include <QStringList>
#include <functional>
#include <memory>

#include "Desktop.h"

// Answers the window's dialogs from a script and records what was shown.
class FakeDesktop : public TDesktop {
  public:
    QStringList messages;
    QStringList errors;
    QList<QUrl> openedUrls;
    bool urlsOpen = true;       // false: the desktop has nothing to open them with
    QStringList notifications;  // "title: text"

    QList<TOpenFileChoice> openAnswers;  // none left, or an empty file: cancel
    QList<TOpenFileRequest> openRequests;
    QStringList folderAnswers;  // none left, or an empty folder: cancel
    QStringList folderTitles;
    QStringList folderStarts;

    // Runs while a message box is "open", for example to let timer ticks happen.
    std::function<void(const QString&)> whileMessageShown;
    std::function<void()> beforeOpenAnswer;
    std::function<void(const QString&)> whileErrorShown;

    QStringList questions;  // the start's question of an interrupted run
    bool goOn = true;       // its answer: Continue, else Discard

    bool AskGoOn(QWidget*, const QString& text) override {
        questions << text;
        return goOn;
    }

    void ShowMessage(QWidget*, const QString& text) override {
        messages << text;
        if (whileMessageShown) {
            whileMessageShown(text);
        }
    }
    void ShowError(QWidget*, const QString& text) override {
        errors << text;
        if (whileErrorShown) {
            whileErrorShown(text);
        }
    }

    std::optional<TOpenFileChoice> ChooseOpenFile(QWidget*,
                                                  const TOpenFileRequest& request) override {
        openRequests << request;
        if (beforeOpenAnswer) {
            beforeOpenAnswer();
        }
        const TOpenFileChoice answer =
            openAnswers.isEmpty() ? TOpenFileChoice{} : openAnswers.takeFirst();
        if (answer.file.isEmpty()) {
            return std::nullopt;
        }
        return answer;
    }

    std::optional<QString> ChooseFolder(QWidget*, const QString& title,
                                        const QString& startFolder) override {
        folderTitles << title;
        folderStarts << startFolder;
        const QString answer = folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
        if (answer.isEmpty()) {
            return std::nullopt;
        }
        return answer;
    }

    bool OpenUrl(const QUrl& url) override {
        openedUrls << url;
        return urlsOpen;
    }
    void Notify(const QString& title, const QString& text) override {
        notifications << title + ": " + text;
    }
    // "taken" and "released", in order, each only when it changes; kept apart, so that it can
    // be read after the window that owns this desktop has gone.
    std::shared_ptr<QStringList> awake = std::make_shared<QStringList>();
    bool KeptAwake() const { return !awake->isEmpty() && awake->last() == "taken"; }
    void KeepAwake(bool on) override {
        if (on != KeptAwake()) {
            *awake << (on ? QStringLiteral("taken") : QStringLiteral("released"));
        }
    }
    QList<TSessionEnd> sessionEnds;
    void EndSession(TSessionEnd how) override { sessionEnds << how; }
};
