/*
 * Turns a status message code into the status pane's text, using a fixed table that pairs each
 * code with its message and a count of leading U+3000 ideographic spaces. Codes 1 to 4 are the
 * search's SearchStatus values.
 */
#include "statustext.h"

namespace vorlane {

QString statusMessageText(int code)
{
    struct Message
    {
        int code;
        int pad; // leading ideographic spaces
        const char *text;
    };
    static const Message kMessages[] = {
        {1, 9, "【 見つかりません 】"},
        {2, 9, "【 他にはありません 】"},
        {3, 3, "【 末尾に到達し先頭から検索しました 】"},
        {4, 3, "【 先頭に到達し末尾から検索しました 】"},
        {11, 5, "【 対象外の文字が含まれています 】"},
        {12, 8, "【 括弧が合っていません 】"},
        {13, 9, "【 括弧が深すぎます 】"},
        {14, 7, "【 式として解釈できません 】"},
        {17, 8, "【 整数の有効範囲外です 】"},
        {18, 8, "【 関数の有効範囲外です 】"},
        {19, 9, "【 ゼロで除算しました 】"},
    };
    for (const Message &m : kMessages) {
        if (m.code == code)
            return QString(m.pad, QChar(0x3000)) + QString::fromUtf8(m.text);
    }
    // Any code missing from the table, such as 0 or 5, gives a null string.
    return {};
}

} // namespace vorlane
