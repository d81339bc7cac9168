#include "XvidUnit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <exception>

#include "AppTitle.h"
#include "ClickLabel.h"
#include "ConverterContract.h"
#include "ConverterTextDecoder.h"
#include "FileChecks.h"
#include "FileFilters.h"
#include "LogBoxView.h"
#include "LogText.h"
#include "OutputNaming.h"
#include "Paths.h"
#include "PipeProcess.h"
#include "Utf8.h"

namespace {

constexpr quint32 kReadChunkSize = 1024;
// The most a tick takes from the pipe. The rest stays there and the converter waits for the
// window, not the other way round; a tick's cost is bounded whatever the converter writes.
constexpr std::size_t kTickReadBudget = 64 * 1024;
// How long an output file whose size cannot be read is retried before the job gives up.
constexpr qint64 kSizeRetryMs = 5000;
// How long closing the window waits for a terminated converter to end, so that its partial
// output can be deleted (Windows cannot delete a file that is still open).
constexpr int kEndAfterTerminateMs = 2000;

const QString kInputMissingMessage = QStringLiteral("Please input one video file to convert.");
const QString kInputNotFoundMessage = QStringLiteral("The input video file not exists.");
const QString kFilesMissingMessage =
    QStringLiteral("Some needed files missed, you may be need resinatll this software.");
const QString kCannotStartMessage = QStringLiteral("Can't start convert process.");
const QString kBrowseTitle = QStringLiteral("Please Select a Output Video Folder");
const char kNoFreeNameLine[] = "No free output name: every numbered name is taken.";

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

void TXvidForm::FormDestroy() {
    if (!FProcess || (!JobRunning() && !FProcess->IsRunning())) {
        return;
    }
    // The converter and whatever it started end with the window, and what it left half
    // written goes with them, as after Stop.
    const bool unfinished = JobRunning();
    FProcess->Terminate();
    if (unfinished) {
        QElapsedTimer waited;
        waited.start();
        while (FProcess->IsRunning() && !waited.hasExpired(kEndAfterTerminateMs)) {
            QThread::msleep(5);
        }
        RemoveOutputFile();
    }
}

void TXvidForm::RemoveOutputFile() {
    if (FOutputHandle) {
        FOutputHandle->Remove();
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
    // Ticks go on while the box is open; a fault that repeats on every tick shows one box.
    if (FShowingError) {
        return;
    }
    FShowingError = true;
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

namespace {

// The most files a tooltip lists; a longer queue shows those around the current one.
constexpr qsizetype kListedFiles = 15;

QString FileList(const QStringList& files, qsizetype current) {
    const qsizetype first =
        std::clamp<qsizetype>(current - 2, 0, std::max<qsizetype>(files.size() - kListedFiles, 0));
    const qsizetype end = std::min(files.size(), first + kListedFiles);
    QStringList lines;
    if (first > 0) {
        lines << QStringLiteral("   \u2026 %1 before").arg(first);
    }
    for (qsizetype i = first; i < end; ++i) {
        lines << (i == current ? QStringLiteral("\u25B8 ") : QStringLiteral("   ")) + files[i];
    }
    if (end < files.size()) {
        lines << QStringLiteral("   \u2026 %1 more").arg(files.size() - end);
    }
    return lines.join('\n');
}

}  // namespace

// "2 of 5" at the right end of the input box, with the files in its tooltip; nothing for one
// file. The box's text stops short of the label.
void TXvidForm::ShowQueueLabel() {
    QStringList files = FInputs;
    qsizetype current = 0;
    if (QueueRunning()) {
        files.clear();
        for (const job::QueuedFile& file : FQueue.Files()) {
            files << FromUtf8(file.input);
        }
        current = qsizetype(*FQueue.Current());
    }
    if (files.size() < 2) {
        QueueLabel->hide();
        QueueLabel->setToolTip(QString());
        OpenEdit->setTextMargins(0, 0, 0, 0);
        OpenEdit->setToolTip(QString());
        return;
    }
    QueueLabel->setText(QStringLiteral("%1 of %2").arg(current + 1).arg(files.size()));
    const QString list = FileList(files, current);
    QueueLabel->setToolTip(list);
    QueueLabel->setAccessibleDescription(list);
    OpenEdit->setToolTip(list);
    const int width = QueueLabel->fontMetrics().horizontalAdvance(QueueLabel->text()) + 8;
    QueueLabel->setGeometry(OpenEdit->width() - width - 2, 2, width, OpenEdit->height() - 4);
    OpenEdit->setTextMargins(0, 0, width, 0);
    QueueLabel->show();
}

std::optional<QStringList> AcceptedInputFiles(const QList<QUrl>& urls) {
    if (urls.isEmpty()) {
        return std::nullopt;
    }
    QStringList files;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile()) {
            return std::nullopt;
        }
        files << QDir::toNativeSeparators(url.toLocalFile());
    }
    return files;
}

std::optional<QStringList> DroppedFiles(const QMimeData* data) {
    if (!data || !data->hasUrls()) {
        return std::nullopt;
    }
    return AcceptedInputFiles(data->urls());
}

std::optional<QString> NotTextName(const QMimeData* data) {
    if (!data || !data->hasUrls()) {
        return std::nullopt;
    }
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) {
            continue;
        }
#ifdef _WIN32
        const QString path = url.toLocalFile();
        if (!QStringView(path).isValidUtf16()) {
            return QDir::toNativeSeparators(path);
        }
#else
        // The name's own bytes, before they are decoded into text that would name another file.
        const QByteArray bytes =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (job::ValidUtf8Prefix(std::string_view(bytes.constData(), std::size_t(bytes.size()))) !=
            std::size_t(bytes.size())) {
            return url.toLocalFile();
        }
#endif
    }
    return std::nullopt;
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

TXvidForm::TJobRequest TXvidForm::RequestFromControls() const {
    TJobRequest request;
    request.input = OpenEdit->text();
    request.outputFolder = OutputEdit->text();
    request.direction = SelectedDirection();
    request.formatIndex = FormatButtons->checkedId();
    return request;
}

QString TXvidForm::MakeOutputFileName() {
    return MakeOutputFileName(RequestFromControls());
}

QString TXvidForm::MakeOutputFileName(const TJobRequest& job_request) {
    job::NamingRequest request;
    request.direction = job_request.direction;
    request.format_index = job_request.formatIndex;
    request.output_folder = Utf8(job_request.outputFolder);
    request.input_path = Utf8(job_request.input);
    const job::NamingResult result = job::ReserveOutputPath(request);
    if (result.outcome == job::NamingOutcome::NoFormatSelected) {
        ShowMessage(FromUtf8(job::kSelectFormatMessage));
    }
    FOutputReserved = result.reserved;
    FOutputHandle = result.file;
    return FromUtf8(result.path);
}

void TXvidForm::StartConverter() {
    if (LaunchConverter(RequestFromControls())) {
        return;
    }
    ShowMessage(kCannotStartMessage);
    // A tick during the message may already have ended the job (an earlier converter
    // has ended and Convert is disabled), so enable Convert only if still needed.
    if (!ConvertButton->isEnabled()) {
        ConvertButton->setEnabled(true);
    }
}

// Starts the converter on FOutputFile; false when it cannot be started.
bool TXvidForm::LaunchConverter(const TJobRequest& request) {
    job::ConverterCommand command = job::MakeConverterCommand(Utf8(FAppFolder), Utf8(request.input),
                                                              Utf8(FOutputFile), request.direction);
    if (FOutputHandle) {
        job::WriteThroughDescriptor(command, Utf8(FOutputFile), FOutputHandle->Descriptor());
    }
    std::unique_ptr<job::ConverterProcess> process = FServices.makeProcess();
    if (!process->Start(command)) {
        // The name was reserved for this job alone; nothing will write there now.
        RemoveOutputFile();
        return false;
    }
    FProcess = std::move(process);
    FDecoder = job::ConverterTextDecoder();
    FSizeFailingSince.reset();
    ShowJobStarted();
    return true;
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
    const TJobRequest request = RequestFromControls();
    if (request.direction == job::Direction::XvidToVideo && request.formatIndex < 0) {
        ShowMessage(FromUtf8(job::kSelectFormatMessage));
        return;
    }
    std::vector<std::string> inputs;
    for (const QString& input : FInputs) {
        inputs.push_back(Utf8(input));
    }
    FQueue = job::InputQueue(inputs);
    FQueueRequest = request;
    FWrittenFile.clear();
    OpenFolderButton->setEnabled(false);
    EnterJobRunning();
    LockChoices(true);
    FQueueClock = std::make_unique<QElapsedTimer>();
    FQueueClock->start();
    StartNextInQueue();
}

void TXvidForm::StartNextInQueue() {
    while (const std::optional<std::size_t> index = FQueue.Current()) {
        TJobRequest request = FQueueRequest;
        request.input = FromUtf8(FQueue.Files()[*index].input);
        OpenEdit->setText(request.input);
        ShowQueueLabel();
        AddLogLine(job::QueueHeaderLine(*index, FQueue.Size(), Utf8(request.input)));
        if (!job::FileExists(Utf8(request.input))) {
            AddLogLine(Utf8(kInputNotFoundMessage));
            FQueue.Record(job::FileOutcome::Refused);
            continue;
        }
        FOutputFile = MakeOutputFileName(request);
        if (FOutputFile.isEmpty()) {
            AddLogLine(kNoFreeNameLine);
            FQueue.Record(job::FileOutcome::Refused);
            continue;
        }
        if (!LaunchConverter(request)) {
            AddLogLine(Utf8(kCannotStartMessage));
            FQueue.Record(job::FileOutcome::Failed);
            continue;
        }
        return;
    }
    FinishQueue();
}

void TXvidForm::QueueJobEnded(TJobEnd end) {
    switch (end) {
        case TJobEnd::Written:
            FQueue.Record(job::FileOutcome::Written);
            OpenFolderButton->setEnabled(true);
            break;
        case TJobEnd::Failed:
            FQueue.Record(job::FileOutcome::Failed);
            break;
        case TJobEnd::Stopped:
            FQueue.Record(job::FileOutcome::Stopped);
            FQueue.CancelRest();
            break;
        case TJobEnd::NoResult:
        case TJobEnd::NotYet:
            FQueue.Record(job::FileOutcome::NoOutput);
            break;
    }
    StartNextInQueue();
}

void TXvidForm::FinishQueue() {
    AddLogLine(job::QueueSummaryLine(FQueue.Files()));
    ConvertButton->setEnabled(true);
    StopButton->setEnabled(false);
    OpenFolderButton->setEnabled(!FWrittenFile.isEmpty());
    const std::size_t written = FQueue.Count(job::FileOutcome::Written);
    const bool stopped = FQueue.Count(job::FileOutcome::Stopped) > 0;
    const int reached = ProgressBar->maximum() == 0 ? 0 : ProgressBar->value();
    ProgressBar->setRange(0, 1000);
    if (written == FQueue.Size()) {
        ProgressBar->setValue(1000);
        SetProgressText(QStringLiteral("100%"));
    } else {
        ProgressBar->setValue(stopped ? reached : int(1000 * written / FQueue.Size()));
        SetProgressText(stopped
                            ? QStringLiteral("Stopped")
                            : QStringLiteral("%1 of %2 converted").arg(written).arg(FQueue.Size()));
    }
    // The box shows the chosen files again, as before Convert.
    if (FInputs.size() > 1) {
        OpenEdit->setText(FInputs.constFirst());
    }
    ShowQueueLabel();
    LockChoices(false);
    TellWhenUnseen(
        stopped ? QStringLiteral("Conversion stopped")
                : QStringLiteral("%1 of %2 files converted").arg(written).arg(FQueue.Size()));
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

// A job's end seen by nobody: the window asks for attention the platform's way (the task-bar
// entry flashes on Windows, the urgency hint on Linux) and the desktop shows a notification.
void TXvidForm::TellWhenUnseen(const QString& outcome) {
    if (isActiveWindow()) {
        return;
    }
    QApplication::alert(this);
    FServices.desktop->Notify(kAppTitle, outcome);
}

bool TXvidForm::JobRunning() const {
    return FProcess && !ConvertButton->isEnabled();
}

void TXvidForm::StopButtonClick() {
    // Also when the converter has ended but what it started still holds its output open.
    if (JobRunning() && !FStopRequested) {
        FStopRequested = true;
        FProcess->Terminate();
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

        const std::string text = ReadPipeText();
        if (text.empty() && FProcess && !ConvertButton->isEnabled()) {
            if (const std::optional<job::ConverterExit> exit = FProcess->Exit()) {
                const TJobEnd end = FinishJob(*exit);
                if (end != TJobEnd::NotYet) {
                    // The file is the user's now: held open on Windows it could not be
                    // renamed or deleted.
                    FOutputHandle.reset();
                }
                if (end != TJobEnd::NotYet && QueueRunning()) {
                    QueueJobEnded(end);
                } else if (end != TJobEnd::NotYet) {
                    ConvertButton->setEnabled(true);
                    ShowJobEnded(end);
                }
            }
        }
        if (!text.empty()) {
            FProgress.Feed(text);
            ShowProgress();
            CleanLogText(text);
        }
    });
}

std::string TXvidForm::ReadPipeText() {
    if (!FProcess) {
        return {};
    }
    std::string bytes;
    while (bytes.size() < kTickReadBudget && FProcess->BytesWaiting() > 0) {
        const std::string chunk = FProcess->Read(FReadChunkSize);
        bytes += chunk;
        if (chunk.size() < FReadChunkSize) {
            break;
        }
    }
    return bytes.empty() ? std::string() : FDecoder.Decode(bytes);
}

// Checks the finished job's output and writes the outcome. A size that cannot be read yet is
// tried again on the following ticks for a while (NotYet) before the job gives up on it.
TXvidForm::TJobEnd TXvidForm::FinishJob(const job::ConverterExit& exit) {
    const std::string unfinished = FDecoder.Flush();
    if (!unfinished.empty()) {
        CleanLogText(unfinished);
    }
    const std::string output = Utf8(FOutputFile);
    // What a stopped or failed converter left is never a result.
    if (FStopRequested) {
        FStopRequested = false;
        RemoveOutputFile();
        AddLogLine("Conversion stopped.");
        return TJobEnd::Stopped;
    }
    if (!exit.Succeeded()) {
        RemoveOutputFile();
        AddLogLine(job::FailureLine(exit));
        return TJobEnd::Failed;
    }
    if (FOutputHandle && !FOutputHandle->AtItsPath()) {
        // What the converter wrote went into the job's own file, which is no longer there;
        // whatever took its place is somebody else's and is left alone.
        if (job::EntryExists(output)) {
            AddLogLine("The output file was replaced while it was written: " + output);
        }
        return TJobEnd::NoResult;
    }
    if (!FOutputHandle && !job::EntryExists(output)) {
        return TJobEnd::NoResult;
    }
    std::error_code error;
    const std::uintmax_t size =
        FOutputHandle ? FOutputHandle->Size(error) : job::FileSizeOf(output, error);
    if (error) {
        if (!FSizeFailingSince) {
            FSizeFailingSince = std::make_unique<QElapsedTimer>();
            FSizeFailingSince->start();
        }
        if (!FSizeFailingSince->hasExpired(kSizeRetryMs)) {
            return TJobEnd::NotYet;
        }
        FSizeFailingSince.reset();
        AddLogLine("Can't read the size of output file " + output + ": " + error.message() + ".");
        return TJobEnd::NoResult;
    }
    FSizeFailingSince.reset();
    if (size == 0) {
        AddLogLine("Can't create output file.");
        RemoveOutputFile();
        return TJobEnd::NoResult;
    }
    AddLogLine("Output file: " + output);
    FWrittenFile = FOutputFile;
    return TJobEnd::Written;
}

// ---- Progress ---------------------------------------------------------------------------

void TXvidForm::ShowJobStarted() {
    FProgress = job::ProgressParser();
    FStopRequested = false;
    FJobClock = std::make_unique<QElapsedTimer>();
    FJobClock->start();
    StopButton->setEnabled(true);
    ShowProgress();
}

// The bar keeps a job's outcome until the next Convert or a change of direction.
void TXvidForm::ShowJobEnded(TJobEnd end) {
    StopButton->setEnabled(false);
    TellWhenUnseen(EndedText(end));
    OpenFolderButton->setEnabled(end == TJobEnd::Written);
    const int reached = ProgressBar->maximum() == 0 ? 0 : ProgressBar->value();
    ProgressBar->setRange(0, 1000);
    switch (end) {
        case TJobEnd::Written:
            ProgressBar->setValue(1000);
            SetProgressText(QStringLiteral("100%"));
            break;
        case TJobEnd::Failed:
            ProgressBar->setValue(reached);
            SetProgressText(QStringLiteral("Failed"));
            break;
        case TJobEnd::Stopped:
            ProgressBar->setValue(reached);
            SetProgressText(QStringLiteral("Stopped"));
            break;
        case TJobEnd::NoResult:
        case TJobEnd::NotYet:
            ProgressBar->setValue(0);
            SetProgressText(QStringLiteral("No output"));
            break;
    }
}

QString TXvidForm::EndedText(TJobEnd end) const {
    switch (end) {
        case TJobEnd::Written:
            return FromUtf8(job::FileNamePart(Utf8(FOutputFile))) + QStringLiteral(" written");
        case TJobEnd::Failed:
            return QStringLiteral("Conversion failed");
        case TJobEnd::Stopped:
            return QStringLiteral("Conversion stopped");
        case TJobEnd::NoResult:
        case TJobEnd::NotYet:
            break;
    }
    return QStringLiteral("Conversion wrote no output");
}

void TXvidForm::ShowNoOutcome() {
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
    const std::optional<double> fraction = FProgress.Fraction();
    if (QueueRunning()) {
        // The whole queue's share and time left, with the file's number.
        const double done = FQueue.Fraction(fraction.value_or(0));
        const double elapsed = FQueueClock ? double(FQueueClock->elapsed()) / 1000 : 0;
        ProgressBar->setRange(0, 1000);
        ProgressBar->setValue(int(done * 1000));
        SetProgressText(FromUtf8(job::QueueProgressText(*FQueue.Current(), FQueue.Size(), done,
                                                        job::TimeLeft(elapsed, done))));
        return;
    }
    if (!fraction && !FProgress.Duration()) {
        ProgressBar->setRange(0, 0);  // length unknown: a busy indicator
        SetProgressText(QString());
        ProgressBar->setAccessibleDescription(QStringLiteral("Converting"));
        return;
    }
    const double done = fraction.value_or(0);
    const double elapsed = FJobClock ? double(FJobClock->elapsed()) / 1000 : 0;
    ProgressBar->setRange(0, 1000);
    ProgressBar->setValue(int(done * 1000));
    SetProgressText(FromUtf8(job::ProgressText(done, job::TimeLeft(elapsed, done))));
}

// ---- The log ----------------------------------------------------------------------------

void TXvidForm::CleanLogText(const std::string& piece) {
    FLogView.Apply(FLog.Clean(piece));
}

void TXvidForm::AddLogLine(const std::string& line) {
    FLogView.Apply(FLog.AddLine(line));
}

void TXvidForm::ClearLog() {
    FLog.Clear();
    FLogView.Clear();
}
