// What the window shows of a job: the bar with its outcome, the queue's label in the input
// box, and a word to the desktop when a job ends unseen.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <functional>

#include "AppTitle.h"
#include "PlainText.h"
#include "Utf8.h"
#include "XvidUnit.h"
#include "base/Paths.h"

void TXvidForm::ShowJobStarted() {
    StopButton->setEnabled(true);
    ShowPauseButton();
    ShowProgress();
    LookSoonWhileAsked();
}

// The bar keeps a job's outcome until the next Convert or a change of direction.
void TXvidForm::ShowJobEnded(job::JobOutcome outcome) {
    using job::JobOutcome;
    StopButton->setEnabled(false);
    ProgressBar->setToolTip(QString());  // the estimate's work is done
    ShowPauseButton();
    OpenFolderButton->setEnabled(outcome == JobOutcome::Written || outcome == JobOutcome::Short);
    const int reached = ProgressBar->maximum() == 0 ? 0 : ProgressBar->value();
    ProgressBar->setRange(0, 1000);
    switch (outcome) {
        case JobOutcome::Written:
            ProgressBar->setValue(1000);
            SetProgressText(FromUtf8(job::ProgressText(1.0, std::nullopt)));  // "100%"
            break;
        case JobOutcome::Short: {
            const double share = FRun->LatestJob()->Progress().Fraction().value_or(0);
            ProgressBar->setValue(int(share * 1000));
            SetProgressText(tr("Short: %1% of the input").arg(int(share * 100)));
            break;
        }
        case JobOutcome::Failed:
            ProgressBar->setValue(reached);
            SetProgressText(tr("Failed"));
            break;
        case JobOutcome::Stopped:
            ProgressBar->setValue(reached);
            SetProgressText(tr("Stopped"));
            break;
        case JobOutcome::CannotStart:
        case JobOutcome::Refused:
            ShowNoOutcome();
            return;  // said in a message box
        case JobOutcome::NoOutput:
        case JobOutcome::None:
            ProgressBar->setValue(0);
            SetProgressText(tr("No output"));
            break;
    }
    TellWhenUnseen(EndedText(outcome));
}

void TXvidForm::ShowQueueEnded() {
    const job::InputQueue& queue = FRun->Queue();
    StopButton->setEnabled(false);
    ProgressBar->setToolTip(QString());
    ShowPauseButton();
    OpenFolderButton->setEnabled(!FRun->LastWritten().empty());
    const std::size_t written = queue.Count(job::FileOutcome::Written);
    // Stopped before any file's turn, no file is Stopped, but the queue was.
    const bool stopped = FRun->StopRequested() || queue.Count(job::FileOutcome::Stopped) > 0;
    const int reached = ProgressBar->maximum() == 0 ? 0 : ProgressBar->value();
    ProgressBar->setRange(0, 1000);
    if (written == queue.Size()) {
        ProgressBar->setValue(1000);
        SetProgressText(FromUtf8(job::ProgressText(1.0, std::nullopt)));  // "100%"
    } else {
        ProgressBar->setValue(stopped ? reached : int(1000 * written / queue.Size()));
        SetProgressText(stopped
                            ? tr("Stopped")
                            : tr("%n of %1 converted", nullptr, int(written)).arg(queue.Size()));
    }
    TellWhenUnseen(stopped
                       ? tr("Conversion stopped")
                       : tr("%n of %1 files converted", nullptr, int(written)).arg(queue.Size()));
}

QString TXvidForm::EndedText(job::JobOutcome outcome) const {
    switch (outcome) {
        case job::JobOutcome::Written:
        case job::JobOutcome::Short:
            return tr("%1 written").arg(FromUtf8(job::FileNamePart(Utf8(FOutputFile))));
        case job::JobOutcome::Failed:
        case job::JobOutcome::CannotStart:
            return tr("Conversion failed");
        case job::JobOutcome::Stopped:
            return tr("Conversion stopped");
        case job::JobOutcome::Refused:
            return FromUtf8(FRun->LatestJob()->Reason());
        case job::JobOutcome::NoOutput:
        case job::JobOutcome::None:
            break;
    }
    return tr("Conversion wrote no output");
}

// A job's end seen by nobody: the window asks for attention the platform's way (the task-bar
// entry flashes on Windows, the urgency hint on Linux) and the desktop shows a notification.
void TXvidForm::TellWhenUnseen(const QString& outcome) {
    if (isActiveWindow()) {
        return;
    }
    QApplication::alert(this);
    FServices.desktop->Notify(kAppTitle, outcome);
}

void TXvidForm::ShowNoOutcome() {
    ProgressBar->setToolTip(QString());
    ProgressBar->setRange(0, 1000);
    ProgressBar->setValue(0);
    SetProgressText(QString());
}

// The bar's text is literal (it has no "%p" for the bar to fill in), and a screen reader is
// told it, not only the value.
void TXvidForm::SetProgressText(const QString& text) {
    ProgressBar->setFormat(text);
    ProgressBar->setAccessibleDescription(text);
}

void TXvidForm::ShowProgress() {
    const std::optional<double> fraction = FRun->Fraction();
    const auto now = job::ConversionJob::Clock::now();
    // The outputs' size when done, once it can be told from what is written (an estimate).
    const std::optional<double> size = FRun->ExpectedSize(now);
    ProgressBar->setToolTip(size ? PlainToolTip(FromUtf8(job::ExpectedSizeText(*size)))
                                 : QString());
    // While paused the time left stands still: the running time leaves the pause out.
    const auto shown = [this](const std::string& text) {
        return FRun->Paused() ? tr("Paused · %1").arg(FromUtf8(text)) : FromUtf8(text);
    };
    if (QueueRunning()) {
        // The whole queue's share and time left, with the file's number; each file weighs
        // its length, and the rate is the whole queue's.
        const job::InputQueue& queue = FRun->Queue();
        const double done = fraction.value_or(0);
        ProgressBar->setRange(0, 1000);
        ProgressBar->setValue(int(done * 1000));
        SetProgressText(
            shown(job::QueueProgressText(FRun->AtFile(), queue.Size(), done, FRun->TimeLeft(now))));
        return;
    }
    if (!fraction && !FRun->Paused()) {
        ProgressBar->setRange(0, 0);  // length unknown: a busy indicator
        SetProgressText(QString());
        ProgressBar->setAccessibleDescription(tr("Converting"));
        return;
    }
    const double done = fraction.value_or(0);
    ProgressBar->setRange(0, 1000);
    ProgressBar->setValue(int(done * 1000));
    SetProgressText(shown(job::ProgressText(done, FRun->TimeLeft(now))));
}

namespace {

// The most files a tooltip lists; a longer queue shows those around the current one.
constexpr qsizetype kListedFiles = 15;

// Only the files listed are looked up, so that a queue of thousands costs a tick nothing.
QString FileList(qsizetype count, const std::function<QString(qsizetype)>& file,
                 qsizetype current) {
    const qsizetype first =
        std::clamp<qsizetype>(current - 2, 0, std::max<qsizetype>(count - kListedFiles, 0));
    const qsizetype end = std::min(count, first + kListedFiles);
    QStringList lines;
    if (first > 0) {
        lines << TXvidForm::tr("   … %n before", nullptr, int(first));
    }
    for (qsizetype i = first; i < end; ++i) {
        lines << (i == current ? QStringLiteral("\u25B8 ") : QStringLiteral("   ")) + file(i);
    }
    if (end < count) {
        lines << TXvidForm::tr("   … %n more", nullptr, int(count - end));
    }
    return lines.join('\n');
}

}  // namespace

// "2 of 5" at the right end of the input box, with the files in its tooltip; nothing for one
// file. The box's text stops short of the label.
void TXvidForm::ShowQueueLabel() {
    qsizetype count = FInputs.size();
    std::function<QString(qsizetype)> file = [this](qsizetype i) { return FInputs[i]; };
    qsizetype current = 0;
    qsizetype last = 0;  // the last file converting now, for a queue that runs several
    if (QueueRunning()) {
        const std::vector<job::QueuedFile>& queued = FRun->Queue().Files();
        count = qsizetype(queued.size());
        file = [&queued](qsizetype i) { return FromUtf8(queued[std::size_t(i)].input); };
        current = qsizetype(FRun->AtFile());
        if (!FRun->RunningFiles().empty()) {
            last = qsizetype(FRun->RunningFiles().back());
        }
    }
    if (count < 2) {
        QueueLabel->hide();
        QueueLabel->setToolTip(QString());
        OpenEdit->setTextMargins(0, 0, 0, 0);
        OpenEdit->setToolTip(QString());
        return;
    }
    QueueLabel->setText(last > current
                            ? TXvidForm::tr("%1–%2 of %3").arg(current + 1).arg(last + 1).arg(count)
                            : TXvidForm::tr("%1 of %2").arg(current + 1).arg(count));
    const QString list = FileList(count, file, current);
    QueueLabel->setToolTip(PlainToolTip(list));
    QueueLabel->setAccessibleDescription(list);
    OpenEdit->setToolTip(PlainToolTip(list));
    const int width = QueueLabel->fontMetrics().horizontalAdvance(QueueLabel->text()) + 8;
    QueueLabel->setGeometry(OpenEdit->width() - width - 2, 2, width, OpenEdit->height() - 4);
    OpenEdit->setTextMargins(0, 0, width, 0);
    QueueLabel->show();
}
