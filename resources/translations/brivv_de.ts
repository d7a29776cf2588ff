<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies nimmt einen Dateinamen</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate nimmt Bytes pro Sekunde, etwa 500, 200k oder 1.5M</translation>
    </message>
</context>
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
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
        <translation>Text nach dem Ende des Dokuments</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>Zeile %1, Spalte %2: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>kein JSON-Wert</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>zu viele Werte</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>das Dokument endet zu früh</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>eine Zahl ohne Ziffern nach dem Dezimalpunkt</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>eine Zahl ohne Ziffern im Exponenten</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>eine zu lange Zahl</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>eine \u-Escape-Sequenz ohne vier Hexadezimalziffern</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>eine Zeichenkette ohne schließendes Anführungszeichen</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>eine zu lange Zeichenkette</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>ein Steuerzeichen in einer Zeichenkette</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>eine Zeichenkette, die kein gültiges UTF-8 ist</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>ein alleinstehendes Low-Surrogat</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>ein alleinstehendes High-Surrogat</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>eine unbekannte Escape-Sequenz in einer Zeichenkette</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>zu tief verschachtelte Arrays und Objekte</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>ein Array ohne schließende eckige Klammer</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>ein Array-Element ohne folgendes Komma oder schließende eckige Klammer</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>ein Eintrag ohne Namen</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>ein Eintragsname ohne folgenden Doppelpunkt</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>ein Objekt ohne schließende geschweifte Klammer</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>ein Eintrag ohne folgendes Komma oder schließende geschweifte Klammer</translation>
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
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>„%1“ ist keine Zeichenkette</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>„%1“ ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>„outcome“ „%1“ ist keines der Ergebnisse</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>kein JSON-Dokument (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>kein Bericht: das Dokument ist kein Objekt</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>ein Bericht der Version %1; dieses Programm liest %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>„command“ „%1“ ist weder get noch follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>„%1“ ist keine Liste</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>„options“ enthält etwas, das keine Zeichenkette ist</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>„save_to“ ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>„cancelled“ ist weder true noch false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>Seite %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>Eintrag %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>„%1“ ist keine http-, https- oder ftp-Adresse</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>der lokale Pfad „%1“ ist keine Datei im Speicherort „%2“</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1: „%2“: %3</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>ein Ordner mit leerem Namen kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>„%1“ existiert und ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>Prüfen fehlgeschlagen</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>„%1“ ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>„%1“ ist größer als %2 MiB</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>Lesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>temporäre Datei kann nicht angelegt werden in</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>Leeren des Puffers fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>Schließen fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>Ersetzen fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>Öffnen des Ordners fehlgeschlagen</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>ein anderes Programm hält „%1“ seit %2 Sekunden gesperrt</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>Ungültige Ebene (%1) für Eintrag „%2“</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>Die Lesezeichendatei konnte nicht gelesen werden; sie bleibt unverändert:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>Die Lesezeichendatei „%1“ konnte beim Start nicht gelesen werden und blieb unverändert; die Lesezeichenänderungen dieser Sitzung werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(Fertig)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>HTML wird verarbeitet...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>Link wird verfolgt...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Fehler.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv abgebrochen.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(Abgebrochen)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>Folgender Fehler ist aufgetreten:<byte value="xd" /><byte value="xd" />„%1“<byte value="xd" /><byte value="xd" />Dateien fehlen möglicherweise oder sind beschädigt.<byte value="xd" />Beheben Sie das Problem und klicken Sie auf „Auswahl“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>Verlauf leeren?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>Alle Adressen löschen?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>Alle Dateien abwählen?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (fortgesetzt bei %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>Teildatei „%1“ entfernen?</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Bytes: %1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>Bytes: %1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>Übertragung beginnt...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Header wird empfangen...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Daten werden empfangen...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>Die Seite %1 ist größer als %2 MiB und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>Die Weiterleitungen dieser Datei endeten nicht nach %1 Versuchen</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Datei wird gelesen...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>Warten: %n s (Server ausgelastet)...</numerusform>
            <numerusform>Warten: %n s (Server ausgelastet)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>Einstellungen nicht gelesen, Standardwerte verwendet: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>gespeicherte Passwörter nicht gelesen: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>Einstellungen nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>Einstellungen nicht gespeichert, die vorhandene Datei bleibt erhalten: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>Einstellungen nicht gespeichert, die vorhandene Datei bleibt erhalten: „%1“ wurde von einem anderen Programm geändert und ist keine Einstellungsdatei (Zeile %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>Einstellungen gespeichert, aber ohne die Passwörter der Bereiche: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: keine normale Datei</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: Datei existiert</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>Eine Anfrage läuft noch.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>libcurl ist nicht nutzbar.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Es wurde keine Ausgabedatei angegeben.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>„%1“ kann nicht fortgesetzt werden: %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>Die Übertragung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>Der Server sandte mehr als %1 KB Antwort-Header.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>Die Ausgabedatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>Dateien (gesamt: %1, ausgewählt: %2, neu: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Links (gesamt: %1, ausgewählt: %2):</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1: „%2“: %3</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>Öffnen des Passwortschlüssels fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>Prüfen des Passwortschlüssels fehlgeschlagen</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>der Passwortschlüssel „%1“ ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>der Passwortschlüssel „%1“ gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>der Passwortschlüssel „%1“ ist für andere Benutzer zugänglich (Modus %2, nötig ist 0600)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>der Passwortschlüssel „%1“ hat die falsche Größe</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>der Passwortschlüssel „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>Anlegen des Passwortschlüssels fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>Schreiben des Passwortschlüssels fehlgeschlagen</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>die Verschlüsselungsbibliothek kann nicht initialisiert werden</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>es gibt keinen Passwortschlüssel „%1“</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>der Passwortschlüssel „%1“ ist verschwunden</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>kein Passwortschlüssel verfügbar</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Brivv! wurde aus %1 entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>Die neueste Installation von Brivv! in %1 wurde rückgängig gemacht. %n weitere Installation bleibt dort und hält Brivv! installiert; deinstallieren Sie erneut, um sie zu entfernen.</numerusform>
            <numerusform>Die neueste Installation von Brivv! in %1 wurde rückgängig gemacht. %n weitere Installationen bleiben dort und halten Brivv! installiert; deinstallieren Sie erneut, um sie zu entfernen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Brivv! deinstallieren</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! wurde %n-mal in %1 installiert. Die neueste Installation rückgängig machen?</numerusform>
            <numerusform>Brivv! wurde %n-mal in %1 installiert. Die neueste Installation rückgängig machen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Brivv! und alle seine Komponenten aus %1 entfernen?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>die Lesezeichendatei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>es gibt keine Lesezeichendatei „%1“</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2; nur die Zeilen davor wurden gelesen</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>kein Lesezeichen und kein Ordner bei „%1“</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>„%1“ bezeichnet %2 Lesezeichen oder Ordner: %3; geben Sie einen dieser Pfade an</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>„%1“ ist ein Ordner, kein Lesezeichen</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>das Lesezeichen „%1“ hat keine Adresse</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get nimmt new oder all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types nimmt eine durch Kommas getrennte Liste wie ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout nimmt retry, skip oder abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout nimmt eine Anzahl Sekunden von 1 bis 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel nimmt eine Anzahl Downloads von 1 bis 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait nimmt eine Anzahl Sekunden von 0 bis 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format nimmt tsv oder json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>ein Befehl fehlt</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks nimmt keine ADRESSE</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>die ADRESSE fehlt</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>nur eine ADRESSE ist erlaubt</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all gehört zu get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get gehört zu follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select gehört zu get und follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>Warnung: --insecure: Zertifikate werden bei diesem Aufruf nicht geprüft; jeder zwischen Ihnen und dem Server kann lesen und ändern, was Sie abrufen</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>die gespeicherte Anmeldung wurde abgelehnt; die von --user wird versucht</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>Seite %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>nicht versucht: die Downloads wurden vorher beendet</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>„brivv-cli --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (Standardwerte werden verwendet)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>der Zielordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>die Zugangsdaten wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>Anmeldung verlangt von %1, Bereich %2: nicht beantwortet; die Zugangsdaten der Befehlszeile gelten nur für %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Anmeldung für Host %1, Bereich %2
Benutzername: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Passwort für %1@%2: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! hat zu lange auf eine Antwort des Servers gewartet.</translation>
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
        <translation>Aufruf: brivv-cli BEFEHL [Optionen] ADRESSE
        brivv-cli retry [Optionen] DATEI
        brivv-cli bookmarks [--format json]
Listet die Links und Dateien einer Webseite auf, lädt ihre Dateien herunter oder folgt ihren
Links.

Befehle:
  list     die Seite abrufen; ihre Dateiliste ausgeben, dann ihre Linkliste
  text     die Seite abrufen; ihren Seitentext ausgeben
  get      die Seite abrufen; ihre neuen Dateien herunterladen (Dateien markierter Typen,
           die noch nicht im Zielordner sind)
  follow   die Seite abrufen; den Links zum eigenen Host Seite für Seite folgen; dann die
           gesammelten Listen ausgeben oder mit --get die gesammelten Dateien herunterladen
  retry    die Dateien eines Berichts (--report), die nicht mit done oder present endeten,
           mit den Optionen seines Aufrufs erneut in seinen Zielordner herunterladen; dann
           ihre neuen Ergebnisse in DATEI schreiben (nimmt nur --user, --password-file,
           --config-dir und -q)
  bookmarks  die Lesezeichen des Brivv-Fensters ausgeben ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Optionen (nur für diesen Aufruf; nichts hier Angegebene wird gespeichert):
  -d, --save-to VERZ       der Zielordner (Standard: der zuletzt von Brivv verwendete, sonst
                           Ihr Download-Ordner)
      --all                get: alle Dateien markierter Typen herunterladen, auch
                           vorhandene; eine vorhandene Datei bleibt erhalten und die neue
                           erhält einen nummerierten Namen („a-0001.zip“), außer mit
                           --overwrite
      --select TEXT        get: nur die Dateien herunterladen, deren Name, Adresse oder
                           Beschreibung TEXT enthält (ohne Beachtung der
                           Groß-/Kleinschreibung); follow: nur den passenden Links folgen
      --get new|all        follow: danach die gesammelten Dateien herunterladen (neue oder
                           alle)
      --types LISTE        die Dateitypen, durch Kommas getrennt; ein vorangestelltes „-“
                           führt einen Typ als nicht markiert: ZIP,JPG,-GIF (Standard: die
                           Dateitypen von Brivv)
      --overwrite          ein Download darf eine gleichnamige lokale Datei ersetzen
      --accumulate         die Listen behalten, wenn eine neue Seite derselben Website
                           angezeigt wird
      --show-tags          der Seitentext zeigt auch die Tags
      --no-linked-images   Bilder innerhalb eines Links gelten nicht als Ziele
      --selected-types-only  Dateien nicht markierter Typen fehlen in der Dateiliste
      --user NAME          eine Anmeldeanfrage mit diesem Benutzernamen beantworten; das
                           Passwort kommt aus --password-file DATEI, sonst aus
                           $BRIVV_PASSWORD, sonst aus einer Eingabeaufforderung; diese
                           Angaben beantworten nur Anmeldungen, die Schema, Host und Port
                           der ADRESSE verlangen
      --password-file DATEI  die Datei, deren erste Zeile das Passwort ist
      --on-timeout retry|skip|abort  die Antwort, wenn ein Server nicht mehr antwortet
                           (Standard: skip)
      --timeout SEKUNDEN   Sekunden ohne Antwort, bevor --on-timeout greift (Standard: 20)
      --parallel N         bis zu N Dateien gleichzeitig herunterladen bzw. bei follow bis
                           zu N Seiten gleichzeitig abrufen, 1 bis 64 (Standard: die
                           Einstellung „Parallele Downloads“, 1, sofern nicht geändert); zu
                           einem Server, der HTTP/2 spricht, gehen sie als Streams einer
                           Verbindung, zu jedem anderen über höchstens 8
      --ca-certificate DATEI  den Zertifikaten aus DATEI (PEM) statt denen des Systems
                           vertrauen (Standard: die Einstellung „CACertificateFile“, sonst
                           $SSL_CERT_FILE)
      --ca-directory VERZ  den gehashten Zertifikaten in VERZ statt denen des Systems
                           vertrauen (Standard: die Einstellung, sonst $SSL_CERT_DIR)
      --insecure           für diesen Aufruf jedes Zertifikat annehmen (eine Warnung weist
                           darauf hin)
      --wait SEKUNDEN      Pause zwischen zwei Anfragen an einen Host, 0 bis 600
                           (Standard: 0)
      --cookies DATEI      die Cookies aus DATEI, einer Netscape-cookies.txt, wie sie die
                           Export-Add-ons der Browser schreiben, dorthin senden, wohin sie
                           gehören (Standard: die Einstellung „Cookie-Datei“, keine, sofern
                           nicht gesetzt); eine Zeile, die kein Cookie ist, wird mit einer
                           Warnung übersprungen, die ihre Nummer nennt. Von den Servern
                           gesetzte Cookies werden für den Aufruf behalten
      --save-cookies DATEI  am Ende jedes Cookie des Aufrufs in DATEI schreiben (dasselbe
                           Format, Modus 0600, DATEI wird ganz ersetzt); auch ohne --cookies
      --limit-rate RATE    höchstens RATE Bytes pro Sekunde empfangen, alle Downloads
                           zusammen: 500, 200k (k = 1024), 1.5M (M = 1024 k); 0 für keine
                           Begrenzung (Standard: die Einstellung „Bandbreitenlimit“, keine,
                           sofern nicht gesetzt)
      --config-dir VERZ    der Einstellungsordner (Standard: $XDG_CONFIG_HOME/brivv)
      --format tsv|json    das Listenformat (Standard: tsv); bookmarks: json oder die
                           eingerückte Liste (tsv)
      --keep-partial       ein Download, der fehlschlägt, abgebrochen (Ctrl+C) oder nach
                           einer Zeitüberschreitung übersprungen wird, behält das
                           Angekommene als NAME.part, das ein späteres get fortsetzt
                           (Standard: bei einem fehlgeschlagenen wird es entfernt; bei
                           Ctrl+C und übersprungenen wird auf einem Terminal nachgefragt,
                           ohne Terminal wird es entfernt)
      --no-resume          get: eine Datei, deren NAME.part ein früherer Aufruf behalten
                           hat, wird erneut ab dem ersten Byte heruntergeladen und ersetzt
                           NAME.part (Standard: nur der Rest wird angefordert und angehängt,
                           wenn der Server genau den Rest derselben Datei sendet; sonst
                           beginnt der Download von selbst neu)
      --report DATEI       get, follow: am Ende einen Bericht des Aufrufs in DATEI schreiben
                           (auch bei Abbruch, Ctrl+C, oder Beendigung durch ein Signal): den
                           Befehl, seine Optionen, die Seiten und jede Datei mit ihrem
                           Ergebnis (done, present, failed, skipped, cancelled, not tried),
                           Grund und HTTP-Status, als JSON (siehe Bericht unten)
  -q, --quiet              keine Fortschrittsanzeige

Ausgabe: list und follow geben eine Zeile je Eintrag aus:
  file TAB new|present|unchecked TAB Name TAB Beschreibung TAB Adresse
  link TAB - TAB Name TAB Beschreibung TAB Adresse
(ein Backslash wird als \\ geschrieben, ein TAB als \t, ein Zeilenvorschub als \n, ein
Wagenrücklauf als \r, jedes andere Byte von 0x00 bis 0x1F als \xHH, ESC also als \x1b).
get und follow --get geben den vollständigen lokalen Pfad jeder heruntergeladenen Datei aus.
Ein Download wird als NAME.part geschrieben und erhält seinen Namen erst, wenn er
vollständig mit Code 200 angekommen ist; eine Datei unter ihrem eigenen Namen ist also immer
vollständig (mit --overwrite wird die alte Datei erst dann ersetzt).
Für eine Anmeldung eingegebene Zugangsdaten werden verschlüsselt für den nächsten Aufruf
aufbewahrt.

Lesezeichen: bookmarks gibt eine Zeile je Knoten aus, je Ebene um zwei Leerzeichen
eingerückt: einen Ordner als seinen Namen und „/“, ein Lesezeichen als #N (seine Stelle in
seinem Ordner), ein TAB und seine Adresse, maskiert wie oben. --format json liefert
{"bookmarks": [...]} mit Ordnern als {"type": "folder", "name": ..., "children": [...]} und
Lesezeichen als {"type": "bookmark", "address": ...}; ein Byte, das nicht zu gültigem UTF-8
gehört, steht für das Zeichen seines Wertes (Latin-1: das Byte 0xE9 wird zu U+00E9), die
Ausgabe ist also immer gültiges UTF-8.
@PFAD steht für die Adresse eines Lesezeichens überall dort, wo eine ADRESSE verlangt wird:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PFAD führt von einem Ordner der obersten Ebene abwärts, „/“ zwischen den Teilen; ein Teil
ist der Name eines Ordners, die Adresse eines Lesezeichens oder #N, der N-te Knoten dieser
Ebene (#N ist immer eine Stelle, nie ein Name). Namen werden Byte für Byte verglichen und
dürfen „/“ enthalten: Ein Pfad, der auf mehr als einen Knoten passt, wird abgelehnt, mit dem
#N-Pfad jedes Knotens. Eine fehlerhafte Zeile in der Datei wird auf der
Standardfehlerausgabe gemeldet, und die Knoten davor werden verwendet. brivv-cli schreibt
die Lesezeichendatei nie.

Bericht: ein JSON-Objekt {"version": 1, "command": "get" oder "follow", "options": [die
Optionen des Aufrufs wie angegeben], "save_to": der absolute Zielordner, "cancelled": true
oder false, "pages": [{"address", "outcome", "reason", "status"}], "entries": [{"name",
"address", "local_path", "bytes", "outcome", "reason", "status"}], "totals": {"entries",
"done", "present", "failed", "skipped", "cancelled", "not tried", "bytes"}}. "status" ist
der HTTP-Status der letzten Antwort (0: keine kam); "bytes" ist die Größe einer fertig
heruntergeladenen Datei bzw. das bis dahin Angekommene. Eine spätere Version von Brivv, die
das Format ändert, ändert "version".

Exit-Status: 0 erledigt; 1 erledigt, aber die Cookies konnten nicht gespeichert werden
(--save-cookies); 2 falscher Aufruf; 3 die Seite oder eine gefolgte Seite konnte nicht
abgerufen werden, überschritt die Wartezeit, wurde bei ihrer zweiten Anfrage umgeleitet oder
endete mit einem anderen Code als 200 (auf der Standardfehlerausgabe genannt); 4 ein
Download schlug fehl, überschritt die Wartezeit oder wurde übersprungen (die Dateien werden
auf der Standardfehlerausgabe mit dem Grund genannt); 5 abgebrochen (Ctrl+C); 6 die
Lesezeichendatei fehlt oder kann nicht gelesen werden; 7 kein Lesezeichen bei @PFAD;
8 @PFAD passt auf mehr als einen Knoten; 9 @PFAD ist ein Ordner oder ein Lesezeichen ohne
Adresse; 10 bookmarks hat die Knoten vor einer fehlerhaften Zeile ausgegeben; 11 die
Bericht-DATEI von retry fehlt, kann nicht gelesen werden oder ist kein Bericht (der Grund
steht auf der Standardfehlerausgabe), oder der Bericht von --report oder retry konnte nicht
geschrieben werden.
Nach einem Exit-Status von 6 bis 9 wird nichts abgerufen, ebenso wenig nach einem Bericht,
der nicht gelesen werden kann.

Beispiel: die ZIP-Dateien eines Verzeichnislistings nach ~/zips herunterladen:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry übernimmt die Optionen seines Berichts; %1 kann dabei nicht angegeben werden</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry speichert in den Ordner, den sein Bericht nennt, und schreibt diesen Bericht neu</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>die Bericht-DATEI fehlt</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>nur eine Bericht-DATEI ist möglich</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report gehört zu get und follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n Datei nicht heruntergeladen:</numerusform>
            <numerusform>%n Dateien nicht heruntergeladen:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>die Cookies können nicht als „%1“ gespeichert werden: es ist ein Ordner</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>die Cookies können nicht als „%1“ gespeichert werden: der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>kein Bericht, den brivv-cli wiederholen kann</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>seine Optionen enthalten mehr als die Optionen eines Laufs</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>der Bericht konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>nichts zu wiederholen: jede Datei des Berichts ist fertig oder schon vorhanden</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Freie Software von den Machern von Brivv!</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Geschrieben von:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>Das Brivv!-Team</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Bilder von:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Getestet von:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>Die Hilfe ist auf Englisch.</translation>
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
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>Benutzername und Passwort eingeben für:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>Bereich: %1</translation>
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
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>„%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Brivv! anzeigen</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>Neu, teilweise heruntergeladen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>Typ nicht markiert</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>Teilweise heruntergeladen: %1.part bleibt erhalten, ein Download setzt es fort</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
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
        <translation>Der Hilfeindex „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Brivv!-Hilfe</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv sucht seine Hilfeseiten in share/brivv/help neben dem Ordner des Programms.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Zu suchendes Wort eingeben</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>&amp;Wort oder Wortteil eingeben:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>Zurück zur vorigen Adresse</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>Vo&amp;rwärts</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Vorwärts zur nächsten Adresse</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neue</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>Neue Dateien herunterladen</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>A&amp;uswahl</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>Ausgewählte Dateien herunterladen</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>Alle Dateien herunterladen</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>Ab&amp;wählen</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>Alle Dateien abwählen</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>Au&amp;swahl</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>Allen ausgewählten Links folgen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>Allen lokalen Links folgen</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>S&amp;peichern in</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Optionen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>Adr&amp;esse (URL):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Adresse aufrufen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>Adressen löschen</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>Nur HTML-Text:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Neues Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>&amp;Webbrowser öffnen...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>&amp;Links auswählen...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>&amp;Dateien auswählen...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>&amp;Mehr...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>&amp;Lesezeichen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>&amp;Stichwortsuche</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>&amp;Ausgewählten Links folgen</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>A&amp;llen Links folgen</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>&amp;Neue Dateien herunterladen</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>A&amp;usgewählte Dateien herunterladen</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>A&amp;lle Dateien herunterladen</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>Dateien a&amp;bwählen</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um „%1“ zu öffnen.</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Links auswählen</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>&amp;Laufbericht...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>1 Datei heruntergeladen</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>%1 Dateien heruntergeladen</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>1 Seite verfolgt</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>%1 Seiten verfolgt</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>Der Ordner „%1“, in den die Dateien gespeichert wurden, existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Brivv-Optionen</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>&amp;Dateiendungen:</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>&amp;Endung:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Entfe&amp;rnen</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Dateioptionen</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>&amp;Gleichnamige Dateien überschreiben</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>HTML-Textfeld</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>&amp;Tags anzeigen</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>Header-&amp;Info anzeigen</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Datei-/Linklisten</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>Nur markierte &amp;Dateitypen anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>&amp;Verlinkte Bilder anzeigen</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>Links und Dateien &amp;sammeln</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Brivv-Aktionen</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>Fenster beim Brivven &amp;minimieren</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>Fenster &amp;wiederherstellen, wenn fertig</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>&amp;Bellen, wenn fertig</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>&amp;Klang abspielen, wenn fertig:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>&amp;Parallele Downloads:</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>die Zertifikate des Systems</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>&amp;Zertifikate (CA-Datei):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>Zertifikate (CA-Datei)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Zertifikate (*.pem *.crt *.cer);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Klänge (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>Klangdatei nicht gefunden.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>Klangdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>Be&amp;nachrichtigen, wenn fertig und minimiert</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>keine Cookies</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>Cookie-&amp;Datei:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>kein Limit</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>Bandbreiten&amp;limit:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>Bytes pro Sekunde (etwa 200k oder 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Cookie-Datei</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Cookies (*.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>nicht versucht</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Laufbericht</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>Dateien: %1 fertig, %2 vorhanden, %3 nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>&amp;Fehlgeschlagene wiederholen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Fertig)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>&amp;Ordner erstellen</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Verschieben nach...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Kopieren nach...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Ordner erstellen...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>Ordner &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>Ordner kann nicht gelöscht werden.<byte value="xd" />Kein Ordner ausgewählt.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>Ordner kann nicht gelöscht werden.<byte value="xd" />„%1“ enthält Ihren Persönlichen Ordner.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>Den Ordner „%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>Ordner „%1“ kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>Keine Dateien ausgewählt.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>Die ausgewählte Datei (%n) in den Papierkorb verschieben?</numerusform>
            <numerusform>Die ausgewählten Dateien (%n) in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>Verschieben in den Papierkorb nicht möglich:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>Ausgewählte Datei (%n) verschieben?</numerusform>
            <numerusform>Ausgewählte Dateien (%n) verschieben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>Ausgewählte Datei (%n) kopieren?</numerusform>
            <numerusform>Ausgewählte Dateien (%n) kopieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>Ziel für „Verschieben nach“ wählen</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>Ziel für „Kopieren nach“ wählen</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>Verschieben in den Quellordner nicht möglich</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>Kopieren in den Quellordner nicht möglich</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>Die Datei „%1“ existiert bereits in „%2“.<byte value="xd" />Ersetzen?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>Verschieben nicht möglich:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>Kopieren nicht möglich:<byte value="xd" />%1</translation>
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
        <translation>Zu &amp;suchender Text:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>&amp;Dateiliste</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beschreibung</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>&amp;URL-Liste</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>Vor der Suche &amp;alle abwählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>&amp;Linkliste</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Laufwerk:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>O&amp;rdner:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Dateien:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>Hauptfenster wird erstellt...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>Einstellungsdatei wird gelesen...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Brivv wird geladen...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>Fertig!  Los geht's mit Brivv!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>Info-Fenster wird erstellt...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! hat zu lange auf eine Antwort des Servers gewartet.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Übe&amp;rspringen</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>Übe&amp;rspringen (%n s)</numerusform>
            <numerusform>Übe&amp;rspringen (%n s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>kein nutzbarer absoluter Pfad: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 existiert und ist kein Link; bleibt unverändert</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>das Installationsarchiv enthält einen unsicheren Link: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 existiert und wurde nicht von diesem Installationsprogramm installiert; wählen Sie ein anderes Ziel oder entfernen Sie es</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! braucht gemeinsame Bibliotheken, die diesem System fehlen: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Installieren Sie sie mit:
    sudo apt install %1
und starten Sie das Installationsprogramm dann erneut.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>Für %1 ist kein Paket bekannt.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>Die Gruppe „Bibliotheken“ bringt %1 mit: Wählen Sie sie auf der Komponentenseite aus.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>in %1 wurde keine Installation von Brivv! gefunden</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Installation vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Brivv!-Installation</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! sammelt die Dateien von Webseiten.</translation>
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
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Brivv!-Installation</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>Installation abgeschlossen</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>Die Software wurde ordnungsgemäß installiert. Sie können sie durch Klicken auf das Symbol starten.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>Installation unvollständig</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>Diese Software wurde nicht ordnungsgemäß installiert und wird nicht richtig funktionieren, wenn Sie versuchen, sie zu verwenden.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>Dieses Programm installiert die Software auf Ihrem Computer.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>Es wird dringend empfohlen, alle laufenden Programme zu beenden, bevor Sie diese Installation ausführen. Wenn Sie Programme schließen müssen, klicken Sie auf Abbrechen, um die Installation zu verlassen, und schließen Sie dann die Programme.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Klicken Sie auf Weiter, um mit der Installation fortzufahren.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>Zu installierende Komponenten auswählen</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>Wählen Sie die Komponenten aus, die Sie installieren möchten, und heben Sie die Auswahl der Komponenten auf, die Sie nicht installieren möchten. Doppelklicken Sie auf eine Gruppe, um alle ihre Untergruppen zu sehen.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Einschließen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptprogramm</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>Das Programm, das Terminalprogramm, die Hilfeseiten und das Deinstallationsprogramm. Wird immer installiert.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>Installationsdateien werden kopiert</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>Dateifortschritt</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>Die gemeinsamen Bibliotheken der HTTP-Komponente (libcurl, libsodium und was sie brauchen), die diesem System fehlen, installiert im lib-Ordner des Ziels: %1 von %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Benötigter Speicherplatz: %1    Verfügbarer Speicherplatz: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Installiert in %1.</translation>
    </message>
</context>
</TS>