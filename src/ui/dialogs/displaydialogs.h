#pragma once

#include "tooldialog.h"

#include <QFont>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vorlane {

class DialogRegistry;
class GuideLineValues;
class KeywordValues;
class UpDownField;
struct DialogContext;

// The colour panel of the keyword dialog: a swatch per colour with the text it paints behind.
class KeywordColourPanel : public QWidget
{
    Q_OBJECT
public:
    KeywordColourPanel(KeywordValues &values, const QFont &viewFont, QWidget *parent);
    QSize sizeHint() const override;
    // Where swatch k (0 to 11) lies in the panel.
    static QRect swatchRect(int k) { return QRect(8, 7 + 27 * k, 48, 16); }
    QString previewText(int k) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    KeywordValues &m_v;
    QFont m_font;
};

// CKeyWordDlg: ten keywords with their options and colours, the search colour, the strip's
// colour, the two check boxes and the colour panel.
class CKeyWordDlg : public ToolDialog
{
    Q_OBJECT
public:
    CKeyWordDlg(KeywordValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

    // The fields' values into the values (before a colour is chosen or the panel repaints).
    void takeFields();
    void clearAll();
    void resetColours();
    KeywordColourPanel *panel() const { return m_panel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseColour(int k);

    KeywordValues &m_v;
    std::function<QString()> m_viewSelection;
    std::array<QLineEdit *, 10> m_keywords{};
    std::array<QCheckBox *, 10> m_case{};
    std::array<QCheckBox *, 10> m_separated{};
    QCheckBox *m_searchHighlight;
    QCheckBox *m_oneCharacter;
    QPushButton *m_ok;
    KeywordColourPanel *m_panel;
};

// The sample of the guide line dialog: its colour as a vertical line.
class GuideSample : public QWidget
{
    Q_OBJECT
public:
    explicit GuideSample(int &colour, QWidget *parent);
    QSize sizeHint() const override { return QSize(48, 48); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int &m_colour;
};

// CLineDlg: whether the guide line shows, at which half-width column and in which colour.
class CLineDlg : public ToolDialog
{
    Q_OBJECT
public:
    CLineDlg(GuideLineValues &values, const DialogContext &context);
    void load() override;
    bool store() override;

    void takeCaretColumn();
    void resetColour();

private:
    GuideLineValues &m_v;
    QCheckBox *m_show;
    UpDownField *m_position;
    QPushButton *m_caret;
    QPushButton *m_ok;
    GuideSample *m_sample;
};

void registerDisplayDialogs(DialogRegistry &registry);

} // namespace vorlane
