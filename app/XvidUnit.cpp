#include "XvidUnit.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <exception>

#include "ClickLabel.h"
#include "ConverterContract.h"
#include "FileChecks.h"
#include "FileFilters.h"
#include "LogText.h"
#include "OutputNaming.h"
#include "Paths.h"
#include "QtConverterProcess.h"
#include "Settings.h"

namespace {

constexpr int kClientWidth = 494;
constexpr int kClientHeight = 576;
constexpr int kPollIntervalMs = 100;
constexpr quint32 kReadChunkSize = 1024;
// How long an output file whose size cannot be read is retried before the job gives up.
constexpr qint64 kSizeRetryMs = 5000;

const QString kInputMissingMessage = QStringLiteral("Please input one video file to convert.");
const QString kInputNotFoundMessage = QStringLiteral("The input video file not exists.");
const QString kFilesMissingMessage =
    QStringLiteral("Some needed files missed, you may be need resinatll this software.");
const QString kCannotStartMessage = QStringLiteral("Can't start convert process.");
const QString kBrowseTitle = QStringLiteral("Please Select a Output Video Folder");

std::string Utf8(const QString& text) {
    return text.toStdString();
}
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Background of read-only boxes: the button face, as the rest of the window.
void UseButtonFace(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    widget->setPalette(palette);
}

QIcon FolderIcon(const QString& name) {
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/assets/%1.png").arg(name)), QIcon::Normal);
    icon.addPixmap(QPixmap(QStringLiteral(":/assets/%1-disabled.png").arg(name)), QIcon::Disabled);
    return icon;
}

QToolButton* MakeFolderButton(QWidget* parent, const QString& name, const QString& glyph) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(428, 27, 23, 22);
    button->setIcon(FolderIcon(glyph));
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& caption,
                     const QRect& geometry) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    return group;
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
      FServices(std::move(services)) {
    if (!FServices.desktop) {
        FServices.desktop = std::make_unique<TQtDesktop>();
    }
    if (!FServices.makeProcess) {
        FServices.makeProcess = [] { return std::make_unique<TQtConverterProcess>(); };
    }
    if (FServices.executablePath.isEmpty()) {
        FServices.executablePath = QCoreApplication::applicationFilePath();
    }
    setObjectName(QStringLiteral("XvidForm"));
    setWindowTitle(QStringLiteral("Quarvel 1.5"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/quarvel.png")));
    setFixedSize(kClientWidth, kClientHeight);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

    CreateControls();
    FormCreate();
}

TXvidForm::~TXvidForm() {
    FormDestroy();
}

void TXvidForm::CreateControls() {
    URLLabel = new TClickLabel(FromUtf8(job::kProductAddress), this);
    URLLabel->setObjectName(QStringLiteral("URLLabel"));
    URLLabel->setGeometry(16, 543, 114, 13);
    QFont underlined = URLLabel->font();
    underlined.setUnderline(true);
    URLLabel->setFont(underlined);
    URLLabel->setCursor(Qt::PointingHandCursor);
    connect(URLLabel, &TClickLabel::clicked, this,
            [this] { Guarded([this] { URLLabelClick(); }); });

    CreateBanner();
    CreateButtons();
    CreateFormatGroup();
    CreateOpenGroup();
    CreateOutputGroup();
    CreateLogGroup();
    CreateDirectionPanel();
    CreateJobControls();
    SetTabOrder();

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(kPollIntervalMs);
    connect(Timer, &QTimer::timeout, this, &TXvidForm::TimerTimer);
    Timer->start();

    OpenEdit->setFocus();
}

void TXvidForm::CreateBanner() {
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kClientWidth, 66);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(QStringLiteral(":/assets/banner.png")));

    LogoImage = new QLabel(this);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->setGeometry(33, 15, 266, 46);
    LogoImage->setAttribute(Qt::WA_TranslucentBackground);
    LogoImage->setPixmap(QPixmap(QStringLiteral(":/assets/logo.png")));
}

void TXvidForm::CreateButtons() {
    ConvertButton = new QPushButton(QStringLiteral("&Convert"), this);
    ConvertButton->setObjectName(QStringLiteral("ConvertButton"));
    ConvertButton->setGeometry(307, 538, 75, 25);
    connect(ConvertButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { ConvertButtonClick(); }); });

    ExitButton = new QPushButton(QStringLiteral("&Exit"), this);
    ExitButton->setObjectName(QStringLiteral("ExitButton"));
    ExitButton->setGeometry(399, 538, 75, 25);
    connect(ExitButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { ExitButtonClick(); }); });

    // Neither button answers Enter or Escape on the window's behalf.
    for (QPushButton* button : {ConvertButton, ExitButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void TXvidForm::CreateFormatGroup() {
    FormatRadioGroup = MakeGroup(this, QStringLiteral("FormatRadioGroup"),
                                 QStringLiteral("Output Formats"), QRect(16, 192, 463, 73));
    FormatButtons = new QButtonGroup(FormatRadioGroup);
    FormatButtons->setExclusive(true);
    // Eight columns of 56 pixels, two items each, filled top to bottom, then left to right.
    constexpr int kColumnWidth = (463 - 10) / 8;
    for (int index = 0; index < int(job::kFormatNames.size()); ++index) {
        auto* item =
            new QRadioButton(FromUtf8(job::kFormatNames[std::size_t(index)]), FormatRadioGroup);
        item->setObjectName(QStringLiteral("FormatItem%1").arg(index));
        // The seventh column's captions may run on into the empty eighth column.
        const int columns = index / 2 == 6 ? 2 : 1;
        item->setGeometry(8 + (index / 2) * kColumnWidth, 22 + (index % 2) * 24,
                          columns * kColumnWidth - 2, 20);
        FormatButtons->addButton(item, index);
        item->installEventFilter(this);
    }
}

// The format group is one tab stop: tabbing into it lands on the checked kind, if any.
bool TXvidForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QAbstractButton* checked = FormatButtons->checkedButton();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && checked &&
            checked != watched) {
            checked->setFocus(reason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TXvidForm::CreateOpenGroup() {
    OpenGroupBox = MakeGroup(this, QStringLiteral("OpenGroupBox"), QStringLiteral("Xvid File"),
                             QRect(16, 112, 463, 65));
    OpenSpeedButton =
        MakeFolderButton(OpenGroupBox, QStringLiteral("OpenSpeedButton"), "folder-open");
    connect(OpenSpeedButton, &QToolButton::clicked, this,
            [this] { Guarded([this] { OpenSpeedButtonClick(); }); });

    OpenEdit = new QLineEdit(OpenGroupBox);
    OpenEdit->setObjectName(QStringLiteral("OpenEdit"));
    OpenEdit->setGeometry(14, 28, 408, 21);
}

void TXvidForm::CreateOutputGroup() {
    OutputGroupBox = MakeGroup(this, QStringLiteral("OutputGroupBox"),
                               QStringLiteral("Output Folder"), QRect(16, 272, 463, 65));
    OutputSpeedButton =
        MakeFolderButton(OutputGroupBox, QStringLiteral("OutputSpeedButton"), "folder-closed");
    connect(OutputSpeedButton, &QToolButton::clicked, this,
            [this] { Guarded([this] { OutputSpeedButtonClick(); }); });

    OutputEdit = new QLineEdit(OutputGroupBox);
    OutputEdit->setObjectName(QStringLiteral("OutputEdit"));
    OutputEdit->setGeometry(14, 28, 408, 21);
    OutputEdit->setReadOnly(true);
    UseButtonFace(OutputEdit);
}

void TXvidForm::CreateLogGroup() {
    LogGroupBox = MakeGroup(this, QStringLiteral("LogGroupBox"), QStringLiteral("Convert Log"),
                            QRect(16, 352, 463, 177));
    LogMemo = new QPlainTextEdit(LogGroupBox);
    LogMemo->setObjectName(QStringLiteral("LogMemo"));
    LogMemo->setGeometry(16, 24, 431, 137);
    LogMemo->setReadOnly(true);
    LogMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    LogMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LogMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LogMemo->setTabChangesFocus(true);
    // The log only grows during a job; an undo history would double its memory.
    LogMemo->setUndoRedoEnabled(false);
    // Keep the caret visible in a read-only box, as a memo does.
    LogMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    UseButtonFace(LogMemo);
}

void TXvidForm::CreateDirectionPanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 66, kClientWidth, 30);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    RadioButton1 = new QRadioButton(QStringLiteral("Xvid to Video"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(22, 7, 113, 17);
    RadioButton1->setChecked(true);

    RadioButton2 = new QRadioButton(QStringLiteral("Video to Xvid"), Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(121, 8, 113, 17);

    // Runs when either button becomes checked, not on a click on the checked one.
    for (QRadioButton* button : {RadioButton1, RadioButton2}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                Guarded([this] { RadioButton2Click(); });
            }
        });
    }
}

void TXvidForm::CreateJobControls() {
    // In the direction panel, right of the direction buttons.
    ProgressBar = new QProgressBar(Panel1);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(250, 6, 230, 18);
    ProgressBar->setAlignment(Qt::AlignCenter);

    // In the bottom row, between the web link and Convert.
    StopButton = new QPushButton(QStringLiteral("&Stop"), this);
    StopButton->setObjectName(QStringLiteral("StopButton"));
    StopButton->setGeometry(150, 538, 70, 25);
    connect(StopButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { StopButtonClick(); }); });

    OpenFolderButton = new QPushButton(QStringLiteral("&Open Folder"), this);
    OpenFolderButton->setObjectName(QStringLiteral("OpenFolderButton"));
    OpenFolderButton->setGeometry(225, 538, 77, 25);
    OpenFolderButton->setToolTip(QStringLiteral("Show the converted file's folder"));
    connect(OpenFolderButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { OpenFolderButtonClick(); }); });

    for (QPushButton* button : {StopButton, OpenFolderButton}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
    ShowJobEnded(TJobEnd::NoResult);

    // Files dropped anywhere on the window are taken by the window, not by an edit box.
    setAcceptDrops(true);
    OpenEdit->setAcceptDrops(false);
    OutputEdit->setAcceptDrops(false);
    LogMemo->setAcceptDrops(false);
}

void TXvidForm::SetTabOrder() {
    QList<QWidget*> chain{OpenEdit};
    for (QAbstractButton* item : FormatButtons->buttons()) {
        chain << item;
    }
    chain << OutputEdit << LogMemo << ConvertButton << ExitButton << RadioButton1 << RadioButton2;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        setTabOrder(chain[i], chain[i + 1]);
    }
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
    if (FProcess && FProcess->IsRunning()) {
        FProcess->Terminate();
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
    FServices.desktop->OpenUrl(QUrl(QStringLiteral("http://") + URLLabel->text()));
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
    const bool to_xvid = RadioButton2->isChecked();
    OpenGroupBox->setTitle(to_xvid ? QStringLiteral("Video File") : QStringLiteral("Xvid File"));
    FormatRadioGroup->setEnabled(!to_xvid);
    OpenEdit->clear();
    OutputEdit->clear();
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

    const std::optional<TOpenFileChoice> choice = FServices.desktop->ChooseOpenFile(this, request);
    if (!choice) {
        return;
    }
    FLastFilterIndex = choice->filterIndex;
    ChooseInputFile(choice->file);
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

std::optional<QString> DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) {
        return std::nullopt;
    }
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(url.toLocalFile());
}

void TXvidForm::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TXvidForm::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedFile(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TXvidForm::dropEvent(QDropEvent* event) {
    Guarded([&] {
        if (const std::optional<QString> file = DroppedFile(event->mimeData())) {
            event->acceptProposedAction();
            ChooseInputFile(*file);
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
    if (FOutputFile.isEmpty()) {
        return;
    }

    ConvertButton->setEnabled(false);
    ShowJobEnded(TJobEnd::NoResult);
    ClearLog();
    if (LogMemo->isEnabled() && LogMemo->isVisible()) {
        LogMemo->setFocus();
    }
    if (!Timer->isActive()) {
        Timer->start();
    }
    StartConverter();
}

bool TXvidForm::CheckConverterFiles() const {
    return job::CheckCompanionFiles(Utf8(FAppFolder), job::FileExists);
}

QString TXvidForm::MakeOutputFileName() {
    job::NamingRequest request;
    request.direction = SelectedDirection();
    request.format_index = FormatButtons->checkedId();
    request.output_folder = Utf8(OutputEdit->text());
    request.input_path = Utf8(OpenEdit->text());
    const job::NamingResult result = job::MakeOutputPath(request, job::FileExists);
    if (result.outcome == job::NamingOutcome::NoFormatSelected) {
        ShowMessage(FromUtf8(job::kSelectFormatMessage));
    }
    return FromUtf8(result.path);
}

void TXvidForm::StartConverter() {
    const job::ConverterCommand command = job::MakeConverterCommand(
        Utf8(FAppFolder), Utf8(OpenEdit->text()), Utf8(FOutputFile), SelectedDirection());
    std::unique_ptr<job::ConverterProcess> process = FServices.makeProcess();
    if (!process->Start(command)) {
        ShowMessage(kCannotStartMessage);
        // A tick during the message may already have ended the job (an earlier converter
        // has ended and Convert is disabled), so enable Convert only if still needed.
        if (!ConvertButton->isEnabled()) {
            ConvertButton->setEnabled(true);
        }
        return;
    }
    FProcess = std::move(process);
    FDecoder = job::ConverterTextDecoder();
    FSizeFailingSince.reset();
    ShowJobStarted();
}

void TXvidForm::StopButtonClick() {
    // A converter that has already ended is left to the normal end of the job.
    if (FProcess && FProcess->IsRunning() && !ConvertButton->isEnabled()) {
        FStopRequested = true;
        FProcess->Terminate();
        StopButton->setEnabled(false);
    }
}

void TXvidForm::OpenFolderButtonClick() {
    const QString folder = FromUtf8(job::FolderPart(Utf8(FOutputFile)));
    FServices.desktop->OpenUrl(QUrl::fromLocalFile(folder));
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
        if (text.empty() && FProcess && !FProcess->IsRunning() && !ConvertButton->isEnabled()) {
            const TJobEnd end = FinishJob();
            if (end != TJobEnd::NotYet) {
                ConvertButton->setEnabled(true);
                ShowJobEnded(end);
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
    while (FProcess->BytesWaiting() > 0) {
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
TXvidForm::TJobEnd TXvidForm::FinishJob() {
    const std::string unfinished = FDecoder.Flush();
    if (!unfinished.empty()) {
        CleanLogText(unfinished);
    }
    const std::string output = Utf8(FOutputFile);
    if (FStopRequested) {
        // What a stopped converter left is never a result.
        FStopRequested = false;
        job::RemoveFile(output);
        AddLogLine("Conversion stopped.");
        return TJobEnd::NoResult;
    }
    if (output.empty() || !job::FileExists(output)) {
        return TJobEnd::NoResult;
    }
    std::error_code error;
    const std::uintmax_t size = job::FileSizeOf(output, error);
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
        job::RemoveFile(output);
        return TJobEnd::NoResult;
    }
    AddLogLine("Output file: " + output);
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

void TXvidForm::ShowJobEnded(TJobEnd end) {
    StopButton->setEnabled(false);
    OpenFolderButton->setEnabled(end == TJobEnd::Written);
    ProgressBar->setRange(0, 1000);
    ProgressBar->setValue(end == TJobEnd::Written ? 1000 : 0);
    ProgressBar->setFormat(end == TJobEnd::Written ? QStringLiteral("100%") : QString());
}

void TXvidForm::ShowProgress() {
    const std::optional<double> fraction = FProgress.Fraction();
    if (!fraction && !FProgress.Duration()) {
        ProgressBar->setRange(0, 0);  // length unknown: a busy indicator
        return;
    }
    const double done = fraction.value_or(0);
    const double elapsed = FJobClock ? double(FJobClock->elapsed()) / 1000 : 0;
    ProgressBar->setRange(0, 1000);
    ProgressBar->setValue(int(done * 1000));
    // The text has no "%p", "%v" or "%m" for the bar to replace.
    ProgressBar->setFormat(FromUtf8(job::ProgressText(done, job::TimeLeft(elapsed, done))));
}

// ---- The log ----------------------------------------------------------------------------

void TXvidForm::CleanLogText(const std::string& piece) {
    ShowLog(FLog.Clean(piece));
}

void TXvidForm::AddLogLine(const std::string& line) {
    ShowLog(FLog.AddLine(line));
}

void TXvidForm::ClearLog() {
    FLog.Clear();
    LogMemo->clear();
}

// Redraws only what the change touched: the box's lines before change.first_line are the
// model's settled lines and stay as they are, so a tick costs the same at any log length.
void TXvidForm::ShowLog(const job::IncrementalLog::Change& change) {
    QString text = FromUtf8(change.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One box line per log line: a paragraph separator in the text would start another.
    text.replace(QChar::ParagraphSeparator, QChar::LineSeparator);

    QTextDocument* document = LogMemo->document();
    QTextCursor cursor(document);
    const QTextBlock first = document->findBlockByNumber(int(change.first_line));
    cursor.setPosition(first.isValid() ? first.position() : 0);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(text);

    // The caret at the end keeps the last line in view.
    LogMemo->moveCursor(QTextCursor::End);
    LogMemo->ensureCursorVisible();
}
