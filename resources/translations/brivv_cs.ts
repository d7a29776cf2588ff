<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies přijímá název souboru</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate přijímá počet bajtů za sekundu, např. 500, 200k nebo 1.5M</translation>
    </message>
</context>
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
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
        <translation>text za koncem dokumentu</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>řádek %1, sloupec %2: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>nejde o hodnotu JSON</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>příliš mnoho hodnot</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>dokument končí předčasně</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>číslo bez číslic za desetinnou tečkou</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>číslo bez číslic v exponentu</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>příliš dlouhé číslo</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>escape sekvence \u bez čtyř šestnáctkových číslic</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>řetězec bez uzavírací uvozovky</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>příliš dlouhý řetězec</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>řídicí znak uvnitř řetězce</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>řetězec, který není platné UTF-8</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>osamocená dolní náhrada (low surrogate)</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>osamocená horní náhrada (high surrogate)</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>neznámá escape sekvence uvnitř řetězce</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>pole a objekty vnořené příliš hluboko</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>pole bez uzavírací hranaté závorky</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>za položkou pole nenásleduje čárka ani uzavírací hranatá závorka</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>člen objektu bez názvu</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>za názvem členu nenásleduje dvojtečka</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>objekt bez uzavírací složené závorky</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>za členem objektu nenásleduje čárka ani uzavírací složená závorka</translation>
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
        <translation>chybí „%1“</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>„%1“ není řetězec</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>„%1“ není celé číslo od %2 do %3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>„outcome“ „%1“ není žádný z výsledků</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>není dokument JSON (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>není zpráva: dokument není objekt</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>zpráva verze %1; tento program čte verzi %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>„command“ „%1“ není get ani follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>„%1“ není seznam</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>„options“ obsahuje něco, co není řetězec</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>„save_to“ není absolutní cesta</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>„cancelled“ není true ani false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>stránka %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>není objekt</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>položka %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>„%1“ není adresa http, https ani ftp</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>místní cesta „%1“ není soubor ve složce pro ukládání „%2“</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>nelze vytvořit adresář s prázdným názvem</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>„%1“ existuje a není to adresář</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>nelze vytvořit adresář</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>nelze otevřít</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>nelze zjistit stav</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>„%1“ není běžný soubor</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>„%1“ je větší než %2 MiB</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>nelze číst</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>nelze vytvořit dočasný soubor v</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>nelze zapisovat</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>nelze vyprázdnit vyrovnávací paměť</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>nelze zavřít</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>nelze nahradit</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>nelze otevřít adresář</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>jiný program drží „%1“ zamčený již %2 s</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>Neplatná úroveň (%1) u položky „%2“</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>Soubor záložek nelze přečíst; zůstává beze změny:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>Soubor záložek „%1“ nešlo při spuštění přečíst a zůstal beze změny; změny záložek z tohoto běhu se neukládají.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(Hotovo)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>Zpracování HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hotovo.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>Otevírání odkazu...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Chyba.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv: zrušeno.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(Zrušeno)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Zrušeno.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>Došlo k následující chybě:<byte value="xd" /><byte value="xd" />„%1“<byte value="xd" /><byte value="xd" />Soubory mohou chybět nebo být poškozené.<byte value="xd" />Odstraňte problém a pokračujte tlačítkem „Vybrané“.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>Vymazat historii?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>Vymazat všechny adresy?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>Zrušit výběr souborů?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (pokračuje od %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>Odstranit částečný soubor „%1“?</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Bajty: %1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>Bajty: %1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>Zahájení přenosu...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Příjem hlavičky...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Příjem dat...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>Stránka %1 je větší než %2 MiB a nebyla načtena</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>Přesměrování tohoto souboru neskončila ani po %1 pokusech</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Čtení souboru...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>Čekání %n s (server je zaneprázdněn)...</numerusform>
            <numerusform>Čekání %n s (server je zaneprázdněn)...</numerusform>
            <numerusform>Čekání %n s (server je zaneprázdněn)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>nastavení nenačteno, použity výchozí hodnoty: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>uložená hesla nenačtena: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>nastavení neuloženo: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>nastavení neuloženo, stávající soubor ponechán: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>nastavení neuloženo, stávající soubor ponechán: „%1“ změnil jiný program a není to soubor nastavení (řádek %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>nastavení uloženo, ale bez hesel oblastí: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: není běžný soubor</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: soubor existuje</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>Požadavek stále probíhá.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>Knihovnu libcurl nelze použít.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Nebyl zadán výstupní soubor.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>Nelze vytvořit „%1“: %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>Nelze pokračovat v „%1“: %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>Přenos nešlo zahájit.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>Server poslal více než %1 kB hlaviček odpovědi.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>Nelze zapsat výstupní soubor: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>Nelze zapsat „%1“: %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>Soubory (celkem: %1, vybráno: %2, nové: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Odkazy (celkem: %1, vybráno: %2):</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>nelze otevřít klíč hesel</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>nelze zjistit stav klíče hesel</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>klíč hesel „%1“ není běžný soubor</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>klíč hesel „%1“ patří jinému uživateli</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>klíč hesel „%1“ je přístupný jiným uživatelům (režim %2, musí být 0600)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>klíč hesel „%1“ má špatnou velikost</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>nelze přečíst klíč hesel „%1“</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>nelze vytvořit klíč hesel</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>nelze zapsat klíč hesel</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>šifrovací knihovnu nelze inicializovat</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>klíč hesel „%1“ neexistuje</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>klíč hesel „%1“ zmizel</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>není k dispozici žádný klíč hesel</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Brivv! byl odstraněn z %1.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>Nejnovější instalace Brivv! v %1 byla vrácena zpět. Zbývá tam ještě %n instalace, takže Brivv! zůstává nainstalován; chcete-li ji odstranit, odinstalujte znovu.</numerusform>
            <numerusform>Nejnovější instalace Brivv! v %1 byla vrácena zpět. Zbývají tam ještě %n instalace, takže Brivv! zůstává nainstalován; chcete-li je odstranit, odinstalujte znovu.</numerusform>
            <numerusform>Nejnovější instalace Brivv! v %1 byla vrácena zpět. Zbývá tam ještě %n instalací, takže Brivv! zůstává nainstalován; chcete-li je odstranit, odinstalujte znovu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Odinstalovat Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! byl v %1 nainstalován %nkrát. Vrátit zpět nejnovější instalaci?</numerusform>
            <numerusform>Brivv! byl v %1 nainstalován %nkrát. Vrátit zpět nejnovější instalaci?</numerusform>
            <numerusform>Brivv! byl v %1 nainstalován %nkrát. Vrátit zpět nejnovější instalaci?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Odstranit Brivv! a všechny jeho součásti z %1?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>soubor záložek nelze přečíst: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>soubor záložek „%1“ neexistuje</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2; načteny byly jen předchozí řádky</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>na „%1“ není žádná záložka ani složka</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> a %1 dalších</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>„%1“ odpovídá %2 záložkám nebo složkám: %3; zadejte jednu z těchto cest</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>„%1“ je složka, ne záložka</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>záložka „%1“ nemá adresu</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>volba %1 vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get přijímá new nebo all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types přijímá seznam oddělený čárkami, např. ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout přijímá retry, skip nebo abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout přijímá počet sekund od 1 do 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel přijímá počet stahování od 1 do 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait přijímá počet sekund od 0 do 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format přijímá tsv nebo json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznámá volba %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>chybí příkaz</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks nepřijímá ADDRESS</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>neznámý příkaz %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>chybí ADDRESS</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>je přípustná jen jedna ADDRESS</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all patří k příkazu get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get patří k příkazu follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select patří k příkazům get a follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>varování: --insecure: certifikáty se v tomto běhu nekontrolují; kdokoli mezi vámi a serverem může číst a měnit, co stahujete</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>uložené přihlášení bylo odmítnuto; zkouším přihlášení z --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>stránka %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>nezkoušeno: stahování skončilo dříve</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>Více informací získáte příkazem „brivv-cli --help“.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (použity výchozí hodnoty)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>cílový adresář „%1“ neexistuje</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>přihlašovací údaje nebyly uloženy: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>přihlášení vyžádal %1, oblast %2: bez odpovědi; přihlašovací údaje z příkazové řádky platí jen pro %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Přihlášení k hostiteli %1, oblast %2
Uživatelské jméno: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Heslo pro %1@%2: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv!: vypršel čas čekání na odpověď serveru.</translation>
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
        <translation>Použití: brivv-cli COMMAND [volby] ADDRESS
         brivv-cli retry [volby] FILE
         brivv-cli bookmarks [--format json]
Vypíše odkazy a soubory webové stránky, stáhne její soubory nebo projde její odkazy.

Příkazy:
  list     načíst stránku; vypsat její seznam souborů, potom seznam odkazů
  text     načíst stránku; vypsat její text
  get      načíst stránku; stáhnout její nové soubory (soubory zaškrtnutých typů, které
           ještě nejsou v cílovém adresáři)
  follow   načíst stránku; procházet odkazy jejího vlastního hostitele stránku po stránce;
           potom vypsat shromážděné seznamy, nebo s --get stáhnout shromážděné soubory
  retry    znovu stáhnout soubory zprávy (--report), které neskončily jako done nebo
           present, s volbami jejího běhu do jejího cílového adresáře; potom zapsat
           jejich nové výsledky do FILE (přijímá jen --user, --password-file,
           --config-dir a -q)
  bookmarks  vypsat záložky okna Brivv ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Volby (jen pro tento běh; nic zde zadaného se neukládá):
  -d, --save-to DIR        cílový adresář (výchozí: ten, který Brivv použil naposledy,
                           jinak váš adresář pro stahování)
      --all                get: stáhnout všechny soubory zaškrtnutých typů, i ty již
                           existující; existující soubor zůstane a nový dostane číslovaný
                           název („a-0001.zip“), není-li zadáno --overwrite
      --select TEXT        get: stáhnout jen soubory, jejichž název, adresa nebo popis
                           obsahuje TEXT (bez ohledu na velikost písmen); follow: procházet
                           jen odpovídající odkazy
      --get new|all        follow: potom stáhnout shromážděné soubory (nové nebo všechny)
      --types LIST         typy souborů oddělené čárkami; úvodní „-“ uvádí typ
                           nezaškrtnutý: ZIP,JPG,-GIF (výchozí: typy souborů Brivv)
      --overwrite          stahování smí nahradit místní soubor stejného názvu
      --accumulate         ponechat seznamy, když se zobrazí nová stránka téhož webu
      --show-tags          text stránky zobrazuje i značky
      --no-linked-images   obrázky uvnitř odkazu se neberou jako cíle
      --selected-types-only  soubory nezaškrtnutých typů se do seznamu souborů nezahrnou
      --user NAME          odpovídat na výzvu k přihlášení tímto uživatelským jménem; heslo
                           se vezme z --password-file FILE, jinak z $BRIVV_PASSWORD, jinak
                           se na něj program zeptá; tyto údaje odpovídají jen na přihlášení
                           vyžádaná schématem, hostitelem a portem z ADDRESS
      --password-file FILE soubor, jehož první řádek je heslo
      --on-timeout retry|skip|abort   odpověď, když server přestane odpovídat
                           (výchozí skip)
      --timeout SECONDS    počet sekund bez odpovědi, po nichž platí --on-timeout
                           (výchozí 20)
      --parallel N         stahovat až N souborů nebo načítat až N stránek příkazu follow
                           současně, 1 až 64 (výchozí: nastavení „Souběžná stahování“,
                           1, pokud nebylo změněno); na server, který umí HTTP/2, jdou
                           jako proudy jednoho spojení, na jiný nejvýše přes 8 spojení
      --ca-certificate FILE  důvěřovat certifikátům ze souboru FILE (PEM) místo
                           systémových (výchozí: nastavení „CACertificateFile“, jinak
                           $SSL_CERT_FILE)
      --ca-directory DIR   důvěřovat hašovaným certifikátům z DIR místo systémových
                           (výchozí: toto nastavení, jinak $SSL_CERT_DIR)
      --insecure           přijmout v tomto běhu jakýkoli certifikát (upozorní na to
                           varování)
      --wait SECONDS       pauza mezi dvěma požadavky na jednoho hostitele, 0 až 600
                           (výchozí 0)
      --cookies FILE       posílat cookies ze souboru FILE (Netscape cookies.txt, jak jej
                           zapisují exportní doplňky prohlížečů) tam, kam patří (výchozí:
                           nastavení „Soubor cookies“, jinak žádné); řádek, který není
                           cookie, se přeskočí s varováním, jež uvádí jeho číslo. Cookies
                           nastavené servery se uchovají po dobu běhu
      --save-cookies FILE  na konci zapsat všechny cookies běhu do FILE (stejný formát,
                           režim 0600, FILE se nahradí celý); i bez --cookies
      --limit-rate RATE    přijímat nejvýše RATE bajtů za sekundu, všechna stahování
                           dohromady: 500, 200k (k = 1024), 1.5M (M = 1024 k); 0 bez
                           omezení (výchozí: nastavení „Limit rychlosti“, jinak bez
                           omezení)
      --config-dir DIR     adresář nastavení (výchozí $XDG_CONFIG_HOME/brivv)
      --format tsv|json    formát seznamu (výchozí tsv); bookmarks: json nebo odsazený
                           seznam (tsv)
      --keep-partial       stahování, které selže, je zrušeno (Ctrl+C) nebo přeskočeno po
                           vypršení času, ponechá to, co dorazilo, jako NAME.part, aby
                           v něm mohl pozdější get pokračovat (výchozí: u selhaného se to
                           odstraní; u Ctrl+C a přeskočení se program zeptá na terminálu,
                           bez terminálu se to odstraní)
      --no-resume          get: soubor, jehož NAME.part ponechal dřívější běh, se stáhne
                           znovu od prvního bajtu a nahradí NAME.part (výchozí: vyžádá se
                           jen zbytek a připojí se, když server pošle přesně zbytek téhož
                           souboru; jinak stahování samo začne znovu od začátku)
      --report FILE        get, follow: na konci zapsat zprávu o běhu do FILE (i při
                           zrušení, Ctrl+C, nebo ukončení signálem): příkaz, jeho volby,
                           stránky a každý soubor s jeho výsledkem (done, present, failed,
                           skipped, cancelled, not tried), důvodem a stavovým kódem HTTP,
                           jako JSON (viz Zpráva níže)
  -q, --quiet              nezobrazovat průběh

Výstup: list a follow vypisují jeden řádek na položku:
  file TAB new|present|unchecked TAB name TAB description TAB address
  link TAB - TAB name TAB description TAB address
(zpětné lomítko se zapisuje jako \\, TAB jako \t, konec řádku jako \n, návrat vozíku
jako \r, jakýkoli jiný bajt od 0x00 do 0x1F jako \xHH, ESC jako \x1b).
get a follow --get vypisují úplnou místní cestu každého staženého souboru. Stahovaný
soubor se zapisuje jako NAME.part a svůj název dostane, teprve když dorazí celý s kódem
200, takže soubor pod svým názvem je vždy úplný (s --overwrite se starý soubor nahradí
až tehdy).
Přihlašovací údaje zadané při přihlášení se uchovají zašifrované pro další běh.

Záložky: bookmarks vypíše jeden řádek na uzel, odsazený o dvě mezery na úroveň: složku
jako její název a „/“, záložku jako #N (její pořadí ve složce), TAB a její adresu,
upravenou jako výše. --format json dává {"bookmarks": [...]} se složkami jako
{"type": "folder", "name": ..., "children": [...]} a záložkami jako {"type": "bookmark",
"address": ...}; bajt, který není součástí platného UTF-8, představuje znak své hodnoty
(Latin-1: z bajtu 0xE9 se stane U+00E9), takže výstup je vždy platné UTF-8.
@PATH zastupuje adresu záložky všude, kde se žádá ADDRESS:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PATH vede od složky nejvyšší úrovně dolů, části odděluje „/“; část je název složky,
adresa záložky nebo #N, N-tý uzel dané úrovně (#N je vždy pořadí, nikdy název).
Názvy se porovnávají bajt po bajtu a mohou obsahovat „/“: cesta, která odpovídá více
uzlům, je odmítnuta a vypíše se cesta #N každého z nich. Chybný řádek v souboru se
ohlásí na standardní chybový výstup a použijí se uzly před ním. brivv-cli soubor záložek
nikdy nezapisuje.

Zpráva: objekt JSON {"version": 1, "command": "get" nebo "follow", "options": [volby
běhu tak, jak byly zadány], "save_to": absolutní cesta cílového adresáře, "cancelled":
true nebo false, "pages": [{"address", "outcome", "reason", "status"}], "entries":
[{"name", "address", "local_path", "bytes", "outcome", "reason", "status"}], "totals":
{"entries", "done", "present", "failed", "skipped", "cancelled", "not tried", "bytes"}}.
"status" je stavový kód HTTP poslední odpovědi (0: žádná nepřišla); "bytes" je velikost
staženého souboru, nebo toho, co dorazilo. Pozdější verze Brivv, která změní formát,
změní "version".

Návratový kód: 0 hotovo; 1 hotovo, ale cookies nešlo uložit (--save-cookies); 2 chybné
použití; 3 stránku nebo procházenou stránku nešlo načíst, vypršel čas, byla přesměrována
při druhém požadavku nebo skončila jiným kódem než 200 (uvedena na standardním chybovém
výstupu); 4 stahování selhalo, vypršel čas nebo bylo přeskočeno (soubory jsou s důvodem
uvedeny na standardním chybovém výstupu); 5 zrušeno (Ctrl+C); 6 soubor záložek chybí
nebo jej nelze přečíst; 7 na @PATH není žádná záložka; 8 @PATH odpovídá více uzlům;
9 @PATH je složka nebo záložka bez adresy; 10 bookmarks vypsal uzly před chybným řádkem;
11 soubor zprávy FILE pro retry chybí, nelze jej přečíst nebo to není zpráva (důvod je
na standardním chybovém výstupu), nebo zprávu z --report či retry nešlo zapsat.
Při návratovém kódu 6 až 9 se nic nenačítá, ani po zprávě, kterou nelze přečíst.

Příklad: stáhnout soubory ZIP z výpisu adresáře do ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry přijímá volby své zprávy; %1 mu nelze zadat</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry ukládá do složky, kterou uvádí jeho zpráva, a tuto zprávu přepisuje</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>chybí FILE se zprávou</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>je přípustný jen jeden FILE se zprávou</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report patří k příkazům get a follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n soubor nebyl stažen:</numerusform>
            <numerusform>%n soubory nebyly staženy:</numerusform>
            <numerusform>%n souborů nebylo staženo:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>cookies nelze uložit jako „%1“: je to složka</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>cookies nelze uložit jako „%1“: jeho složka neexistuje</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>není zpráva, kterou brivv-cli umí zopakovat</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>její volby obsahují víc než volby jednoho běhu</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>zprávu se nepodařilo zapsat</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>není co opakovat: každý soubor zprávy je hotový nebo už existuje</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Svobodný software od tvůrců Brivv!.</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Napsali:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>Tým Brivv!</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Obrázky:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Testovali:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>Nápověda je v angličtině.</translation>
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
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>Zadejte uživatelské jméno a heslo pro:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Uživatelské jméno:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Heslo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>Oblast: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Hostitel: %1</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>Záložky</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nová složka</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Přejít!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>Smazat „%1“?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Zobrazit Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>Právě se stahuje</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>Nový, částečně stažený</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>Typ není zaškrtnut</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Existuje</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>Částečně stažený: %1.part je zachován, stahování v něm bude pokračovat</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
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
        <translation>Rejstřík nápovědy „%1“ nelze přečíst.</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Nápověda Brivv!</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv hledá stránky nápovědy v share/brivv/help vedle složky programu.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vpřed</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Zadejte hledané slovo</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>Zadejte &amp;slovo nebo jeho část:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Rejstřík</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>Zpět na předchozí adresu</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>&amp;Vpřed</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Vpřed na další adresu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>N&amp;ové</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>Stáhnout nové soubory</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>Vy&amp;brané</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>Stáhnout vybrané soubory</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>Vš&amp;e</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>Stáhnout všechny soubory</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>Z&amp;rušit výběr</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>Zrušit výběr všech souborů</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>V&amp;ybrané</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>Projít všechny vybrané odkazy</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>Projít všechny místní odkazy</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>&amp;Uložit do</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>Místo uložení</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Upravit možnosti</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>&amp;Adresa (URL):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Přejít na adresu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>Vymazat adresy</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>Pouze text HTML:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Místo uložení:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Odkazy:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Soubory:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Nové okno Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>Otevřít webový &amp;prohlížeč...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>&amp;Možnosti...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Vybr&amp;at vše</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>Vybrat &amp;odkazy...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>Vybrat &amp;soubory...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Historie</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>&amp;Vpřed</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>V&amp;ymazat</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>&amp;Další...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>Zá&amp;ložky</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Přidat</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Upravit...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>&amp;Hledat podle klíčového slova</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>O &amp;aplikaci...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>&amp;Vpřed</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>Vybr&amp;at vše</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>&amp;Vpřed</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>Projít v&amp;ybrané odkazy</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>Projít vš&amp;echny odkazy</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>V&amp;lastnosti...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>&amp;Vpřed</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>Stáhnout &amp;nové soubory</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>Stáhnout v&amp;ybrané soubory</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>Stáhnout vš&amp;echny soubory</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>Zrušit výběr &amp;souborů</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>V&amp;lastnosti...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Nastavení nelze uložit:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>Nepodařilo se spustit webový prohlížeč pro otevření „%1“.</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Vybrat odkazy</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Vybrat soubory</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>&amp;Zpráva o stahování...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>Stažen 1 soubor</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>Staženo souborů: %1</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>Procházena 1 stránka</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>Procházeno stránek: %1</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, neúspěšných: %1</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>Složka „%1“, do které se soubory ukládaly, již neexistuje.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrzení</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Možnosti Brivv</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>&amp;Přípony typů souborů:</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>Přípon&amp;a:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>N&amp;ová</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Odeb&amp;rat</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Možnosti souborů</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>Př&amp;episovat soubory stejného názvu</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>Textové pole HTML</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>Zobrazit &amp;značky</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>Zobrazit &amp;informace z hlavičky</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Seznamy souborů a odkazů</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>Jen zaškrtnuté &amp;typy souborů</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>Zobrazit obrázky v o&amp;dkazech</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>&amp;Shromažďovat odkazy a soubory</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Akce Brivv</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>&amp;Minimalizovat okno během práce</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>O&amp;bnovit okno po dokončení</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>&amp;Štěkat po dokončení</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>Přehrát z&amp;vuk po dokončení:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>Souběžná sta&amp;hování:</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>systémové certifikáty</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>&amp;Certifikáty (soubor CA):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Typy souborů</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>Certifikáty (soubor CA)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certifikáty (*.pem *.crt *.cer);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Zvuky (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>Zvukový soubor nebyl nalezen.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>Zvukový soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Nastavení nelze uložit:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>&amp;Upozornit po dokončení, je-li okno minimalizováno</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>žádné cookies</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>Soubor coo&amp;kies:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>bez omezení</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>&amp;Limit rychlosti:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>bajtů za sekundu (např. 200k nebo 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Soubor cookies</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Cookies (*.txt);;Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>hotovo</translation>
    </message>
    <message>
        <source>present</source>
        <translation>již existuje</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>selhalo</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>přeskočeno</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>zrušeno</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>nezkoušeno</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Zpráva o stahování</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>Soubory: hotovo %1, již existuje %2, nestaženo %3</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Důvod</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>Zopakovat &amp;neúspěšné</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>Průběh:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Hotovo)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>&amp;Vytvořit adresář</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Přesunout do...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Kopírovat do...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Smazat...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>V&amp;lastnosti...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Vytvořit adresář...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Smazat adresář...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>V&amp;lastnosti...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>Adresář nelze smazat.<byte value="xd" />Není vybrán žádný adresář.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>Adresář nelze smazat.<byte value="xd" />„%1“ obsahuje váš domovský adresář.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>Přesunout adresář „%1“ do koše?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>Adresář „%1“ nelze smazat</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>Nejsou vybrány žádné soubory.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>Přesunout vybrané soubory (%n) do koše?</numerusform>
            <numerusform>Přesunout vybrané soubory (%n) do koše?</numerusform>
            <numerusform>Přesunout vybrané soubory (%n) do koše?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>Nelze přesunout do koše:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>Přesunout vybrané soubory (%n)?</numerusform>
            <numerusform>Přesunout vybrané soubory (%n)?</numerusform>
            <numerusform>Přesunout vybrané soubory (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>Kopírovat vybrané soubory (%n)?</numerusform>
            <numerusform>Kopírovat vybrané soubory (%n)?</numerusform>
            <numerusform>Kopírovat vybrané soubory (%n)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>Vyberte cíl přesunu</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>Vyberte cíl kopírování</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>Nelze přesunout do zdrojového adresáře</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>Nelze kopírovat do zdrojového adresáře</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>Soubor „%1“ v „%2“ již existuje.<byte value="xd" />Nahradit jej?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>Nelze přesunout:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>Nelze kopírovat:<byte value="xd" />%1</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>Hledaný &amp;text:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Hledat v:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>Seznam &amp;souborů</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Popis</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>Seznam &amp;adres</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Možnosti:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>&amp;Zrušit výběr před hledáním</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>Seznam &amp;odkazů</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>Nový adresář</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Adresář</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>Nelze vytvořit adresář: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vybrat adresář</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Jednotka:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;Adresáře:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Soubory:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>&amp;Nový adresář</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>Vytváření hlavního okna...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>Čtení souboru nastavení...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Načítání Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>Hotovo!  Jdeme na to, Brivv!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>Vytváření okna O aplikaci...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv!: vypršel čas čekání na odpověď serveru.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Opakovat</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Přeskočit</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>Př&amp;erušit</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>&amp;Přeskočit (%n s)</numerusform>
            <numerusform>&amp;Přeskočit (%n s)</numerusform>
            <numerusform>&amp;Přeskočit (%n s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>nepoužitelná absolutní cesta: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 existuje a není to odkaz; ponecháno beze změny</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>instalační archiv obsahuje nebezpečný odkaz: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 existuje a nenainstaloval to tento instalační program; zvolte jiný cíl nebo to odstraňte</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! potřebuje sdílené knihovny, které tomuto systému chybí: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Nainstalujte je příkazem:
    sudo apt install %1
a pak spusťte instalační program znovu.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>Pro %1 není znám žádný balíček.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>Skupina „Knihovny“ přináší %1: zahrňte ji na stránce součástí.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Nic nebylo nainstalováno.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>v %1 nebyla nalezena žádná instalace Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Instalace přerušena uživatelem</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Instalace Brivv!</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! sklízí soubory z webových stránek.</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TSetupWizard</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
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
        <translation>neznámá</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Instalace Brivv!</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>Instalace dokončena</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>Software byl řádně nainstalován. Spustíte jej kliknutím na ikonu.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>Instalace nedokončena</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>Software nebyl řádně nainstalován a nebude správně fungovat, pokud se jej pokusíte použít.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Zpět</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Další &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Vítejte</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>Tento program nainstaluje software do vašeho počítače.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>Před spuštěním instalace důrazně doporučujeme ukončit všechny programy Windows. Potřebujete-li nějaké programy zavřít, klikněte na „Zrušit“, ukončete tím instalaci a pak programy zavřete.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Pokračujte v instalaci kliknutím na „Další“.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>Vyberte součásti k instalaci</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>Zaškrtněte součásti, které chcete nainstalovat, a zrušte zaškrtnutí u těch, které instalovat nechcete. Dvojitým kliknutím na skupinu zobrazíte všechny její podskupiny.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Zahrnout</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hlavní</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>Program, terminálový program, stránky nápovědy a odinstalátor. Instaluje se vždy.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Knihovny</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Cílový adresář</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procházet...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>Kopírování instalačních souborů</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Zpracovává se</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>Průběh souboru</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Celkový průběh</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>Sdílené knihovny komponenty HTTP (libcurl, libsodium a to, co potřebují), které tomuto systému chybí, nainstalované do složky lib v cíli: %1 z %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Potřebné místo: %1    Dostupné místo: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Nainstalováno do %1.</translation>
    </message>
</context>
</TS>