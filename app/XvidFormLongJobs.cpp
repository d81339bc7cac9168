// Long jobs, as people leave them: the converter paused and resumed, the computer kept awake
// while a job or queue runs, and what it does when they are done.
#include <QActionGroup>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "Assets.h"
#include "Utf8.h"
#include "XvidUnit.h"

namespace {

struct TWhenDoneItem {
    TXvidForm::TWhenDone choice;
    const char* caption;  // in the menu
    const char* doing;    // the countdown's line: "Shutting down in 60 s. Press Cancel to stay."
};

constexpr TWhenDoneItem kWhenDoneItems[] = {
    {TXvidForm::TWhenDone::Nothing, QT_TRANSLATE_NOOP("TXvidForm", "When done: do nothing"), ""},
    {TXvidForm::TWhenDone::Quit, QT_TRANSLATE_NOOP("TXvidForm", "When done: quit Quarvel"),
     QT_TRANSLATE_N_NOOP("TXvidForm", "Quitting in %n s. Press Cancel to stay.")},
    {TXvidForm::TWhenDone::Sleep, QT_TRANSLATE_NOOP("TXvidForm", "When done: sleep"),
     QT_TRANSLATE_N_NOOP("TXvidForm", "Sleeping in %n s. Press Cancel to stay.")},
    {TXvidForm::TWhenDone::ShutDown, QT_TRANSLATE_NOOP("TXvidForm", "When done: shut down"),
     QT_TRANSLATE_N_NOOP("TXvidForm", "Shutting down in %n s. Press Cancel to stay.")},
};

const TWhenDoneItem& ItemOf(TXvidForm::TWhenDone choice) {
    for (const TWhenDoneItem& item : kWhenDoneItems) {
        if (item.choice == choice) {
            return item;
        }
    }
    return kWhenDoneItems[0];
}

constexpr const char* kStopCaption = QT_TRANSLATE_NOOP("TXvidForm", "&Stop");

const QKeySequence kPauseKey(Qt::CTRL | Qt::Key_P);

}  // namespace

void TXvidForm::CreateLongJobControls() {
    // In the direction panel, right of the bar.
    PauseButton = new QToolButton(Panel1);
    PauseButton->setObjectName(QStringLiteral("PauseButton"));
    PauseButton->setGeometry(436, 5, 20, 20);
    PauseButton->setAutoRaise(true);
    connect(PauseButton, &QToolButton::clicked, this,
            [this] { Guarded([this] { PauseButtonClick(); }); });

    WhenDoneButton = new QToolButton(Panel1);
    WhenDoneButton->setObjectName(QStringLiteral("WhenDoneButton"));
    WhenDoneButton->setGeometry(459, 5, 20, 20);
    WhenDoneButton->setAutoRaise(true);
    WhenDoneButton->setIcon(AssetIcon(QStringLiteral("when-done")));
    WhenDoneButton->setPopupMode(QToolButton::InstantPopup);
    WhenDoneButton->setAccessibleName(tr("When done"));
    auto* menu = new QMenu(WhenDoneButton);
    auto* group = new QActionGroup(menu);
    for (const TWhenDoneItem& item : kWhenDoneItems) {
        QAction* action = menu->addAction(tr(item.caption));
        action->setCheckable(true);
        action->setData(int(item.choice));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice = item.choice] {
            Guarded([this, choice] { ChooseWhenDone(choice); });
        });
    }
    WhenDoneButton->setMenu(menu);

    CountdownTimer = new QTimer(this);
    CountdownTimer->setObjectName(QStringLiteral("CountdownTimer"));
    CountdownTimer->setInterval(1000);
    connect(CountdownTimer, &QTimer::timeout, this,
            [this] { Guarded([this] { CountdownTimerTimer(); }); });

    ChooseWhenDone(TWhenDone::Nothing);
    ShowPauseButton();
}

// Pause while the job runs, Resume while it is paused; nothing between jobs.
void TXvidForm::ShowPauseButton() {
    const bool paused = FRun->Paused();
    PauseButton->setEnabled(paused || (FRun->Running() && !FRun->RunningFiles().empty()));
    PauseButton->setIcon(AssetIcon(paused ? QStringLiteral("resume") : QStringLiteral("pause")));
    const QString what = paused ? tr("Resume") : tr("Pause");
    // A button's setText() replaces its shortcut with the text's mnemonic, which "Pause" has
    // none of: the key is set after the text, every time.
    PauseButton->setText(what);
    PauseButton->setShortcut(kPauseKey);
    PauseButton->setAccessibleName(what);
    PauseButton->setToolTip(tr("%1 (%2)").arg(what, kPauseKey.toString(QKeySequence::NativeText)));
}

void TXvidForm::PauseButtonClick() {
    const auto now = job::ConversionJob::Clock::now();
    if (FRun->Paused()) {
        if (FRun->Resume(now)) {
            FServices.desktop->KeepAwake(true);
        }
    } else if (FRun->Pause(now)) {
        // A paused job loses nothing when the computer sleeps: it goes on after waking.
        FServices.desktop->KeepAwake(false);
    }
    ShowPauseButton();
    if (FRun->Running()) {
        ShowProgress();
    }
}

void TXvidForm::ChooseWhenDone(TWhenDone choice) {
    FWhenDone = choice;
    const TWhenDoneItem& item = ItemOf(choice);
    for (QAction* action : WhenDoneButton->menu()->actions()) {
        action->setChecked(action->data().toInt() == int(choice));
    }
    WhenDoneButton->setToolTip(tr(item.caption));
    WhenDoneButton->setAccessibleDescription(tr(item.caption));
    // Pressed in while something other than nothing is chosen.
    WhenDoneButton->setCheckable(true);
    WhenDoneButton->setChecked(choice != TWhenDone::Nothing);
}

void TXvidForm::RunStarted() {
    if (FMode == TMode::CountingDown) {
        CancelCountdown(tr("Cancelled: a new conversion has started."));
    }
    FServices.desktop->KeepAwake(true);
}

void TXvidForm::RunEnded(bool stopped) {
    FServices.desktop->KeepAwake(false);
    if (stopped || FWhenDone == TWhenDone::Nothing) {
        return;
    }
    // Announced in the window, counted down by its own timer: nothing modal waits for anybody.
    SetMode(TMode::CountingDown);
    FCountdownLeft = std::max(1, FServices.whenDoneCountdownSeconds);
    AddLogLine(Utf8(tr(ItemOf(FWhenDone).doing, nullptr, FCountdownLeft)));
    StopButton->setText(tr("Cancel (%n)", nullptr, FCountdownLeft));
    StopButton->setEnabled(true);
    CountdownTimer->start();
}

void TXvidForm::CountdownTimerTimer() {
    if (FMode != TMode::CountingDown) {
        CountdownTimer->stop();
        return;
    }
    --FCountdownLeft;
    if (FCountdownLeft > 0) {
        StopButton->setText(tr("Cancel (%n)", nullptr, FCountdownLeft));
        return;
    }
    CountdownTimer->stop();
    SetMode(TMode::Idle);
    StopButton->setText(tr(kStopCaption));
    StopButton->setEnabled(false);
    CarryOutWhenDone();
}

void TXvidForm::CancelCountdown(const QString& why) {
    CountdownTimer->stop();
    SetMode(TMode::Idle);
    FCountdownLeft = 0;
    StopButton->setText(tr(kStopCaption));
    StopButton->setEnabled(false);
    ChooseWhenDone(TWhenDone::Nothing);
    AddLogLine(Utf8(why));
}

// Carried out once: the next job's end does nothing unless it is chosen again.
void TXvidForm::CarryOutWhenDone() {
    const TWhenDone choice = FWhenDone;
    ChooseWhenDone(TWhenDone::Nothing);
    switch (choice) {
        case TWhenDone::Nothing:
            break;
        case TWhenDone::Quit:
            close();
            break;
        case TWhenDone::Sleep:
            AddLogLine(Utf8(tr("The computer was asked to sleep.")));
            FServices.desktop->EndSession(TDesktop::TSessionEnd::Sleep);
            break;
        case TWhenDone::ShutDown:
            AddLogLine(Utf8(tr("The computer was asked to shut down.")));
            FServices.desktop->EndSession(TDesktop::TSessionEnd::ShutDown);
            break;
    }
}
