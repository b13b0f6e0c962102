/*
 * Implements the keyword-colour and guide-line dialogs over KeywordValues and GuideLineValues.
 * CKeyWordDlg edits ten keywords with their case and separation options, and twelve colours: 0 to
 * 9 for the keywords, 10 for the search text and 11 for the line-number strip. KeywordColourPanel
 * previews those colours by painting straight from the same values object, so the dialog copies
 * its fields in with takeFields before anything reads or repaints them. CLineDlg edits the guide
 * line's visibility, column and colour, and GuideSample paints that colour through a reference to
 * the values' field. Colours are ints with red in the low byte.
 */
#include "displaydialogs.h"

#include "dialogcontrols.h"
#include "display/displayvalues.h"
#include "guidialoghost.h"
#include "ui/window/highlightpainter.h"
#include "ui/window/palettecolours.h"
#include "updownfield.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

namespace vorlane {

namespace {

// Red goes in bits 0 to 7, green in 8 to 15 and blue in 16 to 23: red 0x12, green 0x34 and blue
// 0x56 give 0x563412.
int toBgr(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The system colour chooser from `colour`; true when a colour was chosen.
bool chooseBgr(QWidget *parent, int &colour)
{
    // getColor returns an invalid colour when the chooser is cancelled; colour is then left as it
    // was.
    const QColor c = QColorDialog::getColor(bgrColour(colour), parent);
    if (!c.isValid())
        return false;
    colour = toBgr(c);
    return true;
}

QPushButton *numberedButton(QWidget *parent, int id, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::number(id));
    // Not auto-default, so giving one of these buttons focus does not move Enter away from the
    // dialog's OK.
    b->setAutoDefault(false);
    return b;
}

// The view's font, for the previews; the dialog's own without a view.
QFont viewFontOf(QWidget *parent)
{
    if (parent) {
        // findChild searches all descendants of parent. With no scroll area named "view", or with
        // no parent, a default QFont is used.
        if (auto *view = parent->findChild<QAbstractScrollArea *>(QStringLiteral("view")))
            return view->font();
    }
    return QFont();
}

QString firstLine(QString s)
{
    // Cuts at the first CR or LF, so "ab\r\ncd" gives "ab", and a text that starts with a line
    // break gives an empty string.
    const qsizetype br = s.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (br >= 0)
        s.truncate(br);
    return s;
}

} // namespace

// ---- the colour panel ----

KeywordColourPanel::KeywordColourPanel(KeywordValues &values, const QFont &viewFont,
                                       QWidget *parent)
    : QWidget(parent), m_v(values), m_font(viewFont)
{
    setObjectName(QString::number(KeywordValues::kPanelFrame));
}

QSize KeywordColourPanel::sizeHint() const
{
    // The hint is taken from the last swatch: swatchRect(11) spans x 8 to 55 and y 304 to 319, so
    // the hint is 64 by 327.
    const QRect last = swatchRect(11);
    return QSize(last.right() + 9, last.bottom() + 8);
}

QString KeywordColourPanel::previewText(int k) const
{
    // The line-number swatch shows a fixed digit sample and not text from the values.
    if (k == 11)
        return QStringLiteral(" 12345");
    const QFontMetrics fm(m_font);
    // swatchPreview receives the width of 'm' in the view font and a function that measures text
    // in that same font, which is the font paintEvent draws with.
    const int ref = fm.horizontalAdvance(u'm');
    // Index 10 previews the search text; indices 0 to 9 preview the matching keyword.
    const QString &text = k == 10 ? m_v.searchText : m_v.keywords[k];
    return swatchPreview(text, ref,
                         [&fm](QStringView s) { return fm.horizontalAdvance(s.toString()); });
}

void KeywordColourPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The previews look as the note and the line-number strip show them: the note's own
    // background and text colour around and over the swatches.
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setFont(m_font);
    const QFontMetrics fm(m_font);
    for (int k = 0; k < 12; ++k) {
        const QRect r = swatchRect(k);
        // The strip swatch is filled with a background that lineNumberBackground derives from the
        // stored colour and the palette, and its text colour is picked against that fill. The
        // other swatches use their stored colour directly with the palette's Text colour.
        if (k == 11) {
            const QColor strip = lineNumberBackground(m_v.colours[k], palette());
            p.fillRect(r, strip);
            p.setPen(textColourOn(strip, palette().color(QPalette::WindowText)));
        } else {
            p.fillRect(r, bgrColour(m_v.colours[k]));
            p.setPen(palette().color(QPalette::Text));
        }
        // The baseline is the swatch top plus the font ascent, so the text starts at the swatch's
        // top edge, one pixel in from its left.
        p.drawText(QPoint(r.left() + 1, r.top() + fm.ascent()), previewText(k));
    }
}

void KeywordColourPanel::mousePressEvent(QMouseEvent *event)
{
    // A left click anywhere on the panel emits clicked, and the event is still passed on to
    // QWidget.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}

// ---- CKeyWordDlg ----

CKeyWordDlg::CKeyWordDlg(KeywordValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection),
      m_v(values),
      m_viewSelection(context.viewSelection)
{
    setWindowTitle(KeywordValues::caption());
    auto *top = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("キーワード"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("大文字・\n小文字\nを区別"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("前後\n分離"), this), 0, 3);
    for (int i = 0; i < 10; ++i) {
        // The row number is padded to two characters, so 1 shows as " 1" and 10 as "10".
        grid->addWidget(new QLabel(QStringLiteral("%1").arg(i + 1, 2), this), i + 1, 0);
        m_keywords[i] = numberedEdit(this, KeywordValues::kFirstKeywordEdit + i);
        // The dialog filters these fields' key presses so that Tab can type a tab character (see
        // eventFilter).
        m_keywords[i]->installEventFilter(this);
        grid->addWidget(m_keywords[i], i + 1, 1);
        m_case[i] = numberedCheck(this, KeywordValues::kFirstCaseCheck + i, QString());
        grid->addWidget(m_case[i], i + 1, 2, Qt::AlignCenter);
        // The separation check boxes take their numbers from a table, unlike the running offsets
        // of the other columns.
        m_separated[i] = numberedCheck(this, KeywordValues::kSeparatedChecks[i], QString());
        grid->addWidget(m_separated[i], i + 1, 3, Qt::AlignCenter);
        auto *colour =
            numberedButton(this, KeywordValues::kFirstColourButton + i, QStringLiteral("色調整"));
        // Each colour button captures its row, so it edits colours[i] for keyword i.
        connect(colour, &QPushButton::clicked, this, [this, i] { chooseColour(i); });
        grid->addWidget(colour, i + 1, 4);
    }
    left->addLayout(grid);

    auto *search = new QHBoxLayout;
    m_searchHighlight = numberedCheck(this, KeywordValues::kSearchHighlightCheck,
                                      QStringLiteral("検索文字に背景色を付ける"));
    search->addWidget(m_searchHighlight);
    auto *searchColour =
        numberedButton(this, KeywordValues::kSearchColourButton, QStringLiteral("色調整"));
    connect(searchColour, &QPushButton::clicked, this, [this] { chooseColour(10); });
    search->addWidget(searchColour);
    left->addLayout(search);

    auto *strip = new QHBoxLayout;
    strip->addWidget(new QLabel(QStringLiteral("行番号の背景色"), this));
    auto *stripColour =
        numberedButton(this, KeywordValues::kLineNumberColourButton, QStringLiteral("色調整"));
    connect(stripColour, &QPushButton::clicked, this, [this] { chooseColour(11); });
    strip->addWidget(stripColour);
    strip->addStretch();
    left->addLayout(strip);

    m_oneCharacter = numberedCheck(this, KeywordValues::kOneCharacterCheck,
                                   QStringLiteral("キーワード・検索文字が１文字のとき"));
    left->addWidget(m_oneCharacter);
    left->addWidget(
        new QLabel(QStringLiteral("異体字セレクターや結合記号等の違いを無視する"), this));

    auto *buttons = new QHBoxLayout;
    auto *clear =
        numberedButton(this, KeywordValues::kClearAllButton, QStringLiteral("すべて削除"));
    connect(clear, &QPushButton::clicked, this, &CKeyWordDlg::clearAll);
    auto *reset =
        numberedButton(this, KeywordValues::kResetColoursButton, QStringLiteral("全色リセット"));
    connect(reset, &QPushButton::clicked, this, &CKeyWordDlg::resetColours);
    buttons->addWidget(clear);
    buttons->addWidget(reset);
    left->addLayout(buttons);
    const ButtonRow closing = buttonRow(this, ClosingButtons::OkCancel);
    m_ok = closing.ok;
    left->addLayout(closing.layout);
    top->addLayout(left);

    // The panel reads m_v directly, so it shows only what takeFields has already copied in.
    m_panel = new KeywordColourPanel(m_v, viewFontOf(context.parent), this);
    m_panel->setFixedSize(m_panel->sizeHint());
    // Clicking the panel copies the fields in and repaints, which refreshes the previews after
    // typing.
    connect(m_panel, &KeywordColourPanel::clicked, this, [this] {
        takeFields();
        m_panel->update();
    });
    top->addWidget(m_panel, 0, Qt::AlignTop);
    // OK is filtered too, for the digit shortcut in eventFilter.
    m_ok->installEventFilter(this);
}

void CKeyWordDlg::load()
{
    for (int i = 0; i < 10; ++i) {
        m_keywords[i]->setText(m_v.keywords[i]);
        m_case[i]->setChecked(m_v.distinguish[i]);
        m_separated[i]->setChecked(m_v.separate[i]);
    }
    m_searchHighlight->setChecked(m_v.searchHighlight);
    m_oneCharacter->setChecked(m_v.oneCharacterKeyWord);
    m_panel->update();
    m_keywords[0]->setFocus();
}

// Colours are not read from any widget: they live only in m_v and are changed by chooseColour and
// resetColours.
void CKeyWordDlg::takeFields()
{
    for (int i = 0; i < 10; ++i) {
        m_v.keywords[i] = m_keywords[i]->text();
        m_v.distinguish[i] = m_case[i]->isChecked();
        m_v.separate[i] = m_separated[i]->isChecked();
    }
    m_v.searchHighlight = m_searchHighlight->isChecked();
    m_v.oneCharacterKeyWord = m_oneCharacter->isChecked();
}

bool CKeyWordDlg::store()
{
    takeFields();
    return true;
}

void CKeyWordDlg::clearAll()
{
    // Copying the fields first keeps any edits that clearKeywords leaves alone. load then puts the
    // result back into the widgets and repaints the panel.
    takeFields();
    m_v.clearKeywords();
    load();
}

void CKeyWordDlg::resetColours()
{
    // takeFields copies only text and check boxes, so running it after the reset keeps the reset
    // colours and also keeps the typed fields.
    m_v.resetColours();
    takeFields();
    m_panel->update();
}

void CKeyWordDlg::chooseColour(int k)
{
    // The fields are copied and the panel repainted before the modal chooser opens, so the
    // previews show the current text. A second repaint follows only when a colour was chosen.
    takeFields();
    m_panel->update();
    if (chooseBgr(this, m_v.colours[k]))
        m_panel->update();
}

bool CKeyWordDlg::eventFilter(QObject *watched, QEvent *event)
{
    // The keyword fields take tab characters: Tab types one, Ctrl+Tab moves on (and
    // Ctrl+Shift+Tab back).
    if (event->type() == QEvent::KeyPress
        && std::find(m_keywords.begin(), m_keywords.end(), watched) != m_keywords.end()) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keypad flags are masked out so that they do not make an otherwise plain Tab look
        // modified.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Tab && mods == Qt::NoModifier) {
            static_cast<QLineEdit *>(watched)->insert(QStringLiteral("\t"));
            return true;
        }
        if (key->key() == Qt::Key_Tab && mods == Qt::ControlModifier) {
            focusNextChild();
            return true;
        }
        // Shift+Tab arrives as Key_Backtab, so any Backtab with Ctrl held moves the focus back.
        if (key->key() == Qt::Key_Backtab && (mods & Qt::ControlModifier)) {
            focusPreviousChild();
            return true;
        }
    }
    // A digit typed on the OK button puts the view's selection into keyword field 1 to 10.
    if (watched == m_ok && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            // Digits 1 to 9 pick fields 0 to 8 and 0 picks field 9: Key_3 gives 2 and Key_0 gives
            // 9.
            const int field = key == Qt::Key_0 ? 9 : key - Qt::Key_1;
            // Only the first line of the view's selection is used. With no selection function, or
            // with an empty first line, the fields stay as they are.
            const QString line = firstLine(m_viewSelection ? m_viewSelection() : QString());
            if (!line.isEmpty()) {
                // Selecting everything first makes insert replace the field's whole text.
                m_keywords[field]->selectAll();
                m_keywords[field]->insert(line);
            }
        }
    }
    // Digit keys on OK are not consumed here; they go on to ToolDialog::eventFilter.
    return ToolDialog::eventFilter(watched, event);
}

// ---- CLineDlg ----

GuideSample::GuideSample(int &colour, QWidget *parent) : QWidget(parent), m_colour(colour)
{
    setObjectName(QString::number(GuideLineValues::kSampleFrame));
}

void GuideSample::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The note's background, as the guide line is drawn over the note.
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(QPen(bgrColour(m_colour), 1));
    const int x = width() / 2;
    // The line runs through the horizontal centre, inset 5 pixels at the top and bottom: on the
    // 48-pixel sample it goes from y 5 to y 42.
    p.drawLine(x, 5, x, height() - 6);
}

CLineDlg::CLineDlg(GuideLineValues &values, const DialogContext &context)
    : ToolDialog(values, context.parent, context.viewSelection), m_v(values)
{
    setWindowTitle(GuideLineValues::caption());
    auto *top = new QVBoxLayout(this);
    m_show =
        numberedCheck(this, GuideLineValues::kShowCheck, QStringLiteral("行末基準線を表示する"));
    top->addWidget(m_show);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("表示半角位置"), this));
    m_position =
        new UpDownField(GuideLineValues::kMinPosition, GuideLineValues::kMaxPosition, this);
    m_position->setObjectName(QString::number(GuideLineValues::kPositionEdit));
    row->addWidget(m_position);
    m_caret = numberedButton(this, GuideLineValues::kCaretButton, QStringLiteral("カーソル位置"));
    connect(m_caret, &QPushButton::clicked, this, &CLineDlg::takeCaretColumn);
    row->addWidget(m_caret);
    top->addLayout(row);

    auto *colours = new QHBoxLayout;
    auto *choose = numberedButton(this, GuideLineValues::kColourButton, QStringLiteral("色調整"));
    connect(choose, &QPushButton::clicked, this, [this] {
        // The chooser writes straight into m_v.colour, which the sample holds by reference, so an
        // update is enough to show the new colour.
        if (chooseBgr(this, m_v.colour))
            m_sample->update();
    });
    auto *reset =
        numberedButton(this, GuideLineValues::kColourResetButton, QStringLiteral("色リセット"));
    connect(reset, &QPushButton::clicked, this, &CLineDlg::resetColour);
    // The sample keeps a reference to m_v.colour, so m_v must outlive it.
    m_sample = new GuideSample(m_v.colour, this);
    m_sample->setFixedSize(48, 48);
    colours->addWidget(choose);
    colours->addWidget(reset);
    colours->addWidget(m_sample);
    colours->addStretch();
    top->addLayout(colours);
    const ButtonRow closing = buttonRow(this, ClosingButtons::OkCancel);
    m_ok = closing.ok;
    top->addLayout(closing.layout);
}

void CLineDlg::load()
{
    m_show->setChecked(m_v.show);
    // As stored, even out of range: OK then says what the field takes.
    m_position->setDigits(m_v.positionText);
    // The caret button is enabled only when the values report that the caret column can be used.
    m_caret->setEnabled(m_v.caretColumnUsable());
    m_sample->update();
}

bool CLineDlg::store()
{
    m_v.show = m_show->isChecked();
    m_v.positionText = m_position->digits();
    return true; // the check of the values refuses, with its message, what is out of range
}

void CLineDlg::takeCaretColumn()
{
    // Copies the visibility check into the values, puts the caret column into the field and moves
    // focus to OK, the default button.
    m_v.show = m_show->isChecked();
    m_position->setNumber(m_v.caretColumn);
    m_ok->setFocus();
}

void CLineDlg::resetColour()
{
    // Only the colour is reset; the visibility and the column field keep their values.
    m_v.colour = GuideLineValues::kDefaultColour;
    m_sample->update();
}

void registerDisplayDialogs(DialogRegistry &registry)
{
    registry.add<KeywordValues, CKeyWordDlg>();
    registry.add<GuideLineValues, CLineDlg>();
}

} // namespace vorlane
