<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies tager et filnavn</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate tager byte pr. sekund, som 500, 200k eller 1.5M</translation>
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
        <translation>tekst efter dokumentets slutning</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>linje %1, kolonne %2: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>ikke en JSON-værdi</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>for mange værdier</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>dokumentet slutter for tidligt</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>et tal uden cifre efter decimaltegnet</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>et tal uden cifre i eksponenten</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>et for langt tal</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>en \u-escape uden fire hexadecimale cifre</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>en streng uden afsluttende anførselstegn</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>en for lang streng</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>et kontroltegn inde i en streng</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>en streng, der ikke er gyldig UTF-8</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>et enligt lavt surrogat</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>et enligt højt surrogat</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>en ukendt escape inde i en streng</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>arrays og objekter indlejret for dybt</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>et array uden afsluttende kantet parentes</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>et array-element, der ikke efterfølges af et komma eller en afsluttende kantet parentes</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>et medlem uden navn</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>et medlemsnavn, der ikke efterfølges af et kolon</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>et objekt uden afsluttende krøllet parentes</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>et medlem, der ikke efterfølges af et komma eller en afsluttende krøllet parentes</translation>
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
        <translation>"%1" mangler</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>"%1" er ikke en streng</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" er ikke et heltal fra %2 til %3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>"outcome" "%1" er ikke et af udfaldene</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>ikke et JSON-dokument (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>ikke en rapport: dokumentet er ikke et objekt</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>en rapport af version %1; dette program læser %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>"command" "%1" er hverken get eller follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>"%1" er ikke en liste</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>"options" indeholder noget, der ikke er en streng</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>"save_to" er ikke en absolut sti</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>"cancelled" er hverken true eller false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>side %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>ikke et objekt</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>post %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>"%1" er ikke en http-, https- eller ftp-adresse</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>den lokale sti "%1" er ikke en fil i gemmemappen "%2"</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 "%2": %3</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>kan ikke oprette en mappe med et tomt navn</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>"%1" findes og er ikke en mappe</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>kan ikke oprette mappen</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>kan ikke åbne</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>kan ikke undersøge</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>"%1" er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>"%1" er større end %2 MiB</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>kan ikke læse</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>kan ikke oprette en midlertidig fil i</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>kan ikke skrive</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>kan ikke synkronisere til disk</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>kan ikke lukke</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>kan ikke erstatte</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>kan ikke åbne mappen</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>et andet program har holdt "%1" låst i %2 sekunder</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>Ugyldigt niveau (%1) for elementet "%2"</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>Bogmærkefilen kunne ikke læses; den er efterladt uændret:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>Bogmærkefilen "%1" kunne ikke læses ved start og blev efterladt uændret; denne kørsels ændringer af bogmærker gemmes ikke.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(Færdig)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>Behandler HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Færdig.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>Følger link...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Fejl.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv annulleret.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(Annulleret)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Annulleret.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>Følgende fejl er opstået:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />Fil(er) kan mangle eller være beskadiget.<byte value="xd" />Ret problemet, og tryk på "Valgte" for at genoptage.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>Ryd historik?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>Ryd alle URL'er?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>Fravælg filerne?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (genoptaget ved %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>Fjern delvis fil: "%1"?</translation>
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
        <translation>Starter overførsel...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Modtager header...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Modtager data...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>Siden %1 er større end %2 MiB og blev ikke læst</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>Omdirigeringerne for denne fil sluttede ikke efter %1 forsøg</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Læser fil...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>Venter %n s (server optaget)...</numerusform>
            <numerusform>Venter %n s (server optaget)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>indstillinger ikke læst, standardværdier bruges: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>gemte adgangskoder ikke læst: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>indstillinger ikke gemt: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>indstillinger ikke gemt, den eksisterende fil beholdes: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>indstillinger ikke gemt, den eksisterende fil beholdes: "%1" blev ændret af et andet program og er ikke en indstillingsfil (linje %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>indstillinger gemt, men uden adgangskoderne til realms: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: ikke en almindelig fil</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: filen findes</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>En forespørgsel er stadig i gang.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>libcurl kan ikke bruges.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Der blev ikke angivet nogen uddatafil.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>Kan ikke oprette "%1": %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>Kan ikke fortsætte "%1": %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>Overførslen kunne ikke startes.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>Serveren sendte mere end %1 KB svarheadere.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>Kan ikke skrive uddatafilen: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>Kan ikke skrive "%1": %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>Filer (i alt: %1, valgt: %2, nye: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Links (i alt: %1, valgt: %2):</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 "%2": %3</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>kan ikke åbne adgangskodenøglen</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>kan ikke undersøge adgangskodenøglen</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>adgangskodenøglen "%1" er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>adgangskodenøglen "%1" tilhører en anden bruger</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>adgangskodenøglen "%1" er åben for andre brugere (tilstand %2, skal være 0600)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>adgangskodenøglen "%1" har forkert størrelse</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>kan ikke læse adgangskodenøglen "%1"</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>kan ikke oprette adgangskodenøglen</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>kan ikke skrive adgangskodenøglen</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>krypteringsbiblioteket kan ikke initialiseres</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>der er ingen adgangskodenøgle "%1"</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>adgangskodenøglen "%1" forsvandt</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>ingen adgangskodenøgle er tilgængelig</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Brivv! blev fjernet fra %1.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>Den nyeste installation af Brivv! i %1 blev fortrudt. %n installation mere er tilbage der og holder Brivv! installeret; afinstaller igen for at fjerne den.</numerusform>
            <numerusform>Den nyeste installation af Brivv! i %1 blev fortrudt. %n installationer mere er tilbage der og holder Brivv! installeret; afinstaller igen for at fjerne dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Afinstaller Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! blev installeret %n gang i %1. Fortryd den nyeste installation?</numerusform>
            <numerusform>Brivv! blev installeret %n gange i %1. Fortryd den nyeste installation?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Fjern Brivv! og alle dets komponenter fra %1?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>bogmærkefilen kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>der er ingen bogmærkefil "%1"</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2; kun linjerne før den blev læst</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>intet bogmærke eller mappe ved "%1"</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> og %1 mere</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>"%1" betegner %2 bogmærker eller mapper: %3; angiv en af disse stier</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>"%1" er en mappe, ikke et bogmærke</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>bogmærket "%1" har ingen adresse</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>tilvalget %1 kræver en værdi</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get tager new eller all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types tager en kommasepareret liste som ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout tager retry, skip eller abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout tager et antal sekunder fra 1 til 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel tager et antal downloads fra 1 til 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait tager et antal sekunder fra 0 til 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format tager tsv eller json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>ukendt tilvalg %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>der mangler en kommando</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks tager ingen ADRESSE</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>ukendt kommando %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>ADRESSE mangler</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>der tages kun én ADRESSE</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all hører til get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get hører til follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select hører til get og follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>advarsel: --insecure: certifikater kontrolleres ikke i denne kørsel; enhver mellem dig og serveren kan læse og ændre det, du henter</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>det gemte login blev afvist; prøver det fra --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>side %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>ikke forsøgt: overførslerne stoppede før den</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>Prøv 'brivv-cli --help' for mere information.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (bruger standardværdier)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>gem i-mappen "%1" findes ikke</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>loginoplysningerne blev ikke gemt: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>login bedt om af %1, realm %2: ikke besvaret; kommandolinjens loginoplysninger gælder kun for %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Login for vært %1, realm %2
Brugernavn: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Adgangskode for %1@%2: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! fik tidsudløb under ventetiden på svar fra serveren.</translation>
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
        <translation>Brug: brivv-cli KOMMANDO [tilvalg] ADRESSE
      brivv-cli retry [tilvalg] FIL
      brivv-cli bookmarks [--format json]
Viser en websides links og filer, henter dens filer eller følger dens links.

Kommandoer:
  list     hent siden; udskriv dens filliste og derefter dens linkliste
  text     hent siden; udskriv sidens tekst
  get      hent siden; download dens nye filer (filer af afkrydsede typer, som endnu
           ikke findes i gem i-mappen)
  follow   hent siden; følg linkene til dens egen vært side for side; udskriv derefter
           de samlede lister, eller download de samlede filer med --get
  retry    download igen de filer i en rapport (--report), der ikke endte som done eller
           present, med kørslens tilvalg, til dens gem i-mappe; skriv derefter deres
           nye udfald i FIL (tager kun --user, --password-file, --config-dir og -q)
  bookmarks  udskriv bogmærkerne fra Brivvs vindue ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Tilvalg (kun for denne kørsel; intet her gemmes):
  -d, --save-to MAPPE      gem i-mappen (standard: den Brivv sidst brugte,
                           ellers din download-mappe)
      --all                get: download alle filer af afkrydsede typer, også dem der findes;
                           en eksisterende fil beholdes, og den nye får et nummereret navn
                           ("a-0001.zip"), medmindre --overwrite er angivet
      --select TEKST       get: download kun de filer, hvis navn, adresse eller beskrivelse
                           indeholder TEKST (store/små bogstaver ignoreres); follow: følg kun
                           de links, der passer
      --get new|all        follow: download bagefter de samlede filer (nye eller alle)
      --types LISTE        filtyperne, kommasepareret; et foranstillet "-" angiver en type
                           uden kryds: ZIP,JPG,-GIF (standard: Brivvs filtyper)
      --overwrite          en download må erstatte en lokal fil med samme navn
      --accumulate         behold listerne, når en ny side fra samme websted vises
      --show-tags          sidens tekst viser også taggene
      --no-linked-images   billeder inde i et link tages ikke som mål
      --selected-types-only  filer af typer uden kryds udelades af fillisten
      --user NAVN          besvar et login-spørgsmål med dette brugernavn; adgangskoden kommer
                           fra --password-file FIL, ellers $BRIVV_PASSWORD, ellers en prompt;
                           de besvarer kun logins, som ADRESSEs skema, vært og port beder om
      --password-file FIL  filen, hvis første linje er adgangskoden
      --on-timeout retry|skip|abort   svaret, når en server holder op med at svare (standard skip)
      --timeout SEKUNDER   sekunder uden svar, før --on-timeout gælder
                           (standard 20)
      --parallel N         download op til N filer, eller hent op til N sider ved follow, på
                           én gang, 1 til 64 (standard: indstillingen "Samtidige downloads", 1
                           medmindre den er ændret); til en server, der taler HTTP/2, går de som
                           strømme over én forbindelse, til alle andre over højst 8
      --ca-certificate FIL  stol på certifikaterne i FIL (PEM) i stedet for systemets
                           (standard: indstillingen "CACertificateFile", ellers $SSL_CERT_FILE)
      --ca-directory MAPPE stol på de hashede certifikater i MAPPE i stedet for systemets
                           (standard: indstillingen, ellers $SSL_CERT_DIR)
      --insecure           accepter ethvert certifikat i denne kørsel (en advarsel siger det)
      --wait SEKUNDER      pause mellem to forespørgsler til én vært, 0 til 600 (standard 0)
      --cookies FIL        send cookies fra FIL, en Netscape-cookies.txt som browseres
                           eksporttilføjelser skriver den, dertil hvor de hører til (standard:
                           indstillingen "Cookie-fil", ingen medmindre den er sat); en linje,
                           der ikke er en cookie, springes over med en advarsel, der nævner
                           dens nummer. Cookies, som serverne sætter, beholdes under kørslen
      --save-cookies FIL   skriv til sidst alle kørslens cookies til FIL (samme format,
                           tilstand 0600, erstatter hele FIL); også uden --cookies
      --limit-rate HASTIGHED  modtag højst HASTIGHED byte pr. sekund, alle downloads
                           tilsammen: 500, 200k (k = 1024), 1.5M (M = 1024 k); 0 for ingen
                           grænse (standard: indstillingen "Begræns hastighed", ingen
                           medmindre den er sat)
      --config-dir MAPPE   indstillingsmappen (standard $XDG_CONFIG_HOME/brivv)
      --format tsv|json    listeformatet (standard tsv); bookmarks: json eller den
                           indrykkede liste (tsv)
      --keep-partial       en download, der mislykkes, annulleres (Ctrl+C) eller springes over
                           efter et tidsudløb, beholder det modtagne som NAVN.part, så en senere
                           get kan fortsætte den (standard: en mislykket fjernes; ved Ctrl+C og
                           overspringning bliver du spurgt i en terminal, uden en fjernes den)
      --no-resume          get: en fil, hvis NAVN.part en tidligere kørsel beholdt, hentes
                           igen fra første byte og erstatter NAVN.part (standard: kun resten
                           bedes om, og den tilføjes, når serveren sender præcis resten af
                           samme fil; ellers starter den forfra af sig selv)
      --report FIL         get, follow: skriv ved kørslens afslutning en rapport over den i FIL
                           (også ved annullering, Ctrl+C, eller stop af et signal): kommandoen,
                           dens tilvalg, siderne og hver fil med dens udfald (done, present,
                           failed, skipped, cancelled, not tried), årsag og HTTP-status, som
                           JSON (se Rapport nedenfor)
  -q, --quiet              ingen visning af fremskridt

Uddata: list og follow udskriver én linje pr. post:
  file TAB new|present|unchecked TAB navn TAB beskrivelse TAB adresse
  link TAB - TAB navn TAB beskrivelse TAB adresse
(en omvendt skråstreg skrives \\, en TAB \t, et linjeskift \n, en vognretur \r, enhver anden
byte fra 0x00 til 0x1F som \xHH, som \x1b for ESC).
get og follow --get udskriver den fulde lokale sti til hver downloadet fil. En download
skrives som NAVN.part og får først sit navn, når den er ankommet hel med kode 200, så en
fil under sit eget navn er altid komplet (med --overwrite erstattes den gamle fil først
da).
Loginoplysninger, der indtastes ved et login, gemmes krypteret til næste kørsel.

Bogmærker: bookmarks udskriver én linje pr. knude, indrykket med to mellemrum pr. niveau: en
mappe som sit navn og "/", et bogmærke som #N (dets plads i dets mappe), en TAB og dets adresse,
escapet som ovenfor. --format json giver {"bookmarks": [...]} med mapper som {"type": "folder",
"name": ..., "children": [...]} og bogmærker som {"type": "bookmark", "address": ...}; en byte,
der ikke er del af gyldig UTF-8, står for tegnet med dens værdi (Latin-1: byten
0xE9 bliver til U+00E9), så uddata altid er gyldig UTF-8.
@STI står for et bogmærkes adresse, hvor som helst der bedes om ADRESSE:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
STI går fra en mappe på øverste niveau og ned, med "/" mellem delene; en del er en mappes
navn, et bogmærkes adresse eller #N, den N'te knude på det niveau (#N er altid en plads,
aldrig et navn).
Navne sammenlignes byte for byte og kan indeholde "/": en sti, der passer til mere end én knude,
afvises med #N-stien for hver. En ugyldig linje i filen rapporteres på standardfejl, og
knuderne før den bruges. brivv-cli skriver aldrig til bogmærkefilen.

Rapport: et JSON-objekt {"version": 1, "command": "get" eller "follow", "options": [kørslens
tilvalg som angivet], "save_to": den absolutte gem i-mappe, "cancelled": true eller false,
"pages": [{"address", "outcome", "reason", "status"}], "entries": [{"name", "address",
"local_path", "bytes", "outcome", "reason", "status"}], "totals": {"entries", "done",
"present", "failed", "skipped", "cancelled", "not tried", "bytes"}}. "status" er HTTP-status
for det sidste svar (0: intet kom); "bytes" er størrelsen af en udført fil, eller det, der
var nået frem. En senere version af Brivv, der ændrer formatet, ændrer "version".

Afslutningsstatus: 0 udført; 1 udført, men cookies kunne ikke gemmes (--save-cookies); 2 forkert
brug; 3 siden, eller en fulgt side, kunne ikke hentes, fik tidsudløb, blev omdirigeret ved sin
anden forespørgsel eller endte med en anden kode end 200 (navngivet på standardfejl); 4 en
download mislykkedes, fik tidsudløb eller blev sprunget over (filerne nævnes på standardfejl med
årsagen); 5 annulleret (Ctrl+C); 6 bogmærkefilen mangler eller kan ikke læses; 7 intet bogmærke
ved @STI; 8 @STI passer til mere end én knude; 9 @STI er en mappe eller et bogmærke uden
adresse; 10 bookmarks udskrev knuderne før en ugyldig linje; 11 rapport-FIL til retry mangler,
kan ikke læses eller er ikke en rapport (årsagen står på standardfejl), eller rapporten fra
--report eller retry kunne ikke skrives.
Intet hentes efter en afslutningsstatus fra 6 til 9, heller ikke efter en rapport, der ikke
kan læses.

Eksempel: download ZIP-filerne fra en mappeoversigt til ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry bruger sin rapports tilvalg; %1 kan ikke angives til den</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry gemmer i den mappe, som dens rapport angiver, og omskriver den rapport</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>rapport-FIL mangler</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>der tages kun én rapport-FIL</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report hører til get og follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n fil ikke downloadet:</numerusform>
            <numerusform>%n filer ikke downloadet:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>cookies kan ikke gemmes som "%1": det er en mappe</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>cookies kan ikke gemmes som "%1": dens mappe findes ikke</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>filen findes ikke</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>ikke en rapport, som brivv-cli kan prøve igen</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>dens tilvalg indeholder mere end en kørsels tilvalg</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>rapporten kunne ikke skrives</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>intet at prøve igen: alle rapportens filer er færdige eller findes allerede</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Fri software fra skaberne af Brivv!.</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Skrevet af:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>Brivv!-holdet</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Billeder af:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Testet af:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>Hjælpen er på engelsk.</translation>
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
        <translation>Login</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>Indtast brugernavn og adgangskode for:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Brugernavn:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Adgangskode:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuller</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>Realm: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Vært: %1</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>Bogmærker</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Ny mappe</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Gå!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>Slet: "%1"?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Vis Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>Downloades nu</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>Ny, delvist downloadet</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>Typen er ikke afkrydset</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Findes</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>Delvist downloadet: %1.part beholdes, en download fortsætter den</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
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
        <translation>Hjælpeindekset "%1" kan ikke læses.</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Brivv! Hjælp</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv leder efter sine hjælpesider i share/brivv/help ved siden af programmets mappe.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Tilbage</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Frem</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indhold</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Skriv et ord, der skal søges efter</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>&amp;Skriv et ord eller en del af et:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>I&amp;ndeks</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Tilbage</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>Gå tilbage til forrige URL</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>Fr&amp;em</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Gå frem til næste URL</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nye</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>Hent nye filer</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Valgte</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>Hent valgte filer</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>Hent alle filer</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>Fravæl&amp;g</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>Fravælg alle filer</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>Va&amp;lgte</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>Følg alle valgte links</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>Følg alle lokale links</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>Ge&amp;m i</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>Gem i placering</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Ind&amp;stillinger</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Rediger indstillinger</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>A&amp;dresse (URL):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Gå! til URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>Ryd URL'er</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>Kun HTML-tekst:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Gem i placering:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Filer:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Ny Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>Åbn &amp;browser...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>&amp;Opdater</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>&amp;Indstillinger...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Indsæt</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Vælg &amp;alle</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>Vælg &amp;links...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>Vælg &amp;filer...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>H&amp;istorik</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>&amp;Frem</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;Tilbage</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>&amp;Ryd</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>&amp;Mere...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>&amp;Bogmærker</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Tilføj</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Rediger...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Indhold</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>&amp;Søg efter nøgleord</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;Tilbage</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>&amp;Frem</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>&amp;Indsæt</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>Vælg &amp;alle</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;Tilbage</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>&amp;Frem</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>Følg &amp;valgte links</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>Følg &amp;alle links</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>&amp;Egenskaber...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;Tilbage</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>&amp;Frem</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>Hent &amp;nye filer</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>Hent &amp;valgte filer</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>Hent &amp;alle filer</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>Fravæl&amp;g filer</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>&amp;Egenskaber...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Indstillingerne kunne ikke gemmes:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>Ingen webbrowser kunne startes for at åbne "%1".</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Vælg links</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Vælg filer</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>Kørsels&amp;rapport...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>1 fil downloadet</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>%1 filer downloadet</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>1 side fulgt</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>%1 sider fulgt</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 mislykkedes</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>Mappen "%1", som filerne blev gemt i, findes ikke længere.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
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
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Brivv-indstillinger</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>&amp;Filtypeendelser:</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>&amp;Endelse:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Fje&amp;rn</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Filindstillinger</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>&amp;Overskriv filer med samme navn</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>HTML-tekstfelt</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>Vis &amp;tags</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>Vis header&amp;info</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Fil-/linkfelter</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>Vis kun valgte &amp;filtyper</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>Vis &amp;linkede billeder</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>S&amp;aml links og filer</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Brivv-handlinger</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>&amp;Minimér vinduet under brivving</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>&amp;Gendan vinduet når færdig</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>G&amp;ø når færdig</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>Afspil l&amp;yd når færdig:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>Samtidige &amp;downloads:</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>systemets certifikater</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>&amp;Certifikater (CA-fil):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Filtyper</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>Certifikater (CA-fil)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certifikater (*.pem *.crt *.cer);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Lyde (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>Lydfilen blev ikke fundet.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>Lydfilen kan ikke læses.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Indstillingerne kunne ikke gemmes:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>&amp;Underret når færdig, hvis minimeret</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>ingen cookies</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>Cookie-&amp;fil:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>ingen grænse</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>&amp;Begræns hastighed:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>byte pr. sekund (f.eks. 200k eller 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Cookie-fil</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Cookies (*.txt);;Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>udført</translation>
    </message>
    <message>
        <source>present</source>
        <translation>findes</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislykket</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>sprunget over</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulleret</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>ikke forsøgt</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Kørselsrapport</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>Filer: %1 udført, %2 fandtes, %3 ikke downloadet</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Udfald</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Årsag</translation>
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
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>Prøv &amp;mislykkede igen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>Fremskridt:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Færdig)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>&amp;Opret mappe</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Flyt til...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Kopiér til...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Slet...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Egenskaber...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Opret mappe...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Slet mappe...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Egenskaber...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>Kan ikke slette mappen.<byte value="xd" />Ingen mappe er valgt.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>Kan ikke slette mappen.<byte value="xd" />"%1" indeholder din hjemmemappe.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>Flyt mappen "%1" til papirkurven?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>Kan ikke slette mappen "%1"</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>Ingen filer er valgt.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>Flyt den valgte fil (%n) til papirkurven?</numerusform>
            <numerusform>Flyt de valgte filer (%n) til papirkurven?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>Kan ikke flytte til papirkurven:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>Flyt den valgte fil (%n)?</numerusform>
            <numerusform>Flyt de valgte filer (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>Kopiér den valgte fil (%n)?</numerusform>
            <numerusform>Kopiér de valgte filer (%n)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>Vælg placering for "Flyt til"</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>Vælg placering for "Kopiér til"</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>Kan ikke flytte til kildemappen</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>Kan ikke kopiere til kildemappen</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>Filen "%1" findes i "%2".<byte value="xd" />Erstat den?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>Kan ikke flytte:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>Kan ikke kopiere:<byte value="xd" />%1</translation>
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
        <translation>Tekst at &amp;finde:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Søg i:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>F&amp;illiste</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beskrivelse</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>&amp;URL-liste</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tilvalg:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>Fravælg &amp;alle før søgning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>Kan ikke oprette mappen: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Drev:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;Mapper:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Filer:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>&amp;Ny mappe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>Opretter hovedvindue...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>Læser opsætningsfil...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Indlæser Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>Færdig!  Lad os Brivve!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>Opretter Om-vindue...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! fik tidsudløb under ventetiden på svar fra serveren.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Prøv igen</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Spring over</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Afbryd</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>&amp;Spring over (%n sek.)</numerusform>
            <numerusform>&amp;Spring over (%n sek.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>ikke en brugbar absolut sti: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 findes og er ikke et link; efterladt uændret</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>installationsarkivet indeholder et usikkert link: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 findes og blev ikke installeret af dette installationsprogram; vælg en anden destination, eller fjern den</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! kræver delte biblioteker, som dette system mangler: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Installer dem med:
    sudo apt install %1
og kør derefter installationsprogrammet igen.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>Ingen pakke kendes for %1.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>Gruppen "Biblioteker" medbringer %1: medtag den på siden med komponenter.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Intet blev installeret.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>der blev ikke fundet nogen installation af Brivv! i %1</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Installationen blev afbrudt af brugeren</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Brivv! Installation</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! høster filerne fra websider.</translation>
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
        <translation>ukendt</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Brivv! Installation</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>Installationen er fuldført</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>Softwaren er installeret korrekt. Du kan starte den ved at klikke på ikonet.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>Installationen er ufuldstændig</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>Softwaren er ikke installeret korrekt og vil ikke fungere rigtigt, hvis du prøver at bruge den.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Forrige</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Næste &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Velkommen</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>Dette program installerer softwaren på din computer.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>Det anbefales kraftigt, at du afslutter alle Windows-programmer, før du kører denne installation. Hvis du skal lukke programmer, så klik på Annuller for at afslutte installationen, og luk derefter programmerne.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Klik på Næste for at fortsætte med installationen.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>Vælg komponenter, der skal installeres</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>Vælg de komponenter, du vil installere, og fjern krydset ved dem, du ikke vil installere. Dobbeltklik på en gruppe for at se alle dens undergrupper.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Medtag</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoveddel</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>Programmet, terminalprogrammet, hjælpesiderne og afinstallationsprogrammet. Installeres altid.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteker</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Destinationsmappe</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Gennemse...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>Kopierer installationsfiler</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandler</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>Filfremskridt</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Samlet fremskridt</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Udfør</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>De delte biblioteker til HTTP-komponenten (libcurl, libsodium og det, de kræver), som dette system mangler, installeret i destinationens lib-mappe: %1 af %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Nødvendig plads: %1    Tilgængelig plads: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Installeret i %1.</translation>
    </message>
</context>
</TS>