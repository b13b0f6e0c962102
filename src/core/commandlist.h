#pragma once

// Every command of the notepad, one row each: identifier, number, top popup (nullptr: no menu
// item), submenu, item text ('&' mnemonics, "\t" before the key text), status-bar prompt, keys
// ('|'-separated; "Char+N" is the typed character N), enabling rule, check rule, owner and flags.
// Main-menu items stand in menu order, then the commands without a menu item. The identifier is
// written once: the enum (commandids.h) and the table (commandtable.cpp) are both made from
// this list. 32771 to 32865 are the notepad's own numbers, 32866 and up its later additions; the
// others keep the numbers of the desktop framework's standard commands (save as, copy, paste, ...).
//
// clang-format off
#define VORLANE_COMMANDS(X) \
    X(ID_FILE_SAVE_AS, 57604, "ファイル(&F)", nullptr, "名前を付けて保存(&A)...", "作業中のファイルを新しい名前で保存", "", Always, None, Document, 0) \
    X(ID_FILE_PRINT, 57607, "ファイル(&F)", nullptr, "印刷(&P)...\tCtrl+P", "作業中のファイルを印刷", "Ctrl+P", Always, None, Frame, SepBefore) \
    X(ID_FILE_PRINT_PREVIEW, 57609, "ファイル(&F)", nullptr, "印刷プレビュー(&V)", "印刷イメージを表示", "", Always, None, Frame, 0) \
    X(ID_FILE_PRINT_SETUP, 57606, "ファイル(&F)", nullptr, "プリンタの設定(&R)...", "プリンタ/印刷オプションの変更", "", Always, None, Application, 0) \
    X(ID_OPTIONS, 32827, "ファイル(&F)", nullptr, "オプション設定(&O)", "オプション設定", "", Always, None, View, SepBefore) \
    X(ID_APP_EXIT, 57665, "ファイル(&F)", nullptr, "アプリケーションの終了(&X)", "アプリケーションを終了し、ファイルの保存を指示", "", Always, None, Application, SepBefore) \
    X(ID_EXIT_NOW, 32774, "ファイル(&F)", nullptr, "直ちに終了\tShift+Esc", "アプリケーションを直ちに終了", "Shift+Esc", Always, None, Frame, 0) \
    X(ID_EDIT_UNDO, 57643, "編集(&E)", nullptr, "元に戻す(&U)\tCtrl+Z", "直前に行った動作を元に戻す", "Ctrl+Z|Alt+Backspace", CanUndo, None, View, 0) \
    X(ID_EDIT_SELECT_ALL, 57642, "編集(&E)", nullptr, "すべて選択(&A)\tCtrl+A", "ファイル内のすべてを選択", "Ctrl+A", TextNotEmpty, None, View, 0) \
    X(ID_EDIT_CUT, 57635, "編集(&E)", nullptr, "切り取り(&T)\tCtrl+X", "選択範囲を切り取ってクリップボードに保存", "Ctrl+X|Shift+Del", SelectionNotEmpty, None, View, SepBefore) \
    X(ID_CLEAR_CLIPBOARD, 32819, "編集(&E)", nullptr, "クリップボードを空にする\tCtrl+Shift+X", "クリップボードを空にする", "Ctrl+Shift+X", Always, None, View, 0) \
    X(ID_EDIT_COPY, 57634, "編集(&E)", nullptr, "コピー(&C)\tCtrl+C", "選択範囲をコピーしてクリップボードに保存", "Ctrl+C|Ctrl+Ins", SelectionNotEmpty, None, View, 0) \
    X(ID_APPEND_COPY, 32811, "編集(&E)", nullptr, "追加コピー\tCtrl+Shift+C", "選択範囲をコピーしてクリップボードに追加して保存", "Ctrl+Shift+C", SelectionNotEmpty, None, View, 0) \
    X(ID_EDIT_PASTE, 57637, "編集(&E)", nullptr, "貼り付け(&P)\tCtrl+V", "クリップボードの内容を貼り付け", "Ctrl+V|Shift+Ins", Always, None, View, 0) \
    X(ID_PASTE_AND_MOVE_DOWN, 32863, "編集(&E)", nullptr, "文字を貼り付けて下へ移動\tCtrl+Shift+V", "クリップボードの文字を貼り付けて下へ移動", "Ctrl+Shift+V", Always, None, View, 0) \
    X(ID_PASTE_MARKING_CR_LF, 32864, "編集(&E)", nullptr, "単独のCRとLFをↂとↈに変換して貼り付け(&Q)\tCtrl+Shift+Alt+V", "単独のCRとLFをↂとↈに変換してクリップボードの内容を貼り付け", "Ctrl+Shift+Alt+V", Always, None, View, 0) \
    X(ID_SWAP_WITH_COPIED, 32843, "編集(&E)", nullptr, "入れ替え(&S)\tCtrl+Y", "直前のダブルクリックでコピーした文字と入れ替え", "Ctrl+Y", SwapRange, None, View, 0) \
    X(ID_COPY_ALL, 32773, "編集(&E)", nullptr, "全体をコピー\tCtrl+W", "全体をコピーしてクリップボードに保存", "Ctrl+W", TextNotEmpty, None, View, 0) \
    X(ID_CUT_ALL, 32818, "編集(&E)", nullptr, "全体を切り取り\tCtrl+Shift+W", "全体を切り取ってクリップボードに保存", "Ctrl+Shift+W", TextNotEmpty, None, View, 0) \
    X(ID_PASTE_ALL, 32780, "編集(&E)", nullptr, "全体に貼り付け\tCtrl+R", "クリップボードの内容を読み込んで全体に貼り付け", "Ctrl+R", Always, None, View, 0) \
    X(ID_PASTE_RIGHT_OF_GUIDE, 32809, "編集(&E)", nullptr, "行末基準線の右に貼り付け\tCtrl+Shift+R", "クリップボードの内容を行末基準線の右側に貼り付け", "Ctrl+Shift+R", Guide, None, View, 0) \
    X(ID_TO_HALF_WIDTH, 32781, "編集(&E)", "◆各種変換操作(&X)", "全角 → 半角文字変換\tCtrl+H", "全角文字を半角文字に変換", "Ctrl+H", TextNotEmpty, None, View, SepBeforeSubmenu | KeyAfterChange) \
    X(ID_TO_FULL_WIDTH, 32782, "編集(&E)", "◆各種変換操作(&X)", "半角 → 全角文字変換\tCtrl+Shift+H", "半角文字を全角文字に変換", "Ctrl+Shift+H", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_TO_LOWER, 32787, "編集(&E)", "◆各種変換操作(&X)", "大文字 → 小文字変換\tCtrl+U", "半角,全角の大文字を小文字に変換", "Ctrl+U", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_TO_UPPER, 32786, "編集(&E)", "◆各種変換操作(&X)", "小文字 → 大文字変換\tCtrl+Shift+U", "半角,全角の小文字を大文字に変換", "Ctrl+Shift+U", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_CAPITALIZE_WORDS, 32842, "編集(&E)", "◆各種変換操作(&X)", "半角英字単語の先頭を大文字変換\tCtrl+Shift+Alt+U", "半角英字単語の先頭を大文字に変換", "Ctrl+Shift+Alt+U", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_UNICODE_INPUT_TO_CHAR, 32852, "編集(&E)", "◆各種変換操作(&X)", "入力中のUNIコードを文字化\tAlt+X", "入力中のUNIコードを文字化する", "Alt+X", TextNotEmpty, None, View, SepBefore) \
    X(ID_DECODE_PERCENT_UTF8, 32853, "編集(&E)", "◆各種変換操作(&X)", "%付きUTF-8コード → 文字変換\tCtrl+I", "URLに含まれる%付きUTF-8コードを文字に変換", "Ctrl+I", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_DECODE_PERCENT_EUC, 32854, "編集(&E)", "◆各種変換操作(&X)", "%付きEUCコード → 文字変換\tCtrl+Shift+I", "URLに含まれる%付きEUCコードを文字に変換", "Ctrl+Shift+I", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_DECODE_U_PLUS, 32855, "編集(&E)", "◆各種変換操作(&X)", "U+で始まるUNIコード → 文字変換\tCtrl++Alt+I", "U+で始まるUNIコードを文字に変換", "Ctrl+Alt+I", TextNotEmpty, None, View, 0) \
    X(ID_ENCODE_NCR, 32856, "編集(&E)", "◆各種変換操作(&X)", "文字 → &&#で始まるUNIコード変換\tCtrl+[", "選択されている文字を &#で始まり ;で終わるUNIコードに変換", "Char+27", EncodeNcr, None, View, SepBefore) \
    X(ID_DECODE_NCR, 32857, "編集(&E)", "◆各種変換操作(&X)", "&&#で始まるUNIコード → 文字変換\tCtrl+]", "&#で始まり ;で終わるUNIコードを文字に変換", "Char+29", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_TABS_TO_LINE_BREAKS, 32793, "編集(&E)", "◆各種変換操作(&X)", "タブ → 改行変換\tCtrl+G", "タブを改行に変換", "Ctrl+G", TextNotEmpty, None, View, SepBefore | KeyAfterChange) \
    X(ID_LINE_BREAKS_TO_TABS, 32794, "編集(&E)", "◆各種変換操作(&X)", "改行 → タブ変換\tCtrl+Shift+G", "改行をタブに変換", "Ctrl+Shift+G", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_TABS_TO_SPACES, 32778, "編集(&E)", "◆各種変換操作(&X)", "タブ → スペース変換\tCtrl+Space", "タブ位置に合わせてタブをスペースに変換", "Ctrl+Space", TextNotEmpty, None, View, SepBefore | KeyAfterChange) \
    X(ID_SPACES_TO_TABS, 32806, "編集(&E)", "◆各種変換操作(&X)", "スペース → タブ変換\tCtrl+Tab", "タブ位置に合わせてスペースをタブに変換", "Ctrl+Tab", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_LEADING_SPACES_TO_TABS, 32834, "編集(&E)", "◆各種変換操作(&X)", "行頭のみスペース → タブ変換\tCtrl+Shift+Tab", "タブ位置に合わせて行頭のみスペースをタブに変換", "Ctrl+Shift+Tab", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_SPACE_RUNS_TO_SPACE, 32798, "編集(&E)", "◆各種変換操作(&X)", "連続スペース,タブ → 単独スペース変換\tCtrl+Shift+Space", "連続スペース,タブを単独スペースに変換", "Ctrl+Shift+Space", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_SINGLE_TABS_TO_SPACE, 32808, "編集(&E)", "◆各種変換操作(&X)", "1文字タブ → 単独スペース変換\tCtrl+Shift+Alt+Space", "1文字分のタブだけを単独スペースに変換", "Ctrl+Shift+Alt+Space", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_BATCH_REPLACE, 32796, "編集(&E)", nullptr, "文字指定一括変換 (削除) (&H)", "文字を指定して一括変換または削除", "", TextNotEmpty, None, View, 0) \
    X(ID_DELETE_SPACES_TABS, 32777, "編集(&E)", "◆各種削除操作(&D)", "スペース,タブ削除\tCtrl+Alt+D", "半角と全角のスペースやタブを削除", "Ctrl+Alt+D", TextNotEmpty, None, View, SepBeforeSubmenu | KeyAfterChange) \
    X(ID_DELETE_LEADING_SPACES, 32789, "編集(&E)", "◆各種削除操作(&D)", "行頭のスペース,タブ削除\tCtrl+D", "行頭の半角と全角のスペースやタブを削除", "Ctrl+D", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_DELETE_TRAILING_SPACES, 32790, "編集(&E)", "◆各種削除操作(&D)", "行末のスペース,タブ削除\tCtrl+Shift+D", "行末の半角と全角のスペースやタブを削除", "Ctrl+Shift+D", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_DELETE_LINE_BREAKS, 32776, "編集(&E)", "◆各種削除操作(&D)", "改行削除\tCtrl+Alt+Enter", "改行コードを削除", "Ctrl+Alt+Return", TextNotEmpty, None, View, SepBefore | KeyAfterChange) \
    X(ID_DELETE_EMPTY_LINES, 32795, "編集(&E)", "◆各種削除操作(&D)", "空行削除\tCtrl+E", "空行を削除", "Ctrl+E", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_SQUEEZE_EMPTY_LINES, 32799, "編集(&E)", "◆各種削除操作(&D)", "連続空行を単独に削除\tCtrl+Shift+E", "連続空行を単独空行になるように削除", "Ctrl+Shift+E", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_DELETE_AFTER_GUIDE, 32804, "編集(&E)", "◆各種削除操作(&D)", "行末基準線の後を削除\tCtrl+L", "行末基準線の後を削除", "Ctrl+L", GuideAndText, None, View, SepBefore | KeyAfterChangeGuide) \
    X(ID_DELETE_BEFORE_GUIDE, 32805, "編集(&E)", "◆各種削除操作(&D)", "行末基準線の前を削除\tCtrl+Shift+L", "行末基準線の前を削除", "Ctrl+Shift+L", GuideAndText, None, View, KeyAfterChangeGuide) \
    X(ID_DELETE_AFTER_CARET_COLUMN, 32823, "編集(&E)", "◆各種削除操作(&D)", "カーソル位置線の後を削除\tCtrl+Delete", "カーソル位置線の後を削除", "Ctrl+Del", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_DELETE_BEFORE_CARET_COLUMN, 32824, "編集(&E)", "◆各種削除操作(&D)", "カーソル位置線の前を削除\tCtrl+Shift+Delete", "カーソル位置線の前を削除", "Ctrl+Shift+Del", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_DELETE_AFTER_LAST_TAB, 32815, "編集(&E)", "◆各種削除操作(&D)", "最後のタブ以降を削除\tCtrl+K", "最後のタブ以降を削除", "Ctrl+K", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_DELETE_BEFORE_FIRST_TAB, 32816, "編集(&E)", "◆各種削除操作(&D)", "最初のタブ以前を削除\tCtrl+Shift+K", "最初のタブ以前を削除", "Ctrl+Shift+K", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_DELETE_BETWEEN, 32838, "編集(&E)", "◆各種削除操作(&D)", "行ごとの指定文字間削除(&B)", "行ごとに指定文字の間を削除", "", TextNotEmpty, None, View, SepBefore) \
    X(ID_DELETE_FROM_NTH_SPACE, 32825, "編集(&E)", "◆各種削除操作(&D)", "N個目のスペース・タブ以降(前)を削除(&N)", "N個目のスペース・タブ以降(前)を削除", "", TextNotEmpty, None, View, 0) \
    X(ID_BATCH_DELETE_LINES, 32797, "編集(&E)", nullptr, "文字指定一括行削除(&E)", "文字を指定して一括行削除", "", TextNotEmpty, None, View, 0) \
    X(ID_SORT_ASCENDING, 32839, "編集(&E)", "◆並べ替え(&O)", "行をソート(昇順)(&S)", "行を昇順にソートする", "", TextNotEmpty, None, View, SepBeforeSubmenu) \
    X(ID_SORT_DESCENDING, 32840, "編集(&E)", "◆並べ替え(&O)", "行をソート(逆順)(&T)", "行を逆順にソートする", "", TextNotEmpty, None, View, 0) \
    X(ID_SORT_JIS_ASCENDING, 32858, "編集(&E)", "◆並べ替え(&O)", "JISコードで行をソート(昇順)(&J)", "JISコードで行を昇順にソートする", "", TextNotEmpty, None, View, 0) \
    X(ID_SORT_JIS_DESCENDING, 32859, "編集(&E)", "◆並べ替え(&O)", "JISコードで行をソート(逆順)(&K)", "JISコードで行を逆順にソートする", "", TextNotEmpty, None, View, 0) \
    X(ID_SORT_NUMBER_ASCENDING, 32860, "編集(&E)", "◆並べ替え(&O)", "含まれる数字で行をソート(昇順)(&N)", "文字列中に含まれる半角数字で行を昇順にソートする", "", TextNotEmpty, None, View, 0) \
    X(ID_SORT_NUMBER_DESCENDING, 32861, "編集(&E)", "◆並べ替え(&O)", "含まれる数字で行をソート(逆順)(&O)", "文字列中に含まれる半角数字で行を逆順にソートする", "", TextNotEmpty, None, View, 0) \
    X(ID_SORT_NATURAL_ASCENDING, 32866, "編集(&E)", "◆並べ替え(&O)", "行を自然順でソート(&A)", "数字を数値として比べ、行を昇順にソートする", "", TextNotEmpty, None, View, 0) \
    X(ID_DELETE_DUPLICATE_LINES, 32841, "編集(&E)", "◆並べ替え(&O)", "重複行を削除(&U)", "連続する重複行を削除", "", TextNotEmpty, None, View, 0) \
    X(ID_DELETE_REPEATED_LINES, 32867, "編集(&E)", "◆並べ替え(&O)", "重複行を削除（離れた行も）(&D)", "離れた位置の重複行も削除し、最初の行を残す", "", TextNotEmpty, None, View, 0) \
    X(ID_REVERSE_LINES, 32788, "編集(&E)", "◆並べ替え(&O)", "行を逆順に並べる(&R)", "行を逆順に並べ変える", "", TextNotEmpty, None, View, 0) \
    X(ID_QUOTE_LINES, 32771, "記入(&I)", nullptr, "行頭に > 記号付加(&Q)\tCtrl+Q", "行頭に > 記号を付加", "Ctrl+Q", TextNotEmpty, None, View, 0) \
    X(ID_UNDERSCORE_CAMEL, 32844, "記入(&I)", nullptr, "半角小文字大文字の間に下線付加(&U)\tCtrl+Shift+Q", "半角英小文字に大文字が続くときに間に下線を付加", "Ctrl+Shift+Q", TextNotEmpty, None, View, 0) \
    X(ID_NUMBER_LINES, 32829, "記入(&I)", nullptr, "行頭に連番付加(&N)", "行頭に連番を付加", "", TextNotEmpty, None, View, 0) \
    X(ID_ADD_TO_LINES, 32803, "記入(&I)", nullptr, "行頭/行末に指定文字付加(&I)", "文字を指定して行頭または行末に一括記入", "", TextNotEmpty, None, View, 0) \
    X(ID_ADD_EMPTY_LINES, 32862, "記入(&I)", nullptr, "空行を追加(&E)", "必要な個数の空行を追加する", "", Always, None, View, SepBefore) \
    X(ID_DUPLICATE_LINES, 32865, "記入(&I)", nullptr, "行ごとに2行に複写(&D)", "行ごとに2行に複写する", "", TextNotEmpty, None, View, 0) \
    X(ID_BREAK_AT_GUIDE, 32783, "記入(&I)", nullptr, "行末基準線で改行(&L)\tCtrl+Enter", "行末基準線の位置に改行を入れる", "Ctrl+Return", GuideAndText, None, View, 0) \
    X(ID_PAD_TO_GUIDE, 32807, "記入(&I)", nullptr, "行末にスペースを埋める(&F)", "行末基準線までスペースを埋める", "", GuideAndText, None, View, 0) \
    X(ID_PAD_MATCHING_LINES, 32835, "記入(&I)", nullptr, "特定の文字列行末にスペースを埋める(&G)", "行末が特定の文字列のとき行末基準線に達するまでスペースを埋める", "", GuideAndText, None, View, 0) \
    X(ID_CALCULATE, 32813, "記入(&I)", "◆数値演算結果記入(&M)", "数値演算\tCtrl+M", "数値演算の結果を記入", "Ctrl+M", TextNotEmpty, None, View, SepBeforeSubmenu | KeyAfterChange) \
    X(ID_CALCULATE_LINE, 32814, "記入(&I)", "◆数値演算結果記入(&M)", "現在行のみで数値演算\tCtrl+Shift+M, Ctrl+$, Ctrl+/", "現在行のみで数値演算した結果を記入", "Ctrl+Shift+M|Char+28", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_CALCULATE_LINES_SUM, 32820, "記入(&I)", "◆数値演算結果記入(&M)", "改行を＋として数値演算\tCtrl+Alt+M", "改行を＋として数値演算した結果を記入", "Ctrl+Alt+M", TextNotEmpty, None, View, KeyAfterChange) \
    X(ID_SUM_TABLE_COLUMNS, 32826, "記入(&I)", "◆数値演算結果記入(&M)", "表の列ごとの合計算出(&S)", "表の列ごとの合計を算出して結果を記入", "", TextNotEmpty, None, View, 0) \
    X(ID_ALL_HEX, 32830, "記入(&I)", "◆数値演算結果記入(&M)", "すべて16進数として扱う(&H)", "すべて16進数として扱うかどうかの切り替え", "", Always, AllHex, View, SepBefore) \
    X(ID_INSERT_WINDOW_TITLES, 32817, "記入(&I)", nullptr, "動作中のタイトルバーと表示ラベルを記入\tCtrl+J", "動作中のタイトルバーと表示ラベルを記入", "Ctrl+J", Always, None, View, SepBefore) \
    X(ID_INSERT_ELAPSED, 32846, "記入(&I)", nullptr, "経過時間を記入(&P)\tCtrl+T", "経過時間を記入", "Ctrl+T", Always, None, View, 0) \
    X(ID_INSERT_DATE_TIME, 32832, "記入(&I)", nullptr, "日付と時刻を記入(&T)\tCtrl+Shift+T", "日付と時刻を記入", "Ctrl+Shift+T", Always, None, View, 0) \
    X(ID_INSERT_CALENDAR, 32831, "記入(&I)", nullptr, "月カレンダーを記入(&C)\tCtrl+Shift+Alt+T", "月カレンダーを記入", "Ctrl+Shift+Alt+T", Always, None, View, 0) \
    X(ID_QUICK_FIND_NEXT, 32801, "表示(&V)", nullptr, "次を簡易検索\tCtrl+F", "選択範囲またはクリップボードの内容で次を検索", "Ctrl+F", TextNotEmpty, None, View, 0) \
    X(ID_FIND_NEXT_INPUT, 32848, "表示(&V)", nullptr, "文字を入力して次を検索\tCtrl+Shift+F", "文字を入力して次を検索", "Ctrl+Shift+F", TextNotEmpty, None, View, 0) \
    X(ID_QUICK_FIND_PREV, 32802, "表示(&V)", nullptr, "前を簡易検索\tCtrl+B", "選択範囲またはクリップボードの内容で前を検索", "Ctrl+B", TextNotEmpty, None, View, 0) \
    X(ID_FIND_PREV_INPUT, 32849, "表示(&V)", nullptr, "文字を入力して前を検索\tCtrl+Shift+B", "文字を入力して前を検索", "Ctrl+Shift+B", TextNotEmpty, None, View, 0) \
    X(ID_FIND_MATCH_CASE, 32810, "表示(&V)", nullptr, "検索時に大文字・小文字を区別(&D)", "検索時に大文字・小文字を区別", "", Always, Distinguish, View, 0) \
    X(ID_FIND_SEPARATED, 32845, "表示(&V)", nullptr, "検索時に前後分離文字列のみ対象(&U)", "検索時に前後分離文字列のみ対象", "", Always, Separate, View, 0) \
    X(ID_LINE_NUMBERS, 32837, "表示(&V)", nullptr, "行番号表示(&N)", "行番号の表示有無を設定", "", Always, ShowLineNumber, View, SepBefore) \
    X(ID_WORD_WRAP, 32812, "表示(&V)", nullptr, "右端で折り返す(&W)", "右端での折り返し表示の切り替え", "", Always, WordWrap, View, 0) \
    X(ID_GUIDE_LINE, 32779, "表示(&V)", nullptr, "行末基準線表示(&L)\tF1", "行末基準線の表示有無と位置を設定", "F1", Always, ShowLine, View, 0) \
    X(ID_GUIDE_AT_CARET, 32822, "表示(&V)", nullptr, "カーソル位置に行末基準線表示(&C)\tShift+F1", "カーソル位置に行末基準線を移動して表示", "Shift+F1", Always, None, View, 0) \
    X(ID_ALWAYS_ON_TOP, 32791, "表示(&V)", nullptr, "常に手前に表示\tF2", "ウィンドウを常に手前に表示", "F2", Always, AlwaysOnTop, Frame, 0) \
    X(ID_ALARM, 32847, "表示(&V)", nullptr, "指定時間後に手前に表示 (アラーム)\tShift+F2", "指定した時間後に目立つ状態で手前に表示 (アラーム)", "Shift+F2", Always, AlarmArmed, View, 0) \
    X(ID_VIEW_STATUS_BAR, 59393, "表示(&V)", nullptr, "ステータス バー(&S)\tF3", "ステータス バーの 表示/非表示", "F3", Always, StatusBar, Frame, 0) \
    X(ID_SHRINK_WINDOW, 32792, "表示(&V)", nullptr, "ウィンドウを縮小\tF4", "入力範囲に合わせてウィンドウを縮小", "F4", TextNotEmpty, None, Frame, 0) \
    X(ID_LETTER_SHAPE, 32850, "表示(&V)", nullptr, "文字形状(HTML色)確認\tF5, (複数 Shift+F5)", "選択した文字の形状または HTMLの色を確認するダイアログを表示", "F5", LetterShape, None, View, SepBefore) \
    X(ID_COUNT_DETAIL, 32772, "表示(&V)", nullptr, "文字数詳細カウント\tF6", "文字数詳細カウント ダイアログを表示", "F6", Always, None, View, 0) \
    X(ID_KEYWORDS, 32836, "表示(&V)", nullptr, "キーワード設定\tF7", "強調表示するキーワートを゛設定", "F7", Always, None, View, 0) \
    X(ID_LAUNCH_EDITOR, 32821, "表示(&V)", nullptr, "テキスト エディタ起動\tF8", "テキスト エディタを起動", "F8", Always, None, View, SepBefore) \
    X(ID_APP_ABOUT, 57664, "表示(&V)", nullptr, "バージョン情報", "プログラムの情報、バージョンそして著作権を表示", "", Always, None, Application, SepBefore) \
    X(ID_FILE_NEW, 57600, nullptr, nullptr, nullptr, "新規にファイルを作成", "Ctrl+N", Always, None, Application, 0) \
    X(ID_FILE_OPEN, 57601, nullptr, nullptr, nullptr, "既存のファイルを開く", "Ctrl+O", Always, None, Application, 0) \
    X(ID_FILE_SAVE, 57603, nullptr, nullptr, nullptr, "作業中のファイルを上書きして保存", "Ctrl+S", Always, None, Document, 0) \
    X(ID_LETTER_SHAPE_MULTI, 32851, nullptr, nullptr, nullptr, "", "Shift+F5", Always, None, View, 0) \
    X(ID_STARTUP_SCROLL, 32833, nullptr, nullptr, nullptr, "", "", Always, None, Frame, 0) \
    X(ID_RECIPE_RECORD, 32960, "編集(&E)", nullptr, "記録開始\tF9", "これから実行するコマンドをレシピとして記録 (もう一度で終了)", "F9", Always, None, Frame, SepBefore) \
    X(ID_RECIPE_REPLAY, 32961, "編集(&E)", nullptr, "レシピを再生\tShift+F9", "記録したレシピを現在のノートで再生 (1回の元に戻すで取り消し)", "Shift+F9", Always, None, Frame, 0) \
    X(ID_RECIPE_SAVE, 32962, "編集(&E)", nullptr, "レシピを保存...", "記録したレシピをファイルに保存", "", Always, None, Frame, 0) \
    X(ID_RECIPE_OPEN, 32963, "編集(&E)", nullptr, "レシピを開く...", "レシピをファイルから読み込む", "", Always, None, Frame, 0) \
    X(ID_RECIPE_COPY_COMMAND_LINE, 32964, "編集(&E)", nullptr, "コマンドラインとしてコピー", "レシピと同じ処理をする vorlane-cli のコマンドラインをクリップボードにコピー", "", Always, None, Frame, 0) \
    /* end */
// clang-format on
