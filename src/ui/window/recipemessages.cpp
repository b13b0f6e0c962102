/*
 * Translates a recipe runner's English error message into Japanese. It tries each whole-message
 * pattern in order and fills the captured groups of the first match into that pattern's Japanese
 * wording. A message that no pattern matches keeps its English text, and a positive line number
 * goes before the message either way.
 */
#include "recipemessages.h"

#include <QRegularExpression>

namespace vorlane {

namespace {

struct Wording
{
    const char *english; // a whole-message pattern; its groups fill %1, %2, %3
    const char *japanese;
};

// clang-format off
const Wording kWordings[] = {
    {R"(unknown command '(.*)')", "不明なコマンド %1 です。"},
    {R"(command '(.*)' cannot run in a recipe)", "コマンド %1 はレシピでは実行できません。"},
    {R"((\S+) shows no dialog to answer)", "%1 には答えるダイアログがありません。"},
    {R"(the dialog of (\S+) has no field '(.*)' \(fields: (.*)\))",
     "%1 のダイアログに項目 %2 はありません（項目: %3）。"},
    {R"(the dialog of (\S+) refuses the answers: (.*))",
     "%1 のダイアログが答えを受け付けません: %2"},
    {R"(the dialog of (\S+) refuses ([^=]*)=(.*))", "%1 のダイアログは %2=%3 を受け付けません。"},
    {R"(the answer (.*) comes before any command)", "答え %1 がコマンドより前にあります。"},
    {R"(expected set KEY=VALUE)", "set KEY=VALUE の形で書いてください。"},
    {R"(expected a command \(ID_\.\.\.\), FIELD=VALUE, set KEY=VALUE or # comment)",
     "コマンド (ID_...)、FIELD=VALUE、set KEY=VALUE、# コメントのいずれかを書いてください。"},
    {R"(text after the closing quote)", "閉じる引用符の後に文字があります。"},
    {R"(the quoted value has no closing quote)", "引用符が閉じていません。"},
    {R"(unknown escape '(.*)' \(use .*\))",
     "不明なエスケープ %1 です（\\\" \\\\ \\t \\r \\n \\uXXXX が使えます）。"},
    {R"(\\u needs four hexadecimal digits)", "\\u の後には16進数4桁が必要です。"},
    {R"(unknown setting '(.*)')", "不明な設定 %1 です。"},
    {R"(bad number '(.*)' for (.*))", "%2 の値 %1 は数値として読めません。"},
};
// clang-format on

} // namespace

QString japaneseRecipeError(const RecipeError &error)
{
    QString message = error.message;
    for (const Wording &w : kWordings) {
        // anchoredPattern makes a pattern match the whole message. Order matters where patterns
        // overlap: "refuses the answers: a=b" also fits the later "refuses X=Y" form, and the
        // first match wins.
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QString::fromUtf8(w.english)));
        const QRegularExpressionMatch m = pattern.match(error.message);
        if (!m.hasMatch())
            continue;
        // One pass, so that a captured text holding "%2" stays as it is.
        const QString wording = QString::fromUtf8(w.japanese);
        message.clear();
        for (qsizetype i = 0; i < wording.size(); ++i) {
            // A percent sign followed by a digit takes that group's capture, so "bad number 'abc'
            // for tab width" becomes "tab width の値 abc は数値として読めません。".
            if (wording[i] == u'%' && i + 1 < wording.size() && wording[i + 1].isDigit()) {
                message += m.captured(wording[++i].digitValue());
                continue;
            }
            message += wording[i];
        }
        break;
    }
    return error.line > 0 ? QStringLiteral("%1行目: %2").arg(error.line).arg(message) : message;
}

} // namespace vorlane
