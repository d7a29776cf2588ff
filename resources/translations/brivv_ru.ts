<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies принимает имя файла</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate принимает число байт в секунду, например 500, 200k или 1.5M</translation>
    </message>
</context>
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 ПБ</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>text after the end of the document</source>
        <translation>текст после конца документа</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>строка %1, столбец %2: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>это не значение JSON</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>слишком много значений</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>документ заканчивается слишком рано</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>число без цифр после точки</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>число без цифр в экспоненте</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>слишком длинное число</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>escape-последовательность \u без четырёх шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>строка без закрывающей кавычки</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>слишком длинная строка</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>управляющий символ внутри строки</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>строка, не являющаяся допустимым UTF-8</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>одиночный младший суррогат</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>одиночный старший суррогат</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>неизвестная escape-последовательность внутри строки</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>слишком глубокая вложенность массивов и объектов</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>массив без закрывающей скобки</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>за элементом массива не следует запятая или закрывающая скобка</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>член объекта без имени</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>за именем члена объекта не следует двоеточие</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>объект без закрывающей фигурной скобки</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>за членом объекта не следует запятая или закрывающая фигурная скобка</translation>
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
        <translation>отсутствует «%1»</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>«%1» не является строкой</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>«%1» не является целым числом от %2 до %3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>«outcome» «%1» не является ни одним из результатов</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>не документ JSON (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>не отчёт: документ не является объектом</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>отчёт версии %1; эта программа читает версию %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>«command» «%1» не является ни get, ни follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>«%1» не является списком</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>«options» содержит что-то, что не является строкой</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>«save_to» не является абсолютным путём</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>«cancelled» не является ни true, ни false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>страница %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>не объект</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>запись %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>«%1» не является адресом http, https или ftp</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>локальный путь «%1» не является файлом в папке сохранения «%2»</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 «%2»: %3</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>не удаётся создать каталог с пустым именем</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>«%1» существует и не является каталогом</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>не удаётся создать каталог</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>не удаётся открыть</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>не удаётся проверить</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>«%1» не является обычным файлом</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>«%1» больше %2 МиБ</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>не удаётся создать временный файл в</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>не удаётся записать</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>не удаётся сбросить буферы</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>не удаётся закрыть</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>не удаётся заменить</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>не удаётся открыть каталог</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>другая программа держит «%1» заблокированным уже %2 с</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>Недопустимый уровень (%1) у элемента «%2»</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>Не удалось прочитать файл закладок; он оставлен без изменений:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>Не удалось прочитать файл закладок «%1» при запуске, он оставлен без изменений; изменения закладок в этом сеансе не сохраняются.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(Готово)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>Обработка HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>Переход по ссылке...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Ошибка.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv: отменено.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(Отменено)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>Произошла ошибка:<byte value="xd" /><byte value="xd" />«%1»<byte value="xd" /><byte value="xd" />Файлы могут отсутствовать или быть повреждены.<byte value="xd" />Устраните проблему и нажмите «Выбранные», чтобы продолжить.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>Очистить журнал?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>Очистить все адреса?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>Снять выбор с файлов?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (продолжение с %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>Удалить частично загруженный файл «%1»?</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Байт: %1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>Байт: %1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>Начало передачи...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Получение заголовка...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Получение данных...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>Страница %1 больше %2 МиБ и не была прочитана</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>Перенаправления этого файла не прекратились (попыток: %1)</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Чтение файла...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>Ожидание %n с (сервер занят)...</numerusform>
            <numerusform>Ожидание %n с (сервер занят)...</numerusform>
            <numerusform>Ожидание %n с (сервер занят)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>настройки не прочитаны, используются значения по умолчанию: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>сохранённые пароли не прочитаны: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>настройки не сохранены: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>настройки не сохранены, существующий файл оставлен: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>настройки не сохранены, существующий файл оставлен: «%1» изменён другой программой и не является файлом настроек (строка %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>настройки сохранены, но без паролей областей: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: не обычный файл</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: файл существует</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>Запрос ещё выполняется.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>Библиотеку libcurl невозможно использовать.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Не указан выходной файл.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>Не удаётся создать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>Не удаётся продолжить «%1»: %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>Не удалось начать передачу.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>Сервер прислал более %1 КБ заголовков ответа.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>Не удаётся записать выходной файл: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>Файлы (всего: %1, выбрано: %2, новых: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Ссылки (всего: %1, выбрано: %2):</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 «%2»: %3</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>не удаётся открыть ключ паролей</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>не удаётся проверить ключ паролей</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>ключ паролей «%1» не является обычным файлом</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>ключ паролей «%1» принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>ключ паролей «%1» доступен другим пользователям (режим %2, требуется 0600)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>ключ паролей «%1» имеет неверный размер</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>не удаётся прочитать ключ паролей «%1»</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>не удаётся создать ключ паролей</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>не удаётся записать ключ паролей</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>не удаётся инициализировать библиотеку шифрования</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>ключ паролей «%1» отсутствует</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>ключ паролей «%1» исчез</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>нет доступного ключа паролей</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Brivv! удалён из %1.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>Последняя установка Brivv! в %1 отменена. Там остаётся ещё %n установка, поэтому Brivv! по-прежнему установлен; чтобы удалить её, выполните удаление ещё раз.</numerusform>
            <numerusform>Последняя установка Brivv! в %1 отменена. Там остаются ещё %n установки, поэтому Brivv! по-прежнему установлен; чтобы удалить их, выполните удаление ещё раз.</numerusform>
            <numerusform>Последняя установка Brivv! в %1 отменена. Там остаются ещё %n установок, поэтому Brivv! по-прежнему установлен; чтобы удалить их, выполните удаление ещё раз.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Удаление Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! был установлен в %1 %n раз. Отменить последнюю установку?</numerusform>
            <numerusform>Brivv! был установлен в %1 %n раза. Отменить последнюю установку?</numerusform>
            <numerusform>Brivv! был установлен в %1 %n раз. Отменить последнюю установку?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Удалить Brivv! и все его компоненты из %1?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>не удалось прочитать файл закладок: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>файл закладок «%1» отсутствует</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2; прочитаны только предшествующие строки</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>нет закладки или папки по пути «%1»</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>«%1» соответствует %2 закладкам или папкам: %3; укажите один из этих путей</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>«%1» — папка, а не закладка</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>у закладки «%1» нет адреса</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>параметру %1 требуется значение</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get принимает new или all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types принимает список через запятую, например ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout принимает retry, skip или abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout принимает число секунд от 1 до 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel принимает число загрузок от 1 до 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait принимает число секунд от 0 до 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format принимает tsv или json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>не указана команда</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks не принимает ADDRESS</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>неизвестная команда %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>не указан ADDRESS</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>допускается только один ADDRESS</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all используется только с get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get используется только с follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select используется только с get и follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>предупреждение: --insecure: в этом запуске сертификаты не проверяются; любой между вами и сервером может читать и изменять получаемые данные</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>сохранённые учётные данные отклонены; пробую данные из --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>страница %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>не выполнялось: загрузки были остановлены раньше</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>Дополнительную информацию можно получить по команде «brivv-cli --help».</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (используются значения по умолчанию)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>каталог сохранения «%1» не существует</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>учётные данные не сохранены: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>вход запрошен %1, область %2: без ответа; учётные данные из командной строки предназначены только для %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Вход на узел %1, область %2
Имя пользователя: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Пароль для %1@%2: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv!: истекло время ожидания ответа сервера.</translation>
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
        <translation>Использование: brivv-cli COMMAND [параметры] ADDRESS
               brivv-cli retry [параметры] FILE
               brivv-cli bookmarks [--format json]
Выводит ссылки и файлы веб-страницы, скачивает её файлы или переходит по её ссылкам.

Команды:
  list     получить страницу; вывести её список файлов, затем список ссылок
  text     получить страницу; вывести её текст
  get      получить страницу; скачать её новые файлы (файлы отмеченных типов, которых
           ещё нет в каталоге сохранения)
  follow   получить страницу; переходить по ссылкам её же узла страница за страницей;
           затем вывести собранные списки или, с --get, скачать собранные файлы
  retry    снова скачать файлы отчёта (--report), которые не завершились как done
           или present, с параметрами его запуска в его каталог сохранения; затем
           записать их новые результаты в FILE (принимает только --user,
           --password-file, --config-dir и -q)
  bookmarks  вывести закладки окна Brivv ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Параметры (только для этого запуска; ничто заданное здесь не сохраняется):
  -d, --save-to DIR        каталог сохранения (по умолчанию: последний использованный
                           в Brivv, иначе ваш каталог загрузок)
      --all                get: скачать все файлы отмеченных типов, в том числе уже
                           имеющиеся; существующий файл сохраняется, а новый получает
                           имя с номером («a-0001.zip»), если не указан --overwrite
      --select TEXT        get: скачать только файлы, имя, адрес или описание которых
                           содержит TEXT (без учёта регистра); follow: переходить только
                           по подходящим ссылкам
      --get new|all        follow: затем скачать собранные файлы (новые или все)
      --types LIST         типы файлов через запятую; «-» в начале означает, что тип
                           не отмечен: ZIP,JPG,-GIF (по умолчанию: типы файлов Brivv)
      --overwrite          загрузка может заменить локальный файл с тем же именем
      --accumulate         сохранять списки при показе новой страницы того же сайта
      --show-tags          текст страницы показывается вместе с тегами
      --no-linked-images   изображения внутри ссылки не считаются целями
      --selected-types-only  файлы неотмеченных типов не попадают в список файлов
      --user NAME          отвечать на запрос входа этим именем пользователя; пароль
                           берётся из --password-file FILE, иначе из $BRIVV_PASSWORD,
                           иначе запрашивается; эти данные отвечают только на запросы
                           входа от схемы, узла и порта из ADDRESS
      --password-file FILE файл, первая строка которого — пароль
      --on-timeout retry|skip|abort   ответ, когда сервер перестаёт отвечать
                           (по умолчанию skip)
      --timeout SECONDS    число секунд без ответа, после которых действует
                           --on-timeout (по умолчанию 20)
      --parallel N         скачивать до N файлов или получать до N страниц follow
                           одновременно, от 1 до 64 (по умолчанию: параметр
                           «Одновременных загрузок», 1, если его не меняли); к серверу
                           с HTTP/2 они идут потоками одного соединения, к любому
                           другому — не более чем по 8 соединениям
      --ca-certificate FILE  доверять сертификатам из FILE (PEM) вместо системных
                           (по умолчанию: параметр «CACertificateFile», иначе
                           $SSL_CERT_FILE)
      --ca-directory DIR   доверять хешированным сертификатам из DIR вместо системных
                           (по умолчанию: этот параметр, иначе $SSL_CERT_DIR)
      --insecure           принимать в этом запуске любой сертификат (с предупреждением)
      --wait SECONDS       пауза между двумя запросами к одному узлу, от 0 до 600
                           (по умолчанию 0)
      --cookies FILE       отправлять cookie из FILE (файл cookies.txt формата Netscape,
                           какой пишут дополнения браузеров для экспорта) туда, куда они
                           относятся (по умолчанию: параметр «Файл cookie», если он
                           задан, иначе ничего); строка, не являющаяся cookie,
                           пропускается с предупреждением, где указан её номер. Cookie,
                           установленные серверами, хранятся до конца запуска
      --save-cookies FILE  в конце записать все cookie запуска в FILE (в том же формате,
                           режим 0600, FILE заменяется целиком); также без --cookies
      --limit-rate RATE    принимать не более RATE байт в секунду на все загрузки вместе:
                           500, 200k (k = 1024), 1.5M (M = 1024 k); 0 — без ограничения
                           (по умолчанию: параметр «Ограничение скорости», если он
                           задан, иначе без ограничения)
      --config-dir DIR     каталог настроек (по умолчанию $XDG_CONFIG_HOME/brivv)
      --format tsv|json    формат списков (по умолчанию tsv); bookmarks: json или
                           список с отступами (tsv)
      --keep-partial       загрузка, которая не удалась, отменена (Ctrl+C) или пропущена
                           после тайм-аута, сохраняет полученное как NAME.part, чтобы
                           позже её продолжила команда get (по умолчанию: у неудачной
                           оно удаляется; при Ctrl+C и пропуске вопрос задаётся
                           в терминале, а без терминала оно удаляется)
      --no-resume          get: файл, чей NAME.part сохранил прежний запуск, скачивается
                           заново с первого байта, заменяя NAME.part (по умолчанию:
                           запрашивается только остаток и дописывается, если сервер
                           присылает ровно остаток того же файла; иначе загрузка сама
                           начинается заново)
      --report FILE        get, follow: в конце записать отчёт о запуске в FILE (также
                           при отмене, Ctrl+C, или остановке сигналом): команду, её
                           параметры, страницы и каждый файл с его результатом (done,
                           present, failed, skipped, cancelled, not tried), причиной
                           и HTTP-статусом, в формате JSON (см. «Отчёт» ниже)
  -q, --quiet              не показывать ход выполнения

Вывод: list и follow выводят по одной строке на запись:
  file TAB new|present|unchecked TAB name TAB description TAB address
  link TAB - TAB name TAB description TAB address
(обратная косая черта записывается как \\, TAB как \t, перевод строки как \n, возврат
каретки как \r, любой другой байт от 0x00 до 0x1F как \xHH, ESC как \x1b).
get и follow --get выводят полный локальный путь каждого скачанного файла. Загрузка
записывается как NAME.part и получает своё имя, только когда пришла целиком с кодом 200,
поэтому файл под своим именем всегда полон (с --overwrite старый файл заменяется только
в этот момент).
Учётные данные, введённые для входа, хранятся в зашифрованном виде до следующего запуска.

Закладки: bookmarks выводит по строке на узел с отступом в два пробела на уровень: папку —
как её имя и «/», закладку — как #N (её место в папке), TAB и её адрес, экранированный
как выше. --format json выдаёт {"bookmarks": [...]}, где папки — {"type": "folder",
"name": ..., "children": [...]}, а закладки — {"type": "bookmark", "address": ...}; байт,
не входящий в допустимый UTF-8, означает символ со своим значением (Latin-1: байт 0xE9
становится U+00E9), поэтому вывод всегда в допустимом UTF-8.
@PATH заменяет адрес закладки везде, где требуется ADDRESS:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PATH идёт от папки верхнего уровня вниз, части разделяются «/»; часть — это имя папки,
адрес закладки или #N, N-й узел этого уровня (#N — всегда место, а не имя). Имена
сравниваются побайтно и могут содержать «/»: путь, подходящий к нескольким узлам,
отклоняется с указанием пути #N каждого из них. О неверной строке в файле сообщается
в стандартный поток ошибок, и используются узлы до неё. brivv-cli никогда не записывает
файл закладок.

Отчёт: объект JSON {"version": 1, "command": "get" или "follow", "options": [параметры
запуска в том виде, как они заданы], "save_to": абсолютный путь каталога сохранения,
"cancelled": true или false, "pages": [{"address", "outcome", "reason", "status"}],
"entries": [{"name", "address", "local_path", "bytes", "outcome", "reason", "status"}],
"totals": {"entries", "done", "present", "failed", "skipped", "cancelled", "not tried",
"bytes"}}. "status" — HTTP-статус последнего ответа (0: ответа не было); "bytes" — размер
скачанного файла или того, что успело прийти. Более поздняя версия Brivv, меняющая
формат, меняет "version".

Код возврата: 0 готово; 1 готово, но cookie не удалось сохранить (--save-cookies);
2 неверное использование; 3 страницу или страницу follow не удалось получить, истекло
время ожидания, она была перенаправлена при втором запросе или завершилась кодом,
отличным от 200 (названа в стандартном потоке ошибок); 4 загрузка не удалась, истекло
время ожидания или она пропущена (файлы с причиной названы в стандартном потоке ошибок);
5 отменено (Ctrl+C); 6 файл закладок отсутствует или не читается; 7 нет закладки по
@PATH; 8 @PATH подходит к нескольким узлам; 9 @PATH — папка или закладка без адреса;
10 bookmarks вывела узлы до неверной строки; 11 файл отчёта FILE для retry отсутствует,
не читается или не является отчётом (причина — в стандартном потоке ошибок), либо отчёт
--report или retry не удалось записать.
При кодах возврата от 6 до 9 ничего не загружается, как и после отчёта, который
не удалось прочитать.

Пример: скачать ZIP-файлы из списка каталога в ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry принимает параметры своего отчёта; %1 для него указать нельзя</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry сохраняет в каталог, указанный в его отчёте, и перезаписывает этот отчёт</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>не указан FILE отчёта</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>допускается только один FILE отчёта</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report используется только с get и follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n файл не скачан:</numerusform>
            <numerusform>%n файла не скачаны:</numerusform>
            <numerusform>%n файлов не скачано:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>не удаётся сохранить cookie в «%1»: это каталог</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>не удаётся сохранить cookie в «%1»: его каталог не существует</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>это не отчёт, который brivv-cli может повторить</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>его параметры содержат больше, чем параметры запуска</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>не удалось записать отчёт</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>нечего повторять: каждый файл отчёта загружен или уже существует</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Свободная программа от создателей Brivv!.</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Авторы:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>Команда Brivv!</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Иллюстрации:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Тестирование:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>Справка доступна только на английском языке.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>brivv::TAuthenticateDlg</name>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>Введите имя пользователя и пароль для:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>Область: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Узел: %1</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Новая папка</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Перейти!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>Удалить «%1»?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Показать Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>Скачивается</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>Новый, скачан частично</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>Тип не отмечен</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Уже есть</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>Скачан частично: %1.part сохранён, загрузка продолжит его</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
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
        <translation>Не удаётся прочитать указатель справки «%1».</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Справка Brivv!</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv ищет страницы справки в share/brivv/help рядом с каталогом программы.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Введите слово для поиска</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>Введите слово или его &amp;часть:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Указатель</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>Вернуться к предыдущему адресу</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Перейти к следующему адресу</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Н&amp;овые</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>Скачать новые файлы</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>Вы&amp;бранные</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>Скачать выбранные файлы</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>Вс&amp;е</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>Скачать все файлы</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>Сн&amp;ять выбор</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>Снять выбор со всех файлов</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>В&amp;ыбранные</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>Перейти по всем выбранным ссылкам</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>Перейти по всем локальным ссылкам</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>Со&amp;хранить в</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>Место сохранения</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Пара&amp;метры</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Изменить параметры</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>&amp;Адрес (URL):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Перейти по адресу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>Очистить адреса</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>Только текст HTML:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Место сохранения:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Ссылки:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Файлы:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Новое окно Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>Открыть &amp;браузер...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Вы&amp;делить всё</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>Выбрать &amp;ссылки...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>Выбрать &amp;файлы...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Журнал</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>&amp;Ещё...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>&amp;Закладки</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>&amp;Поиск по слову</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>Вы&amp;делить всё</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>Перейти по в&amp;ыбранным ссылкам</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>Перейти по вс&amp;ем ссылкам</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>&amp;Свойства...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>Скачать н&amp;овые файлы</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>Скачать в&amp;ыбранные файлы</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>Скачать вс&amp;е файлы</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>Сн&amp;ять выбор с файлов</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>&amp;Свойства...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Не удалось сохранить настройки:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>Не удалось запустить веб-браузер, чтобы открыть «%1».</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Выбор ссылок</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Выбор файлов</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>Отчёт о &amp;загрузке...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>Скачан 1 файл</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>Скачано файлов: %1</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>Пройдена 1 страница</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>Пройдено страниц: %1</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, с ошибкой: %1</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>Папка «%1», в которую сохранялись файлы, больше не существует.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Параметры Brivv</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>&amp;Расширения типов файлов:</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>Р&amp;асширение:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Параметры файлов</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>&amp;Перезаписывать файлы с тем же именем</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>Поле текста HTML</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>Показывать &amp;теги</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>Показывать за&amp;головки</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Списки файлов и ссылок</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>Только отмеченные типы &amp;файлов</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>Показывать &amp;изображения в ссылках</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>&amp;Накапливать ссылки и файлы</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Действия Brivv</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>Сворачивать о&amp;кно во время работы</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>&amp;Восстанавливать окно по завершении</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>&amp;Лаять по завершении</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>Проигрывать &amp;звук по завершении:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>&amp;Одновременных загрузок:</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>системные сертификаты</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>С&amp;ертификаты (файл CA):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Типы файлов</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Brivv!</source>
        <translation>Brivv!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>Сертификаты (файл CA)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Сертификаты (*.pem *.crt *.cer);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Звуки (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>Звуковой файл не найден.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>Не удаётся прочитать звуковой файл.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Не удалось сохранить настройки:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>Уведо&amp;млять о завершении, если окно свёрнуто</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>без cookie</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>Фа&amp;йл cookie:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>без ограничения</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>Ограни&amp;чение скорости:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>байт в секунду (например, 200k или 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Файл cookie</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Файлы cookie (*.txt);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>present</source>
        <translation>уже есть</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>не выполнялось</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Отчёт о загрузке</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>Файлы: готово %1, уже есть %2, не скачано %3</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>Повторить &amp;неудачные</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>Прогресс:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Готово)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>Со&amp;здать каталог</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Переместить в...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Копировать в...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Свойства...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>Со&amp;здать каталог...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Удалить каталог...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Свойства...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>Не удаётся удалить каталог.<byte value="xd" />Каталог не выбран.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>Не удаётся удалить каталог.<byte value="xd" />«%1» содержит ваш домашний каталог.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>Переместить каталог «%1» в корзину?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>Не удаётся удалить каталог «%1»</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>Файлы не выбраны.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>Переместить выбранные файлы (%n) в корзину?</numerusform>
            <numerusform>Переместить выбранные файлы (%n) в корзину?</numerusform>
            <numerusform>Переместить выбранные файлы (%n) в корзину?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>Не удаётся переместить в корзину:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>Переместить выбранные файлы (%n)?</numerusform>
            <numerusform>Переместить выбранные файлы (%n)?</numerusform>
            <numerusform>Переместить выбранные файлы (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>Копировать выбранные файлы (%n)?</numerusform>
            <numerusform>Копировать выбранные файлы (%n)?</numerusform>
            <numerusform>Копировать выбранные файлы (%n)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>Выберите, куда переместить</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>Выберите, куда копировать</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>Нельзя переместить в исходный каталог</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>Нельзя копировать в исходный каталог</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>Файл «%1» уже есть в «%2».<byte value="xd" />Заменить его?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>Не удаётся переместить:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>Не удаётся копировать:<byte value="xd" />%1</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>&amp;Искомый текст:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Искать в:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>Список &amp;файлов</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Описание</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>Список &amp;адресов</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>Сн&amp;ять выбор перед поиском</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>Список &amp;ссылок</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>Новый каталог</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>Не удаётся создать каталог: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбор каталога</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Диск:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;Каталоги:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Файлы:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>&amp;Новый каталог</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>Создание главного окна...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>Чтение файла настроек...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Загрузка Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>Готово!  Поехали, Brivv!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>Создание окна «О программе»...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv!: истекло время ожидания ответа сервера.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Пр&amp;опустить</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>Пре&amp;рвать</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>Пр&amp;опустить (%n с)</numerusform>
            <numerusform>Пр&amp;опустить (%n с)</numerusform>
            <numerusform>Пр&amp;опустить (%n с)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>непригодный абсолютный путь: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 существует и не является ссылкой; оставлено без изменений</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>установочный архив содержит небезопасную ссылку: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 существует и установлен не этой программой установки; выберите другое место назначения или удалите его</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! требуются разделяемые библиотеки, которых нет в этой системе: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Установите их командой:
    sudo apt install %1
затем снова запустите программу установки.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>Пакет для %1 неизвестен.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>Группа «Библиотеки» содержит %1: включите её на странице компонентов.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Ничего не установлено.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>установка Brivv! в %1 не найдена</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Установка прервана пользователем</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Установка Brivv!</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! собирает файлы с веб-страниц.</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TSetupWizard</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Установка Brivv!</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>Установка завершена</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>Программа успешно установлена. Её можно запустить, щёлкнув по значку.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>Установка не завершена</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>Программа установлена неправильно и не будет работать корректно, если попытаться её использовать.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Далее &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>Эта программа установит программное обеспечение на ваш компьютер.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>Настоятельно рекомендуется закрыть все программы Windows перед запуском установки. Если нужно закрыть какие-либо программы, нажмите «Отмена», чтобы выйти из установки, а затем закройте эти программы.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Нажмите «Далее», чтобы продолжить установку.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>Выбор устанавливаемых компонентов</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>Отметьте компоненты, которые хотите установить, и снимите отметку с ненужных. Дважды щёлкните по группе, чтобы увидеть все её подгруппы.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>Программа, консольная программа, страницы справки и программа удаления. Устанавливается всегда.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Библиотеки</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Каталог установки</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>Копирование файлов установки</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>Текущий файл</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Общий прогресс</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>Разделяемые библиотеки HTTP-компонента (libcurl, libsodium и их зависимости), которых нет в этой системе, устанавливаются в папку lib каталога установки: %1 из %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Требуется места: %1    Доступно: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Установлено в %1.</translation>
    </message>
</context>
</TS>