// Several files converted in turn by the window's one job.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "FormTexts.h"
#include "OutputNaming.h"
#include "Utf8.h"
#include "XvidUnit.h"

namespace {

// The most files of a queue refused in one tick: a queue of files that are gone costs the
// window a bounded amount per tick.
constexpr std::size_t kRefusalsPerTick = 100;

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
    FQueueRun = job::QueueRun(inputs, request);
    FWrittenFile.clear();
    OpenFolderButton->setEnabled(false);
    EnterJobRunning();
    StopButton->setEnabled(true);  // also while files are refused, before any converter runs
    LockChoices(true);
    FQueueTime.Start(job::ConversionJob::Clock::now());
    AdvanceQueue();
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
    const job::InputQueue& queue = FQueueRun.Queue();
    AddLogLine(job::QueueSummaryLine(queue.Files()));
    ConvertButton->setEnabled(true);
    ShowQueueEnded();
    RunEnded(FQueueRun.StopRequested());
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
