#include "Desktop.h"

#ifdef QUARVEL_HAS_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

#include <QAbstractItemView>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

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

TQtDesktop::TQtDesktop() {
#ifdef QUARVEL_HAS_DBUS
    // Whether the notification server reads markup in bodies, asked once and answered later;
    // until then bodies are escaped, as most servers read markup.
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
