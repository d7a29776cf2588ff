<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies przyjmuje nazwę pliku</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate przyjmuje liczbę bajtów na sekundę, np. 500, 200k lub 1.5M</translation>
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
        <translation>tekst po końcu dokumentu</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>wiersz %1, kolumna %2: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>to nie jest wartość JSON</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>za dużo wartości</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>dokument kończy się za wcześnie</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>liczba bez cyfr po kropce</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>liczba bez cyfr w wykładniku</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>za długa liczba</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>sekwencja \u bez czterech cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>ciąg znaków bez zamykającego cudzysłowu</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>za długi ciąg znaków</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>znak sterujący w ciągu znaków</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>ciąg znaków, który nie jest poprawnym UTF-8</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>samotny dolny surogat</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>samotny górny surogat</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>nieznana sekwencja ucieczki w ciągu znaków</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>tablice i obiekty zagnieżdżone zbyt głęboko</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>tablica bez nawiasu zamykającego</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>po elemencie tablicy nie ma przecinka ani nawiasu zamykającego</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>składowa bez nazwy</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>po nazwie składowej nie ma dwukropka</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>obiekt bez zamykającego nawiasu klamrowego</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>po składowej nie ma przecinka ani zamykającego nawiasu klamrowego</translation>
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
        <translation>brak „%1”</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>„%1” nie jest ciągiem znaków</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>„%1” nie jest liczbą całkowitą od %2 do %3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>„outcome” „%1” nie jest żadnym z wyników</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>to nie jest dokument JSON (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>to nie jest raport: dokument nie jest obiektem</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>raport w wersji %1; ten program odczytuje wersję %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>„command” „%1” nie jest ani get, ani follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>„%1” nie jest listą</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>„options” zawiera coś, co nie jest ciągiem znaków</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>„save_to” nie jest ścieżką bezwzględną</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>„cancelled” nie jest ani true, ani false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>strona %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>to nie jest obiekt</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>wpis %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>„%1” nie jest adresem http, https ani ftp</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>ścieżka lokalna „%1” nie jest plikiem w folderze zapisu „%2”</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 „%2”: %3</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>nie można utworzyć katalogu o pustej nazwie</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>„%1” istnieje i nie jest katalogiem</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>nie można utworzyć katalogu</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>nie można otworzyć</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>nie można sprawdzić</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>„%1” nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>„%1” jest większy niż %2 MiB</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>nie można utworzyć pliku tymczasowego w</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>nie można zapisać</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>nie można opróżnić bufora</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>nie można zamknąć</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>nie można zastąpić</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>nie można otworzyć katalogu</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>inny program blokuje „%1” już od %2 s</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>Nieprawidłowy poziom (%1) elementu „%2”</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>Nie można odczytać pliku zakładek; pozostawiono go bez zmian:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>Nie udało się odczytać pliku zakładek „%1” przy uruchomieniu i pozostawiono go bez zmian; zmiany zakładek z tej sesji nie są zapisywane.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(Gotowe)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>Przetwarzanie HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>Otwieranie odnośnika...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Błąd.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv: anulowano.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(Anulowano)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>Wystąpił następujący błąd:<byte value="xd" /><byte value="xd" />„%1”<byte value="xd" /><byte value="xd" />Pliki mogą być niekompletne lub uszkodzone.<byte value="xd" />Usuń problem i naciśnij „Wybrane”, aby wznowić.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>Wyczyścić historię?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>Wyczyścić wszystkie adresy?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>Odznaczyć pliki?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (wznowiono od %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>Usunąć częściowy plik „%1”?</translation>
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
        <translation>Rozpoczynanie transferu...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Odbieranie nagłówka...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Odbieranie danych...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>Strona %1 jest większa niż %2 MiB i nie została odczytana</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>Przekierowania tego pliku nie skończyły się po %1 próbach</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Odczytywanie pliku...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>Oczekiwanie %n s (serwer zajęty)...</numerusform>
            <numerusform>Oczekiwanie %n s (serwer zajęty)...</numerusform>
            <numerusform>Oczekiwanie %n s (serwer zajęty)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>nie odczytano ustawień, użyto domyślnych: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>nie odczytano zapisanych haseł: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>nie zapisano ustawień: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>nie zapisano ustawień, istniejący plik pozostawiono: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>nie zapisano ustawień, istniejący plik pozostawiono: „%1” został zmieniony przez inny program i nie jest plikiem ustawień (wiersz %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>zapisano ustawienia, ale bez haseł obszarów: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: plik istnieje</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>Żądanie jest wciąż w toku.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>Biblioteka libcurl nie nadaje się do użycia.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Nie podano pliku wyjściowego.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>Nie można utworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>Nie można kontynuować „%1”: %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>Nie udało się rozpocząć transferu.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>Serwer przysłał ponad %1 kB nagłówków odpowiedzi.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>Nie można zapisać pliku wyjściowego: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>Pliki (razem: %1, wybrane: %2, nowe: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Odnośniki (razem: %1, wybrane: %2):</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 „%2”: %3</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>nie można otworzyć klucza haseł</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>nie można sprawdzić klucza haseł</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>klucz haseł „%1” nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>klucz haseł „%1” należy do innego użytkownika</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>klucz haseł „%1” jest dostępny dla innych użytkowników (tryb %2, wymagany 0600)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>klucz haseł „%1” ma nieprawidłowy rozmiar</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>nie można odczytać klucza haseł „%1”</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>nie można utworzyć klucza haseł</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>nie można zapisać klucza haseł</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>nie można zainicjować biblioteki szyfrującej</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>brak klucza haseł „%1”</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>klucz haseł „%1” zniknął</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>brak dostępnego klucza haseł</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Brivv! usunięto z %1.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>Najnowszą instalację Brivv! w %1 cofnięto. Pozostaje tam jeszcze %n instalacja, więc Brivv! nadal jest zainstalowany; aby ją usunąć, odinstaluj ponownie.</numerusform>
            <numerusform>Najnowszą instalację Brivv! w %1 cofnięto. Pozostają tam jeszcze %n instalacje, więc Brivv! nadal jest zainstalowany; aby je usunąć, odinstaluj ponownie.</numerusform>
            <numerusform>Najnowszą instalację Brivv! w %1 cofnięto. Pozostaje tam jeszcze %n instalacji, więc Brivv! nadal jest zainstalowany; aby je usunąć, odinstaluj ponownie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Odinstaluj Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! zainstalowano w %1 %n raz. Cofnąć najnowszą instalację?</numerusform>
            <numerusform>Brivv! zainstalowano w %1 %n razy. Cofnąć najnowszą instalację?</numerusform>
            <numerusform>Brivv! zainstalowano w %1 %n razy. Cofnąć najnowszą instalację?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Usunąć Brivv! i wszystkie jego składniki z %1?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>nie można odczytać pliku zakładek: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>brak pliku zakładek „%1”</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2; odczytano tylko wcześniejsze wiersze</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>brak zakładki lub folderu pod „%1”</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> i %1 więcej</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>„%1” pasuje do wielu zakładek lub folderów (%2): %3; podaj jedną z tych ścieżek</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>„%1” to folder, a nie zakładka</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>zakładka „%1” nie ma adresu</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>opcja %1 wymaga wartości</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get przyjmuje new lub all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types przyjmuje listę rozdzieloną przecinkami, np. ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout przyjmuje retry, skip lub abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout przyjmuje liczbę sekund od 1 do 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel przyjmuje liczbę pobrań od 1 do 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait przyjmuje liczbę sekund od 0 do 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format przyjmuje tsv lub json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>brak polecenia</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks nie przyjmuje ADDRESS</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>nieznane polecenie %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>brak ADDRESS</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>dozwolony jest tylko jeden ADDRESS</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all dotyczy tylko get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get dotyczy tylko follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select dotyczy tylko get i follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>ostrzeżenie: --insecure: w tym uruchomieniu certyfikaty nie są sprawdzane; każdy między tobą a serwerem może czytać i zmieniać pobierane dane</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>zapisane dane logowania zostały odrzucone; próba z danymi z --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>strona %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>nie próbowano: pobieranie zatrzymało się wcześniej</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>Więcej informacji: „brivv-cli --help”.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (użyto wartości domyślnych)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>katalog docelowy „%1” nie istnieje</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>dane logowania nie zostały zapisane: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>logowanie żądane przez %1, obszar %2: bez odpowiedzi; dane logowania z wiersza poleceń dotyczą tylko %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Logowanie do hosta %1, obszar %2
Nazwa użytkownika: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Hasło dla %1@%2: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv!: przekroczono czas oczekiwania na odpowiedź serwera.</translation>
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
        <translation>Użycie: brivv-cli COMMAND [opcje] ADDRESS
        brivv-cli retry [opcje] FILE
        brivv-cli bookmarks [--format json]
Wypisuje odnośniki i pliki strony WWW, pobiera jej pliki lub odwiedza jej odnośniki.

Polecenia:
  list     wczytaj stronę; wypisz jej listę plików, a potem listę odnośników
  text     wczytaj stronę; wypisz jej tekst
  get      wczytaj stronę; pobierz jej nowe pliki (pliki zaznaczonych typów, których
           jeszcze nie ma w katalogu docelowym)
  follow   wczytaj stronę; odwiedzaj strona po stronie odnośniki do jej własnego hosta;
           potem wypisz zebrane listy lub, z --get, pobierz zebrane pliki
  retry    pobierz ponownie pliki raportu (--report), które nie zakończyły się jako
           done ani present, z opcjami jego uruchomienia, do jego katalogu docelowego;
           potem zapisz ich nowe wyniki w FILE (przyjmuje tylko --user,
           --password-file, --config-dir i -q)
  bookmarks  wypisz zakładki okna Brivv ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Opcje (tylko dla tego uruchomienia; nic podanego tutaj nie jest zapisywane):
  -d, --save-to DIR        katalog docelowy (domyślnie: ostatnio używany przez Brivv,
                           a w przeciwnym razie katalog pobranych plików)
      --all                get: pobierz wszystkie pliki zaznaczonych typów, także już
                           obecne; istniejący plik zostaje, a nowy dostaje numerowaną
                           nazwę („a-0001.zip”), chyba że podano --overwrite
      --select TEXT        get: pobierz tylko pliki, których nazwa, adres lub opis
                           zawiera TEXT (bez rozróżniania wielkości liter); follow:
                           odwiedzaj tylko pasujące odnośniki
      --get new|all        follow: następnie pobierz zebrane pliki (nowe lub wszystkie)
      --types LIST         typy plików rozdzielone przecinkami; początkowy „-” oznacza
                           typ niezaznaczony: ZIP,JPG,-GIF (domyślnie: typy plików Brivv)
      --overwrite          pobierany plik może zastąpić lokalny plik o tej samej nazwie
      --accumulate         zachowuj listy, gdy wyświetlana jest nowa strona tej samej
                           witryny
      --show-tags          tekst strony pokazuje także znaczniki
      --no-linked-images   obrazy wewnątrz odnośnika nie są traktowane jako cele
      --selected-types-only  pliki niezaznaczonych typów są pomijane na liście plików
      --user NAME          odpowiadaj na prośbę o logowanie tą nazwą użytkownika; hasło
                           pochodzi z --password-file FILE, w przeciwnym razie
                           z $BRIVV_PASSWORD, a w przeciwnym razie z monitu; te dane
                           odpowiadają tylko na logowania żądane przez schemat, host
                           i port z ADDRESS
      --password-file FILE plik, którego pierwszy wiersz jest hasłem
      --on-timeout retry|skip|abort   odpowiedź, gdy serwer przestaje odpowiadać
                           (domyślnie skip)
      --timeout SECONDS    liczba sekund bez odpowiedzi, po której działa --on-timeout
                           (domyślnie 20)
      --parallel N         pobieraj naraz do N plików lub wczytuj naraz do N stron
                           w follow, od 1 do 64 (domyślnie: ustawienie „Pobierań
                           jednocześnie”, 1, jeśli nie zmieniono); do serwera
                           obsługującego HTTP/2 idą jako strumienie jednego połączenia,
                           do każdego innego przez co najwyżej 8 połączeń
      --ca-certificate FILE  ufaj certyfikatom z FILE (PEM) zamiast systemowych
                           (domyślnie: ustawienie „CACertificateFile”, a w przeciwnym
                           razie $SSL_CERT_FILE)
      --ca-directory DIR   ufaj zahaszowanym certyfikatom z DIR zamiast systemowych
                           (domyślnie: to ustawienie, a w przeciwnym razie $SSL_CERT_DIR)
      --insecure           akceptuj dowolny certyfikat w tym uruchomieniu (informuje
                           o tym ostrzeżenie)
      --wait SECONDS       przerwa między dwoma żądaniami do jednego hosta, od 0 do 600
                           (domyślnie 0)
      --cookies FILE       wysyłaj ciasteczka z FILE (plik cookies.txt w formacie
                           Netscape, jaki zapisują dodatki przeglądarek do eksportu)
                           tam, gdzie należą (domyślnie: ustawienie „Plik ciasteczek”,
                           a jeśli nie ustawiono, żadne); wiersz, który nie jest
                           ciasteczkiem, jest pomijany z ostrzeżeniem podającym jego
                           numer. Ciasteczka ustawione przez serwery są zachowywane
                           do końca uruchomienia
      --save-cookies FILE  na końcu zapisz wszystkie ciasteczka uruchomienia do FILE
                           (ten sam format, tryb 0600, FILE jest zastępowany w całości);
                           także bez --cookies
      --limit-rate RATE    odbieraj najwyżej RATE bajtów na sekundę, wszystkie pobierania
                           łącznie: 500, 200k (k = 1024), 1.5M (M = 1024 k); 0 bez limitu
                           (domyślnie: ustawienie „Limit prędkości”, a jeśli nie
                           ustawiono, bez limitu)
      --config-dir DIR     katalog ustawień (domyślnie $XDG_CONFIG_HOME/brivv)
      --format tsv|json    format listy (domyślnie tsv); bookmarks: json lub lista
                           z wcięciami (tsv)
      --keep-partial       pobieranie, które się nie powiedzie, zostanie anulowane
                           (Ctrl+C) lub pominięte po przekroczeniu czasu, zachowuje to,
                           co dotarło, jako NAME.part do dokończenia przez późniejsze get
                           (domyślnie: dla nieudanego jest to usuwane; przy Ctrl+C
                           i pominięciach pada pytanie w terminalu, a bez terminala jest
                           to usuwane)
      --no-resume          get: plik, którego NAME.part zachowało wcześniejsze
                           uruchomienie, jest pobierany ponownie od pierwszego bajtu
                           i zastępuje NAME.part (domyślnie: żądana jest tylko reszta
                           i jest dopisywana, gdy serwer przyśle dokładnie resztę tego
                           samego pliku; w przeciwnym razie pobieranie samo zaczyna się
                           od nowa)
      --report FILE        get, follow: na końcu zapisz raport z uruchomienia w FILE
                           (także po anulowaniu, Ctrl+C, lub zatrzymaniu sygnałem):
                           polecenie, jego opcje, strony oraz każdy plik z jego wynikiem
                           (done, present, failed, skipped, cancelled, not tried),
                           przyczyną i statusem HTTP, jako JSON (zob. Raport poniżej)
  -q, --quiet              bez wyświetlania postępu

Wyjście: list i follow wypisują jeden wiersz na pozycję:
  file TAB new|present|unchecked TAB name TAB description TAB address
  link TAB - TAB name TAB description TAB address
(ukośnik wsteczny jest zapisywany jako \\, TAB jako \t, nowy wiersz jako \n, powrót
karetki jako \r, każdy inny bajt od 0x00 do 0x1F jako \xHH, ESC jako \x1b).
get i follow --get wypisują pełną lokalną ścieżkę każdego pobranego pliku. Pobierany plik
jest zapisywany jako NAME.part i otrzymuje swoją nazwę dopiero, gdy dotrze w całości
z kodem 200, więc plik pod własną nazwą jest zawsze kompletny (z --overwrite stary plik
jest zastępowany dopiero wtedy).
Dane wprowadzone przy logowaniu są przechowywane w postaci zaszyfrowanej do następnego
uruchomienia.

Zakładki: bookmarks wypisuje jeden wiersz na węzeł, z wcięciem o dwie spacje na poziom:
folder jako jego nazwę i „/”, zakładkę jako #N (jej miejsce w folderze), TAB i jej adres,
zakodowany jak wyżej. --format json daje {"bookmarks": [...]} z folderami jako
{"type": "folder", "name": ..., "children": [...]} i zakładkami jako {"type": "bookmark",
"address": ...}; bajt, który nie jest częścią poprawnego UTF-8, oznacza znak o swojej
wartości (Latin-1: bajt 0xE9 staje się U+00E9), więc wyjście jest zawsze poprawnym UTF-8.
@PATH zastępuje adres zakładki wszędzie tam, gdzie wymagany jest ADDRESS:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PATH prowadzi od folderu najwyższego poziomu w dół, z „/” między częściami; część to nazwa
folderu, adres zakładki lub #N, N-ty węzeł danego poziomu (#N to zawsze miejsce, nigdy
nazwa). Nazwy są porównywane bajt po bajcie i mogą zawierać „/”: ścieżka pasująca do
więcej niż jednego węzła jest odrzucana wraz ze ścieżką #N każdego z nich. Błędny wiersz
w pliku jest zgłaszany na standardowe wyjście błędów, a węzły przed nim są używane.
brivv-cli nigdy nie zapisuje pliku zakładek.

Raport: obiekt JSON {"version": 1, "command": "get" lub "follow", "options": [opcje
uruchomienia w podanej postaci], "save_to": bezwzględna ścieżka katalogu docelowego,
"cancelled": true lub false, "pages": [{"address", "outcome", "reason", "status"}],
"entries": [{"name", "address", "local_path", "bytes", "outcome", "reason", "status"}],
"totals": {"entries", "done", "present", "failed", "skipped", "cancelled", "not tried",
"bytes"}}. "status" to status HTTP ostatniej odpowiedzi (0: żadna nie nadeszła); "bytes"
to rozmiar pobranego pliku lub tego, co dotarło. Późniejsza wersja Brivv, która zmieni
format, zmieni "version".

Kod wyjścia: 0 gotowe; 1 gotowe, ale nie udało się zapisać ciasteczek (--save-cookies);
2 błędne użycie; 3 nie udało się wczytać strony lub odwiedzanej strony, przekroczono
czas, strona została przekierowana przy drugim żądaniu lub zakończyła się kodem innym
niż 200 (podana na standardowym wyjściu błędów); 4 pobieranie nie powiodło się,
przekroczyło czas lub zostało pominięte (pliki są podane wraz z przyczyną na standardowym
wyjściu błędów); 5 anulowano (Ctrl+C); 6 brak pliku zakładek lub nie można go odczytać;
7 brak zakładki pod @PATH; 8 @PATH pasuje do więcej niż jednego węzła; 9 @PATH jest
folderem lub zakładką bez adresu; 10 bookmarks wypisało węzły przed błędnym wierszem;
11 brak pliku raportu FILE dla retry, nie można go odczytać lub nie jest on raportem
(przyczyna jest na standardowym wyjściu błędów) albo nie udało się zapisać raportu
z --report lub retry.
Przy kodzie wyjścia od 6 do 9 nic nie jest pobierane, podobnie po raporcie, którego nie
można odczytać.

Przykład: pobierz pliki ZIP z listingu katalogu do ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry przyjmuje opcje swojego raportu; nie można mu podać %1</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry zapisuje do folderu podanego w raporcie i nadpisuje ten raport</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>brak pliku raportu FILE</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>dozwolony jest tylko jeden plik raportu FILE</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report dotyczy tylko get i follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n plik nie został pobrany:</numerusform>
            <numerusform>%n pliki nie zostały pobrane:</numerusform>
            <numerusform>%n plików nie zostało pobranych:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>nie można zapisać ciasteczek jako „%1”: to jest folder</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>nie można zapisać ciasteczek jako „%1”: jego folder nie istnieje</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>to nie jest raport, który brivv-cli może ponowić</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>jego opcje zawierają więcej niż opcje przebiegu</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>nie można zapisać raportu</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>nie ma czego ponawiać: każdy plik raportu jest pobrany lub już istnieje</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Wolne oprogramowanie od twórców Brivv!.</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Autorzy:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>Zespół Brivv!</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Grafika:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Testerzy:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>Pomoc jest w języku angielskim.</translation>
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
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>Podaj nazwę użytkownika i hasło dla:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>Obszar: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Host: %1</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nowy folder</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Przejdź!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>Usunąć „%1”?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Pokaż Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>Trwa pobieranie</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>Nowy, częściowo pobrany</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>Typ niezaznaczony</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Już jest</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>Częściowo pobrany: %1.part jest zachowany, pobieranie go dokończy</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Odnośnik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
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
        <translation>Nie można odczytać indeksu pomocy „%1”.</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Pomoc Brivv!</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv szuka stron pomocy w share/brivv/help obok katalogu programu.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Wpisz szukane słowo</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>Wpisz słowo lub jego &amp;część:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>Wróć do poprzedniego adresu</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Przejdź do następnego adresu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowe</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>Pobierz nowe pliki</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>Wy&amp;brane</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>Pobierz wybrane pliki</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>W&amp;szystkie</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>Pobierz wszystkie pliki</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>Odzna&amp;cz</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>Odznacz wszystkie pliki</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>W&amp;ybrane</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>Odwiedź wszystkie wybrane odnośniki</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>Odwiedź wszystkie lokalne odnośniki</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>Zap&amp;isz w</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>Miejsce zapisu</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Edytuj opcje</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>&amp;Adres (URL):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Przejdź do adresu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>Wyczyść adresy</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>Tylko tekst HTML:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Miejsce zapisu:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Odnośniki:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Pliki:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Nowe okno Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>Otwórz p&amp;rzeglądarkę WWW...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>O&amp;pcje...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>Zaznacz &amp;odnośniki...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>Zaznacz &amp;pliki...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>W&amp;yczyść</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>Wię&amp;cej...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>&amp;Zakładki</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Edytuj...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>Spis &amp;treści</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>&amp;Szukaj słowa kluczowego</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>Odwiedź w&amp;ybrane odnośniki</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>Odwiedź wszy&amp;stkie odnośniki</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>Wł&amp;aściwości...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>Pobierz &amp;nowe pliki</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>Pobierz w&amp;ybrane pliki</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>Pobierz wszy&amp;stkie pliki</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>Odzna&amp;cz pliki</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>Wł&amp;aściwości...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Nie można zapisać ustawień:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>Nie udało się uruchomić przeglądarki WWW, aby otworzyć „%1”.</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Zaznacz odnośniki</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Zaznacz pliki</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>R&amp;aport z pobierania...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>Pobrano 1 plik</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>Pobrane pliki: %1</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>Odwiedzono 1 stronę</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>Odwiedzone strony: %1</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, nieudane: %1</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>Folder „%1”, do którego zapisywano pliki, już nie istnieje.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Opcje Brivv</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>&amp;Rozszerzenia typów plików:</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>R&amp;ozszerzenie:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowe</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Opcje plików</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>N&amp;adpisuj pliki o tej samej nazwie</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>Pole tekstu HTML</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>Pokazuj &amp;znaczniki</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>Pokazuj &amp;informacje nagłówka</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Listy plików i odnośników</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>Tylko zaznaczone &amp;typy plików</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>Pokazuj o&amp;brazy w odnośnikach</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>&amp;Gromadź odnośniki i pliki</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Działania Brivv</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>&amp;Minimalizuj okno podczas pracy</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>Przy&amp;wracaj okno po zakończeniu</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>&amp;Szczekaj po zakończeniu</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>Odtwarzaj &amp;dźwięk po zakończeniu:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>Pobierań &amp;jednocześnie:</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>certyfikaty systemowe</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>&amp;Certyfikaty (plik CA):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Typy plików</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>Certyfikaty (plik CA)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certyfikaty (*.pem *.crt *.cer);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Dźwięki (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>Nie znaleziono pliku dźwiękowego.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>Nie można odczytać pliku dźwiękowego.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Nie można zapisać ustawień:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>Powiadamiaj po za&amp;kończeniu, gdy okno jest zminimalizowane</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>brak ciasteczek</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>Plik ciast&amp;eczek:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>bez limitu</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>&amp;Limit prędkości:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>bajtów na sekundę (np. 200k lub 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Plik ciasteczek</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Ciasteczka (*.txt);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>present</source>
        <translation>już jest</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pominięto</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>nie próbowano</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Raport z pobierania</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>Pliki: gotowe %1, już obecne %2, niepobrane %3</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Przyczyna</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>Ponów &amp;nieudane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>Postęp:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Gotowe)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>U&amp;twórz katalog</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Przenieś do...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Kopiuj do...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Usuń...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Właściwości...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>U&amp;twórz katalog...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Usuń katalog...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Właściwości...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>Nie można usunąć katalogu.<byte value="xd" />Nie wybrano katalogu.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>Nie można usunąć katalogu.<byte value="xd" />„%1” zawiera twój katalog domowy.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>Przenieść katalog „%1” do kosza?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>Nie można usunąć katalogu „%1”</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>Nie wybrano plików.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>Przenieść wybrane pliki (%n) do kosza?</numerusform>
            <numerusform>Przenieść wybrane pliki (%n) do kosza?</numerusform>
            <numerusform>Przenieść wybrane pliki (%n) do kosza?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>Nie można przenieść do kosza:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>Przenieść wybrane pliki (%n)?</numerusform>
            <numerusform>Przenieść wybrane pliki (%n)?</numerusform>
            <numerusform>Przenieść wybrane pliki (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>Skopiować wybrane pliki (%n)?</numerusform>
            <numerusform>Skopiować wybrane pliki (%n)?</numerusform>
            <numerusform>Skopiować wybrane pliki (%n)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>Wybierz miejsce docelowe przenoszenia</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>Wybierz miejsce docelowe kopiowania</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>Nie można przenieść do katalogu źródłowego</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>Nie można skopiować do katalogu źródłowego</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>Plik „%1” istnieje w „%2”.<byte value="xd" />Zastąpić go?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>Nie można przenieść:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>Nie można skopiować:<byte value="xd" />%1</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>&amp;Szukany tekst:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>Lista &amp;plików</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Opis</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>Lista &amp;adresów</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>Odznacz &amp;wszystko przed szukaniem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>Lista odnośni&amp;ków</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>Nowy katalog</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>Nie można utworzyć katalogu: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Napęd:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;Katalogi:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Pliki:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>No&amp;wy katalog</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>Tworzenie okna głównego...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>Wczytywanie pliku ustawień...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Ładowanie Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>Gotowe!  Do dzieła, Brivv!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>Tworzenie okna „O programie”...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv!: przekroczono czas oczekiwania na odpowiedź serwera.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Po&amp;miń</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>P&amp;rzerwij</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>Po&amp;miń (%n s)</numerusform>
            <numerusform>Po&amp;miń (%n s)</numerusform>
            <numerusform>Po&amp;miń (%n s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>nieużyteczna ścieżka bezwzględna: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 istnieje i nie jest dowiązaniem; pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>archiwum instalacyjne zawiera niebezpieczne dowiązanie: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 istnieje i nie zostało zainstalowane przez ten instalator; wybierz inne miejsce docelowe lub usuń je</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! wymaga bibliotek współdzielonych, których brakuje w tym systemie: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Zainstaluj je poleceniem:
    sudo apt install %1
a następnie ponownie uruchom instalator.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>Nie jest znany żaden pakiet dla %1.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>Grupa „Biblioteki” dostarcza %1: zaznacz ją na stronie składników.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Niczego nie zainstalowano.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>nie znaleziono instalacji Brivv! w %1</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Instalacja przerwana przez użytkownika</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Instalacja Brivv!</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! zbiera pliki ze stron WWW.</translation>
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
        <translation>nieznany</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Instalacja Brivv!</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>Instalacja zakończona</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>Oprogramowanie zostało poprawnie zainstalowane. Można je uruchomić, klikając ikonę.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>Instalacja niezakończona</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>Oprogramowanie nie zostało poprawnie zainstalowane i nie będzie działać prawidłowo, jeśli spróbujesz go użyć.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Wstecz</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Witamy</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>Ten program zainstaluje oprogramowanie na komputerze.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>Przed uruchomieniem instalacji zdecydowanie zaleca się zamknięcie wszystkich programów Windows. Jeśli trzeba zamknąć jakieś programy, kliknij „Anuluj”, aby wyjść z instalacji, a następnie zamknij te programy.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Kliknij „Dalej”, aby kontynuować instalację.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>Wybierz składniki do zainstalowania</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>Zaznacz składniki, które chcesz zainstalować, i odznacz te, których nie chcesz instalować. Kliknij dwukrotnie grupę, aby zobaczyć wszystkie jej podgrupy.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Uwzględnij</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Główne</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>Program, program terminalowy, strony pomocy i deinstalator. Instalowane zawsze.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteki</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Katalog docelowy</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>Kopiowanie plików instalacyjnych</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>Postęp pliku</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Postęp całkowity</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>Biblioteki współdzielone komponentu HTTP (libcurl, libsodium i ich zależności), których brakuje w tym systemie, instalowane w folderze lib miejsca docelowego: %1 z %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Wymagane miejsce: %1    Dostępne miejsce: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Zainstalowano w %1.</translation>
    </message>
</context>
</TS>