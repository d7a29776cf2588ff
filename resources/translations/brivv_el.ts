<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>το --save-cookies δέχεται ένα όνομα αρχείου</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>το --limit-rate δέχεται byte ανά δευτερόλεπτο, όπως 500, 200k ή 1.5M</translation>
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
        <translation>κείμενο μετά το τέλος του εγγράφου</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>γραμμή %1, στήλη %2: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>δεν είναι τιμή JSON</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>πάρα πολλές τιμές</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>το έγγραφο τελειώνει πολύ νωρίς</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>αριθμός χωρίς ψηφία μετά την υποδιαστολή</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>αριθμός χωρίς ψηφία στον εκθέτη</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>πολύ μακρύς αριθμός</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>διαφυγή \u χωρίς τέσσερα δεκαεξαδικά ψηφία</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>συμβολοσειρά χωρίς τα εισαγωγικά κλεισίματος</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>πολύ μακριά συμβολοσειρά</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>χαρακτήρας ελέγχου μέσα σε συμβολοσειρά</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>συμβολοσειρά που δεν είναι έγκυρο UTF-8</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>μεμονωμένο χαμηλό υποκατάστατο (surrogate)</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>μεμονωμένο υψηλό υποκατάστατο (surrogate)</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>άγνωστη διαφυγή μέσα σε συμβολοσειρά</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>πίνακες και αντικείμενα ένθετα σε υπερβολικό βάθος</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>πίνακας χωρίς την αγκύλη κλεισίματος</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>στοιχείο πίνακα που δεν ακολουθείται από κόμμα ή αγκύλη κλεισίματος</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>μέλος χωρίς όνομα</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>όνομα μέλους που δεν ακολουθείται από άνω και κάτω τελεία</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>αντικείμενο χωρίς το άγκιστρο κλεισίματος</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>μέλος που δεν ακολουθείται από κόμμα ή άγκιστρο κλεισίματος</translation>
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
        <translation>λείπει το "%1"</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>το "%1" δεν είναι συμβολοσειρά</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>το "%1" δεν είναι ακέραιος από %2 έως %3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>το "outcome" "%1" δεν είναι κανένα από τα αποτελέσματα</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>δεν είναι έγγραφο JSON (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>δεν είναι αναφορά: το έγγραφο δεν είναι αντικείμενο</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>αναφορά έκδοσης %1· αυτό το πρόγραμμα διαβάζει την έκδοση %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>το "command" "%1" δεν είναι ούτε get ούτε follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>το "%1" δεν είναι λίστα</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>το "options" περιέχει κάτι που δεν είναι συμβολοσειρά</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>το "save_to" δεν είναι απόλυτη διαδρομή</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>το "cancelled" δεν είναι ούτε true ούτε false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>σελίδα %1: </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>δεν είναι αντικείμενο</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>καταχώριση %1: </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>το "%1" δεν είναι διεύθυνση http, https ή ftp</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>η τοπική διαδρομή "%1" δεν είναι αρχείο στον φάκελο αποθήκευσης "%2"</translation>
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
        <translation>αδύνατη η δημιουργία φακέλου με κενό όνομα</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>το "%1" υπάρχει και δεν είναι φάκελος</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>αδύνατη η δημιουργία του φακέλου</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>αδύνατο το άνοιγμα</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>αδύνατη η εξέταση</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>το "%1" δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>το "%1" είναι μεγαλύτερο από %2 MiB</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>αδύνατη η ανάγνωση</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>αδύνατη η δημιουργία προσωρινού αρχείου στο</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>αδύνατη η εγγραφή</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>αδύνατος ο συγχρονισμός στον δίσκο</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>αδύνατο το κλείσιμο</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>αδύνατη η αντικατάσταση</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>αδύνατο το άνοιγμα του φακέλου</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>ένα άλλο πρόγραμμα κρατά το "%1" κλειδωμένο για %2 δευτερόλεπτα</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>Μη έγκυρο επίπεδο (%1) για το στοιχείο "%2"</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>Το αρχείο σελιδοδεικτών δεν μπόρεσε να διαβαστεί· παραμένει ως έχει:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>Το αρχείο σελιδοδεικτών "%1" δεν μπόρεσε να διαβαστεί κατά την έναρξη και παρέμεινε ως έχει· οι αλλαγές σελιδοδεικτών αυτής της εκτέλεσης δεν αποθηκεύονται.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(Ολοκληρώθηκε)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>Επεξεργασία HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>Ακολούθηση συνδέσμου...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Σφάλμα.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Το Brivv ακυρώθηκε.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(Ακυρώθηκε)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Ακυρώθηκε.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>Παρουσιάστηκε το εξής σφάλμα:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />Κάποια αρχεία ίσως λείπουν ή είναι κατεστραμμένα.<byte value="xd" />Διορθώστε το πρόβλημα και πατήστε "Επιλεγμένα" για συνέχιση.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>Εκκαθάριση ιστορικού;</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>Εκκαθάριση όλων των URL;</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>Αποεπιλογή αρχείων;</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (συνέχεια από %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>Αφαίρεση μερικού αρχείου: "%1";</translation>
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
        <translation>Έναρξη μεταφοράς...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Λήψη κεφαλίδας...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Λήψη δεδομένων...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>Η σελίδα %1 είναι μεγαλύτερη από %2 MiB και δεν διαβάστηκε</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>Οι ανακατευθύνσεις αυτού του αρχείου δεν τελείωσαν μετά από %1 προσπάθειες</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Ανάγνωση αρχείου...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>Αναμονή %n δευτ. (απασχολημένος διακομιστής)...</numerusform>
            <numerusform>Αναμονή %n δευτ. (απασχολημένος διακομιστής)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>οι ρυθμίσεις δεν διαβάστηκαν, χρησιμοποιούνται οι προεπιλογές: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>οι αποθηκευμένοι κωδικοί δεν διαβάστηκαν: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>οι ρυθμίσεις δεν αποθηκεύτηκαν: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>οι ρυθμίσεις δεν αποθηκεύτηκαν, το υπάρχον αρχείο διατηρείται: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>οι ρυθμίσεις δεν αποθηκεύτηκαν, το υπάρχον αρχείο διατηρείται: το "%1" άλλαξε από άλλο πρόγραμμα και δεν είναι αρχείο ρυθμίσεων (γραμμή %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>οι ρυθμίσεις αποθηκεύτηκαν, αλλά χωρίς τους κωδικούς των τομέων: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1: δεν είναι απλό αρχείο</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1: το αρχείο υπάρχει</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>Ένα αίτημα βρίσκεται ακόμη σε εξέλιξη.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>Το libcurl δεν είναι χρησιμοποιήσιμο.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Δεν δόθηκε αρχείο εξόδου.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>Αδύνατη η δημιουργία του "%1": %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>Αδύνατη η συνέχιση του "%1": %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>Η μεταφορά δεν μπόρεσε να ξεκινήσει.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>Ο διακομιστής έστειλε πάνω από %1 KB κεφαλίδων απάντησης.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>Αδύνατη η εγγραφή του αρχείου εξόδου: %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>Αδύνατη η εγγραφή του "%1": %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>Αρχεία (σύνολο: %1, επιλεγμένα: %2, νέα: %3):</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Σύνδεσμοι (σύνολο: %1, επιλεγμένοι: %2):</translation>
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
        <translation>αδύνατο το άνοιγμα του κλειδιού κωδικών</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>αδύνατη η εξέταση του κλειδιού κωδικών</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>το κλειδί κωδικών "%1" δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>το κλειδί κωδικών "%1" ανήκει σε άλλον χρήστη</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>το κλειδί κωδικών "%1" είναι ανοιχτό σε άλλους χρήστες (δικαιώματα %2, πρέπει να είναι 0600)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>το κλειδί κωδικών "%1" έχει λάθος μέγεθος</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>αδύνατη η ανάγνωση του κλειδιού κωδικών "%1"</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>αδύνατη η δημιουργία του κλειδιού κωδικών</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>αδύνατη η εγγραφή του κλειδιού κωδικών</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>η βιβλιοθήκη κρυπτογράφησης δεν μπορεί να αρχικοποιηθεί</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>δεν υπάρχει κλειδί κωδικών "%1"</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>το κλειδί κωδικών "%1" εξαφανίστηκε</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>δεν υπάρχει διαθέσιμο κλειδί κωδικών</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Το Brivv! αφαιρέθηκε από το %1.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>Η νεότερη εγκατάσταση του Brivv! στο %1 αναιρέθηκε. Απομένει εκεί ακόμη %n εγκατάσταση που κρατά το Brivv! εγκατεστημένο· απεγκαταστήστε ξανά για να την αφαιρέσετε.</numerusform>
            <numerusform>Η νεότερη εγκατάσταση του Brivv! στο %1 αναιρέθηκε. Απομένουν εκεί ακόμη %n εγκαταστάσεις που κρατούν το Brivv! εγκατεστημένο· απεγκαταστήστε ξανά για να τις αφαιρέσετε.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Απεγκατάσταση του Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Το Brivv! εγκαταστάθηκε %n φορά στο %1. Αναίρεση της νεότερης εγκατάστασης;</numerusform>
            <numerusform>Το Brivv! εγκαταστάθηκε %n φορές στο %1. Αναίρεση της νεότερης εγκατάστασης;</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Αφαίρεση του Brivv! και όλων των στοιχείων του από το %1;</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>το αρχείο σελιδοδεικτών δεν μπόρεσε να διαβαστεί: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>δεν υπάρχει αρχείο σελιδοδεικτών "%1"</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1: %2· διαβάστηκαν μόνο οι γραμμές πριν από αυτή</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>κανένας σελιδοδείκτης ή φάκελος στο "%1"</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> και %1 ακόμη</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>το "%1" αντιστοιχεί σε %2 σελιδοδείκτες ή φακέλους: %3· δώστε μία από αυτές τις διαδρομές</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>το "%1" είναι φάκελος, όχι σελιδοδείκτης</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>ο σελιδοδείκτης "%1" δεν έχει διεύθυνση</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>η επιλογή %1 χρειάζεται τιμή</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>το --get δέχεται new ή all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>το --types δέχεται λίστα χωρισμένη με κόμματα, όπως ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>το --on-timeout δέχεται retry, skip ή abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>το --timeout δέχεται αριθμό δευτερολέπτων από 1 έως 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>το --parallel δέχεται αριθμό λήψεων από 1 έως 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>το --wait δέχεται αριθμό δευτερολέπτων από 0 έως 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>το --format δέχεται tsv ή json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>άγνωστη επιλογή %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>λείπει η εντολή</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>το bookmarks δεν δέχεται ΔΙΕΥΘΥΝΣΗ</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>άγνωστη εντολή %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>λείπει η ΔΙΕΥΘΥΝΣΗ</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>γίνεται δεκτή μόνο μία ΔΙΕΥΘΥΝΣΗ</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>το --all ανήκει στο get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>το --get ανήκει στο follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>το --select ανήκει στα get και follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>προειδοποίηση: --insecure: τα πιστοποιητικά δεν ελέγχονται σε αυτή την εκτέλεση· οποιοσδήποτε ανάμεσα σε εσάς και τον διακομιστή μπορεί να διαβάσει και να αλλάξει ό,τι ανακτάτε</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>η αποθηκευμένη σύνδεση απορρίφθηκε· δοκιμάζεται αυτή του --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>σελίδα %1: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>δεν δοκιμάστηκε: οι λήψεις σταμάτησαν πριν από αυτό</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>Δοκιμάστε 'brivv-cli --help' για περισσότερες πληροφορίες.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (χρήση προεπιλογών)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>ο φάκελος αποθήκευσης "%1" δεν υπάρχει</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>τα διαπιστευτήρια δεν αποθηκεύτηκαν: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>σύνδεση που ζητήθηκε από το %1, τομέας %2: δεν απαντήθηκε· τα διαπιστευτήρια της γραμμής εντολών ισχύουν μόνο για το %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Σύνδεση για τον υπολογιστή %1, τομέας %2
Όνομα χρήστη: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Κωδικός πρόσβασης για %1@%2: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Έληξε ο χρόνος αναμονής του Brivv! για απάντηση από τον διακομιστή.</translation>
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
        <translation>Χρήση: brivv-cli ΕΝΤΟΛΗ [επιλογές] ΔΙΕΥΘΥΝΣΗ
       brivv-cli retry [επιλογές] ΑΡΧΕΙΟ
       brivv-cli bookmarks [--format json]
Παραθέτει τους συνδέσμους και τα αρχεία μιας ιστοσελίδας, κατεβάζει τα αρχεία της ή
ακολουθεί τους συνδέσμους της.

Εντολές:
  list     ανάκτηση της σελίδας· εκτύπωση της λίστας αρχείων και μετά της λίστας συνδέσμων
  text     ανάκτηση της σελίδας· εκτύπωση του κειμένου της
  get      ανάκτηση της σελίδας· λήψη των νέων αρχείων της (αρχεία επιλεγμένων τύπων που
           δεν υπάρχουν ακόμη στον φάκελο αποθήκευσης)
  follow   ανάκτηση της σελίδας· ακολούθηση των συνδέσμων του δικού της κεντρικού υπολογιστή,
           σελίδα προς σελίδα· μετά εκτύπωση των συγκεντρωμένων λιστών ή λήψη των
           συγκεντρωμένων αρχείων με --get
  retry    νέα λήψη των αρχείων μιας αναφοράς (--report) που δεν κατέληξαν done ή
           present, με τις επιλογές της εκτέλεσής της, στον φάκελο αποθήκευσής της·
           μετά εγγραφή των νέων εκβάσεών τους στο ΑΡΧΕΙΟ (δέχεται μόνο τα --user,
           --password-file, --config-dir και -q)
  bookmarks  εκτύπωση των σελιδοδεικτών του παραθύρου του Brivv
             ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Επιλογές (μόνο για αυτή την εκτέλεση· τίποτα από όσα δίνονται εδώ δεν αποθηκεύεται):
  -d, --save-to ΦΑΚΕΛΟΣ    ο φάκελος αποθήκευσης (προεπιλογή: αυτός που χρησιμοποίησε
                           τελευταίο το Brivv, αλλιώς ο φάκελος λήψεών σας)
      --all                get: λήψη όλων των αρχείων επιλεγμένων τύπων, και των υπαρχόντων·
                           ένα υπάρχον αρχείο διατηρείται και το νέο παίρνει αριθμημένο όνομα
                           ("a-0001.zip"), εκτός αν δοθεί --overwrite
      --select ΚΕΙΜΕΝΟ     get: λήψη μόνο των αρχείων των οποίων το όνομα, η διεύθυνση ή η
                           περιγραφή περιέχει το ΚΕΙΜΕΝΟ (χωρίς διάκριση πεζών-κεφαλαίων)·
                           follow: ακολούθηση μόνο των συνδέσμων που ταιριάζουν
      --get new|all        follow: στη συνέχεια λήψη των συγκεντρωμένων αρχείων (νέων ή όλων)
      --types ΛΙΣΤΑ        οι τύποι αρχείων, χωρισμένοι με κόμμα· ένα αρχικό "-" δηλώνει
                           τύπο μη επιλεγμένο: ZIP,JPG,-GIF (προεπιλογή: οι τύποι του Brivv)
      --overwrite          μια λήψη μπορεί να αντικαταστήσει τοπικό αρχείο με το ίδιο όνομα
      --accumulate         διατήρηση των λιστών όταν εμφανίζεται νέα σελίδα του ίδιου ιστότοπου
      --show-tags          το κείμενο της σελίδας δείχνει και τις ετικέτες
      --no-linked-images   οι εικόνες μέσα σε σύνδεσμο δεν λαμβάνονται ως στόχοι
      --selected-types-only  τα αρχεία μη επιλεγμένων τύπων παραλείπονται από τη λίστα αρχείων
      --user ΟΝΟΜΑ         απάντηση σε ερώτηση σύνδεσης με αυτό το όνομα χρήστη· ο κωδικός
                           προέρχεται από το --password-file ΑΡΧΕΙΟ, αλλιώς από το
                           $BRIVV_PASSWORD, αλλιώς από ερώτηση· απαντούν μόνο σε συνδέσεις
                           που ζητούνται από το σχήμα, τον υπολογιστή και τη θύρα της ΔΙΕΥΘΥΝΣΗΣ
      --password-file ΑΡΧΕΙΟ  το αρχείο του οποίου η πρώτη γραμμή είναι ο κωδικός πρόσβασης
      --on-timeout retry|skip|abort   η απάντηση όταν ένας διακομιστής σταματά να απαντά
                           (προεπιλογή skip)
      --timeout ΔΕΥΤ       δευτερόλεπτα χωρίς απάντηση πριν ισχύσει το --on-timeout
                           (προεπιλογή 20)
      --parallel N         λήψη έως N αρχείων, ή ανάκτηση έως N σελίδων του follow, ταυτόχρονα,
                           1 έως 64 (προεπιλογή: η ρύθμιση "Ταυτόχρονες λήψεις", 1 αν δεν
                           αλλάχτηκε)· προς διακομιστή που μιλά HTTP/2 πηγαίνουν ως ροές μίας
                           σύνδεσης, προς οποιονδήποτε άλλο μέσω το πολύ 8
      --ca-certificate ΑΡΧΕΙΟ  εμπιστοσύνη στα πιστοποιητικά του ΑΡΧΕΙΟΥ (PEM) αντί για
                           του συστήματος (προεπιλογή: η ρύθμιση "CACertificateFile",
                           αλλιώς $SSL_CERT_FILE)
      --ca-directory ΦΑΚΕΛΟΣ  εμπιστοσύνη στα κατακερματισμένα πιστοποιητικά του ΦΑΚΕΛΟΥ
                           αντί για του συστήματος (προεπιλογή: η ρύθμιση, αλλιώς
                           $SSL_CERT_DIR)
      --insecure           αποδοχή οποιουδήποτε πιστοποιητικού σε αυτή την εκτέλεση
                           (το λέει μια προειδοποίηση)
      --wait ΔΕΥΤ          παύση ανάμεσα σε δύο αιτήματα προς έναν υπολογιστή, 0 έως 600
                           (προεπιλογή 0)
      --cookies ΑΡΧΕΙΟ     αποστολή των cookies του ΑΡΧΕΙΟΥ, ενός cookies.txt του Netscape όπως
                           το γράφουν τα πρόσθετα εξαγωγής των περιηγητών, εκεί όπου ανήκουν
                           (προεπιλογή: η ρύθμιση "Αρχείο cookies", κανένα αν δεν οριστεί)· μια
                           γραμμή που δεν είναι cookie παραλείπεται με προειδοποίηση που
                           αναφέρει τον αριθμό της. Τα cookies που ορίζουν οι διακομιστές
                           διατηρούνται για την εκτέλεση
      --save-cookies ΑΡΧΕΙΟ  στο τέλος, εγγραφή κάθε cookie της εκτέλεσης στο ΑΡΧΕΙΟ (ίδια
                           μορφή, δικαιώματα 0600, αντικαθιστώντας ολόκληρο το ΑΡΧΕΙΟ)· και
                           χωρίς --cookies
      --limit-rate ΡΥΘΜΟΣ  λήψη έως ΡΥΘΜΟΣ byte ανά δευτερόλεπτο, για όλες τις λήψεις μαζί:
                           500, 200k (k = 1024), 1.5M (M = 1024 k)· 0 για κανένα όριο
                           (προεπιλογή: η ρύθμιση "Όριο ταχύτητας", κανένα αν δεν οριστεί)
      --config-dir ΦΑΚΕΛΟΣ ο φάκελος ρυθμίσεων (προεπιλογή $XDG_CONFIG_HOME/brivv)
      --format tsv|json    η μορφή της λίστας (προεπιλογή tsv)· bookmarks: json ή η
                           λίστα με εσοχές (tsv)
      --keep-partial       μια λήψη που αποτυγχάνει, ακυρώνεται (Ctrl+C) ή παραλείπεται μετά
                           από λήξη χρόνου κρατά ό,τι έφτασε ως ΟΝΟΜΑ.part, για να συνεχιστεί
                           από ένα μεταγενέστερο get (προεπιλογή: μιας αποτυχημένης αφαιρείται·
                           για Ctrl+C και παραλείψεις ερωτάστε σε τερματικό, χωρίς τερματικό
                           αφαιρείται)
      --no-resume          get: ένα αρχείο του οποίου το ΟΝΟΜΑ.part κράτησε προηγούμενη
                           εκτέλεση κατεβαίνει ξανά από το πρώτο byte, αντικαθιστώντας το
                           ΟΝΟΜΑ.part (προεπιλογή: ζητείται μόνο το υπόλοιπο, και προσαρτάται
                           όταν ο διακομιστής στέλνει ακριβώς το υπόλοιπο του ίδιου αρχείου·
                           αλλιώς ξεκινά από την αρχή μόνο του)
      --report ΑΡΧΕΙΟ      get, follow: εγγραφή αναφοράς της εκτέλεσης στο ΑΡΧΕΙΟ στο τέλος της
                           (και όταν ακυρωθεί, με Ctrl+C, ή διακοπεί από σήμα): η εντολή, οι
                           επιλογές της, οι σελίδες και κάθε αρχείο με την έκβασή του (done,
                           present, failed, skipped, cancelled, not tried), την αιτία και την
                           κατάσταση HTTP, σε JSON (δείτε Αναφορά παρακάτω)
  -q, --quiet              χωρίς ένδειξη προόδου

Έξοδος: τα list και follow εκτυπώνουν μία γραμμή ανά καταχώριση:
  file TAB new|present|unchecked TAB όνομα TAB περιγραφή TAB διεύθυνση
  link TAB - TAB όνομα TAB περιγραφή TAB διεύθυνση
(η ανάστροφη κάθετος γράφεται \\, το TAB \t, η αλλαγή γραμμής \n, η επαναφορά κεφαλής \r,
κάθε άλλο byte από 0x00 έως 0x1F ως \xHH, ως \x1b για το ESC).
Τα get και follow --get εκτυπώνουν την πλήρη τοπική διαδρομή κάθε αρχείου που κατέβηκε. Μια
λήψη γράφεται ως ΟΝΟΜΑ.part και παίρνει το όνομά της μόνο όταν φτάσει ολόκληρη με κωδικό
200, οπότε ένα αρχείο με το δικό του όνομα είναι πάντα πλήρες (με --overwrite το παλιό
αρχείο αντικαθίσταται μόνο τότε).
Τα διαπιστευτήρια που δίνονται σε μια σύνδεση φυλάσσονται, κρυπτογραφημένα, για την
επόμενη εκτέλεση.

Σελιδοδείκτες: το bookmarks εκτυπώνει μία γραμμή ανά κόμβο, με εσοχή δύο κενών ανά επίπεδο:
ένας φάκελος ως το όνομά του και "/", ένας σελιδοδείκτης ως #N (η θέση του στον φάκελό του),
ένα TAB και η διεύθυνσή του, με διαφυγή όπως παραπάνω. Το --format json δίνει
{"bookmarks": [...]} με τους φακέλους ως {"type": "folder", "name": ..., "children": [...]}
και τους σελιδοδείκτες ως {"type": "bookmark", "address": ...}· ένα byte που δεν ανήκει σε
έγκυρο UTF-8 αντιστοιχεί στον χαρακτήρα της τιμής του (Latin-1: το byte 0xE9 γίνεται
U+00E9), ώστε η έξοδος να είναι πάντα έγκυρο UTF-8.
Το @ΔΙΑΔΡΟΜΗ αντιστοιχεί στη διεύθυνση ενός σελιδοδείκτη όπου ζητείται ΔΙΕΥΘΥΝΣΗ:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
Η ΔΙΑΔΡΟΜΗ ξεκινά από έναν φάκελο ανώτατου επιπέδου προς τα κάτω, με "/" ανάμεσα στα μέρη·
ένα μέρος είναι όνομα φακέλου, διεύθυνση σελιδοδείκτη ή #N, ο N-οστός κόμβος αυτού του
επιπέδου (το #N είναι πάντα θέση, ποτέ όνομα). Τα ονόματα συγκρίνονται byte προς byte και
μπορούν να περιέχουν "/": μια διαδρομή που ταιριάζει σε περισσότερους από έναν κόμβους
απορρίπτεται, με τη διαδρομή #N του καθενός. Μια εσφαλμένη γραμμή του αρχείου αναφέρεται
στο τυπικό σφάλμα και χρησιμοποιούνται οι κόμβοι πριν από αυτήν. Το brivv-cli δεν γράφει
ποτέ στο αρχείο σελιδοδεικτών.

Αναφορά: ένα αντικείμενο JSON {"version": 1, "command": "get" ή "follow", "options": [οι
επιλογές της εκτέλεσης όπως δόθηκαν], "save_to": ο απόλυτος φάκελος αποθήκευσης,
"cancelled": true ή false, "pages": [{"address", "outcome", "reason", "status"}],
"entries": [{"name", "address", "local_path", "bytes", "outcome", "reason", "status"}],
"totals": {"entries", "done", "present", "failed", "skipped", "cancelled", "not tried",
"bytes"}}. Το "status" είναι η κατάσταση HTTP της τελευταίας απάντησης (0: δεν ήρθε καμία)·
το "bytes" είναι το μέγεθος ενός ολοκληρωμένου αρχείου ή όσων είχαν φτάσει. Μια
μεταγενέστερη έκδοση του Brivv που αλλάζει τη μορφή αλλάζει το "version".

Κατάσταση εξόδου: 0 ολοκληρώθηκε· 1 ολοκληρώθηκε, αλλά τα cookies δεν αποθηκεύτηκαν
(--save-cookies)· 2 λάθος χρήση· 3 η σελίδα, ή μια σελίδα που ακολουθήθηκε, δεν ανακτήθηκε,
έληξε ο χρόνος, ανακατευθύνθηκε στο δεύτερο αίτημά της ή τελείωσε με κωδικό άλλον από 200
(κατονομάζεται στο τυπικό σφάλμα)· 4 μια λήψη απέτυχε, έληξε ο χρόνος της ή παραλείφθηκε
(τα αρχεία κατονομάζονται στο τυπικό σφάλμα με την αιτία)· 5 ακυρώθηκε (Ctrl+C)· 6 το αρχείο
σελιδοδεικτών λείπει ή δεν διαβάζεται· 7 κανένας σελιδοδείκτης στο @ΔΙΑΔΡΟΜΗ· 8 το @ΔΙΑΔΡΟΜΗ
ταιριάζει σε περισσότερους από έναν κόμβους· 9 το @ΔΙΑΔΡΟΜΗ είναι φάκελος ή σελιδοδείκτης
χωρίς διεύθυνση· 10 το bookmarks εκτύπωσε τους κόμβους πριν από μια εσφαλμένη γραμμή· 11 το
ΑΡΧΕΙΟ αναφοράς του retry λείπει, δεν διαβάζεται ή δεν είναι αναφορά (η αιτία εμφανίζεται
στο τυπικό σφάλμα), ή η αναφορά του --report ή του retry δεν μπόρεσε να γραφτεί.
Τίποτα δεν ανακτάται μετά από κατάσταση εξόδου από 6 έως 9, ούτε μετά από αναφορά που δεν
διαβάζεται.

Παράδειγμα: λήψη των αρχείων ZIP μιας λίστας καταλόγου στο ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>το retry παίρνει τις επιλογές της αναφοράς του· το %1 δεν μπορεί να του δοθεί</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>το retry αποθηκεύει στον φάκελο που ορίζει η αναφορά του και ξαναγράφει αυτή την αναφορά</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>λείπει το ΑΡΧΕΙΟ της αναφοράς</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>δεκτό μόνο ένα ΑΡΧΕΙΟ αναφοράς</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>το --report αφορά μόνο τα get και follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation>
            <numerusform>%n αρχείο δεν λήφθηκε:</numerusform>
            <numerusform>%n αρχεία δεν λήφθηκαν:</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>τα cookies δεν μπορούν να αποθηκευτούν ως "%1": είναι φάκελος</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>τα cookies δεν μπορούν να αποθηκευτούν ως "%1": ο φάκελός του δεν υπάρχει</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>δεν υπάρχει τέτοιο αρχείο</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>δεν είναι αναφορά που μπορεί να επαναλάβει το brivv-cli</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>οι επιλογές της περιέχουν περισσότερα από τις επιλογές μιας εκτέλεσης</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>δεν ήταν δυνατή η εγγραφή της αναφοράς</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>τίποτα για επανάληψη: κάθε αρχείο της αναφοράς έχει ολοκληρωθεί ή υπάρχει ήδη</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Ελεύθερο λογισμικό από τους δημιουργούς του Brivv!.</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Συγγραφή:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>Η ομάδα του Brivv!</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Εικόνες:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Δοκιμές:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>Η βοήθεια είναι στα αγγλικά.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>brivv::TAuthenticateDlg</name>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>Δώστε όνομα χρήστη και κωδικό πρόσβασης για:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>Ό&amp;νομα χρήστη:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Ακύρωση</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>Τομέας: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Υπολογιστής: %1</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>Σελιδοδείκτες</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Νέος φάκελος</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Μετάβαση!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Delete: "%1"?</source>
        <translation>Διαγραφή: "%1";</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Εμφάνιση του Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>Γίνεται λήψη τώρα</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>Νέο, μερικώς ληφθέν</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>Ο τύπος δεν είναι επιλεγμένος</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Υπάρχει</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>Μερικώς ληφθέν: το %1.part διατηρείται, μια λήψη το συνεχίζει</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Σύνδεσμος</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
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
        <translation>Το ευρετήριο βοήθειας "%1" δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Βοήθεια του Brivv!</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Το Brivv αναζητά τις σελίδες βοήθειάς του στο share/brivv/help δίπλα στον φάκελο του προγράμματος.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Πίσω</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Εμπρός</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>Περιε&amp;χόμενα</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Γράψτε μια λέξη για αναζήτηση</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>&amp;Γράψτε μια λέξη ή μέρος της:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Ε&amp;υρετήριο</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Πίσω</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>Πίσω στο προηγούμενο URL</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>Εμπ&amp;ρός</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Εμπρός στο επόμενο URL</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Νέα</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>Λήψη νέων αρχείων</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>Επιλε&amp;γμένα</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>Λήψη επιλεγμένων αρχείων</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>Ό&amp;λα</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>Λήψη όλων των αρχείων</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>Απ&amp;οεπιλογή</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>Αποεπιλογή όλων των αρχείων</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>Επιλεγ&amp;μένοι</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>Ακολούθηση όλων των επιλεγμένων συνδέσμων</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλοι</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>Ακολούθηση όλων των τοπικών συνδέσμων</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>Αποθήκε&amp;υση σε</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>Θέση αποθήκευσης</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Ρυ&amp;θμίσεις</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Επεξεργασία ρυθμίσεων</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>&amp;Διεύθυνση (URL):</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Μετάβαση! στο URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>Εκκαθάριση URL</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>Μόνο κείμενο HTML:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Θέση αποθήκευσης:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Σύνδεσμοι:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Αρχεία:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Νέο Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>Άνοιγμα &amp;περιηγητή...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>&amp;Ανανέωση</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>&amp;Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Αντιγραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>&amp;Επικόλληση</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>Επιλογή ό&amp;λων</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>Επιλογή &amp;συνδέσμων...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>Επιλογή α&amp;ρχείων...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Ιστορικό</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>&amp;Εμπρός</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;Πίσω</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>Ε&amp;κκαθάριση</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>Πε&amp;ρισσότερα...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>&amp;Σελιδοδείκτες</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Προσθήκη</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Επεξεργασία...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Περιεχόμενα</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>Αναζήτηση &amp;λέξης-κλειδιού</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>Π&amp;ερί...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;Πίσω</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>&amp;Εμπρός</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>&amp;Αντιγραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>Επι&amp;κόλληση</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>Επιλογή ό&amp;λων</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;Πίσω</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>&amp;Εμπρός</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>Ακολούθηση επιλεγ&amp;μένων συνδέσμων</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>Ακολούθηση ό&amp;λων των συνδέσμων</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>&amp;Ιδιότητες...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;Πίσω</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>&amp;Εμπρός</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>Λήψη &amp;νέων αρχείων</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>Λήψη επιλεγ&amp;μένων αρχείων</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>Λήψη ό&amp;λων των αρχείων</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>Απ&amp;οεπιλογή αρχείων</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>&amp;Ιδιότητες...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Οι ρυθμίσεις δεν μπόρεσαν να αποθηκευτούν:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>Δεν μπόρεσε να ξεκινήσει περιηγητής ιστού για το άνοιγμα του "%1".</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Επιλογή συνδέσμων</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Επιλογή αρχείων</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>Αναφορά &amp;εκτέλεσης...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>Λήφθηκε 1 αρχείο</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>Λήφθηκαν %1 αρχεία</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>Ακολουθήθηκε 1 σελίδα</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>Ακολουθήθηκαν %1 σελίδες</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, αποτυχίες: %1</translation>
    </message>
    <message>
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>Ο φάκελος "%1" όπου αποθηκεύτηκαν τα αρχεία δεν υπάρχει πλέον.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορία</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Ρυθμίσεις Brivv</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>Επεκτάσεις &amp;τύπων αρχείων:</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>&amp;Επέκταση:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Νέα</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Αφαίρεση</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Επιλογές αρχείων</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>Αντι&amp;κατάσταση αρχείων με ίδιο όνομα</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>Πλαίσιο κειμένου HTML</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>Εμφάνιση ετ&amp;ικετών</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>Εμφάνιση πληροφοριών κεφαλί&amp;δας</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Πλαίσια αρχείων/συνδέσμων</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>Εμφάνιση μόνο επιλεγμένων &amp;τύπων αρχείων</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>Εμφάνιση συνδεδε&amp;μένων εικόνων</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>Συσσώ&amp;ρευση συνδέσμων και αρχείων</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Ενέργειες του Brivv</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>Ελαχι&amp;στοποίηση παραθύρου κατά το Brivv</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>Επανα&amp;φορά παραθύρου στο τέλος</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>&amp;Γάβγισμα στο τέλος</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>Αναπαραγωγή ή&amp;χου στο τέλος:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Περιήγηση...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>Ταυτόχρονες &amp;λήψεις:</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>τα πιστοποιητικά του συστήματος</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>&amp;Πιστοποιητικά (αρχείο CA):</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Τύποι αρχείων</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Brivv!</source>
        <translation>Brivv!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>Πιστοποιητικά (αρχείο CA)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Πιστοποιητικά (*.pem *.crt *.cer);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Ήχοι (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>Το αρχείο ήχου δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>Το αρχείο ήχου δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Οι ρυθμίσεις δεν μπόρεσαν να αποθηκευτούν:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>Ειδοποίηση στο τέλος αν έχει ελαχιστοποιη&amp;θεί</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>χωρίς cookies</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>Αρχεί&amp;ο cookies:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>χωρίς όριο</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>Όριο ταχύτ&amp;ητας:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>byte ανά δευτερόλεπτο (π.χ. 200k ή 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Αρχείο cookies</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Cookies (*.txt);;Όλα τα αρχεία (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>present</source>
        <translation>υπάρχει</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>απέτυχε</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>παραλείφθηκε</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>ακυρώθηκε</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>δεν δοκιμάστηκε</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Αναφορά εκτέλεσης</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>Αρχεία: %1 ολοκληρώθηκαν, %2 υπήρχαν, %3 δεν λήφθηκαν</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Έκβαση</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Αιτία</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Αντιγραφή</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>Ε&amp;πανάληψη αποτυχημένων</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>Πρόοδος:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Ολοκληρώθηκε)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>&amp;Δημιουργία φακέλου</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Μετακίνηση σε...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Αντιγραφή σε...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>Διαγρα&amp;φή...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Ιδιότητες...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Δημιουργία φακέλου...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>Διαγρα&amp;φή φακέλου...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Ιδιότητες...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>Αδύνατη η διαγραφή του φακέλου.<byte value="xd" />Δεν επιλέχθηκε φάκελος.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>Αδύνατη η διαγραφή του φακέλου.<byte value="xd" />Το "%1" περιέχει τον προσωπικό σας φάκελο.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>Μετακίνηση του φακέλου "%1" στα απορρίμματα;</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>Αδύνατη η διαγραφή του φακέλου "%1"</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>Δεν επιλέχθηκαν αρχεία.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>Μετακίνηση του επιλεγμένου αρχείου (%n) στα απορρίμματα;</numerusform>
            <numerusform>Μετακίνηση των επιλεγμένων αρχείων (%n) στα απορρίμματα;</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>Αδύνατη η μετακίνηση στα απορρίμματα:<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>Μετακίνηση του επιλεγμένου αρχείου (%n);</numerusform>
            <numerusform>Μετακίνηση των επιλεγμένων αρχείων (%n);</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>Αντιγραφή του επιλεγμένου αρχείου (%n);</numerusform>
            <numerusform>Αντιγραφή των επιλεγμένων αρχείων (%n);</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>Επιλογή θέσης για "Μετακίνηση σε"</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>Επιλογή θέσης για "Αντιγραφή σε"</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>Αδύνατη η μετακίνηση στον φάκελο προέλευσης</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>Αδύνατη η αντιγραφή στον φάκελο προέλευσης</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>Το αρχείο "%1" υπάρχει στο "%2".<byte value="xd" />Να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>Αδύνατη η μετακίνηση:<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>Αδύνατη η αντιγραφή:<byte value="xd" />%1</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>&amp;Κείμενο προς εύρεση:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Αναζήτηση σε:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>Λίστα α&amp;ρχείων</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Περιγραφή</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>Λίστα &amp;URL</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Επιλογές:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>Αποεπιλογή ό&amp;λων πριν την αναζήτηση</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>Λίστα &amp;συνδέσμων</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>Αδύνατη η δημιουργία φακέλου: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Μονάδα:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;Φάκελοι:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Αρχεία:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>&amp;Νέος φάκελος</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Εντάξει</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ακύ&amp;ρωση</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>Δημιουργία κύριου παραθύρου...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>Ανάγνωση αρχείου ρυθμίσεων...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Φόρτωση του Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let's Go Brivv!</source>
        <translation>Έτοιμο!  Πάμε για Brivv!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>Δημιουργία παραθύρου Σχετικά...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Έληξε ο χρόνος αναμονής του Brivv! για απάντηση από τον διακομιστή.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Παράλειψη</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Διακοπή</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>&amp;Παράλειψη (%n δευτ.)</numerusform>
            <numerusform>&amp;Παράλειψη (%n δευτ.)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>μη χρησιμοποιήσιμη απόλυτη διαδρομή: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>το %1 υπάρχει και δεν είναι σύνδεσμος· παραμένει ως έχει</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>το αρχείο εγκατάστασης περιέχει μη ασφαλή σύνδεσμο: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>το %1 υπάρχει και δεν εγκαταστάθηκε από αυτό το πρόγραμμα εγκατάστασης· επιλέξτε άλλον προορισμό ή αφαιρέστε το</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Το Brivv! χρειάζεται κοινόχρηστες βιβλιοθήκες που λείπουν από αυτό το σύστημα: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Εγκαταστήστε τες με:
    sudo apt install %1
και εκτελέστε ξανά το πρόγραμμα εγκατάστασης.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>Δεν είναι γνωστό πακέτο για το %1.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>Η ομάδα "Βιβλιοθήκες" φέρνει το %1: συμπεριλάβετέ την στη σελίδα στοιχείων.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Δεν εγκαταστάθηκε τίποτα.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>δεν βρέθηκε εγκατάσταση του Brivv! στο %1</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Η εγκατάσταση ματαιώθηκε από τον χρήστη</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Εγκατάσταση Brivv!</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Το Brivv! συλλέγει τα αρχεία ιστοσελίδων.</translation>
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
        <translation>άγνωστο</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Εγκατάσταση Brivv!</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>Η εγκατάσταση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>Το λογισμικό εγκαταστάθηκε σωστά. Μπορείτε να το ξεκινήσετε κάνοντας κλικ στο εικονίδιο.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>Η εγκατάσταση δεν ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>Το λογισμικό δεν εγκαταστάθηκε σωστά και δεν θα λειτουργεί σωστά αν προσπαθήσετε να το χρησιμοποιήσετε.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Προηγούμενο</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Επόμενο &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Καλώς ήρθατε</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>Αυτό το πρόγραμμα θα εγκαταστήσει το λογισμικό στον υπολογιστή σας.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>Συνιστάται έντονα να κλείσετε όλα τα προγράμματα των Windows πριν εκτελέσετε αυτή την εγκατάσταση. Αν χρειάζεται να κλείσετε κάποια προγράμματα, κάντε κλικ στο Ακύρωση για έξοδο από την εγκατάσταση και μετά κλείστε τα προγράμματα.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Κάντε κλικ στο Επόμενο για να συνεχίσετε την εγκατάσταση.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>Επιλέξτε στοιχεία για εγκατάσταση</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>Επιλέξτε τα στοιχεία που θέλετε να εγκαταστήσετε και αποεπιλέξτε όσα δεν θέλετε. Κάντε διπλό κλικ σε μια ομάδα για να δείτε όλες τις υποομάδες της.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Συμπερίληψη</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Κύριο</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>Το πρόγραμμα, το πρόγραμμα τερματικού, οι σελίδες βοήθειας και το πρόγραμμα απεγκατάστασης. Εγκαθίστανται πάντα.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Βιβλιοθήκες</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Φάκελος προορισμού</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Περιήγηση...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>Αντιγραφή αρχείων εγκατάστασης</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>Πρόοδος αρχείου</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Συνολική πρόοδος</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ολοκλήρωση</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>Οι κοινόχρηστες βιβλιοθήκες του στοιχείου HTTP (libcurl, libsodium και ό,τι χρειάζονται) που λείπουν από αυτό το σύστημα, εγκατεστημένες στον φάκελο lib του προορισμού: %1 από %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Απαιτούμενος χώρος: %1    Διαθέσιμος χώρος: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Εγκαταστάθηκε στο %1.</translation>
    </message>
</context>
</TS>