<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies にはファイル名を指定してください</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate には 500、200k、1.5M のような毎秒のバイト数を指定してください</translation>
    </message>
</context>
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>text after the end of the document</source>
        <translation>文書の終わりの後にあるテキスト</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>%1 行、%2 列: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>JSON の値ではない</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>値が多すぎる</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>文書が途中で終わっている</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>小数点の後に数字がない数値</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>指数部に数字がない数値</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>長すぎる数値</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>16 進数 4 桁が続かない \u エスケープ</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>閉じ引用符のない文字列</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>長すぎる文字列</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>文字列内の制御文字</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>有効な UTF-8 でない文字列</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>単独の下位サロゲート</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>単独の上位サロゲート</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>文字列内の不明なエスケープ</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>入れ子が深すぎる配列とオブジェクト</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>閉じ角かっこのない配列</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>後にカンマも閉じ角かっこもない配列要素</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>名前のないメンバー</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>後にコロンがないメンバー名</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>閉じ波かっこのないオブジェクト</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>後にカンマも閉じ波かっこもないメンバー</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>"LTR" for a language written left to right, "RTL" for one written right to left (Hebrew).</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>"%1" is missing</source>
        <translation>「%1」がありません</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>「%1」は文字列ではありません</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>「%1」は %2 から %3 までの整数ではありません</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>「outcome」の「%1」はどの結果でもありません</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>JSON 文書ではありません (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>レポートではありません: 文書がオブジェクトではありません</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>バージョン %1 のレポートです。このプログラムが読めるのはバージョン %2 です</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>「command」の「%1」は get でも follow でもありません</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>「%1」はリストではありません</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>「options」に文字列でないものが含まれています</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>「save_to」は絶対パスではありません</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>「cancelled」は true でも false でもありません</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>ページ %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>オブジェクトではありません</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>項目 %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>「%1」は http、https、ftp のアドレスではありません</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>ローカルパス「%1」は保存先フォルダー「%2」内のファイルではありません</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>空の名前のディレクトリは作成できません</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>「%1」は存在しますが、ディレクトリではありません</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>ディレクトリを作成できません</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>状態を取得できません</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>「%1」は通常のファイルではありません</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>「%1」は %2 MiB を超えています</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>一時ファイルを作成できません</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>書き込めません</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>フラッシュできません</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>閉じられません</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>置き換えられません</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>ディレクトリを開けません</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>別のプログラムが「%1」を %2 秒間ロックしたままです</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>項目「%2」の階層 (%1) が不正です</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>ブックマークファイルを読み込めませんでした。ファイルはそのままにしてあります:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>ブックマークファイル「%1」を起動時に読み込めなかったため、そのままにしてあります。今回のブックマークの変更は保存されません。</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(完了)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>HTML を処理中...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了。</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>リンクをたどっています...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>エラー。</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv をキャンセルしました。</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(キャンセル)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>次のエラーが発生しました:<byte value="xd" /><byte value="xd" />「%1」<byte value="xd" /><byte value="xd" />ファイルが欠けているか、破損している可能性があります。<byte value="xd" />問題を解決してから「選択」を押すと再開します。</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>履歴を消去しますか?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>すべての URL を消去しますか?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>ファイルの選択を解除しますか?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (%2 から再開)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>不完全なファイル「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>バイト: %1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>バイト: %1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>転送を開始しています...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>ヘッダーを受信中...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>データを受信中...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>ページ %1 は %2 MiB を超えるため、読み込みませんでした</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>このファイルのリダイレクトが %1 回試しても終わりませんでした</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>ファイルを読み込み中...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>%n 秒待機中 (サーバーが混雑)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>設定を読み込めなかったため、既定値を使用します: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>保存されたパスワードを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>設定を保存できませんでした。既存のファイルはそのままです: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>設定を保存できませんでした。既存のファイルはそのままです: 「%1」は別のプログラムによって変更され、設定ファイルではありません (%2 行目)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>設定を保存しましたが、レルムのパスワードは含まれていません: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: ファイルが存在します</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>要求がまだ処理中です。</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>libcurl を使用できません。</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>出力ファイルが指定されていません。</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>「%1」の続きを取得できません: %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>転送を開始できませんでした。</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>サーバーが %1 KB を超える応答ヘッダーを送信しました。</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>出力ファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>ファイル (合計: %1、選択: %2、新規: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>リンク (合計: %1、選択: %2):</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>パスワードキーを開けません</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>パスワードキーの状態を取得できません</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>パスワードキー「%1」は通常のファイルではありません</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>パスワードキー「%1」は別のユーザーの所有です</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>パスワードキー「%1」が他のユーザーに開かれています (モード %2、0600 である必要があります)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>パスワードキー「%1」のサイズが正しくありません</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>パスワードキー「%1」を読み込めません</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>パスワードキーを作成できません</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>パスワードキーに書き込めません</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>暗号化ライブラリを初期化できません</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>パスワードキー「%1」がありません</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>パスワードキー「%1」が消えました</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>使用できるパスワードキーがありません</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Brivv! を %1 から削除しました。</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>%1 にある Brivv! の最新のインストールを取り消しました。そこにはまだ %n 件のインストールが残っているため、Brivv! はインストールされたままです。削除するにはもう一度アンインストールしてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Brivv! のアンインストール</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! は %1 に %n 回インストールされています。最新のインストールを取り消しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Brivv! とそのすべてのコンポーネントを %1 から削除しますか?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>ブックマークファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>ブックマークファイル「%1」がありません</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2。それより前の行だけを読み込みました</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>「%1」にはブックマークもフォルダーもありません</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> ほか %1 件</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>「%1」は %2 個のブックマークまたはフォルダーを指しています: %3。これらのパスのいずれかを指定してください</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>「%1」はブックマークではなくフォルダーです</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>ブックマーク「%1」にはアドレスがありません</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>オプション %1 には値が必要です</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get には new か all を指定してください</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types には ZIP,JPG,-GIF のようなカンマ区切りのリストを指定してください</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout には retry、skip、abort のいずれかを指定してください</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout には 1 から 86400 までの秒数を指定してください</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel には 1 から 64 までのダウンロード数を指定してください</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait には 0 から 600 までの秒数を指定してください</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format には tsv か json を指定してください</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>コマンドがありません</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks には ADDRESS を指定できません</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>不明なコマンド %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>ADDRESS がありません</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>ADDRESS は 1 つだけ指定できます</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all は get 用のオプションです</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get は follow 用のオプションです</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select は get と follow 用のオプションです</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>警告: --insecure: この実行では証明書を検査しません。あなたとサーバーの間にいる誰もが、取得する内容を読み取り、改変できます</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>保存されたログイン情報は拒否されました。--user の情報を試します</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>ページ %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>未試行: それより前にダウンロードが停止しました</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>詳しくは 'brivv-cli --help' を実行してください。</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (既定値を使用)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>保存先ディレクトリ「%1」が存在しません</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>認証情報は保存されませんでした: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>%1 (レルム %2) のログイン要求: 応答しませんでした。コマンドラインの認証情報は %3 専用です</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>ホスト %1、レルム %2 へのログイン
ユーザー名: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>%1@%2 のパスワード: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! はサーバーの応答を待ってタイムアウトしました。</translation>
    </message>
    <message>
        <source>Usage: brivv-cli COMMAND [options] ADDRESS
       brivv-cli retry [options] FILE
       brivv-cli bookmarks [--format json]
Lists a web page's links and files, downloads its files, or follows its links.

Commands:
  list     retrieve the page; print its file list, then its link list
  text     retrieve the page; print its page text
  get      retrieve the page; download its new files (files of checked types not yet
           in the save-to directory)
  follow   retrieve the page; follow the links of its own host page by page; then print
           the gathered lists, or download the gathered files with --get
  retry    download again the files of a report (--report) that did not end done or
           present, with the options of its run, into its save-to directory; then write
           their new outcomes into FILE (takes only --user, --password-file,
           --config-dir and -q)
  bookmarks  print the bookmarks of Brivv's window ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Options (for this run only; nothing given here is saved):
  -d, --save-to DIR        the save-to directory (default: the one last used by Brivv,
                           else your download directory)
      --all                get: download all files of checked types, also present ones;
                           an existing file is kept and the new one gets a numbered name
                           ("a-0001.zip") unless --overwrite is given
      --select TEXT        get: download only the files whose name, address or description
                           contains TEXT (letter case ignored); follow: follow only the
                           links that match
      --get new|all        follow: afterwards download the gathered files (new or all)
      --types LIST         the file types, comma-separated; a leading "-" lists a type
                           unchecked: ZIP,JPG,-GIF (default: Brivv's file types)
      --overwrite          a download may replace a local file of the same name
      --accumulate         keep the lists when a new page of the same site is shown
      --show-tags          the page text shows the tags too
      --no-linked-images   images inside a link are not taken as targets
      --selected-types-only  files of unchecked types are left out of the file list
      --user NAME          answer a login question with this user name; the password comes
                           from --password-file FILE, else $BRIVV_PASSWORD, else a prompt;
                           these answer only logins asked by ADDRESS's scheme, host and port
      --password-file FILE the file whose first line is the password
      --on-timeout retry|skip|abort   the answer when a server stops answering (default skip)
      --timeout SECONDS    seconds without an answer before --on-timeout applies
                           (default 20)
      --parallel N         download up to N files, or fetch up to N pages of follow, at
                           once, 1 to 64 (default: the "Downloads at once" setting, 1
                           unless changed); to a server that speaks HTTP/2 they go as
                           streams of one connection, to any other over at most 8
      --ca-certificate FILE  trust the certificates of FILE (PEM) instead of the system's
                           (default: the "CACertificateFile" setting, else $SSL_CERT_FILE)
      --ca-directory DIR   trust the hashed certificates of DIR instead of the system's
                           (default: the setting, else $SSL_CERT_DIR)
      --insecure           accept any certificate for this run (a warning says so)
      --wait SECONDS       pause between two requests to one host, 0 to 600 (default 0)
      --cookies FILE       send the cookies of FILE, a Netscape cookies.txt as browsers'
                           export add-ons write it, where they belong (default: the
                           "Cookies file" setting, none unless set); a line that is not a
                           cookie is skipped with a warning naming its number. Cookies the
                           servers set are kept for the run
      --save-cookies FILE  at the end, write every cookie of the run to FILE (the same
                           format, mode 0600, replacing FILE whole); also without --cookies
      --limit-rate RATE    receive at most RATE bytes per second, all downloads together:
                           500, 200k (k = 1024), 1.5M (M = 1024 k); 0 for no limit
                           (default: the "Limit rate" setting, none unless set)
      --config-dir DIR     the settings directory (default $XDG_CONFIG_HOME/brivv)
      --format tsv|json    the list format (default tsv); bookmarks: json or the
                           indented list (tsv)
      --keep-partial       a download that fails, is cancelled (Ctrl+C) or is skipped after
                           a time-out keeps what arrived as NAME.part, to be continued by a
                           later get (default: a failed one's is removed; for Ctrl+C and
                           skips you are asked on a terminal, without one it is removed)
      --no-resume          get: a file whose NAME.part an earlier run kept is downloaded
                           from its first byte again, replacing NAME.part (default: only
                           the rest is asked for, and appended when the server sends exactly
                           the rest of the same file; otherwise it starts over by itself)
      --report FILE        get, follow: write a report of the run into FILE at its end
                           (also when cancelled, Ctrl+C, or stopped by a signal): the
                           command, its options, the pages, and each file with its
                           outcome (done, present, failed, skipped, cancelled, not tried),
                           reason and HTTP status, as JSON (see Report below)
  -q, --quiet              no progress display

Output: list and follow print one line per entry:
  file TAB new|present|unchecked TAB name TAB description TAB address
  link TAB - TAB name TAB description TAB address
(a backslash is written \\, a TAB \t, a line feed \n, a carriage return \r, any other
byte from 0x00 to 0x1F as \xHH, as \x1b for ESC).
get and follow --get print the full local path of every downloaded file. A download is
written as NAME.part and takes its name only when it arrived whole with code 200, so a
file under its own name is always complete (with --overwrite the old file is replaced only
then).
Credentials entered for a login are kept, encrypted, for the next run.

Bookmarks: bookmarks prints one line per node, indented by two blanks per level: a folder
as its name and "/", a bookmark as #N (its place in its folder), a TAB and its address,
escaped as above. --format json gives {"bookmarks": [...]} with folders as {"type": "folder",
"name": ..., "children": [...]} and bookmarks as {"type": "bookmark", "address": ...}; a byte
that is not part of valid UTF-8 stands for the character of its value (Latin-1: the byte
0xE9 becomes U+00E9), so the output is always valid UTF-8.
@PATH stands for a bookmark's address wherever ADDRESS is asked for:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PATH runs from a top-level folder down, "/" between the parts; a part is a folder's name, a
bookmark's address, or #N, the Nth node of that level (#N is always a place, never a name).
Names are compared byte for byte and may hold "/": a path that fits more than one node is
refused, with the #N path of each. A bad line in the file is reported on standard error and
the nodes before it are used. brivv-cli never writes the bookmark file.

Report: a JSON object {"version": 1, "command": "get" or "follow", "options": [the
options of the run as given], "save_to": the absolute save-to directory, "cancelled": true
or false, "pages": [{"address", "outcome", "reason", "status"}], "entries": [{"name",
"address", "local_path", "bytes", "outcome", "reason", "status"}], "totals": {"entries",
"done", "present", "failed", "skipped", "cancelled", "not tried", "bytes"}}. "status" is
the HTTP status of the last reply (0: none came); "bytes" is the size of a file done, or
what had arrived. A later version of Brivv that changes the format changes "version".

Exit status: 0 done; 1 done, but the cookies could not be saved (--save-cookies); 2 wrong
usage; 3 the page, or a followed page, could not be retrieved, timed out, was redirected at
its second request, or ended with a code other than 200 (named on standard error); 4 a
download failed, timed out or was skipped (the files are named on standard error with the
reason); 5 cancelled (Ctrl+C); 6 the bookmark file is missing or cannot be read; 7 no
bookmark at @PATH; 8 @PATH fits more than one node; 9 @PATH is a folder or a bookmark
without an address; 10 bookmarks printed the nodes before a bad line; 11 the report FILE of
retry is missing, cannot be read or is not a report (the reason is on standard error), or the
report of --report or retry could not be written.
Nothing is retrieved after an exit status from 6 to 9, nor after a report that cannot be read.

Example: download the ZIP files of a directory listing into ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</source>
        <translation>使い方: brivv-cli COMMAND [options] ADDRESS
        brivv-cli retry [options] FILE
        brivv-cli bookmarks [--format json]
Web ページのリンクとファイルを一覧表示し、そのファイルをダウンロードし、またはそのリンクをたどります。

コマンド:
  list     ページを取得し、ファイル一覧、続いてリンク一覧を出力する
  text     ページを取得し、ページのテキストを出力する
  get      ページを取得し、新しいファイル (チェックした種類のファイルのうち、
           まだ保存先ディレクトリにないもの) をダウンロードする
  follow   ページを取得し、同じホストのページのリンクを 1 ページずつたどる。その後、
           集めた一覧を出力するか、--get で集めたファイルをダウンロードする
  retry    レポート (--report) のファイルのうち done でも present でも終わらなかったものを、
           その実行のオプションで、その保存先ディレクトリに再びダウンロードする。その後、
           それらの新しい結果を FILE に書き込む (指定できるのは --user、--password-file、
           --config-dir、-q だけ)
  bookmarks  Brivv のウィンドウのブックマークを出力する ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

オプション (この実行でのみ有効。ここで指定したものは保存されない):
  -d, --save-to DIR        保存先ディレクトリ (既定: Brivv が最後に使ったもの、
                           なければダウンロードディレクトリ)
      --all                get: チェックした種類のすべてのファイルを、既にあるものも含めて
                           ダウンロードする。--overwrite がなければ既存のファイルは残り、
                           新しいファイルには番号付きの名前 ("a-0001.zip") が付く
      --select TEXT        get: 名前、アドレス、説明のいずれかに TEXT を含むファイルだけを
                           ダウンロードする (大文字と小文字は区別しない)。follow: 一致する
                           リンクだけをたどる
      --get new|all        follow: その後、集めたファイル (新しいもの、またはすべて) を
                           ダウンロードする
      --types LIST         ファイルの種類 (カンマ区切り)。先頭に "-" を付けた種類はチェック
                           なしになる: ZIP,JPG,-GIF (既定: Brivv のファイルの種類)
      --overwrite          ダウンロードで同名のローカルファイルを置き換えてもよい
      --accumulate         同じサイトの新しいページを表示しても一覧を保持する
      --show-tags          ページのテキストにタグも表示する
      --no-linked-images   リンク内の画像を対象にしない
      --selected-types-only  チェックなしの種類のファイルをファイル一覧から除く
      --user NAME          ログインの要求にこのユーザー名で応答する。パスワードは
                           --password-file FILE、なければ $BRIVV_PASSWORD、なければ入力を
                           求める。応答するのは ADDRESS のスキーム、ホスト、ポートが求める
                           ログインだけ
      --password-file FILE 1 行目がパスワードであるファイル
      --on-timeout retry|skip|abort   サーバーが応答しなくなったときの対応 (既定 skip)
      --timeout SECONDS    --on-timeout を適用するまでの無応答の秒数
                           (既定 20)
      --parallel N         最大 N 個のファイルのダウンロード、または follow の最大 N ページの
                           取得を同時に行う。1 から 64 (既定: 「同時ダウンロード数」の設定、
                           変更していなければ 1)。HTTP/2 を話すサーバーへは 1 つの接続の
                           ストリームとして、それ以外へは最大 8 つの接続で送る
      --ca-certificate FILE  システムの証明書の代わりに FILE (PEM) の証明書を信頼する
                           (既定: "CACertificateFile" の設定、なければ $SSL_CERT_FILE)
      --ca-directory DIR   システムの証明書の代わりに DIR のハッシュ名の証明書を信頼する
                           (既定: その設定、なければ $SSL_CERT_DIR)
      --insecure           この実行ではどの証明書も受け入れる (警告が表示される)
      --wait SECONDS       同じホストへの 2 つの要求の間の待ち時間。0 から 600 (既定 0)
      --cookies FILE       FILE の Cookie を、それぞれの属する先に送る。FILE はブラウザーの
                           エクスポート用アドオンが書き出す Netscape の cookies.txt (既定:
                           「Cookie ファイル」の設定、設定しなければなし)。Cookie でない行は、
                           その行番号を示す警告を出して読み飛ばす。サーバーが設定した Cookie
                           はこの実行の間保持される
      --save-cookies FILE  終了時に、この実行のすべての Cookie を FILE に書き込む (同じ形式、
                           モード 0600、FILE 全体を置き換える)。--cookies がなくても使える
      --limit-rate RATE    受信を、すべてのダウンロードの合計で毎秒 RATE バイトまでにする:
                           500、200k (k = 1024)、1.5M (M = 1024 k)。0 で制限なし
                           (既定: 「速度制限」の設定、設定しなければなし)
      --config-dir DIR     設定ディレクトリ (既定 $XDG_CONFIG_HOME/brivv)
      --format tsv|json    一覧の形式 (既定 tsv)。bookmarks: json またはインデントした
                           一覧 (tsv)
      --keep-partial       失敗した、キャンセルされた (Ctrl+C)、またはタイムアウト後に
                           スキップされたダウンロードは、届いた分を NAME.part として残し、
                           後の get で続きを取得できる (既定: 失敗したものは削除。Ctrl+C と
                           スキップでは端末で確認し、端末がなければ削除)
      --no-resume          get: 以前の実行で NAME.part が残されたファイルを最初のバイトから
                           ダウンロードし直し、NAME.part を置き換える (既定: 残りだけを要求し、
                           サーバーが同じファイルの残りを正確に送ってきたときに追記する。
                           そうでなければ自動的に最初からやり直す)
      --report FILE        get、follow: 実行の終了時 (キャンセル、Ctrl+C、シグナルによる停止の
                           ときも) に、その実行のレポートを FILE に書き込む: コマンド、その
                           オプション、ページ、各ファイルとその結果 (done、present、failed、
                           skipped、cancelled、not tried)、理由、HTTP ステータスを JSON で
                           (下の「レポート」を参照)
  -q, --quiet              進行状況を表示しない

出力: list と follow は 1 項目につき 1 行を出力する:
  file TAB new|present|unchecked TAB name TAB description TAB address
  link TAB - TAB name TAB description TAB address
(バックスラッシュは \\、TAB は \t、改行は \n、復帰は \r、0x00 から 0x1F までの
その他のバイトは \xHH、ESC は \x1b と書く)。
get と follow --get は、ダウンロードした各ファイルの完全なローカルパスを出力する。
ダウンロードは NAME.part として書き込まれ、コード 200 で完全に届いたときにだけ本来の名前に
なるので、本来の名前のファイルは常に完全である (--overwrite のときも、古いファイルが
置き換えられるのはそのときだけ)。
ログインで入力した認証情報は、次回の実行のために暗号化して保存される。

ブックマーク: bookmarks はノードごとに 1 行を、階層ごとに空白 2 つでインデントして出力する。
フォルダーは名前と "/"、ブックマークは #N (フォルダー内での位置)、TAB、アドレスで表し、
上と同じようにエスケープする。--format json は {"bookmarks": [...]} を出力し、フォルダーは
{"type": "folder", "name": ..., "children": [...]}、ブックマークは
{"type": "bookmark", "address": ...} となる。有効な UTF-8 の一部でないバイトはその値の文字を
表す (Latin-1: バイト 0xE9 は U+00E9 になる) ので、出力は常に有効な UTF-8 である。
ADDRESS を指定する場所ではどこでも、@PATH でブックマークのアドレスを表せる:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PATH は最上位のフォルダーから下へ、各部分を "/" で区切って書く。各部分はフォルダーの名前、
ブックマークのアドレス、または #N (その階層の N 番目のノード。#N は常に位置であり、名前では
ない)。名前はバイト単位で比較され、"/" を含んでもよい。複数のノードに当てはまるパスは
拒否され、それぞれの #N パスが示される。ファイル中の不正な行は標準エラーに報告され、
それより前のノードが使われる。brivv-cli がブックマークファイルに書き込むことはない。

レポート: JSON オブジェクト {"version": 1, "command": "get" または "follow",
"options": [指定されたとおりの実行のオプション], "save_to": 保存先ディレクトリの絶対パス,
"cancelled": true または false, "pages": [{"address", "outcome", "reason", "status"}],
"entries": [{"name", "address", "local_path", "bytes", "outcome", "reason", "status"}],
"totals": {"entries", "done", "present", "failed", "skipped", "cancelled", "not tried",
"bytes"}}。"status" は最後の応答の HTTP ステータス (0: 応答がなかった)、"bytes" は完了した
ファイルのサイズ、または届いた分のバイト数。形式を変える新しい版の Brivv は "version" を
変える。

終了ステータス: 0 完了、1 完了したが Cookie を保存できなかった (--save-cookies)、2 使い方の
誤り、3 ページまたはたどったページを取得できなかった、タイムアウトした、2 回目の要求で
リダイレクトされた、または 200 以外のコードで終わった (標準エラーに表示)、4 ダウンロードが
失敗した、タイムアウトした、またはスキップされた (ファイルとその理由を標準エラーに表示)、
5 キャンセルされた (Ctrl+C)、6 ブックマークファイルがないか読み込めない、7 @PATH に
ブックマークがない、8 @PATH が複数のノードに当てはまる、9 @PATH がフォルダーかアドレスの
ないブックマーク、10 bookmarks が不正な行の前のノードを出力した、11 retry のレポート FILE が
ない、読み込めない、またはレポートではない (理由を標準エラーに表示)、あるいは --report または
retry のレポートを書き込めなかった。
終了ステータスが 6 から 9 のとき、また読み込めないレポートのときは、何も取得しない。

例: ディレクトリ一覧の ZIP ファイルを ~/zips にダウンロードする:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry はレポートのオプションを使います。%1 は指定できません</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry はレポートが示すフォルダーに保存し、そのレポートを書き換えます</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>レポート FILE がありません</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>レポート FILE は 1 つだけ指定できます</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report は get と follow 用のオプションです</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>ダウンロードされなかったファイル %n 個:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>Cookie を「%1」として保存できません: フォルダーです</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>Cookie を「%1」として保存できません: そのフォルダーが存在しません</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>そのようなファイルはありません</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>brivv-cli が再試行できるレポートではありません</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>そのオプションには実行のオプション以外のものが含まれています</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>レポートを書き込めませんでした</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>再試行するものはありません: レポートのファイルはすべて完了済みか既存です</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Brivv! 開発者によるフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>作者:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>Brivv! チーム</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>画像:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>テスト:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>ヘルプは英語です。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brivv::TAuthenticateDlg</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>次のユーザー名とパスワードを入力してください:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>ユーザー名(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>レルム: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>ホスト: %1</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新しいフォルダー(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>「%1」を削除しますか?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Brivv! を表示</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>新規、一部ダウンロード済み</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>未チェックの種類</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>既存</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>一部ダウンロード済み: %1.part を保持しています。ダウンロードすると続きから取得します</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>brivv::THelpViewer</name>
    <message>
        <source>The help index "%1" cannot be read.</source>
        <translation>ヘルプの索引「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Brivv! ヘルプ</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv は、プログラムのフォルダーの隣にある share/brivv/help でヘルプページを探します。</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>検索する語を入力</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>語またはその一部を入力(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>索引(&amp;I)</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>前の URL に戻る</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>進む(&amp;W)</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>次の URL に進む</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>新しいファイルを取得</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>選択(&amp;S)</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>選択したファイルを取得</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>すべてのファイルを取得</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>選択解除(&amp;D)</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>すべてのファイルの選択を解除</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>選択(&amp;T)</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>選択したリンクをすべてたどる</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>すべてのローカルリンクをたどる</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>保存先(&amp;V)</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>オプションを編集</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>場所 (URL)(&amp;L):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>URL へ移動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>URL を消去</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>HTML テキストのみ:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>リンク:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>新しい Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>Web ブラウザーを開く(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>リンクを選択(&amp;L)...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>ファイルを選択(&amp;F)...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>履歴(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>消去(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>その他(&amp;M)...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>ブックマーク(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>編集(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>キーワード検索(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>Brivv! について(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>選択したリンクをたどる(&amp;S)</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>すべてのリンクをたどる(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>プロパティ(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>進む(&amp;F)</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>新しいファイルを取得(&amp;N)</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>選択したファイルを取得(&amp;S)</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>すべてのファイルを取得(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>ファイルの選択を解除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>プロパティ(&amp;P)...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>設定を保存できませんでした:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>「%1」を開く Web ブラウザーを起動できませんでした。</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>リンクの選択</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>実行レポート(&amp;P)...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>1 ファイルをダウンロードしました</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>%1 ファイルをダウンロードしました</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>1 ページをたどりました</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>%1 ページをたどりました</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>、%1 件失敗</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>ファイルの保存先フォルダー「%1」がもうありません。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Brivv のオプション</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>ファイルの拡張子(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>拡張子(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>ファイルのオプション</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>同名のファイルを上書き(&amp;O)</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>HTML テキスト欄</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>タグを表示(&amp;T)</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>ヘッダー情報を表示(&amp;I)</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>ファイル/リンク欄</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>チェックした種類のファイルのみ表示(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>リンクされた画像を表示(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>リンクとファイルを蓄積(&amp;A)</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Brivv の動作</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>Brivv 実行中はウィンドウを最小化(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>完了時にウィンドウを元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>完了時に吠える(&amp;B)</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>完了時にサウンドを再生(&amp;S):</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>同時ダウンロード数(&amp;D):</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>システムの証明書</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>証明書 (CA ファイル)(&amp;C):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Brivv!</source>
        <translation>Brivv!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>証明書 (CA ファイル)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>証明書 (*.pem *.crt *.cer);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>サウンド (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>サウンドファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>サウンドファイルを読み込めません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>設定を保存できませんでした:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>最小化中は完了時に通知(&amp;N)</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>Cookie なし</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>Cookie ファイル(&amp;F):</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>制限なし</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>速度制限(&amp;L):</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>バイト/秒 (200k、1.5M など)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Cookie ファイル</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Cookie (*.txt);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>present</source>
        <translation>既存</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>未試行</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>実行レポート</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>ファイル: 完了 %1、既存 %2、未ダウンロード %3</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>失敗分を再試行(&amp;F)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>進行状況:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(完了)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>ディレクトリを作成(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>移動(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>コピー(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>削除(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>プロパティ(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>ディレクトリを作成(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>ディレクトリを削除(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>プロパティ(&amp;P)...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>ディレクトリを削除できません。<byte value="xd" />ディレクトリが選択されていません。</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>ディレクトリを削除できません。<byte value="xd" />「%1」にはホームディレクトリが含まれています。</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>ディレクトリ「%1」をゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>ディレクトリ「%1」を削除できません</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>ファイルが選択されていません。</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>選択したファイル (%n 個) をゴミ箱に移動しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>ゴミ箱に移動できません:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>選択したファイル (%n 個) を移動しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>選択したファイル (%n 個) をコピーしますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>移動先の選択</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>コピー先の選択</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>移動元のディレクトリには移動できません</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>コピー元のディレクトリにはコピーできません</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>ファイル「%1」は「%2」に既に存在します。<byte value="xd" />置き換えますか?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>移動できません:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>コピーできません:<byte value="xd" />%1</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>検索する文字列(&amp;F):</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>検索対象:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>ファイル一覧(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>説明(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>URL 一覧(&amp;U)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>検索前にすべての選択を解除(&amp;A)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>リンク一覧(&amp;L)</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>新しいディレクトリ</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ名</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>ディレクトリを作成できません: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>ディレクトリの選択</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>ドライブ(&amp;D):</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>ディレクトリ(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>ファイル(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>新しいディレクトリ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>メインフォームを作成中...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>設定ファイルを読み込み中...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Brivv を読み込み中...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>完了!  さあ Brivv しよう!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>バージョン情報フォームを作成中...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! はサーバーの応答を待ってタイムアウトしました。</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>再試行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>スキップ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>スキップ(&amp;S) (%n 秒)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>使用可能な絶対パスではありません: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 は存在しますが、リンクではありません。そのままにします</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>インストールアーカイブに安全でないリンクが含まれています: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 は存在しますが、このセットアッププログラムでインストールされたものではありません。別のインストール先を選ぶか、それを削除してください</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! には、このシステムにない共有ライブラリが必要です: %1。</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>次のコマンドでインストールしてください:
    sudo apt install %1
その後、セットアッププログラムをもう一度実行してください。</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>%1 に対応するパッケージは不明です。</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>グループ「ライブラリ」に %1 が含まれています: コンポーネントのページで選択してください。</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>何もインストールされませんでした。</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>%1 に Brivv! のインストールは見つかりませんでした</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>ユーザーによってインストールが中止されました</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Brivv! のインストール</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! は Web ページのファイルを収集します。</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TSetupWizard</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Brivv! のインストール</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>セットアップ完了</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>ソフトウェアは正しくインストールされました。アイコンをクリックするとソフトウェアを起動できます。</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>セットアップ未完了</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>このソフトウェアは正しくインストールされていないため、使用しようとしても正しく動作しません。</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; 戻る</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>次へ &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>このプログラムはソフトウェアをコンピューターにインストールします。</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>このセットアップを実行する前に、実行中のすべてのプログラムを終了することを強くお勧めします。プログラムを閉じる必要がある場合は、「キャンセル」をクリックしてセットアップを終了してから、プログラムを閉じてください。</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>インストールを続けるには「次へ」をクリックしてください。</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>インストールするコンポーネントの選択</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>インストールするコンポーネントを選択し、インストールしないコンポーネントのチェックを外してください。グループをダブルクリックすると、そのサブグループがすべて表示されます。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>含める</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>プログラム本体、端末用プログラム、ヘルプページ、アンインストーラー。常にインストールされます。</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>インストール先ディレクトリ</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>インストールファイルをコピー中</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>ファイルの進行状況</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>全体の進行状況</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>このシステムにない HTTP コンポーネントの共有ライブラリ (libcurl、libsodium とそれらが必要とするもの)。インストール先の lib フォルダーにインストールされます: %2 個中 %1 個。</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>必要な容量: %1    空き容量: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>%1 にインストールしました。</translation>
    </message>
</context>
</TS>