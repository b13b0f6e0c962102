/*
 * Shows one character or one HTML colour enlarged in a framed area, inside a viewer dialog that
 * can close with a request to step to the previous or next character. CLetterShapeDlg reads the
 * shared LetterShapeValues in load() and passes face, weight and text to LetterShapeArea through
 * setText or setColour. The area keeps that font and mode as state and repaints from it. Stepping
 * writes an ending into the values and rejects the dialog, so the caller reads m_v.ending after
 * the dialog returns to decide what follows.
 */
#include "lettershapedlg.h"

#include "dialogcontrols.h"
#include "display/fontchooser.h"
#include "guidialoghost.h"
#include "inspect/lettershapeviewer.h"
#include "ui/desktop/installedfonts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlane {

namespace {

// Starting glyph size in points; fitGlyph converts it to pixels at the logical DPI, e.g. 134 * 96
// / 72 = 178 pixels at 96 DPI (integer division).
constexpr int kGlyphPoints = 134;
// Label size in points for colour mode, converted the same way: 14 * 96 / 72 = 18 pixels at 96
// DPI.
constexpr int kLabelPoints = 14;
// The inset is taken off both sides, so the drawing rectangle is 8 pixels narrower and 8 lower
// than the widget.
constexpr int kInset = 4; // the drawing stays inside the frame

// Works on a copy, so the caller's face is unchanged; the pixel size is clamped to at least 1 so a
// tiny area never yields zero or a negative size.
QFont sizedFaceFont(const QFont &face, bool heavy, int pixelSize)
{
    QFont f = face;
    f.setPixelSize(std::max(1, pixelSize));
    f.setWeight(heavy ? QFont::Black : QFont::Normal);
    return f;
}

} // namespace

LetterShapeArea::LetterShapeArea(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("1080"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // At this minimum the drawing rectangle is 412 x 272, which keeps the eighth-based swatches
    // and labels from collapsing.
    setMinimumSize(420, 280);
}

QRect LetterShapeArea::drawingRect() const
{
    return QRect(kInset, kInset, width() - 2 * kInset, height() - 2 * kInset);
}

// Spans the second and third eighths across and down; the -1 is needed because a QRect built from
// two points includes the bottom-right one. With a 412 x 272 drawing rect, x runs 55..157 and y
// 38..105.
QRect LetterShapeArea::upperSwatch() const
{
    const int w = width() - 2 * kInset;
    const int h = height() - 2 * kInset;
    return QRect(QPoint(kInset + w / 8, kInset + h / 8),
                 QPoint(kInset + 3 * w / 8 - 1, kInset + 3 * h / 8 - 1));
}

// Same columns as upperSwatch, but rows 5/8 to 7/8, which is the middle of the black lower half
// that paintColour fills.
QRect LetterShapeArea::lowerSwatch() const
{
    const int w = width() - 2 * kInset;
    const int h = height() - 2 * kInset;
    return QRect(QPoint(kInset + w / 8, kInset + 5 * h / 8),
                 QPoint(kInset + 3 * w / 8 - 1, kInset + 7 * h / 8 - 1));
}

void LetterShapeArea::setText(const QString &face, bool heavy, const QString &text,
                              bool plainPlacement)
{
    // m_text and the face must be set before fitGlyph below, because it measures the stored text
    // in the stored face.
    m_faceFont = faceFont(face);
    m_heavy = heavy;
    m_text = text;
    // Clearing m_colour also makes resizeEvent refit the glyph from now on.
    m_colour = false;
    m_plain = plainPlacement;
    fitGlyph();
    update();
}

void LetterShapeArea::setColour(const QString &face, bool heavy, const QString &text)
{
    m_faceFont = faceFont(face);
    m_heavy = heavy;
    m_text = text;
    m_colour = true;
    m_rgb = parseHtmlColour(text);
    // Colour labels use a fixed size rather than a fitted one, and resizeEvent leaves m_font alone
    // while m_colour is set.
    m_font = sizedFaceFont(m_faceFont, m_heavy, kLabelPoints * logicalDpiY() / 72);
    update();
}

void LetterShapeArea::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Refitting on each resize keeps the glyph sized to the current width.
    if (!m_colour)
        fitGlyph();
}

void LetterShapeArea::fitGlyph()
{
    const int start = kGlyphPoints * logicalDpiY() / 72;
    const int w = drawingRect().width();
    // glyphPixelSize gets the starting size, the drawing width twice, and a callback that measures
    // m_text's advance at a trial pixel size in the current face and weight.
    const int size = glyphPixelSize(start, w, w, [this](int px) {
        return QFontMetrics(sizedFaceFont(m_faceFont, m_heavy, px)).horizontalAdvance(m_text);
    });
    m_font = sizedFaceFont(m_faceFont, m_heavy, size);
}

void LetterShapeArea::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    const QRect area = drawingRect();
    // The frame is drawn first, and the clip keeps the enlarged glyph from painting over the
    // border.
    p.setClipRect(area);
    if (m_colour) {
        paintColour(p);
        return;
    }
    p.fillRect(area, Qt::white);
    p.setFont(m_font);
    p.setPen(Qt::black);
    if (!m_plain) {
        // Without plain placement, Qt lays out and centres the line itself.
        p.drawText(area, Qt::AlignCenter, m_text);
        return;
    }
    const QFontMetrics m(m_font);
    const QString space(QChar(0x3000));
    // centreText gets the area size, the text's advance and height, the advance of an ideographic
    // space (U+3000) and of the text with that space appended; it answers an offset and whether to
    // draw the space as well.
    const CentredText at =
        centreText(area.width(), area.height(), m.horizontalAdvance(m_text), m.height(),
                   m.horizontalAdvance(space), m.horizontalAdvance(m_text + space), m.height());
    // drawText at a point takes the baseline, so the ascent is added to the top offset.
    p.drawText(area.left() + at.x, area.top() + at.y + m.ascent(),
               at.withSpace ? m_text + space : m_text);
}

void LetterShapeArea::paintColour(QPainter &p)
{
    const QRect area = drawingRect();
    const int w = area.width();
    const int h = area.height();
    const QColor colour(m_rgb.red, m_rgb.green, m_rgb.blue);
    p.fillRect(QRect(area.left(), area.top(), w, h / 2), Qt::white);
    // h - h / 2 gives the lower half the spare pixel when h is odd, e.g. h = 271 gives an upper
    // 135 and a lower 136.
    p.fillRect(QRect(area.left(), area.top() + h / 2, w, h - h / 2), Qt::black);
    p.fillRect(upperSwatch(), colour);
    p.fillRect(lowerSwatch(), colour);

    p.setFont(m_font);
    const QFontMetrics m(m_font);
    const int tw = m.horizontalAdvance(m_text);
    const int th = m.height();
    // Labels are centred on the line at 11/16 of the width, to the right of the swatches that end
    // at 3/8.
    const int x = area.left() + w * 11 / 16 - tw / 2;
    auto label = [&](const QColor &pen, int top, const QString &text) {
        p.setPen(pen);
        p.drawText(x, area.top() + top + m.ascent(), text);
    };
    // Each half has two labels, h/14 above and below its middle (h/4 or 3h/4), each centred on its
    // line by th/2; with h = 272, h/4 = 68 and h/14 = 19.
    label(colour, h / 4 - h / 14 - th / 2, m_text);
    label(colour, 3 * h / 4 - h / 14 - th / 2, m_text);
    label(Qt::black, h / 4 + h / 14 - th / 2, QStringLiteral("#000000"));
    label(Qt::white, 3 * h / 4 + h / 14 - th / 2, whiteLabel(m_text));
}

CLetterShapeDlg::CLetterShapeDlg(LetterShapeValues &values, QWidget *parent)
    : ToolDialog(values, parent, {}), m_v(values)
{
    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("1134"));
    m_line->setAlignment(Qt::AlignCenter);
    m_area = new LetterShapeArea(this);
    m_second = new QCheckBox(QStringLiteral("第２フォントで表示"), this);
    m_second->setObjectName(QStringLiteral("1131"));
    m_prev = new QPushButton(QStringLiteral("◁"), this);
    m_prev->setObjectName(QStringLiteral("1133"));
    m_next = new QPushButton(QStringLiteral("▷"), this);
    m_next->setObjectName(QStringLiteral("1056"));
    // Enter closes the viewer as "戻る" does.
    const ButtonRow closing =
        buttonRow(this, ClosingButtons::Back, {.leading = {m_second}, .enterGoesBack = true});
    // The steps sit between the stretch and "戻る".
    QHBoxLayout *buttons = closing.layout;
    // Inserting at back, then back + 1, then a 16-pixel gap at back + 2 gives the order previous,
    // next, gap, then the back button.
    const int back = buttons->indexOf(closing.cancel);
    buttons->insertWidget(back, m_prev);
    buttons->insertWidget(back + 1, m_next);
    buttons->insertSpacing(back + 2, 16);
    auto *top = new QVBoxLayout(this);
    top->addWidget(m_line);
    // Stretch factor 1 sends extra height to the drawing area, not to the code line or buttons.
    top->addWidget(m_area, 1);
    top->addLayout(buttons);

    connect(m_prev, &QPushButton::clicked, this, [this] { step(false); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(true); });
    connect(m_second, &QCheckBox::toggled, this, [this](bool on) {
        // The choice is written into the shared values first, because showText reads face and
        // weight from m_v.
        m_v.secondFont = on;
        showText();
    });
}

void CLetterShapeDlg::load()
{
    // Starts as Close, so closing through back, Enter or Escape requests no step; only step()
    // changes it.
    m_v.ending = LetterShapeValues::Ending::Close;
    setWindowTitle(m_v.caption());
    m_line->setText(m_v.codeLine());
    // Stepping is offered only for a single non-colour character; stepKey applies the same test.
    const bool steps = !m_v.multiple && !m_v.isColour();
    m_prev->setVisible(steps);
    m_next->setVisible(steps);
    {
        // Blocking stops setChecked from running the toggled handler, which would redraw once
        // more; showText below draws once.
        const QSignalBlocker block(m_second);
        m_second->setChecked(m_v.secondFont);
    }
    showText();
}

void CLetterShapeDlg::showText()
{
    if (m_v.isColour())
        m_area->setColour(m_v.face(), m_v.heavy(), m_v.text);
    else
        m_area->setText(m_v.face(), m_v.heavy(), m_v.text, m_v.gdiForced);
}

void CLetterShapeDlg::step(bool forward)
{
    m_v.ending = forward ? LetterShapeValues::Ending::Next : LetterShapeValues::Ending::Previous;
    // Calls QDialog::reject explicitly, so any ToolDialog override of reject is skipped.
    QDialog::reject();
}

bool CLetterShapeDlg::stepKey(int key)
{
    const bool back = key == Qt::Key_PageUp || key == Qt::Key_Left || key == Qt::Key_Up;
    const bool forward = key == Qt::Key_PageDown || key == Qt::Key_Right || key == Qt::Key_Down;
    // Any of the six step keys returns true even when stepping is off, so it is swallowed and
    // never reaches the base class.
    if (!back && !forward)
        return false;
    // Several characters or a colour: the keys do nothing.
    if (!m_v.multiple && !m_v.isColour())
        step(forward);
    return true;
}

bool CLetterShapeDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Step keys seen by this filter are handled first and consumed; everything else goes on to
    // ToolDialog.
    if (event->type() == QEvent::KeyPress && stepKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return ToolDialog::eventFilter(watched, event);
}

void CLetterShapeDlg::keyPressEvent(QKeyEvent *event)
{
    // Step keys that reach the dialog itself are handled the same way; other keys go to
    // ToolDialog.
    if (stepKey(event->key()))
        return;
    ToolDialog::keyPressEvent(event);
}

void registerLetterShapeDialog(DialogRegistry &registry)
{
    registry.add<LetterShapeValues, CLetterShapeDlg>();
}

} // namespace vorlane
