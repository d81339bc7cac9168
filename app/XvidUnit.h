#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Desktop.h"
#include "Drops.h"
#include "LogBoxView.h"
#include "base/Direction.h"
#include "log/ShownLog.h"
#include "media/Progress.h"
#include "output/OutputFile.h"
#include "run/ConversionJob.h"
#include "run/ConversionStart.h"
#include "run/Run.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class TClickLabel;

// What the window is given from outside; every member left empty gets the real thing.
struct TXvidFormServices {
    std::unique_ptr<TDesktop> desktop;
    std::function<std::unique_ptr<job::ConverterProcess>()> makeProcess;
    QString executablePath;  // the program's own path, which locates the converter
    // Each job first asks the converter what the input holds and chooses its options for it;
    // tests whose scripted converter is the conversion alone turn this off.
    bool lookAtInputFirst = true;
    // How long the window counts down before it carries out what was chosen for the end.
    int whenDoneCountdownSeconds = 60;
    // The most files of a queue converted at once; 0: as many as the machine and the kind
    // take (job::QueueWidth).
    std::size_t queueWidth = 0;
    // The most parts one long file is converted in at once, alone or as a queue's tail; 0: as
    // many as a queue of the kind would be wide; 1: never in parts.
    std::size_t partsWidth = 0;
    // About how long each part is, in seconds (PartsPlan.h); 0: the program's own.
    double partSeconds = 0;
};

// The program's only window. It holds the controls, the run and the handlers; the handlers
// read the controls, start a job::Run, and show its state in the controls and the log box.
class TXvidForm : public QWidget {
    Q_OBJECT
  public:
    explicit TXvidForm(TXvidFormServices services = {}, QWidget* parent = nullptr);
    ~TXvidForm() override;

    // Controls, in the window's own order.
    TClickLabel* URLLabel = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LogoImage = nullptr;
    QPushButton* ConvertButton = nullptr;
    QPushButton* ExitButton = nullptr;
    QGroupBox* FormatRadioGroup = nullptr;
    QButtonGroup* FormatButtons = nullptr;  // ids 0-13 by output kind; -1 when none is checked
    QGroupBox* OpenGroupBox = nullptr;
    QToolButton* OpenSpeedButton = nullptr;
    QLineEdit* OpenEdit = nullptr;
    QGroupBox* OutputGroupBox = nullptr;
    QToolButton* OutputSpeedButton = nullptr;
    QLineEdit* OutputEdit = nullptr;
    QGroupBox* LogGroupBox = nullptr;
    QPlainTextEdit* LogMemo = nullptr;
    QFrame* Panel1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QTimer* Timer = nullptr;

    // Additions to the original window: how far the job has got, stopping it, and opening
    // the folder of its result.
    QProgressBar* ProgressBar = nullptr;
    QPushButton* StopButton = nullptr;
    QPushButton* OpenFolderButton = nullptr;
    // Inside the input box, at its right end: which of several chosen files it shows.
    QLabel* QueueLabel = nullptr;
    // Right of the bar, for long jobs: pausing the converter, and what the computer does when
    // the job or queue is done (after a countdown that Stop, then captioned Cancel, ends).
    QToolButton* PauseButton = nullptr;
    QToolButton* WhenDoneButton = nullptr;
    QTimer* CountdownTimer = nullptr;

    // What the window is doing. Each change of it is made by SetMode, which also shows it in
    // Convert; the handlers ask this, never Convert's state, the number of files chosen or the
    // countdown's seconds.
    enum class TMode {
        Idle,             // Convert starts what is chosen
        ConvertingFile,   // one file's run
        ConvertingQueue,  // a queue's run; the choices are locked
        CountingDown,     // a run is over and FWhenDone follows when FCountdownLeft runs out
    };
    TMode FMode = TMode::Idle;

    // The window's own state: where things are, what Convert named, the poll's guard.
    QString FAppFolder;          // the executable's folder, with one trailing separator
    QString FOutputFolder;       // where the folder browser opens
    QString FOutputFile;         // output path of the current or latest job
    quint32 FReadChunkSize = 0;  // what each job reads from its pipe at a time
    bool FBusy = false;          // a poll tick is running
    // What the log box shows (lines joined by CR LF), kept change by change in LogMemo.
    job::ShownLog FLog;
    // The running or latest run: one file, or the files of a queue, with their jobs, their
    // outcomes, the share done and the latest written file. Never null: an empty run until
    // the first Convert, then a new one for each. Held by pointer because its jobs call back
    // into it; the one before is destroyed when the next replaces it.
    std::unique_ptr<job::Run> FRun = std::make_unique<job::Run>();
    std::vector<job::ResumeStep> FResume;  // the next queue's, when it goes on with one
    // What one file's Convert replaced in the window (the run before it, Open Folder, the bar,
    // the log, the output's name), put back when the job is refused after looking at its input.
    struct TShownBefore {
        std::unique_ptr<job::Run> run;
        bool openFolder = false;
        int minimum = 0, maximum = 0, value = 0;
        QString barText, barTip, outputFile;
        job::IncrementalLog log;
    };
    std::optional<TShownBefore> FShownBefore;
    QStringList FInputs;  // the files chosen together, when there are several
    // Each of FInputs' folder below the folder it was taken from, when one came from a
    // subfolder (empty otherwise): a queue's outputs go into the same tree.
    std::vector<std::string> FSubfolders;
    // What happens when a job or queue is done; nothing each time the program starts.
    enum class TWhenDone { Nothing, Quit, Sleep, ShutDown };
    TWhenDone FWhenDone = TWhenDone::Nothing;
    int FCountdownLeft = 0;  // seconds left while the mode is CountingDown

    // The log box's text in its own model (lines joined by CR LF); LogMemo shows it.
    std::string LogText() const { return FLog.Model().Text(); }

    // Event handlers.
    void FormCreate();
    void FormDestroy();
    void FormActivate();
    void ConvertButtonClick();
    void ExitButtonClick();
    void URLLabelClick();
    void RadioButton2Click();
    void OpenSpeedButtonClick();
    void OutputSpeedButtonClick();
    void TimerTimer();
    void StopButtonClick();
    void OpenFolderButtonClick();
    void PauseButtonClick();
    void CountdownTimerTimer();
    void ChooseWhenDone(TWhenDone choice);

    // Files named on the command line, taken exactly as files dropped on the window. What is
    // not a file (a folder, a missing name, a name that is not valid text) is not taken and is
    // said in the log; the files among them are taken all the same. The lines said.
    QStringList OpenFromCommandLine(const QStringList& paths, const QStringList& notText = {});
    // The session ends: the running converters end and their partial files go, but what is
    // finished and the run's record stay for the next start.
    void LeaveForNextStart();
    // At the start, before the command line: a run that the end of a session, a crash or a
    // kill interrupted is offered once; Continue converts what it had not, Discard removes
    // what it left.
    void OfferInterruptedRun();

    // Files and folders given together (a drop, the command line): the files as they are, the
    // folders read with their subfolders on a thread of their own, the window answering
    // meanwhile; then all their files are chosen together, in the order given, and what the
    // folders did not give is said in the log. A new call gives up a reading under way.
    void TakeInputs(const QStringList& names);
    // True while folders given are being read.
    bool ReadingFolders() const { return FReading != nullptr; }

    // Steps of a job.
    bool CheckConverterFiles() const;
    QString MakeOutputFileName();
    void StartConverter();
    void CleanLogText(const std::string& piece);

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void CreateBanner();
    // What the window draws itself, and the read-only boxes' face, in the palette's colours.
    void ShowLook();
    void CreateDirectionPanel();
    void CreateOpenGroup();
    void CreateFormatGroup();
    void CreateOutputGroup();
    void CreateLogGroup();
    QPushButton* MakeButton(const QString& name, const QString& caption, const QRect& geometry,
                            void (TXvidForm::*handler)());
    void CreateButtons();
    void CreateJobControls();
    void CreateLongJobControls();
    void SetTabOrder();

    job::Direction SelectedDirection() const;
    void ShowMessage(const QString& text);
    void OpenOrSay(const QUrl& url, const QString& refusal);
    bool TakesDrop(const QMimeData* data) const;
    // Runs a handler body; an exception becomes the error box and the program runs on.
    void Guarded(const std::function<void()>& body);

    void SetMode(TMode mode);
    bool Converting() const {
        return FMode == TMode::ConvertingFile || FMode == TMode::ConvertingQueue;
    }

    job::ConversionRequest RequestFromControls() const;
    void EnterJobRunning(TMode converting);
    void KeepShownBefore();
    void PutBackShownBefore();

    void ChooseInputFile(const QString& file, bool fillOutput = true);
    void ChooseInputFiles(const QStringList& files, std::vector<std::string> subfolders = {});
    struct TFolderReading;
    void FoldersRead(TFolderReading* reading);
    void StopReadingFolders();
    void ForgetChosenFiles();

    // Several files: up to the queue's width at once, each whatever the outcome of the others.
    void StartQueue();
    void FinishQueue();
    // A queue runs while one of its files still waits for its turn or is converting; in the
    // tick that ends it, the mode stays ConvertingQueue until RunFinished has shown the end.
    bool QueueRunning() const { return FMode == TMode::ConvertingQueue && FRun->Running(); }
    void LockChoices(bool locked);

    // The run's jobs, and where their log goes; one tick of the run, shown.
    job::Run::JobFactory MakeJobs();
    job::QueueLog::Sink LogSink();
    void TickRun();
    void ShowQueueStep();
    void RunFinished();

    // What the window shows of the job (XvidFormJobView.cpp): the bar, the queue's label,
    // and a word to the desktop when an end goes unseen.
    void ShowJobStarted();
    void ShowJobEnded(job::JobOutcome outcome);
    void SayWhyNotStarted(job::JobOutcome outcome);
    void LookSoonWhileAsked();
    static constexpr int kLookSoonMs = 10;
    bool FLookSoonPending = false;
    void ShowQueueEnded();
    QString EndedText(job::JobOutcome outcome) const;
    void TellWhenUnseen(const QString& outcome);
    void ShowNoOutcome();
    void SetProgressText(const QString& text);
    void ShowProgress();
    void ShowQueueLabel();

    void AddLogLine(const std::string& line);
    void ClearLog();

    // A job or queue under way keeps the computer awake; its end lets it sleep again and,
    // unless it was stopped, starts the countdown to what was chosen for then.
    void RunStarted();
    void RunEnded(bool stopped);
    void ShowPauseButton();
    void CancelCountdown(const QString& why);
    void CarryOutWhenDone();

    TXvidFormServices FServices;
    TLogBoxView FLogView;
    bool FActivated = false;
    bool FIconSet = false;
    bool FShowingError = false;
    QString FShownError;   // the error in the open box
    QString FLoggedError;  // the latest error written to the log while the box was open
    QString FLastOpenFile;
    int FLastFilterIndex = 0;
    std::shared_ptr<job::OutputFile> FReservedFile;         // named, not yet handed to the job
    std::unique_ptr<TFolderReading> FReading;               // folders being read, while they are
    std::vector<std::unique_ptr<TFolderReading>> FGivenUp;  // readings replaced by a newer one
};
