// The window in each language it speaks: every control's text translated, and every text
// fitting its control at the window's fixed size, measured with the control's own font.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <map>
#include <system_error>

#include "CommandLine.h"
#include "English.h"
#include "FormFixture.h"
#include "Translations.h"
#include "base/Words.h"
#include "log/QueueLog.h"
#include "media/ConversionRules.h"
#include "output/OutputNaming.h"
#include "run/ConversionStart.h"
#include "run/FolderInputs.h"
#include "run/InputQueue.h"

namespace {

// What a control shows or says of itself, by the control's object name and the property.
using TTexts = std::map<QString, QString>;

// Gathers the non-empty texts of the form's named descendants under language-independent keys such
// as "StopButton.text", so that one map can be compared with another made in a different language.
// The form itself is not among its children, so its window title is not in the map.
TTexts TextsOf(const TXvidForm& form) {
    TTexts texts;
    const auto add = [&texts](const QString& key, const QString& text) {
        // An empty text gets no entry. A translation that came out empty therefore makes the map
        // smaller than the English one, which the comparison of sizes notices.
        if (!text.isEmpty()) {
            texts[key] = text;
        }
    };
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Without an object name there is no key to tell the widget by, and several such widgets
        // would overwrite one another's entries.
        if (name.isEmpty()) {
            continue;
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(name + QStringLiteral(".text"), button->text());
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            add(name + QStringLiteral(".title"), group->title());
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(name + QStringLiteral(".text"), label->text());
        }
        // The button's own text is already taken above, as a tool button is an abstract button
        // too. Its menu entries are keyed by the action's data, because their text changes with
        // the language and could not be found again.
        if (const auto* tool = qobject_cast<const QToolButton*>(widget); tool && tool->menu()) {
            for (const QAction* action : tool->menu()->actions()) {
                add(name + QStringLiteral(".menu.") + action->data().toString(), action->text());
            }
        }
        add(name + QStringLiteral(".toolTip"), widget->toolTip());
        add(name + QStringLiteral(".accessibleName"), widget->accessibleName());
        add(name + QStringLiteral(".accessibleDescription"), widget->accessibleDescription());
    }
    return texts;
}

// The texts that stay as they are in every language: the kinds' names, the program's name
// and its web address.
bool StaysEnglish(const QString& key, const QString& text) {
    // The names are string views, which need not end in a null character, so the length goes along
    // with the pointer.
    for (std::string_view kind : job::kFormatNames) {
        if (text == QString::fromUtf8(kind.data(), qsizetype(kind.size()))) {
            return true;
        }
    }
    // The prefix ends in a dot and so covers all the label's properties: its text, its tool tip
    // and its accessible words.
    return key.startsWith(QStringLiteral("URLLabel.")) || text == QStringLiteral("Quarvel");
}

// Words that are the same in the language as in English ("Pause", "Pause (Ctrl+P)").
bool SameWordThere(const QString& language, const QString& text) {
    // Only these two languages are excused, and only for this word. In Spanish, for one, "Pause"
    // left as it is still counts as untranslated, since "Pausar" is expected there.
    return (language == QStringLiteral("de") || language == QStringLiteral("fr")) &&
           (text == QStringLiteral("Pause") || text.startsWith(QStringLiteral("Pause (")));
}

// The room a control's text has: its own width, up to where a control beside it on the same
// row begins (the direction buttons overlap their neighbours' rectangles).
int RoomOf(const QWidget& widget) {
    // QRect::right() is left + width - 1, the last pixel inside, hence the + 1 in the result. A
    // control at 10 that is 100 wide has right = 109; a sibling on its row starting at 90 lowers
    // that to 89, and the room is 89 - 10 + 1 = 80.
    const QRect own = widget.geometry();
    int right = own.right();
    // The widget must have a parent, as the form's descendants do. Geometry is relative to that
    // parent, so only children of the same one can be compared.
    for (const QObject* object : widget.parent()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        // isHidden() is true of a child that was itself hidden. isVisible() would be false for all
        // of them while the window is not shown, and no neighbour would count.
        if (!sibling || sibling == &widget || sibling->isHidden()) {
            continue;
        }
        const QRect other = sibling->geometry();
        // Sharing one row of pixels is enough to be on the same row; equal tops are not needed, as
        // controls side by side may differ in height.
        const bool sameRow = other.top() <= own.bottom() && other.bottom() >= own.top();
        // A sibling starting at the same left edge or further left takes no room. Comparing with
        // the lowered right edge leaves the nearest neighbour as the limit, whatever the order of
        // the children.
        if (sameRow && other.left() > own.left() && other.left() <= right) {
            right = other.left() - 1;
        }
    }
    return right - own.left() + 1;
}

// The width a push button's caption needs: the text inside the button's frame, with two
// pixels of air on either side.
int NeededByButton(const QPushButton& button, const QString& text) {
    // The style is asked for the frame, so the result follows the style the test runs with. With a
    // frame of 1 and a caption 50 pixels wide the button needs 50 + 2 * (1 + 2) = 56.
    // TextShowMnemonic keeps the '&' of an access key out of the width.
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    return button.fontMetrics().size(Qt::TextShowMnemonic, text).width() + 2 * (frame + 2);
}

// The bar's words with the widest numbers they are shown with.
QStringList BarTexts() {
    // The texts are made at each call, in the language installed at that moment. The English
    // widths are kept by place in this list, so the order and the number of texts must not depend
    // on the language.
    const std::string longest = job::Words::tr("%1% · %2 left", {"99", "99:59:59"});
    // One text goes inside the other: in English this gives "999 of 999 · 99% · 99:59:59 left",
    // and the last entry of the list puts "Paused · " before that again.
    const std::string inQueue = job::Words::tr("%1 of %2 · %3", {"999", "999", longest});
    // arg() fills %1 and leaves the second percent sign alone, so the English text becomes "Short:
    // 99% of the input".
    return {TXvidForm::tr("Short: %1% of the input").arg(99), TXvidForm::tr("Failed"),
            TXvidForm::tr("Stopped"), TXvidForm::tr("No output"),
            // The widest number of each of the language's forms ("991", "992" and "999" are
            // three forms in Russian and Polish).
            TXvidForm::tr("%n of %1 converted", nullptr, 991).arg(999),
            TXvidForm::tr("%n of %1 converted", nullptr, 992).arg(999),
            TXvidForm::tr("%n of %1 converted", nullptr, 999).arg(999),
            TXvidForm::tr("Paused · %1").arg(QString::fromStdString(longest)),
            QString::fromStdString(inQueue),
            TXvidForm::tr("Paused · %1").arg(QString::fromStdString(inQueue))};
}

// The first files of a queue written, the rest refused.
std::vector<job::QueuedFile> Queue(int written, int files) {
    // The vector starts with default-made entries; the loop sets the input and the outcome and
    // leaves the reason as it is, for a test to fill in when it wants one.
    std::vector<job::QueuedFile> queue(static_cast<std::size_t>(files));
    for (int i = 0; i < files; ++i) {
        // One letter names each file, "a.avi", "b.avi" and so on, which gives distinct letters for
        // up to 26 files. The expected summaries name the refused ones by these names.
        queue[std::size_t(i)].input = std::string(1, char('a' + i)) + ".avi";
        queue[std::size_t(i)].outcome =
            i < written ? job::FileOutcome::Written : job::FileOutcome::Refused;
    }
    return queue;
}

// The note a queue's log makes for a file whose waiting messages outgrew what is kept.
QString DroppedNote(int bytes) {
    // Gathers what the log says in a list and picks the note out of it. The number in the note is
    // the length of the second message, as that is made of single-byte characters.
    QStringList said;
    job::QueueLog log(
        2,
        [&said](const job::QueueLog::Entry& entry) { said << QString::fromStdString(entry.text); },
        1);
    // Both messages go to file 1 while file 0 is still unfinished, so they have to wait; Finish(0)
    // comes after them, or there would be nothing waiting to outgrow the limit.
    log.Add(1, {true, "[2 of 2] b.avi"});
    log.Add(1, {false, std::string(std::size_t(bytes), 'x')});
    log.Finish(0);
    // The note is the second thing said. value() gives an empty string when fewer were said, so
    // the comparison fails with a readable message where an index would stop the program.
    return said.value(1);
}

// The caption's access key ('&' before a letter; "&&" is an ampersand), or an empty string.
QString AccessKey(const QString& caption) {
    // The loop ends one character early, so that caption[i + 1] exists; an '&' at the very end is
    // no key. For "保存先(&O)" the result is "O".
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&') {
                return caption.mid(i + 1, 1);
            }
            // Steps over the second half of "&&". Without it that '&' would be read with the
            // letter after it, and "A &&B" would seem to have the key B.
            ++i;
        }
    }
    return {};
}

// A name refused by the file system, as the window's tests meet one.
job::ChosenName RefusedName() {
    // The error is a real one, so that its message comes from the standard library as it would in
    // use.
    job::ChosenName name;
    name.outcome = job::NamingOutcome::NameRefused;
    name.output = "/out/clip.mp4";
    name.error = std::make_error_code(std::errc::filename_too_long);
    return name;
}

// The reason as the window's text is expected to show it: the library's message with its first
// letter in upper case. The message differs between platforms, so it is asked for here and not
// written out in the rows. It must not be empty, as the first character is replaced.
QString RefusalReason() {
    QString reason = QString::fromStdString(RefusedName().error.message());
    reason[0] = reason[0].toUpper();
    return reason;
}

// What the desktop entry, the metainfo and the installer say: "Comment[de]" in the desktop
// entry, "summary de" in the metainfo, "ShortcutComment GERMAN" in the installer.
QString PackagingText(const QString& what) {
    // The paths begin with ":/", so the files are read from the resources built into the test and
    // do not depend on the directory it is run from.
    QFile desktop(QStringLiteral(":/sources/packaging/example.quarvel.Quarvel.desktop"));
    QFile metainfo(QStringLiteral(":/sources/packaging/example.quarvel.Quarvel.metainfo.xml"));
    QFile installer(QStringLiteral(":/sources/packaging/windows/quarvel.nsi"));
    for (QFile* file : {&desktop, &metainfo, &installer}) {
        if (!file->open(QIODevice::ReadOnly | QIODevice::Text)) {
            // The sentence is returned as if it were the text found. It differs from what a row
            // expects, so the test fails and shows which file could not be read.
            return QStringLiteral("(cannot read %1)").arg(file->fileName());
        }
    }
    // The desktop entry is tried first, then the metainfo, then the installer. The three ways of
    // asking look different enough that a request for a later file falls through the earlier ones.
    for (const QString& line : QString::fromUtf8(desktop.readAll()).split(u'\n')) {
        // The '=' is part of the match, so a key is found whole and not as the beginning of a
        // longer one; the result begins one character after the key, behind it.
        if (line.startsWith(what + u'=')) {
            return line.mid(what.size() + 1);
        }
    }
    const QStringList words = what.split(u' ');
    if (words.size() == 2 && words[0] == QStringLiteral("summary")) {
        QXmlStreamReader xml(&metainfo);
        // readNextStartElement() also returns false at an end tag. Going on until atEnd() lets the
        // search leave one element and enter the next, where stopping at the first false would end
        // it early.
        while (xml.readNextStartElement() || !xml.atEnd()) {
            // A summary without a language attribute gives an empty value here, which does not
            // equal "de", so the untranslated summary is passed over.
            if (xml.isStartElement() && xml.name() == QStringLiteral("summary") &&
                xml.attributes().value(QStringLiteral("xml:lang")) == words[1]) {
                return xml.readElementText();
            }
            xml.readNext();
        }
    }
    // For "ShortcutComment GERMAN" the prefix is: LangString ShortcutComment ${LANG_GERMAN} " with
    // the opening quote included. value() gives empty strings for missing words.
    const QString prefix =
        QStringLiteral("LangString %1 ${LANG_%2} \"").arg(words.value(0), words.value(1));
    for (const QString& line : QString::fromUtf8(installer.readAll()).split(u'\n')) {
        if (line.startsWith(prefix)) {
            // The prefix took the opening quote and chopped(1) takes the closing one. The files
            // are opened in text mode, so a line ending in "\r\n" leaves no "\r" behind to be
            // chopped in the quote's place.
            return line.mid(prefix.size()).chopped(1);
        }
    }
    return {};
}

}  // namespace

// Translations are installed on the application, so they are state that all tests share.
// initTestCase() takes the English texts and widths once, before the rest; a test then installs
// its row's language first and builds its form after that, so that the form is made in it;
// cleanup() goes back to English after each row. Most tests check what InstallTranslations()
// returns before anything else, since otherwise they could be checking English without knowing it.
class TranslationTest : public QObject {
    Q_OBJECT

    TTexts FEnglish;
    // The width in pixels of each English text of the bar, by its place in BarTexts() written as a
    // string. The text itself would be no key, as it changes with the language.
    std::map<QString, int> FEnglishBarWidths;

  private slots:
    void initTestCase() {
        // The baselines must be taken in English, so this comes before the form is built and
        // before BarTexts() is called.
        BackToEnglish();
        FormFixture fixture;
        FEnglish = TextsOf(*fixture.form);
        const QProgressBar* bar = fixture.form->findChild<QProgressBar*>("ProgressBar");
        const QStringList english = BarTexts();
        for (int i = 0; i < english.size(); ++i) {
            // Measured with the bar's own font, as the translated texts are later, so that the two
            // widths can be compared.
            FEnglishBarWidths[QString::number(i)] =
                bar->fontMetrics().horizontalAdvance(english[i]);
        }
        // Guards against a baseline that is nearly empty: with no texts to compare, the later
        // tests would have little to fail on.
        QVERIFY(FEnglish.size() > 20);
    }

    // QtTest runs this after each row as well as after each test, also when one fails. The rows
    // for English install nothing and rely on it.
    void cleanup() { BackToEnglish(); }

    // The languages the program chooses from the user's list, as a system would hand it.
    void theLanguageIsTheFirstOneSpoken_data() {
        // "chosen" is the code of the translation that was installed. It is empty when the program
        // stays in English, whether English came first in the list or none of the languages is
        // spoken.
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
        QTest::newRow("English first stays English") << QStringList{"en-US", "de-DE"} << "";
        QTest::newRow("an unspoken language is passed over")
            << QStringList{"nl-NL", "fr-FR"} << "fr";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portugal's is not Brazil's") << QStringList{"pt-PT"} << "";
        // The script decides here, not the country: Hans leads to the one simplified translation
        // there is, though that one is named after another country.
        QTest::newRow("Simplified Chinese of Singapore") << QStringList{"zh-Hans-SG"} << "zh_CN";
        QTest::newRow("Traditional Chinese is not simplified") << QStringList{"zh-TW"} << "";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void theLanguageIsTheFirstOneSpoken() {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(InstallTranslations(*QCoreApplication::instance(), languages), chosen);
    }

    void everyControlSpeaksTheLanguageAndFits_data() {
        QTest::addColumn<QString>("language");
        // The rows come from the program's own list, so a language added there is tested without a
        // change here.
        for (const QString& language : TranslatedLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    // Builds the form in the row's language, compares its texts with FEnglish, then measures them.
    // What is wrong is gathered in lists and verified at the end of each part, so one run names
    // all the texts at fault and not just the first.
    void everyControlSpeaksTheLanguageAndFits() {
        QFETCH(QString, language);
        QCOMPARE(InstallTranslations(*QCoreApplication::instance(), {language}), language);
        // Qt's own dialogs and buttons speak it too.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") !=
                QStringLiteral("Cancel"));
        // So do the words job:: makes.
        QVERIFY(job::Words::tr("Conversion stopped.") != "Conversion stopped.");

        FormFixture fixture;
        const TTexts texts = TextsOf(*fixture.form);
        // Compared before the loop, because FEnglish[key] below adds an empty entry for a key it
        // lacks and would change the size.
        QCOMPARE(texts.size(), FEnglish.size());
        QStringList untranslated;
        for (const auto& [key, text] : texts) {
            // A text equal to the English one under the same key counts as not translated, unless
            // it is one of those that may stay the same.
            if (FEnglish[key] == text && !StaysEnglish(key, text) &&
                !SameWordThere(language, text)) {
                untranslated << key + QStringLiteral(": ") + text;
            }
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));

        QStringList cut;
        // Notes a text that needs more than its room, with both widths; needing exactly the room
        // is still a fit.
        const auto needs = [&cut](const QWidget& widget, const QString& text, int needed,
                                  int room) {
            if (needed > room) {
                cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                           .arg(widget.objectName(), text)
                           .arg(needed)
                           .arg(room);
            }
        };
        // What is measured depends on the kind of control. Push buttons are asked first, with a
        // width worked out here; radio buttons and labels tell their own by their size hint.
        // Widgets of other kinds pass through unmeasured, and the progress bar has its turn below.
        for (const QWidget* widget : fixture.form->findChildren<QWidget*>()) {
            if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
                needs(*button, button->text(), NeededByButton(*button, button->text()),
                      RoomOf(*button));
            } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
                // The size hint of a radio button takes in its round mark and the gap after it, so
                // it is compared with the whole room.
                needs(*radio, radio->text(), radio->sizeHint().width(), RoomOf(*radio));
            } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
                // The title sits on the frame, a few pixels in from either end.
                needs(*group, group->title(),
                      group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width());
            } else if (const auto* label = qobject_cast<const QLabel*>(widget);
                       label && label->pixmap().isNull() && !label->text().isEmpty() &&
                       !label->isHidden()) {
                // Reached only by labels with words to show: one with a picture, without text or
                // hidden has nothing that could be cut.
                needs(*label, label->text(), label->sizeHint().width(), RoomOf(*label));
            }
        }
        // The countdown takes the Stop button's place.
        const auto* stop = fixture.form->findChild<QPushButton*>("StopButton");
        // Three numbers of two digits, for the plural forms of Russian: 51 goes with 1, 52 with 2
        // to 4, and 60 with the many. A number of one digit would be narrower and could hide a
        // text that is cut.
        for (int seconds : {60, 51, 52}) {
            const QString countdown = TXvidForm::tr("Cancel (%n)", nullptr, seconds);
            needs(*stop, countdown, NeededByButton(*stop, countdown), RoomOf(*stop));
        }
        // The bar's words fit where the English ones do, and are no wider where they do not.
        const auto* bar = fixture.form->findChild<QProgressBar*>("ProgressBar");
        const QStringList barTexts = BarTexts();
        for (int i = 0; i < barTexts.size(); ++i) {
            // The room is the larger of the two. With a bar 200 wide it is 192 for a short English
            // text; where the English one takes 210, a translation may take 210 as well, but not
            // 211.
            const int room = std::max(bar->width() - 8, FEnglishBarWidths[QString::number(i)]);
            needs(*bar, barTexts[i], bar->fontMetrics().horizontalAdvance(barTexts[i]), room);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // Alt and a caption's key presses that control; two controls with one key would share it,
    // and the key would only move the focus between them. Stop and Convert are never enabled
    // together, but every key is the window's own all the same, so that no change of when a
    // control is enabled can make two share one.
    void everyAccessKeyIsOneControlsAndInItsCaption_data() {
        QTest::addColumn<QString>("language");
        // An empty language stands for English, which is no translation and so is not in the list
        // below.
        QTest::newRow("English") << QString();
        for (const QString& language : TranslatedLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyAccessKeyIsOneControlsAndInItsCaption() {
        QFETCH(QString, language);
        if (!language.isEmpty()) {
            QCOMPARE(InstallTranslations(*QCoreApplication::instance(), {language}), language);
        }
        FormFixture fixture;
        QStringList captions;
        // Buttons of any kind and group boxes are taken, as '&' marks a key in the captions of
        // both.
        for (const QWidget* widget : fixture.form->findChildren<QWidget*>()) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                captions << button->text();
            } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
                captions << group->title();
            }
        }
        captions << TXvidForm::tr("Cancel (%n)", nullptr, 60);  // Stop's caption in a countdown
        // The map keeps the last caption seen with a key, so a third one with the same key is
        // reported against the second.
        std::map<QString, QString> owners;  // the key, upper case: the caption that has it
        QStringList problems;
        int keys = 0;
        for (const QString& caption : captions) {
            const QString key = AccessKey(caption);
            if (key.isEmpty()) {
                continue;
            }
            ++keys;
            QString shown = caption;
            // Takes out the first '&' to get the caption without its mark: "保存先(&O)" is shown as
            // "保存先(O)".
            shown.remove(caption.indexOf(u'&'), 1);
            // Something other than a letter after the '&', such as the space in "Save & exit", is
            // reported here: it means an ampersand that was not doubled.
            if (!key[0].isLetter() || !shown.contains(key, Qt::CaseInsensitive)) {
                problems << caption + QStringLiteral(": the key is not a letter of the caption");
            }
            // Looks for another key behind the first, starting after the '&' and its letter. For
            // "&Open &Folder" the rest is "pen &Folder", whose key F is the second one.
            if (AccessKey(caption.mid(caption.indexOf(u'&') + 2)).size() > 0) {
                problems << caption + QStringLiteral(": more than one key");
            }
            // Alt+o and Alt+O are the same keys pressed, so they are compared in upper case.
            const QString upper = key.toUpper();
            if (owners.count(upper) > 0) {
                problems << caption + QStringLiteral(" and ") + owners[upper] +
                                QStringLiteral(" share Alt+") + upper;
            }
            owners[upper] = caption;
        }
        // The number is the same in all languages, so a translation that lost its '&', or gave one
        // to a caption that has none in English, is caught here even if no key is shared. The
        // countdown's caption is in the list but adds nothing to the count.
        QCOMPARE(keys, 4);  // Stop, Open Folder, Convert, Exit
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // Each text with a count in the form its language gives the number: one form for 1 and
    // another for more in German, Spanish, Italian and Portuguese; 0 goes with 1 in French;
    // Russian and Polish have three (1 and 21; 2 to 4 and 22; 5, 11 to 14 and 25); Chinese
    // and Japanese one.
    void countsAreSaidInTheLanguagesForms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("of");
        QTest::addColumn<QString>("expected");
        const QString nn = QStringLiteral("\u202F");
        // "what" picks the text to make from the map in the test below. "of" is the second number
        // where the text has one and 0 where it has none. The row's name is built from all four,
        // as in "fr summary 1 of 2".
        const auto row = [](const char* language, const char* what, int n, int of,
                            const QString& expected) {
            QTest::addRow("%s %s %d of %d", language, what, n, of)
                << QString::fromLatin1(language) << QString::fromLatin1(what) << n << of
                << expected;
        };
        row("fr", "notification", 1, 2, "1 fichier sur 2 converti");
        row("fr", "notification", 2, 2, "2 fichiers sur 2 convertis");
        row("fr", "notification", 0, 2, "0 fichier sur 2 converti");
        // The queue behind this row has a.avi written and b.avi refused, so the summary goes on to
        // name b.avi. With nothing refused, as in the next summary row, the sentence ends after
        // the counts.
        row("fr", "summary", 1, 2,
            "1 fichier sur 2 converti" + nn + "; pas de conversion pour b.avi (refusé).");
        row("fr", "summary", 2, 2, "2 fichiers sur 2 convertis.");
        row("fr", "bar", 1, 3, "1 sur 3 converti");
        row("fr", "bar", 2, 3, "2 sur 3 convertis");
        row("fr", "dropped", 1, 0, "[1 octet des messages de ce fichier n'a pas été conservé]");
        row("fr", "dropped", 3, 0, "[3 octets des messages de ce fichier n'ont pas été conservés]");
        row("de", "notification", 1, 2, "1 von 2 Dateien konvertiert");
        row("de", "dropped", 1, 0, "[1 Byte der Meldungen zu dieser Datei wurde nicht behalten]");
        row("de", "dropped", 2, 0, "[2 Byte der Meldungen zu dieser Datei wurden nicht behalten]");
        row("es", "summary", 1, 1, "Se convirtió 1 archivo de 1.");
        row("es", "summary", 2, 3,
            "Se convirtieron 2 archivos de 3; sin convertir: c.avi (rechazado).");
        row("it", "notification", 1, 2, "1 file convertito su 2");
        row("it", "notification", 2, 2, "2 file convertiti su 2");
        row("pt_BR", "notification", 1, 2, "1 arquivo convertido de 2");
        row("pt_BR", "notification", 3, 3, "3 arquivos convertidos de 3");
        row("ru", "summary", 1, 1, "Конвертирован 1 файл из 1.");
        // 21 takes the form of 1 in Russian, while 11 takes that of 5 though it ends in 1 as well.
        // The rows from 1 to 11 hit each of the three forms, with a larger number beside the small
        // one.
        row("ru", "summary", 21, 21, "Конвертирован 21 файл из 21.");
        row("ru", "summary", 2, 2, "Конвертировано 2 файла из 2.");
        row("ru", "summary", 22, 22, "Конвертировано 22 файла из 22.");
        row("ru", "summary", 5, 5, "Конвертировано 5 файлов из 5.");
        row("ru", "summary", 11, 11, "Конвертировано 11 файлов из 11.");
        row("ru", "summary", 1, 2,
            "Конвертирован 1 файл из 2; не конвертировано: b.avi (отклонено).");
        row("ru", "dropped", 1, 0, "[не сохранён 1 байт сообщений об этом файле]");
        row("ru", "dropped", 3, 0, "[не сохранено 3 байта сообщений об этом файле]");
        row("ru", "dropped", 12, 0, "[не сохранено 12 байт сообщений об этом файле]");
        row("pl", "notification", 1, 2, "Przekonwertowano 1 plik z 2");
        row("pl", "notification", 2, 2, "Przekonwertowano 2 pliki z 2");
        row("pl", "notification", 22, 30, "Przekonwertowano 22 pliki z 30");
        row("pl", "notification", 5, 5, "Przekonwertowano 5 plików z 5");
        row("pl", "notification", 12, 12, "Przekonwertowano 12 plików z 12");
        // Polish parts from Russian here: 21 takes the form of 5, "plików", and only 1 itself has
        // the singular. 22 still goes with 2.
        row("pl", "notification", 21, 21, "Przekonwertowano 21 plików z 21");
        row("pl", "dropped", 1, 0, "[nie zachowano 1 bajtu komunikatów dotyczących tego pliku]");
        // After a negated verb Polish uses the genitive, so 4 gives "bajtów" and not "bajty",
        // though 4 has a form of its own elsewhere.
        row("pl", "dropped", 4, 0, "[nie zachowano 4 bajtów komunikatów dotyczących tego pliku]");
        row("zh_CN", "summary", 1, 2, "已转换 1 个文件，共 2 个；未转换：b.avi（已拒绝）。");
        row("ja", "bar", 2, 3, "2/3 件変換済み");
        // The total comes first in Japanese, so the translation has its two numbers in the other
        // order than the English text.
        row("ja", "notification", 1, 2, "2 件中 1 件のファイルを変換しました");
        // "Press Cancel to stay" asks to press it to cancel.
        row("de", "sleeping", 60, 0, "Standby in 60 s. Zum Abbrechen „Stopp“ drücken.");
        row("de", "quitting", 60, 0,
            "Quarvel wird in 60 s beendet. Zum Abbrechen „Stopp“ drücken.");
        row("fr", "shutting down", 60, 0,
            "Extinction de l'ordinateur dans 60\u00A0s. Cliquez sur Arrêt pour annuler.");
        row("es", "sleeping", 60, 0, "Suspensión en 60 s. Pulse Anular para cancelar.");
        row("it", "quitting", 60, 0, "Chiusura tra 60 s. Premere Ferma per annullare.");
        row("pt_BR", "shutting down", 60, 0, "Desligando em 60 s. Clique em Parar para cancelar.");
        row("ru", "sleeping", 60, 0, "Спящий режим через 60 с. Нажмите «Стоп», чтобы отменить.");
        row("pl", "quitting", 1, 0, "Zamknięcie za 1 s. Naciśnij Anuluj, aby przerwać.");
        row("zh_CN", "shutting down", 60, 0, "60 秒后关机。按“取消”可中止。");
        row("ja", "sleeping", 60, 0,
            "60 秒後にスリープします。取り消すには「中止」を押してください。");
        row("ru", "cancel", 2, 0, "Стоп (2)");
        // The three spaces before the dots belong to the text and must survive translation, or the
        // line would lose its indent.
        row("de", "before", 3, 0, "   … 3 davor");
        row("pl", "more", 5, 0, "   … jeszcze 5");
        // A folder's line: n files of other kinds, "of" unreadable folders.
        row("ru", "not taken", 21, 5,
            "Не принято из /in: 21 файл другого типа, 5 нечитаемых папок");
        row("pl", "not taken", 3, 1,
            "Nie przyjęto z /in: 3 pliki innych rodzajów, 1 nieczytelny folder");
        // With no unreadable folders that part is left out altogether, comma included, and not
        // said with a zero.
        row("fr", "not taken", 1, 0, "Non retenu dans /in\u00A0: 1 fichier d'un autre type");
        row("ja", "not taken", 14, 1,
            "/in から受け付けなかったもの: 他の種類のファイル 14 件、読み取れないフォルダー 1 件");
    }
    void countsAreSaidInTheLanguagesForms() {
        QFETCH(QString, language);
        QFETCH(QString, what);
        QFETCH(int, n);
        QFETCH(int, of);
        QFETCH(QString, expected);
        QCOMPARE(InstallTranslations(*QCoreApplication::instance(), {language}), language);
        // The texts are functions, so just the one the row asks for is made, and only after the
        // language is installed.
        const std::map<QString, std::function<QString()>> texts{
            {"bar", [&] { return TXvidForm::tr("%n of %1 converted", nullptr, n).arg(of); }},
            {"notification",
             [&] { return TXvidForm::tr("%n of %1 files converted", nullptr, n).arg(of); }},
            {"summary",
             [&] { return QString::fromStdString(job::QueueSummaryLine(Queue(n, of))); }},
            {"dropped", [&] { return DroppedNote(n); }},
            {"quitting",
             [&] { return TXvidForm::tr("Quitting in %n s. Press Cancel to stay.", nullptr, n); }},
            {"sleeping",
             [&] { return TXvidForm::tr("Sleeping in %n s. Press Cancel to stay.", nullptr, n); }},
            {"shutting down",
             [&] {
                 return TXvidForm::tr("Shutting down in %n s. Press Cancel to stay.", nullptr, n);
             }},
            {"cancel", [&] { return TXvidForm::tr("Cancel (%n)", nullptr, n); }},
            {"before", [&] { return TXvidForm::tr("   … %n before", nullptr, n); }},
            {"more", [&] { return TXvidForm::tr("   … %n more", nullptr, n); }},
            {"not taken",
             [&] {
                 // Only the folder and the two counts are set; the line is made from them by the
                 // same function the program uses, not put together here.
                 job::FolderTake take;
                 take.folder = "/in";
                 take.other_kinds = std::size_t(n);
                 take.unreadable = std::size_t(of);
                 return QString::fromStdString(job::NotTakenLine(take));
             }},
        };
        // at() throws for a name that is not in the map, so a misspelled "what" in a row fails the
        // test and is not taken for an empty text.
        QCOMPARE(texts.at(what)(), expected);
    }

    // French sets a no-break space before its high punctuation and the percent sign, so that a
    // line never breaks before them: a narrow one (U+202F) before ";", "?", "!" and "%", and
    // U+00A0 before ":".
    void frenchKeepsItsPunctuationOnItsLine() {
        // Reads the translation's source as it is written, so texts that no other test brings up
        // are checked too.
        QFile file(QStringLiteral(":/sources/translations/quarvel_fr.ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList loose;
        int texts = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || (xml.name() != QStringLiteral("translation") &&
                                          xml.name() != QStringLiteral("numerusform"))) {
                continue;
            }
            // A text with plural forms holds them as child elements. Including those takes all its
            // forms as one text, counted once.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            ++texts;
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text[i];
                // A mark at the very start of a text has a null character before it, which is not
                // the wanted space, so it is reported.
                const QChar before = i > 0 ? text[i - 1] : QChar();
                // The end of the text counts as a space, so a final "!" or "?" is looked at like
                // one before a space. A colon inside an address or a time has no space after it
                // and is left alone.
                const QChar after = i + 1 < text.size() ? text[i + 1] : QChar(u' ');
                const bool punctuation = QStringLiteral(":;?!").contains(c) && after.isSpace();
                // Tells a percent sign from a placeholder. In "%1 % de l'entrée" the first '%' is
                // followed by a digit and is passed over, the second by a space and is checked.
                // %n, %L1 and the second half of "%%" are passed over too.
                const bool percent = c == u'%' && !after.isDigit() && after != u'n' &&
                                     after != u'L' && before != u'%';
                const QChar wanted = c == u':' ? QChar(0x00A0) : QChar(0x202F);
                if ((punctuation || percent) && before != wanted) {
                    loose << text;
                    // One mark is enough to name the text, which then appears once in the list
                    // however many it has.
                    break;
                }
            }
        }
        // atEnd() is also true after a parse error, so a broken file would end the loop quietly
        // with the rest of its texts unread.
        QVERIFY(!xml.hasError());
        // Shows that texts were really found: if the element names ever changed, nothing would be
        // checked and nothing would be loose.
        QVERIFY(texts > 100);
        QVERIFY2(loose.isEmpty(), qPrintable(loose.join(u'\n')));
    }

    // Words a native speaker would use, each in the language of its row; the texts of job::
    // as job:: makes them.
    void theWordsAreTheLanguagesOwn_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");  // or what job:: makes: "summary", "name refused"
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // "context" is the class name a text is looked up under, or the name of something the test
        // has job:: make. The rows give the source text as UTF-8, since some of it may be outside
        // Latin-1.
        const auto row = [](const char* language, const char* context, const char* source,
                            const QString& expected) {
            QTest::addRow("%s %s", language, source)
                << QString::fromLatin1(language) << QString::fromLatin1(context)
                << QString::fromUtf8(source) << expected;
        };
        const QString nb = QStringLiteral("\u00A0");
        const QString nn = QStringLiteral("\u202F");
        // It suspends, which German calls Standby ("Ruhezustand" is hibernation).
        row("de", "TXvidForm", "When done: sleep", "Nach Abschluss: Standby");
        row("de", "TXvidForm", "The computer was asked to sleep.",
            "Der Computer wurde aufgefordert, in den Standby zu wechseln.");
        // Looked up without filling anything in, so the placeholder stays in the expected text as
        // it stands in the translation.
        row("de", "TXvidForm", "Short: %1% of the input", "Zu kurz: %1 % der Eingabe");
        row("de", "TXvidForm", "Show the converted file's folder",
            "Ordner der konvertierten Datei anzeigen");
        // Desktop software says audio, not sound, in German, Spanish and Portuguese.
        row("de", "Words", "The input is not a video or sound file that can be converted.",
            "Die Eingabe ist keine konvertierbare Video- oder Audiodatei.");
        row("de", "Words", "Sound", "Audio");
        row("es", "Words", "The input has no sound to convert.",
            "La entrada no tiene audio para convertir.");
        row("pt_BR", "Words", "Sound", "Áudio");
        row("zh_CN", "Words", "The input has no sound to convert.", "输入中没有可转换的音频。");
        // A short output is incomplete, not "briefly".
        row("fr", "TXvidForm", "Short: %1% of the input",
            "Incomplet" + nb + ": %1" + nn + "% de l'entrée");
        row("es", "TXvidForm", "Short: %1% of the input", "Incompleto: %1% de la entrada");
        row("it", "TXvidForm", "Short: %1% of the input", "Incompleto: %1% dell'input");
        row("pt_BR", "TXvidForm", "Short: %1% of the input", "Incompleto: %1% da entrada");
        row("ru", "TXvidForm", "Short: %1% of the input", "Неполный: %1% от входного");
        row("pl", "TXvidForm", "Short: %1% of the input", "Niepełny: %1% wejścia");
        row("ja", "TXvidForm", "Short: %1% of the input", "不完全: 入力の %1%");
        // A file's state agrees with the file.
        row("fr", "Words", "refused", "refusé");
        row("fr", "Words", "not started", "non commencé");
        row("fr", "TXvidForm", "Stopped", "Arrêté");
        row("es", "Words", "stopped", "detenido");
        row("it", "Words", "stopped", "interrotto");
        row("it", "Words", "not started", "non avviato");
        row("pt_BR", "TXvidForm", "Stopped", "Interrompido");
        // The source text is the key of the lookup, so it has to match the program's wording to
        // the letter, misspellings included. With any other spelling translate() finds nothing and
        // gives back the English.
        row("fr", "TXvidForm", "Some needed files missed, you may be need resinatll this software.",
            "Des fichiers nécessaires sont absents" + nn +
                "; vous devrez peut-être réinstaller ce logiciel.");
        row("es", "TXvidForm", "Not taken: %1 (%2)", "No aceptado: %1 (%2)");
        row("es", "TXvidForm", "Pause", "Pausar");
        // Italian says output ("uscita" is the way out); Brazilian "Sem saída" is a dead end.
        row("it", "TXvidForm", "No output", "Nessun output");
        row("it", "TXvidForm", "Output Formats", "Formati di output");
        row("pt_BR", "TXvidForm", "No output", "Nenhum arquivo");
        row("pt_BR", "Words", "The output folder is gone: %1",
            "A pasta de saída não existe mais: %1");
        row("pl", "TXvidForm", "The input video file not exists.",
            "Wejściowy plik wideo nie istnieje.");
        row("pl", "Words", "The input has no sound to convert.",
            "Plik wejściowy nie zawiera dźwięku do konwersji.");
        row("zh_CN", "Words", "Not taken from %1: %2", "未从 %1 采用：%2");
        row("zh_CN", "TXvidForm", "Please input one video file to convert.",
            "请指定要转换的视频文件。");
        // Japanese has no Latin letter in the words to underline, so the access key follows them
        // in brackets.
        row("ja", "TXvidForm", "&Open Folder", "保存先(&O)");
        row("ja", "TXvidForm", "Cancelled: nothing is done now that the conversion is over.",
            "中止しました: 変換は終了しましたが、何も実行しません。");
        // Qt's own words for --help, which Qt's translations lack in these languages.
        row("fr", "QCommandLineParser", "Displays help on commandline options.",
            "Afficher l'aide sur les options de la ligne de commande.");
        row("es", "QCommandLineParser", "Displays help including Qt specific options.",
            "Muestra la ayuda, incluidas las opciones propias de Qt.");
        row("it", "QCommandLineParser", "Displays help on commandline options.",
            "Mostra la guida alle opzioni della riga di comando.");
        row("pl", "QCommandLineParser", "Displays help including Qt specific options.",
            "Wyświetla pomoc wraz z opcjami specyficznymi dla Qt.");
        row("ja", "QCommandLineParser", "Displays help on commandline options.",
            "コマンドライン オプションのヘルプを表示する。");
        // A reason in the summary is lowered by the language's rule, Cyrillic too.
        row("ru", "summary", "The input has no sound to convert.",
            "Конвертирован 1 файл из 2; не конвертировано: b.avi (во входном файле нет звука "
            "для конвертации).");
        // Only the first letter of the reason is lowered: "Die" becomes "die", while the nouns
        // "Audio" and "Konvertieren" keep their capitals.
        row("de", "summary", "The input has no sound to convert.",
            "1 von 2 Dateien konvertiert; nicht konvertiert: b.avi (die Eingabe enthält kein "
            "Audio zum Konvertieren).");
        // The colon before the reason a name was refused is the language's.
        row("fr", "name refused", "",
            "Impossible d'utiliser le nom de sortie /out/clip.mp4" + nb + ": %1.");
        row("zh_CN", "name refused", "", "无法使用输出名称 /out/clip.mp4：%1。");
        // A context that ends in "box" asks for the form with the reason on a line of its own. The
        // %1 is filled by the test, and the source is empty because it plays no part in these
        // rows.
        row("zh_CN", "name refused in a box", "", "无法使用输出名称 /out/clip.mp4：\n%1。");
        row("ru", "name refused", "", "Нельзя использовать имя выходного файла /out/clip.mp4: %1.");
    }
    // Goes one of three ways by the context: a summary with a reason in it, the text for a refused
    // name, or a plain lookup of the source text.
    void theWordsAreTheLanguagesOwn() {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(InstallTranslations(*QCoreApplication::instance(), {language}), language);
        QString text;
        if (context == QStringLiteral("summary")) {
            std::vector<job::QueuedFile> queue = Queue(1, 2);
            // The second file is the refused one in Queue(1, 2). Its reason is translated here,
            // after the language is installed, and takes the place of the bare "refused" in the
            // summary.
            queue[1].reason = job::Words::tr(source.toUtf8().constData());
            text = QString::fromStdString(job::QueueSummaryLine(queue));
        } else if (context.startsWith(QStringLiteral("name refused"))) {
            text = QString::fromStdString(
                job::NameRefusedText(RefusedName(), context.endsWith(QStringLiteral("box"))));
            // Done in this branch alone: the other rows may hold a %1 of their own, which has to
            // be compared as it is.
            expected = expected.arg(RefusalReason());
        } else {
            text = QCoreApplication::translate(context.toUtf8().constData(),
                                               source.toUtf8().constData());
        }
        QCOMPARE(text, expected);
    }

    // The program's entries on the desktop and in the installer.
    void theDesktopSaysItInTheLanguage_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        // The desktop entry and the installer share one wording, so one constant serves both rows
        // and they cannot drift apart; the metainfo has a shorter text of its own.
        const QString german = QStringLiteral(
            "Xvid-AVI-Dateien in andere Video- und Audioformate und Videos in Xvid umwandeln");
        const QString spanish = QStringLiteral(
            "Convertir archivos AVI Xvid a otros formatos de vídeo y audio, y vídeos a Xvid");
        const QString brazilian = QStringLiteral(
            "Converter arquivos AVI Xvid para outros formatos de vídeo e áudio, e vídeos para "
            "Xvid");
        QTest::newRow("German desktop entry") << "Comment[de]" << german;
        QTest::newRow("German installer") << "ShortcutComment GERMAN" << german;
        QTest::newRow("German metainfo")
            << "summary de"
            << "Xvid-Videos in andere Formate und Videos in Xvid umwandeln";
        QTest::newRow("Spanish desktop entry") << "Comment[es]" << spanish;
        QTest::newRow("Spanish installer") << "ShortcutComment SPANISH" << spanish;
        QTest::newRow("Brazilian desktop entry") << "Comment[pt_BR]" << brazilian;
        QTest::newRow("Brazilian installer") << "ShortcutComment PORTUGUESEBR" << brazilian;
    }
    void theDesktopSaysItInTheLanguage() {
        QFETCH(QString, what);
        QFETCH(QString, expected);
        // An entry that is missing gives an empty string, so the failure shows the expected words
        // against nothing.
        QCOMPARE(PackagingText(what), expected);
    }

    // --help in each language: no words left in English but the options' names, and each
    // list's second column where the first line's begins, counted in a terminal's columns.
    void theHelpKeepsItsColumns_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const QString& language : TranslatedLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    // Walks through the help line by line, takes the column of the first explanation it meets and
    // holds all later ones to it, those that go on over several lines included.
    void theHelpKeepsItsColumns() {
        QFETCH(QString, language);
        if (!language.isEmpty()) {
            QCOMPARE(InstallTranslations(*QCoreApplication::instance(), {language}), language);
        }
        const QString help = HelpText(QStringLiteral("quarvel"));
        if (!language.isEmpty()) {
            // Both words stand in Qt's English help, so finding either means that a part of it was
            // left untranslated.
            QVERIFY2(!help.contains(QStringLiteral("Displays")), qPrintable(help));
            QVERIFY2(!help.contains(QStringLiteral("Usage")), qPrintable(help));
        }
        int column = -1;
        int entries = 0;
        for (const QString& line : help.split(u'\n')) {
            if (!line.startsWith(QStringLiteral("  "))) {
                continue;  // the usage, the description, the headings
            }
            // The width is counted in columns, not characters, as a Chinese or Japanese character
            // takes two of them in a terminal.
            QVERIFY2(DisplayWidth(line) <= 79, qPrintable(line));
            // The search starts behind the indent, so this finds the gap between the names and the
            // explanation. In "  -v, --version  Displays" the names begin at 2, the gap is at 15
            // and the words at 17.
            const qsizetype gap = line.indexOf(QStringLiteral("  "), 2);
            qsizetype words = line.indexOf(QRegularExpression(QStringLiteral("\\S")), 2);
            // A character right after the indent of two begins an entry. Otherwise the line
            // continues the explanation above it, and its first character is already the one to
            // compare.
            if (words == 2) {  // an entry's first line: names, spaces, what they do
                ++entries;
                // indexOf() gives -1 when there is no gap, so names that run into their
                // explanation fail here, before the gap is used as a place to search from.
                QVERIFY2(gap > 2, qPrintable(line));
                words = line.indexOf(QRegularExpression(QStringLiteral("\\S")), gap);
            }
            // The part before the explanation is measured in columns too: names with wide
            // characters would put the same character index at a different place on the screen.
            const int at = DisplayWidth(QStringView(line).left(words));
            if (column < 0) {
                column = at;
            }
            QVERIFY2(at == column, qPrintable(help));
        }
        // Shows that the loop really met the entries. Lines that continue one are not counted, so
        // the number does not depend on how a language's text is wrapped.
        QCOMPARE(entries, 4);  // --help, --help-all, --version, the files
        QVERIFY(column > 0);
    }

    // The folder of the file just written is named in the language when the desktop cannot
    // open it.
    void aFolderTheDesktopCannotOpenIsSaidInTheLanguage() {
        QCOMPARE(InstallTranslations(*QCoreApplication::instance(), {QStringLiteral("de")}),
                 QStringLiteral("de"));
        FormFixture f;
        f.form->show();
        f.PrepareJob();
        QTest::mouseClick(f.form->ConvertButton, Qt::LeftButton);
        // The output is given contents while the converter still counts as running, so that it is
        // there when the form sees the end. Its name is read after the click that started the
        // conversion.
        FormFixture::Touch(f.form->FOutputFile, "converted");
        f.converter->running = false;
        // Waits in the event loop until the form has noticed that the converter stopped. Checking
        // at once would be too early, as no event has been handled since.
        QTRY_VERIFY(f.form->ConvertButton->isEnabled());
        // Turned off only now, so that the conversion goes through as usual and just the opening
        // of the folder fails.
        f.desktop->urlsOpen = false;
        QTest::mouseClick(f.form->OpenFolderButton, Qt::LeftButton);
        // The whole list is compared, so exactly one message is allowed, with the folder's path
        // and the reason both in the German sentence.
        QCOMPARE(f.desktop->messages,
                 QStringList{"Der Ordner " + f.WorkFolder() +
                             " kann nicht geöffnet werden:\nDer Desktop hat kein Programm dafür."});
    }
};

// Supplies main() with an application object, which the widgets, the font measurements and the
// installed translations need before the first test runs.
QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
