<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies 需要一个文件名</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate 接受每秒字节数，例如 500、200k 或 1.5M</translation>
    </message>
</context>
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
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
        <translation>文档结束后还有文本</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>第 %1 行，第 %2 列： </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>不是 JSON 值</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>值过多</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>文档过早结束</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>小数点后没有数字的数字</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>指数部分没有数字的数字</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>数字过长</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>\u 转义后没有四位十六进制数字</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>缺少右引号的字符串</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>字符串过长</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>字符串中有控制字符</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>不是有效 UTF-8 的字符串</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>孤立的低代理项</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>孤立的高代理项</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>字符串中有未知的转义</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>数组和对象嵌套过深</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>缺少右方括号的数组</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>数组项后面既没有逗号也没有右方括号</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>没有名称的成员</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>成员名称后面没有冒号</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>缺少右花括号的对象</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>成员后面既没有逗号也没有右花括号</translation>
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
        <translation>缺少“%1”</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>“%1”不是字符串</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>“%1”不是 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>“outcome”的“%1”不是任何一种结果</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>不是 JSON 文档（%1）</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>不是报告：文档不是对象</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>版本 %1 的报告；本程序读取版本 %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>“command”的“%1”既不是 get 也不是 follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>“%1”不是列表</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>“options”包含不是字符串的内容</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>“save_to”不是绝对路径</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>“cancelled”既不是 true 也不是 false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>页面 %1：</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>不是对象</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>条目 %1：</translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>“%1”不是 http、https 或 ftp 地址</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>本地路径“%1”不是保存文件夹“%2”中的文件</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1“%2”：%3</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>无法创建名称为空的目录</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>“%1”已存在且不是目录</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>无法创建目录</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>无法检查</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>“%1”不是普通文件</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>“%1”大于 %2 MiB</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>无法在此目录中创建临时文件</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>无法刷新写入</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>无法关闭</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>无法替换</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>无法打开目录</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>另一个程序已将“%1”锁定了 %2 秒</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>项目“%2”的层级（%1）无效</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>无法读取书签文件；文件保持原样：<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>启动时无法读取书签文件“%1”，文件保持原样；本次运行对书签的更改不会保存。</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>（完成）</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>正在处理 HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>正在跟随链接...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>错误。</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv 已取消。</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>（已取消）</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>发生以下错误：<byte value="xd" /><byte value="xd" />“%1”<byte value="xd" /><byte value="xd" />文件可能缺失或损坏。<byte value="xd" />请解决问题后按“所选”继续。</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>清除历史？</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>清除全部 URL？</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>取消选择文件？</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1（从 %2 处继续）</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>删除不完整的文件“%1”？</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>字节：%1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>字节：%1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>正在开始传输...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>正在接收头部...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>正在接收数据...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>页面 %1 大于 %2 MiB，未读取</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>此文件的重定向在尝试 %1 次后仍未结束</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>正在读取文件...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>正在等待 %n 秒（服务器繁忙）...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>未能读取设置，已使用默认值：%1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>未能读取已保存的密码：%1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>设置未保存：%1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>设置未保存，保留现有文件：%1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>设置未保存，保留现有文件：“%1”已被其他程序更改，不再是设置文件（第 %2 行）</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>设置已保存，但不含领域密码：%1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1：不是普通文件</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1：文件已存在</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>仍有请求正在进行。</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>libcurl 不可用。</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>未指定输出文件。</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>无法创建“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>无法续传“%1”：%2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>无法开始传输。</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>服务器发送的响应头超过 %1 KB。</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>无法写入输出文件：%1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>文件（共 %1，已选 %2，新 %3）：</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>链接（共 %1，已选 %2）：</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1“%2”：%3</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>无法打开密码密钥</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>无法检查密码密钥</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>密码密钥“%1”不是普通文件</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>密码密钥“%1”属于其他用户</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>密码密钥“%1”对其他用户开放（权限 %2，必须为 0600）</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>密码密钥“%1”大小不正确</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>无法读取密码密钥“%1”</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>无法创建密码密钥</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>无法写入密码密钥</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>无法初始化加密库</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>密码密钥“%1”不存在</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>密码密钥“%1”已消失</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>没有可用的密码密钥</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>已从 %1 中移除 Brivv!。</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>已撤销 %1 中最新的一次 Brivv! 安装。该处还剩 %n 次安装，Brivv! 仍保持安装状态；请再次卸载以移除它们。</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>卸载 Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! 已在 %1 中安装了 %n 次。要撤销最新的一次安装吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>要从 %1 中移除 Brivv! 及其所有组件吗？</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>无法读取书签文件：%1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>书签文件“%1”不存在</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1：%2；仅读取了此前的行</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>“%1”处没有书签或文件夹</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> 以及另外 %1 个</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>“%1”对应 %2 个书签或文件夹：%3；请给出其中一个路径</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>“%1”是文件夹，不是书签</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>书签“%1”没有地址</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>选项 %1 需要一个值</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get 只接受 new 或 all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types 接受以逗号分隔的列表，例如 ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout 只接受 retry、skip 或 abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout 接受 1 到 86400 之间的秒数</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel 接受 1 到 64 之间的下载数</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait 接受 0 到 600 之间的秒数</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format 只接受 tsv 或 json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>缺少命令</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks 不接受 ADDRESS</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>未知命令 %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>缺少 ADDRESS</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>只能指定一个 ADDRESS</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all 仅用于 get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get 仅用于 follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select 仅用于 get 和 follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>警告：--insecure：本次运行不检查证书；您与服务器之间的任何人都能读取和篡改您获取的内容</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>已保存的登录信息被拒绝；正在尝试 --user 给出的登录信息</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>页面 %1：%2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>未尝试：下载在此之前已停止</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>请尝试执行 'brivv-cli --help' 以获取更多信息。</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1（使用默认值）</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>保存目录“%1”不存在</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>凭据未保存：%1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>%1 要求登录，领域 %2：未应答；命令行给出的凭据仅用于 %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>登录主机 %1，领域 %2
用户名： </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>%1@%2 的密码： </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! 等待服务器响应超时。</translation>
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
        <translation>用法：brivv-cli COMMAND [options] ADDRESS
      brivv-cli retry [options] FILE
      brivv-cli bookmarks [--format json]
列出网页的链接和文件，下载其中的文件，或跟随其中的链接。

命令：
  list     获取页面；输出其文件列表，然后输出其链接列表
  text     获取页面；输出其页面文本
  get      获取页面；下载其中的新文件（已勾选类型中尚未存在于保存目录的文件）
  follow   获取页面；逐页跟随同一主机的页面中的链接；然后输出收集到的列表，
           或使用 --get 下载收集到的文件
  retry    重新下载报告（--report）中未以 done 或 present 结束的文件，使用该次运行的
           选项，下载到其保存目录；然后将这些文件的新结果写入 FILE（只接受 --user、
           --password-file、--config-dir 和 -q）
  bookmarks  输出 Brivv 窗口中的书签（$XDG_DATA_HOME/brivv/Bookmark.txt）
  --help, --version

选项（仅对本次运行有效；此处给出的内容都不会保存）：
  -d, --save-to DIR        保存目录（默认：Brivv 上次使用的目录，
                           否则为您的下载目录）
      --all                get：下载已勾选类型的全部文件，包括已存在的文件；
                           除非给出 --overwrite，否则保留已有文件，新文件使用
                           带编号的名称（"a-0001.zip"）
      --select TEXT        get：只下载名称、地址或描述中包含 TEXT 的文件
                           （不区分大小写）；follow：只跟随匹配的链接
      --get new|all        follow：随后下载收集到的文件（新文件或全部）
      --types LIST         文件类型，以逗号分隔；开头带 "-" 的类型为未勾选：
                           ZIP,JPG,-GIF（默认：Brivv 的文件类型）
      --overwrite          下载可以替换同名的本地文件
      --accumulate         显示同一站点的新页面时保留列表
      --show-tags          页面文本中也显示标签
      --no-linked-images   链接内的图像不作为目标
      --selected-types-only  未勾选类型的文件不列入文件列表
      --user NAME          用此用户名回答登录请求；密码来自 --password-file FILE，
                           否则来自 $BRIVV_PASSWORD，否则提示输入；
                           仅回答 ADDRESS 的协议、主机和端口所要求的登录
      --password-file FILE 第一行为密码的文件
      --on-timeout retry|skip|abort   服务器停止响应时的处理方式（默认 skip）
      --timeout SECONDS    无响应多少秒后执行 --on-timeout
                           （默认 20）
      --parallel N         同时下载最多 N 个文件，或在 follow 中同时获取最多 N 个页面，
                           取值 1 到 64（默认：“同时下载数”设置，未更改时为 1）；
                           对支持 HTTP/2 的服务器作为同一连接中的多个流发送，
                           对其他服务器最多使用 8 个连接
      --ca-certificate FILE  信任 FILE（PEM）中的证书，而不是系统的证书
                           （默认："CACertificateFile" 设置，否则为 $SSL_CERT_FILE）
      --ca-directory DIR   信任 DIR 中以哈希命名的证书，而不是系统的证书
                           （默认：该设置，否则为 $SSL_CERT_DIR）
      --insecure           本次运行接受任何证书（会显示警告）
      --wait SECONDS       对同一主机的两次请求之间暂停的秒数，0 到 600（默认 0）
      --cookies FILE       将 FILE 中的 Cookie 发送到它们所属的地方；FILE 为浏览器的导出
                           扩展所写的 Netscape cookies.txt（默认：“Cookie 文件”设置，
                           未设置时不使用）；不是 Cookie 的行会被跳过，并给出注明其行号的
                           警告。服务器设置的 Cookie 在本次运行中保留
      --save-cookies FILE  结束时将本次运行的所有 Cookie 写入 FILE（相同格式，模式 0600，
                           整个替换 FILE）；不使用 --cookies 时也有效
      --limit-rate RATE    所有下载合计每秒最多接收 RATE 字节：500、200k（k = 1024）、
                           1.5M（M = 1024 k）；0 表示不限制（默认：“限速”设置，
                           未设置时不限制）
      --config-dir DIR     设置目录（默认 $XDG_CONFIG_HOME/brivv）
      --format tsv|json    列表格式（默认 tsv）；bookmarks：json 或
                           缩进列表（tsv）
      --keep-partial       下载失败、被取消（Ctrl+C）或超时后被跳过时，将已收到的部分
                           保留为 NAME.part，供以后的 get 继续下载（默认：失败的下载
                           会删除该部分；对于 Ctrl+C 和跳过，会在终端上询问，没有终端
                           时删除）
      --no-resume          get：对于之前运行保留了 NAME.part 的文件，从第一个字节重新下载，
                           替换 NAME.part（默认：只请求剩余部分，并在服务器恰好发送
                           同一文件的剩余部分时追加；否则自动从头开始）
      --report FILE        get、follow：在运行结束时（包括被取消、Ctrl+C 或被信号停止时）
                           将本次运行的报告写入 FILE：命令、其选项、页面，以及每个文件的
                           结果（done、present、failed、skipped、cancelled、not tried）、
                           原因和 HTTP 状态，格式为 JSON（参见下文的“报告”）
  -q, --quiet              不显示进度

输出：list 和 follow 每个条目输出一行：
  file TAB new|present|unchecked TAB name TAB description TAB address
  link TAB - TAB name TAB description TAB address
（反斜杠写作 \\，TAB 写作 \t，换行写作 \n，回车写作 \r，0x00 到 0x1F 之间的
其他字节写作 \xHH，ESC 即 \x1b）。
get 和 follow --get 输出每个已下载文件的完整本地路径。下载内容先写入 NAME.part，
只有以代码 200 完整接收后才改用其本来的名称，因此使用本来名称的文件总是完整的
（使用 --overwrite 时，旧文件也只在此时才被替换）。
登录时输入的凭据会加密保存，供下次运行使用。

书签：bookmarks 每个节点输出一行，每一级缩进两个空格：文件夹输出为其名称和 "/"，
书签输出为 #N（它在所在文件夹中的位置）、一个 TAB 和它的地址，转义方式同上。
--format json 输出 {"bookmarks": [...]}，其中文件夹为 {"type": "folder",
"name": ..., "children": [...]}，书签为 {"type": "bookmark", "address": ...}；
不属于有效 UTF-8 的字节代表与其值相同的字符（Latin-1：字节 0xE9 变为 U+00E9），
因此输出总是有效的 UTF-8。
凡是需要 ADDRESS 的地方，都可以用 @PATH 表示书签的地址：
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PATH 从顶层文件夹向下，各部分之间用 "/" 分隔；每一部分是文件夹的名称、书签的地址，
或 #N，即该层的第 N 个节点（#N 始终表示位置，而不是名称）。名称逐字节比较，可以
包含 "/"：符合多个节点的路径会被拒绝，并给出每个节点的 #N 路径。文件中的错误行会在
标准错误输出中报告，并使用它之前的节点。brivv-cli 从不写入书签文件。

报告：一个 JSON 对象 {"version": 1, "command": "get" 或 "follow", "options": [按给出
形式列出的本次运行选项], "save_to": 保存目录的绝对路径, "cancelled": true 或 false,
"pages": [{"address", "outcome", "reason", "status"}], "entries": [{"name", "address",
"local_path", "bytes", "outcome", "reason", "status"}], "totals": {"entries", "done",
"present", "failed", "skipped", "cancelled", "not tried", "bytes"}}。"status" 是最后一个
应答的 HTTP 状态（0：没有收到应答）；"bytes" 是已完成文件的大小，或已收到的字节数。
更改此格式的后续 Brivv 版本会更改 "version"。

退出状态：0 完成；1 完成，但无法保存 Cookie（--save-cookies）；2 用法错误；3 页面或跟随的
页面无法获取、超时、在第二次请求时被重定向，或以 200 以外的代码结束（在标准错误输出中
指明）；4 下载失败、超时或被跳过（在标准错误输出中列出文件及原因）；5 已取消（Ctrl+C）；
6 书签文件缺失或无法读取；7 @PATH 处没有书签；8 @PATH 符合多个节点；9 @PATH 是文件夹或
没有地址的书签；10 bookmarks 输出了错误行之前的节点；11 retry 的报告 FILE 缺失、无法读取
或不是报告（原因在标准错误输出中给出），或者无法写入 --report 或 retry 的报告。
退出状态为 6 到 9 时，或报告无法读取时，不会获取任何内容。

示例：将某个目录列表中的 ZIP 文件下载到 ~/zips：
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry 使用其报告中的选项；不能为其指定 %1</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry 保存到其报告指定的文件夹中，并重写该报告</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>缺少报告 FILE</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>只能指定一个报告 FILE</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report 仅用于 get 和 follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n 个文件未下载：</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>无法将 Cookie 保存为“%1”：它是一个文件夹</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>无法将 Cookie 保存为“%1”：其所在文件夹不存在</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>没有该文件</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>不是 brivv-cli 可以重试的报告</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>其选项包含的内容超出了运行的选项</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>无法写入报告</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>没有可重试的内容：报告中的每个文件都已完成或已存在</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>由 Brivv! 开发者提供的自由软件。</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>Brivv! 团队</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>图片：</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>测试：</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>帮助为英文。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>brivv::TAuthenticateDlg</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>请输入以下位置的用户名和密码：</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>用户名(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>领域：%1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>主机：%1</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新建文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>删除“%1”？</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>显示 Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>新，部分已下载</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>类型未勾选</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>部分已下载：已保留 %1.part，下载时将从中断处继续</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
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
        <translation>无法读取帮助索引“%1”。</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Brivv! 帮助</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv 会在程序所在文件夹旁的 share/brivv/help 中查找帮助页面。</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>输入要查找的词</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>输入词或词的一部分(&amp;T)：</translation>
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
        <translation>历史</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>返回上一个 URL</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>前进(&amp;W)</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>前进到下一个 URL</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新文件(&amp;N)</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>获取新文件</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>所选(&amp;S)</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>获取所选文件</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>全部(&amp;A)</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>获取全部文件</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>取消选择(&amp;D)</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>取消选择全部文件</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>所选(&amp;T)</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>跟随全部所选链接</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>跟随全部本地链接</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>保存到(&amp;V)</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>保存位置</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>编辑选项</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>位置 (URL)(&amp;L)：</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>转到 URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>清除 URL</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>仅 HTML 文本：</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>保存位置：</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>链接：</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>新建 Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>打开网页浏览器(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>刷新(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>选择链接(&amp;L)...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>选择文件(&amp;F)...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>历史(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>更多(&amp;M)...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>书签(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>关键词搜索(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>跟随所选链接(&amp;S)</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>跟随全部链接(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>前进(&amp;F)</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>获取新文件(&amp;N)</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>获取所选文件(&amp;S)</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>获取全部文件(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>取消选择文件(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>无法保存设置：<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>无法启动网页浏览器来打开“%1”。</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>选择链接</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>运行报告(&amp;P)...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>已下载 1 个文件</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>已下载 %1 个文件</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>已跟随 1 个页面</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>已跟随 %1 个页面</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>，%1 个失败</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>保存文件的文件夹“%1”已不存在。</translation>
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
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Brivv 选项</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>文件类型扩展名(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>扩展名(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>文件选项</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>覆盖同名文件(&amp;O)</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>HTML 文本框</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>显示标签(&amp;T)</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>显示头部信息(&amp;I)</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>文件/链接列表</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>仅显示已勾选类型的文件(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>显示链接的图像(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>累积链接和文件(&amp;A)</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Brivv 动作</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>Brivv 运行时最小化窗口(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>完成时恢复窗口(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>完成时吠叫(&amp;B)</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>完成时播放声音(&amp;S)：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>同时下载数(&amp;D)：</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>系统证书</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>证书（CA 文件）(&amp;C)：</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Brivv!</source>
        <translation>Brivv!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>证书（CA 文件）</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>证书 (*.pem *.crt *.cer);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>声音文件 (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>找不到声音文件。</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>无法读取声音文件。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>无法保存设置：<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>最小化时完成后通知(&amp;N)</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>无 Cookie</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>Cookie 文件(&amp;F)：</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>不限速</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>限速(&amp;L)：</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>字节/秒（例如 200k 或 1.5M）</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Cookie 文件</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Cookie (*.txt);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>present</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>未尝试</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>运行报告</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>文件：%1 个完成，%2 个已存在，%3 个未下载</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>重试失败项(&amp;F)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>（完成）</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>创建目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>移动到(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>复制到(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>删除(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>创建目录(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>删除目录(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>无法删除目录。<byte value="xd" />未选择目录。</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>无法删除目录。<byte value="xd" />“%1”包含您的主目录。</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>将目录“%1”移到回收站？</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>无法删除目录“%1”</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>未选择文件。</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>将所选的 %n 个文件移到回收站？</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>无法移到回收站：<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>移动所选的 %n 个文件？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>复制所选的 %n 个文件？</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>选择“移动到”的位置</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>选择“复制到”的位置</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>无法移动到源目录</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>无法复制到源目录</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>“%2”中已存在文件“%1”。<byte value="xd" />要替换吗？</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>无法移动：<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>无法复制：<byte value="xd" />%1</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>查找文本(&amp;F)：</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>搜索：</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>文件列表(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>描述(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>URL 列表(&amp;U)</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>搜索前取消全部选择(&amp;A)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>链接列表(&amp;L)</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>新建目录</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录名</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>无法创建目录：%1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>驱动器(&amp;D)：</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>目录(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>文件(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>新建目录(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>正在创建主窗口...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>正在读取设置文件...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>正在加载 Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>完成！开始 Brivv 吧！</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>正在创建关于窗口...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! 等待服务器响应超时。</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>跳过(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>跳过(&amp;S) (%n 秒)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>不是可用的绝对路径：%1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 已存在且不是链接；保持原样</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>安装包中含有不安全的链接：%1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 已存在，且不是由本安装程序安装的；请选择其他目标位置或将其删除</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! 需要本系统缺少的共享库：%1。</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>请用以下命令安装：
    sudo apt install %1
然后重新运行安装程序。</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>不知道 %1 对应哪个软件包。</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>“库”组提供 %1：请在组件页面中包含该组。</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>未安装任何内容。</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>在 %1 中未找到 Brivv! 的安装</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>用户中止了安装</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Brivv! 安装</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! 收集网页中的文件。</translation>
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
        <translation>未知</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Brivv! 安装</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>安装完成</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>软件已正确安装。单击图标即可启动软件。</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>安装未完成</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>本软件未正确安装，若尝试使用将无法正常工作。</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>本程序将在您的计算机上安装软件。</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>强烈建议您在运行本安装程序前退出所有正在运行的程序。如需关闭某些程序，请单击“取消”退出安装，然后关闭这些程序。</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>单击“下一步”继续安装。</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>选择要安装的组件</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>选择要安装的组件，清除不想安装的组件。双击某个组可查看其所有子组。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主程序</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>主程序、终端程序、帮助页面和卸载程序。始终安装。</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>库</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>目标目录</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>正在复制安装文件</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>文件进度</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>总进度</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>HTTP 组件中本系统缺少的共享库（libcurl、libsodium 及其依赖），安装到目标位置的 lib 文件夹中：共 %2 个，缺少 %1 个。</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>所需空间：%1    可用空间：%2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>已安装到 %1。</translation>
    </message>
</context>
</TS>