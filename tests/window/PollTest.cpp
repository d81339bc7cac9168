// Convert and the poll, with a scripted converter: the job's states from start to end.
#include <functional>
#include <vector>

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <random>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "FormFixture.h"
#include "base/LogText.h"
#include "log/LogCleanup.h"

// Presses the window's buttons and steps its poll against a converter that the test scripts, then
// reads back the log, the bar, the buttons and the files on disk. Through f.converter a test sets
// what output is waiting, whether the process still runs and how it exited; f.desktop records the
// messages and scripts the answers. Output and the end of a job reach the window as TimerTimer
// runs, called by hand where the exact tick matters and otherwise awaited with the QTRY macros.
// Order matters in a job: press Convert, which creates FOutputFile, fill that file, then clear
// running, as the tick that sees the end also judges the file.
class PollTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test finds these by name and runs them in the order declared. A slot ending in _data
    // fills the table for the slot of the same name without the ending, so the two must be renamed
    // together, or the test runs with no rows and its QFETCH fails.
    void noJobYetTickDoesNothing();
    void jobRunsDrainsEndsAndFinishes();
    void outputBeforeTheEndPrecedesTheCompletionLine();
    void everythingWaitingIsReadInOneTick();
    void tickWhileAnotherRunsDoesNothing();
    void convertStartsTheJobAndMovesTheFocus();
    void emptyOutputIsReportedAndDeleted();
    void noOutputGivesNoLine();
    void failedConverter_data();
    void failedConverter();
    void failedStartWhileAnEarlierConverterHasEnded_data();
    void failedStartWhileAnEarlierConverterHasEnded();
    void aFinishedConvertersOutputIsTheUsers();
    void anErrorWhileTheBoxIsOpenGoesToTheLog();
    void tickDuringAMessageBoxRunsNormally();
    void closingTheWindowTerminatesARunningConverter();
    void closingAfterTheJobLeavesTheConverterAlone();
    void characterSplitBetweenReadsIsShownWhole();
    void logBoxShowsExactlyTheCleanedText();
    void somethingElseAtTheOutputPathIsNoResult_data();
    void somethingElseAtTheOutputPathIsNoResult();
    void progressFollowsTheConvertersMessages();
    void progressWithoutALengthIsBusy();
    void stopEndsTheJobAndRemovesThePartialFile();
    void stopIsEnabledOnlyWhileAJobRuns();
    void openFolderIsEnabledAfterAWrittenResultOnly();
    void aRefusalAfterLookingLeavesTheWindowAsItWas_data();
    void aRefusalAfterLookingLeavesTheWindowAsItWas();
    void aTickTakesABoundedAmountAndLeavesTheRest();
    void aLongUnfinishedLineIsShownInSlices();
    void charactersTheBoxTakesAsStructureDoNotSplitLines();
    void theBoxKeepsABoundedNumberOfLines();
    void twoWindowsNeverGetTheSameName();
    void foldersAndLinksAreNeverTheJobsFile();
    void droppedFile_data();
    void droppedFile();
    void dropOnTheWindowActsAsChoosingTheFile();
    void fileOnTheCommandLineActsAsADrop();
    void aFolderGivenIsConvertedIntoTheSameTree();
    void withTheOutputBoxEmptyEachOutputGoesBesideItsInput();
    void aLargeTreeIsReadBesideTheWindow();
    void aQueueOfVanishedFilesIsRefusedInStepsAndStops();
    void aQueueLocksItsChoicesAndItsEndIsToldWhenUnseen();
    void aPlaceTheDesktopCannotOpenIsSaid();

  private:
    // Runs one Convert that starts, then ends the converter with the given output file.
    static void RunJobToEnd(FormFixture& f, const QByteArray* output);
    // Starts a job whose ticks the test then runs by hand.
    static void StartJobTickedByHand(FormFixture& f, int format = 3);
    static void BringToFront(QWidget& window);
};

// Another window, active, in front of the form.
void PollTest::BringToFront(QWidget& window) {
    window.show();
    window.activateWindow();
    // A QVERIFY that fails in a helper returns from the helper alone; the calling test goes on
    // with the failure recorded. So after this call a test may still be running with the form in
    // front, and its later failures follow from this one.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The timer is stopped after the click and not before it, because Convert starts it again. From
// here on the job moves only when the test calls TimerTimer, so a test can say exactly which tick
// read what. Pressing Convert again in the same test needs another stop.
void PollTest::StartJobTickedByHand(FormFixture& f, int format) {
    f.PrepareJob(format);
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QVERIFY(!f.form->ConvertButton->isEnabled());
    f.form->Timer->stop();
}

// Waits for the window's own timer to notice the end, so it suits tests that leave the timer
// running. The file is written before running is cleared: the tick that finds the converter gone
// looks at the output at once, and would otherwise judge the empty file that Convert reserved. A
// null output leaves that reserved file as it is, while a pointer to an empty array writes zero
// bytes on purpose.
void PollTest::RunJobToEnd(FormFixture& f, const QByteArray* output) {
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QVERIFY(!f.form->ConvertButton->isEnabled());
    if (output) {
        FormFixture::Touch(f.form->FOutputFile, *output);
    }
    f.converter->running = false;
    QTRY_VERIFY(f.form->ConvertButton->isEnabled());
}

void PollTest::noJobYetTickDoesNothing() {
    FormFixture f;
    f.form->show();
    f.form->TimerTimer();
    // Before the first Convert there is no process at all. The tick has to tell that apart from a
    // process that has ended, or it would write a completion line and judge an output that no job
    // made.
    QVERIFY(!f.form->FRun->Process());
    QVERIFY(f.LogShown().isEmpty());
    QVERIFY(f.form->ConvertButton->isEnabled());
}

void PollTest::jobRunsDrainsEndsAndFinishes() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    form.Timer->stop();  // the test ticks by hand
    f.PrepareJob();
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QCOMPARE(f.converter->started.size(), 1u);
    const QString output = f.WorkFolder() + "clip.mp4";
    QCOMPARE(form.FOutputFile, output);
    QVERIFY(form.Timer->isActive());  // Convert makes sure the poll runs
    // The click started the timer again, so the stop at the top no longer holds. Without this
    // second stop a tick of the window's own could fall between the ones below and read the
    // scripted output early.
    form.Timer->stop();

    // Running: output moves into the log, Convert stays disabled.
    f.converter->waiting = "Input #0\r\n";
    form.TimerTimer();
    QCOMPARE(f.LogShown(), QStringLiteral("Input #0\n"));
    // A tick with nothing waiting while the converter still runs: silence is not the end of a job,
    // so Convert has to stay disabled after it.
    form.TimerTimer();
    QVERIFY(!form.ConvertButton->isEnabled());

    // Ending: the converter has exited with output still waiting. The tick that reads it also
    // checks the output, and Convert is enabled.
    FormFixture::Touch(output, "converted");
    f.converter->running = false;
    f.converter->waiting = "video:1kB\r\n";
    form.TimerTimer();
    // The text read by this tick comes before the completion line added by the same tick. The
    // converter's CR LF shows as a single line break in the box, which is why the expected text
    // has plain \n throughout.
    QCOMPARE(f.LogShown(), QStringLiteral("Input #0\nvideo:1kB\nOutput file: ") + output + "\n");
    QVERIFY(form.ConvertButton->isEnabled());

    // Finished: late output is shown, the completion is not repeated.
    f.converter->waiting = "late";
    form.TimerTimer();
    form.TimerTimer();
    QCOMPARE(f.LogShown(),
             QStringLiteral("Input #0\nvideo:1kB\nOutput file: ") + output + "\nlate");
}

void PollTest::outputBeforeTheEndPrecedesTheCompletionLine() {
    FormFixture f;
    TXvidForm& form = *f.form;
    StartJobTickedByHand(f, 0);
    FormFixture::Touch(form.FOutputFile, "x");

    // The converter writes its last words, then ends before the next read.
    f.converter->waiting = "last words";
    // The hook fires inside the read, so the converter is alive when the tick begins and gone
    // before it returns. That is the narrow moment this test is about, and a test that cleared
    // running between two ticks would not reach it.
    f.converter->onRead = [&] { f.converter->running = false; };
    form.TimerTimer();
    f.converter->onRead = nullptr;
    // The tick that was reading when the converter exited must not finish the job itself, as more
    // output may have arrived behind what it read. The end is left to a tick that reads again
    // after the exit.
    QVERIFY(!form.ConvertButton->isEnabled());
    // More of what it wrote before it ended turns up only as the next tick reads: it is still
    // the converter's, and comes before the completion line.
    f.converter->onWaitingQuery = [&] {
        // The count runs on from the first tick's queries, so the 3 depends on how often a tick
        // asks what is waiting. If the poll is changed to ask more or less often, the late text
        // appears at another moment and this number has to be set anew.
        if (f.converter->waitingQueries == 3) {
            f.converter->waiting = " and more";
        }
    };
    form.TimerTimer();
    QVERIFY(form.ConvertButton->isEnabled());
    QCOMPARE(f.LogShown(), "last words and more\nOutput file: " + form.FOutputFile);
}

void PollTest::everythingWaitingIsReadInOneTick() {
    FormFixture f;
    TXvidForm& form = *f.form;
    StartJobTickedByHand(f);
    std::string expected;
    // The lines come to 5290 bytes: 15 fixed characters each plus one to three digits, so 10 x 16
    // + 90 x 17 + 200 x 18. That is more than five reads of 1024 bytes but far below what one tick
    // may take (aTickTakesABoundedAmountAndLeavesTheRest), so a single tick must empty it.
    for (int line = 0; line < 300; ++line) {
        expected += "frame=" + std::to_string(line) + " fps=25\r\n";
    }
    f.converter->waiting = expected;
    form.TimerTimer();
    QCOMPARE(form.LogText(), expected);
    QVERIFY(f.converter->waiting.empty());
    // 5290 / 1024 is 5 in whole numbers, so at least six reads are asked for. The sixth finds just
    // 170 bytes left, yet its size below is still 1024: what is recorded is the size asked for,
    // not the amount returned.
    QVERIFY(f.converter->readSizes.size() > expected.size() / 1024);
    for (std::size_t size : f.converter->readSizes) {
        QCOMPARE(size, std::size_t(1024));
    }
}

void PollTest::tickWhileAnotherRunsDoesNothing() {
    FormFixture f;
    TXvidForm& form = *f.form;
    StartJobTickedByHand(f);
    f.converter->waiting = "outer";
    int nestedQueries = -1;
    f.converter->onRead = [&] {
        // The value -1 means that the nested tick has not run yet. If the outer tick reads more
        // than once the hook fires again, and without this guard a later nested tick would
        // overwrite the first count.
        if (nestedQueries >= 0) {
            return;
        }
        const int before = f.converter->waitingQueries;
        form.TimerTimer();  // arrives while the outer tick runs
        nestedQueries = f.converter->waitingQueries - before;
    };
    form.TimerTimer();
    // Zero queries shows that the nested tick returned before it even looked at the converter; a
    // result of -1 would mean that the hook was not reached. Had the nested tick read as well, the
    // outer one could find its text already taken, or log it twice.
    QCOMPARE(nestedQueries, 0);
    QCOMPARE(f.LogShown(), QStringLiteral("outer"));
    // The flag that turned the nested tick away must be cleared when the outer tick ends, or the
    // poll would stand still from then on.
    QVERIFY(!form.FBusy);
}

void PollTest::convertStartsTheJobAndMovesTheFocus() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    f.PrepareJob(6);
    // Puts text in the log the way the converter's output gets there, so that the empty log after
    // the click shows Convert clearing what an earlier run left.
    form.CleanLogText("old log");
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QVERIFY(!form.ConvertButton->isEnabled());
    QVERIFY(f.LogShown().isEmpty());
    // Focus is granted by the window system in its own time after activateWindow, so this one
    // check is retried while the ones around it hold as soon as the click returns.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.LogMemo));

    const job::ConverterCommand& command = f.converter->started.at(0);
    QCOMPARE(QString::fromStdString(command.program), form.FAppFolder + "Quarvel.dll");
    // A drive letter reads as a protocol to FFmpeg outside Windows, hence the argument form.
    QCOMPARE(command.arguments.at(2),
             job::ConverterPathArgument(form.OpenEdit->text().toStdString()));
#ifdef Q_OS_WIN
    QCOMPARE(command.arguments.back(),
             job::ConverterPathArgument((f.WorkFolder() + "clip-ipod.mp4").toStdString()));
#else
    // The converter writes into the file the job created, through an inherited descriptor.
    QCOMPARE(command.arguments.back(), std::string("/proc/self/fd/3"));
    // The number 3 in the path is the descriptor's number inside the converter. descriptors[0] is
    // the one open in this process, which the scripted converters further down write to directly.
    QVERIFY(!command.descriptors.empty() && command.descriptors[0] >= 0);
#endif
    // command_line names the real output file in quotes, even where the argument list has a
    // descriptor's path in its place. The two forms are checked apart because they differ on
    // purpose.
    QVERIFY(command.command_line.ends_with("clip-ipod.mp4\""));

    // Convert stays disabled for the whole job.
    QTest::qWait(250);
    QVERIFY(!form.ConvertButton->isEnabled());
}

void PollTest::emptyOutputIsReportedAndDeleted() {
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    // Passed by pointer to an empty array, so the file exists with zero bytes when the converter
    // ends. An existing but empty file is no result: it gets its own message and is deleted, and
    // FOutputFile still holds the path afterwards for the check below.
    const QByteArray empty;
    RunJobToEnd(f, &empty);
    QCOMPARE(f.LogShown(), QStringLiteral("Can't create output file.\n"));
    QVERIFY(!QFile::exists(f.form->FOutputFile));
}

void PollTest::noOutputGivesNoLine() {
#ifdef Q_OS_WIN
    QSKIP("Nobody can remove a file the job holds open there.");
#endif
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    f.converter->waiting = "Converted nothing.\r\n";
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    // The converter removes even the file the name was reserved with (on Windows nobody can,
    // while the job holds it).
    QVERIFY(QFile::remove(f.form->FOutputFile));
    f.converter->running = false;
    QTRY_VERIFY(f.form->ConvertButton->isEnabled());
    // A file that has vanished is told apart from one that is empty:
    // emptyOutputIsReportedAndDeleted expects another line. What the converter wrote itself is
    // kept above either one.
    QCOMPARE(f.LogShown(),
             "Converted nothing.\nThe output file was removed while it was written: " +
                 f.form->FOutputFile + "\n");
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("No output"));
}

// Whatever kills or fails the converter, what it leaves is never announced as a result.
void PollTest::failedConverter_data() {
    // A code and a signal are separate columns because either alone must fail the job: the killed
    // row has exit code 0, which on its own would read as success. The last row's code does not
    // fit a signed int, so it is stored wrapped to -1073741819 and put right in the test.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("line");
    QTest::newRow("exit code 1") << 1 << 0 << "Conversion failed (exit code 1).";
    QTest::newRow("killed") << 0 << 9 << "Conversion failed (killed by signal 9).";
    QTest::newRow("a crash on Windows")
        << int(0xC0000005) << 0 << "Conversion failed (exit code 0xC0000005).";
}

void PollTest::failedConverter() {
    QFETCH(int, code);
    QFETCH(int, signal);
    QFETCH(QString, line);
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    // The exit code is held in a wider type than the table's column. The wrapped -1073741819 is
    // turned back into 3221225477, which is 0xC0000005, since the log is expected to print this
    // code in hexadecimal while a small code such as 1 is printed in decimal.
    f.converter->exit = {code == int(0xC0000005) ? 0xC0000005LL : code, signal};
    f.converter->waiting = "Conversion failed!\r\n";
    // The partial file has content on purpose. An empty one would be refused for its size alone,
    // and the test would pass even if the exit code and the signal were ignored.
    const QByteArray partial("half a file");
    RunJobToEnd(f, &partial);
    QCOMPARE(f.LogShown(), "Conversion failed!\n" + line + "\n");
    QVERIFY(!QFile::exists(f.form->FOutputFile));
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Failed"));
    QVERIFY(!f.form->OpenFolderButton->isEnabled());
}

// The second converter cannot start while the earlier one has ended, well or badly: ticks
// run while the message is shown, and nothing of the earlier job comes back.
void PollTest::failedStartWhileAnEarlierConverterHasEnded_data() {
    QTest::addColumn<int>("earlierCode");
    QTest::newRow("after a success") << 0;
    QTest::newRow("after a failure") << 1;
}

void PollTest::failedStartWhileAnEarlierConverterHasEnded() {
    QFETCH(int, earlierCode);
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    f.PrepareJob();
    f.converter->exit = {earlierCode, 0};
    const QByteArray content("converted");
    RunJobToEnd(f, &content);
    const QString first = form.FOutputFile;

    f.converter->startSucceeds = false;
    // Takes 0 or 1 from the hook; -1 left in it would mean that no message was shown. An int is
    // used so that the comparison below can tell these three cases apart.
    int enabledDuringMessage = -1;
    f.desktop->whileMessageShown = [&](const QString&) {
        // Turns the event loop inside the message, so the window's timer ticks while the process
        // of the earlier job has ended and the new one has failed to start. A tick that still held
        // the earlier process would write its completion line again, which the empty log below
        // rules out.
        QTest::qWait(300);
        enabledDuringMessage = form.ConvertButton->isEnabled();
    };
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QCOMPARE(f.desktop->messages, QStringList{"Can't start convert process."});
    QCOMPARE(enabledDuringMessage, 1);
    QVERIFY(form.ConvertButton->isEnabled());
    QVERIFY2(f.LogShown().isEmpty(), qPrintable(f.LogShown()));
    QVERIFY(form.ProgressBar->text().isEmpty());
    // After a success the first clip.mp4 is on disk, so the failed start had reserved
    // clip-(1).mp4. After a failure the partial clip.mp4 was deleted, so the plain name was free
    // and is used again. Both times the reserved file must be gone, while the finished one stays.
    QCOMPARE(form.FOutputFile, f.WorkFolder() + (earlierCode == 0 ? "clip-(1).mp4" : "clip.mp4"));
    QVERIFY(!QFile::exists(form.FOutputFile));  // the name it reserved is given back
    QCOMPARE(QFile::exists(first), earlierCode == 0);
    QVERIFY(form.Timer->isActive());
}

// Once the converter has exited successfully its output is the user's, even before a tick
// has seen it end: a late Stop or closing the window never deletes it.
void PollTest::aFinishedConvertersOutputIsTheUsers() {
    for (const bool closing : {false, true}) {
        FormFixture f;
        TXvidForm& form = *f.form;
        StartJobTickedByHand(f);
        const QString output = form.FOutputFile;
        FormFixture::Touch(output, "converted");
        // No tick has run since the converter ended, so the window still counts the job as
        // running. Both Stop and closing therefore have to ask the process how it stands before
        // they treat the file as a partial one and delete it.
        f.converter->running = false;
        if (closing) {
            // Destroying the form is how the window is closed here. There is nothing left to press
            // or read afterwards, so this round of the loop ends with the check of the file.
            f.form.reset();
            QVERIFY(QFile::exists(output));
            continue;
        }
        QTest::mouseClick(form.StopButton, Qt::LeftButton);
        form.TimerTimer();
        QVERIFY(form.ConvertButton->isEnabled());
        QCOMPARE(f.LogShown(), "Output file: " + output + "\n");
        QCOMPARE(form.ProgressBar->text(), QStringLiteral("100%"));
        QVERIFY(QFile::exists(output));
    }
}

// An error while the box of an earlier one is open is not lost: the log keeps it, once.
void PollTest::anErrorWhileTheBoxIsOpenGoesToTheLog() {
    FormFixture f;
    TXvidForm& form = *f.form;
    StartJobTickedByHand(f);
    QString thrown = QStringLiteral("first fault");
    // The text is read from the variable at each throw, so changing thrown from within the error
    // box makes the next tick fail with a different fault.
    f.converter->onRead = [&] { throw std::runtime_error(thrown.toStdString()); };
    // Runs while the first error is on show. The two nested ticks must really read, so the busy
    // mark of the tick that failed has to be cleared before the box opens; with it still set they
    // would return at once, as in tickWhileAnotherRunsDoesNothing, and the second fault would go
    // unseen.
    f.desktop->whileErrorShown = [&](const QString&) {
        thrown = QStringLiteral("second fault");
        form.TimerTimer();
        form.TimerTimer();  // the same fault again is not repeated
    };
    f.converter->waiting = "text";
    form.TimerTimer();
    QCOMPARE(f.desktop->errors, QStringList{"first fault"});
    QCOMPARE(f.LogShown(), QStringLiteral("Error: second fault\n"));
    // The tick was left by an exception, not by its normal end. If the mark stayed set on that
    // path, no later tick would do anything.
    QVERIFY(!form.FBusy);
}

void PollTest::tickDuringAMessageBoxRunsNormally() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    f.PrepareJob();
    const QByteArray content("converted");
    RunJobToEnd(f, &content);
    const QString completed = f.LogShown();

    // Late output that arrives while a refusal is shown moves into the log meanwhile.
    f.desktop->whileMessageShown = [&](const QString&) {
        // The output is added inside the hook so that it cannot have been read before the refusal
        // appeared. The retrying comparison turns the event loop, and with it the window's timer,
        // while Convert's click handler is still waiting for the message to close.
        f.converter->waiting = "late";
        QTRY_COMPARE(f.LogShown(), completed + "late");
    };
    // A single blank counts as no input, the same as an empty box.
    form.OpenEdit->setText(" ");
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QCOMPARE(f.desktop->messages, QStringList{"Please input one video file to convert."});
    QCOMPARE(f.LogShown(), completed + "late");
    QVERIFY(form.ConvertButton->isEnabled());
}

void PollTest::closingTheWindowTerminatesARunningConverter() {
    FormFixture f;
    f.form->show();
    const QString before = FormFixture::Touch(f.workDir.filePath("clip.mp4"), "an earlier file");
    f.PrepareJob();
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    const QString output = f.form->FOutputFile;
    QCOMPARE(output, f.WorkFolder() + "clip-(1).mp4");  // the earlier file is never the job's
    FormFixture::Touch(output, "half written");
    // running is still true here, so closing has to end the converter and remove what it wrote.
    // The scripted state is held by the fixture as well as by the form, which is why terminated
    // can be read after the form is gone.
    f.form.reset();
    QVERIFY(f.converter->terminated);
    QVERIFY(!QFile::exists(output));  // the job's own partial file goes, as after Stop
    QFile earlier(before);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("an earlier file"));
}

void PollTest::closingAfterTheJobLeavesTheConverterAlone() {
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    const QByteArray content("done");
    RunJobToEnd(f, &content);
    f.form.reset();
    // The tick that saw the job end has already settled it, so closing finds no running converter
    // to end.
    QVERIFY(!f.converter->terminated);
}

void PollTest::characterSplitBetweenReadsIsShownWhole() {
    FormFixture f;
    TXvidForm& form = *f.form;
    StartJobTickedByHand(f);
    // The character 動 is E5 8B 95 in UTF-8. The first tick gets E5 alone and the second gets 8B
    // 95, so each part decoded by itself would show replacement characters. The unfinished byte
    // has to be kept until the rest of its character comes.
    f.converter->waiting = "Input #0 from '/видео/\xE5";
    form.TimerTimer();
    f.converter->waiting = "\x8B\x95画.avi'\r\n";
    form.TimerTimer();
    QCOMPARE(f.LogShown(), QStringLiteral("Input #0 from '/видео/動画.avi'\n"));
}

// Only a regular file is a result: whatever else is at the output path when the converter
// ends is said at once, without a retry.
void PollTest::somethingElseAtTheOutputPathIsNoResult_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder that is not there") << "missing";
    QTest::newRow("a file where the folder would be") << "file";
}

// An output the job cannot create as its own file is never written by its path: Convert
// refuses it with the reason, starts nothing and leaves nothing there.
void PollTest::somethingElseAtTheOutputPathIsNoResult() {
    QFETCH(QString, kind);
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    f.PrepareJob();
    const QString folder = f.WorkFolder() + "later";
    // In both cases no file can be created inside the folder "later": either nothing of that name
    // exists, and Convert is not to make it, or the name belongs to a plain file. A new row needs
    // its own setup here, or it runs as the missing folder does.
    if (kind == "file") {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    form.OutputEdit->setText(folder);
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QCOMPARE(f.desktop->messages.size(), 1);
    // Just the start of the message is compared, as the reason after it differs between the two
    // rows.
    QVERIFY2(f.desktop->messages[0].startsWith("Cannot use the output name " + folder),
             qPrintable(f.desktop->messages[0]));
    QVERIFY(f.converter->started.empty());
    QVERIFY(form.ConvertButton->isEnabled());
    QVERIFY(!QFileInfo::exists(folder + "/clip.mp4"));
}

// The box is redrawn only where the log changed; what it shows must still be the whole
// cleaned log after every tick.
void PollTest::logBoxShowsExactlyTheCleanedText() {
    FormFixture f;
    f.form->show();
    // The pieces mix line ends that are whole, halved and doubled with text that cleaning may
    // treat specially and with Cyrillic letters. Joined at random they put a \r at the end of one
    // tick and its \n at the start of the next, a place where redrawing part of the box can easily
    // go wrong.
    const std::string tokens[] = {"\r",
                                  "\n",
                                  "\r\n",
                                  "\r\n\r\n",
                                  " ",
                                  "frame=12",
                                  "Enjoy it!",
                                  "Press [q] to stop encoding",
                                  "Overwrite ? [y/N] Not overwriting - exiting",
                                  "Входной"};
    // The fixed seed gives the same 600 ticks on every run, so a failure can be repeated. A tick
    // takes 0 to 5 pieces; with 0 the log is handed empty text and must not change.
    std::mt19937 random(11);
    std::string reference;
    for (int tick = 0; tick < 600; ++tick) {
        std::string piece;
        for (int n = int(random() % 6); n > 0; --n) {
            piece += tokens[random() % std::size(tokens)];
        }
        // The expected text is built with the plain cleaning function on the whole log so far,
        // apart from the window's way of redrawing just a part. If the two drift apart at any
        // tick, the comparison fails at that tick and not merely at the end.
        reference = job::CleanLog(reference, piece);
        f.form->CleanLogText(piece);
        const QString shown = QString::fromStdString(reference).replace("\r\n", "\n");
        QCOMPARE(f.LogShown(), shown);
        // The cursor has to stay at the end of the text after each update. Positions in the box
        // count UTF-16 units, as QString::size does, so the Cyrillic piece does not put the two
        // out of step.
        QCOMPARE(f.form->LogMemo->textCursor().position(), int(shown.size()));
    }
}

void PollTest::progressFollowsTheConvertersMessages() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    QProgressBar& bar = *form.ProgressBar;
    QCOMPARE(bar.value(), 0);
    QVERIFY(bar.text().isEmpty());

    StartJobTickedByHand(f);
    QCOMPARE(bar.maximum(), 0);  // busy until the length is known

    f.converter->waiting = "  Duration: 00:00:10.00, start: 0.000000, bitrate: 319 kb/s\n";
    form.TimerTimer();
    QCOMPARE(bar.maximum(), 1000);
    QCOMPARE(bar.value(), 0);
    // The time is cut off after "00:00:0". A poll that read it as it stands would take a time that
    // the converter did not give, so the bar and the tooltip have to wait for the rest.
    f.converter->waiting = "frame=  125 fps=0.0 q=2.0 size=  1kB time=00:00:0";
    form.TimerTimer();
    QVERIFY(bar.toolTip().isEmpty());
    FormFixture::Touch(form.FOutputFile, QByteArray(600, 'x'));
    // Completes the time to 00:00:05.00. Of a length of 10 seconds that is half, and on the bar's
    // scale of 1000 it gives 500.
    f.converter->waiting = "5.00 bitrate=1.0kbits/s speed=5x    \r";
    form.TimerTimer();
    QCOMPARE(bar.value(), 500);
    // Half done with 600 bytes written: the output's size when done, said as an estimate.
    QVERIFY2(bar.toolTip().contains("Expected size when done: about 1.2 KB (an estimate)"),
             qPrintable(bar.toolTip()));
    QVERIFY2(bar.text().startsWith("50% \u00B7 ") && bar.text().endsWith(" left"),
             qPrintable(bar.text()));
    // The last time reported is 9.96 of 10 seconds. So small a gap must not count as a short
    // output: the job ends with the bar full and the text at 100%.
    f.converter->waiting = "frame=  250 fps=0.0 q=2.0 size=  2kB time=00:00:09.96 speed=5x\r\n";
    form.TimerTimer();

    FormFixture::Touch(form.FOutputFile, "converted");
    f.converter->running = false;
    form.TimerTimer();
    QCOMPARE(bar.value(), 1000);
    QCOMPARE(bar.text(), QStringLiteral("100%"));
    QVERIFY(bar.toolTip().isEmpty());

    // An output that ends well before its input is written, and the bar says how short.
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    form.Timer->stop();
    // running is still false from the job before. It has to be set before the first tick of this
    // job, and the timer is stopped first so that no tick can come between and end the job at
    // once.
    f.converter->running = true;
    // The length is 120 seconds and the last time 47, and 47 / 120 is 0.39, hence the 39% on the
    // bar and in the log. The file is still a result, so its Output file line is written and Open
    // Folder is enabled.
    f.converter->waiting = "  Duration: 00:02:00.00\ntime=00:00:47.00\r";
    form.TimerTimer();
    FormFixture::Touch(form.FOutputFile, "cut short");
    f.converter->running = false;
    form.TimerTimer();
    QVERIFY(form.ConvertButton->isEnabled());
    QCOMPARE(bar.text(), QStringLiteral("Short: 39% of the input"));
    QVERIFY2(f.LogShown().endsWith("Output file: " + form.FOutputFile +
                                   "\nThe output is shorter than the input: 0:47 of 2:00 (39%).\n"),
             qPrintable(f.LogShown()));
    QVERIFY(form.OpenFolderButton->isEnabled());

    // The next job starts over; one that ends without a result says so until the next
    // Convert or a change of direction.
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QCOMPARE(bar.maximum(), 0);
    form.Timer->stop();
    f.converter->running = true;
    // 2 of 10 seconds gives 200 on the bar. Nothing is written to the output this time, so when
    // the converter ends the reserved file is still empty and the bar goes back to 0 with the text
    // "No output".
    f.converter->waiting = "  Duration: 00:00:10.00\ntime=00:00:02.00\r";
    form.TimerTimer();
    QCOMPARE(bar.value(), 200);
    f.converter->running = false;
    form.TimerTimer();
    QCOMPARE(bar.maximum(), 1000);
    QCOMPARE(bar.value(), 0);
    QCOMPARE(bar.text(), QStringLiteral("No output"));
    form.TimerTimer();
    QCOMPARE(bar.text(), QStringLiteral("No output"));
    form.RadioButton2->click();
    QVERIFY(bar.text().isEmpty());
}

void PollTest::progressWithoutALengthIsBusy() {
    FormFixture f;
    TXvidForm& form = *f.form;
    StartJobTickedByHand(f);
    f.converter->waiting =
        "  Duration: N/A, start: 0.000000, bitrate: N/A\nframe=1 time=00:00:01.00\r";
    form.TimerTimer();
    // A time is reported but there is no length to set it against, so no share can be worked out.
    // QProgressBar shows a busy indicator while its minimum and maximum are both 0, and the bar
    // has to stay in that state.
    QCOMPARE(form.ProgressBar->maximum(), 0);
}

void PollTest::stopEndsTheJobAndRemovesThePartialFile() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    f.PrepareJob();
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    f.converter->waiting = "frame=1\r\n";
    FormFixture::Touch(form.FOutputFile, "partial");
    QTRY_COMPARE(f.LogShown(), QStringLiteral("frame=1\n"));

    QTest::mouseClick(form.StopButton, Qt::LeftButton);
    // Ending the converter and disabling Stop happen within the click, so neither is retried. The
    // log line, the removal of the file and Convert's return come with a later tick, which the
    // retrying check waits for.
    QVERIFY(f.converter->terminated);
    QVERIFY(!form.StopButton->isEnabled());
    QTRY_VERIFY(form.ConvertButton->isEnabled());
    QCOMPARE(f.LogShown(), QStringLiteral("frame=1\nConversion stopped.\n"));
    QVERIFY(!QFile::exists(form.FOutputFile));
    QVERIFY(!form.OpenFolderButton->isEnabled());
    QCOMPARE(form.ProgressBar->text(), QStringLiteral("Stopped"));

    // The next job ends normally again.
    f.converter->terminated = false;
    // The fixture uses one converter state for all of its jobs, so what Stop left in it has to be
    // undone by hand. Otherwise the next job would start with a converter that has already ended
    // or been terminated.
    f.converter->running = true;
    f.converter->exit = {};
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    FormFixture::Touch(form.FOutputFile, "converted");
    f.converter->running = false;
    QTRY_VERIFY(form.ConvertButton->isEnabled());
    QCOMPARE(f.LogShown(), "Output file: " + form.FOutputFile + "\n");
}

void PollTest::stopIsEnabledOnlyWhileAJobRuns() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    QVERIFY(!form.StopButton->isEnabled());
    f.PrepareJob();
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QVERIFY(form.StopButton->isEnabled());
    f.converter->running = false;
    QTRY_VERIFY(form.ConvertButton->isEnabled());
    QVERIFY(!form.StopButton->isEnabled());

    // A converter that cannot start leaves Stop disabled.
    f.converter->startSucceeds = false;
    // No job comes of this Convert, so Stop has nothing to end and has to remain disabled even
    // after the message.
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QVERIFY(!form.StopButton->isEnabled());
}

void PollTest::openFolderIsEnabledAfterAWrittenResultOnly() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    QVERIFY(!form.OpenFolderButton->isEnabled());
    f.PrepareJob();
    const QByteArray content("converted");
    RunJobToEnd(f, &content);
    QVERIFY(form.OpenFolderButton->isEnabled());
    QTest::mouseClick(form.OpenFolderButton, Qt::LeftButton);
    QCOMPARE(f.desktop->openedUrls, QList<QUrl>{QUrl::fromLocalFile(f.WorkFolder())});

    f.converter->running = true;
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QVERIFY(!form.OpenFolderButton->isEnabled());  // during the next job
    // The converter ends without writing to its output, so the result is empty. Open Folder does
    // not come back for the earlier job's file: it follows the last job that ran.
    f.converter->running = false;
    QTRY_VERIFY(form.ConvertButton->isEnabled());
    QVERIFY(!form.OpenFolderButton->isEnabled());  // it wrote nothing

    // Every Convert refused before a job starts, the one refused at naming too, leaves the
    // window as it was: Open Folder still opens the folder of what was written.
    RunJobToEnd(f, &content);
    QVERIFY(form.OpenFolderButton->isEnabled());
    const QString input = form.OpenEdit->text();
    const QString bar = form.ProgressBar->text();
    const QString log = f.LogShown();
    // One way to make Convert refuse, applied just before the click. A null message means that the
    // wording is not compared, though exactly one message is still expected.
    struct Refusal {
        const char* name;
        std::function<void()> arrange;
        const char* message;
    };
    const QString missing = QDir(f.WorkFolder()).filePath(QStringLiteral("none.avi"));
    const std::vector<Refusal> refusals{
        {"no input", [&] { form.OpenEdit->clear(); }, "Please input one video file to convert."},
        {"missing input", [&] { form.OpenEdit->setText(missing); },
         "The input video file not exists."},
        {"a folder as input", [&] { form.OpenEdit->setText(f.WorkFolder()); }, nullptr},
        {"no kind, at naming",
         [&] {
             // An exclusive button group does not let its checked button be unchecked, so
             // exclusivity is turned off first. The loop below does not undo this, so the case has
             // to stay last: any case after it would be refused for the missing kind as well.
             form.FormatButtons->setExclusive(false);
             form.FormatButtons->checkedButton()->setChecked(false);
         },
         "Please select one output video format."},
    };
    for (const Refusal& refusal : refusals) {
        f.desktop->messages.clear();
        f.desktop->openedUrls.clear();
        refusal.arrange();
        QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
        QVERIFY2(f.desktop->messages.size() == 1, refusal.name);
        if (refusal.message) {
            QCOMPARE(f.desktop->messages.constFirst(), QString::fromLatin1(refusal.message));
        }
        QVERIFY2(form.OpenFolderButton->isEnabled(), refusal.name);
        QVERIFY2(form.ConvertButton->isEnabled(), refusal.name);
        QCOMPARE(form.ProgressBar->text(), bar);
        QCOMPARE(f.LogShown(), log);
        QTest::mouseClick(form.OpenFolderButton, Qt::LeftButton);
        QCOMPARE(f.desktop->openedUrls, QList<QUrl>{QUrl::fromLocalFile(f.WorkFolder())});
        // Puts the good input back, so that the next case is refused for its own reason and not
        // for this one's.
        form.OpenEdit->setText(input);
    }
}

void PollTest::aRefusalAfterLookingLeavesTheWindowAsItWas_data() {
    // The columns format, streams and starts apply to the second Convert; the first one is the
    // same in all rows and writes a file. Where streams does not allow the chosen format, the
    // refusal comes from the look and starts has no effect.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("streams");  // what the listing says the input holds
    QTest::addColumn<bool>("starts");      // whether the conversion's converter starts
    QTest::addColumn<QString>("message");
    // The probe's streams, as its JSON lists them.
    const QString video = QStringLiteral(
        R"({"index": 0, "codec_type": "video", "codec_name": "mpeg4", "pix_fmt": "yuv420p",)"
        R"( "width": 320, "height": 240, "r_frame_rate": "25/1", "avg_frame_rate": "25/1"})");
    const QString sound = QStringLiteral(
        R"({"index": 1, "codec_type": "audio", "codec_name": "mp3", "sample_rate": "44100",)"
        R"( "channels": 1})");
    QTest::newRow("no sound, to MP3")
        << 4 << video << true << QStringLiteral("The input has no sound to convert.");
    QTest::newRow("nothing readable")
        << 3 << QString() << true
        << QStringLiteral("The input is not a video or sound file that can be converted.");
    // A run that failed, not a refusal: the window shows the run that was tried.
    QTest::newRow("can't start") << 3 << video + ", " + sound << false
                                 << QStringLiteral("Can't start convert process.");
}

// One file's Convert, looked at first and refused after the look, leaves Open Folder, the bar
// and the log as the written file before it left them, as a refusal before the look does.
void PollTest::aRefusalAfterLookingLeavesTheWindowAsItWas() {
    QFETCH(int, format);
    QFETCH(QString, streams);
    QFETCH(bool, starts);
    QFETCH(QString, message);
    // What the scripted converters answer from now on. It is shared with the factory below, so the
    // test can change it between the first Convert and the second without making a new fixture.
    struct TScript {
        std::string streams;
        bool starts = true;
    };
    auto script = std::make_shared<TScript>();
    script->streams =
        R"({"index": 0, "codec_type": "video", "codec_name": "mpeg4", "pix_fmt": "yuv420p",)"
        R"( "width": 320, "height": 240, "r_frame_rate": "25/1", "avg_frame_rate": "25/1"},)"
        R"( {"index": 1, "codec_type": "audio", "codec_name": "mp3", "sample_rate": "44100",)"
        R"( "channels": 1})";
    // The factory needs the form to learn the output's path, but the form does not exist until the
    // fixture is built. The pointer is captured by reference and filled in afterwards, so no
    // converter may be started before that.
    FormFixture* fixture = nullptr;
    FormFixture f(
        [script, &fixture] {
            auto state = std::make_shared<FakeConverterState>();
            // The hook is stored in the state itself, so it holds a plain pointer to it. A shared
            // one would make the state own itself, and it would not be freed.
            state->onStart = [script, &fixture, state = state.get()] {
                const job::ConverterCommand& command = state->started.back();
                state->running = false;
                // One Convert starts two processes in turn: first the look at the input,
                // recognised by a command with listed filled in, then the conversion. The look
                // answers with the scripted streams and a good exit; anything else falls through
                // and plays the conversion.
                if (!command.listed.empty()) {
                    state->waiting = R"({"streams": [)" + script->streams +
                                     R"(], "format": {"format_name": "avi",)"
                                     R"( "start_time": "0.000000", "duration": "2.000000"}})";
                    state->exit = {0, 0};
                    return;
                }
                // Set from inside the start, so the script decides per process: the look still
                // starts in the "can't start" row and the conversion alone fails.
                state->startSucceeds = script->starts;
                FormFixture::Touch(fixture->form->FOutputFile, "converted");
                state->waiting = "size= 1kB time=00:00:02.00 bitrate= 4kbits/s\n";
                state->exit = {0, 0};
            };
            return std::make_unique<FakeConverterProcess>(state);
        },
        true);
    fixture = &f;
    TXvidForm& form = *f.form;
    form.show();
    f.PrepareJob(3);
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QTRY_VERIFY(form.ConvertButton->isEnabled());
    QVERIFY2(form.OpenFolderButton->isEnabled(), qPrintable(f.LogShown()));
    const QString bar = form.ProgressBar->text();
    const QString log = f.LogShown();
    QVERIFY(log.contains(QStringLiteral("Output file: ")));
    QVERIFY(f.desktop->messages.isEmpty());

    script->streams = streams.toStdString();
    script->starts = starts;
    form.FormatButtons->button(format)->setChecked(true);
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    // Waits for both signs together. Convert coming back does not by itself show that the refusal
    // has been given, and comparing the messages too early would find an empty list.
    QTRY_VERIFY(form.ConvertButton->isEnabled() && !f.desktop->messages.isEmpty());
    QCOMPARE(f.desktop->messages, QStringList{message});
    // A refusal keeps the earlier result in the window. A converter that failed to start counts as
    // a run of its own: Open Folder is disabled, the bar's text is empty and the earlier Output
    // file line is gone from the log.
    if (starts) {
        QVERIFY(form.OpenFolderButton->isEnabled());
        QCOMPARE(form.ProgressBar->text(), bar);
        QCOMPARE(f.LogShown(), log);
        QTest::mouseClick(form.OpenFolderButton, Qt::LeftButton);
        QCOMPARE(f.desktop->openedUrls, QList<QUrl>{QUrl::fromLocalFile(f.WorkFolder())});
    } else {
        QVERIFY(!form.OpenFolderButton->isEnabled());
        QCOMPARE(form.ProgressBar->text(), QString());
        QVERIFY2(!f.LogShown().contains(QStringLiteral("Output file: ")), qPrintable(f.LogShown()));
    }
}

void PollTest::aTickTakesABoundedAmountAndLeavesTheRest() {
    FormFixture f;
    TXvidForm& form = *f.form;
    StartJobTickedByHand(f);
    std::string flood;
    while (flood.size() < 1000000) {
        // The size so far serves as the frame number, which makes each line different, so a line
        // lost or moved shows up in the comparisons at the end.
        flood += "frame=" + std::to_string(flood.size()) + " fps=25 time=00:00:01.00\r";
    }
    f.converter->waiting = flood;
    form.TimerTimer();
    const std::size_t taken = flood.size() - f.converter->waiting.size();
    // One tick may take at most 65,536 bytes and here has to take at least 61,440, so a million
    // bytes need about 16 ticks. The upper bound keeps the window answering during a flood; the
    // lower one keeps the poll from falling far behind the converter.
    QVERIFY2(taken <= 64 * 1024, qPrintable(QString::number(taken)));
    QVERIFY(taken >= 60 * 1024);
    // The converter has ended, but its output is still there: the job is not over yet.
    FormFixture::Touch(form.FOutputFile, "converted");
    f.converter->running = false;
    form.TimerTimer();
    // Ending the job here would put the completion line in the middle of the converter's output.
    // The end has to wait until nothing is left to read, however long ago the process exited.
    QVERIFY(!form.ConvertButton->isEnabled());
    while (!f.converter->waiting.empty()) {
        form.TimerTimer();
    }
    form.TimerTimer();
    QVERIFY(form.ConvertButton->isEnabled());
    const job::LogLines log = job::LogLines::FromText(form.LogText());
    // Each \r ends one line of the flood, and the completion line is the one added to that number.
    // Together with the first and the last line this shows that nothing was dropped or joined
    // across the ticks.
    QCOMPARE(log.lines.size(), std::size_t(std::count(flood.begin(), flood.end(), '\r') + 1));
    QCOMPARE(log.lines.front(), flood.substr(0, flood.find('\r')));
    QCOMPARE(log.lines.back(), "Output file: " + form.FOutputFile.toStdString());
}

// The box's text without the breaks it adds to slice long lines, as the log's own text.
static QString LogWithoutSlices(const QPlainTextEdit& box) {
    QString text;
    int column = 0;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        // A block shorter than a full slice ends where the log has a line end, so a break is put
        // back after it. After a full block the text runs on, as the break there was made by the
        // box. This holds for logs in which no line's length is an exact multiple of kSliceChars.
        if (block != box.document()->begin() && column < TLogBoxView::kSliceChars) {
            text += u'\n';
        }
        text += block.text();
        column = int(block.text().size());
    }
    return text;
}

void PollTest::aLongUnfinishedLineIsShownInSlices() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    StartJobTickedByHand(f);
    std::string line;
    for (int tick = 0; tick < 300; ++tick) {
        // Each piece is 1001 characters but 1002 bytes, because Ж takes two bytes in UTF-8.
        // Positions counted in bytes drift from those counted in characters by one per tick, so
        // slicing at the wrong count would show.
        const std::string piece = std::string(1000, char('a' + tick % 26)) + "Ж";
        line += piece;
        f.converter->waiting = piece;
        form.TimerTimer();
    }
    f.converter->waiting = "\r\nnext";
    form.TimerTimer();
    QCOMPARE(form.LogText(), line + "\r\nnext");
    QCOMPARE(LogWithoutSlices(*form.LogMemo), QString::fromStdString(line + "\nnext"));
    QTextDocument& document = *form.LogMemo->document();
    // The line has 300 x 1001 = 300,300 characters, so more than 60 blocks means that slices hold
    // no more than about 5,000 of them. Together with the check of each block this keeps the line
    // from being laid out as one huge paragraph.
    QVERIFY(document.blockCount() > 60);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QVERIFY(block.text().size() <= TLogBoxView::kSliceChars);
    }
    // characterCount includes the separator that ends the last block, so the last place a cursor
    // can stand is one less.
    QCOMPARE(form.LogMemo->textCursor().position(), document.characterCount() - 1);
}

void PollTest::charactersTheBoxTakesAsStructureDoNotSplitLines() {
    FormFixture f;
    TXvidForm& form = *f.form;
    StartJobTickedByHand(f);
    // The first two pieces make up one line: the first ends without a line end, and the second
    // carries on from "b" with "c". This puts the special characters both in a line that is still
    // growing and in whole ones.
    for (const char* piece : {"X1 a\uFDD0b", "c\u2028d\n", "X2 \u2029 e\uFDD1\n", "X3\n"}) {
        f.converter->waiting = QString::fromUtf8(piece).toStdString();
        form.TimerTimer();
    }
    // The log keeps every character; the box shows each line as one line.
    QCOMPARE(QString::fromStdString(form.LogText()),
             QString::fromUtf8("X1 a\uFDD0bc\u2028d\r\nX2 \u2029 e\uFDD1\r\nX3\r\n"));
    QStringList blocks;
    for (QTextBlock block = form.LogMemo->document()->begin(); block.isValid();
         block = block.next()) {
        blocks << block.text();
    }
    // U+FDD0 and U+FDD1 are shown as U+FFFD, and the paragraph separator U+2029 as the line
    // separator U+2028, which does not start a new block. The empty last block is the place after
    // the final line end.
    QCOMPARE(blocks, QStringList({QString::fromUtf8("X1 a\uFFFDbc\u2028d"),
                                  QString::fromUtf8("X2 \u2028 e\uFFFD"), "X3", ""}));
}

void PollTest::theBoxKeepsABoundedNumberOfLines() {
    FormFixture f;
    TXvidForm& form = *f.form;
    StartJobTickedByHand(f);
    const int lines = int(job::LogLimits{}.max_lines) + 20000;
    // The lines go in 500 at a time, one tick for each group. The last line written is lines - 1
    // as long as max_lines is a multiple of 500; with another limit the loop would write past it
    // and the check of the last frame below would have to change.
    for (int line = 0; line < lines; line += 500) {
        std::string piece;
        for (int n = line; n < line + 500; ++n) {
            piece += "frame=" + std::to_string(n) + "\r";
        }
        f.converter->waiting = piece;
        form.TimerTimer();
    }
    QTextDocument& document = *form.LogMemo->document();
    QVERIFY(document.blockCount() <= int(job::LogLimits{}.max_lines) + 1);
    QVERIFY2(document.begin().text().endsWith(" earlier lines dropped]"),
             qPrintable(document.begin().text()));
    // The first block tells how many lines were dropped and the last one is empty, so blockCount -
    // 2 frames are left. With 102 blocks there would be 100 frames, the oldest being number lines
    // - 100, which is lines - 102 + 2.
    QCOMPARE(document.begin().next().text().toStdString(),
             "frame=" + std::to_string(lines - document.blockCount() + 2));
    QCOMPARE(document.lastBlock().previous().text().toStdString(),
             "frame=" + std::to_string(lines - 1));
    // The box and the log must drop the same lines: apart from the line ends their texts are
    // equal, with the note about the dropped lines in both.
    QCOMPARE(form.LogMemo->toPlainText().replace('\n', "\r\n").toStdString(), form.LogText());
}

void PollTest::twoWindowsNeverGetTheSameName() {
    FormFixture first;
    FormFixture second;
    first.PrepareJob();
    // The second window is given the first one's input and folder by hand, so that both would
    // choose clip.mp4. Neither job has written anything by then: the first name is taken because
    // Convert creates the file at once, and the second window finds it there.
    second.form->OpenEdit->setText(first.form->OpenEdit->text());
    second.form->OutputEdit->setText(first.WorkFolder());
    second.form->FormatButtons->button(3)->setChecked(true);
    QTest::mouseClick(first.form->ConvertButton, Qt::LeftButton);
    QTest::mouseClick(second.form->ConvertButton, Qt::LeftButton);
    QCOMPARE(first.form->FOutputFile, first.WorkFolder() + "clip.mp4");
    QCOMPARE(second.form->FOutputFile, first.WorkFolder() + "clip-(1).mp4");
}

void PollTest::foldersAndLinksAreNeverTheJobsFile() {
#ifdef _WIN32
    QSKIP("needs symbolic links");
#else
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    QDir work(f.workDir.path());
    QVERIFY(work.mkdir("clip.mp4"));
    // This link points to nothing, so a test for existence that follows links would report the
    // name as free. Creating a file by that name could then write wherever the link leads.
    QVERIFY(QFile::link(work.filePath("nowhere"), work.filePath("clip-(1).mp4")));
    const QString target = FormFixture::Touch(work.filePath("target.txt"), "keep me");
    QVERIFY(QFile::link(target, work.filePath("clip-(2).mp4")));
    f.PrepareJob();
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QCOMPARE(form.FOutputFile, f.WorkFolder() + "clip-(3).mp4");
    // Stop removes the job's partial file, and that must be clip-(3).mp4 alone. The folder, both
    // links and the text behind the second link are checked afterwards for having been left as
    // they were.
    QTest::mouseClick(form.StopButton, Qt::LeftButton);
    QTRY_VERIFY(form.ConvertButton->isEnabled());
    QVERIFY(QFileInfo(work.filePath("clip.mp4")).isDir());
    QVERIFY(QFileInfo(work.filePath("clip-(1).mp4")).isSymLink());
    QVERIFY(QFileInfo(work.filePath("clip-(2).mp4")).isSymLink());
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    QVERIFY(!QFile::exists(form.FOutputFile));
#endif
}

void PollTest::droppedFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("taken");
    QTest::newRow("one local file") << "file" << true;
    QTest::newRow("a folder") << "folder" << true;
    QTest::newRow("two files") << "two" << true;
    QTest::newRow("a file and a folder") << "file and folder" << true;
    QTest::newRow("a web address") << "web" << false;
    QTest::newRow("plain text") << "text" << false;
    QTest::newRow("a file that does not exist") << "missing" << false;
}

void PollTest::droppedFile() {
    QFETCH(QString, kind);
    QFETCH(bool, taken);
    FormFixture f;
    const QString file = f.Input();
    QMimeData data;
    if (kind == "file")
        data.setUrls({QUrl::fromLocalFile(file)});
    if (kind == "folder")
        data.setUrls({QUrl::fromLocalFile(f.workDir.path())});
    if (kind == "two")
        data.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(f.Input("b.avi"))});
    if (kind == "file and folder")
        data.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(f.workDir.path())});
    if (kind == "web")
        data.setUrls({QUrl("http://quarvel.example/clip.avi")});
    if (kind == "text")
        data.setText(file);
    if (kind == "missing")
        data.setUrls({QUrl::fromLocalFile(f.workDir.filePath("gone.avi"))});
    // No value means that the drop is to be refused as a whole, which is how the last three rows
    // are told from the others.
    const std::optional<QStringList> dropped = DroppedFiles(&data);
    QCOMPARE(dropped.has_value(), taken);
    if (taken) {
        // A folder comes back as one entry, itself, in the platform's own separators. Its files
        // are not listed at this point; the window reads them later.
        QCOMPARE(dropped->value(0),
                 kind == "folder" ? QDir::toNativeSeparators(f.workDir.path()) : file);
        QCOMPARE(dropped->size(), kind == "two" || kind == "file and folder" ? 2 : 1);
    }
}

void PollTest::dropOnTheWindowActsAsChoosingTheFile() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    const QString file = f.Input();
    // Plays a drop in the two steps that Qt uses: the window is first asked whether it takes the
    // data, and the drop is sent only if it said yes. False means that it was refused at the first
    // step. Both events go to the form, at a point that lies over the input box.
    auto drop = [&form](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPointF at = form.OpenEdit->mapTo(&form, QPointF(5, 5));
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &dropped);
        return true;
    };
#ifndef Q_OS_WIN
    // A name that is not UTF-8 is refused by name, not taken as the name with U+FFFD in it,
    // which exists here too.
    f.Input(QString::fromUtf8("clip\uFFFD.avi"));
    const QUrl notText =
        QUrl::fromEncoded(QUrl::fromLocalFile(f.workDir.path()).toEncoded() + "/clip%FF.avi");
    QVERIFY(drop({notText}));
    QVERIFY(form.OpenEdit->text().isEmpty());
    QCOMPARE(f.desktop->messages.size(), 1);
    QVERIFY2(f.desktop->messages[0].startsWith("The file name is not valid text: rename it.\n"),
             qPrintable(f.desktop->messages[0]));
    f.desktop->messages.clear();
#endif
    QVERIFY(drop({QUrl::fromLocalFile(file)}));
    QCOMPARE(form.OpenEdit->text(), file);
    QCOMPARE(form.OutputEdit->text(), f.WorkFolder());
    QCOMPARE(form.FOutputFolder, f.WorkFolder());
    // The box itself must not take drops. A QLineEdit that does would insert the dropped address
    // as text, and the window would not get to treat it as a chosen file.
    QVERIFY(!form.OpenEdit->acceptDrops());

    QVERIFY(!form.QueueLabel->isVisible());

    // The open dialog then starts from the dropped file, as from one chosen there.
    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);
    QCOMPARE(f.desktop->openRequests.value(0).selectedFile, file);

    // Several files wait their turn; the box shows the first and how many there are.
    const QString second = f.Input("b.avi");
    // Given as b.avi and then clip.avi, which is kept: files dropped one by one stay in the order
    // of the drop, and the first becomes the current one.
    QVERIFY(drop({QUrl::fromLocalFile(second), QUrl::fromLocalFile(file)}));
    QCOMPARE(form.OpenEdit->text(), second);
    QVERIFY(form.QueueLabel->isVisible());
    QCOMPARE(form.QueueLabel->text(), QStringLiteral("1 of 2"));
    QCOMPARE(form.QueueLabel->accessibleDescription(), "\u25B8 " + second + "\n   " + file);
    QVERIFY(form.QueueLabel->geometry().right() < form.OpenEdit->width());
    // The count lies inside the box's width, so the box's right text margin has to be at least as
    // wide as the count, or a long path would run on beneath it. The margin goes back to 0 once a
    // single file is chosen.
    QVERIFY(form.OpenEdit->textMargins().right() >= form.QueueLabel->width());
    // A long list shows the files around the current one.
    QList<QUrl> many;
    for (int i = 0; i < 40; ++i) {
        many << QUrl::fromLocalFile(f.Input(QStringLiteral("clip%1.avi").arg(i)));
    }
    QVERIFY(drop(many));
    QCOMPARE(form.QueueLabel->text(), QStringLiteral("1 of 40"));
    const QStringList lines = form.QueueLabel->accessibleDescription().split('\n');
    // 40 files give 15 lines with names and one for the other 25, so 16 in all. The cut keeps the
    // description short however long the queue is.
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines.first(), "\u25B8 " + f.WorkFolder() + "clip0.avi");
    QCOMPARE(lines.last(), QStringLiteral("   \u2026 25 more"));
    // A single file dropped after them replaces them.
    QVERIFY(drop({QUrl::fromLocalFile(file)}));
    QVERIFY(!form.QueueLabel->isVisible());
    QCOMPARE(form.OpenEdit->textMargins().right(), 0);
}

// Files on the command line are taken as a drop would take them; what is not a file is named
// in the log with the reason, and the files among it are taken all the same.
void PollTest::fileOnTheCommandLineActsAsADrop() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    const QString file = f.Input();
    const QString second = f.Input("b.avi");
    const QString folder = QDir::toNativeSeparators(f.workDir.path());
    const QString missing = QDir::toNativeSeparators(f.workDir.filePath("missing.avi"));
    // A folder is taken with its files (aFolderGivenIsConvertedIntoTheSameTree).
    QVERIFY(form.OpenFromCommandLine({folder}).isEmpty());
    // A folder is read beside the window, so the call returns before its files are known. The
    // empty list it returned says only that nothing was refused at once.
    QTRY_VERIFY(!form.ReadingFolders());
    QCOMPARE(form.FInputs, (QStringList{second, file}));
    QVERIFY(f.LogShown().isEmpty());

    // The second argument carries names that could not be read as valid text. They are refused
    // without being looked up, and are reported ahead of the files that were not found.
    const QStringList said =
        form.OpenFromCommandLine({file, missing, second}, {QStringLiteral("clip\uFFFD.avi")});
    QCOMPARE(said, (QStringList{"Not taken: clip\uFFFD.avi (The file name is not valid text: "
                                "rename it.)",
                                "Not taken: " + missing + " (no such file)"}));
    QCOMPARE(form.OpenEdit->text(), file);
    QCOMPARE(form.QueueLabel->text(), QStringLiteral("1 of 2"));
    QVERIFY(f.LogShown().endsWith("Not taken: " + missing + " (no such file)\n"));

    // A relative path means the file in the current folder.
    const QString before = QDir::currentPath();
    QDir::setCurrent(f.workDir.path());
    const QStringList relative = form.OpenFromCommandLine({QStringLiteral("clip.avi")});
    // The current folder belongs to the whole process, so it is set back before anything is
    // checked. A failing check returns from the test and would otherwise leave the tests after it
    // in a folder that is about to be deleted.
    QDir::setCurrent(before);
    QVERIFY(relative.isEmpty());
    QCOMPARE(form.OpenEdit->text(), file);
    QCOMPARE(form.OutputEdit->text(), f.WorkFolder());

    // A file's address names that file, as a drop of it does.
    QVERIFY(form.OpenFromCommandLine({QUrl::fromLocalFile(second).toString()}).isEmpty());
    QCOMPARE(form.OpenEdit->text(), second);

    // Thousands of refusals take one update of the log.
    QStringList many;
    for (int i = 0; i < 40000; ++i) {
        many << missing + QString::number(i);
    }
    int updates = 0;
    connect(form.LogMemo, &QPlainTextEdit::textChanged, [&updates] { ++updates; });
    // Half of the names are in both lists, and the answer is still 40,000 and not 60,000: a name
    // given in both is refused once.
    QCOMPARE(form.OpenFromCommandLine(many, many.mid(0, 20000)).size(), 40000);
    QVERIFY2(updates <= 2, qPrintable(QString::number(updates)));
    QVERIFY(f.LogShown().endsWith(" (no such file)\n"));
    QVERIFY(f.converter->started.empty());
}

// A folder dropped, or named on the command line among files, gives its files and its
// subfolders' in the order a person reads them, and converted into an output folder they make
// the same tree there; what the folder held of other kinds is said in one line.
void PollTest::aFolderGivenIsConvertedIntoTheSameTree() {
    for (const bool dropped : {true, false}) {
        FormFixture f;
        TXvidForm& form = *f.form;
        form.show();
        // Each converter writes its output and exits at once.
        f.converter->running = false;
        f.converter->onStart = [state = f.converter.get()] {
            const job::ConverterCommand& command = state->started.back();
#ifdef Q_OS_WIN
            QString path = QString::fromStdString(command.arguments.back());
            path.remove(QRegularExpression(QStringLiteral("^file:")));
            FormFixture::Touch(path, "converted");
#else
            // Writes the 9 bytes of "converted" through the descriptor that the job opened, as a
            // real converter would, and not by the file's path.
            QCOMPARE(::write(command.descriptors.at(0), "converted", 9), 9);
#endif
        };
        QDir work(f.workDir.path());
        QVERIFY(work.mkpath(QStringLiteral("in/Season 10")) && work.mkpath("in/Season 2/extra"));
        QVERIFY(work.mkpath(QStringLiteral("in/.hidden")) && work.mkpath("out"));
        const QString in = QDir::toNativeSeparators(work.filePath("in"));
        const QString sep = QDir::separator();
        // The names are chosen for the order and for what is left out. 9 has to come before 10 and
        // Season 2 before Season 10, an ending in capitals is taken too, and files and subfolders
        // are sorted together by name. notes.txt is the one file of another kind in the log; what
        // begins with a dot is neither taken nor counted.
        for (const char* name : {"in/Season 10/e1.avi", "in/Season 2/e10.avi", "in/Season 2/e9.avi",
                                 "in/Season 2/extra/x.AVI", "in/top.avi", "in/notes.txt",
                                 "in/.hidden/h.avi", "in/.h.avi", "alone.avi"}) {
            f.Input(QString::fromLatin1(name));
        }
        const QString alone = f.WorkFolder() + "alone.avi";
        if (dropped) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(work.filePath("in"))});
            const QPointF at = form.OpenEdit->mapTo(&form, QPointF(5, 5));
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(&form, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&form, &drop);
        } else {
            QVERIFY(form.OpenFromCommandLine({alone, in}).isEmpty());
        }
        // Until the folder is read the queue is not complete, so Convert has to be disabled:
        // pressed now, it would convert a part of it or nothing.
        QVERIFY(form.ReadingFolders());
        QVERIFY(!form.ConvertButton->isEnabled());
        QTRY_VERIFY(!form.ReadingFolders());
        QVERIFY(form.ConvertButton->isEnabled());
        QStringList expected{in + sep + "Season 2" + sep + "e9.avi",
                             in + sep + "Season 2" + sep + "e10.avi",
                             in + sep + "Season 2" + sep + "extra" + sep + "x.AVI",
                             in + sep + "Season 10" + sep + "e1.avi", in + sep + "top.avi"};
        if (!dropped) {
            expected.prepend(alone);
        }
        QCOMPARE(form.FInputs, expected);
        QCOMPARE(form.QueueLabel->text(), QStringLiteral("1 of %1").arg(expected.size()));
        QCOMPARE(f.LogShown(), "Not taken from " + in + ": 1 file of another kind\n");
        // Taken from a folder, its outputs go beside their inputs unless a folder is chosen:
        // the box is left empty.
        QVERIFY(form.OutputEdit->text().isEmpty());
        const QString out = QDir::toNativeSeparators(work.filePath("out"));
        form.OutputEdit->setText(out);
        form.FormatButtons->button(3)->setChecked(true);
        QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
        QTRY_VERIFY(form.ConvertButton->isEnabled());
        QStringList written;
        // The tree below "in" is made again below the output folder, without a folder named "in"
        // itself. A file that was named on its own goes straight into the output folder.
        for (const char* name : {"Season 2/e9.mp4", "Season 2/e10.mp4", "Season 2/extra/x.mp4",
                                 "Season 10/e1.mp4", "top.mp4"}) {
            written << QDir::toNativeSeparators(out + "/" + QString::fromLatin1(name));
        }
        if (!dropped) {
            written.prepend(out + sep + "alone.mp4");
        }
        for (const QString& output : written) {
            QFile file(output);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(output));
            QCOMPARE(file.readAll(), QByteArray("converted"));
            QVERIFY2(f.LogShown().contains("Output file: " + output + "\n"), qPrintable(output));
        }
        QStringList made =
            QDir(work.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        made.sort();
        QCOMPARE(made, dropped ? (QStringList{"Season 10", "Season 2", "top.mp4"})
                               : (QStringList{"Season 10", "Season 2", "alone.mp4", "top.mp4"}));
        QVERIFY(
            f.LogShown().contains(QStringLiteral("%1 of %1 files converted.").arg(written.size())));
    }
}

// Two folders and a loose file dropped with the output box empty: each output goes beside its
// own input, none into the first folder dropped.
void PollTest::withTheOutputBoxEmptyEachOutputGoesBesideItsInput() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    f.converter->running = false;
    f.converter->onStart = [state = f.converter.get()] {
        const job::ConverterCommand& command = state->started.back();
#ifdef Q_OS_WIN
        QString path = QString::fromStdString(command.arguments.back());
        path.remove(QRegularExpression(QStringLiteral("^file:")));
        FormFixture::Touch(path, "converted");
#else
        QCOMPARE(::write(command.descriptors.at(0), "converted", 9), 9);
#endif
    };
    QDir work(f.workDir.path());
    QVERIFY(work.mkpath(QStringLiteral("in1/A")) && work.mkpath("in2") && work.mkpath("loose"));
    for (const char* name : {"in1/x.avi", "in1/A/y.avi", "in2/w.avi", "loose/z.avi"}) {
        f.Input(QString::fromLatin1(name));
    }
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(work.filePath("in1")),
                  QUrl::fromLocalFile(work.filePath("in2")),
                  QUrl::fromLocalFile(work.filePath("loose/z.avi"))});
    const QPointF at = form.OpenEdit->mapTo(&form, QPointF(5, 5));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    QTRY_VERIFY(!form.ReadingFolders());
    QCOMPARE(form.FInputs.size(), 4);
    // The box stays empty although several folders were given: no single one of them could stand
    // for all the outputs.
    QCOMPARE(form.OutputEdit->text(), QString());
    form.FormatButtons->button(3)->setChecked(true);
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QTRY_VERIFY(form.ConvertButton->isEnabled());
    for (const char* name : {"in1/x.mp4", "in1/A/y.mp4", "in2/w.mp4", "loose/z.mp4"}) {
        const QString output = QDir::toNativeSeparators(work.filePath(QString::fromLatin1(name)));
        QFile file(output);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(output));
        QCOMPARE(file.readAll(), QByteArray("converted"));
        QVERIFY2(f.LogShown().contains("Output file: " + output + "\n"), qPrintable(output));
    }
    // The first folder must hold its own output and nothing of the others. Had it been taken as
    // the output folder for the whole drop, w.mp4 and z.mp4 would be here as well.
    QStringList first =
        QDir(work.filePath("in1")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    first.sort();
    QCOMPARE(first, (QStringList{"A", "x.avi", "x.mp4"}));
    QVERIFY(f.LogShown().contains(QStringLiteral("4 of 4 files converted.")));
}

// A tree of 10,000 files in 100 folders is read while the window goes on with its ticks; all
// of them are taken in order, and the box's tooltip names the first and how many more. The
// longest gap between two ticks of the window's thread while it is read is printed.
void PollTest::aLargeTreeIsReadBesideTheWindow() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    QDir work(f.workDir.path());
    for (int folder = 0; folder < 100; ++folder) {
        const QString name = QStringLiteral("tree/f%1").arg(folder);
        QVERIFY(work.mkpath(name));
        for (int file = 0; file < 100; ++file) {
            FormFixture::Touch(work.filePath(name + QStringLiteral("/c%1.avi").arg(file)));
        }
    }
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    int ticked = 0;
    QTimer ticks;
    ticks.setInterval(5);
    connect(&ticks, &QTimer::timeout, [&] {
        // Measures from the previous tick to this one. A window that is kept busy ticks late, so
        // the longest gap shows how long it did not answer.
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
        ++ticked;
    });
    clock.start();
    ticks.start();
    QVERIFY(form.OpenFromCommandLine({work.filePath("tree")}).isEmpty());
    QVERIFY(form.ReadingFolders());
    QTRY_VERIFY_WITH_TIMEOUT(!form.ReadingFolders(), 60000);
    // Handing over 10,000 names takes place on the window's thread, and its cost shows only in the
    // gap before the next tick. Waiting for one more tick makes sure that this gap is counted.
    const int taken = ticked;
    QTRY_VERIFY(ticked > taken);  // the tick after the files were taken
    ticks.stop();
    // The times are printed and not compared with a limit, as they depend on the machine.
    qInfo("10,000 files taken in %lld ms; longest gap between two ticks %lld ms", clock.elapsed(),
          longest);
    QCOMPARE(form.FInputs.size(), 10000);
    const QString sep = QDir::separator();
    const QString tree = QDir::toNativeSeparators(work.filePath("tree"));
    // With 100 files to a folder, file c of folder f is at f x 100 + c. Index 2 has to be c2 and
    // index 10 has to be c10; sorted as plain text, c10 would come right after c1 and c0.
    QCOMPARE(form.FInputs[0], tree + sep + "f0" + sep + "c0.avi");
    QCOMPARE(form.FInputs[2], tree + sep + "f0" + sep + "c2.avi");
    QCOMPARE(form.FInputs[10], tree + sep + "f0" + sep + "c10.avi");
    QCOMPARE(form.FInputs[100], tree + sep + "f1" + sep + "c0.avi");
    QCOMPARE(form.FInputs[9999], tree + sep + "f99" + sep + "c99.avi");
    QCOMPARE(form.QueueLabel->text(), QStringLiteral("1 of 10000"));
    // The tooltip shows 15 names, as the list of a long queue does, and 10,000 - 15 = 9,985 are
    // left to count.
    QVERIFY(form.OpenEdit->toolTip().contains(QStringLiteral("\u2026 9985 more")));
    // Read again, and the direction changed meanwhile: the reading is given up, Convert takes
    // what is chosen now, and the window that closes waits for its thread.
    QVERIFY(form.OpenFromCommandLine({work.filePath("tree")}).isEmpty());
    QVERIFY(form.ReadingFolders());
    QVERIFY(!form.ConvertButton->isEnabled());
    form.RadioButton2->click();
    QVERIFY(!form.ReadingFolders());
    QVERIFY(form.ConvertButton->isEnabled());
    QVERIFY(form.FInputs.isEmpty());
}

// While a queue runs, nothing it converts with can be changed; when it ends behind other
// windows, the window asks for attention and the desktop is told. A single job locks nothing
// and, ending in front, tells nobody.
// A queue of files that have all gone since they were chosen is refused a bounded number per
// tick, so the window keeps turning, and Stop gives up the rest at once.
void PollTest::aQueueOfVanishedFilesIsRefusedInStepsAndStops() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    form.Timer->stop();  // ticked by hand
    QStringList inputs;
    for (int i = 0; i < 250; ++i) {
        inputs << f.Input(QStringLiteral("gone %1.avi").arg(i));
    }
    form.OpenFromCommandLine(inputs);
    // The files are there when they are chosen, or they would be refused at that point and not
    // queued. They are removed before Convert, which then has to find each of them gone.
    for (const QString& input : inputs) {
        QVERIFY(QFile::remove(input));
    }
    form.FormatButtons->button(3)->setChecked(true);
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QVERIFY(!form.ConvertButton->isEnabled());
    QVERIFY(form.StopButton->isEnabled());
    // The click may deal with at most 100 files and the next tick has to bring the count to 200.
    // One loop over the whole queue would hold up the window for as long as the queue is.
    QCOMPARE(form.LogText().find("[101 of 250]"), std::string::npos);
    form.TimerTimer();
    QVERIFY(!form.ConvertButton->isEnabled());
    QVERIFY(form.LogText().find("[200 of 250]") != std::string::npos);
    QTest::mouseClick(form.StopButton, Qt::LeftButton);
    QVERIFY(form.ConvertButton->isEnabled());
    QVERIFY(f.converter->started.empty());
    // The closing line names the first 50 and counts the rest, the last ones given up.
    QVERIFY2(f.LogShown().endsWith("gone 49.avi (refused) and 200 more.\n"),
             qPrintable(f.LogShown().right(200)));
    // The last file was not reached before Stop, so it is recorded as not started and not as
    // refused.
    QCOMPARE(form.FRun->Queue().Files().back().outcome, job::FileOutcome::NotStarted);
    QVERIFY(f.LogShown().contains("0 of 250 files converted; not converted: "));
}

void PollTest::aQueueLocksItsChoicesAndItsEndIsToldWhenUnseen() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    // A second window has to be active when the queue ends, as the desktop is told only when the
    // form is not in front. The form must stay out of the foreground for the whole of this first
    // part.
    QWidget inFront;
    BringToFront(inFront);
    QVERIFY(!form.isActiveWindow());
    const QString a = f.Input("a.avi");
    const QString b = f.Input("b.avi");
    // The scripted answer of the open dialog: a is the file chosen and the list holds the two that
    // make up the queue. The single-file case further down leaves that list empty.
    f.desktop->openAnswers = {TOpenFileChoice{a, 0, {a, b}}};
    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);
    form.FormatButtons->button(3)->setChecked(true);
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QVERIFY(!form.ConvertButton->isEnabled());
    const QList<QWidget*> choices{form.RadioButton1, form.RadioButton2, form.FormatRadioGroup,
                                  form.OpenSpeedButton, form.OutputSpeedButton};
    for (QWidget* choice : choices) {
        QVERIFY2(!choice->isEnabled(), qPrintable(choice->objectName()));
    }
    QVERIFY(form.OpenEdit->isReadOnly() && form.OutputEdit->isReadOnly());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(a)});
    // The drag has to be refused at the first step, because a file taken now would change the
    // queue that is being converted.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    QVERIFY(!enter.isAccepted());

    f.converter->running = false;
    QTRY_VERIFY(form.ConvertButton->isEnabled());
    for (QWidget* choice : choices) {
        QVERIFY2(choice->isEnabled(), qPrintable(choice->objectName()));
    }
    QVERIFY(!form.OpenEdit->isReadOnly() && !form.OutputEdit->isReadOnly());
    // Neither converter wrote anything, so the queue ends with 0 of 2. There is one notice for the
    // whole queue and not one for each file.
    QCOMPARE(f.desktop->notifications, QStringList{"Quarvel: 0 of 2 files converted"});

    // One file, the window in front.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    f.desktop->openAnswers = {TOpenFileChoice{a, 0, {}}};
    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);
    f.converter->running = true;
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QVERIFY(form.RadioButton1->isEnabled() && !form.OpenEdit->isReadOnly());
    FormFixture::Touch(form.FOutputFile, "converted");
    f.converter->running = false;
    QTRY_VERIFY(form.ConvertButton->isEnabled());
    // Still the one notice from the queue: a job that ends with the window in front adds none.
    QCOMPARE(f.desktop->notifications.size(), 1);
}

void PollTest::aPlaceTheDesktopCannotOpenIsSaid() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    // Keeps the form in the background, so that the end of the job below is told to the desktop.
    // The notice names the written file, as there is a single job and no queue.
    QWidget inFront;
    BringToFront(inFront);
    f.desktop->urlsOpen = false;
    form.URLLabelClick();
    QCOMPARE(f.desktop->messages,
             QStringList{"Cannot open http://quarvel.example:\nthe desktop has no program to "
                         "open it."});
    f.PrepareJob();
    const QByteArray content("converted");
    RunJobToEnd(f, &content);
    QCOMPARE(f.desktop->notifications, QStringList{"Quarvel: clip.mp4 written"});
    QTest::mouseClick(form.OpenFolderButton, Qt::LeftButton);
    // The message about the web address is the first, so the folder's is at index 1. value gives
    // an empty string where there is no second message, so the comparison fails cleanly and does
    // not read past the end of the list.
    QCOMPARE(f.desktop->messages.value(1), "Cannot open the folder " + f.WorkFolder() +
                                               ":\nthe desktop has no program to open it.");
}

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(PollTest)
#include "PollTest.moc"
