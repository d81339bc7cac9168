#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>

class QWidget;

// Everything the window asks of the desktop that would block or leave the program: message
// boxes, the open dialog, the folder browser and the web browser. Tests give the window a
// scripted implementation so that no modal dialog ever waits for a person.
struct TOpenFileRequest {
    QStringList nameFilters;  // in the dialog's own form, in the order shown
    QString defaultSuffix;    // without the dot; empty for none
    QString selectedFile;     // the last confirmed file, empty before the first
    int filterIndex = 0;      // position of the filter entry in use then
    bool several = false;     // more than one file may be chosen
};

struct TOpenFileChoice {
    QString file;  // the first file chosen
    int filterIndex = 0;
    QStringList files;  // every file chosen, when several were asked for; else empty
};

class TDesktop {
  public:
    virtual ~TDesktop() = default;

    // The program's message box: no icon, one OK button, captioned "Quarvel".
    virtual void ShowMessage(QWidget* owner, const QString& text) = 0;
    // An unexpected error from a handler: critical icon, captioned "Quarvel".
    virtual void ShowError(QWidget* owner, const QString& text) = 0;
    virtual std::optional<TOpenFileChoice> ChooseOpenFile(QWidget* owner,
                                                          const TOpenFileRequest& request) = 0;
    // A folder, in the platform's form; nothing when the user cancels.
    virtual std::optional<QString> ChooseFolder(QWidget* owner, const QString& title,
                                                const QString& startFolder) = 0;
    // The start's one question of an interrupted run (what it was, how far it got): true to
    // go on with it (the default button, which a desktop that asks nobody takes), false to
    // discard what it left.
    virtual bool AskGoOn(QWidget* owner, const QString& text) {
        (void)owner;
        (void)text;
        return true;
    }
    // False when the desktop has nothing to open the address with.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // A desktop notification (on Linux through the desktop's notification service, when there
    // is one); nothing where there is none.
    virtual void Notify(const QString& title, const QString& text) = 0;
    // Keeps the computer from sleeping while a job runs (on: taken; off: released); where
    // the system offers no way, nothing happens and nothing is said. Taking or releasing
    // twice is once.
    virtual void KeepAwake(bool on) { (void)on; }
    // Asks the system to sleep or to shut down, as its own menu would: never forced, so that
    // the system may still ask its user or refuse.
    enum class TSessionEnd { Sleep, ShutDown };
    virtual void EndSession(TSessionEnd how) { (void)how; }
};

// The real desktop.
class TQtDesktop : public TDesktop {
  public:
    TQtDesktop();
    ~TQtDesktop() override;

    void ShowMessage(QWidget* owner, const QString& text) override;
    void ShowError(QWidget* owner, const QString& text) override;
    bool AskGoOn(QWidget* owner, const QString& text) override;
    std::optional<TOpenFileChoice> ChooseOpenFile(QWidget* owner,
                                                  const TOpenFileRequest& request) override;
    std::optional<QString> ChooseFolder(QWidget* owner, const QString& title,
                                        const QString& startFolder) override;
    bool OpenUrl(const QUrl& url) override;
    void Notify(const QString& title, const QString& text) override;
    void KeepAwake(bool on) override;
    void EndSession(TSessionEnd how) override;

    struct TAwake;  // what keeps the computer awake, and the answers still to come

  private:
    void AskNotificationCapabilities();

    std::shared_ptr<TAwake> FAwake;
    // Whether the notification server reads markup in bodies: asked once, answered later.
    std::shared_ptr<bool> FBodyMarkup = std::make_shared<bool>(true);
    bool FCapabilitiesAsked = false;
};
