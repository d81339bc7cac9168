// Convert and the poll, with a scripted converter: the job's states from start to end.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <random>

#include "FormFixture.h"
#include "LogCleanup.h"

class PollTest : public QObject {
    Q_OBJECT

  private slots:
    void noJobYetTickDoesNothing();
    void jobRunsDrainsEndsAndFinishes();
    void outputBeforeTheEndPrecedesTheCompletionLine();
    void everythingWaitingIsReadInOneTick();
    void tickWhileAnotherRunsDoesNothing();
    void convertStartsTheJobAndMovesTheFocus();
    void emptyOutputIsReportedAndDeleted();
    void noOutputGivesNoLine();
    void failedStartWhileAnEarlierConverterHasEnded();
    void tickDuringAMessageBoxRunsNormally();
    void closingTheWindowTerminatesARunningConverter();
    void closingAfterTheJobLeavesTheConverterAlone();
    void characterSplitBetweenReadsIsShownWhole();
    void logBoxShowsExactlyTheCleanedText();

  private:
    // Runs one Convert that starts, then ends the converter with the given output file.
    static void RunJobToEnd(FormFixture& f, const QByteArray* output);
};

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
    QVERIFY(!f.form->FProcess);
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
    form.Timer->stop();

    // Running: output moves into the log, Convert stays disabled.
    f.converter->waiting = "Input #0\r\n";
    form.TimerTimer();
    QCOMPARE(f.LogShown(), QStringLiteral("Input #0\n"));
    form.TimerTimer();
    QVERIFY(!form.ConvertButton->isEnabled());

    // Draining: the converter has ended but output is still waiting.
    FormFixture::Touch(output, "converted");
    f.converter->running = false;
    f.converter->waiting = "video:1kB\r\n";
    form.TimerTimer();
    QCOMPARE(f.LogShown(), QStringLiteral("Input #0\nvideo:1kB\n"));
    QVERIFY(!form.ConvertButton->isEnabled());

    // Ending: nothing waiting, so the output is checked and Convert is enabled.
    form.TimerTimer();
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
    f.PrepareJob(0);
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    form.Timer->stop();
    FormFixture::Touch(form.FOutputFile, "x");

    // The converter writes its last words, then ends before the next read.
    f.converter->waiting = "last words";
    f.converter->onRead = [&] { f.converter->running = false; };
    form.TimerTimer();
    f.converter->onRead = nullptr;
    QVERIFY(!form.ConvertButton->isEnabled());
    // It writes more between the empty read and the status query: that follows the line.
    f.converter->onWaitingQuery = [&] {
        if (f.converter->waitingQueries == 3) {
            f.converter->waiting = " and more";
        }
    };
    form.TimerTimer();
    form.TimerTimer();
    // The completion line is added after the last line, which had no break of its own, so
    // the later text continues it.
    QCOMPARE(f.LogShown(), "last words\nOutput file: " + form.FOutputFile + " and more");
}

void PollTest::everythingWaitingIsReadInOneTick() {
    FormFixture f;
    TXvidForm& form = *f.form;
    f.PrepareJob();
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    form.Timer->stop();
    std::string expected;
    for (int line = 0; line < 300; ++line) {
        expected += "frame=" + std::to_string(line) + " fps=25\r\n";
    }
    f.converter->waiting = expected;
    form.TimerTimer();
    QCOMPARE(form.LogText(), expected);
    QVERIFY(f.converter->waiting.empty());
    QVERIFY(f.converter->readSizes.size() > expected.size() / 1024);
    for (std::size_t size : f.converter->readSizes) {
        QCOMPARE(size, std::size_t(1024));
    }
}

void PollTest::tickWhileAnotherRunsDoesNothing() {
    FormFixture f;
    TXvidForm& form = *f.form;
    f.PrepareJob();
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    form.Timer->stop();
    f.converter->waiting = "outer";
    int nestedQueries = -1;
    f.converter->onRead = [&] {
        if (nestedQueries >= 0) {
            return;
        }
        const int before = f.converter->waitingQueries;
        form.TimerTimer();  // arrives while the outer tick runs
        nestedQueries = f.converter->waitingQueries - before;
    };
    form.TimerTimer();
    QCOMPARE(nestedQueries, 0);
    QCOMPARE(f.LogShown(), QStringLiteral("outer"));
    QVERIFY(!form.FBusy);
}

void PollTest::convertStartsTheJobAndMovesTheFocus() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    f.PrepareJob(6);
    form.CleanLogText("old log");
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QVERIFY(!form.ConvertButton->isEnabled());
    QVERIFY(f.LogShown().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.LogMemo));

    const job::ConverterCommand& command = f.converter->started.at(0);
    QCOMPARE(QString::fromStdString(command.program), form.FAppFolder + "Quarvel.dll");
    QCOMPARE(command.arguments.at(2), form.OpenEdit->text().toStdString());
    QCOMPARE(QString::fromStdString(command.arguments.back()), f.WorkFolder() + "clip-ipod.mp4");

    // Convert stays disabled for the whole job.
    QTest::qWait(250);
    QVERIFY(!form.ConvertButton->isEnabled());
}

void PollTest::emptyOutputIsReportedAndDeleted() {
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    const QByteArray empty;
    RunJobToEnd(f, &empty);
    QCOMPARE(f.LogShown(), QStringLiteral("Can't create output file.\n"));
    QVERIFY(!QFile::exists(f.form->FOutputFile));
}

void PollTest::noOutputGivesNoLine() {
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    f.converter->waiting = "Conversion failed!\r\n";
    RunJobToEnd(f, nullptr);
    QCOMPARE(f.LogShown(), QStringLiteral("Conversion failed!\n"));
}

void PollTest::failedStartWhileAnEarlierConverterHasEnded() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    f.PrepareJob();
    const QByteArray content("converted");
    RunJobToEnd(f, &content);
    const QString first = form.FOutputFile;

    // The second converter cannot start; ticks run while the message is shown and end the
    // failed job through the earlier, ended converter: no line, Convert enabled once.
    f.converter->startSucceeds = false;
    int enabledDuringMessage = -1;
    f.desktop->whileMessageShown = [&](const QString&) {
        QTest::qWait(300);
        enabledDuringMessage = form.ConvertButton->isEnabled();
    };
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QCOMPARE(f.desktop->messages, QStringList{"Can't start convert process."});
    QCOMPARE(enabledDuringMessage, 1);
    QVERIFY(form.ConvertButton->isEnabled());
    QVERIFY(f.LogShown().isEmpty());
    QCOMPARE(form.FOutputFile, f.WorkFolder() + "clip-(1).mp4");
    QVERIFY(form.FOutputFile != first);
    QVERIFY(form.Timer->isActive());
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
        f.converter->waiting = "late";
        QTRY_COMPARE(f.LogShown(), completed + "late");
    };
    form.OpenEdit->setText(" ");
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QCOMPARE(f.desktop->messages, QStringList{"Please input one video file to convert."});
    QCOMPARE(f.LogShown(), completed + "late");
    QVERIFY(form.ConvertButton->isEnabled());
}

void PollTest::closingTheWindowTerminatesARunningConverter() {
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
    const QString output = f.form->FOutputFile;
    FormFixture::Touch(output, "half written");
    f.form.reset();
    QVERIFY(f.converter->terminated);
    QVERIFY(QFile::exists(output));
}

void PollTest::closingAfterTheJobLeavesTheConverterAlone() {
    FormFixture f;
    f.form->show();
    f.PrepareJob();
    const QByteArray content("done");
    RunJobToEnd(f, &content);
    f.form.reset();
    QVERIFY(!f.converter->terminated);
}

void PollTest::characterSplitBetweenReadsIsShownWhole() {
    FormFixture f;
    TXvidForm& form = *f.form;
    f.PrepareJob();
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    form.Timer->stop();
    f.converter->waiting = "Input #0 from '/видео/\xE5";
    form.TimerTimer();
    f.converter->waiting = "\x8B\x95画.avi'\r\n";
    form.TimerTimer();
    QCOMPARE(f.LogShown(), QStringLiteral("Input #0 from '/видео/動画.avi'\n"));
}

// The box is redrawn only where the log changed; what it shows must still be the whole
// cleaned log after every tick.
void PollTest::logBoxShowsExactlyTheCleanedText() {
    FormFixture f;
    f.form->show();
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
    std::mt19937 random(11);
    std::string reference;
    for (int tick = 0; tick < 600; ++tick) {
        std::string piece;
        for (int n = int(random() % 6); n > 0; --n) {
            piece += tokens[random() % std::size(tokens)];
        }
        reference = job::CleanLog(reference, piece);
        f.form->CleanLogText(piece);
        const QString shown = QString::fromStdString(reference).replace("\r\n", "\n");
        QCOMPARE(f.LogShown(), shown);
        QCOMPARE(f.form->LogMemo->textCursor().position(), int(shown.size()));
    }
}

QTEST_MAIN(PollTest)
#include "PollTest.moc"
