/*
 * Answers the window program's command line before any display is needed: the help and version
 * texts in Japanese or English, the test for a missing display, and the messages the program
 * prints on standard error.
 */
#include "commandline.h"

namespace vorlane {

std::optional<QString> commandLineAnswer(const QStringList &arguments, bool japanese,
                                         const QString &version)
{
    // Arguments are read in order and the first matching option wins; for example, "-v -h" prints
    // the version.
    for (const QString &a : arguments) {
        // What follows "--" is a path, so "-- -h" gets no answer.
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--version") || a == QLatin1String("-v"))
            return QStringLiteral("vorlane %1\n").arg(version);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            if (japanese) {
                return QStringLiteral("使い方: vorlane [パス...]\n"
                                      "行単位の整形ツールを備えたテキストメモ帳です。パスを指定しな"
                                      "いとクリップボードの"
                                      "文字列から始め、\nテキストファイルを指定するとそれを開き、フ"
                                      "ォルダーを指定すると"
                                      "その一覧から始めます。\n"
                                      "パスを複数指定すると、それぞれを別のウィンドウで開きます。"
                                      "\n\n"
                                      "  -h, --help     この説明を表示して終了します\n"
                                      "  -v, --version  バージョンを表示して終了します\n");
            }
            // The English text serves every locale but Japanese.
            return QStringLiteral(
                "Usage: vorlane [PATH...]\n"
                "A plain-text notepad with line tools. Without a path it starts with the text of "
                "the clipboard;\nwith a text file it opens that file, with a folder it starts "
                "with the folder's listing.\nSeveral paths open in a window each.\n\n"
                "  -h, --help     Show this help and exit\n"
                "  -v, --version  Print the version and exit\n");
        }
    }
    // Any other option is left for the caller's parser.
    return std::nullopt;
}

bool noDisplayNamed(const QString &platform, const QString &display, const QString &waylandDisplay)
{
    // A single non-empty variable of the three, whatever its value, counts as a named display.
    return platform.isEmpty() && display.isEmpty() && waylandDisplay.isEmpty();
}

QString noDisplayMessage(bool japanese)
{
    if (japanese)
        return QStringLiteral("vorlane: ウィンドウを開けません。ディスプレイがありません"
                              "（DISPLAY も WAYLAND_DISPLAY も使えません）。\n"
                              "ウィンドウなしで使うには vorlane-cli を使ってください。\n");
    // Both messages point to vorlane-cli for use without a window.
    return QStringLiteral("vorlane: cannot open a window: no display (neither DISPLAY nor "
                          "WAYLAND_DISPLAY can be used).\n"
                          "Without a window, use vorlane-cli.\n");
}

QString ownWindowsMessage(const QStringList &paths, bool japanese)
{
    if (japanese)
        return QStringLiteral("vorlane: %1 個のパスを、それぞれ別のウィンドウで開きます。\n")
            .arg(paths.size());
    // The count includes the path that this window keeps for itself.
    return QStringLiteral("vorlane: opening %1 paths, each in a window of its own.\n")
        .arg(paths.size());
}

} // namespace vorlane
