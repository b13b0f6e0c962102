#pragma once

#include "display/fontchooser.h"
#include "tooldialog.h"

#include <QFrame>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorlane {

class DialogRegistry;
struct DialogContext;

// The sample area of the font chooser: a line of text at 46 points in the chosen face, centred on
// white inside an etched frame.
class FontSampleArea : public QFrame
{
    Q_OBJECT
public:
    explicit FontSampleArea(QWidget *parent = nullptr);
    // Draws `text` in `face` (weight 900 when `bold`); a null text leaves the area empty.
    void setSample(const QString &face, bool bold, const QString &text);
    QString text() const { return m_text; }
    QFont sampleFont() const { return m_font; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont m_font;
    QString m_text;
};

// "フォント選択": picks one installed face, with a live sample. The caller sets the caption, the
// face and the bold sample flag in the values; after OK the values hold the chosen face.
class CFontDlg : public ToolDialog
{
    Q_OBJECT
public:
    CFontDlg(FontDlgValues &values, QWidget *parent);
    void load() override;
    bool store() override;
    void accept() override;

    const FontChooser &chooser() const { return m_chooser; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showList();
    void redraw();
    void sampleEdited(QLineEdit *edit, bool japanese);

    FontDlgValues &m_v;
    FontChooser m_chooser;
    QLineEdit *m_face;
    QListWidget *m_list;
    QPushButton *m_remove;
    QCheckBox *m_other;
    QCheckBox *m_bold;
    QLineEdit *m_jaSample;
    QLineEdit *m_otherSample;
    FontSampleArea *m_sample;
    QLabel *m_pitch;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    bool m_jaChanged = false;
    bool m_otherChanged = false;
};

// Runs the font chooser over `parent` with a caption, the current face and the bold sample flag;
// the chosen face after OK, nothing after cancel.
std::optional<QString> chooseFont(QWidget *parent, const QString &caption, const QString &face,
                                  bool bold);

void registerFontDialog(DialogRegistry &registry);

} // namespace vorlane
