#include "XvidUnit.h"

#include "FolderReading.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <exception>

#include "AppTitle.h"
#include "Assets.h"
#include "ClickLabel.h"
#include "FileFilters.h"
#include "FormTexts.h"
#include "Utf8.h"
#include "base/FileChecks.h"
#include "base/LogText.h"
#include "base/Paths.h"
#include "base/Words.h"
#include "output/OutputNaming.h"
#include "output/RunRecord.h"
#include "process/ConverterContract.h"
#include "process/PipeProcess.h"
#include "run/QueueWidth.h"

namespace {

constexpr quint32 kReadChunkSize = 1024;

// The window's face, 11 pixels (scaled with the screen like every other size). "MS Sans
// Serif" is a bitmap face that Windows 10 and 11 keep only for old programs and that Wine and
// Linux do not have. Where it is missing the nearest sans-serif face that is there is taken,
// in this order: Windows' own, then the free faces Linux and Wine have. The style hint alone
// is not enough: a font database without fontconfig (Windows' offscreen platform, Wine
// without Windows fonts) ignores it and takes its first family, a serif one.
QFont FormFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Tahoma"), QStringLiteral("Segoe UI"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

}  // namespace

// Used for the folder browser; on cancel the folder is left alone.
bool BrowseForFolder(TDesktop& desktop, QWidget* owner, const QString& title, QString& folder) {
    const std::optional<QString> chosen = desktop.ChooseFolder(owner, title, folder);
    if (!chosen) {
        return false;
    }
    folder = *chosen;
    return true;
}

TXvidForm::TXvidForm(TXvidFormServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      FLog({[this](const job::IncrementalLog::Change& change) { FLogView.Apply(change); },
            [this] { FLogView.Clear(); }}),
      FServices(std::move(services)),
      FLogView(nullptr) {
    if (!FServices.desktop) {
        FServices.desktop = std::make_unique<TQtDesktop>();
    }
    if (!FServices.makeProcess) {
        FServices.makeProcess = [] { return std::make_unique<job::PipeProcess>(); };
    }
    if (FServices.executablePath.isEmpty()) {
        FServices.executablePath = QCoreApplication::applicationFilePath();
    }
    setObjectName(QStringLiteral("XvidForm"));
    setWindowTitle(kWindowTitle);
    setFixedSize(494, 576);
    setFont(FormFont());

    CreateControls();
    FLogView = TLogBoxView(LogMemo);
    FormCreate();
}

TXvidForm::~TXvidForm() {
    FormDestroy();
}

// ---- Life cycle -------------------------------------------------------------------------

void TXvidForm::FormCreate() {
    FReadChunkSize = kReadChunkSize;
    FBusy = false;
    const std::string exe = Utf8(QDir::toNativeSeparators(FServices.executablePath));
    FAppFolder = FromUtf8(job::FolderPart(exe));
    FOutputFolder = FAppFolder;
    // What an instance killed mid-job left is removed, and this one keeps its own record.
    job::BeginRunRecord(job::StateFolder());
}

// A converter still at work ends with the window, and what it left half written goes with
// it; a finished converter's output is the user's and stays.
void TXvidForm::FormDestroy() {
    StopReadingFolders();
    FGivenUp.clear();  // each waits for its thread, which a stop ends between two entries
    FRun->Close();
    FServices.desktop->KeepAwake(false);
}

void TXvidForm::LeaveForNextStart() {
    FRun->Leave();
}

void TXvidForm::OfferInterruptedRun() {
    std::vector<std::string> refused;
    std::unique_ptr<job::InterruptedRun> interrupted =
        job::TakeInterruptedRun(job::StateFolder(), &refused);
    for (const std::string& line : refused) {
        AddLogLine(line);
    }
    if (!interrupted || FMode != TMode::Idle) {
        return;
    }
    const job::Journal journal = interrupted->record.journal;
    // A film's parts that are still what the run made stay for the queue going on.
    std::vector<job::ResumeStep> plan = job::PlanResume(interrupted->record);
    const bool go_on = FServices.desktop->AskGoOn(this, FromUtf8(job::InterruptedText(journal)));
    // Its parts and empty reserved outputs go either way, but the parts a film in parts goes on
    // from: a queue goes on file by file.
    if (!go_on || !journal.request) {
        job::RemoveInterrupted(*interrupted);
        return;
    }
    job::KeepResumedParts(*interrupted, plan);
    job::RemoveInterruptedFiles(*interrupted);
    const job::JournalRequest& asked = *journal.request;
    QRadioButton* direction =
        asked.direction == job::Direction::XvidToVideo ? RadioButton1 : RadioButton2;
    if (!direction->isChecked()) {
        direction->click();
    }
    if (QAbstractButton* kind = FormatButtons->button(asked.format_index)) {
        kind->click();
    }
    QStringList files;
    std::vector<std::string> subfolders;
    for (const job::JournalFile& file : journal.files) {
        files << FromUtf8(file.input);
        subfolders.push_back(file.subfolder);
    }
    OutputEdit->setText(FromUtf8(asked.output_folder));
    ChooseInputFiles(files, std::move(subfolders));
    FInputs = files;  // a queue, also of one file left
    FResume = std::move(plan);
    job::RemoveOutdated(FResume, journal);
    const job::Run* before = FRun.get();
    StartQueue();
    FResume.clear();
    // The record goes once a queue going on was made and holds the journal in its own; one
    // that could not start leaves it, its lock let go, for the next start to offer again.
    if (FRun && FRun.get() != before && FRun->HoldsJournal()) {
        job::RemoveInterrupted(*interrupted);
    }
}

void TXvidForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window is activated as the application's form once, when it is first shown.
    if (!FActivated) {
        FActivated = true;
        Guarded([this] { FormActivate(); });
    }
}

void TXvidForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The icon's six sizes are decoded, and sent to the window system, once the window has
    // been drawn, not on the way to showing it.
    if (!FIconSet) {
        FIconSet = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
    }
}

// A palette of the system's or the program's, or a style, set while the window is open.
void TXvidForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::StyleChange:
        case QEvent::ThemeChange:
            if (ProgressBar && QueueLabel) {  // once the controls are made
                ShowLook();
            }
            break;
        default:
            break;
    }
}

void TXvidForm::FormActivate() {
    ClearLog();
}

void TXvidForm::ExitButtonClick() {
    close();
}

void TXvidForm::URLLabelClick() {
    const QString address = QStringLiteral("http://") + URLLabel->text();
    OpenOrSay(QUrl(address),
              tr("Cannot open %1:\nthe desktop has no program to open it.").arg(address));
}

// Opens url with the desktop; when it has nothing to open it with, shows refusal.
void TXvidForm::OpenOrSay(const QUrl& url, const QString& refusal) {
    if (!FServices.desktop->OpenUrl(url)) {
        ShowMessage(refusal);
    }
}

void TXvidForm::Guarded(const std::function<void()>& body) {
    QString error;
    try {
        body();
        return;
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        error = tr("Unknown error.");
    }
    // Ticks go on while the box is open; a fault that repeats on every tick shows one box,
    // and the log keeps what the box could not show.
    if (FShowingError) {
        if (error != FShownError && error != FLoggedError) {
            FLoggedError = error;
            AddLogLine(Utf8(tr("Error: %1").arg(error)));
        }
        return;
    }
    FShowingError = true;
    FShownError = error;
    FLoggedError.clear();
    FServices.desktop->ShowError(this, error);
    FShowingError = false;
}

void TXvidForm::ShowMessage(const QString& text) {
    FServices.desktop->ShowMessage(this, text);
}

job::Direction TXvidForm::SelectedDirection() const {
    return RadioButton1->isChecked() ? job::Direction::XvidToVideo : job::Direction::VideoToXvid;
}

// ---- Input and output selection ---------------------------------------------------------

void TXvidForm::RadioButton2Click() {
    ShowNoOutcome();
    const bool to_xvid = RadioButton2->isChecked();
    OpenGroupBox->setTitle(to_xvid ? tr("Video File") : tr("Xvid File"));
    FormatRadioGroup->setEnabled(!to_xvid);
    OpenEdit->clear();
    OutputEdit->clear();
    ForgetChosenFiles();
}

void TXvidForm::OpenSpeedButtonClick() {
    const bool xvid_in = RadioButton1->isChecked();
    TOpenFileRequest request;
    request.nameFilters = ToNameFilters(tr(xvid_in ? kXvidOpenFilter : kVideoOpenFilter));
    request.defaultSuffix = xvid_in ? QStringLiteral("avi") : QString();
    request.selectedFile = FLastOpenFile;
    // The entry is remembered by its position; past the end of a shorter list, the first.
    request.filterIndex = FLastFilterIndex < request.nameFilters.size() ? FLastFilterIndex : 0;
    request.several = true;

    const std::optional<TOpenFileChoice> choice = FServices.desktop->ChooseOpenFile(this, request);
    if (!choice) {
        return;
    }
    FLastFilterIndex = choice->filterIndex;
    ChooseInputFiles(choice->files.isEmpty() ? QStringList{choice->file} : choice->files);
}

// A confirmed input: shown in the input box, and unless told otherwise its folder in an empty
// output box.
void TXvidForm::ChooseInputFile(const QString& file, bool fillOutput) {
    FLastOpenFile = file;
    OpenEdit->setText(file);
    if (fillOutput && OutputEdit->text().isEmpty()) {
        FOutputFolder = FromUtf8(job::FolderPart(Utf8(file)));
        OutputEdit->setText(FOutputFolder);
    }
}

// Several files make a queue at Convert; one is converted on its own, unless it came from a
// subfolder, whose tree the output keeps. Files taken from folders (or a queue taken up again)
// leave an empty output box empty, so that each output goes beside its own input: the first
// one's folder would take every other one's outputs.
void TXvidForm::ChooseInputFiles(const QStringList& files, std::vector<std::string> subfolders) {
    ChooseInputFile(files.constFirst(), subfolders.empty());
    const bool mirrored = std::any_of(subfolders.begin(), subfolders.end(),
                                      [](const std::string& folder) { return !folder.empty(); });
    FSubfolders = mirrored ? std::move(subfolders) : std::vector<std::string>();
    FInputs = files.size() > 1 || mirrored ? files : QStringList();
    ShowQueueLabel();
}

void TXvidForm::ForgetChosenFiles() {
    StopReadingFolders();  // a folder read for the direction or the files chosen before
    FInputs.clear();
    FSubfolders.clear();
    ShowQueueLabel();
}

void TXvidForm::OutputSpeedButtonClick() {
    if (BrowseForFolder(*FServices.desktop, this, tr(kBrowseTitle), FOutputFolder)) {
        OutputEdit->setText(FOutputFolder);
    }
}

// ---- Starting a conversion --------------------------------------------------------------

void TXvidForm::ConvertButtonClick() {
    if (Converting()) {
        return;  // one run at a time; Convert is disabled meanwhile
    }
    if (ReadingFolders()) {
        return;  // Convert is disabled until the folders given are read
    }
    if (FInputs.size() > 1 || !FSubfolders.empty()) {
        StartQueue();
        return;
    }
    const QString input = FromUtf8(job::InputPathFromText(Utf8(OpenEdit->text()), job::FileExists));
    OpenEdit->setText(input);
    if (input.isEmpty()) {
        ShowMessage(tr(kInputMissingMessage));
        return;
    }
    if (!job::FileExists(Utf8(input))) {
        ShowMessage(tr(kInputNotFoundMessage));
        return;
    }
    if (!job::IsRegularFile(Utf8(input))) {
        ShowMessage(FromUtf8(job::Words::tr(job::kNotRegularMessage)));
        return;
    }
    if (!CheckConverterFiles()) {
        ShowMessage(tr(kFilesMissingMessage));
        return;
    }
    KeepShownBefore();
    FOutputFile = MakeOutputFileName();
    if (FOutputFile.isEmpty()) {
        FShownBefore.reset();
        return;  // said, and the window left as it was, as for every refusal before it
    }
    // It would no longer open the folder of the last written output.
    OpenFolderButton->setEnabled(false);

    EnterJobRunning(TMode::ConvertingFile);
    StartConverter();
}

// The window's one place for a change of what it does; Convert shows whether it may start
// another run.
void TXvidForm::SetMode(TMode mode) {
    FMode = mode;
    ConvertButton->setEnabled(!Converting() && !ReadingFolders());
}

// A refusal after looking at the input writes nothing: it leaves the window as a refusal
// before the job does.
void TXvidForm::KeepShownBefore() {
    FShownBefore.emplace();
    TShownBefore& before = *FShownBefore;
    before.openFolder = OpenFolderButton->isEnabled();
    before.minimum = ProgressBar->minimum();
    before.maximum = ProgressBar->maximum();
    before.value = ProgressBar->value();
    before.barText = ProgressBar->format();
    before.barTip = ProgressBar->toolTip();
    before.outputFile = FOutputFile;
    before.log = FLog.Model();
}

void TXvidForm::PutBackShownBefore() {
    TShownBefore before = std::move(*FShownBefore);
    FShownBefore.reset();
    if (before.run) {
        FRun = std::move(before.run);
    }
    OpenFolderButton->setEnabled(before.openFolder);
    ProgressBar->setRange(before.minimum, before.maximum);
    ProgressBar->setValue(before.value);
    SetProgressText(before.barText);
    ProgressBar->setToolTip(before.barTip);
    FOutputFile = before.outputFile;
    FLog.Restore(before.log);
}

// A countdown under way cancelled, Convert disabled, the bar and the log cleared, the focus on
// the log, the poll running.
void TXvidForm::EnterJobRunning(TMode converting) {
    RunStarted();
    SetMode(converting);
    ShowNoOutcome();
    ClearLog();
    if (LogMemo->isEnabled() && LogMemo->isVisible()) {
        LogMemo->setFocus();
    }
    if (!Timer->isActive()) {
        Timer->start();
    }
}

bool TXvidForm::CheckConverterFiles() const {
    return job::CheckCompanionFiles(Utf8(FAppFolder), job::FileExists);
}

job::ConversionRequest TXvidForm::RequestFromControls() const {
    job::ConversionRequest request;
    request.app_folder = Utf8(FAppFolder);
    request.input = Utf8(OpenEdit->text());
    request.output_folder = Utf8(OutputEdit->text());
    request.direction = SelectedDirection();
    request.format_index = FormatButtons->checkedId();
    request.look_first = FServices.lookAtInputFirst;
    return request;
}

// The free name, reserved for the job; a name the file system refuses is said at once.
QString TXvidForm::MakeOutputFileName() {
    job::ChosenName name = job::ChooseOutputName(RequestFromControls());
    if (name.outcome == job::NamingOutcome::NoFormatSelected) {
        ShowMessage(FromUtf8(job::Words::tr(job::kSelectFormatMessage)));
    } else if (name.outcome == job::NamingOutcome::NameRefused) {
        ShowMessage(FromUtf8(job::NameRefusedText(name, true)));
    }
    if (name.outcome != job::NamingOutcome::Found) {
        return {};
    }
    FReservedFile = std::move(name.file);
    return FromUtf8(name.output);
}

void TXvidForm::StartConverter() {
    job::ConversionRequest controls = RequestFromControls();
    controls.parts_width =
        FServices.partsWidth > 0
            ? FServices.partsWidth
            : job::QueueWidth(job::ThisMachine(), job::RequestedKind(controls, Utf8(FOutputFile)),
                              job::kWidestQueue);
    if (FServices.partSeconds > 0) {
        controls.part_seconds = FServices.partSeconds;
    }
    if (FShownBefore) {
        FShownBefore->run = std::move(FRun);
    }
    FRun = std::make_unique<job::Run>(
        controls.input, job::MakeJobRequest(controls, Utf8(FOutputFile), std::move(FReservedFile)),
        MakeJobs(), LogSink());
    FRun->JournalAs(controls);  // a crash leaves it for the next start to go on from
    if (FRun->Start(job::ConversionJob::Clock::now())) {
        ShowJobStarted();
        return;
    }
    // The job has ended at once: no tick ends it again, and the bar shows no outcome.
    FShownBefore.reset();  // a run that failed, not a refusal
    SetMode(TMode::Idle);
    RunEnded(true);  // nothing ran: nothing to carry out either
    ShowMessage(tr(kCannotStartMessage));
}

// A job that ended after looking at its input, before its conversion could start, is
// refused as Convert refuses: in a message box, shown once the tick is over.
void TXvidForm::SayWhyNotStarted(job::JobOutcome outcome) {
    QString text;
    if (outcome == job::JobOutcome::Refused) {
        text = FromUtf8(FRun->LatestJob()->Reason());
    } else if (outcome == job::JobOutcome::CannotStart) {
        text = tr(kCannotStartMessage);
    } else {
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, text] { Guarded([this, &text] { ShowMessage(text); }); },
        Qt::QueuedConnection);
}

// A short step (the input's listing, a finished file's check, the join of parts) takes a
// fraction of a tick: while the run says one is under way, it is looked at more often, so that
// what follows starts when the step has ended rather than at the next tick.
// A queue is looked at as often all along, and ticked as soon as one of its converters has
// exited, so that the next file starts then: a queue of short clips would otherwise wait for
// up to a tick at each file.
void TXvidForm::LookSoonWhileAsked() {
    if ((!FRun->LookSoon() && !QueueRunning()) || FLookSoonPending) {
        return;
    }
    FLookSoonPending = true;
    QTimer::singleShot(kLookSoonMs, this, [this] {
        FLookSoonPending = false;
        if (FRun->LookSoon() || FRun->Due()) {
            TimerTimer();
        } else {
            LookSoonWhileAsked();
        }
    });
}

void TXvidForm::StopButtonClick() {
    if (FMode == TMode::CountingDown) {
        CancelCountdown(tr("Cancelled: nothing is done now that the conversion is over."));
        return;
    }
    // The running converters end on the following ticks; between two files (a run of
    // refusals) there is nothing to wait for.
    if (FRun->Running() && FRun->Stop()) {
        RunFinished();
        return;
    }
    StopButton->setEnabled(false);
}

void TXvidForm::OpenFolderButtonClick() {
    const QString folder = FromUtf8(job::FolderPart(FRun->LastWritten()));
    OpenOrSay(QUrl::fromLocalFile(folder),
              tr("Cannot open the folder %1:\nthe desktop has no program to open it.").arg(folder));
}

// ---- Polling and completion -------------------------------------------------------------

void TXvidForm::TimerTimer() {
    Guarded([this] {
        if (FBusy) {
            return;
        }
        FBusy = true;
        struct ClearBusy {
            bool& busy;
            ~ClearBusy() { busy = false; }
        } clear_busy{FBusy};

        TickRun();
    });
}

// One tick of the run: its jobs read, the next files' turns, and what changed shown.
void TXvidForm::TickRun() {
    const job::Run::Step step = FRun->Tick(job::ConversionJob::Clock::now());
    LookSoonWhileAsked();
    if (step.progress) {
        ShowProgress();
    }
    if (step.ended) {
        RunFinished();
    } else if (QueueRunning()) {
        ShowQueueStep();
    }
}

// The run has ended: a queue with its summary, one file with its outcome (and a refusal at
// its start in a message box, as Convert refuses).
void TXvidForm::RunFinished() {
    if (FMode == TMode::ConvertingQueue) {
        FinishQueue();
        return;
    }
    const job::JobOutcome outcome = FRun->LatestOutcome();
    SetMode(TMode::Idle);
    ShowJobEnded(outcome);
    // Refused at its start, the job said so in a box that waits for its user.
    RunEnded(outcome == job::JobOutcome::Stopped || outcome == job::JobOutcome::Refused ||
             outcome == job::JobOutcome::CannotStart);
    SayWhyNotStarted(outcome);
    if (outcome == job::JobOutcome::Refused && FShownBefore) {
        PutBackShownBefore();
    }
    FShownBefore.reset();
}

job::Run::JobFactory TXvidForm::MakeJobs() {
    // Each job reads through its own process; what it writes reaches the box through the run,
    // in queue order.
    return [this] {
        return std::make_unique<job::ConversionJob>(FServices.makeProcess,
                                                    job::ConversionJob::LogSink{}, FReadChunkSize);
    };
}

job::QueueLog::Sink TXvidForm::LogSink() {
    return [this](const job::QueueLog::Entry& entry) {
        if (entry.own_line) {
            FLog.AddLine(entry.text);
        } else {
            FLog.Clean(entry.text);
        }
    };
}

// ---- The log ----------------------------------------------------------------------------

void TXvidForm::CleanLogText(const std::string& piece) {
    FLog.Clean(piece);
}

void TXvidForm::AddLogLine(const std::string& line) {
    FLog.AddLine(line);
}

void TXvidForm::ClearLog() {
    FLog.Clear();
}
