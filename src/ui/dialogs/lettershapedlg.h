#pragma once

#include "inspect/lettershape.h"
#include "tooldialog.h"

#include <QFrame>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vorlane {

class DialogRegistry;
class LetterShapeValues;
struct DialogContext;

// The drawing area of the letter shape viewer: a text enlarged and centred on white (colour
// fonts in colour), or an HTML colour on white and on black with its labels.
class LetterShapeArea : public QFrame
{
    Q_OBJECT
public:
    explicit LetterShapeArea(QWidget *parent = nullptr);

    // A text in `face`, as large as fits: 134 points, or 70 % of the width for a wide text.
    // `plainPlacement` places it by its measured advance instead of the laid-out line.
    void setText(const QString &face, bool heavy, const QString &text, bool plainPlacement);
    // The colour of "#RRGGBB" `text`, its labels in a 14-point `face`.
    void setColour(const QString &face, bool heavy, const QString &text);

    // The font of the glyph, or of the labels of a colour.
    QFont glyphFont() const { return m_font; }
    // The drawing rectangle and the two colour swatches, in the area's coordinates.
    QRect drawingRect() const;
    QRect upperSwatch() const;
    QRect lowerSwatch() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitGlyph();
    void paintColour(QPainter &p);

    QFont m_faceFont; // the face as installed, unsized
    bool m_heavy = false;
    QString m_text;
    bool m_colour = false;
    bool m_plain = false;
    HtmlColour m_rgb;
    QFont m_font;
};

// "文字形状確認": one character enlarged, with its bytes in the caption and its Shift JIS code
// above; "◁" and "▷" (and the arrow and page keys) end it with a step to the previous or next
// character.
class CLetterShapeDlg : public ToolDialog
{
    Q_OBJECT
public:
    CLetterShapeDlg(LetterShapeValues &values, QWidget *parent);
    void load() override;

    LetterShapeArea *area() const { return m_area; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool stepKey(int key);
    void step(bool forward);
    void showText();

    LetterShapeValues &m_v;
    QLabel *m_line;
    LetterShapeArea *m_area;
    QCheckBox *m_second;
    QPushButton *m_prev;
    QPushButton *m_next;
};

void registerLetterShapeDialog(DialogRegistry &registry);

} // namespace vorlane
