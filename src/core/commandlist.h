#pragma once

// Every command of the notepad, one row each: X(identifier, number, fields...). The fields are
// the named members of CommandInfo (commandtable.h), in its order; a field left out keeps its
// default (no menu item, no prompt, no keys, always enabled, no check mark, owned by the view,
// no flags). Main-menu items stand in menu order, then the commands without a menu item. The
// identifier is written once: the enum (commandids.h) and the table (commandtable.cpp) are both
// made from this list. 32771 to 32865 are the notepad's own numbers, 32866 and up its later
// additions; the others keep the numbers of the desktop framework's standard commands (save as,
// copy, paste, ...).
//
// clang-format off
#define VORLANE_COMMANDS(X) \
    X(ID_FILE_SAVE_AS, 57604, \
      .menu = "ファイル(&F)", \
      .text = "名前を付けて保存(&A)...", \
      .prompt = "作業中のファイルを新しい名前で保存", \
      .owner = Owner::Document) \
    X(ID_FILE_PRINT, 57607, \
      .menu = "ファイル(&F)", \
      .text = "印刷(&P)...\tCtrl+P", \
      .prompt = "作業中のファイルを印刷", \
      .keys = "Ctrl+P", \
      .owner = Owner::Frame, \
      .flags = SepBefore) \
    X(ID_FILE_PRINT_PREVIEW, 57609, \
      .menu = "ファイル(&F)", \
      .text = "印刷プレビュー(&V)", \
      .prompt = "印刷イメージを表示", \
      .owner = Owner::Frame) \
    X(ID_FILE_PRINT_SETUP, 57606, \
      .menu = "ファイル(&F)", \
      .text = "プリンタの設定(&R)...", \
      .prompt = "プリンタ/印刷オプションの変更", \
      .owner = Owner::Application) \
    X(ID_OPTIONS, 32827, \
      .menu = "ファイル(&F)", \
      .text = "オプション設定(&O)", \
      .prompt = "オプション設定", \
      .flags = SepBefore) \
    X(ID_APP_EXIT, 57665, \
      .menu = "ファイル(&F)", \
      .text = "アプリケーションの終了(&X)", \
      .prompt = "アプリケーションを終了し、ファイルの保存を指示", \
      .owner = Owner::Application, \
      .flags = SepBefore) \
    X(ID_EXIT_NOW, 32774, \
      .menu = "ファイル(&F)", \
      .text = "直ちに終了\tShift+Esc", \
      .prompt = "アプリケーションを直ちに終了", \
      .keys = "Shift+Esc", \
      .owner = Owner::Frame) \
    X(ID_EDIT_UNDO, 57643, \
      .menu = "編集(&E)", \
      .text = "元に戻す(&U)\tCtrl+Z", \
      .prompt = "直前に行った動作を元に戻す", \
      .keys = "Ctrl+Z|Alt+Backspace", \
      .enable = EnableRule::CanUndo) \
    X(ID_EDIT_SELECT_ALL, 57642, \
      .menu = "編集(&E)", \
      .text = "すべて選択(&A)\tCtrl+A", \
      .prompt = "ファイル内のすべてを選択", \
      .keys = "Ctrl+A", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_EDIT_CUT, 57635, \
      .menu = "編集(&E)", \
      .text = "切り取り(&T)\tCtrl+X", \
      .prompt = "選択範囲を切り取ってクリップボードに保存", \
      .keys = "Ctrl+X|Shift+Del", \
      .enable = EnableRule::SelectionNotEmpty, \
      .flags = SepBefore) \
    X(ID_CLEAR_CLIPBOARD, 32819, \
      .menu = "編集(&E)", \
      .text = "クリップボードを空にする\tCtrl+Shift+X", \
      .prompt = "クリップボードを空にする", \
      .keys = "Ctrl+Shift+X") \
    X(ID_EDIT_COPY, 57634, \
      .menu = "編集(&E)", \
      .text = "コピー(&C)\tCtrl+C", \
      .prompt = "選択範囲をコピーしてクリップボードに保存", \
      .keys = "Ctrl+C|Ctrl+Ins", \
      .enable = EnableRule::SelectionNotEmpty) \
    X(ID_APPEND_COPY, 32811, \
      .menu = "編集(&E)", \
      .text = "追加コピー\tCtrl+Shift+C", \
      .prompt = "選択範囲をコピーしてクリップボードに追加して保存", \
      .keys = "Ctrl+Shift+C", \
      .enable = EnableRule::SelectionNotEmpty) \
    X(ID_EDIT_PASTE, 57637, \
      .menu = "編集(&E)", \
      .text = "貼り付け(&P)\tCtrl+V", \
      .prompt = "クリップボードの内容を貼り付け", \
      .keys = "Ctrl+V|Shift+Ins") \
    X(ID_PASTE_AND_MOVE_DOWN, 32863, \
      .menu = "編集(&E)", \
      .text = "文字を貼り付けて下へ移動\tCtrl+Shift+V", \
      .prompt = "クリップボードの文字を貼り付けて下へ移動", \
      .keys = "Ctrl+Shift+V") \
    X(ID_PASTE_MARKING_CR_LF, 32864, \
      .menu = "編集(&E)", \
      .text = "単独のCRとLFをↂとↈに変換して貼り付け(&Q)\tCtrl+Shift+Alt+V", \
      .prompt = "単独のCRとLFをↂとↈに変換してクリップボードの内容を貼り付け", \
      .keys = "Ctrl+Shift+Alt+V") \
    X(ID_SWAP_WITH_COPIED, 32843, \
      .menu = "編集(&E)", \
      .text = "入れ替え(&S)\tCtrl+Y", \
      .prompt = "直前のダブルクリックでコピーした文字と入れ替え", \
      .keys = "Ctrl+Y", \
      .enable = EnableRule::SwapRange) \
    X(ID_COPY_ALL, 32773, \
      .menu = "編集(&E)", \
      .text = "全体をコピー\tCtrl+W", \
      .prompt = "全体をコピーしてクリップボードに保存", \
      .keys = "Ctrl+W", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_CUT_ALL, 32818, \
      .menu = "編集(&E)", \
      .text = "全体を切り取り\tCtrl+Shift+W", \
      .prompt = "全体を切り取ってクリップボードに保存", \
      .keys = "Ctrl+Shift+W", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_PASTE_ALL, 32780, \
      .menu = "編集(&E)", \
      .text = "全体に貼り付け\tCtrl+R", \
      .prompt = "クリップボードの内容を読み込んで全体に貼り付け", \
      .keys = "Ctrl+R") \
    X(ID_PASTE_RIGHT_OF_GUIDE, 32809, \
      .menu = "編集(&E)", \
      .text = "行末基準線の右に貼り付け\tCtrl+Shift+R", \
      .prompt = "クリップボードの内容を行末基準線の右側に貼り付け", \
      .keys = "Ctrl+Shift+R", \
      .enable = EnableRule::Guide) \
    X(ID_TO_HALF_WIDTH, 32781, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "全角 → 半角文字変換\tCtrl+H", \
      .prompt = "全角文字を半角文字に変換", \
      .keys = "Ctrl+H", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = SepBeforeSubmenu | KeyAfterChange) \
    X(ID_TO_FULL_WIDTH, 32782, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "半角 → 全角文字変換\tCtrl+Shift+H", \
      .prompt = "半角文字を全角文字に変換", \
      .keys = "Ctrl+Shift+H", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_TO_LOWER, 32787, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "大文字 → 小文字変換\tCtrl+U", \
      .prompt = "半角,全角の大文字を小文字に変換", \
      .keys = "Ctrl+U", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_TO_UPPER, 32786, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "小文字 → 大文字変換\tCtrl+Shift+U", \
      .prompt = "半角,全角の小文字を大文字に変換", \
      .keys = "Ctrl+Shift+U", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_CAPITALIZE_WORDS, 32842, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "半角英字単語の先頭を大文字変換\tCtrl+Shift+Alt+U", \
      .prompt = "半角英字単語の先頭を大文字に変換", \
      .keys = "Ctrl+Shift+Alt+U", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_UNICODE_INPUT_TO_CHAR, 32852, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "入力中のUNIコードを文字化\tAlt+X", \
      .prompt = "入力中のUNIコードを文字化する", \
      .keys = "Alt+X", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = SepBefore) \
    X(ID_DECODE_PERCENT_UTF8, 32853, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "%付きUTF-8コード → 文字変換\tCtrl+I", \
      .prompt = "URLに含まれる%付きUTF-8コードを文字に変換", \
      .keys = "Ctrl+I", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_DECODE_PERCENT_EUC, 32854, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "%付きEUCコード → 文字変換\tCtrl+Shift+I", \
      .prompt = "URLに含まれる%付きEUCコードを文字に変換", \
      .keys = "Ctrl+Shift+I", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_DECODE_U_PLUS, 32855, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "U+で始まるUNIコード → 文字変換\tCtrl++Alt+I", \
      .prompt = "U+で始まるUNIコードを文字に変換", \
      .keys = "Ctrl+Alt+I", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_ENCODE_NCR, 32856, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "文字 → &&#で始まるUNIコード変換\tCtrl+[", \
      .prompt = "選択されている文字を &#で始まり ;で終わるUNIコードに変換", \
      .keys = "Char+27", \
      .enable = EnableRule::EncodeNcr, \
      .flags = SepBefore) \
    X(ID_DECODE_NCR, 32857, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "&&#で始まるUNIコード → 文字変換\tCtrl+]", \
      .prompt = "&#で始まり ;で終わるUNIコードを文字に変換", \
      .keys = "Char+29", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_TABS_TO_LINE_BREAKS, 32793, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "タブ → 改行変換\tCtrl+G", \
      .prompt = "タブを改行に変換", \
      .keys = "Ctrl+G", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = SepBefore | KeyAfterChange) \
    X(ID_LINE_BREAKS_TO_TABS, 32794, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "改行 → タブ変換\tCtrl+Shift+G", \
      .prompt = "改行をタブに変換", \
      .keys = "Ctrl+Shift+G", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_TABS_TO_SPACES, 32778, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "タブ → スペース変換\tCtrl+Space", \
      .prompt = "タブ位置に合わせてタブをスペースに変換", \
      .keys = "Ctrl+Space", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = SepBefore | KeyAfterChange) \
    X(ID_SPACES_TO_TABS, 32806, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "スペース → タブ変換\tCtrl+Tab", \
      .prompt = "タブ位置に合わせてスペースをタブに変換", \
      .keys = "Ctrl+Tab", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_LEADING_SPACES_TO_TABS, 32834, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "行頭のみスペース → タブ変換\tCtrl+Shift+Tab", \
      .prompt = "タブ位置に合わせて行頭のみスペースをタブに変換", \
      .keys = "Ctrl+Shift+Tab", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_SPACE_RUNS_TO_SPACE, 32798, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "連続スペース,タブ → 単独スペース変換\tCtrl+Shift+Space", \
      .prompt = "連続スペース,タブを単独スペースに変換", \
      .keys = "Ctrl+Shift+Space", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_SINGLE_TABS_TO_SPACE, 32808, \
      .menu = "編集(&E)", \
      .submenu = "◆各種変換操作(&X)", \
      .text = "1文字タブ → 単独スペース変換\tCtrl+Shift+Alt+Space", \
      .prompt = "1文字分のタブだけを単独スペースに変換", \
      .keys = "Ctrl+Shift+Alt+Space", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_BATCH_REPLACE, 32796, \
      .menu = "編集(&E)", \
      .text = "文字指定一括変換 (削除) (&H)", \
      .prompt = "文字を指定して一括変換または削除", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_DELETE_SPACES_TABS, 32777, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "スペース,タブ削除\tCtrl+Alt+D", \
      .prompt = "半角と全角のスペースやタブを削除", \
      .keys = "Ctrl+Alt+D", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = SepBeforeSubmenu | KeyAfterChange) \
    X(ID_DELETE_LEADING_SPACES, 32789, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "行頭のスペース,タブ削除\tCtrl+D", \
      .prompt = "行頭の半角と全角のスペースやタブを削除", \
      .keys = "Ctrl+D", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_DELETE_TRAILING_SPACES, 32790, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "行末のスペース,タブ削除\tCtrl+Shift+D", \
      .prompt = "行末の半角と全角のスペースやタブを削除", \
      .keys = "Ctrl+Shift+D", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_DELETE_LINE_BREAKS, 32776, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "改行削除\tCtrl+Alt+Enter", \
      .prompt = "改行コードを削除", \
      .keys = "Ctrl+Alt+Return", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = SepBefore | KeyAfterChange) \
    X(ID_DELETE_EMPTY_LINES, 32795, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "空行削除\tCtrl+E", \
      .prompt = "空行を削除", \
      .keys = "Ctrl+E", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_SQUEEZE_EMPTY_LINES, 32799, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "連続空行を単独に削除\tCtrl+Shift+E", \
      .prompt = "連続空行を単独空行になるように削除", \
      .keys = "Ctrl+Shift+E", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_DELETE_AFTER_GUIDE, 32804, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "行末基準線の後を削除\tCtrl+L", \
      .prompt = "行末基準線の後を削除", \
      .keys = "Ctrl+L", \
      .enable = EnableRule::GuideAndText, \
      .flags = SepBefore | KeyAfterChangeGuide) \
    X(ID_DELETE_BEFORE_GUIDE, 32805, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "行末基準線の前を削除\tCtrl+Shift+L", \
      .prompt = "行末基準線の前を削除", \
      .keys = "Ctrl+Shift+L", \
      .enable = EnableRule::GuideAndText, \
      .flags = KeyAfterChangeGuide) \
    X(ID_DELETE_AFTER_CARET_COLUMN, 32823, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "カーソル位置線の後を削除\tCtrl+Delete", \
      .prompt = "カーソル位置線の後を削除", \
      .keys = "Ctrl+Del", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_DELETE_BEFORE_CARET_COLUMN, 32824, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "カーソル位置線の前を削除\tCtrl+Shift+Delete", \
      .prompt = "カーソル位置線の前を削除", \
      .keys = "Ctrl+Shift+Del", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_DELETE_AFTER_LAST_TAB, 32815, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "最後のタブ以降を削除\tCtrl+K", \
      .prompt = "最後のタブ以降を削除", \
      .keys = "Ctrl+K", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_DELETE_BEFORE_FIRST_TAB, 32816, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "最初のタブ以前を削除\tCtrl+Shift+K", \
      .prompt = "最初のタブ以前を削除", \
      .keys = "Ctrl+Shift+K", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_DELETE_BETWEEN, 32838, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "行ごとの指定文字間削除(&B)", \
      .prompt = "行ごとに指定文字の間を削除", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = SepBefore) \
    X(ID_DELETE_FROM_NTH_SPACE, 32825, \
      .menu = "編集(&E)", \
      .submenu = "◆各種削除操作(&D)", \
      .text = "N個目のスペース・タブ以降(前)を削除(&N)", \
      .prompt = "N個目のスペース・タブ以降(前)を削除", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_BATCH_DELETE_LINES, 32797, \
      .menu = "編集(&E)", \
      .text = "文字指定一括行削除(&E)", \
      .prompt = "文字を指定して一括行削除", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_SORT_ASCENDING, 32839, \
      .menu = "編集(&E)", \
      .submenu = "◆並べ替え(&O)", \
      .text = "行をソート(昇順)(&S)", \
      .prompt = "行を昇順にソートする", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = SepBeforeSubmenu) \
    X(ID_SORT_DESCENDING, 32840, \
      .menu = "編集(&E)", \
      .submenu = "◆並べ替え(&O)", \
      .text = "行をソート(逆順)(&T)", \
      .prompt = "行を逆順にソートする", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_SORT_JIS_ASCENDING, 32858, \
      .menu = "編集(&E)", \
      .submenu = "◆並べ替え(&O)", \
      .text = "JISコードで行をソート(昇順)(&J)", \
      .prompt = "JISコードで行を昇順にソートする", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_SORT_JIS_DESCENDING, 32859, \
      .menu = "編集(&E)", \
      .submenu = "◆並べ替え(&O)", \
      .text = "JISコードで行をソート(逆順)(&K)", \
      .prompt = "JISコードで行を逆順にソートする", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_SORT_NUMBER_ASCENDING, 32860, \
      .menu = "編集(&E)", \
      .submenu = "◆並べ替え(&O)", \
      .text = "含まれる数字で行をソート(昇順)(&N)", \
      .prompt = "文字列中に含まれる半角数字で行を昇順にソートする", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_SORT_NUMBER_DESCENDING, 32861, \
      .menu = "編集(&E)", \
      .submenu = "◆並べ替え(&O)", \
      .text = "含まれる数字で行をソート(逆順)(&O)", \
      .prompt = "文字列中に含まれる半角数字で行を逆順にソートする", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_SORT_NATURAL_ASCENDING, 32866, \
      .menu = "編集(&E)", \
      .submenu = "◆並べ替え(&O)", \
      .text = "行を自然順でソート(&A)", \
      .prompt = "数字を数値として比べ、行を昇順にソートする", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_DELETE_DUPLICATE_LINES, 32841, \
      .menu = "編集(&E)", \
      .submenu = "◆並べ替え(&O)", \
      .text = "重複行を削除(&U)", \
      .prompt = "連続する重複行を削除", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_DELETE_REPEATED_LINES, 32867, \
      .menu = "編集(&E)", \
      .submenu = "◆並べ替え(&O)", \
      .text = "重複行を削除（離れた行も）(&D)", \
      .prompt = "離れた位置の重複行も削除し、最初の行を残す", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_REVERSE_LINES, 32788, \
      .menu = "編集(&E)", \
      .submenu = "◆並べ替え(&O)", \
      .text = "行を逆順に並べる(&R)", \
      .prompt = "行を逆順に並べ変える", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_TOOL_PALETTE, 32950, \
      .menu = "編集(&E)", \
      .text = "ツールを検索...\tCtrl+Shift+P", \
      .prompt = "ツールを名前やキーで探して実行", \
      .keys = "Ctrl+Shift+P", \
      .owner = Owner::Frame, \
      .flags = SepBefore) \
    X(ID_RECIPE_RECORD, 32960, \
      .menu = "編集(&E)", \
      .text = "記録開始\tF9", \
      .prompt = "これから実行するコマンドをレシピとして記録 (もう一度で終了)", \
      .keys = "F9", \
      .owner = Owner::Frame, \
      .flags = SepBefore) \
    X(ID_RECIPE_REPLAY, 32961, \
      .menu = "編集(&E)", \
      .text = "レシピを再生\tShift+F9", \
      .prompt = "記録したレシピを現在のノートで再生 (1回の元に戻すで取り消し)", \
      .keys = "Shift+F9", \
      .owner = Owner::Frame) \
    X(ID_RECIPE_SAVE, 32962, \
      .menu = "編集(&E)", \
      .text = "レシピを保存...", \
      .prompt = "記録したレシピをファイルに保存", \
      .owner = Owner::Frame) \
    X(ID_RECIPE_OPEN, 32963, \
      .menu = "編集(&E)", \
      .text = "レシピを開く...", \
      .prompt = "レシピをファイルから読み込む", \
      .owner = Owner::Frame) \
    X(ID_RECIPE_COPY_COMMAND_LINE, 32964, \
      .menu = "編集(&E)", \
      .text = "コマンドラインとしてコピー", \
      .prompt = "レシピと同じ処理をする vorlane-cli のコマンドラインをクリップボードにコピー", \
      .owner = Owner::Frame) \
    X(ID_QUOTE_LINES, 32771, \
      .menu = "記入(&I)", \
      .text = "行頭に > 記号付加(&Q)\tCtrl+Q", \
      .prompt = "行頭に > 記号を付加", \
      .keys = "Ctrl+Q", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_UNDERSCORE_CAMEL, 32844, \
      .menu = "記入(&I)", \
      .text = "半角小文字大文字の間に下線付加(&U)\tCtrl+Shift+Q", \
      .prompt = "半角英小文字に大文字が続くときに間に下線を付加", \
      .keys = "Ctrl+Shift+Q", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_NUMBER_LINES, 32829, \
      .menu = "記入(&I)", \
      .text = "行頭に連番付加(&N)", \
      .prompt = "行頭に連番を付加", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_ADD_TO_LINES, 32803, \
      .menu = "記入(&I)", \
      .text = "行頭/行末に指定文字付加(&I)", \
      .prompt = "文字を指定して行頭または行末に一括記入", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_ADD_EMPTY_LINES, 32862, \
      .menu = "記入(&I)", \
      .text = "空行を追加(&E)", \
      .prompt = "必要な個数の空行を追加する", \
      .flags = SepBefore) \
    X(ID_DUPLICATE_LINES, 32865, \
      .menu = "記入(&I)", \
      .text = "行ごとに2行に複写(&D)", \
      .prompt = "行ごとに2行に複写する", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_BREAK_AT_GUIDE, 32783, \
      .menu = "記入(&I)", \
      .text = "行末基準線で改行(&L)\tCtrl+Enter", \
      .prompt = "行末基準線の位置に改行を入れる", \
      .keys = "Ctrl+Return", \
      .enable = EnableRule::GuideAndText) \
    X(ID_PAD_TO_GUIDE, 32807, \
      .menu = "記入(&I)", \
      .text = "行末にスペースを埋める(&F)", \
      .prompt = "行末基準線までスペースを埋める", \
      .enable = EnableRule::GuideAndText) \
    X(ID_PAD_MATCHING_LINES, 32835, \
      .menu = "記入(&I)", \
      .text = "特定の文字列行末にスペースを埋める(&G)", \
      .prompt = "行末が特定の文字列のとき行末基準線に達するまでスペースを埋める", \
      .enable = EnableRule::GuideAndText) \
    X(ID_CALCULATE, 32813, \
      .menu = "記入(&I)", \
      .submenu = "◆数値演算結果記入(&M)", \
      .text = "数値演算\tCtrl+M", \
      .prompt = "数値演算の結果を記入", \
      .keys = "Ctrl+M", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = SepBeforeSubmenu | KeyAfterChange) \
    X(ID_CALCULATE_LINE, 32814, \
      .menu = "記入(&I)", \
      .submenu = "◆数値演算結果記入(&M)", \
      .text = "現在行のみで数値演算\tCtrl+Shift+M, Ctrl+$, Ctrl+/", \
      .prompt = "現在行のみで数値演算した結果を記入", \
      .keys = "Ctrl+Shift+M|Char+28", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_CALCULATE_LINES_SUM, 32820, \
      .menu = "記入(&I)", \
      .submenu = "◆数値演算結果記入(&M)", \
      .text = "改行を＋として数値演算\tCtrl+Alt+M", \
      .prompt = "改行を＋として数値演算した結果を記入", \
      .keys = "Ctrl+Alt+M", \
      .enable = EnableRule::TextNotEmpty, \
      .flags = KeyAfterChange) \
    X(ID_SUM_TABLE_COLUMNS, 32826, \
      .menu = "記入(&I)", \
      .submenu = "◆数値演算結果記入(&M)", \
      .text = "表の列ごとの合計算出(&S)", \
      .prompt = "表の列ごとの合計を算出して結果を記入", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_ALL_HEX, 32830, \
      .menu = "記入(&I)", \
      .submenu = "◆数値演算結果記入(&M)", \
      .text = "すべて16進数として扱う(&H)", \
      .prompt = "すべて16進数として扱うかどうかの切り替え", \
      .check = CheckRule::AllHex, \
      .flags = SepBefore) \
    X(ID_INSERT_WINDOW_TITLES, 32817, \
      .menu = "記入(&I)", \
      .text = "動作中のタイトルバーと表示ラベルを記入\tCtrl+J", \
      .prompt = "動作中のタイトルバーと表示ラベルを記入", \
      .keys = "Ctrl+J", \
      .flags = SepBefore) \
    X(ID_INSERT_ELAPSED, 32846, \
      .menu = "記入(&I)", \
      .text = "経過時間を記入(&P)\tCtrl+T", \
      .prompt = "経過時間を記入", \
      .keys = "Ctrl+T") \
    X(ID_INSERT_DATE_TIME, 32832, \
      .menu = "記入(&I)", \
      .text = "日付と時刻を記入(&T)\tCtrl+Shift+T", \
      .prompt = "日付と時刻を記入", \
      .keys = "Ctrl+Shift+T") \
    X(ID_INSERT_CALENDAR, 32831, \
      .menu = "記入(&I)", \
      .text = "月カレンダーを記入(&C)\tCtrl+Shift+Alt+T", \
      .prompt = "月カレンダーを記入", \
      .keys = "Ctrl+Shift+Alt+T") \
    X(ID_QUICK_FIND_NEXT, 32801, \
      .menu = "表示(&V)", \
      .text = "次を簡易検索\tCtrl+F", \
      .prompt = "選択範囲またはクリップボードの内容で次を検索", \
      .keys = "Ctrl+F", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_FIND_NEXT_INPUT, 32848, \
      .menu = "表示(&V)", \
      .text = "文字を入力して次を検索\tCtrl+Shift+F", \
      .prompt = "文字を入力して次を検索", \
      .keys = "Ctrl+Shift+F", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_QUICK_FIND_PREV, 32802, \
      .menu = "表示(&V)", \
      .text = "前を簡易検索\tCtrl+B", \
      .prompt = "選択範囲またはクリップボードの内容で前を検索", \
      .keys = "Ctrl+B", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_FIND_PREV_INPUT, 32849, \
      .menu = "表示(&V)", \
      .text = "文字を入力して前を検索\tCtrl+Shift+B", \
      .prompt = "文字を入力して前を検索", \
      .keys = "Ctrl+Shift+B", \
      .enable = EnableRule::TextNotEmpty) \
    X(ID_FIND_MATCH_CASE, 32810, \
      .menu = "表示(&V)", \
      .text = "検索時に大文字・小文字を区別(&D)", \
      .prompt = "検索時に大文字・小文字を区別", \
      .check = CheckRule::Distinguish) \
    X(ID_FIND_SEPARATED, 32845, \
      .menu = "表示(&V)", \
      .text = "検索時に前後分離文字列のみ対象(&U)", \
      .prompt = "検索時に前後分離文字列のみ対象", \
      .check = CheckRule::Separate) \
    X(ID_LINE_NUMBERS, 32837, \
      .menu = "表示(&V)", \
      .text = "行番号表示(&N)", \
      .prompt = "行番号の表示有無を設定", \
      .check = CheckRule::ShowLineNumber, \
      .flags = SepBefore) \
    X(ID_WORD_WRAP, 32812, \
      .menu = "表示(&V)", \
      .text = "右端で折り返す(&W)", \
      .prompt = "右端での折り返し表示の切り替え", \
      .check = CheckRule::WordWrap) \
    X(ID_GUIDE_LINE, 32779, \
      .menu = "表示(&V)", \
      .text = "行末基準線表示(&L)\tF1", \
      .prompt = "行末基準線の表示有無と位置を設定", \
      .keys = "F1", \
      .check = CheckRule::ShowLine) \
    X(ID_GUIDE_AT_CARET, 32822, \
      .menu = "表示(&V)", \
      .text = "カーソル位置に行末基準線表示(&C)\tShift+F1", \
      .prompt = "カーソル位置に行末基準線を移動して表示", \
      .keys = "Shift+F1") \
    X(ID_ALWAYS_ON_TOP, 32791, \
      .menu = "表示(&V)", \
      .text = "常に手前に表示\tF2", \
      .prompt = "ウィンドウを常に手前に表示", \
      .keys = "F2", \
      .check = CheckRule::AlwaysOnTop, \
      .owner = Owner::Frame) \
    X(ID_ALARM, 32847, \
      .menu = "表示(&V)", \
      .text = "指定時間後に手前に表示 (アラーム)\tShift+F2", \
      .prompt = "指定した時間後に目立つ状態で手前に表示 (アラーム)", \
      .keys = "Shift+F2", \
      .check = CheckRule::AlarmArmed) \
    X(ID_VIEW_STATUS_BAR, 59393, \
      .menu = "表示(&V)", \
      .text = "ステータス バー(&S)\tF3", \
      .prompt = "ステータス バーの 表示/非表示", \
      .keys = "F3", \
      .check = CheckRule::StatusBar, \
      .owner = Owner::Frame) \
    X(ID_SHRINK_WINDOW, 32792, \
      .menu = "表示(&V)", \
      .text = "ウィンドウを縮小\tF4", \
      .prompt = "入力範囲に合わせてウィンドウを縮小", \
      .keys = "F4", \
      .enable = EnableRule::TextNotEmpty, \
      .owner = Owner::Frame) \
    X(ID_LETTER_SHAPE, 32850, \
      .menu = "表示(&V)", \
      .text = "文字形状(HTML色)確認\tF5, (複数 Shift+F5)", \
      .prompt = "選択した文字の形状または HTMLの色を確認するダイアログを表示", \
      .keys = "F5", \
      .enable = EnableRule::LetterShape, \
      .flags = SepBefore) \
    X(ID_COUNT_DETAIL, 32772, \
      .menu = "表示(&V)", \
      .text = "文字数詳細カウント\tF6", \
      .prompt = "文字数詳細カウント ダイアログを表示", \
      .keys = "F6") \
    X(ID_KEYWORDS, 32836, \
      .menu = "表示(&V)", \
      .text = "キーワード設定\tF7", \
      .prompt = "強調表示するキーワートを゛設定", \
      .keys = "F7") \
    X(ID_LAUNCH_EDITOR, 32821, \
      .menu = "表示(&V)", \
      .text = "テキスト エディタ起動\tF8", \
      .prompt = "テキスト エディタを起動", \
      .keys = "F8", \
      .flags = SepBefore) \
    X(ID_APP_ABOUT, 57664, \
      .menu = "表示(&V)", \
      .text = "バージョン情報", \
      .prompt = "プログラムの情報、バージョンそして著作権を表示", \
      .owner = Owner::Application, \
      .flags = SepBefore) \
    X(ID_FILE_NEW, 57600, \
      .prompt = "新規にファイルを作成", \
      .keys = "Ctrl+N", \
      .owner = Owner::Application) \
    X(ID_FILE_OPEN, 57601, \
      .prompt = "既存のファイルを開く", \
      .keys = "Ctrl+O", \
      .owner = Owner::Application) \
    X(ID_FILE_SAVE, 57603, \
      .prompt = "作業中のファイルを上書きして保存", \
      .keys = "Ctrl+S", \
      .owner = Owner::Document) \
    X(ID_LETTER_SHAPE_MULTI, 32851, \
      .keys = "Shift+F5") \
    X(ID_STARTUP_SCROLL, 32833, \
      .owner = Owner::Frame) \
    /* end */
// clang-format on
