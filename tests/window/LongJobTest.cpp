// Long jobs: pause and resume, the computer kept awake, and what happens when they are done.
#include <QButtonGroup>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "FormFixture.h"

namespace {

// Looks the entry up by its exact visible text, so a caption here must match the window's English
// wording letter for letter. With no match the result is nullptr.
QAction* WhenDoneAction(TXvidForm& form, const QString& caption) {
    for (QAction* action : form.WhenDoneButton->menu()->actions()) {
        if (action->text() == caption) {
            return action;
        }
    }
    return nullptr;
}

// Ends the running job the given way.
// A job started with caption chosen under When done beforehand.
void ConvertThenDo(FormFixture& f, const QString& caption) {
    // The choice is made before Convert is clicked, so it already stands when the job starts.
    // whenDoneIsCarriedOutAfterTheCountdown covers the other order, choosing while the job runs.
    f.form->show();
    f.PrepareJob();
    WhenDoneAction(*f.form, caption)->trigger();
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
}

// For "written" and "failed" only the fake converter's state changes. The window finds out when it
// next asks for the exit, so callers wait with QTRY_ afterwards. "stopped" goes through the
// window's own button. Any other word does nothing.
void EndJob(FormFixture& f, const QString& how) {
    if (how == "written") {
        // The fake converter writes no files, so the test puts the output where the window expects
        // it. FOutputFile is read at each call.
        FormFixture::Touch(f.form->FOutputFile, "converted");
        f.converter->running = false;
    } else if (how == "failed") {
        // The first number is the exit code: {1, 0} is a converter that ended by itself with code
        // 1. The fake's Terminate leaves {0, 9} instead.
        f.converter->exit = {1, 0};
        f.converter->running = false;
    } else if (how == "stopped") {
        QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
    }
}

}  // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data is not a
// test: it fills the table for the slot of the same name, which then runs once for each row.
class LongJobTest : public QObject {
    Q_OBJECT

  private slots:
    void pauseSuspendsAndResumeGoesOn();
    void thePauseKeyPausesAndResumesWhereverTheFocusIs();
    void aPauseTheSystemCannotMakeIsSaid();
    void stopAndCloseEndAPausedJob();
    void theComputerIsKeptAwakeUntilEveryEnd_data();
    void theComputerIsKeptAwakeUntilEveryEnd();
    void whenDoneIsCarriedOutAfterTheCountdown_data();
    void whenDoneIsCarriedOutAfterTheCountdown();
    void theCountdownIsCancelledWithOneClick();
    void aQueueOrJobEndedByStopDoesNothing();
    void quitClosesTheWindow();
    void timeLeftLeavesPausesOut();
    void stopJustAfterEveryPartExitedStopsTheFile_data();
    void stopJustAfterEveryPartExitedStopsTheFile();
};

// Follows one job through pause, resume and a normal end, checking at each stage the button, the
// bar, the log and the record of keeping awake.
void LongJobTest::pauseSuspendsAndResumeGoesOn() {
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    QVERIFY(!f.form->PauseButton->isEnabled());
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    // The duration is 1:40, or 100 s, and the converter has reached 25 s, so the bar must say 25%.
    f.converter->waiting = "  Duration: 00:01:40.00, start: 0.0\r\ntime=00:00:25.00\r";
    QTRY_VERIFY(f.form->ProgressBar->text().startsWith("25%"));
    QVERIFY(f.form->PauseButton->isEnabled());
    QCOMPARE(f.form->PauseButton->text(), QStringLiteral("Pause"));

    QTest::mouseClick(f.form->PauseButton, Qt::LeftButton);
    QVERIFY(f.converter->suspended);
    QCOMPARE(f.form->PauseButton->text(), QStringLiteral("Resume"));
    // Kept whole, time left included, to be compared after the wait below.
    const QString paused = f.form->ProgressBar->text();
    QVERIFY2(
        paused.startsWith(QStringLiteral("Paused \u00B7 25% \u00B7 ")) && paused.endsWith(" left"),
        qPrintable(paused));
    QVERIFY(f.LogShown().endsWith("Conversion paused.\n"));
    QCOMPARE(*f.desktop->awake, (QStringList{"taken", "released"}));
    // Longer than a second, so a time left that went on counting during the pause would show a
    // different text.
    QTest::qWait(1200);                    // ticks go on, the window answers, nothing ends
    f.converter->waiting = "frame=  1\r";  // and what comes meanwhile shows the same
    QTest::qWait(300);
    QVERIFY(!f.form->ConvertButton->isEnabled());
    QCOMPARE(f.form->ProgressBar->text(), paused);  // the time left stands still

    QTest::mouseClick(f.form->PauseButton, Qt::LeftButton);
    QVERIFY(!f.converter->suspended);
    QCOMPARE(f.form->PauseButton->text(), QStringLiteral("Pause"));
    QVERIFY(f.LogShown().endsWith("Conversion resumed.\n"));
    QCOMPARE(*f.desktop->awake, (QStringList{"taken", "released", "taken"}));
    EndJob(f, "written");
    // The exit is seen only when the window next looks at the converter, so this has to wait.
    QTRY_VERIFY(f.form->ConvertButton->isEnabled());
    QVERIFY(f.LogShown().contains("Output file: " + f.form->FOutputFile + "\n"));
    QVERIFY(!f.form->PauseButton->isEnabled());
    QCOMPARE(f.desktop->awake->last(), QStringLiteral("released"));
}

// Ctrl+P, whatever has the focus, and the button says so in its tooltip.
void LongJobTest::thePauseKeyPausesAndResumesWhereverTheFocusIs() {
    FormFixture f;
    f.form->show();
    f.form->activateWindow();
    // Qt delivers a shortcut only in the active window, so the key presses below would do nothing
    // before this.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.PrepareJob();
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QVERIFY(f.form->PauseButton->isEnabled());
    // The native text of the key differs between platforms, so the expected tooltip is built from
    // the key instead of being written out.
    const QString key = QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText);
    QCOMPARE(f.form->PauseButton->toolTip(), "Pause (" + key + ")");

    // The log and the input field are text widgets that handle keys themselves. The shortcut has
    // to win over both, and it must also work when the key goes to the window itself.
    f.form->LogMemo->setFocus();
    // A button's shortcut clicks it the way a mouse does, pressed and then released.
    QTest::keyClick(f.form->LogMemo, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(f.converter->suspended);
    QCOMPARE(f.form->PauseButton->toolTip(), "Resume (" + key + ")");
    QVERIFY(f.LogShown().endsWith("Conversion paused.\n"));

    f.form->OpenEdit->setFocus();
    QTest::keyClick(f.form->OpenEdit, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(!f.converter->suspended);
    QVERIFY(f.LogShown().endsWith("Conversion resumed.\n"));
    QTest::keyClick(f.form.get(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(f.converter->suspended);
}

// When the fake's Suspend returns false, the run must not count as paused: the button still offers
// Pause, the computer stays awake, and the user is told in the log, not in a message box.
void LongJobTest::aPauseTheSystemCannotMakeIsSaid() {
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    f.converter->suspendable = false;
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    QTest::mouseClick(f.form->PauseButton, Qt::LeftButton);
    QVERIFY(!f.form->FRun->Paused());
    QCOMPARE(f.form->PauseButton->text(), QStringLiteral("Pause"));
    QVERIFY(f.LogShown().endsWith("The converter could not be paused; the conversion goes on.\n"));
    QVERIFY(f.desktop->KeptAwake());
    QVERIFY(f.desktop->messages.isEmpty());
}

// A suspended converter must be resumed and ended whichever way the job goes, by the Stop button
// or by destroying the window.
void LongJobTest::stopAndCloseEndAPausedJob() {
    for (const bool closing : {false, true}) {
        FormFixture f;
        f.form->show();
        f.PrepareJob();
        QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
        const QString output = f.form->FOutputFile;
        // The window owns the desktop, so f.desktop is dangling once the form is reset. This
        // shared list outlives both.
        const std::shared_ptr<QStringList> awake = f.desktop->awake;
        QTest::mouseClick(f.form->PauseButton, Qt::LeftButton);
        QVERIFY(f.form->FRun->Paused());
        if (closing) {
            f.form.reset();
        } else {
            QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
            QTRY_VERIFY(f.form->ConvertButton->isEnabled());
            QVERIFY(f.LogShown().endsWith("Conversion paused.\nConversion stopped.\n"));
            QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Stopped"));
        }
        QVERIFY(f.converter->terminated);
        // The fake's Terminate does not touch this flag, so false here shows that Resume was
        // called.
        QVERIFY(!f.converter->suspended);  // let go before it was ended
        QVERIFY(!QFile::exists(output));
        QCOMPARE(awake->last(), QStringLiteral("released"));
    }
}

// Two kinds of job times four endings gives eight rows, named like "written" and "queue, written".
void LongJobTest::theComputerIsKeptAwakeUntilEveryEnd_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("queue");
    for (const bool queue : {false, true}) {
        const char* kind = queue ? "queue, " : "";
        for (const char* how : {"written", "failed", "stopped", "closed"}) {
            QTest::newRow(qPrintable(QString(kind) + how)) << QString(how) << queue;
        }
    }
}

void LongJobTest::theComputerIsKeptAwakeUntilEveryEnd() {
    QFETCH(QString, how);
    QFETCH(bool, queue);
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    // Choosing two files in the open dialog makes a queue. Both files share one fake state, and
    // EndJob leaves running false, so it is set again at each start; otherwise the second file
    // would be over as soon as it began.
    if (queue) {
        TOpenFileChoice choice;
        choice.file = f.Input("a.avi");
        choice.files = {choice.file, f.Input("b.avi")};
        f.desktop->openAnswers << choice;
        QTest::mouseClick(f.form->OpenSpeedButton, Qt::LeftButton);
        // Each file's converter runs until the test ends it.
        f.converter->onStart = [converter = f.converter.get()] { converter->running = true; };
    }
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    const std::shared_ptr<QStringList> awake = f.desktop->awake;
    QCOMPARE(*awake, QStringList{"taken"});
    if (how == "closed") {
        f.form.reset();
    } else {
        EndJob(f, how);
        // Stop ends the whole queue, so only the other endings go on to a second file.
        if (queue && how != "stopped") {
            // The second file's turn: still awake, and the same way to its end.
            QTRY_COMPARE(f.converter->started.size(), std::size_t(2));
            QVERIFY(f.desktop->KeptAwake());
            EndJob(f, how);
        }
        QTRY_VERIFY(f.form->ConvertButton->isEnabled());
    }
    // The fake desktop records each change, so exactly two entries also show that the computer was
    // not released between the files of a queue.
    QCOMPARE(*awake, (QStringList{"taken", "released"}));
}

void LongJobTest::whenDoneIsCarriedOutAfterTheCountdown_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("how");  // TDesktop::TSessionEnd
    QTest::addColumn<QString>("line");
    QTest::newRow("sleep") << "When done: sleep" << int(TDesktop::TSessionEnd::Sleep)
                           << "Sleeping in 1 s. Press Cancel to stay.";
    QTest::newRow("shut down") << "When done: shut down" << int(TDesktop::TSessionEnd::ShutDown)
                               << "Shutting down in 1 s. Press Cancel to stay.";
}

// The action is chosen while the job runs, the job then fails, and the countdown must still start,
// run out and end the session exactly once.
void LongJobTest::whenDoneIsCarriedOutAfterTheCountdown() {
    QFETCH(QString, caption);
    QFETCH(int, how);
    QFETCH(QString, line);
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    // Chosen while the job runs; a failed job's end counts as an end too.
    QAction* action = WhenDoneAction(*f.form, caption);
    // A caption that is not in the menu ends the test here, before the pointer is used.
    QVERIFY(action);
    action->trigger();
    QVERIFY(f.form->WhenDoneButton->isChecked());
    EndJob(f, "failed");
    QTRY_VERIFY(f.form->ConvertButton->isEnabled());
    QVERIFY2(f.LogShown().endsWith(line + "\n"), qPrintable(f.LogShown()));
    // The fixture sets the countdown to 1 s, hence the 1 in the caption. During the countdown the
    // Stop button serves as Cancel, and it gets its own caption back afterwards.
    QCOMPARE(f.form->StopButton->text(), QStringLiteral("Cancel (1)"));
    QVERIFY(f.form->StopButton->isEnabled());
    QVERIFY(f.desktop->sessionEnds.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(f.desktop->sessionEnds.size(), 1, 3000);
    QCOMPARE(int(f.desktop->sessionEnds[0]), how);
    QCOMPARE(f.form->StopButton->text(), QStringLiteral("&Stop"));
    QVERIFY(!f.form->StopButton->isEnabled());
    QVERIFY(!f.form->WhenDoneButton->isChecked());  // carried out once
    QVERIFY(f.desktop->messages.isEmpty());
}

// Cancelling leaves the session alone and also clears the choice under When done, so it does not
// carry over to the next run.
void LongJobTest::theCountdownIsCancelledWithOneClick() {
    FormFixture f;
    ConvertThenDo(f, "When done: shut down");
    EndJob(f, "written");
    QTRY_VERIFY(f.form->StopButton->text().startsWith("Cancel"));
    QTest::mouseClick(f.form->StopButton, Qt::LeftButton);
    QVERIFY(f.LogShown().endsWith("Cancelled: nothing is done now that the conversion is over.\n"));
    // Outlasts the 1 s countdown, so one that was still running would have ended the session by
    // now.
    QTest::qWait(1500);
    QVERIFY(f.desktop->sessionEnds.isEmpty());
    QCOMPARE(f.form->StopButton->text(), QStringLiteral("&Stop"));
    QVERIFY(!f.form->WhenDoneButton->isChecked());
}

// Stop means the user is at the computer's controls, so no countdown follows. Unlike a cancelled
// countdown, it keeps the choice.
void LongJobTest::aQueueOrJobEndedByStopDoesNothing() {
    FormFixture f;
    ConvertThenDo(f, "When done: sleep");
    EndJob(f, "stopped");
    QTRY_VERIFY(f.form->ConvertButton->isEnabled());
    // Long enough for the 1 s countdown to run out if Stop had started one.
    QTest::qWait(1500);
    QVERIFY(f.desktop->sessionEnds.isEmpty());
    QVERIFY(f.form->WhenDoneButton->isChecked());  // still chosen for the next run
}

// Quitting closes only the window; the desktop is never asked to end the session.
void LongJobTest::quitClosesTheWindow() {
    FormFixture f;
    ConvertThenDo(f, "When done: quit Quarvel");
    EndJob(f, "written");
    QTRY_VERIFY_WITH_TIMEOUT(!f.form->isVisible(), 3000);
    QVERIFY(f.desktop->sessionEnds.isEmpty());
}

// RunningTime is handed each moment as an argument, so a minute's pause is tried without waiting.
// Paused from 10 s to 70 s, the clock reads 10 throughout, and at 75 s it reads 75 - 60 = 15.
void LongJobTest::timeLeftLeavesPausesOut() {
    using Clock = job::RunningTime::Clock;
    job::RunningTime time;
    const Clock::time_point start{};
    time.Start(start);
    QCOMPARE(time.Seconds(start + std::chrono::seconds(10)), 10.0);
    time.Pause(start + std::chrono::seconds(10));
    QCOMPARE(time.Seconds(start + std::chrono::seconds(70)), 10.0);  // frozen while paused
    time.Resume(start + std::chrono::seconds(70));
    QCOMPARE(time.Seconds(start + std::chrono::seconds(75)), 15.0);  // the pause left out
}

// Both rows have the converters exit before Stop; in the second the file is paused first, so the
// ticks see the exits before Stop comes.
void LongJobTest::stopJustAfterEveryPartExitedStopsTheFile_data() {
    QTest::addColumn<bool>("pauseFirst");
    QTest::newRow("Stop") << false;
    QTest::newRow("Pause, then Stop") << true;
}

// A 45-second AVI in three parts and the sound, each converter exiting in the instant before
// Stop, before any tick has seen it: the file is stopped, and the bar says so.
void LongJobTest::stopJustAfterEveryPartExitedStopsTheFile() {
    QFETCH(bool, pauseFirst);
    // Each converter made gets a state of its own, in order of creation, where the fixture's
    // default shares a single one. The factory holds the list too, so it lives as long as either
    // needs it.
    auto processes = std::make_shared<std::vector<std::shared_ptr<FakeConverterState>>>();
    FormFixture f(
        [processes] {
            processes->push_back(std::make_shared<FakeConverterState>());
            return std::make_unique<FakeConverterProcess>(processes->back());
        },
        true, 1, 3);
    f.form->show();
    f.PrepareJob(0);
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    // The fixture is told to look at the input first, so the first process is that look, not a
    // conversion.
    QTRY_COMPARE(processes->size(), std::size_t(1));
    FakeConverterState& listing = *processes->front();
    // The answer to the look: 45 s of video at 25 frames a second with one sound stream. Over the
    // three parts allowed, that makes 15 s each.
    listing.waiting =
        R"({"streams": [{"index": 0, "codec_type": "video", "codec_name": "mpeg4",)"
        R"( "pix_fmt": "yuv420p", "width": 320, "height": 240, "r_frame_rate": "25/1",)"
        R"( "avg_frame_rate": "25/1"}, {"index": 1, "codec_type": "audio", "codec_name": "mp3",)"
        R"( "sample_rate": "44100", "channels": 1}], "format": {"format_name": "avi",)"
        R"( "start_time": "0.000000", "duration": "45.000000"}})";
    listing.exit = {0, 0};
    listing.running = false;
    QTRY_COMPARE(processes->size(), std::size_t(5));  // three parts and the sound
    const QString output = f.form->FOutputFile;
    // The parts and the sound, in the folder of the file's own.
    const QStringList folders = QDir(f.workDir.path())
                                    .entryList({QStringLiteral(".quarvel-parts-*")},
                                               QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    // One folder holds everything for this file, and its name is not fixed, so it is found by its
    // prefix.
    QCOMPARE(folders.size(), 1);
    const QDir own(f.workDir.filePath(folders[0]));
    const QStringList parts = own.entryList({QStringLiteral("part-*"), QStringLiteral("sound.*")},
                                            QDir::Files | QDir::Hidden);
    // Three parts and one sound file. The fakes write nothing, so these files were made by the run
    // itself; the loop below gives them content.
    QCOMPARE(parts.size(), 4);
    for (const QString& part : parts) {
        FormFixture::Touch(own.filePath(part), "data");
    }
    // Index 0 is the finished look at the input. 1 to 3 are the parts, each ending at 15 s, and 4
    // is the sound, which runs the full 45 s. No events are handled inside the loop, so the window
    // cannot see some of them ended and others not.
    for (std::size_t i = 1; i < processes->size(); ++i) {
        FakeConverterState& part = *(*processes)[i];
        part.waiting = i == 4 ? "size= 90kB time=00:00:45.00 bitrate= 16kbits/s\n"
                              : "size= 389kB time=00:00:15.00 bitrate= 212kbits/s\n";
        part.exit = {0, 0};
        part.running = false;
        part.suspendable = false;  // as the system says of a process that has exited
    }
    if (pauseFirst) {
        // Suspend now fails for each process, yet the pause must hold, because they have exited
        // and nothing is left to suspend. The log must not say that pausing failed.
        f.form->PauseButton->click();
        // The ticks see every part end while the file is paused; the join waits.
        QTRY_VERIFY(f.LogShown().contains(QStringLiteral("time=00:00:45.00")));
        QCOMPARE(processes->size(), std::size_t(5));
        QVERIFY(f.form->FRun->Paused());
        QVERIFY2(!f.LogShown().contains(QStringLiteral("could not be paused")),
                 qPrintable(f.LogShown()));
    }
    // click() acts at once without going back to the event loop, so in the row without a pause no
    // tick has run since the converters exited.
    f.form->StopButton->click();
    QTRY_VERIFY(f.form->ConvertButton->isEnabled());
    QCOMPARE(f.form->ProgressBar->text(), QStringLiteral("Stopped"));
    QVERIFY2(f.LogShown().contains(QStringLiteral("Conversion stopped.")),
             qPrintable(f.LogShown()));
    QVERIFY(!f.LogShown().contains(QStringLiteral("Output file:")));
    // The look, three parts and the sound make five; a join would have been the sixth.
    QCOMPARE(processes->size(), std::size_t(5));  // no join started
    QVERIFY(!QFile::exists(output));
    // Stopping removes the whole folder with the finished parts in it, not just the output file.
    QVERIFY(QDir(f.workDir.path())
                .entryList({QStringLiteral(".quarvel-parts-*")},
                           QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)
                .isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LongJobTest)
#include "LongJobTest.moc"
