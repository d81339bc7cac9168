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
#include "LogBoxView.h"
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

    // Job state.
    QString FAppFolder;            // the executable's folder, with one trailing separator
    QString FOutputFolder;         // where the folder browser opens
    QString FOutputFile;           // output path of the current or latest job
    bool FOutputReserved = false;  // the job created FOutputFile itself, empty, when naming it
    quint32 FReadChunkSize = 0;
    bool FBusy = false;                               // a poll tick is running
    std::unique_ptr<job::ConverterProcess> FProcess;  // the latest converter that started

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

    // A file named on the command line, taken exactly as one dropped on the window; false
    // (and nothing chosen) for a folder, several files or a missing file.
    bool OpenFromCommandLine(const QStringList& paths);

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
    // Runs a handler body; an exception becomes the error box and the program runs on.
    void Guarded(const std::function<void()>& body);

    void ChooseInputFile(const QString& file);

    // Convert is disabled for as long as a started converter's job has not been ended.
    bool JobRunning() const;

    // How a finished job's end was handled.
    enum class TJobEnd { NotYet, Written, NoResult, Failed, Stopped };
    TJobEnd FinishJob(const job::ConverterExit& exit);
    void ShowJobStarted();
    void ShowJobEnded(TJobEnd end);
    void ShowNoOutcome();
    void SetProgressText(const QString& text);
    void ShowProgress();
    void AddLogLine(const std::string& line);
    void ClearLog();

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
};

// The one local file that the addresses name, if they name exactly that; folders, several
// files, web addresses and missing files give nothing.
std::optional<QString> AcceptedInputFile(const QList<QUrl>& urls);

// The same for what is dropped on the window.
std::optional<QString> DroppedFile(const QMimeData* data);
