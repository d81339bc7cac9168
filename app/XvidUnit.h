#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ConverterProcess.h"
#include "ConverterTextDecoder.h"
#include "Desktop.h"
#include "Direction.h"
#include "IncrementalLog.h"
#include "InputQueue.h"
#include "LogBoxView.h"
#include "OutputFile.h"
#include "Progress.h"

class QButtonGroup;
class QElapsedTimer;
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
};

// The program's only window. It holds the controls, the job state and the handlers; the
// handlers read the controls, ask job:: what to do, and write the controls back.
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

    // Job state.
    QString FAppFolder;            // the executable's folder, with one trailing separator
    QString FOutputFolder;         // where the folder browser opens
    QString FOutputFile;           // output path of the current or latest job
    bool FOutputReserved = false;  // the job created FOutputFile itself, empty, when naming it
    std::shared_ptr<job::OutputFile> FOutputHandle;  // that file, held open until the next job
    quint32 FReadChunkSize = 0;
    bool FBusy = false;                               // a poll tick is running
    std::unique_ptr<job::ConverterProcess> FProcess;  // the latest converter that started
    QStringList FInputs;     // the files chosen together, when there are several
    job::InputQueue FQueue;  // the files of the running or latest queue and their outcomes
    QString FWrittenFile;    // the latest output that was written, for Open Folder

    // The log box's text in its own model (lines joined by CR LF); LogMemo shows it.
    std::string LogText() const { return FLog.Text(); }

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

    // Files named on the command line, taken exactly as files dropped on the window. What is
    // not a file (a folder, a missing name, a name that is not valid text) is not taken and is
    // said in the log; the files among them are taken all the same. The lines said.
    QStringList OpenFromCommandLine(const QStringList& paths, const QStringList& notText = {});

    // What a job is asked to do: read from the controls at Convert, and kept for a queue.
    struct TJobRequest {
        QString input;
        QString outputFolder;
        job::Direction direction = job::Direction::XvidToVideo;
        int formatIndex = -1;
    };

    // Steps of a job.
    bool CheckConverterFiles() const;
    QString MakeOutputFileName();
    void StartConverter();
    std::string ReadPipeText();
    void CleanLogText(const std::string& piece);

  protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // How a finished job's end was handled.
    enum class TJobEnd { NotYet, Written, NoResult, Failed, Stopped };

    void CreateControls();
    void CreateBanner();
    void CreateDirectionPanel();
    void CreateOpenGroup();
    void CreateFormatGroup();
    void CreateOutputGroup();
    void CreateLogGroup();
    QPushButton* MakeButton(const QString& name, const QString& caption, const QRect& geometry,
                            void (TXvidForm::*handler)());
    void CreateButtons();
    void CreateJobControls();
    void SetTabOrder();

    job::Direction SelectedDirection() const;
    void ShowMessage(const QString& text);
    void OpenOrSay(const QUrl& url, const QString& what);
    bool TakesDrop(const QMimeData* data) const;
    // Runs a handler body; an exception becomes the error box and the program runs on.
    void Guarded(const std::function<void()>& body);

    TJobRequest RequestFromControls() const;
    void EnterJobRunning();
    QString MakeOutputFileName(const TJobRequest& request);
    bool LaunchConverter(const TJobRequest& request);

    void ChooseInputFile(const QString& file);
    void ChooseInputFiles(const QStringList& files);
    void ForgetChosenFiles();
    void ShowQueueLabel();

    // Several files: each in turn, whatever the outcome of the one before.
    void StartQueue();
    void StartNextInQueue();
    void QueueJobEnded(TJobEnd end);
    void FinishQueue();
    // A queue runs while one of its files still waits for its turn or is converting.
    bool QueueRunning() const { return FQueue.Current().has_value(); }

    // Convert is disabled for as long as a started converter's job has not been ended.
    bool JobRunning() const;

    TJobEnd FinishJob(const job::ConverterExit& exit);
    void ShowJobStarted();
    void ShowJobEnded(TJobEnd end);
    QString EndedText(TJobEnd end) const;
    void TellWhenUnseen(const QString& outcome);
    void LockChoices(bool locked);
    void ShowNoOutcome();
    void SetProgressText(const QString& text);
    void ShowProgress();
    void AddLogLine(const std::string& line);
    void ClearLog();
    // Removes the job's own output file, if it is still at its path; nothing else ever.
    void RemoveOutputFile();

    TXvidFormServices FServices;
    job::ConverterTextDecoder FDecoder;
    job::IncrementalLog FLog;
    TLogBoxView FLogView;
    bool FActivated = false;
    bool FShowingError = false;
    QString FLastOpenFile;
    int FLastFilterIndex = 0;
    std::unique_ptr<QElapsedTimer> FSizeFailingSince;
    job::ProgressParser FProgress;
    std::unique_ptr<QElapsedTimer> FJobClock;
    bool FStopRequested = false;
    TJobRequest FQueueRequest;  // the queue's direction, kind and output folder
    std::unique_ptr<QElapsedTimer> FQueueClock;
};

// The local files that the addresses name, if they all name existing files; a folder, a web
// address or a missing file among them gives nothing.
std::optional<QStringList> AcceptedInputFiles(const QList<QUrl>& urls);

// The same for what is dropped on the window.
std::optional<QStringList> DroppedFiles(const QMimeData* data);

// The first dropped local file whose name is not valid text (on Linux, not UTF-8), as near as
// text can show it; such a drop is refused with a message rather than taken as another name.
std::optional<QString> NotTextName(const QMimeData* data);
