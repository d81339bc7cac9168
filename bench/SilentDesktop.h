/*
 * Answers the window's desktop requests at once, so an unattended run is never held up: texts go
 * to stderr, apart from the figures on stdout, both choosers report that nothing was chosen, and
 * opening a URL claims success without opening anything.
 */
#pragma once

#include <cstdio>

#include "Desktop.h"

// A desktop for the benchmarks: no dialog ever waits, and an error is printed.
class SilentDesktop : public TDesktop {
  public:
    void ShowMessage(QWidget*, const QString& text) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    void ShowError(QWidget*, const QString& text) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
    std::optional<TOpenFileChoice> ChooseOpenFile(QWidget*, const TOpenFileRequest&) override {
        return std::nullopt;
    }
    std::optional<QString> ChooseFolder(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    bool OpenUrl(const QUrl&) override { return true; }
    void Notify(const QString&, const QString&) override {}
};
