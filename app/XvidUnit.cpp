#include "XvidUnit.h"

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
#include <exception>

#include "AppTitle.h"
#include "ClickLabel.h"
#include "ConverterContract.h"
#include "FileChecks.h"
#include "FileFilters.h"
#include "LogText.h"
#include "OutputNaming.h"
#include "Paths.h"
#include "PipeProcess.h"
#include "Utf8.h"

namespace {

constexpr quint32 kReadChunkSize = 1024;
// The most files of a queue refused in one tick: a queue of files that are gone costs the
// window a bounded amount per tick.
constexpr std::size_t kRefusalsPerTick = 100;

const QString kInputMissingMessage = QStringLiteral("Please input one video file to convert.");
const QString kInputNotFoundMessage = QStringLiteral("The input video file not exists.");
const QString kFilesMissingMessage =
    QStringLiteral("Some needed files missed, you may be need resinatll this software.");
const QString kCannotStartMessage = QStringLiteral("Can't start convert process.");
const QString kBrowseTitle = QStringLiteral("Please Select a Output Video Folder");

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
      FJob([this] { return FServices.makeProcess(); },
           {[this](const job::IncrementalLog::Change& change) { FLogView.Apply(change); },
            [this] { FLogView.Clear(); }},
           kReadChunkSize),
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
    setWindowTitle(QStringLiteral("Quarvel 1.5"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/quarvel.png")));
    setFixedSize(494, 576);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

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
}

// A converter still at work ends with the window, and what it left half written goes with
// it; a finished converter's output is the user's and stays.
void TXvidForm::FormDestroy() {
    FJob.Close();
}

void TXvidForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window is activated as the application's form once, when it is first shown.
    if (!FActivated) {
        FActivated = true;
        Guarded([this] { FormActivate(); });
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
    OpenOrSay(QUrl(address), address);
}

// Opens url with the desktop; when it has nothing to open it with, says so of what.
void TXvidForm::OpenOrSay(const QUrl& url, const QString& what) {
    if (!FServices.desktop->OpenUrl(url)) {
        ShowMessage(
            QStringLiteral("Cannot open %1:\nthe desktop has no program to open it.").arg(what));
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
        error = QStringLiteral("Unknown error.");
    }
    // Ticks go on while the box is open; a fault that repeats on every tick shows one box,
    // and the log keeps what the box could not show.
    if (FShowingError) {
        if (error != FShownError && error != FLoggedError) {
            FLoggedError = error;
            AddLogLine("Error: " + Utf8(error));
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
    OpenGroupBox->setTitle(to_xvid ? QStringLiteral("Video File") : QStringLiteral("Xvid File"));
    FormatRadioGroup->setEnabled(!to_xvid);
    OpenEdit->clear();
    OutputEdit->clear();
    ForgetChosenFiles();
}

void TXvidForm::OpenSpeedButtonClick() {
    const bool xvid_in = RadioButton1->isChecked();
    TOpenFileRequest request;
    request.nameFilters =
        ToNameFilters(QString::fromLatin1(xvid_in ? kXvidOpenFilter : kVideoOpenFilter));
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

// A confirmed input: shown in the input box, and its folder in an empty output box.
void TXvidForm::ChooseInputFile(const QString& file) {
    FLastOpenFile = file;
    OpenEdit->setText(file);
    if (OutputEdit->text().isEmpty()) {
        FOutputFolder = FromUtf8(job::FolderPart(Utf8(file)));
        OutputEdit->setText(FOutputFolder);
    }
}

// Several files are converted in turn; one behaves exactly as before.
void TXvidForm::ChooseInputFiles(const QStringList& files) {
    ChooseInputFile(files.constFirst());
    FInputs = files.size() > 1 ? files : QStringList();
    ShowQueueLabel();
}

void TXvidForm::ForgetChosenFiles() {
    FInputs.clear();
    ShowQueueLabel();
}

QStringList TXvidForm::OpenFromCommandLine(const QStringList& paths, const QStringList& notText) {
    QStringList files;
    QStringList refused;
    for (const QString& name : notText) {
        refused << QStringLiteral("Not taken: %1 (%2)").arg(name, FromUtf8(job::kNotTextMessage));
    }
    for (const QString& path : paths) {
        if (notText.contains(path)) {
            continue;  // its text names another file, which may well exist
        }
        const QFileInfo entry(path);
        const QString shown = QDir::toNativeSeparators(path);
        if (entry.isFile()) {
            files << QDir::toNativeSeparators(entry.absoluteFilePath());
        } else if (entry.isDir()) {
            refused << QStringLiteral("Not taken: %1 (a folder)").arg(shown);
        } else if (entry.exists()) {
            refused << QStringLiteral("Not taken: %1 (not a file)").arg(shown);
        } else {
            refused << QStringLiteral("Not taken: %1 (no such file)").arg(shown);
        }
    }
    if (!files.isEmpty()) {
        ChooseInputFiles(files);
    }
    for (const QString& line : refused) {
        AddLogLine(Utf8(line));
    }
    return refused;
}

// Files are taken, and names that are not text are answered, unless a queue runs.
bool TXvidForm::TakesDrop(const QMimeData* data) const {
    return !QueueRunning() && (DroppedFiles(data) || NotTextName(data));
}

void TXvidForm::dragEnterEvent(QDragEnterEvent* event) {
    if (TakesDrop(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TXvidForm::dragMoveEvent(QDragMoveEvent* event) {
    if (TakesDrop(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TXvidForm::dropEvent(QDropEvent* event) {
    Guarded([&] {
        if (QueueRunning()) {
            return;
        }
        if (const std::optional<QString> name = NotTextName(event->mimeData())) {
            event->acceptProposedAction();
            ShowMessage(FromUtf8(job::kNotTextMessage) + "\n" + *name);
            return;
        }
        if (const std::optional<QStringList> files = DroppedFiles(event->mimeData())) {
            event->acceptProposedAction();
            ChooseInputFiles(*files);
        }
    });
}

void TXvidForm::OutputSpeedButtonClick() {
    if (BrowseForFolder(*FServices.desktop, this, kBrowseTitle, FOutputFolder)) {
        OutputEdit->setText(FOutputFolder);
    }
}

// ---- Starting a conversion --------------------------------------------------------------

namespace {

job::ConversionJob::Clock::time_point Now() {
    return job::ConversionJob::Clock::now();
}

}  // namespace

void TXvidForm::ConvertButtonClick() {
    if (FInputs.size() > 1) {
        StartQueue();
        return;
    }
    const QString input = FromUtf8(job::TrimControl(Utf8(OpenEdit->text())));
    OpenEdit->setText(input);
    if (input.isEmpty()) {
        ShowMessage(kInputMissingMessage);
        return;
    }
    if (!job::FileExists(Utf8(input))) {
        ShowMessage(kInputNotFoundMessage);
        return;
    }
    if (!CheckConverterFiles()) {
        ShowMessage(kFilesMissingMessage);
        return;
    }
    FOutputFile = MakeOutputFileName();
    // It would no longer open the folder of the last written output.
    OpenFolderButton->setEnabled(false);
    if (FOutputFile.isEmpty()) {
        return;
    }

    EnterJobRunning();
    StartConverter();
}

// Convert disabled, the bar and the log cleared, the focus on the log, the poll running.
void TXvidForm::EnterJobRunning() {
    ConvertButton->setEnabled(false);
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
    return request;
}

// The free name, reserved for the job; a name the file system refuses is said at once.
QString TXvidForm::MakeOutputFileName() {
    job::ChosenName name = job::ChooseOutputName(RequestFromControls());
    if (name.outcome == job::NameOutcome::NoFormatSelected) {
        ShowMessage(FromUtf8(job::kSelectFormatMessage));
    } else if (name.outcome == job::NameOutcome::NameRefused) {
        ShowMessage(FromUtf8(job::NameRefusedText(name, ":\n")));
    }
    if (name.outcome != job::NameOutcome::Found) {
        return {};
    }
    FOutputReserved = name.file != nullptr;
    FReservedFile = std::move(name.file);
    return FromUtf8(name.output);
}

void TXvidForm::StartConverter() {
    const job::JobRequest request =
        job::MakeJobRequest(RequestFromControls(), Utf8(FOutputFile), std::move(FReservedFile));
    if (FJob.Start(request, Now())) {
        ShowJobStarted();
        return;
    }
    // The job has ended at once: no tick ends it again, and the bar shows no outcome.
    ConvertButton->setEnabled(true);
    ShowMessage(kCannotStartMessage);
}

// ---- A queue of inputs ------------------------------------------------------------------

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
    LockChoices(true);
    FQueueStart = Now();
    AdvanceQueue();
}

// The next files' turns, until one converts; the queue ends when none is left.
void TXvidForm::AdvanceQueue() {
    const job::QueueRun::Step step = FQueueRun.Advance(FJob, Now(), kRefusalsPerTick);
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

void TXvidForm::StopButtonClick() {
    if (FJob.Active()) {
        FJob.Stop();
        StopButton->setEnabled(false);
    }
}

void TXvidForm::OpenFolderButtonClick() {
    const QString folder = FromUtf8(job::FolderPart(Utf8(FWrittenFile)));
    OpenOrSay(QUrl::fromLocalFile(folder), "the folder " + folder);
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

        const job::ConversionJob::TickResult tick = FJob.Tick(Now());
        if (tick.progress) {
            ShowProgress();
        }
        const bool queue = QueueRunning();
        if (tick.ended) {
            const job::JobOutcome outcome = FJob.Outcome();
            if (outcome == job::JobOutcome::Written || outcome == job::JobOutcome::Short) {
                FWrittenFile = FOutputFile;
            }
            if (!queue) {
                ConvertButton->setEnabled(true);
                ShowJobEnded(outcome);
                return;
            }
            FQueueRun.JobEnded(outcome);
            OpenFolderButton->setEnabled(!FWrittenFile.isEmpty());
        }
        if (queue && !FJob.Active()) {
            AdvanceQueue();
        }
    });
}

// ---- The log ----------------------------------------------------------------------------

void TXvidForm::CleanLogText(const std::string& piece) {
    FJob.CleanLog(piece);
}

void TXvidForm::AddLogLine(const std::string& line) {
    FJob.AddLogLine(line);
}

void TXvidForm::ClearLog() {
    FJob.ClearLog();
}
