// Several files converted in turn by the window's one job.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "FormTexts.h"
#include "Utf8.h"
#include "XvidUnit.h"
#include "media/ConversionRules.h"
#include "output/OutputNaming.h"
#include "run/QueueWidth.h"

namespace {

// The most files of a queue refused in one tick: a queue of files that are gone costs the
// window a bounded amount per tick.
constexpr std::size_t kRefusalsPerTick = 100;

// A name whose suffix tells the kind, for the width of a queue of that kind.
constexpr std::string_view kWidthProbeName = "queue";

}  // namespace

// What every file of the queue shares is checked once, before the first starts; what is
// each file's own is checked when its turn comes, and a refusal is written into the log
// instead of a message box, so that the queue goes on.
void TXvidForm::StartQueue() {
    if (!CheckConverterFiles()) {
        ShowMessage(kFilesMissingMessage);
        return;
    }
    const job::ConversionRequest request = RequestFromControls();
    if (request.direction == job::Direction::XvidToVideo && request.format_index < 0) {
        ShowMessage(FromUtf8(job::kSelectFormatMessage));
        return;
    }
    std::vector<std::string> inputs;
    for (const QString& input : FInputs) {
        inputs.push_back(Utf8(input));
    }
    const std::size_t width =
        FServices.queueWidth > 0
            ? std::min(FServices.queueWidth, inputs.size())
            : job::QueueWidth(
                  job::ThisMachine(),
                  job::KindOfOutput(
                      std::string(kWidthProbeName) +
                          std::string(
                              job::kOutputSuffixes[std::size_t(std::max(0, request.format_index))]),
                      request.direction),
                  inputs.size());
    FWide = width > 1;
    FWrittenFile.clear();
    OpenFolderButton->setEnabled(false);
    if (FWide) {
        // Each file's job reads through its own process; what they write reaches the box
        // through the window's job, in queue order.
        FWideQueue = job::WideQueueRun(
            inputs, request, width,
            [this] {
                return std::make_unique<job::ConversionJob>(
                    FServices.makeProcess, job::ConversionJob::LogSink{}, FReadChunkSize);
            },
            [this](const job::QueueLog::Entry& entry) {
                if (entry.own_line) {
                    FJob.AddLogLine(entry.text);
                } else {
                    FJob.CleanLog(entry.text);
                }
            });
    } else {
        FQueueRun = job::QueueRun(inputs, request);
    }
    EnterJobRunning();
    StopButton->setEnabled(true);  // also while files are refused, before any converter runs
    LockChoices(true);
    FQueueTime.Start(job::ConversionJob::Clock::now());
    if (FWide) {
        ShowPauseButton();
        TickWideQueue();
        return;
    }
    AdvanceQueue();
}

// Every running file's job in one tick, then the next files' turns, in queue order.
void TXvidForm::TickWideQueue() {
    const job::WideQueueRun::Step step =
        FWideQueue.Tick(job::ConversionJob::Clock::now(), kRefusalsPerTick);
    if (!FWideQueue.LastWritten().empty()) {
        FWrittenFile = FromUtf8(FWideQueue.LastWritten());
        OpenFolderButton->setEnabled(true);
    }
    (void)step;
    if (!FWideQueue.Running()) {
        FinishQueue();
        return;
    }
    const job::InputQueue& queue = FWideQueue.Queue();
    OpenEdit->setText(FromUtf8(queue.Files()[*queue.Current()].input));
    ShowQueueLabel();
    ShowProgress();
    ShowPauseButton();
    LookSoonWhileListing();
}

// The next files' turns, until one converts; the queue ends when none is left.
void TXvidForm::AdvanceQueue() {
    const job::QueueRun::Step step =
        FQueueRun.Advance(FJob, job::ConversionJob::Clock::now(), kRefusalsPerTick);
    if (step.started) {
        FOutputFile = FromUtf8(FJob.Output());
        ShowJobStarted();
    }
    if (!QueueRunning()) {
        FinishQueue();
        return;
    }
    OpenEdit->setText(FromUtf8(FQueueRun.Queue().Files()[*FQueueRun.Queue().Current()].input));
    ShowQueueLabel();
}

void TXvidForm::FinishQueue() {
    const job::InputQueue& queue = QueueShown();
    AddLogLine(job::QueueSummaryLine(queue.Files()));
    ConvertButton->setEnabled(true);
    ShowQueueEnded();
    RunEnded(FWide ? FWideQueue.StopRequested() : FQueueRun.StopRequested());
    // The box shows the chosen files again, as before Convert.
    if (FInputs.size() > 1) {
        OpenEdit->setText(FInputs.constFirst());
    }
    ShowQueueLabel();
    LockChoices(false);
}

// While a queue runs, the window shows what it converts with and nothing else can be chosen:
// its files, direction, kind and folder were taken at Convert.
void TXvidForm::LockChoices(bool locked) {
    RadioButton1->setEnabled(!locked);
    RadioButton2->setEnabled(!locked);
    FormatRadioGroup->setEnabled(!locked && RadioButton1->isChecked());
    OpenEdit->setReadOnly(locked);
    OutputEdit->setReadOnly(locked);
    OpenSpeedButton->setEnabled(!locked);
    OutputSpeedButton->setEnabled(!locked);
}
