// The window itself: its controls and start-up state, and the commands that choose the
// direction, the input file and the output folder.
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "Assets.h"
#include "ClickLabel.h"
#include "FileFilters.h"
#include "FormFixture.h"
#include "PlainText.h"
#include "output/OutputNaming.h"
#include "output/RunRecord.h"

namespace {

// The Xvid open request as the window makes it, with selected as the remembered file.
TOpenFileRequest XvidOpenRequest(const QString& selected) {
    // The two real dialog tests that need more change the returned request, setting several or
    // clearing selectedFile. Fields not set here, such as filterIndex, keep the defaults of
    // TOpenFileRequest.
    TOpenFileRequest request;
    request.nameFilters = ToNameFilters(QString::fromLatin1(kXvidOpenFilter));
    request.defaultSuffix = QStringLiteral("avi");
    request.selectedFile = selected;
    return request;
}

// Types name into the real open dialog's name box and presses Enter. Typing replaces the
// listed selection only while the name box has the focus, and the offscreen platform on
// Windows does not activate a dialog by itself.
bool TypeAndConfirm(QFileDialog* dialog, const QString& name) {
    // The box is found by the object name Qt gives it in its own widget dialog, so this works only
    // while that dialog is used and not the platform's. If the box is not there, the helper
    // returns false and the caller's QVERIFY reports it.
    auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!nameBox) {
        return false;
    }
    dialog->activateWindow();
    // Focus can be given only in an active window, so the helper waits for the activation and
    // gives up with false if it does not come in time.
    if (!QTest::qWaitForWindowActive(dialog)) {
        return false;
    }
    nameBox->setFocus();
    // The remembered file may already stand in the box. Without the clear, the typed letters could
    // be added to that name instead of forming a new one.
    nameBox->clear();
    QTest::keyClicks(nameBox, name);
    // Enter confirms the dialog, which ends the modal loop the caller's timer is running in.
    // Whatever a test wants to read from the dialog must therefore be read before this helper is
    // called.
    QTest::keyClick(nameBox, Qt::Key_Return);
    return true;
}

}  // namespace

// Checks the window by driving its real widgets and reading its members directly. QtTest runs the
// private slots in declared order, and a slot with a partner ending in _data runs once for each
// row of it. The class has no fields, so a slot that needs a window builds its own and nothing
// carries over. Most slots put a fake desktop behind the window, queue its answers and then read
// the requests it recorded. The slots beginning with real use TQtDesktop instead and answer its
// modal boxes from a timer started beforehand.
class XvidFormTest : public QObject {
    Q_OBJECT

  private slots:
    void anInterruptedQueueIsOfferedOnceInOneBox_data();
    void anInterruptedQueueIsOfferedOnceInOneBox();
    void startsInItsSpecifiedState();
    void namesThatLookLikeMarkupStayText();
    void controlsHaveTheirNamesAndCaptions();
    void sansSerifFaceAndSharpPicturesAtEveryScale();
    void formatItemsInIndexOrderTwoPerColumn();
    void appFolderEndsWithOneSeparator_data();
    void appFolderEndsWithOneSeparator();
    void logIsClearedOnceAtFirstShow();
    void directionSwitchEmptiesBothBoxesAndKeepsTheKind();
    void reclickingTheCheckedDirectionChangesNothing();
    void openDialogGetsEachDirectionsFilters();
    void openDialogFillsAnEmptyOutputBoxOnly();
    void openDialogRemembersFileAndFilterPosition();
    void openDialogCancelChangesNothing();
    void browserSetsTheFolderAndCancelKeepsIt();
    void filterConversion_data();
    void filterConversion();
    void linkOpensTheAddressWithScheme();
    void exitClosesTheWindow();
    void throwingHandlerShowsTheErrorBoxAndTheTimerRunsOn();
    void realOpenDialog();
    void realOpenDialogShowsTheFolderAsItIsAndForgetsCancelledNames();
    void realOpenDialogTakesSeveralFiles();
    void folderButtonsHaveShortcutsAndNames();
    void realBoxes_data();
    void realBoxes();
};

void XvidFormTest::startsInItsSpecifiedState() {
    // The start-up values are read without any command having been given, so a default changed in
    // the form must be changed here as well.
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), QStringLiteral("Quarvel 1.5"));
    QCOMPARE(form.size(), QSize(494, 576));
    // Equal minimum and maximum sizes are what keep the user from resizing the window; the check
    // of the current size alone would not show that.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    // The icon comes once the window has been drawn, at every size it is drawn at.
    QTRY_VERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.windowIcon().availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));

    QVERIFY(form.RadioButton1->isChecked());
    QVERIFY(!form.RadioButton2->isChecked());
    // QButtonGroup returns -1 when no button is checked, so the window starts with no output kind
    // chosen, although the group is enabled.
    QCOMPARE(form.FormatButtons->checkedId(), -1);
    QVERIFY(form.FormatRadioGroup->isEnabled());
    QVERIFY(form.OpenEdit->text().isEmpty());
    QVERIFY(form.OutputEdit->text().isEmpty());
    QVERIFY(form.OutputEdit->isReadOnly());
    QVERIFY(form.LogMemo->isReadOnly());
    QVERIFY(form.LogMemo->toPlainText().isEmpty());
    QVERIFY(form.ConvertButton->isEnabled());
    // Focus arrives through events after the window is shown, so this is retried. The cast gives
    // both sides of the comparison the same pointer type.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.OpenEdit));

    QVERIFY(form.Timer->isActive());
    QCOMPARE(form.Timer->interval(), 100);
    for (QPushButton* button : {form.ConvertButton, form.ExitButton}) {
        // A default or auto-default button could be pressed by Enter from elsewhere in the window.
        // With both properties off, the Enter sent at the end of this test has no button to
        // trigger.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
    // Without a focus policy, a click on either folder button leaves the keyboard focus where it
    // was, and Tab passes over both. The tab order checked in the next test depends on this.
    QCOMPARE(form.OpenSpeedButton->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.OutputSpeedButton->focusPolicy(), Qt::NoFocus);

    QCOMPARE(form.FReadChunkSize, 1024u);
    QVERIFY(!form.FBusy);
    QVERIFY(!form.FRun->Process());
    // The fixture's folder path comes without a closing separator, so one is added to the expected
    // value. The output folder starts out equal to the program's folder while its box is still
    // empty: the field and the box are separate state.
    QCOMPARE(form.FAppFolder, QDir::toNativeSeparators(f.appDir.path()) + QDir::separator());
    QCOMPARE(form.FOutputFolder, form.FAppFolder);
    QVERIFY(form.FOutputFile.isEmpty());

    // Enter and Escape do nothing on the window's behalf.
    QTest::keyClick(&form, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QVERIFY(f.desktop->messages.isEmpty());
}

void XvidFormTest::controlsHaveTheirNamesAndCaptions() {
    FormFixture f;
    TXvidForm& form = *f.form;
    QCOMPARE(form.objectName(), QStringLiteral("XvidForm"));
    // The captions are compared in their raw form, so the ampersand that marks the Alt shortcut
    // letter is part of the check: "&Convert" passes, "Convert" does not.
    const std::pair<const char*, QString> captions[] = {
        {"ConvertButton", "&Convert"},          {"ExitButton", "&Exit"},
        {"FormatRadioGroup", "Output Formats"}, {"OpenGroupBox", "Xvid File"},
        {"OutputGroupBox", "Output Folder"},    {"LogGroupBox", "Convert Log"},
        {"RadioButton1", "Xvid to Video"},      {"RadioButton2", "Video to Xvid"},
        {"URLLabel", "quarvel.example"},
    };
    for (const auto& [name, caption] : captions) {
        QWidget* widget = form.findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(widget, name);
        // The text stays empty if the widget is neither a button, a group box nor a label. The
        // comparison below then fails, so a control of the wrong type is noticed too.
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            text = group->title();
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        QCOMPARE(text, caption);
    }
    // These controls carry no caption to compare, so it is enough that a widget of that name
    // exists.
    for (const char* name : {"Image1", "LogoImage", "OpenSpeedButton", "OpenEdit",
                             "OutputSpeedButton", "OutputEdit", "LogMemo", "Panel1"}) {
        QVERIFY2(form.findChild<QWidget*>(QString::fromLatin1(name)), name);
    }
    // The timer is a QTimer and not a widget, so the search for QWidget children above could not
    // find it.
    QVERIFY(form.findChild<QTimer*>(QStringLiteral("Timer")));
    QVERIFY(!form.Image1->pixmap().isNull());
    QVERIFY(!form.LogoImage->pixmap().isNull());
    QVERIFY(form.URLLabel->font().underline());
    QCOMPARE(form.URLLabel->cursor().shape(), Qt::PointingHandCursor);
    // The parents matter because a child moves, hides and is disabled together with its group box.
    // A control placed in the wrong group would look right until the group changed.
    QCOMPARE(form.OpenSpeedButton->parentWidget(), form.OpenGroupBox);
    QCOMPARE(form.OutputEdit->parentWidget(), form.OutputGroupBox);
    QCOMPARE(form.LogMemo->parentWidget(), form.LogGroupBox);
    QCOMPARE(form.RadioButton2->parentWidget(), static_cast<QWidget*>(form.Panel1));

    // Tab order: input, kinds, output, log, then the bottom row as it stands (Stop, Open
    // Folder, Convert, Exit), then the direction buttons and, right of the bar, Pause (only
    // while a job runs) and When done.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    // Tab enters an exclusive group at its checked button, so one is checked here to make the stop
    // certain. The expected list names the same button 2.
    form.FormatButtons->button(2)->setChecked(true);
    // Tab skips disabled widgets. No job runs in this test, so these two buttons are enabled by
    // hand to make them take their place in the order.
    form.StopButton->setEnabled(true);
    form.OpenFolderButton->setEnabled(true);
    form.OpenEdit->setFocus();
    QList<QWidget*> visited;
    // The focused widget is noted before each Tab, so eleven rounds give ten different stops and
    // then OpenEdit again, which shows that the circle closes. A widget that swallowed Tab would
    // be listed twice and break the comparison.
    for (int press = 0; press < 11; ++press) {
        visited << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Only RadioButton1 stands for the direction pair, since the checked button is the group's
    // single stop. Pause is absent because no job is running.
    const QList<QWidget*> expected{
        form.OpenEdit,     form.FormatButtons->button(2), form.OutputEdit,    form.LogMemo,
        form.StopButton,   form.OpenFolderButton,         form.ConvertButton, form.ExitButton,
        form.RadioButton1, form.WhenDoneButton,           form.OpenEdit};
    QCOMPARE(visited, expected);
}

// The specified face where there is one, else the nearest sans-serif face, never the platform's
// default family (a serif one under Wine); pictures made for the screen's own pixels.
void XvidFormTest::sansSerifFaceAndSharpPicturesAtEveryScale() {
    FormFixture f;
    const QFont font = f.form->font();
    // Only the first four families are compared in order. Those after them are fallbacks, and of
    // these just DejaVu Sans is required, at no fixed place.
    QCOMPARE(font.families().mid(0, 4),
             (QStringList{"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Segoe UI"}));
    QVERIFY(font.families().contains(QStringLiteral("DejaVu Sans")));
    QCOMPARE(font.styleHint(), QFont::SansSerif);
    QCOMPARE(font.pixelSize(), 11);
    // A family that does not exist, with a serif hint, makes the platform reveal its own serif
    // fallback. QFontInfo gives the face really used and not the one asked for, so equal names
    // would mean that the window's font had fallen back to that serif face.
    QFont serif;
    serif.setFamilies({QStringLiteral("No Such Face Anywhere")});
    serif.setStyleHint(QFont::Serif);
    QVERIFY2(QFontInfo(font).family() != QFontInfo(serif).family(),
             qPrintable(QFontInfo(font).family()));

    // The banner and logo, drawn at the screen's own pixels.
    QCOMPARE(f.form->Image1->pixmap().devicePixelRatio(), f.form->devicePixelRatioF());
    // The device-independent size is the pixel size divided by the ratio. At ratio 2 the banner
    // must hold 988 by 132 pixels to give 494 by 66 here.
    QCOMPARE(f.form->Image1->pixmap().deviceIndependentSize().toSize(), QSize(494, 66));
    QCOMPARE(f.form->LogoImage->pixmap().deviceIndependentSize().toSize(), QSize(266, 46));
    // A button's glyph is drawn at the ratio it is shown at, in each of its forms: its own
    // pixels at every scale, not a smaller picture scaled up, and a disabled form of its own.
    const QIcon folder = AssetIcon(QStringLiteral("folder-open"));
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        const QImage normal = folder.pixmap(QSize(16, 16), ratio, QIcon::Normal).toImage();
        const QImage disabled = folder.pixmap(QSize(16, 16), ratio, QIcon::Disabled).toImage();
        // The expected pixel counts follow from 16 times the ratio: 16, 20, 24 and 32. An icon
        // that offered only its 16-pixel picture would pass at 1.0 and fail at the others.
        QCOMPARE(normal.size(), (QSizeF(16, 16) * ratio).toSize());
        QCOMPARE(disabled.size(), normal.size());
        QVERIFY(normal != disabled);
        // Something drawn: an outline, its smoothed edge and a fill on a clear ground.
        QSet<QRgb> colours;
        // Distinct colours are counted instead of comparing with a stored picture, so the glyph
        // can be redrawn without touching the test, while a blank or single-coloured one still
        // fails.
        for (int y = 0; y < normal.height(); ++y) {
            for (int x = 0; x < normal.width(); ++x) {
                colours.insert(normal.pixel(x, y));
            }
        }
        QVERIFY2(colours.size() > 3, qPrintable(QString::number(ratio)));
    }
    // Asked for more than its natural size, the glyph reports 16 by 16 and does not grow. Asked
    // for less, it is drawn at the smaller size, as the next line shows with 12.
    QCOMPARE(folder.actualSize(QSize(32, 32)), QSize(16, 16));
    QCOMPARE(folder.pixmap(QSize(12, 12), 1.0).size(), QSize(12, 12));
    for (qreal ratio : {1.0, 2.0}) {
        // The size asked for is in window units and the result in pixels, so 32 at ratio 2 must
        // give a picture 64 pixels wide.
        QCOMPARE(ProgramIcon().pixmap(QSize(32, 32), ratio).size(), QSize(32, 32) * ratio);
    }
}

void XvidFormTest::formatItemsInIndexOrderTwoPerColumn() {
    FormFixture f;
    // The buttons are counted first, so that one added without a matching entry in the names table
    // is noticed and not just passed over by the loop.
    const QList<QAbstractButton*> items = f.form->FormatButtons->buttons();
    QCOMPARE(items.size(), 14);
    QStringList upper;
    QStringList lower;
    for (int index = 0; index < 14; ++index) {
        // The lookup goes by the id in the group. Ids must run from 0 to 13 and match the
        // positions in kFormatNames, because a checked id serves as the index of the output kind.
        QAbstractButton* item = f.form->FormatButtons->button(index);
        QVERIFY(item);
        QCOMPARE(item->text(), QString::fromLatin1(job::kFormatNames[std::size_t(index)].data()));
        QCOMPARE(item->parentWidget(), f.form->FormatRadioGroup);
        const QRect cell = item->geometry();
        // Two items share a column, so the column is index / 2 and each is 56 wide from a left
        // edge of 8. Index 5 is in column 2 and must start at 8 + 2 * 56 = 120.
        QCOMPARE(cell.left(), 8 + (index / 2) * 56);
        (index % 2 == 0 ? upper : lower) << item->text();
        // An odd index is the lower item of its column and must begin below the bottom edge of the
        // even one before it, without overlapping it.
        if (index % 2 == 1) {
            QVERIFY(cell.top() > f.form->FormatButtons->button(index - 1)->geometry().bottom());
        }
        QVERIFY(f.form->FormatRadioGroup->rect().contains(cell));
    }
    // The rows read across while the indices run down each column. Index 2 is RM, the second word
    // of the upper row, and index 3 is MP4, the second word of the lower one.
    QCOMPARE(upper.join(' '), QStringLiteral("AVI RM MP3 iPod WAV MKV WMV"));
    QCOMPARE(lower.join(' '), QStringLiteral("MOV MP4 WMA OGG 3GP PSP iPhone"));
}

void XvidFormTest::appFolderEndsWithOneSeparator_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("folder");
    QTest::newRow("program in a folder") << "/opt/quarvel/bin/quarvel"
                                         << "/opt/quarvel/bin/";
    // The folder of a program in the root is "/", which already ends with a separator. Adding one
    // without looking would give "//", and this row is there to catch that.
    QTest::newRow("program in the root folder") << "/quarvel"
                                                << "/";
}

void XvidFormTest::appFolderEndsWithOneSeparator() {
    QFETCH(QString, executable);
    QFETCH(QString, folder);
    // The form is built by hand here because the path of the program must be set before
    // construction; the folder is already worked out when the constructor returns. The services
    // own the desktop through a unique pointer, so they have to be moved in.
    TXvidFormServices services;
    services.desktop = std::make_unique<FakeDesktop>();
    services.executablePath = executable;
    TXvidForm form(std::move(services));
    QCOMPARE(form.FAppFolder, QDir::toNativeSeparators(folder));
    QCOMPARE(form.FOutputFolder, form.FAppFolder);
}

void XvidFormTest::logIsClearedOnceAtFirstShow() {
    FormFixture f;
    // Text is put into the log before the window has ever been shown, and the next line proves
    // that it arrived. Without that proof, the empty log after the first show would say nothing.
    f.form->CleanLogText("left over\r\n");
    QVERIFY(!f.LogShown().isEmpty());
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QVERIFY(f.LogShown().isEmpty());

    // Later activations, as when coming back from another program, leave the log alone.
    f.form->CleanLogText("during the job\r\n");
    // Hiding and showing again sends the window a second show event, which must not clear the log.
    // The events are then processed so that a late activation has its chance to do harm before the
    // comparison.
    f.form->hide();
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->activateWindow();
    QApplication::processEvents();
    // The text was given with a carriage return and line feed, and the log shows it with a plain
    // line feed.
    QCOMPARE(f.LogShown(), QStringLiteral("during the job\n"));
}

void XvidFormTest::directionSwitchEmptiesBothBoxesAndKeepsTheKind() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    // A kind is chosen beforehand so that the test can tell keeping the choice from never having
    // had one. Disabling the group later must not uncheck it.
    form.FormatButtons->button(5)->setChecked(true);
    form.OpenEdit->setText("/in/clip.avi");
    form.OutputEdit->setText("/out/");
    // The folder is noted after the box has been filled. Switching the direction empties the box
    // but must leave this field alone, as the folder browser starts from it.
    const QString startFolder = form.FOutputFolder;

    // A real click is sent instead of calling setChecked, so the test goes the same way as the
    // user whichever signal the form listens to.
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
    QVERIFY(form.RadioButton2->isChecked());
    QCOMPARE(form.OpenGroupBox->title(), QStringLiteral("Video File"));
    QVERIFY(!form.FormatRadioGroup->isEnabled());
    QCOMPARE(form.FormatButtons->checkedId(), 5);
    QVERIFY(form.OpenEdit->text().isEmpty());
    QVERIFY(form.OutputEdit->text().isEmpty());
    QCOMPARE(form.FOutputFolder, startFolder);

    // The box was emptied by the first switch, so it is filled again. Otherwise the way back could
    // leave it untouched and still pass.
    form.OpenEdit->setText("/in/clip.mp4");
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QVERIFY(form.RadioButton1->isChecked());
    QCOMPARE(form.OpenGroupBox->title(), QStringLiteral("Xvid File"));
    QVERIFY(form.FormatRadioGroup->isEnabled());
    QCOMPARE(form.FormatButtons->checkedId(), 5);
    QVERIFY(form.OpenEdit->text().isEmpty());
}

void XvidFormTest::reclickingTheCheckedDirectionChangesNothing() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    form.OpenEdit->setText("/in/clip.avi");
    form.OutputEdit->setText("/out/");
    // Clicking a radio button that is already checked still emits clicked, though its state does
    // not change. The form must tell this from a real switch, or a stray click would wipe both
    // boxes.
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QCOMPARE(form.OpenEdit->text(), QStringLiteral("/in/clip.avi"));
    QCOMPARE(form.OutputEdit->text(), QStringLiteral("/out/"));
    QCOMPARE(form.OpenGroupBox->title(), QStringLiteral("Xvid File"));
}

void XvidFormTest::openDialogGetsEachDirectionsFilters() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    // No answers are queued, so both dialogs count as cancelled and only the requests are of
    // interest: the first made in the Xvid direction, the second after the switch.
    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);

    QCOMPARE(f.desktop->openRequests.size(), 2);
    const TOpenFileRequest& xvid = f.desktop->openRequests[0];
    // The first entry shows its pattern twice because the description already contains "(*.avi)"
    // and is kept whole, with the real pattern list added after it.
    QCOMPARE(xvid.nameFilters, QStringList({"Xvid videos (*.avi) (*.avi)", "All Files (*)"}));
    QCOMPARE(xvid.defaultSuffix, QStringLiteral("avi"));
    QCOMPARE(xvid.filterIndex, 0);
    QVERIFY(xvid.selectedFile.isEmpty());

    const TOpenFileRequest& video = f.desktop->openRequests[1];
    QCOMPARE(video.nameFilters.size(), 7);
    QCOMPARE(video.nameFilters.first(),
             QStringLiteral("All support videos (*.avi *.rm *.mp4 *.wmv *.mov)"));
    QCOMPARE(video.nameFilters.last(), QStringLiteral("All files (*.*) (*)"));
    // In this direction several file types are accepted, and the request carries no suffix to add
    // to a typed name. In the Xvid direction it is avi.
    QVERIFY(video.defaultSuffix.isEmpty());
    QCOMPARE(video.filterIndex, 0);
}

void XvidFormTest::openDialogFillsAnEmptyOutputBoxOnly() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    const QString first = QDir::toNativeSeparators("/videos/holiday/clip.avi");
    const QString second = QDir::toNativeSeparators("/elsewhere/other.avi");
    // Each answer holds the file, the position of the chosen filter and the list of files, which
    // is empty here. The two are used up in order, one for each click on the button.
    f.desktop->openAnswers = {TOpenFileChoice{first, 0, {}}, TOpenFileChoice{second, 0, {}}};

    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);
    QCOMPARE(form.OpenEdit->text(), first);
    // The output box was empty, so it takes the folder of the chosen file with a closing
    // separator, and the field follows. The second choice finds the box filled and changes only
    // the input.
    QCOMPARE(form.OutputEdit->text(), QDir::toNativeSeparators("/videos/holiday/"));
    QCOMPARE(form.FOutputFolder, form.OutputEdit->text());

    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);
    QCOMPARE(form.OpenEdit->text(), second);
    QCOMPARE(form.OutputEdit->text(), QDir::toNativeSeparators("/videos/holiday/"));
}

void XvidFormTest::openDialogRemembersFileAndFilterPosition() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
    // Three answers serve four dialogs. The one without a file stands for a cancel, and the fourth
    // dialog finds the queue empty, which is a cancel as well.
    f.desktop->openAnswers = {TOpenFileChoice{"/v/a.wmv", 2, {}}, TOpenFileChoice{},
                              TOpenFileChoice{"/v/b.mov", 6, {}}};
    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);  // cancelled: nothing remembered
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);

    const auto& requests = f.desktop->openRequests;
    QCOMPARE(requests.size(), 4);
    QCOMPARE(requests[1].selectedFile, QStringLiteral("/v/a.wmv"));
    QCOMPARE(requests[1].filterIndex, 0);  // position 2 is past the two Xvid entries
    // Request 1 offered position 0, as the Xvid list is too short for 2, and was then cancelled.
    // That position 2 is back here shows that the adjusted value was used for the one request and
    // not stored.
    QCOMPARE(requests[2].selectedFile, QStringLiteral("/v/a.wmv"));
    QCOMPARE(requests[2].filterIndex, 2);
    QCOMPARE(requests[3].selectedFile, QStringLiteral("/v/b.mov"));
    QCOMPARE(requests[3].filterIndex, 0);  // position 6 is past the end too
}

void XvidFormTest::openDialogCancelChangesNothing() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    // The typed name is what a careless cancel would overwrite with an empty one. It is also a
    // bare name without a folder, and the output box must stay empty beside it.
    form.OpenEdit->setText("typed.avi");
    const QString folder = form.FOutputFolder;
    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);
    QCOMPARE(form.OpenEdit->text(), QStringLiteral("typed.avi"));
    QVERIFY(form.OutputEdit->text().isEmpty());
    QCOMPARE(form.FOutputFolder, folder);
}

void XvidFormTest::browserSetsTheFolderAndCancelKeepsIt() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    const QString chosen = QDir::toNativeSeparators("/media/out");
    // One answer is queued for two openings of the browser, so the second opening is the cancelled
    // one.
    f.desktop->folderAnswers = {chosen};

    QTest::mouseClick(form.OutputSpeedButton, Qt::LeftButton);
    QCOMPARE(f.desktop->folderTitles.value(0),
             QStringLiteral("Please Select a Output Video Folder"));
    QCOMPARE(f.desktop->folderStarts.value(0), form.FAppFolder);
    // The folder is shown and stored exactly as chosen, without a separator at its end, unlike the
    // folder filled in from an input file.
    QCOMPARE(form.OutputEdit->text(), chosen);
    QCOMPARE(form.FOutputFolder, chosen);

    // After a direction change the box is empty, but the browser opens on the last folder.
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
    QVERIFY(form.OutputEdit->text().isEmpty());
    QTest::mouseClick(form.OutputSpeedButton, Qt::LeftButton);
    QCOMPARE(f.desktop->folderStarts.value(1), chosen);
    // A cancel does not write the remembered folder into the empty box either: the box and the
    // field stay different until a folder is chosen.
    QVERIFY(form.OutputEdit->text().isEmpty());
    QCOMPARE(form.FOutputFolder, chosen);
}

void XvidFormTest::filterConversion_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    // A filter string is a row of pairs split at "|", a description and then its patterns, which
    // are split at ";". Each pair becomes one entry, with the patterns in brackets and spaces
    // between them.
    QTest::newRow("xvid direction") << QString::fromLatin1(kXvidOpenFilter)
                                    << QStringList{"Xvid videos (*.avi) (*.avi)", "All Files (*)"};
    QTest::newRow("video direction keeps descriptions and order")
        << QString::fromLatin1(kVideoOpenFilter)
        << QStringList{"All support videos (*.avi *.rm *.mp4 *.wmv *.mov)",
                       "AVI videos (*.avi) (*.avi)",
                       "WMV videos (*.wmv) (*.wmv)",
                       "RM videos (*.rm) (*.rm)",
                       "MP4 videos (*.mp4) (*.mp4)",
                       "MOV videos (*.mov) (*.mov)",
                       "All files (*.*) (*)"};
    // Qt takes "*.*" literally as a name with a dot in it, so the pattern has to become "*" to
    // match a name such as README. Only the pattern is changed; a "*.*" inside a description
    // stays, as in the last entry of the row above.
    QTest::newRow("star dot star matches names without a dot")
        << "Any|*.*;*.avi" << QStringList{"Any (* *.avi)"};
    // Two has no patterns after it, so there is no complete pair and no entry. An entry without
    // patterns would be a choice in the dialog that filters nothing sensibly.
    QTest::newRow("unpaired description dropped") << "One|*.a|Two" << QStringList{"One (*.a)"};
    // Splitting an empty string can yield one empty part, so the row makes sure that the result is
    // an empty list and not a list with a blank entry.
    QTest::newRow("empty") << "" << QStringList{};
}

void XvidFormTest::filterConversion() {
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(ToNameFilters(filter), nameFilters);
}

void XvidFormTest::linkOpensTheAddressWithScheme() {
    FormFixture f;
    f.form->show();
    QTest::mouseClick(f.form->URLLabel, Qt::LeftButton);
    // The label shows the address without a scheme. The scheme has to be added when it is opened,
    // since a URL without one would be taken as a relative path.
    QCOMPARE(f.desktop->openedUrls, QList<QUrl>{QUrl("http://quarvel.example")});
}

void XvidFormTest::exitClosesTheWindow() {
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QTest::mouseClick(f.form->ExitButton, Qt::LeftButton);
    QVERIFY(!f.form->isVisible());
}

void XvidFormTest::throwingHandlerShowsTheErrorBoxAndTheTimerRunsOn() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    // The exception is thrown inside the fake dialog and comes up through the click handler. Qt
    // does not support exceptions passing through its event loop, so the form has to catch it and
    // show its text.
    f.desktop->beforeOpenAnswer = [] { throw std::runtime_error("The dialog broke."); };
    QTest::mouseClick(form.OpenSpeedButton, Qt::LeftButton);
    QCOMPARE(f.desktop->errors, QStringList{"The dialog broke."});
    QVERIFY(form.isVisible());
    QVERIFY(form.Timer->isActive());

    // A failing tick clears its busy flag, so the following ticks run again.
    f.PrepareJob();
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    int failures = 0;
    f.converter->onWaitingQuery = [&failures] {
        // The first two queries throw and the third goes through. With the earlier dialog error
        // that makes three error boxes in all, the number compared at the end.
        if (++failures <= 2) {
            throw std::runtime_error("The pipe broke.");
        }
    };
    f.converter->waiting = "after the fault\r\n";
    QTRY_COMPARE(f.LogShown(), QStringLiteral("after the fault\n"));
    // The flag can be read here without a race, because ticks run on this same thread and only
    // while the retry above processes events.
    QVERIFY(!form.FBusy);
    QCOMPARE(f.desktop->errors.size(), 3);
    QCOMPARE(f.desktop->errors.last(), QStringLiteral("The pipe broke."));
}

// The real open dialog: our filters in our order, the remembered file and entry, and a typed
// name of a file that does not exist accepted with the default extension.
void XvidFormTest::realOpenDialog() {
    QTemporaryDir folder;
    const QString earlier = FormFixture::Touch(folder.filePath("earlier.avi"));
    TQtDesktop desktop;
    const TOpenFileRequest request = XvidOpenRequest(earlier);

    QStringList shownFilters;
    QString shownFilter;
    QString shownSuffix;
    QStringList shownFiles;
    // ChooseOpenFile returns only when its dialog has closed, so the timer has to be started
    // first; its lambda then runs inside the dialog's own event loop. What it reads is copied out
    // and compared afterwards.
    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shownFilters = dialog->nameFilters();
        shownFilter = dialog->selectedNameFilter();
        shownSuffix = dialog->defaultSuffix();
        shownFiles = dialog->selectedFiles();
        // The second entry is selected so that the returned position is 1. Position 0 would also
        // be the result if the choice were never read.
        dialog->selectNameFilter(shownFilters.value(1));
        QVERIFY(TypeAndConfirm(dialog, QStringLiteral("typed name")));
    });
    const std::optional<TOpenFileChoice> choice = desktop.ChooseOpenFile(nullptr, request);
    QCOMPARE(shownFilters, request.nameFilters);
    QCOMPARE(shownFilter, QStringLiteral("Xvid videos (*.avi)"));  // without its patterns
    QCOMPARE(shownSuffix, QStringLiteral("avi"));
    QCOMPARE(shownFiles, QStringList{QDir::fromNativeSeparators(earlier)});
    QVERIFY(choice);
    // The typed name has no folder and no extension. It gets the folder of the remembered file and
    // the suffix of the request, so "typed name" comes back as "typed name.avi" in native form.
    QCOMPARE(choice->file, QDir::toNativeSeparators(folder.filePath("typed name.avi")));
    QCOMPARE(choice->filterIndex, 1);
}

void XvidFormTest::realOpenDialogShowsTheFolderAsItIsAndForgetsCancelledNames() {
    QTemporaryDir folder;
    const QString clip = FormFixture::Touch(folder.filePath("clip.avi"));
    TQtDesktop desktop;
    TOpenFileRequest request = XvidOpenRequest(clip);

    // First use: a name is typed, then the dialog is cancelled.
    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nameBox->clear();
        QTest::keyClicks(nameBox, QStringLiteral("typed then cancelled"));
        dialog->reject();
    });
    // A cancelled dialog returns an empty optional, even though a name was standing in the box.
    QVERIFY(!desktop.ChooseOpenFile(nullptr, request));

    // Meanwhile the file grows; the next use lists it as it is now, with no trace of the name.
    FormFixture::Touch(clip, QByteArray(5000, 'x'));
    // The value -1 is one no file can have, so the comparison fails if the lambda never got as far
    // as reading the size.
    qint64 shownSize = -1;
    QString shownName;
    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(model);
        // QFileSystemModel reads folders in the background, so the entry may be missing or still
        // without a size when the dialog appears. The retry lets events run until it has been
        // filled in.
        QTRY_VERIFY(model->index(clip).isValid() && model->size(model->index(clip)) > 0);
        shownSize = model->size(model->index(clip));
        shownName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        dialog->reject();
    });
    request.selectedFile.clear();  // as before the first confirmed file
    QVERIFY(!desktop.ChooseOpenFile(nullptr, request));
    QCOMPARE(shownSize, 5000);
    // With no selected file in the request, a name containing "typed" could only have been carried
    // over from the first dialog.
    QVERIFY2(!shownName.contains("typed"), qPrintable(shownName));
}

// Several files picked in the list come back together; a single typed name of a file that
// does not exist is still accepted when several may be picked.
void XvidFormTest::realOpenDialogTakesSeveralFiles() {
    QTemporaryDir folder;
    const QString a = FormFixture::Touch(folder.filePath("a.avi"));
    const QString b = FormFixture::Touch(folder.filePath("b.avi"));
    TQtDesktop desktop;
    TOpenFileRequest request = XvidOpenRequest(a);
    // The flag is what allows more than one file. The list's selection mode is checked below to
    // make sure that it reached the dialog.
    request.several = true;

    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(list);
        auto* model = dialog->findChild<QFileSystemModel*>();
        // The rows are gathered right after this, so the test waits until the model lists b;
        // gathered too early, the selection could lack it.
        QTRY_VERIFY(model->index(b).isValid());
        // As a click on a and a Ctrl+click on b do.
        QModelIndexList rows;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            rows << list->model()->index(row, 0, list->rootIndex());
        }
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        // The remembered file may be selected already. Clearing first makes the selection consist
        // only of what the loop adds, which is every row of the folder.
        list->selectionModel()->clearSelection();
        for (const QModelIndex& row : rows) {
            list->selectionModel()->select(row,
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        buttons->button(QDialogButtonBox::Open)->click();
    });
    std::optional<TOpenFileChoice> choice = desktop.ChooseOpenFile(nullptr, request);
    QVERIFY(choice);
    QStringList files = choice->files;
    // The order in which the dialog returns the files follows the selection and is not part of
    // what is promised, so the list is sorted before comparing.
    files.sort();
    // The extra brackets keep the comma in the braces from being read by the preprocessor as the
    // start of another macro argument.
    QCOMPARE(files, (QStringList{a, b}));

    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(TypeAndConfirm(dialog, QStringLiteral("not there")));
    });
    // The same request is used again, still allowing several files. The one typed name must come
    // back as a list of one, completed with folder and suffix.
    choice = desktop.ChooseOpenFile(nullptr, request);
    QVERIFY(choice);
    QCOMPARE(choice->files,
             QStringList{QDir::toNativeSeparators(folder.filePath("not there.avi"))});
}

void XvidFormTest::folderButtonsHaveShortcutsAndNames() {
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    // Shortcuts act only in the active window, so the keys are not sent before the activation has
    // arrived.
    QTRY_VERIFY(form.isActiveWindow());
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(f.desktop->openRequests.size(), 1);
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(f.desktop->folderTitles.size(), 1);
    QVERIFY(form.OpenSpeedButton->toolTip().contains("Ctrl+O"));
    QVERIFY(form.OutputSpeedButton->toolTip().contains("Ctrl+Shift+O"));
    QVERIFY(!form.OpenSpeedButton->accessibleName().isEmpty());
    QVERIFY(!form.OutputSpeedButton->accessibleName().isEmpty());
    QCOMPARE(form.Panel1->accessibleName(), QStringLiteral("Direction"));
    QCOMPARE(form.ProgressBar->accessibleName(), QStringLiteral("Progress"));
    // The window's timer is stopped so that the test alone decides when a tick happens. A tick of
    // its own could take the waiting text before the direct call below.
    form.Timer->stop();
    f.PrepareJob();
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    // The two lines give a length of 10 seconds and a position of 5, so the bar must read 50%. The
    // first line ends with a line feed and the second with a carriage return alone, so both
    // endings have to be understood.
    f.converter->waiting = "  Duration: 00:00:10.00\ntime=00:00:05.00\r";
    form.TimerTimer();
    // The description repeats the visible text of the bar, so that a screen reader is given the
    // same progress as the eye.
    QCOMPARE(form.ProgressBar->accessibleDescription(), form.ProgressBar->text());
    QVERIFY(form.ProgressBar->text().startsWith("50%"));
}

void XvidFormTest::realBoxes_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("closingKey");
    // The key is kept as an int because the column is declared as one; the test turns it back into
    // a Qt::Key before sending it.
    QTest::newRow("message closed by Enter") << false << int(Qt::Key_Return);
    QTest::newRow("message closed by Escape") << false << int(Qt::Key_Escape);
    QTest::newRow("error box closed by Escape") << true << int(Qt::Key_Escape);
}

// The real boxes: captioned "Quarvel", one OK button, centred on the screen; the message box
// has no icon, the error box the critical one.
void XvidFormTest::realBoxes() {
    QFETCH(bool, error);
    QFETCH(int, closingKey);
    FormFixture f;
    f.form->show();
    TQtDesktop desktop;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    // The starting values are ones that no row expects: Information for the icon, AutoText for the
    // format and no buttons. If the timer never found a box, the comparisons would fail and not
    // pass by chance.
    QMessageBox::Icon icon = QMessageBox::Information;
    qsizetype buttons = 0;
    QPoint offCentre;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        buttons = box->buttons().size();
        // The frame is measured and not the client area, so the title bar counts. Manhattan length
        // adds both distances: an offset of 1 across and 2 down is 3 and still within the limit of
        // 4, which leaves room for rounding.
        offCentre = box->frameGeometry().center() - box->screen()->availableGeometry().center();
        QTest::keyClick(box, Qt::Key(closingKey));
    });
    if (error) {
        desktop.ShowError(f.form.get(), "Broken.");
    } else {
        desktop.ShowMessage(f.form.get(), "Please input one video file to convert.");
    }
    QCOMPARE(title, QStringLiteral("Quarvel"));
    QCOMPARE(text, error ? QStringLiteral("Broken.")
                         : QStringLiteral("Please input one video file to convert."));
    QCOMPARE(icon, error ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(format, Qt::PlainText);  // a name such as "<img src=x.jpg>" is shown as it is
    QCOMPARE(buttons, 1);
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(QString::number(offCentre.manhattanLength())));
    // Both calls return only after the box is gone. A box still open at this point would block the
    // window for the rest of the run.
    QVERIFY(!QApplication::activeModalWidget());
}

// A name is shown as the text it is wherever it appears: in the queue's tooltip, and in a
// notification's body, escaped for a server that reads markup there.
void XvidFormTest::namesThatLookLikeMarkupStayText() {
    // Each name tries a different danger: an image that would be loaded, bold text with an entity
    // already written out, and a link. The "&amp;" in the second must itself be escaped, or it
    // would be shown as a bare "&".
    const QStringList names{QStringLiteral("/in/<img src=red.jpg>.avi"),
                            QStringLiteral("/in/<b>bold</b> &amp; more.avi"),
                            QStringLiteral("/in/<a href='https://example.com'>x</a>.avi")};
    FormFixture f;
    f.form->show();
    TOpenFileChoice choice;
    choice.file = names[0];
    // The list carries all three files and the single field the first of them. The queue must take
    // the whole list, in the order given.
    choice.files = names;
    f.desktop->openAnswers << choice;
    QTest::mouseClick(f.form->OpenSpeedButton, Qt::LeftButton);
    QCOMPARE(f.form->FInputs, names);
    for (const QString& tip : {f.form->QueueLabel->toolTip(), f.form->OpenEdit->toolTip()}) {
        // The tooltip has to be recognised as rich text. If Qt took it for plain text, the escaped
        // names would appear with their "&lt;" showing.
        QVERIFY(Qt::mightBeRichText(tip));
        // The tip is turned back into text much as the tooltip window would render it, so a name
        // passes only if the reader would see it letter for letter.
        const QString shown = QTextDocumentFragment::fromHtml(tip).toPlainText();
        for (const QString& name : names) {
            QVERIFY2(shown.contains(name), qPrintable(shown));
        }
        QVERIFY2(!tip.contains(QStringLiteral("<img")), qPrintable(tip));
    }
    const QString text = QStringLiteral("Written: /out/<b>x</b> & <a href=y>.mp4");
    // With true the angle brackets and the ampersand are replaced. The ampersand has to be handled
    // before the brackets, or "<" would end up as "&amp;lt;". With false the text goes out
    // unchanged, since such a server would show the entities.
    QCOMPARE(NotificationBody(text, true),
             QStringLiteral("Written: /out/&lt;b&gt;x&lt;/b&gt; &amp; &lt;a href=y&gt;.mp4"));
    QCOMPARE(NotificationBody(text, false), text);
}

// A queue whose window was killed with its second file converting is offered once, in one box,
// at the next start. Continue keeps the converted file and converts only the other; Discard
// removes the empty reserved output and the journal, and nothing else.
void XvidFormTest::anInterruptedQueueIsOfferedOnceInOneBox_data() {
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<bool>("cannotStart");  // Continue first refused: a companion file missing
    QTest::newRow("Continue") << true << false;
    QTest::newRow("Discard") << false << false;
    QTest::newRow("Continue that cannot start, then Continue") << true << true;
}

void XvidFormTest::anInterruptedQueueIsOfferedOnceInOneBox() {
    QFETCH(bool, goOn);
    QFETCH(bool, cannotStart);
    FormFixture f;
    QTemporaryDir state;
#ifdef Q_OS_WIN
    const char* const stateVariable = "LOCALAPPDATA";
#else
    const char* const stateVariable = "XDG_STATE_HOME";
#endif
    // The state folder is moved into a temporary one through the environment. The guard below puts
    // the old value back on every way out, including the early return a failing QVERIFY makes.
    const QByteArray before = qgetenv(stateVariable);
    qputenv(stateVariable, QFile::encodeName(QDir::toNativeSeparators(state.path())));
    const auto restore = qScopeGuard([&] { qputenv(stateVariable, before); });
    const std::string states = job::StateFolder();
    // This is checked before any record is written, so that a state folder which ignores the
    // variable stops the test and the user's own records are left alone.
    QVERIFY(QString::fromStdString(states).startsWith(QDir::toNativeSeparators(state.path())));
    const std::string a = f.Input(QStringLiteral("a.avi")).toStdString();
    const std::string b = f.Input(QStringLiteral("b.avi")).toStdString();
    // The finished output gets recognisable contents and the reserved one none. Reading the first
    // again later shows whether it was converted a second time.
    const QString converted = FormFixture::Touch(f.WorkFolder() + "a.mp4", "converted");
    const QString reserved = FormFixture::Touch(f.WorkFolder() + "b.mp4");
    {
        std::unique_ptr<job::RunRecord> killed = job::RunRecord::Begin(states);
        QVERIFY(killed);
        // Only the reserved output is entered as made by the run. With its stamp the next start
        // can tell the untouched empty file from one that has been written since.
        killed->Add({{job::MadeKind::Output, reserved.toStdString(),
                      job::EntryStampOf(reserved.toStdString())}});
        job::Journal journal;
        // The number 3 is the index of the output kind, MP4 in the names table, and it is what
        // makes the question below read "2 files to MP4".
        journal.request =
            job::JournalRequest{job::Direction::XvidToVideo, 3, f.WorkFolder().toStdString()};
        journal.files = {{a, job::IdentityOf(a), job::JournalOutcome::Converted,
                          converted.toStdString(), 9, job::EntryStampOf(converted.toStdString())},
                         {b, job::IdentityOf(b)}};
        killed->Note(journal);
        killed->Leave();  // as the window that was killed left it
    }
    // The folder is read anew at each call, so the same lambda serves to compare the state at
    // different moments. Hidden files are included so that none is overlooked.
    const auto records = [&] {
        return QDir(QString::fromStdString(states))
            .entryList({QStringLiteral("run-*.record")}, QDir::Files | QDir::Hidden);
    };
    f.desktop->goOn = goOn;
    if (cannotStart) {
        const QString companion = f.appDir.filePath(QString::fromLatin1(
            job::kCompanionFiles[0].data(), qsizetype(job::kCompanionFiles[0].size())));
        // Removing one companion file makes the start fail even though the answer is to continue.
        // The offer must then leave the record in place, or the unfinished work would be lost with
        // it.
        QVERIFY(QFile::remove(companion));
        f.form->OfferInterruptedRun();
        QCOMPARE(f.desktop->questions.size(), 1);
        QCOMPARE(f.desktop->messages.size(), 1);  // the usual box
        QVERIFY(f.converter->started.empty());
        QVERIFY(f.form->ConvertButton->isEnabled());
        QCOMPARE(records().size(), 1);  // the work is still there for the next start
        // The companion is put back, empty, so that the second offer can go through to a start.
        FormFixture::Touch(companion);
    }
    // The refused attempt has already asked one question, and the list of questions keeps growing,
    // so the expected total is 2 in that row and 1 in the others.
    const int asked = cannotStart ? 2 : 1;
    f.form->OfferInterruptedRun();
    QCOMPARE(f.desktop->questions.size(), asked);
    QCOMPARE(f.desktop->questions.last(), "2 files to MP4 in " + f.WorkFolder() + ": 1 converted");
    QFile kept(converted);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("converted"));
    if (goOn) {
        QCOMPARE(f.converter->started.size(), std::size_t(1));  // b alone
        const job::ConverterCommand& started = f.converter->started[0];
#ifdef Q_OS_WIN
        // Windows starts it from its command-line text, the path as the box shows it.
        const std::string given = QDir::toNativeSeparators(QString::fromStdString(b)).toStdString();
        QVERIFY2(started.command_line.find("\"" + given + "\"") != std::string::npos,
                 started.command_line.c_str());
#else
        const auto& arguments = started.arguments;
        QVERIFY(std::find(arguments.begin(), arguments.end(), b) != arguments.end());
#endif
        // This plays the converter's part: the reserved output gets its contents first, then the
        // process is reported as ended. The next tick must find a finished file and close the
        // queue.
        FormFixture::Touch(f.WorkFolder() + "b.mp4", "b converted");
        f.converter->running = false;
        QTRY_VERIFY(f.form->ConvertButton->isEnabled());
        QVERIFY2(f.LogShown().contains("Kept from the interrupted run: " + converted),
                 qPrintable(f.LogShown()));
        QVERIFY2(f.LogShown().endsWith(QStringLiteral("2 of 2 files converted.\n")),
                 qPrintable(f.LogShown()));
        // A second name with a number would mean that the reserved file had been taken for someone
        // else's and avoided, when it should have been used for b.
        QVERIFY(!QFile::exists(f.WorkFolder() + "b-(1).mp4"));
    } else {
        // After Discard nothing may start, the empty reserved file goes and the log stays clean.
        // The converted file was already checked above for both answers.
        QVERIFY(f.converter->started.empty());
        QVERIFY(!QFile::exists(reserved));
        QVERIFY(f.LogShown().isEmpty());
    }
    // The pattern is wider than the one in the lambda, so any other file the run kept beside its
    // record is looked for as well. Both answers must end with none left.
    QCOMPARE(QDir(QString::fromStdString(states))
                 .entryList({QStringLiteral("run-*")}, QDir::Files | QDir::Hidden),
             QStringList{});
    // With the record gone, a further call must find nothing to offer, so the number of questions
    // stays the same.
    f.form->OfferInterruptedRun();
    QCOMPARE(f.desktop->questions.size(), asked);  // once
}

// The macro supplies a main function with a full QApplication, which the widgets need. The class
// is declared in this source file and not in a header, so the generated moc code has to be
// included after it.
QTEST_MAIN(XvidFormTest)
#include "XvidFormTest.moc"
