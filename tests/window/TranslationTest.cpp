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
#include <QStyle>
#include <QToolButton>
#include <QtTest>
#include <map>

#include "English.h"
#include "FormFixture.h"
#include "Translations.h"
#include "base/Words.h"
#include "output/OutputNaming.h"

namespace {

// What a control shows or says of itself, by the control's object name and the property.
using TTexts = std::map<QString, QString>;

TTexts TextsOf(const TXvidForm& form) {
    TTexts texts;
    const auto add = [&texts](const QString& key, const QString& text) {
        if (!text.isEmpty()) {
            texts[key] = text;
        }
    };
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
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
    for (std::string_view kind : job::kFormatNames) {
        if (text == QString::fromUtf8(kind.data(), qsizetype(kind.size()))) {
            return true;
        }
    }
    return key.startsWith(QStringLiteral("URLLabel.")) || text == QStringLiteral("Quarvel");
}

// Words that are the same in the language as in English ("Pause", "Pause (Ctrl+P)").
bool SameWordThere(const QString& language, const QString& text) {
    return (language == QStringLiteral("de") || language == QStringLiteral("fr")) &&
           (text == QStringLiteral("Pause") || text.startsWith(QStringLiteral("Pause (")));
}

// The room a control's text has: its own width, up to where a control beside it on the same
// row begins (the direction buttons overlap their neighbours' rectangles).
int RoomOf(const QWidget& widget) {
    const QRect own = widget.geometry();
    int right = own.right();
    for (const QObject* object : widget.parent()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &widget || sibling->isHidden()) {
            continue;
        }
        const QRect other = sibling->geometry();
        const bool sameRow = other.top() <= own.bottom() && other.bottom() >= own.top();
        if (sameRow && other.left() > own.left() && other.left() <= right) {
            right = other.left() - 1;
        }
    }
    return right - own.left() + 1;
}

// The width a push button's caption needs: the text inside the button's frame, with two
// pixels of air on either side.
int NeededByButton(const QPushButton& button, const QString& text) {
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    return button.fontMetrics().size(Qt::TextShowMnemonic, text).width() + 2 * (frame + 2);
}

// The bar's words with the widest numbers they are shown with.
QStringList BarTexts() {
    const std::string longest = job::Words::tr("%1% · %2 left", {"99", "99:59:59"});
    const std::string inQueue = job::Words::tr("%1 of %2 · %3", {"999", "999", longest});
    return {TXvidForm::tr("Short: %1% of the input").arg(99),
            TXvidForm::tr("Failed"),
            TXvidForm::tr("Stopped"),
            TXvidForm::tr("No output"),
            TXvidForm::tr("%1 of %2 converted").arg(999).arg(999),
            TXvidForm::tr("Paused · %1").arg(QString::fromStdString(longest)),
            QString::fromStdString(inQueue),
            TXvidForm::tr("Paused · %1").arg(QString::fromStdString(inQueue))};
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

    TTexts FEnglish;
    std::map<QString, int> FEnglishBarWidths;

  private slots:
    void initTestCase() {
        BackToEnglish();
        FormFixture fixture;
        FEnglish = TextsOf(*fixture.form);
        const QProgressBar* bar = fixture.form->findChild<QProgressBar*>("ProgressBar");
        const QStringList english = BarTexts();
        for (int i = 0; i < english.size(); ++i) {
            FEnglishBarWidths[QString::number(i)] =
                bar->fontMetrics().horizontalAdvance(english[i]);
        }
        QVERIFY(FEnglish.size() > 20);
    }

    void cleanup() { BackToEnglish(); }

    // The languages the program chooses from the user's list, as a system would hand it.
    void theLanguageIsTheFirstOneSpoken_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
        QTest::newRow("English first stays English") << QStringList{"en-US", "de-DE"} << "";
        QTest::newRow("an unspoken language is passed over")
            << QStringList{"nl-NL", "fr-FR"} << "fr";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portugal's is not Brazil's") << QStringList{"pt-PT"} << "";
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
        for (const QString& language : TranslatedLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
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
        QCOMPARE(texts.size(), FEnglish.size());
        QStringList untranslated;
        for (const auto& [key, text] : texts) {
            if (FEnglish[key] == text && !StaysEnglish(key, text) &&
                !SameWordThere(language, text)) {
                untranslated << key + QStringLiteral(": ") + text;
            }
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));

        QStringList cut;
        const auto needs = [&cut](const QWidget& widget, const QString& text, int needed,
                                  int room) {
            if (needed > room) {
                cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                           .arg(widget.objectName(), text)
                           .arg(needed)
                           .arg(room);
            }
        };
        for (const QWidget* widget : fixture.form->findChildren<QWidget*>()) {
            if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
                needs(*button, button->text(), NeededByButton(*button, button->text()),
                      RoomOf(*button));
            } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
                needs(*radio, radio->text(), radio->sizeHint().width(), RoomOf(*radio));
            } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
                // The title sits on the frame, a few pixels in from either end.
                needs(*group, group->title(),
                      group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width());
            } else if (const auto* label = qobject_cast<const QLabel*>(widget);
                       label && label->pixmap().isNull() && !label->text().isEmpty() &&
                       !label->isHidden()) {
                needs(*label, label->text(), label->sizeHint().width(), RoomOf(*label));
            }
        }
        // The countdown takes the Stop button's place.
        const auto* stop = fixture.form->findChild<QPushButton*>("StopButton");
        const QString countdown = TXvidForm::tr("Cancel (%1)").arg(60);
        needs(*stop, countdown, NeededByButton(*stop, countdown), RoomOf(*stop));
        // The bar's words fit where the English ones do, and are no wider where they do not.
        const auto* bar = fixture.form->findChild<QProgressBar*>("ProgressBar");
        const QStringList barTexts = BarTexts();
        for (int i = 0; i < barTexts.size(); ++i) {
            const int room = std::max(bar->width() - 8, FEnglishBarWidths[QString::number(i)]);
            needs(*bar, barTexts[i], bar->fontMetrics().horizontalAdvance(barTexts[i]), room);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
