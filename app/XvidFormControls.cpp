// Building the window's controls: each in its place, named, connected to its handler.
#include <QButtonGroup>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "Artwork.h"
#include "Assets.h"
#include "ClickLabel.h"
#include "Utf8.h"
#include "XvidUnit.h"
#include "base/Settings.h"
#include "output/OutputNaming.h"

namespace {

constexpr int kClientWidth = 494;
constexpr int kPollIntervalMs = 100;

constexpr QPalette::ColorGroup kColourGroups[] = {QPalette::Active, QPalette::Inactive,
                                                  QPalette::Disabled};

// Background of read-only boxes: the button face, as the rest of the window. Set again at each
// change of the palette, since a colour set on a widget is not replaced by the new palette's.
void UseButtonFace(QWidget* widget, const QPalette& window) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : kColourGroups) {
        palette.setColor(group, QPalette::Base, window.color(group, QPalette::Button));
    }
    widget->setPalette(palette);
}

// colour as drawn over background, opaque.
QColor Over(const QColor& colour, const QColor& background) {
    const double a = colour.alphaF();
    return QColor::fromRgbF(float(colour.redF() * a + background.redF() * (1 - a)),
                            float(colour.greenF() * a + background.greenF() * (1 - a)),
                            float(colour.blueF() * a + background.blueF() * (1 - a)));
}

// A bar that draws its own text, on its fill in a colour chosen against the fill as drawn,
// beside it against the groove: a style sheet's style draws the text in the sheet's colour
// whatever the fill's is.
class TProgressBar : public QProgressBar {
  public:
    using QProgressBar::QProgressBar;

  protected:
    void paintEvent(QPaintEvent* event) override {
        (void)event;
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        const QString text = option.textVisible ? option.text : QString();
        option.textVisible = false;
        const qreal ratio = devicePixelRatioF();
        QImage face((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        face.setDevicePixelRatio(ratio);
        face.fill(Qt::transparent);
        {
            QPainter painter(&face);
            style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
        }
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), face);
        if (text.isEmpty()) {
            return;
        }
        const QRect contents =
            style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
        const double span =
            maximum() > minimum()
                ? std::clamp(double(value() - minimum()) / (maximum() - minimum()), 0.0, 1.0)
                : 0.0;
        QRect fill = contents;
        fill.setWidth(int(contents.width() * span + 0.5));
        if (layoutDirection() == Qt::RightToLeft) {
            fill.moveRight(contents.right());
        }
        const QRegion beside = QRegion(rect()).subtracted(fill);
        // What is drawn at the middle of each, over the window where the face lets it through.
        auto drawnAt = [&](const QRect& area) {
            const QPoint middle = (QPointF(area.center()) * ratio).toPoint();
            return Over(face.pixelColor(middle), palette().color(QPalette::Window));
        };
        const QRect label = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this);
        const int flags = int(option.textAlignment) | Qt::AlignVCenter | Qt::TextSingleLine;
        if (!fill.isEmpty()) {
            painter.setClipRect(fill);
            painter.setPen(Legible(palette().color(QPalette::HighlightedText), drawnAt(fill), 5.0));
            painter.drawText(label, flags, text);
        }
        QRect rest = contents;
        if (layoutDirection() == Qt::RightToLeft) {
            rest.setRight(fill.left() - 1);
        } else {
            rest.setLeft(fill.right() + 1);
        }
        if (!rest.isEmpty()) {
            painter.setClipRegion(beside);
            painter.setPen(Legible(palette().color(QPalette::Text), drawnAt(rest), 5.0));
            painter.drawText(label, flags, text);
        }
    }
};

QToolButton* MakeFolderButton(QWidget* parent, const QString& name, const QString& glyph) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    // Relative to the group box. The edit box beside it ends at 14 + 408 = 422 in both groups,
    // which leaves a gap of six pixels.
    button->setGeometry(428, 27, 23, 22);
    button->setIcon(AssetIcon(glyph));
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& caption,
                     const QRect& geometry) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    return group;
}

}  // namespace

void TXvidForm::CreateControls() {
    URLLabel = new TClickLabel(FromUtf8(job::kProductAddress), this);
    URLLabel->setObjectName(QStringLiteral("URLLabel"));
    URLLabel->setGeometry(16, 543, 114, 13);
    QFont underlined = URLLabel->font();
    underlined.setUnderline(true);
    URLLabel->setFont(underlined);
    URLLabel->setCursor(Qt::PointingHandCursor);
    connect(URLLabel, &TClickLabel::clicked, this,
            [this] { Guarded([this] { URLLabelClick(); }); });

    CreateBanner();
    CreateButtons();
    CreateFormatGroup();
    CreateOpenGroup();
    CreateOutputGroup();
    CreateLogGroup();
    CreateDirectionPanel();
    CreateJobControls();
    CreateLongJobControls();
    SetTabOrder();
    ShowLook();

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(kPollIntervalMs);
    connect(Timer, &QTimer::timeout, this, &TXvidForm::TimerTimer);
    Timer->start();

    OpenEdit->setFocus();
}

void TXvidForm::CreateBanner() {
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kClientWidth, 66);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    LogoImage = new QLabel(this);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->setGeometry(33, 15, 266, 46);
    LogoImage->setAttribute(Qt::WA_TranslucentBackground);
}

void TXvidForm::ShowLook() {
    const QPalette& window = palette();
    const qreal ratio = devicePixelRatioF();
    Image1->setPixmap(BannerPixmap(window, kClientWidth, Image1->height(), ratio));
    LogoImage->setPixmap(LogoPixmap(window, ratio));
    UseButtonFace(OutputEdit, window);
    UseButtonFace(LogMemo, window);

    // The bar's text is drawn in the highlighted text colour on its fill and in the text
    // colour beside it: the fill is made to stand out from the one, the text from the other.
    QPalette bar = ProgressBar->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        bar.setColor(group, QPalette::Highlight,
                     Legible(window.color(group, QPalette::Highlight),
                             window.color(group, QPalette::HighlightedText), 5.0));
        bar.setColor(
            group, QPalette::Text,
            Legible(window.color(group, QPalette::Text), window.color(group, QPalette::Base), 5.0));
    }
    ProgressBar->setPalette(bar);

    // A placeholder's colour is the text's made faint, which may fall below a readable contrast.
    QPalette queue = QueueLabel->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor base = window.color(group, QPalette::Base);
        queue.setColor(
            group, QPalette::PlaceholderText,
            Legible(Over(window.color(group, QPalette::PlaceholderText), base), base, 5.0));
    }
    QueueLabel->setPalette(queue);

    // Selected text is drawn in the highlighted text colour on the highlight: the highlight is
    // made to stand out from it, as the bar's fill is.
    for (QWidget* box : std::initializer_list<QWidget*>{OpenEdit, OutputEdit, LogMemo}) {
        QPalette selection = box->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            selection.setColor(group, QPalette::Highlight,
                               Legible(window.color(group, QPalette::Highlight),
                                       window.color(group, QPalette::HighlightedText), 5.0));
        }
        box->setPalette(selection);
    }

    // What a running queue locks still says which kind and direction it uses: the disabled
    // text is fainter than the enabled, but readable.
    // A margin over the bar's 5, for the faces a style shades.
    const QColor locked[] = {LockedText(window, QPalette::WindowText, 5.5),
                             LockedText(window, QPalette::Text, 5.5),
                             LockedText(window, QPalette::ButtonText, 5.5)};
    for (QWidget* control : findChildren<QWidget*>()) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText, locked[0]);
        palette.setColor(QPalette::Disabled, QPalette::Text, locked[1]);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, locked[2]);
        control->setPalette(palette);
    }
}

// A push button of the window whose click runs handler. No button answers Enter or Escape
// on the window's behalf.
QPushButton* TXvidForm::MakeButton(const QString& name, const QString& caption,
                                   const QRect& geometry, void (TXvidForm::*handler)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setDefault(false);
    // The window is the connection's context object, so the lambda is not called once the window
    // is gone. The member pointer is captured by value, as handler itself ends with this call.
    connect(button, &QPushButton::clicked, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    return button;
}

void TXvidForm::CreateButtons() {
    // The "&" makes the next letter the button's Alt shortcut. A translation carries its own "&",
    // so two captions of one language should not mark the same letter.
    ConvertButton = MakeButton(QStringLiteral("ConvertButton"), tr("&Convert"),
                               QRect(307, 538, 75, 25), &TXvidForm::ConvertButtonClick);
    ExitButton = MakeButton(QStringLiteral("ExitButton"), tr("&Exit"), QRect(399, 538, 75, 25),
                            &TXvidForm::ExitButtonClick);
}

void TXvidForm::CreateFormatGroup() {
    FormatRadioGroup = MakeGroup(this, QStringLiteral("FormatRadioGroup"), tr("Output Formats"),
                                 QRect(16, 192, 463, 73));
    // Each button's id is its index in kFormatNames, so the checked id leads straight back to the
    // format. None is checked here, and checkedButton() is null until one is.
    FormatButtons = new QButtonGroup(FormatRadioGroup);
    FormatButtons->setExclusive(true);
    // Eight columns of 56 pixels, two items each, filled top to bottom, then left to right.
    constexpr int kColumnWidth = (463 - 10) / 8;
    for (int index = 0; index < int(job::kFormatNames.size()); ++index) {
        auto* item =
            new QRadioButton(FromUtf8(job::kFormatNames[std::size_t(index)]), FormatRadioGroup);
        item->setObjectName(QStringLiteral("FormatItem%1").arg(index));
        // The seventh column's captions may run on into the empty eighth column.
        const int columns = index / 2 == 6 ? 2 : 1;
        // Index 5 is column 2, row 1: x = 8 + 2 * 56 = 120, y = 22 + 24 = 46, width 54. Index 12
        // is column 6: x = 344 and width 110, so it ends at 454, inside the group's 463. A
        // fifteenth name would start at x = 400, underneath the wide captions of that column, so
        // the layout holds 14 names at most.
        item->setGeometry(8 + (index / 2) * kColumnWidth, 22 + (index % 2) * 24,
                          columns * kColumnWidth - 2, 20);
        FormatButtons->addButton(item, index);
        item->installEventFilter(this);
    }
}

// The format group is one tab stop: tabbing into it lands on the checked kind, if any.
bool TXvidForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QAbstractButton* checked = FormatButtons->checkedButton();
        // Focus by mouse, arrow key or shortcut is left alone, or no other format could be
        // reached. The call to setFocus sends a FocusIn to the checked button, which comes through
        // this filter again; the comparison with watched lets that one pass and so ends the
        // redirection. Returning true keeps the first button from handling the focus it has just
        // lost.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && checked &&
            checked != watched) {
            checked->setFocus(reason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TXvidForm::CreateOpenGroup() {
    OpenGroupBox =
        MakeGroup(this, QStringLiteral("OpenGroupBox"), tr("Xvid File"), QRect(16, 112, 463, 65));
    OpenSpeedButton =
        MakeFolderButton(OpenGroupBox, QStringLiteral("OpenSpeedButton"), "folder-open");
    connect(OpenSpeedButton, &QToolButton::clicked, this,
            [this] { Guarded([this] { OpenSpeedButtonClick(); }); });
    // The folder buttons take no focus, as picture buttons do; the keyboard has shortcuts.
    OpenSpeedButton->setShortcut(QKeySequence::Open);
    OpenSpeedButton->setToolTip(
        tr("Choose the video file (%1)")
            .arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)));
    // The button shows an icon and no text, so a screen reader needs a name for it.
    OpenSpeedButton->setAccessibleName(tr("Choose the video file"));

    OpenEdit = new QLineEdit(OpenGroupBox);
    OpenEdit->setObjectName(QStringLiteral("OpenEdit"));
    OpenEdit->setGeometry(14, 28, 408, 21);

    // Shown only while several files are chosen; typing a path of one's own replaces them.
    QueueLabel = new QLabel(OpenEdit);
    QueueLabel->setObjectName(QStringLiteral("QueueLabel"));
    QueueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QueueLabel->setTextFormat(Qt::PlainText);
    QueueLabel->setForegroundRole(QPalette::PlaceholderText);
    QueueLabel->setAccessibleName(tr("Files to convert"));
    QueueLabel->hide();
    // textEdited is emitted for the user's typing and not for setText(), so a path the program
    // writes into the box does not discard the chosen files.
    connect(OpenEdit, &QLineEdit::textEdited, this,
            [this] { Guarded([this] { ForgetChosenFiles(); }); });
}

void TXvidForm::CreateOutputGroup() {
    OutputGroupBox = MakeGroup(this, QStringLiteral("OutputGroupBox"), tr("Output Folder"),
                               QRect(16, 272, 463, 65));
    OutputSpeedButton =
        MakeFolderButton(OutputGroupBox, QStringLiteral("OutputSpeedButton"), "folder-closed");
    connect(OutputSpeedButton, &QToolButton::clicked, this,
            [this] { Guarded([this] { OutputSpeedButtonClick(); }); });
    const QKeySequence chooseFolder(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    OutputSpeedButton->setShortcut(chooseFolder);
    OutputSpeedButton->setToolTip(
        tr("Choose the output folder (%1)").arg(chooseFolder.toString(QKeySequence::NativeText)));
    OutputSpeedButton->setAccessibleName(tr("Choose the output folder"));

    OutputEdit = new QLineEdit(OutputGroupBox);
    OutputEdit->setObjectName(QStringLiteral("OutputEdit"));
    OutputEdit->setGeometry(14, 28, 408, 21);
    OutputEdit->setReadOnly(true);
}

void TXvidForm::CreateLogGroup() {
    LogGroupBox =
        MakeGroup(this, QStringLiteral("LogGroupBox"), tr("Convert Log"), QRect(16, 352, 463, 177));
    LogMemo = new QPlainTextEdit(LogGroupBox);
    LogMemo->setObjectName(QStringLiteral("LogMemo"));
    LogMemo->setGeometry(16, 24, 431, 137);
    LogMemo->setReadOnly(true);
    LogMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    LogMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LogMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LogMemo->setTabChangesFocus(true);
    // The log only grows during a job; an undo history would double its memory.
    LogMemo->setUndoRedoEnabled(false);
    // Keep the caret visible in a read-only box, as a memo does.
    LogMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TXvidForm::CreateDirectionPanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 66, kClientWidth, 30);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAccessibleName(tr("Direction"));

    RadioButton1 = new QRadioButton(tr("Xvid to Video"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(22, 7, 113, 17);
    // Checked before the toggled signals are connected below, so the handler does not run during
    // construction, while the progress bar and the job buttons do not exist yet.
    RadioButton1->setChecked(true);

    // Radio buttons with the same parent exclude each other, so sharing Panel1 is enough and no
    // button group is needed.
    RadioButton2 = new QRadioButton(tr("Video to Xvid"), Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(121, 8, 113, 17);

    // Runs when either button becomes checked, not on a click on the checked one.
    for (QRadioButton* button : {RadioButton1, RadioButton2}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // A switch emits toggled twice, with false from the button left and true from the one
            // chosen; the test makes that a single call of the handler.
            if (checked) {
                Guarded([this] { RadioButton2Click(); });
            }
        });
    }
}

void TXvidForm::CreateJobControls() {
    // In the direction panel, right of the direction buttons.
    ProgressBar = new TProgressBar(Panel1);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(250, 6, 182, 18);
    ProgressBar->setAlignment(Qt::AlignCenter);
    ProgressBar->setAccessibleName(tr("Progress"));

    // In the bottom row, between the web link and Convert.
    StopButton = MakeButton(QStringLiteral("StopButton"), tr("&Stop"), QRect(150, 538, 70, 25),
                            &TXvidForm::StopButtonClick);
    OpenFolderButton = MakeButton(QStringLiteral("OpenFolderButton"), tr("&Open Folder"),
                                  QRect(225, 538, 77, 25), &TXvidForm::OpenFolderButtonClick);
    OpenFolderButton->setToolTip(tr("Show the converted file's folder"));
    StopButton->setEnabled(false);
    OpenFolderButton->setEnabled(false);
    ShowNoOutcome();

    // Files dropped anywhere on the window are taken by the window, not by an edit box.
    setAcceptDrops(true);
    OpenEdit->setAcceptDrops(false);
    OutputEdit->setAcceptDrops(false);
    LogMemo->setAcceptDrops(false);
}

void TXvidForm::SetTabOrder() {
    // The format items follow in the order they were added, down each column and then to the
    // right. The folder buttons are left out, since they take no focus.
    QList<QWidget*> chain{OpenEdit};
    for (QAbstractButton* item : FormatButtons->buttons()) {
        chain << item;
    }
    chain << OutputEdit << LogMemo << StopButton << OpenFolderButton << ConvertButton << ExitButton
          << RadioButton1 << RadioButton2 << PauseButton << WhenDoneButton;
    // Each call links one neighbour to the next, so the pairs have to be set from front to back;
    // disabled buttons keep their place and are skipped while tabbing.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        setTabOrder(chain[i], chain[i + 1]);
    }
}
