// Convert with the real converter process, running a fake converter program that the test
// scripts: refusals, start failure, the converter's text in the log, and the output check.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "CommandLine.h"
#include "English.h"
#include "FormFixture.h"
#include "Translations.h"
#include "media/Progress.h"
#include "process/PipeProcess.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>

#include <csignal>
#endif

namespace {

const QString kCredit = QStringLiteral("Compiled by builds@quarvel.example");

// The program as shipped holds only the platform that it needs: on Windows its own, which Wine
// runs without a display too.
#ifdef Q_OS_WIN
const QString kProgramPlatform = QStringLiteral("windows");
const QString kNewLine = QStringLiteral("\r\n");
#else
const QString kProgramPlatform = QStringLiteral("offscreen");
const QString kNewLine = QStringLiteral("\n");
#endif

std::unique_ptr<job::ConverterProcess> RealProcess() {
    return std::make_unique<job::PipeProcess>();
}

// What every stream's filters begin with: a stream that starts hours in starts at its first
// frame.
const QString kFromStart = QStringLiteral("setpts='if(gt(abs(STARTT),600),PTS-STARTPTS,PTS)'");

// A window whose application folder holds the fake converter as "Quarvel.dll" and as the
// probe, "QuarvelProbe.dll".
struct FakeConverterFixture : FormFixture {
    explicit FakeConverterFixture(std::size_t queueWidth = 1, std::size_t partsWidth = 0)
        : FormFixture(RealProcess, true, queueWidth, partsWidth) {
        for (const char* name : {"Quarvel.dll", "QuarvelProbe.dll"}) {
            const QString converter = appDir.filePath(QString::fromLatin1(name));
            QFile::remove(converter);
            QFile::copy(QStringLiteral(FAKE_CONVERTER_PATH), converter);
            QFile::setPermissions(converter, QFile::permissions(converter) | QFile::ExeOwner);
        }
        form->show();
    }
    ~FakeConverterFixture() {
#ifdef Q_OS_WIN
        SetEnvironmentVariableW(L"QUARVEL_FAKE_SCRIPT", nullptr);
#else
        qunsetenv("QUARVEL_FAKE_SCRIPT");
#endif
    }

    void Script(const QStringList& lines) {
        const QString path = workDir.filePath(QStringLiteral("script.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(lines.join('\n').toUtf8() + '\n');
#ifdef Q_OS_WIN
        // The path has letters outside any ANSI code page, which qputenv would lose.
        SetEnvironmentVariableW(L"QUARVEL_FAKE_SCRIPT",
                                reinterpret_cast<const wchar_t*>(path.utf16()));
#else
        qputenv("QUARVEL_FAKE_SCRIPT", QFile::encodeName(path));
#endif
    }

    // Starts a converter that writes 7 bytes of output and "working", then runs for half a
    // minute; returns the file its process id is written to.
    QString StartLongJob() {
        const QString pidFile = workDir.filePath("pid");
        Script({"pid " + pidFile, "output 7", "print working\\n", "sleep 30000", "output 99"});
        PrepareJob();
        QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
        return QTest::qWaitFor([this] { return LogShown() == QStringLiteral("working\n"); }, 10000)
                   ? pidFile
                   : QString();
    }

    // Several files chosen in the open dialog, to MP4 into the work folder.
    void ChooseQueue(const QStringList& inputs) {
        TOpenFileChoice choice;
        choice.file = inputs[0];
        choice.files = inputs;
        desktop->openAnswers << choice;
        QTest::mouseClick(form->OpenSpeedButton, Qt::LeftButton);
        form->OutputEdit->setText(WorkFolder());
        form->FormatButtons->button(3)->setChecked(true);
    }

    // An input in folder (the work folder by default) whose converter follows script.
    QString ScriptedInput(const QString& name, const QStringList& script,
                          const QString& folder = {}) {
        const QString path = (folder.isEmpty() ? workDir.path() : folder) + '/' + name;
        Touch(path + ".script", script.join('\n').toUtf8() + '\n');
        return Touch(path, "input");
    }

    // What the converter lists for input when asked what it holds: a video with sound of the
    // given length.
    static void Listing(const QString& input, const QString& duration) {
        const std::optional<double> seconds = job::ParseTimestamp(duration.toStdString());
        Touch(input + ".listing",
              R"({"streams": [{"index": 0, "codec_type": "video", "codec_name": "mpeg4",)"
              R"( "pix_fmt": "yuv420p", "width": 176, "height": 144, "r_frame_rate": "25/1",)"
              R"( "avg_frame_rate": "25/1"}, {"index": 1, "codec_type": "audio",)"
              R"( "codec_name": "mp3", "sample_rate": "44100", "channels": 1}],)"
              R"( "format": {"format_name": "avi", "start_time": "0.000000")" +
                  (seconds ? ", \"duration\": \"" + QByteArray::number(*seconds, 'f', 6) + "\""
                           : QByteArray()) +
                  "}}\n");
    }

    // Chooses several inputs in the open dialog.
    void ChooseInputs(const QStringList& files) {
        desktop->openAnswers = {TOpenFileChoice{files.value(0), 0, files}};
        QTest::mouseClick(form->OpenSpeedButton, Qt::LeftButton);
    }

    // Presses Convert and waits for the job to end.
    bool Convert() {
        QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
        return QTest::qWaitFor([this] { return form->ConvertButton->isEnabled(); }, 20000);
    }
};

// The process id the converter wrote to pidFile; 0 when there is none.
qint64 PidIn(const QString& pidFile) {
    QFile file(pidFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// Whether the process whose id the converter wrote to pidFile has ended, within 20 s (a bound
// for a failure only: an ended process is seen at once).
bool ProcessEnded(const QString& pidFile) {
    const qint64 pid = PidIn(pidFile);
    if (pid <= 0) {
        return false;
    }
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!process) {
        return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process any more
    }
    const bool ended = WaitForSingleObject(process, 20000) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
#else
    // An orphan that nobody reaps stays a zombie: it has ended all the same.
    const auto ended = [pid] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) {
            return true;
        }
        const QByteArray fields = stat.readAll();
        return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
    };
    return QTest::qWaitFor(ended, 20000);
#endif
}

#ifndef Q_OS_WIN
// The converters this process started: how many run, and how many have exited and wait to be
// reaped.
struct OwnConverters {
    int running = 0;
    int exited = 0;
    bool operator==(const OwnConverters&) const = default;
};
OwnConverters CountOwnConverters() {
    OwnConverters count;
    const QByteArray parent = QByteArray::number(qint64(getpid()));
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!entry.front().isDigit() || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray fields = stat.readAll();
        const qsizetype close = fields.lastIndexOf(')');
        const QList<QByteArray> after = fields.mid(close + 2).split(' ');
        if (!fields.contains("(Quarvel.dll)") || after.size() < 2 || after[1] != parent) {
            continue;
        }
        ++(after[0] == "Z" ? count.exited : count.running);
    }
    return count;
}
#endif

// Whether the process whose id the converter wrote to pidFile has written it yet.
bool ProcessStarted(const QString& pidFile) {
    return QTest::qWaitFor([&pidFile] { return PidIn(pidFile) > 0; }, 20000);
}

}  // namespace

class FakeConverterTest : public QObject {
    Q_OBJECT

  private slots:
    void whatTheKindCannotMakeOfTheInputIsRefused();
    void stopWhileTheInputIsListed();
    void aQueueStoppedBeforeItsFirstTurnSaysStopped();
    void refusals_data();
    void refusals();
    void eachMissingCompanionFileRefusesBothDirections();
    void inputIsTrimmedInTheBoxEvenWhenRefused();
    void converterThatCannotStart();
    void converterTextIsCleanedIntoTheLog();
    void converterGetsTheCommandLine();
    void theConverterGetsItsCommandLineInAnyLetters_data();
    void theConverterGetsItsCommandLineInAnyLetters();
    void largeOutputArrivesWhole();
    void outputCheck_data();
    void outputCheck();
    void theJobWaitsForWhatTheConverterStarted();
    void closingTheWindowEndsTheConverterAtOnce();
    void stopEndsTheConverterAndRemovesItsOutput();
    void stopAndClosingEndWhatTheConverterStarted();
    void theConverterEndsWithTheProgram_data();
    void theConverterEndsWithTheProgram();
    void aKilledWindowGoesOnAtTheNextStart();
    void aLinkSwappedInForTheOutputIsNeverWritten();
    void stopWithTheOutputFolderSwappedRemovesOnlyTheJobsFile();
    void aConverterKilledFromOutsideIsAFailure();
    void aFloodLeavesTheWindowResponsive();
    void aQueueConvertsEachFileInTurnWhateverTheOutcome();
    void sameNamedInputsOfAQueueGetNumberedNames();
    void stopOrClosingEndsTheQueue();
    void commandLine_data();
    void commandLine();
    void theHelpSpeaksTheUsersLanguage_data();
    void theHelpSpeaksTheUsersLanguage();
    void aNameThatIsNotTextIsRefused();
    void anOutputThatDoesNotOpenIsAFailure();
    void aShortOutputIsSaidOnceItIsChecked();
    void stopAndClosingEndAPausedConverter();
    void aWideQueueLogsInQueueOrder();
    void stopAndClosingEndEveryFileOfAWideQueue();
    void aFileThatCannotBeOpenedIsSaidAndTheWindowStays();
    void stopJustAfterThePartsExitedStopsTheFile();
};

void FakeConverterTest::refusals_data() {
    QTest::addColumn<QString>("input");  // "<work>" stands for the work folder
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("toXvid");
    QTest::addColumn<QString>("removedCompanion");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank input") << " \t " << 3 << false << ""
                                 << "Please input one video file to convert.";
    QTest::newRow("missing input") << "<work>missing.avi" << 3 << false << ""
                                   << "The input video file not exists.";
    QTest::newRow("folder as input") << "<work>" << 3 << false << ""
                                     << "The input video file not exists.";
#ifndef _WIN32
    QTest::newRow("a named pipe as input")
        << "<work>pipe.avi" << 3 << false << "" << QString::fromUtf8(job::kNotRegularMessage);
    QTest::newRow("a link to a device as input")
        << "<work>zero.avi" << 3 << false << "" << QString::fromUtf8(job::kNotRegularMessage);
#endif
    QTest::newRow("missing input comes before missing files")
        << "<work>missing.avi" << 3 << false << "xvidcore.dll"
        << "The input video file not exists.";
    QTest::newRow("missing files come before the kind")
        << "<work>clip.avi" << -1 << false << "avutil.dll"
        << "Some needed files missed, you may be need resinatll this software.";
    QTest::newRow("no kind selected") << "<work>clip.avi" << -1 << false << ""
                                      << "Please select one output video format.";
}

void FakeConverterTest::refusals() {
    QFETCH(QString, input);
    QFETCH(int, format);
    QFETCH(bool, toXvid);
    QFETCH(QString, removedCompanion);
    QFETCH(QString, message);
    FakeConverterFixture f;
    f.Input();
    if (toXvid) {
        f.form->RadioButton2->setChecked(true);
    }
    f.PrepareJob(format, input.replace("<work>", f.WorkFolder()));
#ifndef _WIN32
    if (input.endsWith("pipe.avi")) {
        QVERIFY(::mkfifo(QFile::encodeName(input).constData(), 0600) == 0);
    } else if (input.endsWith("zero.avi")) {
        QVERIFY(QFile::link("/dev/zero", input));
    }
#endif
    if (!removedCompanion.isEmpty()) {
        QFile::remove(f.appDir.filePath(removedCompanion));
    }
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QCOMPARE(f.desktop->messages, QStringList{message});
    QVERIFY(!f.form->FRun->Process());
    QVERIFY(f.form->ConvertButton->isEnabled());
}

void FakeConverterTest::eachMissingCompanionFileRefusesBothDirections() {
    for (auto name : job::kCompanionFiles) {
        for (bool toXvid : {false, true}) {
            FakeConverterFixture f;
            const QString file = QString::fromLatin1(name.data(), qsizetype(name.size()));
            QFile::remove(f.appDir.filePath(file));
            f.form->RadioButton2->setChecked(toXvid);
            f.PrepareJob(toXvid ? -1 : 3);
            QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
            QVERIFY2(f.desktop->messages ==
                         QStringList{"Some needed files missed, you may be need resinatll this "
                                     "software."},
                     qPrintable(file));
            QVERIFY(!f.form->FRun->Process());
        }
    }
}

void FakeConverterTest::inputIsTrimmedInTheBoxEvenWhenRefused() {
    FakeConverterFixture f;
    const QString missing = f.WorkFolder() + "missing.avi";
    f.PrepareJob(3, "  \t" + missing + " \r\n");
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QCOMPARE(f.form->OpenEdit->text(), missing);
    QCOMPARE(f.desktop->messages, QStringList{"The input video file not exists."});

    // Trimmed and accepted: the job runs on the trimmed path.
    f.Script({"output 5"});
    f.form->OpenEdit->setText(" " + f.Input() + " ");
    QVERIFY(f.Convert());
    QCOMPARE(f.form->OpenEdit->text(), f.WorkFolder() + "clip.avi");
    QVERIFY(f.LogShown().endsWith("Output file: " + f.WorkFolder() + "clip.mp4\n"));

#ifndef Q_OS_WIN
    // A file whose name really ends in a blank is converted, not its trimmed neighbour.
    const QString blank = f.WorkFolder() + "clip.avi ";
    FormFixture::Touch(blank, "another clip");
    f.Script({"output 5"});
    f.form->OpenEdit->setText(blank);
    QVERIFY(f.Convert());
    QCOMPARE(f.form->OpenEdit->text(), blank);  // the path the job was started with
    QVERIFY(f.LogShown().endsWith("Output file: " + f.WorkFolder() + "clip-(1).mp4\n"));
#endif
}

void FakeConverterTest::converterThatCannotStart() {
    FakeConverterFixture f;
    // Not programs on either platform: text, and not executable where that is a permission.
    for (const char* name : {"Quarvel.dll", "QuarvelProbe.dll"}) {
        const QString converter = f.appDir.filePath(QString::fromLatin1(name));
        QFile::remove(converter);
        FormFixture::Touch(converter, "not a program\n");
        QFile::setPermissions(converter, QFile::ReadOwner | QFile::WriteOwner);
    }
    f.PrepareJob();
    f.form->CleanLogText("earlier log");
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QCOMPARE(f.desktop->messages, QStringList{"Can't start convert process."});
    QVERIFY(f.form->ConvertButton->isEnabled());
    QVERIFY(f.LogShown().isEmpty());
    QVERIFY(!f.form->FRun->Process());
    QCOMPARE(f.form->FOutputFile, f.WorkFolder() + "clip.mp4");
    QVERIFY(f.form->Timer->isActive());
}

void FakeConverterTest::converterTextIsCleanedIntoTheLog() {
    FakeConverterFixture f;
    f.Script({
        "print \\r\\n  Quarvel version 1\\r\\n",
        "print : 4.3.0\\r\\n" + kCredit + "\\r\\nEnjoy it!\\r\\n",
        "print Input #0, avi, from 'clip.avi':\\n  Duration: 00:00:02.00\\n",
        "sleep 150",
        "error Press [q] to stop encoding\\r\\n",
        "error frame=   10 fps=0.0 q=2.0 size=  1kB\\r",
        "sleep 150",
        "error frame=   50 fps=0.0 q=2.0 size=  9kB\\r",
        "print Grüße: 動\\xE7\\x94",  // a character split between two writes
        "sleep 150",
        // Where a read ends decides how empty lines are thinned, so these come in one write.
        "print \\xBB\\r\\n\\r\\n\\r\\n\\r\\nvideo:9kB audio:0kB\\r\\n",
        "output 100",
    });
    f.PrepareJob();
    QVERIFY(f.Convert());
    const QString output = f.WorkFolder() + "clip.mp4";
    QCOMPARE(f.LogShown(),
             "Quarvel version 1\n"
             "Input #0, avi, from 'clip.avi':\n"
             "Duration: 00:00:02.00\n"
             "frame=   10 fps=0.0 q=2.0 size=  1kB\n"
             "frame=   50 fps=0.0 q=2.0 size=  9kB\n"
             "Grüße: 動画\n"
             "video:9kB audio:0kB\n"
             "Output file: " +
                 output + "\n");
    QCOMPARE(QFileInfo(output).size(), 100);
}

void FakeConverterTest::converterGetsTheCommandLine() {
    FakeConverterFixture f;
    f.Script({"args", "output 1"});
    f.form->RadioButton2->setChecked(true);
    f.PrepareJob(-1, f.Input("movie.mp4"));
    QVERIFY(f.Convert());
    const QString output = f.WorkFolder() + "movie-xvid.avi";
#ifdef Q_OS_WIN
    const QString written = output;
#else
    const QString written = QStringLiteral("-f\navi\n/proc/self/fd/3");  // the job's own file
#endif
    // The options chosen for the input the converter listed: its video and sound by index.
    QCOMPARE(f.LogShown(), "-y\n-i\n" + f.WorkFolder() + "movie.mp4\n-map\n0:0\n-vf\n" +
                               kFromStart + ",format=yuv420p\n-r\n25\n-fps_mode\nvfr\n-map\n0:1\n" +
                               "-filter:a:0\na" + kFromStart +
                               "\n-vcodec\nlibxvid\n-q:v\n5\n-avoid_negative_ts\ndisabled\n" +
                               written + "\nOutput file: " + output + "\n");
}

// The converter gets exactly the command line for the direction, with spaces and Cyrillic and
// CJK letters in every path (the fixture's folders have them too): on Windows as the text it
// was created with, elsewhere as arguments. What it prints in UTF-8 and, on Windows, in the
// OEM code page reaches the log as the same letters.
void FakeConverterTest::theConverterGetsItsCommandLineInAnyLetters_data() {
    QTest::addColumn<bool>("toXvid");
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<QString>("outputName");
    QTest::newRow("Xvid to Video") << false << "Мой клип 動画.avi"
                                   << "Мой клип 動画.mp4";
    QTest::newRow("Video to Xvid") << true << "Отпуск 休暇 2026.mp4"
                                   << "Отпуск 休暇 2026-xvid.avi";
}

void FakeConverterTest::theConverterGetsItsCommandLineInAnyLetters() {
    QFETCH(bool, toXvid);
    QFETCH(QString, inputName);
    QFETCH(QString, outputName);
    FakeConverterFixture f;
#ifdef Q_OS_WIN
    f.Script({"cmdline", "print UTF-8: Grüße, Привет, 你好\\r\\n", "oem OEM: Größe ändern\\r\\n",
              "output 3"});
#else
    f.Script({"args", "print UTF-8: Grüße, Привет, 你好\\r\\n", "print OEM: Größe ändern\\r\\n",
              "output 3"});
#endif
    const QString outFolder = f.workDir.filePath(QStringLiteral("выход 出力"));
    QVERIFY(QDir().mkpath(outFolder));
    (toXvid ? f.form->RadioButton2 : f.form->RadioButton1)->setChecked(true);
    f.PrepareJob(toXvid ? -1 : 3, f.Input(inputName));
    f.form->OutputEdit->setText(QDir::toNativeSeparators(outFolder));
    QVERIFY(f.Convert());

    const QString input = f.WorkFolder() + inputName;
    const QString output = QDir::toNativeSeparators(outFolder + '/' + outputName);
    // Quoted on Windows, where they hold more than letters, digits and ":._=-".
#ifdef Q_OS_WIN
    const QString quote = QStringLiteral("\"");
#else
    const QString quote;
#endif
    const QString video = "-map 0:0 -vf " + quote + kFromStart + ",format=yuv420p" + quote + " ";
    const QString sound = "-map 0:1 -filter:a:0 " + quote + "a" + kFromStart + quote + " ";
    const QString codec = toXvid ? video + "-r 25 -fps_mode vfr " + sound +
                                       "-vcodec libxvid -q:v 5 -avoid_negative_ts disabled "
                                 : video + "-fps_mode vfr " + sound + "-profile:v high ";
#ifdef Q_OS_WIN
    const QString given = "\"" + f.form->FAppFolder + "Quarvel.dll\" -y -i \"" + input + "\" " +
                          codec + "\"" + output + "\"\n";
#else
    const QString muxer = toXvid ? QStringLiteral("avi") : QStringLiteral("mp4");
    const QString given = "-y\n-i\n" + input + "\n" + codec.split(' ').join('\n') + "-f\n" + muxer +
                          "\n/proc/self/fd/3\n";
#endif
    QCOMPARE(f.LogShown(), given +
                               "UTF-8: Grüße, Привет, 你好\n"
                               "OEM: Größe ändern\n"
                               "Output file: " +
                               output + "\n");
    QCOMPARE(QFileInfo(output).size(), 3);
}

void FakeConverterTest::largeOutputArrivesWhole() {
    FakeConverterFixture f;
    QString text;
    for (int line = 0; line < 2000; ++line) {
        // No blanks: a read may end anywhere in this text, and a blank at the end of what a
        // tick reads is trimmed before the rest of the line arrives.
        text += QStringLiteral("line-%1-of-the-converter's-messages\\r\\n").arg(line);
    }
    f.Script({"print " + text, "output 1"});
    f.PrepareJob();
    QVERIFY(f.Convert());
    const QStringList lines = f.LogShown().split('\n');
    QCOMPARE(lines.size(), 2002);
    for (int line = 0; line < 2000; ++line) {
        QCOMPARE(lines[line], QStringLiteral("line-%1-of-the-converter's-messages").arg(line));
    }
}

void FakeConverterTest::outputCheck_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("lastLine");  // what the log ends with
    QTest::addColumn<bool>("kept");
    QTest::newRow("output written") << QStringList{"output 64"} << "Output file: " << true;
    QTest::newRow("zero bytes: reported and deleted")
        << QStringList{"output 0"} << "Can't create output file." << false;
    // The name is reserved with an empty file, so writing nothing is writing zero bytes.
    QTest::newRow("nothing written: reported and deleted")
        << QStringList{"print converted nothing\\n"}
        << "converted nothing\nCan't create output file." << false;
    QTest::newRow("exit code 1 after writing: a failure, deleted")
        << QStringList{"output 3", "exit 1"} << "Conversion failed (exit code 1)." << false;
#ifdef _WIN32
    QTest::newRow("exit code 259 is an end, not still active")
        << QStringList{"output 3", "exit 259"} << "Conversion failed (exit code 259)." << false;
#else
    QTest::newRow("exit code 259 is an end, not still active")
        << QStringList{"output 3", "exit 259"} << "Conversion failed (exit code 3)." << false;
#endif
}

void FakeConverterTest::outputCheck() {
    QFETCH(QStringList, script);
    QFETCH(QString, lastLine);
    QFETCH(bool, kept);
    FakeConverterFixture f;
    f.Script(script);
    f.PrepareJob();
    QVERIFY(f.Convert());
    const QString output = f.WorkFolder() + "clip.mp4";
    QCOMPARE(QFile::exists(output), kept);
    const QString log = f.LogShown();
    if (lastLine.startsWith("Output file: ")) {
        QCOMPARE(log, "Output file: " + output + "\n");
    } else {
        QCOMPARE(log, lastLine + "\n");
    }
}

// A converter that exits successfully while a child it started still holds its pipe and goes
// on working: the job ends only once the child has ended, and then reports the file.
// So does one whose child left its session and pipe, as a daemon does.
void FakeConverterTest::theJobWaitsForWhatTheConverterStarted() {
    for (const QString& how : {QStringLiteral("child"), QStringLiteral("escape")}) {
        FakeConverterFixture f;
        const QString marker = f.workDir.filePath("child done");
        f.Script({how + " 1500 " + marker, "output 7", "print parent done\\n"});
        f.PrepareJob();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(f.Convert());
        QVERIFY2(clock.elapsed() >= 1400, qPrintable(how + QString::number(clock.elapsed())));
        QVERIFY(QFile::exists(marker));
        QCOMPARE(f.LogShown(), "parent done\nOutput file: " + f.WorkFolder() + "clip.mp4\n");
        QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("100%"));
    }
}

void FakeConverterTest::closingTheWindowEndsTheConverterAtOnce() {
    FakeConverterFixture f;
    const QString pidFile = f.StartLongJob();
    QVERIFY(!pidFile.isEmpty());
    const QString output = f.form->FOutputFile;

    QElapsedTimer closing;
    closing.start();
    f.form.reset();
    // The converter would run for 30 s; a killed one ends at once, however busy the machine.
    QVERIFY2(closing.elapsed() < 20000, "closing waited for the converter");
    QVERIFY(!QFile::exists(output));  // the partial output goes, as after Stop
    QVERIFY(ProcessEnded(pidFile));
}

void FakeConverterTest::stopEndsTheConverterAndRemovesItsOutput() {
    FakeConverterFixture f;
    const QString pidFile = f.StartLongJob();
    QVERIFY(!pidFile.isEmpty());
    const QString output = f.form->FOutputFile;
    QVERIFY(QFile::exists(output));

    QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 5000);
    QCOMPARE(f.LogShown(), QStringLiteral("working\nConversion stopped.\n"));
    QVERIFY(!QFile::exists(output));
    QVERIFY(ProcessEnded(pidFile));
}

void FakeConverterTest::stopAndClosingEndWhatTheConverterStarted() {
    for (const int round : {0, 1, 2, 3}) {
        const bool closing = round % 2 == 1;
        const QString how = round < 2 ? QStringLiteral("child") : QStringLiteral("escape");
        FakeConverterFixture f;
        const QString survivor = f.workDir.filePath("survivor.txt");
        // The child outlives Stop only by a fault: its delay need not be short.
        f.Script({how + " 5000 " + survivor, "output 7", "print working\\n", "sleep 30000"});
        f.PrepareJob();
        QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
        QTRY_COMPARE(f.LogShown(), QStringLiteral("working\n"));
        QVERIFY(ProcessStarted(survivor + ".pid"));
        const QString output = f.form->FOutputFile;
        if (closing) {
            f.form.reset();
        } else {
            QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 5000);
            QCOMPARE(f.LogShown(), QStringLiteral("working\nConversion stopped.\n"));
        }
        QVERIFY(!QFile::exists(output));
        // A child left running would write the file before it ends.
        QVERIFY(ProcessEnded(survivor + ".pid"));
        QVERIFY2(!QFile::exists(survivor), qPrintable(how + (closing ? " closing" : " Stop")));
        QVERIFY(!QFile::exists(output));
    }
}

// Ended as a task manager ends it: SIGKILL, or TerminateProcess with exit code 1.
// However the program ends mid-job, its converter ends with it: killed, its parent-death
// signal (Linux) or its job object (Windows) ends the converter, and the partial file stays
// (nobody is left to remove it); asked to end by a signal, it closes its window the normal way
// and the partial file goes too. Killed, or ended with the session (SIGTERM, SIGHUP), it leaves
// its run's record for the next start; Ctrl+C is the user's end, and the record goes.
void FakeConverterTest::theConverterEndsWithTheProgram_data() {
    QTest::addColumn<int>("signal");  // 0: killed
    QTest::newRow("killed") << 0;
#ifndef Q_OS_WIN
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
#endif
}

void FakeConverterTest::theConverterEndsWithTheProgram() {
    QFETCH(int, signal);
    FakeConverterFixture f;
    const QString pidFile = f.workDir.filePath("pid");
    f.Script({"pid " + pidFile, "output 7", "print working\\n", "sleep 30000", "output 99"});
    const QString input = f.Input();
    const QString output = f.WorkFolder() + "clip.mp4";
    const QString state = f.workDir.filePath(QStringLiteral("state"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    environment.insert(QStringLiteral("LOCALAPPDATA"), QDir::toNativeSeparators(state));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(WINDOW_HOST),
                  {QDir::toNativeSeparators(f.appDir.path()), input, f.WorkFolder()});
    QVERIFY(program.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(output).size() == 7 && PidIn(pidFile) > 0; },
                            20000));
#ifdef Q_OS_WIN
    program.kill();
#else
    if (signal == 0) {
        program.kill();
    } else {
        ::kill(pid_t(program.processId()), signal);
    }
#endif
    QVERIFY(program.waitForFinished(10000));
    QVERIFY(ProcessEnded(pidFile));
    if (signal != 0) {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(!QFile::exists(output));
    } else {
        QCOMPARE(QFileInfo(output).size(), 7);  // never finished
    }
#ifdef Q_OS_WIN
    const QString states = state + QStringLiteral("/Quarvel");
    const qsizetype left = 1;  // killed
#else
    const QString states = state + QStringLiteral("/quarvel");
    const qsizetype left = signal == SIGINT ? 0 : 1;
#endif
    const QStringList records =
        QDir(states).entryList({QStringLiteral("run-*.record")}, QDir::Files | QDir::Hidden);
    QCOMPARE(records.size(), left);
}

// Killed mid-file as a task manager ends it, the window leaves its journal in the state folder
// (%LOCALAPPDATA%\Quarvel on Windows); the next start offers it once, and Continue converts the
// file. The half-written output goes first where the file system keeps the time a file was made
// (it is then known to be the very file reserved); where it keeps none (Wine), it is left as it
// is and the file takes the next free name: never a file the run cannot tell is its own.
void FakeConverterTest::aKilledWindowGoesOnAtTheNextStart() {
    FakeConverterFixture f;
    const QString pidFile = f.workDir.filePath("pid");
    f.Script({"pid " + pidFile, "output 7", "print working\\n", "sleep 30000", "output 99"});
    const QString input = f.Input();
    const QString output = f.WorkFolder() + "clip.mp4";
    const QString next = f.WorkFolder() + "clip-(1).mp4";
    const QString state = f.workDir.filePath(QStringLiteral("state"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    environment.insert(QStringLiteral("LOCALAPPDATA"), QDir::toNativeSeparators(state));
    QProcess killed;
    killed.setProcessEnvironment(environment);
    killed.start(QStringLiteral(WINDOW_HOST),
                 {QDir::toNativeSeparators(f.appDir.path()), input, f.WorkFolder()});
    QVERIFY(killed.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(output).size() == 7 && PidIn(pidFile) > 0; },
                            20000));
    killed.kill();
    QVERIFY(killed.waitForFinished(10000));
    QVERIFY(ProcessEnded(pidFile));
#ifdef Q_OS_WIN
    const QString states = state + QStringLiteral("/Quarvel");
#else
    const QString states = state + QStringLiteral("/quarvel");
#endif
    const auto records = [&] {
        return QDir(states).entryList({QStringLiteral("run-*.record")}, QDir::Files | QDir::Hidden);
    };
    QCOMPARE(records().size(), 1);

    f.Script({"output 5", "print done\\n"});
    QProcess goingOn;
    goingOn.setProcessEnvironment(environment);
    goingOn.start(QStringLiteral(WINDOW_HOST),
                  {QDir::toNativeSeparators(f.appDir.path()), QStringLiteral("--go-on")});
    QVERIFY(goingOn.waitForStarted());
    QVERIFY2(goingOn.waitForFinished(60000), "the window that goes on never ended");
    QCOMPARE(goingOn.exitStatus(), QProcess::NormalExit);
    QCOMPARE(goingOn.exitCode(), 0);  // 3: nothing was offered
    // Printed in text mode: Windows ends its lines with CR LF.
    const QString log = QString::fromUtf8(goingOn.readAllStandardOutput())
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY2(log.contains(QStringLiteral("done\n")) &&
                 log.endsWith(QStringLiteral("1 of 1 files converted.\n")),
             qPrintable(log));
    if (QFileInfo(output).size() == 5) {
        QVERIFY(!QFile::exists(next));
    } else {
        QCOMPARE(QFileInfo(output).size(), 7);  // left as it was, not known to be the run's
        QCOMPARE(QFileInfo(next).size(), 5);
        QVERIFY2(log.contains(next), qPrintable(log));
    }
    QVERIFY(records().isEmpty());
}

// Somebody who can write the output folder replaces the reserved, empty output with a link to
// another file before the converter opens it: the converter still writes the job's own file,
// the link's target is untouched, and no output is reported.
void FakeConverterTest::aLinkSwappedInForTheOutputIsNeverWritten() {
#ifdef Q_OS_WIN
    QSKIP("makes symbolic links");
#else
    FakeConverterFixture f;
    const QString swapped = f.workDir.filePath("swapped");
    f.Script({"waitfor " + swapped, "output 7", "print done\\n"});
    const QString victim = f.Touch(f.workDir.filePath("victim.txt"), "precious");
    f.PrepareJob();
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    const QString output = f.form->FOutputFile;
    QVERIFY(QFile::remove(output));
    QVERIFY(QFile::link(victim, output));
    f.Touch(swapped);
    QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 10000);

    QFile target(victim);
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("precious"));
    QCOMPARE(f.LogShown(),
             "done\nThe output file was replaced while it was written: " + output + "\n");
    QVERIFY(QFileInfo(output).isSymLink());
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("No output"));
    QVERIFY(!f.form->OpenFolderButton->isEnabled());
#endif
}

// The output folder is moved away mid-job and a link to another folder holding a file of the
// same name takes its place: Stop removes the job's partial file from the folder it was made
// in and nothing in the other folder.
void FakeConverterTest::stopWithTheOutputFolderSwappedRemovesOnlyTheJobsFile() {
#ifdef Q_OS_WIN
    QSKIP("makes symbolic links");
#else
    FakeConverterFixture f;
    const QString folder = f.workDir.filePath("out");
    const QString elsewhere = f.workDir.filePath("elsewhere");
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
    const QString other = f.Touch(elsewhere + "/clip.mp4", "someone else's");
    f.Script({"output 7", "print working\\n", "sleep 30000"});
    f.PrepareJob();
    f.form->OutputEdit->setText(folder);
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(f.LogShown(), QStringLiteral("working\n"), 10000);
    QCOMPARE(f.form->FOutputFile, folder + "/clip.mp4");
    QVERIFY(QDir().rename(folder, folder + "-moved"));
    QVERIFY(QFile::link(elsewhere, folder));

    QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 5000);
    QVERIFY(!QFile::exists(folder + "-moved/clip.mp4"));
    QFile kept(other);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("someone else's"));
#endif
}

void FakeConverterTest::aConverterKilledFromOutsideIsAFailure() {
    FakeConverterFixture f;
    const QString pidFile = f.StartLongJob();
    QVERIFY(!pidFile.isEmpty());
    const qint64 pid = PidIn(pidFile);
    QVERIFY(pid > 0);
#ifdef _WIN32
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    QVERIFY(process);
    QVERIFY(TerminateProcess(process, 1));
    CloseHandle(process);
    // Windows says only that it ended with 1, as the converter itself would on an error.
    const QString failure = QStringLiteral("Conversion failed (exit code 1): working.");
#else
    QVERIFY(::kill(pid_t(pid), SIGKILL) == 0);
    const QString failure = QStringLiteral("Conversion failed (killed by signal 9).");
#endif
    QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 5000);
    QCOMPARE(f.LogShown(), "working\n" + failure + "\n");
    QVERIFY(!QFile::exists(f.form->FOutputFile));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Failed"));
}

// A converter that writes as fast as it can: the window keeps handling events, and Stop ends
// the job at once.
void FakeConverterTest::aFloodLeavesTheWindowResponsive() {
    FakeConverterFixture f;
    f.Script({"flood 300000000", "output 5"});
    f.PrepareJob();
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QTRY_VERIFY(f.form->LogText().size() > 500000);
    // A zero-interval timer runs between ticks; each of its runs is a turn of the event loop.
    int turns = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&turns] { ++turns; });
    probe.start(0);
    QTest::qWait(1000);
    QVERIFY2(turns > 3, qPrintable(QString::number(turns)));  // a frozen window gets none
    // At once: what the flood left in the pipe would take minutes of ticks to read.
    QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 20000);
    QVERIFY(f.LogShown().endsWith("\nConversion stopped.") ||
            f.LogShown().endsWith("\nConversion stopped.\n"));
}

void FakeConverterTest::aQueueConvertsEachFileInTurnWhateverTheOutcome() {
    FakeConverterFixture f;
    const QStringList inputs{
        f.ScriptedInput("a.avi", {"print converting a\\r\\n", "output 9"}),
        f.ScriptedInput("b.avi",
                        {"print converting b\\r\\n",
                         "print av_interleaved_write_frame(): No space left on device\\r\\n",
                         "output 9", "exit 1"}),
        f.ScriptedInput("c.avi", {"output 0"}),
        f.ScriptedInput("d.avi", {"output 9"}),
    };
    f.PrepareJob();
    f.ChooseInputs(inputs);
    QCOMPARE(f.form->OpenEdit->text(), inputs[0]);
    QVERIFY(f.form->QueueLabel->isVisible());
    QCOMPARE(f.form->QueueLabel->text(), QStringLiteral("1 of 4"));
    QVERIFY(f.form->QueueLabel->accessibleDescription().contains(inputs[3]));
    QFile::remove(inputs[3]);  // gone before its turn comes

    QVERIFY(f.Convert());
    const QString work = f.WorkFolder();
    QCOMPARE(f.LogShown(),
             "[1 of 4] " + inputs[0] + "\nconverting a\nOutput file: " + work +
                 "a.mp4\n"
                 "[2 of 4] " +
                 inputs[1] +
                 "\nconverting b\nav_interleaved_write_frame(): No space left on device\n"
                 "Conversion failed (exit code 1): the disk is full.\n"
                 "[3 of 4] " +
                 inputs[2] +
                 "\nCan't create output file.\n"
                 "[4 of 4] " +
                 inputs[3] +
                 "\nThe input video file not exists.\n"
                 "1 of 4 files converted; not converted: " +
                 inputs[1] + " (the disk is full), " + inputs[2] + " (no output), " + inputs[3] +
                 " (refused).\n");
    QCOMPARE(QFileInfo(work + "a.mp4").size(), 9);
    QVERIFY(!QFile::exists(work + "b.mp4"));
    QVERIFY(!QFile::exists(work + "c.mp4"));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("1 of 4 converted"));
    QCOMPARE(f.form->OpenEdit->text(), inputs[0]);  // the chosen files, ready to go again
    QCOMPARE(f.form->QueueLabel->text(), QStringLiteral("1 of 4"));
    QVERIFY(f.desktop->messages.isEmpty());

    // Open Folder opens the folder of the last file written, here the first.
    QVERIFY(f.form->OpenFolderButton->isEnabled());
    QTest::mouseClick(f.form->OpenFolderButton, Qt::LeftButton);
    QCOMPARE(f.desktop->openedUrls.value(0), QUrl::fromLocalFile(work));

    // Typing a path of one's own replaces the chosen files: one job, exactly as before.
    f.form->OpenEdit->setText(inputs[0] + "x");
    f.form->OpenEdit->setFocus();
    QTest::keyClick(f.form->OpenEdit, Qt::Key_End);
    QTest::keyClick(f.form->OpenEdit, Qt::Key_Backspace);
    QVERIFY(!f.form->QueueLabel->isVisible());
    QVERIFY(f.Convert());
    QCOMPARE(f.LogShown(), "converting a\nOutput file: " + work + "a-(1).mp4\n");
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("100%"));
}

// Inputs of the same name from two folders, into one output folder: nothing is overwritten.
void FakeConverterTest::sameNamedInputsOfAQueueGetNumberedNames() {
    FakeConverterFixture f;
    const QString out = f.workDir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out) && QDir().mkpath(f.workDir.filePath("x")) &&
            QDir().mkpath(f.workDir.filePath("y")));
    const QStringList inputs{f.ScriptedInput("clip.avi", {"output 3"}, f.workDir.filePath("x")),
                             f.ScriptedInput("clip.avi", {"output 5"}, f.workDir.filePath("y"))};
    f.PrepareJob();
    f.ChooseInputs(inputs);
    f.form->OutputEdit->setText(QDir::toNativeSeparators(out));
    QVERIFY(f.Convert());
    QCOMPARE(QFileInfo(out + "/clip.mp4").size(), 3);
    QCOMPARE(QFileInfo(out + "/clip-(1).mp4").size(), 5);
    QVERIFY(f.LogShown().endsWith("\n2 of 2 files converted.\n"));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("100%"));
}

// Stop ends the running file as a single job's Stop does and cancels the rest; closing the
// window ends it too and starts nothing more.
void FakeConverterTest::stopOrClosingEndsTheQueue() {
    for (const bool closing : {false, true}) {
        FakeConverterFixture f;
        const QString pidFile = f.workDir.filePath("pid");
        const QStringList inputs{
            f.ScriptedInput("a.avi", {"output 9"}),
            f.ScriptedInput("b.avi", {"pid " + pidFile, "output 7",
                                      "print Duration: 00:01:40.00\\n", "print working\\n",
                                      "print time=00:00:50.00\\r", "sleep 30000", "output 99"}),
            f.ScriptedInput("c.avi", {"output 9"}),
        };
        for (const QString& input : inputs) {
            f.Listing(input, QStringLiteral("00:01:40.00"));
        }
        f.PrepareJob();
        f.ChooseInputs(inputs);
        QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
        QTRY_VERIFY(f.LogShown().contains("working\n"));
        // The second of three of one length, half done: half of the queue.
        QCOMPARE(f.form->QueueLabel->text(), QStringLiteral("2 of 3"));
        QCOMPARE(f.form->OpenEdit->text(), inputs[1]);
        QTRY_VERIFY(f.form->ProgressBar->text().startsWith(QStringLiteral("2 of 3 \u00B7 50%")));
        const QString output = f.form->FOutputFile;
        QVERIFY(QFile::exists(output));
        if (closing) {
            f.form.reset();
        } else {
            QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 5000);
            QVERIFY2(
                f.LogShown().endsWith("working\ntime=00:00:50.00\nConversion stopped.\n1 of 3 "
                                      "files converted; not converted: " +
                                      inputs[1] + " (stopped), " + inputs[2] + " (not started).\n"),
                qPrintable(f.LogShown()));
            QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Stopped"));
        }
        QVERIFY(!QFile::exists(output));
        QVERIFY(ProcessEnded(pidFile));
        QVERIFY2(!QFile::exists(f.WorkFolder() + "c.mp4"), closing ? "closing" : "Stop");
        QVERIFY(QFile::exists(f.WorkFolder() + "a.mp4"));
    }
}

// The command line: --help and --version print and end, also after Qt's own options and with
// no display; after "--" everything is a file, even what looks like an option of ours or Qt's.
void FakeConverterTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");  // what standard output holds; empty: the window stays
    QTest::addColumn<QString>("refused");  // what standard error says while the window stays
    const QString version = QStringLiteral("quarvel 1.5") + kNewLine;
    QTest::newRow("--version") << QStringList{"--version"} << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << version << "";
    QTest::newRow("--help") << QStringList{"--help"} << "Usage:"
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage:"
                        << "";
    QTest::newRow("Qt's option before --version")
        << QStringList{"-platform", "offscreen", "--version"} << version << "";
    QTest::newRow("Qt's options before --help")
        << QStringList{"-style", "fusion", "-reverse", "--help"} << "-platform NAME"
        << "";
    QTest::newRow("-v after --") << QStringList{"--", "-v"} << ""
                                 << "quarvel: Not taken: -v (no such file)";
    QTest::newRow("--help after --") << QStringList{"--", "--help"} << ""
                                     << "quarvel: Not taken: --help (no such file)";
    QTest::newRow("Qt's option after --") << QStringList{"--", "-reverse"} << ""
                                          << "quarvel: Not taken: -reverse (no such file)";
}

void FakeConverterTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    QFETCH(QString, refused);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (printed.isEmpty()) {
        arguments = QStringList{"-platform", kProgramPlatform} + arguments;
    } else {
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));  // no window is needed
        environment.remove(QStringLiteral("DISPLAY"));
    }
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUARVEL_PROGRAM), arguments);
    if (printed.isEmpty()) {
        QVERIFY(program.waitForStarted());
        QVERIFY(!program.waitForFinished(1500));  // the window stays
        QVERIFY2(program.readAllStandardError().contains(refused.toUtf8()), qPrintable(refused));
        program.kill();
        program.waitForFinished();
        return;
    }
    // Under Wine a program's start can take seconds when the machine is busy.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    if (printed.startsWith("quarvel")) {
        QCOMPARE(out, printed);
    } else {
        QVERIFY2(out.contains(printed) && out.contains("[file...]"), qPrintable(out));
    }
}

// --help in the user's language, laid out as HelpText lays it out: in Japanese its columns
// are counted in a terminal's columns.
void FakeConverterTest::theHelpSpeaksTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Japanese") << "ja";
    QTest::newRow("French") << "fr";
}

void FakeConverterTest::theHelpSpeaksTheUsersLanguage() {
#ifdef Q_OS_WIN
    QSKIP("Windows shows Qt's own help, in a message box, in the display language");
#else
    QFETCH(QString, language);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));  // no window is needed
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUARVEL_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(InstallTranslations(*QCoreApplication::instance(), {language}), language);
    const auto english = qScopeGuard([] { BackToEnglish(); });
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(printed, HelpText(QStringLiteral(QUARVEL_PROGRAM)));
    // Qt's own words in it too ("Usage:", "Options:") take French spacing from ours.
    QVERIFY2(language != QStringLiteral("fr") || !printed.contains(QStringLiteral(" :")),
             qPrintable(printed));
#endif
}

// A name that is not UTF-8 is refused by name, never taken as the name Qt would make of it
// (here one that exists, with U+FFFD where the byte was).
void FakeConverterTest::aNameThatIsNotTextIsRefused() {
#ifdef Q_OS_WIN
    QSKIP("Windows names are UTF-16");
#else
    QTemporaryDir folder;
    const QByteArray raw = QFile::encodeName(folder.path()) + "/clip\xFF.avi";
    QFile(QString::fromUtf8(raw)).open(QIODevice::WriteOnly);  // the name with U+FFFD
    QVERIFY(QFile::exists(folder.path() + QString::fromUtf8("/clip\uFFFD.avi")));
    QProcess program;
    program.start(QStringLiteral("/bin/sh"),
                  {"-c", "exec \"$0\" -platform offscreen \"$1\"$(printf '\\377.avi')",
                   QStringLiteral(QUARVEL_PROGRAM), folder.path() + "/clip"});
    QVERIFY(program.waitForStarted());
    QVERIFY(!program.waitForFinished(1500));  // the window stays, with nothing chosen
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(errors.contains(" (The file name is not valid text: rename it.)"), errors.constData());
    QVERIFY(!errors.contains("no such file"));
    program.kill();
    program.waitForFinished();
#endif
}

void FakeConverterTest::aFileThatCannotBeOpenedIsSaidAndTheWindowStays() {
    QTemporaryDir folder;
    QProcess program;
    program.start(QStringLiteral(QUARVEL_PROGRAM),
                  {QStringLiteral("-platform"), kProgramPlatform,
                   folder.filePath(QStringLiteral("missing.avi"))});
    QVERIFY(program.waitForStarted());
    QVERIFY(!program.waitForFinished(1500));  // the window stays
    QVERIFY(program.readAllStandardError().contains("quarvel: Not taken: "));
    program.kill();
    program.waitForFinished();
}

namespace {

// What the converter lists for a video without sound.
const QByteArray kSilentListing =
    R"({"streams": [{"index": 0, "codec_type": "video", "codec_name": "h264", "profile": "High",)"
    R"( "pix_fmt": "yuv420p", "field_order": "progressive", "width": 320, "height": 240,)"
    R"( "r_frame_rate": "5/1", "avg_frame_rate": "5/1", "tags": {"language": "und"}}],)"
    R"( "format": {"format_name": "mov,mp4,m4a,3gp,3g2,mj2", "start_time": "0.000000",)"
    R"( "duration": "2.000000"}})"
    "\n";

}  // namespace

// The converter is asked what the input holds before anything is converted: an input that
// lacks what the kind needs is refused in a message box for one file, and in the log for a
// file of a queue, which goes on; nothing is left in the output folder.
void FakeConverterTest::whatTheKindCannotMakeOfTheInputIsRefused() {
    {
        FakeConverterFixture f;
        const QString input = f.ScriptedInput("silent.mp4", {"output 9"});
        f.Touch(input + ".listing", kSilentListing);
        f.PrepareJob(4, input);  // MP3
        QVERIFY(f.Convert());
        QTRY_COMPARE(f.desktop->messages, QStringList{"The input has no sound to convert."});
        QCOMPARE(f.LogShown(), QString());
        QCOMPARE(f.form->ProgressBar->text(), QString());
        QVERIFY(!QFile::exists(f.WorkFolder() + "silent.mp3"));
        QVERIFY(!f.form->OpenFolderButton->isEnabled());
    }
    {
        FakeConverterFixture f;
        const QStringList inputs{f.ScriptedInput("a.mp4", {"output 9"}),
                                 f.ScriptedInput("b.avi", {"output 9"})};
        f.Touch(inputs[0] + ".listing", kSilentListing);
        f.PrepareJob(4);
        f.ChooseInputs(inputs);
        QVERIFY(f.Convert());
        QCOMPARE(f.LogShown(), "[1 of 2] " + inputs[0] +
                                   "\nThe input has no sound to convert.\n"
                                   "[2 of 2] " +
                                   inputs[1] + "\nOutput file: " + f.WorkFolder() +
                                   "b.mp3\n1 of 2 files converted; not converted: " + inputs[0] +
                                   " (the input has no sound to convert).\n");
        QVERIFY(f.desktop->messages.isEmpty());
        QVERIFY(!QFile::exists(f.WorkFolder() + "a.mp3"));
    }
}

// Listing the input is part of the job: Stop ends it there, and nothing is converted.
void FakeConverterTest::stopWhileTheInputIsListed() {
    FakeConverterFixture f;
    const QString pidFile = f.workDir.filePath("pid");
    const QString input = f.ScriptedInput("clip.avi", {"output 9"});
    f.Touch(input + ".probe.script", ("pid " + pidFile + "\nsleep 30000\n").toUtf8());
    f.PrepareJob(3, input);
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QTRY_VERIFY(PidIn(pidFile) > 0);
    QVERIFY(f.form->StopButton->isEnabled());
    const QString output = f.form->FOutputFile;
    QVERIFY(QFile::exists(output));  // reserved
    QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 5000);
    QCOMPARE(f.LogShown(), QStringLiteral("Conversion stopped.\n"));
    QVERIFY(!QFile::exists(output));
    QVERIFY(ProcessEnded(pidFile));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Stopped"));
}

// A queue stopped while its files are first listed, before any file's turn, was stopped: it
// says so, not "0 of 2 converted".
void FakeConverterTest::aQueueStoppedBeforeItsFirstTurnSaysStopped() {
    FakeConverterFixture f;
    const QStringList inputs{f.ScriptedInput("a.avi", {"output 9"}),
                             f.ScriptedInput("b.avi", {"output 9"})};
    const QString pidFile = inputs[0] + ".listing.wait";
    f.Touch(pidFile, "");
    f.ChooseQueue(inputs);
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QTRY_VERIFY(PidIn(pidFile) > 0);
    QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 5000);
    QVERIFY(ProcessEnded(pidFile));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Stopped"));
    QVERIFY(!QFile::exists(f.WorkFolder() + "a.mp4"));
}

// A 45-second file in three parts and the sound, each converter a real process: every one has
// exited, and none has been reaped, when Stop comes (or Pause, and Stop once the ticks have
// seen them end). The file is stopped, and the bar says so.
void FakeConverterTest::stopJustAfterThePartsExitedStopsTheFile() {
#ifdef Q_OS_WIN
    QSKIP("the converters' states are read from /proc");
#else
    for (const bool pauseFirst : {false, true}) {
        FakeConverterFixture f(1, 3);
        const QString go = f.workDir.filePath(QStringLiteral("go"));
        f.Script({"output 4", "print frame=  375 time=00:00:15.00\\n", "waitfor " + go, "exit 0"});
        const QString input = f.Input();
        FakeConverterFixture::Listing(input, QStringLiteral("00:00:45.00"));
        f.PrepareJob(0, input);
        QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(CountOwnConverters(), (OwnConverters{4, 0}), 10000);
        const QString output = f.form->FOutputFile;
        FormFixture::Touch(go);
        // The window's loop does not run meanwhile: nothing reaps them.
        QElapsedTimer waited;
        waited.start();
        while (CountOwnConverters() != OwnConverters{0, 4} && waited.elapsed() < 20000) {
            QThread::msleep(5);
        }
        QCOMPARE(CountOwnConverters(), (OwnConverters{0, 4}));
        if (pauseFirst) {
            f.form->PauseButton->click();
            QVERIFY(f.form->FRun->Paused());
            QTRY_COMPARE_WITH_TIMEOUT(CountOwnConverters(), (OwnConverters{0, 0}), 10000);
            QVERIFY(f.form->FRun->Paused());
        }
        f.form->StopButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 10000);
        const QString log = f.LogShown();
        QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Stopped"));
        QVERIFY2(log.endsWith(QStringLiteral("Conversion stopped.\n")), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("Joining the parts")), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("could not be paused")), qPrintable(log));
        QVERIFY(!QFile::exists(output));
        QCOMPARE(QDir(f.workDir.path())
                     .entryList({QStringLiteral(".quarvel-parts-*")}, QDir::Files | QDir::Hidden),
                 QStringList());
        QCOMPARE(CountOwnConverters(), (OwnConverters{0, 0}));
    }
#endif
}

QTEST_MAIN(FakeConverterTest)
// The converter exited with 0, but what it left does not open as media: it is removed.
void FakeConverterTest::anOutputThatDoesNotOpenIsAFailure() {
    FakeConverterFixture f;
    f.Input();
    f.PrepareJob(3);
    f.Script({"junk 4096", "exit 0"});
    QVERIFY(f.Convert());
    QVERIFY2(f.LogShown().endsWith("Conversion failed: the output does not open.\n"),
             qPrintable(f.LogShown()));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Failed"));
    QVERIFY(!QFile::exists(f.WorkFolder() + "clip.mp4"));
    QVERIFY(!f.form->OpenFolderButton->isEnabled());
}

// The input lists 2:00, the converter stops at 0:47 and exits with 0: the finished file is
// opened once more, and then said to be short.
void FakeConverterTest::aShortOutputIsSaidOnceItIsChecked() {
    FakeConverterFixture f;
    FakeConverterFixture::Listing(f.Input(), QStringLiteral("00:02:00.00"));
    f.PrepareJob(3);
    f.Script({"print frame=  10 time=00:00:47.22 bitrate=1.0\\r", "output 64", "exit 0"});
    QVERIFY(f.Convert());
    const QString output = f.WorkFolder() + "clip.mp4";
    QVERIFY2(f.LogShown().endsWith("Output file: " + output +
                                   "\nThe output is shorter than the input: 0:47 of 2:00 (39%).\n"),
             qPrintable(f.LogShown()));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Short: 39% of the input"));
    QVERIFY(QFile::exists(output));
}

// Paused, the converter and the child it started are suspended; Stop or closing the window
// ends both, and leaves no process and no partial file.
void FakeConverterTest::stopAndClosingEndAPausedConverter() {
    for (const bool closing : {false, true}) {
        FakeConverterFixture f;
        const QString pidFile = f.workDir.filePath("pid");
        const QString survivor = f.workDir.filePath("survivor.txt");
        f.Script({"pid " + pidFile, "escape 5000 " + survivor, "output 7", "print working\\n",
                  "sleep 30000"});
        f.PrepareJob();
        QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(f.LogShown().endsWith("working\n"), 10000);
        QVERIFY(ProcessStarted(survivor + ".pid"));
        const QString output = f.form->FOutputFile;
        QTest::mouseClick(f.form->PauseButton, Qt::LeftButton);
        QVERIFY(f.form->FRun->Paused());
        QTest::qWait(300);
        if (closing) {
            f.form.reset();
        } else {
            QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 5000);
            QVERIFY(f.LogShown().endsWith("Conversion paused.\nConversion stopped.\n"));
        }
        QVERIFY(ProcessEnded(pidFile));
        QVERIFY(!QFile::exists(output));
        QVERIFY(ProcessEnded(survivor + ".pid"));
        QVERIFY2(!QFile::exists(survivor), closing ? "closing" : "Stop");
    }
}

// Two files at a time: the second finishes first, the fourth fails; the log reads file after
// file, and the input box names the files converting.
void FakeConverterTest::aWideQueueLogsInQueueOrder() {
    FakeConverterFixture f(2);
    // a ends only once c has started, which only a queue running files beside a allows (one
    // after another, a would wait 30 s and the queue not end in time).
    const QString cStarted = f.workDir.filePath("c started");
    // b ends only once the label has named a and b together, however busy the machine.
    const QString bMayEnd = f.workDir.filePath("b may end");
    const QStringList inputs{
        f.ScriptedInput("a.avi", {"print a working\\n", "waitfor " + cStarted, "output 5"}),
        f.ScriptedInput("b.avi", {"print b working\\n", "waitfor " + bMayEnd, "output 5"}),
        f.ScriptedInput("c.avi", {"pid " + cStarted, "output 5"}),
        f.ScriptedInput("d.avi", {"print d: Permission denied\\n", "exit 1"})};
    f.ChooseQueue(inputs);
    QStringList labels;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        labels << f.form->QueueLabel->text();
        if (labels.back() == QStringLiteral("1\u20132 of 4") && !QFile::exists(bMayEnd)) {
            f.Touch(bMayEnd, {});
        }
    });
    watch.start(20);
    QVERIFY(f.Convert());
    QVERIFY2(labels.contains(QStringLiteral("1\u20132 of 4")), qPrintable(labels.join(',')));
    const QString work = f.WorkFolder();
    QCOMPARE(f.LogShown(),
             "[1 of 4] " + inputs[0] + "\na working\nOutput file: " + work + "a.mp4\n" +
                 "[2 of 4] " + inputs[1] + "\nb working\nOutput file: " + work + "b.mp4\n" +
                 "[3 of 4] " + inputs[2] + "\nOutput file: " + work + "c.mp4\n" + "[4 of 4] " +
                 inputs[3] + "\nd: Permission denied\n" +
                 "Conversion failed (exit code 1): no permission to read the input or write the "
                 "output.\n"
                 "3 of 4 files converted; not converted: " +
                 inputs[3] + " (no permission to read the input or write the output).\n");
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("3 of 4 converted"));
    QVERIFY(f.form->OpenFolderButton->isEnabled());
}

// Stop or closing the window with several files converting ends every converter and removes
// every partial file; the rest never starts.
void FakeConverterTest::stopAndClosingEndEveryFileOfAWideQueue() {
    for (const bool closing : {false, true}) {
        FakeConverterFixture f(3);
        QStringList inputs;
        for (const char* name : {"a.avi", "b.avi", "c.avi", "d.avi"}) {
            const QString pid = f.workDir.filePath(QString(name) + ".pid");
            inputs << f.ScriptedInput(
                name, {"pid " + pid, "output 7", "print working\\n", "sleep 30000"});
        }
        f.ChooseQueue(inputs);
        QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
        // Every file's converter has started and written its part.
        const auto allStarted = [&f] {
            for (const char* name : {"a", "b", "c"}) {
                if (PidIn(f.workDir.filePath(QString(name) + ".avi.pid")) <= 0 ||
                    QFileInfo(f.WorkFolder() + name + ".mp4").size() != 7) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(QTest::qWaitFor(allStarted, 20000));
        if (closing) {
            f.form.reset();
        } else {
            QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(f.form->ConvertButton->isEnabled(), 10000);
            QVERIFY2(f.LogShown().endsWith("0 of 4 files converted; not converted: " + inputs[0] +
                                           " (stopped), " + inputs[1] + " (stopped), " + inputs[2] +
                                           " (stopped), " + inputs[3] + " (not started).\n"),
                     qPrintable(f.LogShown()));
            QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Stopped"));
        }
        for (const char* name : {"a", "b", "c"}) {
            QVERIFY(ProcessEnded(f.workDir.filePath(QString(name) + ".avi.pid")));
            QVERIFY2(!QFile::exists(f.WorkFolder() + name + ".mp4"), name);
        }
        QVERIFY(!QFile::exists(f.workDir.filePath("d.avi.pid")));
    }
}

#include "FakeConverterTest.moc"
