#include "Desktop.h"

#ifdef QUARVEL_HAS_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#endif

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, which they need.
#include <powrprof.h>
#endif

#include "AppTitle.h"
#include "PlainText.h"

namespace {

// A message box centred on the screen rather than over its owner.
class TScreenCentredBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (const QScreen* shown_on = screen()) {
            move(shown_on->availableGeometry().center() - rect().center());
        }
    }
};

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
    TScreenCentredBox box(icon, kAppTitle, QString(), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);  // names are shown as they are, never as markup
    box.setText(text);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

// Where the entry the dialog reports stands in our list. With the patterns hidden the dialog
// reports an entry by its description alone, the text before its last " (".
int FilterPosition(const QStringList& nameFilters, const QString& selected) {
    for (int i = 0; i < nameFilters.size(); ++i) {
        const QString& filter = nameFilters[i];
        if (filter == selected ||
            filter.left(filter.lastIndexOf(QStringLiteral(" ("))) == selected) {
            return i;
        }
    }
    return 0;
}

// Qt's own dialog lets several files be picked only in its ExistingFiles mode, which also
// refuses a typed name of a file that does not exist. Its lists are made to take several
// instead, so that a single typed name is still accepted as before; the name box then holds
// the picked names quoted, which the dialog reads back as several files. The platform's own
// dialog on Windows offers no such choice and stays with one file.
void AllowSeveralFiles(QFileDialog& dialog) {
    for (auto* view : dialog.findChildren<QAbstractItemView*>()) {
        if (view->objectName() == QLatin1String("listView") ||
            view->objectName() == QLatin1String("treeView")) {
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        }
    }
}

}  // namespace

// What keeps the computer awake: on Linux the lock logind hands out (a descriptor held open)
// or, where logind is not reached, the desktop's screen-saver cookie; on Windows the thread's
// execution state. Answers come later, so this outlives the desktop object that asked.
struct TQtDesktop::TAwake {
    bool wanted = false;
    bool asking = false;
#ifdef QUARVEL_HAS_DBUS
    QDBusUnixFileDescriptor lock;
    std::optional<uint> cookie;
#endif
};

TQtDesktop::TQtDesktop() : FAwake(std::make_shared<TAwake>()) {}

// Whether the notification server reads markup in bodies, asked once and answered later;
// until then bodies are escaped, as most servers read markup. Asked when a run starts, long
// before its end is told, and not while the window is first shown: connecting to the session
// bus is a round trip that start-up need not wait for.
void TQtDesktop::AskNotificationCapabilities() {
#ifdef QUARVEL_HAS_DBUS
    if (FCapabilitiesAsked) {
        return;
    }
    FCapabilitiesAsked = true;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetCapabilities"));
    auto* answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(answer, &QDBusPendingCallWatcher::finished,
                     [markup = FBodyMarkup](QDBusPendingCallWatcher* watcher) {
                         const QDBusPendingReply<QStringList> reply = *watcher;
                         if (reply.isValid()) {
                             *markup = reply.value().contains(QStringLiteral("body-markup"));
                         }
                         watcher->deleteLater();
                     });
#endif
}
TQtDesktop::~TQtDesktop() = default;

void TQtDesktop::ShowMessage(QWidget* owner, const QString& text) {
    ShowBox(owner, QMessageBox::NoIcon, text);
}

bool TQtDesktop::AskGoOn(QWidget* owner, const QString& text) {
    TScreenCentredBox box(QMessageBox::Question, kAppTitle, QString(), QMessageBox::NoButton,
                          owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(QCoreApplication::translate("TXvidForm", "The work was interrupted:") +
                QStringLiteral("\n") + text);
    QPushButton* go_on = box.addButton(QCoreApplication::translate("TXvidForm", "&Continue"),
                                       QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("TXvidForm", "&Discard"),
                                         QMessageBox::DestructiveRole);
    box.setDefaultButton(go_on);
    box.setEscapeButton(discard);
    box.exec();
    return box.clickedButton() != discard;
}

void TQtDesktop::ShowError(QWidget* owner, const QString& text) {
    ShowBox(owner, QMessageBox::Critical, text);
}

std::optional<TOpenFileChoice> TQtDesktop::ChooseOpenFile(QWidget* owner,
                                                          const TOpenFileRequest& request) {
    // A new dialog each time: it lists the folder as it is now, and nothing typed into an
    // earlier, cancelled one comes back. What is remembered comes in with the request.
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name of a file that does not exist is accepted; Convert refuses it later.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The entries show their own descriptions, which already name their patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
#ifndef Q_OS_WIN
    // Qt's own dialog matches patterns regardless of case; the GTK one does not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog.setNameFilters(request.nameFilters);
    dialog.selectNameFilter(request.nameFilters.value(request.filterIndex));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.selectedFile.isEmpty()) {
        dialog.selectFile(request.selectedFile);
    }
    if (request.several) {
        AllowSeveralFiles(dialog);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    TOpenFileChoice choice;
    choice.file = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    if (request.several) {
        for (const QString& file : dialog.selectedFiles()) {
            choice.files << QDir::toNativeSeparators(file);
        }
    }
    choice.filterIndex = FilterPosition(request.nameFilters, dialog.selectedNameFilter());
    return choice;
}

std::optional<QString> TQtDesktop::ChooseFolder(QWidget* owner, const QString& title,
                                                const QString& startFolder) {
    const QString folder = QFileDialog::getExistingDirectory(owner, title, startFolder);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(folder);
}

bool TQtDesktop::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void TQtDesktop::Notify(const QString& title, const QString& text) {
#ifdef QUARVEL_HAS_DBUS
    // org.freedesktop.Notifications.Notify, without waiting for an answer: a desktop without
    // the service simply shows nothing.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    call << QStringLiteral("Quarvel") << uint(0) << QStringLiteral("quarvel") << title
         << NotificationBody(text, *FBodyMarkup) << QStringList() << QVariantMap() << int(-1);
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
#else
    Q_UNUSED(title);
    Q_UNUSED(text);
#endif
}

#ifdef QUARVEL_HAS_DBUS
namespace {

void AskScreenSaver(const std::shared_ptr<TQtDesktop::TAwake>& awake);

void Release(TQtDesktop::TAwake& awake) {
    awake.lock = QDBusUnixFileDescriptor();  // closing it ends logind's inhibitor
    if (awake.cookie) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("UnInhibit"));
        call << *awake.cookie;
        QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
        awake.cookie.reset();
    }
}

// Answered: kept if still wanted, else given back at once.
template <typename Take>
void WhenAnswered(const QDBusPendingCall& pending, const std::shared_ptr<TQtDesktop::TAwake>& awake,
                  Take take) {
    auto* watcher = new QDBusPendingCallWatcher(pending);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [awake, take](QDBusPendingCallWatcher* answer) {
                         take(*answer);
                         answer->deleteLater();
                     });
}

void AskLogind(const std::shared_ptr<TQtDesktop::TAwake>& awake) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("Quarvel")
         << QCoreApplication::translate("TQtDesktop", "A video is being converted")
         << QStringLiteral("block");
    WhenAnswered(QDBusConnection::systemBus().asyncCall(call), awake,
                 [awake](const QDBusPendingCallWatcher& answer) {
                     const QDBusPendingReply<QDBusUnixFileDescriptor> reply = answer;
                     if (!reply.isValid()) {
                         AskScreenSaver(awake);
                         return;
                     }
                     awake->asking = false;
                     if (awake->wanted) {
                         awake->lock = reply.value();
                     }
                 });
}

void AskScreenSaver(const std::shared_ptr<TQtDesktop::TAwake>& awake) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.ScreenSaver"),
        QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Inhibit"));
    call << QStringLiteral("Quarvel")
         << QCoreApplication::translate("TQtDesktop", "A video is being converted");
    WhenAnswered(QDBusConnection::sessionBus().asyncCall(call), awake,
                 [awake](const QDBusPendingCallWatcher& answer) {
                     const QDBusPendingReply<uint> reply = answer;
                     awake->asking = false;
                     if (!reply.isValid()) {
                         return;  // nothing to keep the computer awake with: it runs as before
                     }
                     awake->cookie = reply.value();
                     if (!awake->wanted) {
                         Release(*awake);
                     }
                 });
}

}  // namespace
#endif

void TQtDesktop::KeepAwake(bool on) {
    TAwake& awake = *FAwake;
    if (awake.wanted == on) {
        return;
    }
    awake.wanted = on;
    if (on) {
        AskNotificationCapabilities();
    }
#ifdef Q_OS_WIN
    SetThreadExecutionState(on ? ES_CONTINUOUS | ES_SYSTEM_REQUIRED : ES_CONTINUOUS);
#elif defined(QUARVEL_HAS_DBUS)
    if (!on) {
        Release(awake);
        return;
    }
    if (!awake.asking && !awake.lock.isValid() && !awake.cookie) {
        awake.asking = true;
        AskLogind(FAwake);
    }
#endif
}

void TQtDesktop::EndSession(TSessionEnd how) {
#ifdef Q_OS_WIN
    if (how == TSessionEnd::Sleep) {
        SetSuspendState(FALSE, FALSE, FALSE);
        return;
    }
    // Shutting down needs the privilege, which every user has but must switch on.
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        TOKEN_PRIVILEGES privileges{};
        privileges.PrivilegeCount = 1;
        privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
        if (LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege",
                                  &privileges.Privileges[0].Luid)) {
            AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
        }
        CloseHandle(token);
    }
    ExitWindowsEx(EWX_SHUTDOWN | EWX_POWEROFF,
                  SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_FLAG_PLANNED);
#elif defined(QUARVEL_HAS_DBUS)
    // Interactive: where the policy wants it, the user is asked; nothing is forced.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"),
        how == TSessionEnd::Sleep ? QStringLiteral("Suspend") : QStringLiteral("PowerOff"));
    call << true;
    QDBusConnection::systemBus().call(call, QDBus::NoBlock);
#else
    (void)how;
#endif
}
