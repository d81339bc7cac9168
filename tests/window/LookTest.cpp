// The window in a light, a dark and a high-contrast palette, each set while it is open: every
// control's text and every glyph measured against what it is drawn on.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <map>
#include <vector>

#include "Artwork.h"
#include "ClickLabel.h"
#include "FormFixture.h"
#include "SystemLook.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Windows' own high-contrast themes, as GetSysColor gives them.
TSystemLook HighContrast(bool black) {
    TSystemLook look;
    look.highContrast = true;
    auto& c = look.colours;
    if (black) {
        c = {qRgb(0, 0, 0),      qRgb(255, 255, 255), qRgb(0, 0, 0),     qRgb(255, 255, 255),
             qRgb(26, 235, 255), qRgb(0, 0, 0),       qRgb(63, 242, 63), qRgb(255, 255, 0)};
    } else {
        c = {qRgb(255, 255, 255), qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(0, 0, 0),
             qRgb(55, 0, 110),    qRgb(255, 255, 255), qRgb(96, 0, 0),      qRgb(0, 0, 159)};
    }
    return look;
}

TSystemLook Dark() {
    TSystemLook look;
    look.dark = true;
    return look;
}

// Where something is drawn: the pixels that change when it is taken away, each against the
// pixel it leaves behind. Found by drawing, not at a place that a font or style would move.
struct TInk {
    int pixels = 0;
    double contrast = 0;  // the highest: what the text or glyph is drawn in, its edges smoothed
};

TInk Measure(QWidget& window, QWidget* control, const std::function<void()>& takeAway,
             const std::function<void()>& putBack) {
    const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
    const QImage with = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    takeAway();
    const QImage without = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    putBack();
    TInk ink;
    if (with.size() != without.size()) {
        return ink;
    }
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb drawn = with.pixel(x, y);
            const QRgb ground = without.pixel(x, y);
            if (drawn != ground) {
                ++ink.pixels;
                ink.contrast = std::max(ink.contrast, Contrast(QColor(drawn), QColor(ground)));
            }
        }
    }
    return ink;
}

// A desktop's dark scheme whose highlight is light beside its highlighted text, with its own
// disabled colours, faint on its window.
QPalette BreezeLikeDark() {
    QPalette p;
    auto set = [&p](QPalette::ColorRole role, const char* colour, const char* disabled) {
        p.setColor(QPalette::Active, role, QColor(colour));
        p.setColor(QPalette::Inactive, role, QColor(colour));
        p.setColor(QPalette::Disabled, role, QColor(disabled));
    };
    set(QPalette::Window, "#31363b", "#2f3338");
    set(QPalette::WindowText, "#eff0f1", "#6e7175");
    set(QPalette::Base, "#232629", "#212427");
    set(QPalette::AlternateBase, "#31363b", "#2f3338");
    set(QPalette::Text, "#eff0f1", "#656768");
    set(QPalette::Button, "#31363b", "#2f3338");
    set(QPalette::ButtonText, "#eff0f1", "#6e7175");
    set(QPalette::Highlight, "#3daee9", "#2f3338");
    set(QPalette::HighlightedText, "#eff0f1", "#6e7175");
    set(QPalette::ToolTipBase, "#31363b", "#31363b");
    set(QPalette::ToolTipText, "#eff0f1", "#eff0f1");
    set(QPalette::PlaceholderText, "#8d9092", "#6e7175");
    set(QPalette::Light, "#40464c", "#40464c");
    set(QPalette::Midlight, "#383e44", "#383e44");
    set(QPalette::Mid, "#25292c", "#25292c");
    set(QPalette::Dark, "#1a1d20", "#1a1d20");
    set(QPalette::Shadow, "#101112", "#101112");
    return p;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT
  private slots:
    void paletteChosenForTheSystemsSetting();
    void everyTextAndGlyphStandsOutInEachPalette_data();
    void everyTextAndGlyphStandsOutInEachPalette();
    void theBarsTextReadsUnderAnApplicationStyleSheet();
#ifdef _WIN32
    void theSettingIsFollowedWhileOpen();
#endif
    void cleanupTestCase() {
        FFixture.reset();
    }

  private:
    std::unique_ptr<FormFixture> FFixture;  // one window for every palette, set in turn
};

void LookTest::paletteChosenForTheSystemsSetting() {
    QPalette platform(QColor(1, 2, 3), QColor(4, 5, 6));
    QCOMPARE(LookPalette(TSystemLook{}, platform), platform);
    QCOMPARE(LookStyle(TSystemLook{}), QString());
    QCOMPARE(LookStyle(Dark()), QStringLiteral("Fusion"));
    QCOMPARE(LookStyle(HighContrast(true)), QStringLiteral("Windows"));
    // High contrast comes first: a dark theme beside it changes nothing.
    TSystemLook both = HighContrast(true);
    both.dark = true;
    QCOMPARE(LookPalette(both, platform), LookPalette(HighContrast(true), platform));
    const QPalette contrast = LookPalette(HighContrast(false), platform);
    QCOMPARE(contrast.color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(contrast.color(QPalette::Highlight), QColor(55, 0, 110));
    QCOMPARE(contrast.color(QPalette::Disabled, QPalette::ButtonText), QColor(96, 0, 0));
    QCOMPARE(contrast.color(QPalette::Link), QColor(0, 0, 159));
    const QPalette dark = LookPalette(Dark(), platform);
    QVERIFY(RelativeLuminance(dark.color(QPalette::Window)) < 0.05);
    QVERIFY(RelativeLuminance(dark.color(QPalette::WindowText)) > 0.9);

    // A colour is moved no further than it must: already legible, it is kept.
    QCOMPARE(Legible(QColor(0, 0, 0), QColor(255, 255, 255), 4.5), QColor(0, 0, 0));
    for (const QColor& against :
         {QColor(255, 255, 255), QColor(0, 0, 0), QColor(118, 118, 118), QColor(48, 140, 198)}) {
        const QColor moved = Legible(QColor(48, 140, 198), against, 4.5);
        QVERIFY2(Contrast(moved, against) >= 4.5, qPrintable(against.name()));
    }
    QCOMPARE(Contrast(QColor(255, 255, 255), QColor(0, 0, 0)), 21.0);
    QVERIFY(qAbs(Contrast(QColor(118, 118, 118), QColor(255, 255, 255)) - 4.54) < 0.01);
}

void LookTest::everyTextAndGlyphStandsOutInEachPalette_data() {
    QTest::addColumn<int>("look");
    // Each palette is set while the window is open, after the light one it was made in.
    QTest::newRow("light") << 0;
    QTest::newRow("dark") << 1;
    QTest::newRow("high contrast black") << 2;
    QTest::newRow("high contrast white") << 3;
    // A desktop's scheme whose highlight is as light as its highlighted text, and whose
    // placeholder text is nearly its background: what the window draws itself must still read.
    QTest::newRow("washed-out highlight") << 4;
    QTest::newRow("dark desktop scheme, light highlight") << 5;
    QTest::newRow("light again") << 0;
}

void LookTest::everyTextAndGlyphStandsOutInEachPalette() {
    QFETCH(int, look);
    if (!FFixture) {
        FFixture = std::make_unique<FormFixture>();
    }
    FormFixture& f = *FFixture;
    TXvidForm& form = *f.form;
    if (!form.isVisible()) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Active, as selections are shown with the focus in a box.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    // Every control that shows a text, in a state that shows it (each row's queue ends in
    // another).
    const QStringList files{f.Input("a.avi"), f.Input("b.avi"), f.Input("c.avi")};
    form.OpenFromCommandLine(files);
    form.OutputEdit->setText(f.WorkFolder());
    form.FormatButtons->button(3)->setChecked(true);
    form.LogMemo->setPlainText(QStringLiteral("frame=  354 fps=347 q=28.0 size=    1280kB"));
    form.StopButton->setEnabled(true);
    form.OpenFolderButton->setEnabled(true);
    form.PauseButton->setEnabled(true);
    form.ProgressBar->setRange(0, 1000);
    form.ProgressBar->setFormat(QStringLiteral("1 of 3 · 58%"));
    const std::vector<TSystemLook> looks{TSystemLook{}, Dark(), HighContrast(true),
                                         HighContrast(false)};
    if (look < int(looks.size())) {
        ApplyLook(*qApp, looks[std::size_t(look)]);
    } else if (look == 5) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(BreezeLikeDark());
    } else {
        // Set as a desktop's scheme arrives, on Fusion; the next row's light look replaces it.
        QApplication::setStyle(QStringLiteral("Fusion"));
        QPalette washed = QApplication::style()->standardPalette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            washed.setColor(group, QPalette::Highlight, QColor(0xf4, 0xf4, 0xf4));
            washed.setColor(group, QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
            washed.setColor(group, QPalette::PlaceholderText, QColor(0xee, 0xee, 0xee));
        }
        QApplication::setPalette(washed);
    }
    QCoreApplication::processEvents();
    QCOMPARE(form.palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));
    if (look != 0 && look < int(looks.size())) {
        QCOMPARE(QApplication::style()->name(),
                 look == 1 ? QStringLiteral("fusion") : QStringLiteral("windows"));
    }

    struct TItem {
        QString name;
        QWidget* control;
        std::function<void()> takeAway;
        std::function<void()> putBack;
        std::function<void()> arrange = [] {};  // the state it is measured in
    };
    std::vector<TItem> items;
    auto text = [&items](QWidget* control, const std::function<QString()>& get,
                         const std::function<void(const QString&)>& set) {
        auto kept = std::make_shared<QString>();
        items.push_back({control->objectName(), control,
                         [=] {
                             *kept = get();
                             set(QString());
                         },
                         [=] { set(*kept); }});
    };
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (qobject_cast<QToolButton*>(button)) {
            continue;
        }
        text(
            button, [button] { return button->text(); },
            [button](const QString& t) { button->setText(t); });
    }
    for (QGroupBox* group : form.findChildren<QGroupBox*>()) {
        text(
            group, [group] { return group->title(); },
            [group](const QString& t) { group->setTitle(t); });
    }
    for (QLineEdit* edit : {form.OpenEdit, form.OutputEdit}) {
        text(
            edit, [edit] { return edit->text(); }, [edit](const QString& t) { edit->setText(t); });
    }
    for (QLabel* label : {static_cast<QLabel*>(form.URLLabel), form.QueueLabel}) {
        text(
            label, [label] { return label->text(); },
            [label](const QString& t) { label->setText(t); });
    }
    QPlainTextEdit* log = form.LogMemo;
    text(
        log, [log] { return log->toPlainText(); },
        [log](const QString& t) { log->setPlainText(t); });
    // The bar's text beside its fill and on it.
    for (int value : {0, 1000}) {
        QProgressBar* bar = form.ProgressBar;
        bar->setValue(value);
        const TInk ink = Measure(
            form, bar, [bar] { bar->setTextVisible(false); }, [bar] { bar->setTextVisible(true); });
        QVERIFY2(ink.pixels >= 20, qPrintable(QString::number(value)));
        QVERIFY2(ink.contrast >= 4.5,
                 qPrintable(QStringLiteral("bar at %1: %2").arg(value).arg(ink.contrast)));
    }
    // The glyphs, taken away by a clear picture of the same size.
    QPixmap clear(16, 16);
    clear.fill(Qt::transparent);
    for (QToolButton* button : form.findChildren<QToolButton*>()) {
        auto kept = std::make_shared<QIcon>();
        items.push_back({button->objectName(), button,
                         [button, kept, clear] {
                             *kept = button->icon();
                             button->setIcon(QIcon(clear));
                         },
                         [button, kept] { button->setIcon(*kept); }});
    }
    // The banner's name and picture, against the banner.
    items.push_back({QStringLiteral("LogoImage"), form.LogoImage,
                     [&form] { form.LogoImage->hide(); }, [&form] { form.LogoImage->show(); }});

    // Selected text, against the selection with blanks in place of the text: in the log with
    // the focus and without it, in each box with the focus.
    auto selected = [&items](const QString& name, QWidget* box, QWidget* focus,
                             const std::function<QString()>& get,
                             const std::function<void(const QString&)>& setAndSelect) {
        auto kept = std::make_shared<QString>();
        items.push_back({name, box,
                         [=] {
                             *kept = get();
                             setAndSelect(QString(kept->size(), QLatin1Char(' ')));
                         },
                         [=] { setAndSelect(*kept); },
                         [=] {
                             focus->setFocus();
                             setAndSelect(get());
                         }});
    };
    for (QLineEdit* edit : {form.OpenEdit, form.OutputEdit}) {
        selected(
            edit->objectName() + QStringLiteral(" selected"), edit, edit,
            [edit] { return edit->text(); },
            [edit](const QString& t) {
                edit->setText(t);
                edit->selectAll();
            });
    }
    for (QWidget* focus : std::initializer_list<QWidget*>{log, form.OpenEdit}) {
        selected(
            QStringLiteral("LogMemo selected, the focus on ") + focus->objectName(), log, focus,
            [log] { return log->toPlainText(); },
            [log](const QString& t) {
                log->setPlainText(t);
                log->selectAll();
            });
    }

    QVERIFY(items.size() > 30);
    QString lowest;
    double lowestContrast = 21;
    std::map<QWidget*, double> enabledContrast;
    for (const TItem& item : items) {
        QVERIFY2(item.control->isEnabled() && item.control->isVisible(), qPrintable(item.name));
        item.arrange();
        const TInk ink = Measure(form, item.control, item.takeAway, item.putBack);
        QVERIFY2(ink.pixels >= 20,
                 qPrintable(QStringLiteral("%1: nothing found drawn").arg(item.name)));
        QVERIFY2(ink.contrast >= 4.5,
                 qPrintable(QStringLiteral("%1: %2").arg(item.name).arg(ink.contrast)));
        enabledContrast.emplace(item.control, ink.contrast);
        if (ink.contrast < lowestContrast) {
            lowestContrast = ink.contrast;
            lowest = item.name;
        }
    }
    qInfo("%d texts and glyphs, the lowest contrast %.2f:1 (%s)", int(items.size()), lowestContrast,
          qPrintable(lowest));
    // The selections measured were there: each box with its selection and without it.
    for (QLineEdit* edit : {form.OpenEdit, form.OutputEdit}) {
        edit->setFocus();
        edit->selectAll();
        const TInk shown = Measure(
            form, edit, [edit] { edit->deselect(); }, [edit] { edit->selectAll(); });
        QVERIFY2(shown.pixels >= 200, qPrintable(edit->objectName()));
        edit->deselect();
    }
    log->setFocus();
    log->selectAll();
    QTextCursor cursor = log->textCursor();
    const TInk shown = Measure(
        form, log,
        [log, cursor] {
            QTextCursor none = cursor;
            none.clearSelection();
            log->setTextCursor(none);
        },
        [log, cursor] { log->setTextCursor(cursor); });
    QVERIFY(shown.pixels >= 200);
    cursor.clearSelection();
    log->setTextCursor(cursor);

    // A running queue's locked choices still say what it uses: readable, and fainter than
    // the same control unlocked.
    f.converter->running = true;
    QTest::mouseClick(form.ConvertButton, Qt::LeftButton);
    QTRY_VERIFY(!f.converter->started.empty() && !form.FormatRadioGroup->isEnabled());
    int lockedCount = 0;
    lowestContrast = 21;
    for (const TItem& item : items) {
        if (item.control->isEnabled() || !item.control->isVisible() ||
            !enabledContrast.count(item.control)) {
            continue;
        }
        ++lockedCount;
        item.arrange();
        const TInk ink = Measure(form, item.control, item.takeAway, item.putBack);
        const QString name = QStringLiteral("locked ") + item.name;
        QVERIFY2(ink.pixels >= 20, qPrintable(name + QStringLiteral(": nothing found drawn")));
        QVERIFY2(ink.contrast >= 4.5,
                 qPrintable(QStringLiteral("%1: %2").arg(name).arg(ink.contrast)));
        QVERIFY2(ink.contrast < 0.9 * enabledContrast[item.control],
                 qPrintable(QStringLiteral("%1: %2, unlocked %3")
                                .arg(name)
                                .arg(ink.contrast)
                                .arg(enabledContrast[item.control])));
        if (ink.contrast < lowestContrast) {
            lowestContrast = ink.contrast;
            lowest = name;
        }
    }
    // The two directions, the group's title and its 14 kinds, Convert, Open Folder, the folder
    // glyphs.
    QVERIFY2(lockedCount >= 19, qPrintable(QString::number(lockedCount)));
    qInfo("%d locked, the lowest contrast %.2f:1 (%s)", lockedCount, lowestContrast,
          qPrintable(lowest));
    form.StopButton->click();
    f.converter->running = false;
    QTRY_VERIFY(form.ConvertButton->isEnabled());
}

// A style sheet given to the program (-stylesheet) colours the bar's text itself, whatever the
// palette says: the bar's text is still chosen against what it is drawn on.
void LookTest::theBarsTextReadsUnderAnApplicationStyleSheet() {
    FFixture.reset();  // a window of its own, as the sheet is the application's
    ApplyLook(*qApp, TSystemLook{});
    qApp->setStyleSheet(QStringLiteral("QWidget { background-color: #202020; color: #e0e0e0; }"));
    struct TUnset {
        ~TUnset() { qApp->setStyleSheet(QString()); }
    } unset;
    FormFixture f;
    TXvidForm& form = *f.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QProgressBar* bar = form.ProgressBar;
    bar->setRange(0, 1000);
    bar->setFormat(QStringLiteral("1 of 3 · 58%"));
    for (int value : {0, 500, 1000}) {
        bar->setValue(value);
        const TInk ink = Measure(
            form, bar, [bar] { bar->setTextVisible(false); }, [bar] { bar->setTextVisible(true); });
        QVERIFY2(ink.pixels >= 20, qPrintable(QString::number(value)));
        QVERIFY2(ink.contrast >= 4.5,
                 qPrintable(QStringLiteral("bar at %1: %2").arg(value).arg(ink.contrast)));
    }
}

#ifdef _WIN32
// The apps' theme set as Windows sets it, and the message that follows it, while the program
// runs; then set back.
void LookTest::theSettingIsFollowedWhileOpen() {
    const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    auto setLight = [key](DWORD light) {
        return RegSetKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme", REG_DWORD, &light,
                               sizeof(light)) == ERROR_SUCCESS;
    };
    MSG immersive{};
    immersive.message = WM_SETTINGCHANGE;
    immersive.lParam = reinterpret_cast<LPARAM>(L"ImmersiveColorSet");
    QVERIFY(IsLookChange(&immersive));
    immersive.lParam = reinterpret_cast<LPARAM>(L"Policy");
    QVERIFY(!IsLookChange(&immersive));

    DWORD before = 1;
    DWORD size = sizeof(before);
    const bool hadValue = RegGetValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme",
                                       RRF_RT_REG_DWORD, nullptr, &before, &size) == ERROR_SUCCESS;
    ApplyLook(*qApp, TSystemLook{});
    const QString platformStyle = QApplication::style()->name();
    const bool wasHighContrast = ReadSystemLook().highContrast;
    QVERIFY(setLight(1));
    FollowSystemLook(*qApp);
    QVERIFY(setLight(0));
    QVERIFY(ReadSystemLook().dark);
    // A message with no pointer in it, which a thread may post to itself.
    QVERIFY(PostThreadMessageW(GetCurrentThreadId(), WM_SYSCOLORCHANGE, 0, 0));
    if (!wasHighContrast) {
        QTRY_COMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        QTRY_VERIFY(RelativeLuminance(QApplication::palette().color(QPalette::Window)) < 0.05);
    }
    QVERIFY(setLight(1));
    QVERIFY(PostThreadMessageW(GetCurrentThreadId(), WM_SYSCOLORCHANGE, 0, 0));
    if (!wasHighContrast) {
        QTRY_COMPARE(QApplication::style()->name(), platformStyle);
    }
    if (hadValue) {
        QVERIFY(setLight(before));
    } else {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme");
    }
}
#endif

QTEST_MAIN(LookTest)
#include "LookTest.moc"
