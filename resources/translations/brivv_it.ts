<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies accetta un nome di file</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate accetta byte al secondo, come 500, 200k o 1.5M</translation>
    </message>
</context>
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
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
        <translation>testo dopo la fine del documento</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>riga %1, colonna %2: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>non è un valore JSON</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>troppi valori</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>il documento termina troppo presto</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>un numero senza cifre dopo il punto decimale</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>un numero senza cifre nell'esponente</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>un numero troppo lungo</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>un escape \u senza quattro cifre esadecimali</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>una stringa senza le virgolette di chiusura</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>una stringa troppo lunga</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>un carattere di controllo in una stringa</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>una stringa che non è UTF-8 valido</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>un surrogato basso isolato</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>un surrogato alto isolato</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>un escape sconosciuto in una stringa</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>array e oggetti annidati troppo in profondità</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>un array senza la parentesi quadra di chiusura</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>un elemento di array non seguito da una virgola o da una parentesi quadra di chiusura</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>un membro senza nome</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>un nome di membro non seguito dai due punti</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>un oggetto senza la parentesi graffa di chiusura</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>un membro non seguito da una virgola o da una parentesi graffa di chiusura</translation>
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
        <translation>manca «%1»</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>«%1» non è una stringa</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>«%1» non è un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>«outcome» «%1» non è nessuno degli esiti</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>non è un documento JSON (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>non è un rapporto: il documento non è un oggetto</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>un rapporto della versione %1; questo programma legge la %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>«command» «%1» non è né get né follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>«%1» non è un elenco</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>«options» contiene qualcosa che non è una stringa</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>«save_to» non è un percorso assoluto</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>«cancelled» non è né true né false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>pagina %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>non è un oggetto</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>voce %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>«%1» non è un indirizzo http, https o ftp</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>il percorso locale «%1» non è un file nella cartella di destinazione «%2»</translation>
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
        <translation>impossibile creare una cartella con nome vuoto</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>«%1» esiste e non è una cartella</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>impossibile creare la cartella</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>impossibile aprire</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>impossibile esaminare</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>«%1» non è un file regolare</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>«%1» supera %2 MiB</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>impossibile leggere</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>impossibile creare un file temporaneo in</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>impossibile scrivere</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>impossibile svuotare il buffer di</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>impossibile chiudere</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>impossibile sostituire</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>impossibile aprire la cartella</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>un altro programma tiene bloccato «%1» da %2 secondi</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>Livello non valido (%1) per la voce «%2»</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>Non è stato possibile leggere il file dei segnalibri; viene lasciato com'è:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>Non è stato possibile leggere il file dei segnalibri «%1» all'avvio ed è stato lasciato com'è; le modifiche ai segnalibri di questa sessione non vengono salvate.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(Fatto)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>Elaborazione HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>Apertura del link...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Errore.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv annullato.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(Annullato)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>Si è verificato il seguente errore:<byte value="xd" /><byte value="xd" />«%1»<byte value="xd" /><byte value="xd" />Alcuni file potrebbero mancare o essere danneggiati.<byte value="xd" />Correggere il problema e premere «Selezione» per riprendere.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>Cancellare la cronologia?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>Cancellare tutti gli indirizzi?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>Deselezionare tutti i file?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (ripreso da %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>Rimuovere il file parziale «%1»?</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Byte: %1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>Byte: %1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>Avvio del trasferimento...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Ricezione dell'intestazione...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Ricezione dei dati...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>La pagina %1 supera %2 MiB e non è stata letta</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>I reindirizzamenti di questo file non sono terminati dopo %1 tentativi</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Lettura del file...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>Attesa di %n s (server occupato)...</numerusform>
            <numerusform>Attesa di %n s (server occupato)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>impostazioni non lette, usati i valori predefiniti: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>password salvate non lette: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>impostazioni non salvate: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>impostazioni non salvate, il file esistente viene mantenuto: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>impostazioni non salvate, il file esistente viene mantenuto: «%1» è stato modificato da un altro programma e non è un file di impostazioni (riga %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>impostazioni salvate, ma senza le password dei realm: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: non è un file normale</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: il file esiste</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>Una richiesta è ancora in corso.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>libcurl non è utilizzabile.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Non è stato indicato alcun file di output.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>Impossibile creare «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>Impossibile proseguire «%1»: %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>Non è stato possibile avviare il trasferimento.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>Il server ha inviato più di %1 KB di intestazioni di risposta.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>Impossibile scrivere il file di output: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>File (totale: %1, selezionati: %2, nuovi: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Link (totale: %1, selezionati: %2):</translation>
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
        <translation>impossibile aprire la chiave delle password</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>impossibile esaminare la chiave delle password</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>la chiave delle password «%1» non è un file regolare</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>la chiave delle password «%1» appartiene a un altro utente</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>la chiave delle password «%1» è accessibile ad altri utenti (modo %2, deve essere 0600)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>la chiave delle password «%1» ha una dimensione errata</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>impossibile leggere la chiave delle password «%1»</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>impossibile creare la chiave delle password</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>impossibile scrivere la chiave delle password</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>impossibile inizializzare la libreria di cifratura</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>non esiste alcuna chiave delle password «%1»</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>la chiave delle password «%1» è scomparsa</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>nessuna chiave delle password disponibile</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Brivv! è stato rimosso da %1.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>L'installazione più recente di Brivv! in %1 è stata annullata. Vi resta %n altra installazione, che mantiene installato Brivv!; disinstallare di nuovo per rimuoverla.</numerusform>
            <numerusform>L'installazione più recente di Brivv! in %1 è stata annullata. Vi restano %n altre installazioni, che mantengono installato Brivv!; disinstallare di nuovo per rimuoverle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Disinstalla Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! è stato installato %n volta in %1. Annullare l'installazione più recente?</numerusform>
            <numerusform>Brivv! è stato installato %n volte in %1. Annullare l'installazione più recente?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Rimuovere Brivv! e tutti i suoi componenti da %1?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>impossibile leggere il file dei segnalibri: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>non esiste alcun file dei segnalibri «%1»</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2; sono state lette solo le righe precedenti</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>nessun segnalibro o cartella in «%1»</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e altri %1</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>«%1» indica %2 segnalibri o cartelle: %3; indicare uno di questi percorsi</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>«%1» è una cartella, non un segnalibro</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>il segnalibro «%1» non ha un indirizzo</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l'opzione %1 richiede un valore</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get accetta new o all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types accetta un elenco separato da virgole come ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout accetta retry, skip o abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout accetta un numero di secondi da 1 a 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel accetta un numero di download da 1 a 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait accetta un numero di secondi da 0 a 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format accetta tsv o json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>manca un comando</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks non accetta un INDIRIZZO</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando sconosciuto %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>manca l'INDIRIZZO</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>è accettato un solo INDIRIZZO</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all appartiene a get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get appartiene a follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select appartiene a get e follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>avviso: --insecure: i certificati non vengono verificati in questa esecuzione; chiunque si trovi tra te e il server può leggere e modificare ciò che scarichi</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>l'accesso salvato è stato rifiutato; si prova quello di --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>pagina %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>non tentato: i download si sono fermati prima</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>Usare «brivv-cli --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (si usano i valori predefiniti)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>la cartella di destinazione «%1» non esiste</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>le credenziali non sono state salvate: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>accesso richiesto da %1, realm %2: senza risposta; le credenziali della riga di comando valgono solo per %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Accesso per l'host %1, realm %2
Nome utente: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Password per %1@%2: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! ha atteso troppo a lungo la risposta del server.</translation>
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
        <translation>Uso: brivv-cli COMANDO [opzioni] INDIRIZZO
     brivv-cli retry [opzioni] FILE
     brivv-cli bookmarks [--format json]
Elenca i link e i file di una pagina web, ne scarica i file o ne segue i link.

Comandi:
  list     recupera la pagina; stampa il suo elenco dei file, poi il suo elenco dei link
  text     recupera la pagina; stampa il suo testo
  get      recupera la pagina; scarica i suoi file nuovi (file dei tipi spuntati non ancora
           presenti nella cartella di destinazione)
  follow   recupera la pagina; segue pagina per pagina i link verso il suo stesso host; poi
           stampa gli elenchi raccolti, o con --get scarica i file raccolti
  retry    scarica di nuovo i file di un rapporto (--report) che non sono terminati con
           done o present, con le opzioni della sua esecuzione, nella sua cartella di
           destinazione; poi scrive i loro nuovi esiti in FILE (accetta solo --user,
           --password-file, --config-dir e -q)
  bookmarks  stampa i segnalibri della finestra di Brivv ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Opzioni (solo per questa esecuzione; nulla di quanto indicato qui viene salvato):
  -d, --save-to DIR        la cartella di destinazione (predefinita: l'ultima usata da
                           Brivv, altrimenti la cartella dei download)
      --all                get: scarica tutti i file dei tipi spuntati, anche quelli
                           presenti; un file esistente viene mantenuto e quello nuovo riceve
                           un nome numerato («a-0001.zip») a meno che non sia indicato
                           --overwrite
      --select TESTO       get: scarica solo i file il cui nome, indirizzo o descrizione
                           contiene TESTO (senza distinguere maiuscole e minuscole); follow:
                           segue solo i link corrispondenti
      --get new|all        follow: poi scarica i file raccolti (nuovi o tutti)
      --types ELENCO       i tipi di file, separati da virgole; un «-» iniziale indica un
                           tipo non spuntato: ZIP,JPG,-GIF (predefiniti: i tipi di file di
                           Brivv)
      --overwrite          un download può sostituire un file locale con lo stesso nome
      --accumulate         mantiene gli elenchi quando viene mostrata una nuova pagina dello
                           stesso sito
      --show-tags          il testo della pagina mostra anche i tag
      --no-linked-images   le immagini all'interno di un link non sono considerate
                           destinazioni
      --selected-types-only  i file dei tipi non spuntati sono esclusi dall'elenco dei file
      --user NOME          risponde a una richiesta di accesso con questo nome utente; la
                           password viene da --password-file FILE, altrimenti da
                           $BRIVV_PASSWORD, altrimenti da una richiesta sul terminale;
                           queste risposte valgono solo per gli accessi richiesti da schema,
                           host e porta dell'INDIRIZZO
      --password-file FILE  il file la cui prima riga è la password
      --on-timeout retry|skip|abort  la risposta quando un server smette di rispondere
                           (predefinita: skip)
      --timeout SECONDI    secondi senza risposta prima che si applichi --on-timeout
                           (predefinito: 20)
      --parallel N         scarica fino a N file, o recupera fino a N pagine di follow,
                           contemporaneamente, da 1 a 64 (predefinito: l'impostazione
                           «Download simultanei», 1 se non modificata); verso un server che
                           parla HTTP/2 vanno come flussi di un'unica connessione, verso
                           qualsiasi altro su al massimo 8
      --ca-certificate FILE  si fida dei certificati di FILE (PEM) invece di quelli di
                           sistema (predefinito: l'impostazione «CACertificateFile»,
                           altrimenti $SSL_CERT_FILE)
      --ca-directory DIR   si fida dei certificati con hash di DIR invece di quelli di
                           sistema (predefinito: l'impostazione, altrimenti $SSL_CERT_DIR)
      --insecure           accetta qualsiasi certificato per questa esecuzione (un avviso lo
                           segnala)
      --wait SECONDI       pausa tra due richieste allo stesso host, da 0 a 600
                           (predefinito: 0)
      --cookies FILE       invia i cookie di FILE, un cookies.txt di Netscape come lo
                           scrivono i componenti aggiuntivi di esportazione dei browser, ai
                           siti a cui appartengono (predefinito: l'impostazione «File dei
                           cookie», nessuno se non impostata); una riga che non è un cookie
                           viene saltata con un avviso che ne indica il numero. I cookie
                           impostati dai server vengono conservati per l'esecuzione
      --save-cookies FILE  alla fine, scrive ogni cookie dell'esecuzione in FILE (stesso
                           formato, modalità 0600, sostituendo FILE per intero); anche senza
                           --cookies
      --limit-rate VELOCITÀ  riceve al massimo VELOCITÀ byte al secondo, tutti i download
                           insieme: 500, 200k (k = 1024), 1.5M (M = 1024 k); 0 per nessun
                           limite (predefinito: l'impostazione «Limite di velocità», nessuno
                           se non impostata)
      --config-dir DIR     la cartella delle impostazioni (predefinita:
                           $XDG_CONFIG_HOME/brivv)
      --format tsv|json    il formato degli elenchi (predefinito: tsv); bookmarks: json o
                           l'elenco rientrato (tsv)
      --keep-partial       un download che non riesce, viene annullato (Ctrl+C) o viene
                           saltato dopo un timeout conserva ciò che è arrivato come
                           NOME.part, da proseguire con un get successivo (predefinito:
                           quello di un download non riuscito viene rimosso; per Ctrl+C e i
                           file saltati viene chiesto sul terminale, senza terminale viene
                           rimosso)
      --no-resume          get: un file di cui un'esecuzione precedente ha conservato
                           NOME.part viene scaricato di nuovo dal primo byte, sostituendo
                           NOME.part (predefinito: viene richiesto solo il resto, che viene
                           aggiunto quando il server invia esattamente il resto dello stesso
                           file; altrimenti il download ricomincia da sé)
      --report FILE        get, follow: scrive un rapporto dell'esecuzione in FILE alla sua
                           fine (anche se annullata, Ctrl+C, o fermata da un segnale): il
                           comando, le sue opzioni, le pagine e ogni file con il suo esito
                           (done, present, failed, skipped, cancelled, not tried), motivo e
                           stato HTTP, in JSON (vedere Rapporto più avanti)
  -q, --quiet              nessuna indicazione di avanzamento

Output: list e follow stampano una riga per voce:
  file TAB new|present|unchecked TAB nome TAB descrizione TAB indirizzo
  link TAB - TAB nome TAB descrizione TAB indirizzo
(una barra rovesciata si scrive \\, una TAB \t, un a capo \n, un ritorno a capo \r, ogni
altro byte da 0x00 a 0x1F \xHH, quindi \x1b per ESC).
get e follow --get stampano il percorso locale completo di ogni file scaricato. Un download
viene scritto come NOME.part e prende il suo nome solo quando è arrivato intero con il
codice 200, quindi un file con il proprio nome è sempre completo (con --overwrite il vecchio
file viene sostituito solo allora).
Le credenziali inserite per un accesso vengono conservate, cifrate, per l'esecuzione
successiva.

Segnalibri: bookmarks stampa una riga per nodo, rientrata di due spazi per livello: una
cartella come il suo nome seguito da «/», un segnalibro come #N (la sua posizione nella
cartella), una TAB e il suo indirizzo, con escape come sopra. --format json produce
{"bookmarks": [...]} con le cartelle come {"type": "folder", "name": ..., "children": [...]}
e i segnalibri come {"type": "bookmark", "address": ...}; un byte che non fa parte di UTF-8
valido rappresenta il carattere del suo valore (Latin-1: il byte 0xE9 diventa U+00E9),
quindi l'output è sempre UTF-8 valido.
@PERCORSO sta per l'indirizzo di un segnalibro ovunque sia richiesto un INDIRIZZO:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PERCORSO va da una cartella di primo livello verso il basso, con «/» tra le parti; una parte
è il nome di una cartella, l'indirizzo di un segnalibro o #N, l'N-esimo nodo di quel livello
(#N è sempre una posizione, mai un nome). I nomi vengono confrontati byte per byte e possono
contenere «/»: un percorso che corrisponde a più di un nodo viene rifiutato, con il percorso
#N di ciascuno. Una riga errata nel file viene segnalata sullo standard error e vengono
usati i nodi che la precedono. brivv-cli non scrive mai il file dei segnalibri.

Rapporto: un oggetto JSON {"version": 1, "command": "get" o "follow", "options": [le
opzioni dell'esecuzione come indicate], "save_to": la cartella di destinazione assoluta,
"cancelled": true o false, "pages": [{"address", "outcome", "reason", "status"}],
"entries": [{"name", "address", "local_path", "bytes", "outcome", "reason", "status"}],
"totals": {"entries", "done", "present", "failed", "skipped", "cancelled", "not tried",
"bytes"}}. "status" è lo stato HTTP dell'ultima risposta (0: non ne è arrivata nessuna);
"bytes" è la dimensione di un file completato, o di quanto era arrivato. Una versione
successiva di Brivv che cambia il formato cambia "version".

Stato di uscita: 0 completato; 1 completato, ma non è stato possibile salvare i cookie
(--save-cookies); 2 uso errato; 3 non è stato possibile recuperare la pagina, o una pagina
seguita, oppure il tempo è scaduto, è stata reindirizzata alla seconda richiesta o è
terminata con un codice diverso da 200 (indicata sullo standard error); 4 un download non è
riuscito, è scaduto o è stato saltato (i file sono indicati sullo standard error con il
motivo); 5 annullato (Ctrl+C); 6 il file dei segnalibri manca o non può essere letto;
7 nessun segnalibro in @PERCORSO; 8 @PERCORSO corrisponde a più di un nodo; 9 @PERCORSO è
una cartella o un segnalibro senza indirizzo; 10 bookmarks ha stampato i nodi prima di una
riga errata; 11 il FILE di rapporto di retry manca, non può essere letto o non è un rapporto
(il motivo è sullo standard error), oppure non è stato possibile scrivere il rapporto di
--report o di retry.
Non viene recuperato nulla dopo uno stato di uscita da 6 a 9, né dopo un rapporto che non
può essere letto.

Esempio: scaricare i file ZIP di un elenco di directory in ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry usa le opzioni del suo rapporto; %1 non gli può essere indicato</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry salva nella cartella indicata dal suo rapporto, e riscrive quel rapporto</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>manca il FILE del rapporto</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>è accettato un solo FILE di rapporto</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report è valido solo per get e follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n file non scaricato:</numerusform>
            <numerusform>%n file non scaricati:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>impossibile salvare i cookie come «%1»: è una cartella</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>impossibile salvare i cookie come «%1»: la sua cartella non esiste</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>non è un rapporto che brivv-cli possa riprovare</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>le sue opzioni contengono più delle opzioni di un'esecuzione</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>impossibile scrivere il rapporto</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>niente da riprovare: ogni file del rapporto è completato o già presente</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Software libero dagli autori di Brivv!</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Scritto da:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>Il team di Brivv!</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Immagini di:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Testato da:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>La guida è in inglese.</translation>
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
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>Inserire nome utente e password per:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>Nome &amp;utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>Realm: %1</translation>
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
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nuova cartella</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Vai!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>Eliminare «%1»?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Mostra Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>Nuovo, scaricato in parte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>Tipo non spuntato</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>Scaricato in parte: %1.part viene mantenuto, un download lo prosegue</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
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
        <translation>Impossibile leggere l'indice della guida «%1».</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Guida di Brivv!</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv cerca le pagine della guida in share/brivv/help accanto alla cartella del programma.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Digitare una parola da cercare</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>&amp;Digitare una parola o una sua parte:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Indi&amp;ce</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>Torna all'indirizzo precedente</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Vai all'indirizzo successivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovi</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>Scarica i file nuovi</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Selezione</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>Scarica i file selezionati</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tutti</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>Scarica tutti i file</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>&amp;Deseleziona</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>Deseleziona tutti i file</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>Se&amp;lezione</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>Segui tutti i link selezionati</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>Segui tutti i link locali</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>Sal&amp;va in</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Modifica le opzioni</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>Indi&amp;rizzo (URL):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Vai all'URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>Cancella gli indirizzi</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>Solo testo HTML:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Cartella di destinazione:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Nuovo Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>Apri &amp;browser web...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>Seleziona &amp;link...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>Seleziona &amp;file...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Cronologia</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>A&amp;ltro...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>Se&amp;gnalibri</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>Ricerca per &amp;parola chiave</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>Segui i link &amp;selezionati</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>Segui &amp;tutti i link</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>&amp;Proprietà...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>Scarica i file &amp;nuovi</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>Scarica i file &amp;selezionati</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>Scarica &amp;tutti i file</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>&amp;Deseleziona i file</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>&amp;Proprietà...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Non è stato possibile salvare le impostazioni:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>Non è stato possibile avviare un browser web per aprire «%1».</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Seleziona link</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>&amp;Rapporto dell'esecuzione...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>1 file scaricato</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>%1 file scaricati</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>1 pagina seguita</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>%1 pagine seguite</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, non riusciti: %1</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>La cartella «%1» in cui sono stati salvati i file non esiste più.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Opzioni di Brivv</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>Estensioni dei tipi di &amp;file:</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>&amp;Estensione:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Opzioni dei file</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>S&amp;ovrascrivi i file con lo stesso nome</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>Casella di testo HTML</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>Mostra i &amp;tag</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>Mostra le &amp;informazioni dell'intestazione</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Elenchi di file e link</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>Mostra solo i tipi di &amp;file spuntati</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>Mostra le immagini co&amp;llegate</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>&amp;Accumula link e file</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Azioni di Brivv</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>&amp;Minimizza la finestra durante il lavoro</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>&amp;Ripristina la finestra al termine</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>A&amp;bbaia al termine</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>Riproduci un &amp;suono al termine:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>&amp;Download simultanei:</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>i certificati di sistema</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>&amp;Certificati (file CA):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipi di file</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>Certificati (file CA)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certificati (*.pem *.crt *.cer);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Suoni (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>File audio non trovato.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>Impossibile leggere il file audio.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Non è stato possibile salvare le impostazioni:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>&amp;Notifica al termine se ridotta a icona</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>nessun cookie</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>&amp;File dei cookie:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>nessun limite</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>&amp;Limite di velocità:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>byte al secondo (come 200k o 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>File dei cookie</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Cookie (*.txt);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>completato</translation>
    </message>
    <message>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltato</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>non tentato</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Rapporto dell'esecuzione</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>File: %1 completati, %2 presenti, %3 non scaricati</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>&amp;Riprova i non riusciti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Fatto)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>&amp;Crea cartella</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Sposta in...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Copia in...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Elimina...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Proprietà...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Crea cartella...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Elimina cartella...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Proprietà...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>Impossibile eliminare la cartella.<byte value="xd" />Nessuna cartella selezionata.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>Impossibile eliminare la cartella.<byte value="xd" />«%1» contiene la tua cartella home.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>Spostare la cartella «%1» nel cestino?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>Impossibile eliminare la cartella «%1»</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>Nessun file selezionato.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>Spostare il file selezionato (%n) nel cestino?</numerusform>
            <numerusform>Spostare i file selezionati (%n) nel cestino?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>Impossibile spostare nel cestino:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>Spostare il file selezionato (%n)?</numerusform>
            <numerusform>Spostare i file selezionati (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>Copiare il file selezionato (%n)?</numerusform>
            <numerusform>Copiare i file selezionati (%n)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>Seleziona la destinazione di «Sposta in»</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>Seleziona la destinazione di «Copia in»</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>Impossibile spostare nella cartella di origine</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>Impossibile copiare nella cartella di origine</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>Il file «%1» esiste in «%2».<byte value="xd" />Sostituirlo?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>Impossibile spostare:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>Impossibile copiare:<byte value="xd" />%1</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>&amp;Testo da cercare:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>Elenco dei &amp;file</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Descrizione</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>Elenco degli &amp;URL</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>Deseleziona tutto &amp;prima di cercare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>Elenco dei &amp;link</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Unità:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;Cartelle:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>&amp;Nuova cartella</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>Creazione della finestra principale...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>Lettura del file di configurazione...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Caricamento di Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>Fatto!  Via con Brivv!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>Creazione della finestra Informazioni...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! ha atteso troppo a lungo la risposta del server.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Salta</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrompi</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>&amp;Salta (%n s)</numerusform>
            <numerusform>&amp;Salta (%n s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>non è un percorso assoluto utilizzabile: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 esiste e non è un collegamento; lasciato com'è</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>l'archivio di installazione contiene un collegamento non sicuro: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 esiste e non è stato installato da questo programma di installazione; scegliere un'altra destinazione o rimuoverlo</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! richiede librerie condivise che mancano in questo sistema: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Installarle con:
    sudo apt install %1
quindi eseguire di nuovo il programma di installazione.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>Nessun pacchetto noto per %1.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>Il gruppo «Librerie» fornisce %1: includerlo nella pagina dei componenti.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Non è stato installato nulla.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>nessuna installazione di Brivv! trovata in %1</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Installazione interrotta dall'utente</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Installazione di Brivv!</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! raccoglie i file delle pagine web.</translation>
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
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Installazione di Brivv!</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>Il software è stato installato correttamente. È possibile avviarlo facendo clic sull'icona.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>Installazione incompleta</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>Questo software non è stato installato correttamente e non funzionerà come previsto se si prova a usarlo.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Indietro</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Avanti &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>Questo programma installerà il software sul computer.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>Si consiglia vivamente di chiudere tutti i programmi in esecuzione prima di avviare questa installazione. Se occorre chiudere dei programmi, fare clic su Annulla per uscire dall'installazione e quindi chiudere i programmi.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Fare clic su Avanti per continuare l'installazione.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>Selezionare i componenti da installare</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>Selezionare i componenti da installare e deselezionare quelli che non si desidera installare. Fare doppio clic su un gruppo per vederne tutti i sottogruppi.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Includi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>Il programma, il programma da terminale, le pagine della guida e il programma di disinstallazione. Sempre installato.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Librerie</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>Copia dei file di installazione</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>Avanzamento del file</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Avanzamento totale</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>Le librerie condivise del componente HTTP (libcurl, libsodium e ciò di cui hanno bisogno) che mancano in questo sistema, installate nella cartella lib della destinazione: %1 di %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Spazio richiesto: %1    Spazio disponibile: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Installato in %1.</translation>
    </message>
</context>
</TS>