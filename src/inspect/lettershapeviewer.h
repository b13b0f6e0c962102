#pragma once

#include "core/infodialog.h"

namespace vorlane {

class CVorlaneView;
class Cp932Codec;
struct ViewSettings;

// "文字形状確認" (CLetterShapeDlg): one character enlarged in the first or second face with its
// UTF-8 bytes in the caption and its Shift JIS code below; an HTML colour on white and on black;
// or, for Shift+F5, up to six characters with their codes. Shown fields: "text", "codeLine" (the
// line above the drawing), "face"; for a colour also "red", "green", "blue" and "whiteLabel".
class LetterShapeValues : public InformationValues
{
public:
    static QString dialogNameText() { return QStringLiteral("CLetterShapeDlg"); }
    QString dialogName() const override { return dialogNameText(); }
    QString caption() const override { return m_caption; }
    Fields shownFields() const override;

    // Takes the faces from the settings and works out the caption and the code line of `text`.
    void fill(const ViewSettings &settings, const QString &text, bool multiple, Cp932Codec &codec);

    bool isColour() const;
    QString face() const { return secondFont ? face2 : face1; }
    bool heavy() const { return secondFont ? heavy2 : heavy1; }
    const QString &codeLine() const { return m_codeLine; }

    QString text = QStringLiteral(" ");
    bool secondFont = false; // "第２フォントで表示", carried from one step to the next
    QString face1;
    QString face2;
    bool heavy1 = false;
    bool heavy2 = false;
    bool multiple = false;
    bool gdiForced = false; // the hidden switch: plain text placement instead of layout centring

    // How the dialog ended: closed, or a step to the previous or next character.
    enum class Ending { Close, Previous, Next };
    Ending ending = Ending::Close;

private:
    QString m_caption = QStringLiteral("文字形状確認");
    QString m_codeLine;
};

// F5: shows the selected character, stepping through the text while the user asks.
void runLetterShape(CVorlaneView &view);
// Shift+F5: shows up to six selected characters together.
void runLetterShapeMulti(CVorlaneView &view);

} // namespace vorlane
