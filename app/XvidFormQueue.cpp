// Several files chosen together: one run that converts up to its width of them at once.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "FormTexts.h"
#include "Utf8.h"
#include "XvidUnit.h"
#include "base/Words.h"
#include "media/Kinds.h"
#include "output/OutputNaming.h"
#include "run/QueueWidth.h"

// What every file of the queue shares is checked once, before the first starts; what is
// each file's own is checked when its turn comes, and a refusal is written into the log
// instead of a message box, so that the queue goes on.
void TXvidForm::StartQueue() {
    if (!CheckConverterFiles()) {
        ShowMessage(tr(kFilesMissingMessage));
        return;
    }
    job::ConversionRequest request = RequestFromControls();
    const std::optional<job::OutputKind> kind =
        job::ChosenKind(request.direction, request.format_index);
    if (!kind) {
        ShowMessage(FromUtf8(job::Words::tr(job::kSelectFormatMessage)));
        return;
    }
    std::vector<std::string> inputs;
    for (const QString& input : FInputs) {
        inputs.push_back(Utf8(input));
    }
    const std::size_t width = FServices.queueWidth > 0
                                  ? std::min(FServices.queueWidth, inputs.size())
                                  : job::QueueWidth(job::ThisMachine(), *kind, inputs.size());
    // A long file whose turn comes when the rest no longer fill the machine is parted.
    request.parts_width = FServices.partsWidth > 0
                              ? FServices.partsWidth
                              : job::QueueWidth(job::ThisMachine(), *kind, job::kWidestQueue);
    if (FServices.partSeconds > 0) {
        request.part_seconds = FServices.partSeconds;
    }
    OpenFolderButton->setEnabled(false);
    FRun = std::make_unique<job::Run>(inputs, request, width, MakeJobs(), LogSink());
    FRun->GoOnFrom(FResume);
    FResume.clear();
    FRun->ListTogether(FServices.makeProcess);
    if (!FSubfolders.empty()) {
        FRun->MirrorFolders(FSubfolders);
    }
    EnterJobRunning(TMode::ConvertingQueue);
    StopButton->setEnabled(true);  // also while files are refused, before any converter runs
    LockChoices(true);
    FRun->Start(job::ConversionJob::Clock::now());
    ShowPauseButton();
    TickRun();
}

// What a queue's tick changed: the latest written file, the file it is at, the pause button.
void TXvidForm::ShowQueueStep() {
    if (!FRun->LastWritten().empty()) {
        OpenFolderButton->setEnabled(true);
    }
    if (const job::ConversionJob* latest = FRun->LatestJob()) {
        FOutputFile = FromUtf8(latest->Output());
    }
    const job::InputQueue& queue = FRun->Queue();
    OpenEdit->setText(FromUtf8(queue.Files()[FRun->AtFile()].input));
    ShowQueueLabel();
    ShowPauseButton();
}

void TXvidForm::FinishQueue() {
    SetMode(TMode::Idle);
    ShowQueueEnded();
    RunEnded(FRun->StopRequested());
    // The box shows the chosen files again, as before Convert.
    if (!FInputs.isEmpty()) {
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
