/*
 * Builds the font chooser dialog and its sample area. Every choice is held in a FontChooser: the
 * list, the face edit, the checkboxes and the sample edits pass user input to it. showList() then
 * rebuilds the list from its entries, and redraw() repaints the FontSampleArea from its face and
 * sample text. load() must run before exec() so the chooser opens on freshly collected installed
 * faces, and store() copies the chosen face and the bold flag back into the values. chooseFont()
 * runs this whole sequence and returns the face only when the dialog is accepted.
 */
#include "fontdlg.h"

#include "dialogcontrols.h"
#include "guidialoghost.h"
#include "ui/desktop/installedfonts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlane {

namespace {

constexpr int kSamplePoints = 46;
constexpr int kFrameInset = 4; // the sample is drawn inside the frame's edge

} // namespace

FontSampleArea::FontSampleArea(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setObjectName(QStringLiteral("1080"));
    // 300 × 70 dialog units of the chooser's 9-point font.
    setFixedSize(450, 105);
}

void FontSampleArea::setSample(const QString &face, bool bold, const QString &text)
{
    m_text = text;
    m_font = QFont(face);
    // Points are turned into pixels at the screen's vertical DPI with integer division; at 96 dpi
    // that is 46 × 96 / 72 = 61 pixels.
    m_font.setPixelSize(kSamplePoints * logicalDpiY() / 72);
    // Bold uses QFont::Black (weight 900), not QFont::Bold.
    m_font.setWeight(bold ? QFont::Black : QFont::Normal);
    update();
}

void FontSampleArea::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    // The fill and the text stay inside a 4-pixel inset, so they do not paint over the frame drawn
    // by QFrame::paintEvent.
    const QRect area = rect().adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
    p.fillRect(area, Qt::white);
    if (m_text.isEmpty())
        return;
    p.setClipRect(area);
    p.setFont(m_font);
    p.setPen(Qt::black);
    const QFontMetrics m(m_font);
    // U+3000 is the ideographic space. centreText gets the widths with and without a trailing one,
    // and its withSpace result picks which string is drawn.
    const QString space(QChar(0x3000));
    const CentredText at =
        centreText(area.width(), area.height(), m.horizontalAdvance(m_text), m.height(),
                   m.horizontalAdvance(space), m.horizontalAdvance(m_text + space), m.height());
    // drawText takes a baseline position, so the ascent is added to the top offset that centreText
    // gives.
    p.drawText(area.left() + at.x, area.top() + at.y + m.ascent(),
               at.withSpace ? m_text + space : m_text);
}

CFontDlg::CFontDlg(FontDlgValues &values, QWidget *parent)
    : ToolDialog(values, parent, {}), m_v(values)
{
    setWindowTitle(QStringLiteral("フォント選択"));
    auto named = [](QWidget *w, const char *id) {
        w->setObjectName(QString::fromLatin1(id));
        return w;
    };
    // A simple combo box: an edit field over a list that is always open.
    auto *combo = named(new QWidget(this), "1136");
    m_face = new QLineEdit(combo);
    m_face->setObjectName(QStringLiteral("1136edit"));
    m_list = new QListWidget(combo);
    m_list->setObjectName(QStringLiteral("1136list"));
    auto *comboLayout = new QVBoxLayout(combo);
    comboLayout->setContentsMargins(0, 0, 0, 0);
    comboLayout->setSpacing(0);
    comboLayout->addWidget(m_face);
    comboLayout->addWidget(m_list);

    m_remove = static_cast<QPushButton *>(
        named(new QPushButton(QStringLiteral("←項目省略"), this), "1141"));
    m_other = static_cast<QCheckBox *>(
        named(new QCheckBox(QStringLiteral("非日本語用フォント"), this), "1137"));
    m_bold = static_cast<QCheckBox *>(
        named(new QCheckBox(QStringLiteral("太字のサンプル"), this), "1138"));
    m_jaSample = static_cast<QLineEdit *>(named(new QLineEdit(this), "1139"));
    m_otherSample = static_cast<QLineEdit *>(named(new QLineEdit(this), "1140"));
    // The buttons side by side, filling the column.
    const ButtonRow closing = buttonRow(this, ClosingButtons::OkCancel, {.stretch = false});
    m_ok = closing.ok;
    m_cancel = closing.cancel;
    m_sample = new FontSampleArea(this);
    m_pitch = static_cast<QLabel *>(named(new QLabel(this), "1142"));

    auto *side = new QVBoxLayout;
    side->addWidget(m_remove);
    side->addSpacing(12);
    side->addWidget(m_other);
    side->addWidget(m_bold);
    side->addSpacing(12);
    auto *samples = new QGridLayout;
    samples->addWidget(new QLabel(QStringLiteral("日本語用サンプル文字"), this), 0, 0);
    samples->addWidget(m_jaSample, 1, 0);
    samples->addWidget(new QLabel(QStringLiteral("非日本語用サンプル文字"), this), 2, 0);
    samples->addWidget(m_otherSample, 3, 0);
    samples->addWidget(new QLabel(QStringLiteral("(最大8文字)"), this), 4, 0);
    side->addLayout(samples);
    side->addStretch();
    side->addLayout(closing.layout);

    auto *upper = new QHBoxLayout;
    upper->addWidget(combo, 1);
    upper->addLayout(side);
    auto *top = new QVBoxLayout(this);
    top->addLayout(upper, 1);
    top->addWidget(m_sample, 0, Qt::AlignHCenter);
    top->addWidget(m_pitch);
    resize(471, 440);

    // A click selects the row even when it is already current, a case that currentRowChanged would
    // not report.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        m_chooser.select(m_list->row(item));
        m_face->setText(m_chooser.face());
        redraw();
    });
    // Keyboard moves: a negative row (cleared list) or the row the chooser already holds is
    // ignored, which avoids a second select and redraw.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || row == m_chooser.current())
            return;
        m_chooser.select(row);
        m_face->setText(m_chooser.face());
        redraw();
    });
    connect(m_face, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_chooser.typeFace(text);
        // Blocking signals keeps setCurrentRow from firing currentRowChanged, which would select a
        // row and overwrite the text just typed into m_face.
        const QSignalBlocker block(m_list);
        m_list->setCurrentRow(m_chooser.current());
        if (m_chooser.current() < 0)
            m_list->clearSelection();
        redraw();
    });
    connect(m_other, &QCheckBox::clicked, this, [this](bool on) {
        m_chooser.setOtherFonts(on);
        showList();
        redraw();
    });
    connect(m_bold, &QCheckBox::clicked, this, [this] { redraw(); });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        if (!m_chooser.removeCurrent())
            return;
        showList();
        redraw();
    });
    // These flags record real typing, because editingFinished also fires on focus loss with
    // nothing changed; sampleEdited() acts only on a flagged edit.
    connect(m_jaSample, &QLineEdit::textEdited, this, [this] { m_jaChanged = true; });
    connect(m_otherSample, &QLineEdit::textEdited, this, [this] { m_otherChanged = true; });
    connect(m_jaSample, &QLineEdit::editingFinished, this,
            [this] { sampleEdited(m_jaSample, true); });
    connect(m_otherSample, &QLineEdit::editingFinished, this,
            [this] { sampleEdited(m_otherSample, false); });
}

void CFontDlg::load()
{
    if (!m_v.caption.isEmpty())
        setWindowTitle(m_v.caption);
    m_bold->setChecked(m_v.bold);
    m_jaSample->setText(m_chooser.japaneseSample());
    m_otherSample->setText(m_chooser.otherSample());
    // The face lists are taken afresh every time the chooser opens.
    FaceLists lists = collectFaces(installedFaceOffers());
    // A face kept under another of its names (the English one in a Japanese session) or a
    // Windows face with an installed stand-in opens on the family that draws it.
    m_chooser.open(std::move(lists), m_v.face, drawingFamily(m_v.face));
    m_other->setChecked(m_chooser.otherFonts());
    showList();
    redraw();
}

bool CFontDlg::store()
{
    m_v.face = m_chooser.chosenFace();
    m_v.bold = m_bold->isChecked();
    return true;
}

void CFontDlg::accept()
{
    // OK closes the chooser only with an entry of the list selected.
    if (!m_chooser.canAccept())
        return;
    ToolDialog::accept();
}

void CFontDlg::showList()
{
    // Signals stay blocked while the list is refilled, so clear() and setCurrentRow() do not feed
    // back through currentRowChanged into the chooser.
    const QSignalBlocker block(m_list);
    m_list->clear();
    m_list->addItems(m_chooser.entries());
    m_list->setCurrentRow(m_chooser.current());
    if (m_chooser.current() < 0)
        m_list->clearSelection();
    else
        m_list->scrollToItem(m_list->currentItem(), QAbstractItemView::PositionAtTop);
    m_face->setText(m_chooser.face());
}

void CFontDlg::redraw()
{
    m_pitch->clear();
    const QString text = m_chooser.sampleText();
    m_sample->setSample(m_chooser.face(), m_bold->isChecked(), text);
    // A null sample text, unlike an empty one, leaves the pitch label blank.
    if (!text.isNull())
        m_pitch->setText(pitchLabel(isFixedPitchFace(m_chooser.face())));
}

void CFontDlg::sampleEdited(QLineEdit *edit, bool japanese)
{
    // A reference to the flag for this edit, so that clearing it here resets the right one.
    bool &changed = japanese ? m_jaChanged : m_otherChanged;
    if (!changed)
        return;
    changed = false;
    const QString before = japanese ? m_chooser.japaneseSample() : m_chooser.otherSample();
    const bool cut = japanese ? m_chooser.setJapaneseSample(edit->text())
                              : m_chooser.setOtherSample(edit->text());
    const QString after = japanese ? m_chooser.japaneseSample() : m_chooser.otherSample();
    // When the setter reports that it cut the text, the edit is set to the text the chooser kept.
    if (cut)
        edit->setText(after);
    // Redraws only for the sample on show (the Japanese one while other fonts are off, the other
    // one while they are on) and only when its text changed.
    if (m_chooser.otherFonts() != japanese && after != before)
        redraw();
}

bool CFontDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Up or Down on any of these controls moves focus to the face list, and the key press is
        // consumed.
        const bool toList = watched == m_ok || watched == m_cancel || watched == m_other
                            || watched == m_bold || watched == m_jaSample
                            || watched == m_otherSample || watched == m_remove;
        if (toList && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            m_list->setFocus();
            return true;
        }
    }
    return ToolDialog::eventFilter(watched, event);
}

std::optional<QString> chooseFont(QWidget *parent, const QString &caption, const QString &face,
                                  bool bold)
{
    FontDlgValues values;
    values.caption = caption;
    values.face = face;
    values.bold = bold;
    CFontDlg dialog(values, parent);
    // The controls are filled before exec(), as GuiDialogHost::run() does for the dialogs it
    // makes.
    dialog.load();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return values.face;
}

void registerFontDialog(DialogRegistry &registry)
{
    // CFontDlg has no (Values &, const DialogContext &) constructor, so the registry builds it
    // with the context's parent widget.
    registry.add<FontDlgValues, CFontDlg>();
}

} // namespace vorlane
