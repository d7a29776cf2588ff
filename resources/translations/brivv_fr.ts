<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CliOptions</name>
    <message>
        <source>--save-cookies takes a file name</source>
        <translation>--save-cookies accepte un nom de fichier</translation>
    </message>
    <message>
        <source>--limit-rate takes bytes per second, such as 500, 200k or 1.5M</source>
        <translation>--limit-rate accepte des octets par seconde, comme 500, 200k ou 1.5M</translation>
    </message>
</context>
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 Po</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>text after the end of the document</source>
        <translation>du texte après la fin du document</translation>
    </message>
    <message>
        <source>line %1, column %2: </source>
        <translation>ligne %1, colonne %2&#xa0;: </translation>
    </message>
    <message>
        <source>not a JSON value</source>
        <translation>pas une valeur JSON</translation>
    </message>
    <message>
        <source>too many values</source>
        <translation>trop de valeurs</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>le document se termine trop tôt</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>un nombre sans chiffres après sa virgule</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>un nombre sans chiffres dans son exposant</translation>
    </message>
    <message>
        <source>a number too long</source>
        <translation>un nombre trop long</translation>
    </message>
    <message>
        <source>a \u escape without four hexadecimal digits</source>
        <translation>un échappement \u sans quatre chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>a string without its closing quote</source>
        <translation>une chaîne sans son guillemet fermant</translation>
    </message>
    <message>
        <source>a string too long</source>
        <translation>une chaîne trop longue</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>un caractère de contrôle dans une chaîne</translation>
    </message>
    <message>
        <source>a string that is not valid UTF-8</source>
        <translation>une chaîne qui n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>a lone low surrogate</source>
        <translation>un demi-codet bas isolé</translation>
    </message>
    <message>
        <source>a lone high surrogate</source>
        <translation>un demi-codet haut isolé</translation>
    </message>
    <message>
        <source>an unknown escape inside a string</source>
        <translation>un échappement inconnu dans une chaîne</translation>
    </message>
    <message>
        <source>arrays and objects nested too deep</source>
        <translation>des tableaux et objets imbriqués trop profondément</translation>
    </message>
    <message>
        <source>an array without its closing bracket</source>
        <translation>un tableau sans son crochet fermant</translation>
    </message>
    <message>
        <source>an array item not followed by a comma or a closing bracket</source>
        <translation>un élément de tableau non suivi d&apos;une virgule ou d&apos;un crochet fermant</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>un membre sans nom</translation>
    </message>
    <message>
        <source>a member name not followed by a colon</source>
        <translation>un nom de membre non suivi de deux-points</translation>
    </message>
    <message>
        <source>an object without its closing brace</source>
        <translation>un objet sans son accolade fermante</translation>
    </message>
    <message>
        <source>a member not followed by a comma or a closing brace</source>
        <translation>un membre non suivi d&apos;une virgule ou d&apos;une accolade fermante</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left (Hebrew).</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>impossible de créer un dossier au nom vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists and is not a directory</source>
        <translation>«&#xa0;%1&#xa0;» existe et n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>impossible de créer le dossier</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>impossible d&apos;ouvrir</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>impossible d&apos;examiner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB</source>
        <translation>«&#xa0;%1&#xa0;» dépasse %2 Mio</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>impossible de lire</translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation>impossible de créer un fichier temporaire dans</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>impossible d&apos;écrire</translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation>impossible de vider le tampon de</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>impossible de fermer</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>impossible de remplacer</translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation>impossible d&apos;ouvrir le dossier</translation>
    </message>
    <message>
        <source>another program has kept &quot;%1&quot; locked for %2 seconds</source>
        <translation>un autre programme garde «&#xa0;%1&#xa0;» verrouillé depuis %2 secondes</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item &quot;%2&quot;</source>
        <translation>Niveau non valide (%1) pour l&apos;élément «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd"/>%1</source>
        <translation>Le fichier des signets n&apos;a pas pu être lu&#xa0;; il reste tel quel&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The bookmark file &quot;%1&quot; could not be read at start and was left as it is; this run&apos;s bookmark changes are not saved.</source>
        <translation>Le fichier des signets «&#xa0;%1&#xa0;» n&apos;a pas pu être lu au démarrage et a été laissé tel quel&#xa0;; les modifications de signets de cette session ne sont pas enregistrées.</translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation>(Terminé)</translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation>Traitement du HTML...</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation>Suivi du lien...</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>Erreur.</translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation>Brivv annulé.</translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation>(Annulé)</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;<byte value="xd"/><byte value="xd"/>File(s) may be missing or damaged.<byte value="xd"/>Correct problem and press &quot;Selected&quot; to Resume.</source>
        <translation>L&apos;erreur suivante s&apos;est produite&#xa0;:<byte value="xd"/><byte value="xd"/>«&#xa0;%1&#xa0;»<byte value="xd"/><byte value="xd"/>Des fichiers peuvent manquer ou être endommagés.<byte value="xd"/>Corrigez le problème et cliquez sur «&#xa0;Sélection&#xa0;» pour reprendre.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>Effacer l&apos;historique&#xa0;?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>Effacer toutes les adresses&#xa0;?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>Désélectionner tous les fichiers&#xa0;?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (repris à %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: &quot;%1&quot;?</source>
        <translation>Supprimer le fichier partiel «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Octets&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>Octets&#xa0;: %1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>Début du transfert...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Réception de l&apos;en-tête...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Réception des données...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>La page %1 dépasse %2 Mio et n&apos;a pas été lue</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>Les redirections de ce fichier n&apos;ont pas cessé après %1 essais</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Lecture du fichier...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation><numerusform>Attente de %n s (serveur occupé)...</numerusform><numerusform>Attente de %n s (serveur occupé)...</numerusform></translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>réglages non lus, valeurs par défaut utilisées&#xa0;: %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>mots de passe enregistrés non lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>réglages non enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>réglages non enregistrés, le fichier existant est conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: &quot;%1&quot; was changed by another program and is no settings file (line %2)</source>
        <translation>réglages non enregistrés, le fichier existant est conservé&#xa0;: «&#xa0;%1&#xa0;» a été modifié par un autre programme et n&apos;est pas un fichier de réglages (ligne %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>réglages enregistrés, mais sans les mots de passe des domaines&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1&#xa0;: pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1&#xa0;: le fichier existe</translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation>Une requête est encore en cours.</translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation>libcurl n&apos;est pas utilisable.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Aucun fichier de sortie n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot continue &quot;%1&quot;: %2</source>
        <translation>Impossible de poursuivre «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>Le transfert n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>Le serveur a envoyé plus de %1 Ko d&apos;en-têtes de réponse.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>Impossible d&apos;écrire le fichier de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>Fichiers (total&#xa0;: %1, sélectionnés&#xa0;: %2, nouveaux&#xa0;: %3)&#xa0;:</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Liens (total&#xa0;: %1, sélectionnés&#xa0;: %2)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>impossible d&apos;ouvrir la clé des mots de passe</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>impossible d&apos;examiner la clé des mots de passe</translation>
    </message>
    <message>
        <source>the password key &quot;%1&quot; is not a regular file</source>
        <translation>la clé des mots de passe «&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the password key &quot;%1&quot; belongs to another user</source>
        <translation>la clé des mots de passe «&#xa0;%1&#xa0;» appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the password key &quot;%1&quot; is open to other users (mode %2, must be 0600)</source>
        <translation>la clé des mots de passe «&#xa0;%1&#xa0;» est accessible à d&apos;autres utilisateurs (mode %2, 0600 requis)</translation>
    </message>
    <message>
        <source>the password key &quot;%1&quot; has the wrong size</source>
        <translation>la clé des mots de passe «&#xa0;%1&#xa0;» n&apos;a pas la bonne taille</translation>
    </message>
    <message>
        <source>cannot read the password key &quot;%1&quot;</source>
        <translation>impossible de lire la clé des mots de passe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>impossible de créer la clé des mots de passe</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>impossible d&apos;écrire la clé des mots de passe</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>la bibliothèque de chiffrement ne peut pas être initialisée</translation>
    </message>
    <message>
        <source>there is no password key &quot;%1&quot;</source>
        <translation>il n&apos;y a pas de clé des mots de passe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the password key &quot;%1&quot; vanished</source>
        <translation>la clé des mots de passe «&#xa0;%1&#xa0;» a disparu</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>aucune clé des mots de passe n&apos;est disponible</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation>Brivv! a été supprimé de %1.</translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation>
            <numerusform>L&apos;installation la plus récente de Brivv! dans %1 a été annulée. %n autre installation y reste et maintient Brivv! installé&#xa0;; désinstallez à nouveau pour la supprimer.</numerusform>
            <numerusform>L&apos;installation la plus récente de Brivv! dans %1 a été annulée. %n autres installations y restent et maintiennent Brivv! installé&#xa0;; désinstallez à nouveau pour les supprimer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Désinstaller Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! a été installé %n fois dans %1. Annuler l&apos;installation la plus récente&#xa0;?</numerusform>
            <numerusform>Brivv! a été installé %n fois dans %1. Annuler l&apos;installation la plus récente&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Supprimer Brivv! et tous ses composants de %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>le fichier des signets n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>there is no bookmark file &quot;%1&quot;</source>
        <translation>il n&apos;y a pas de fichier des signets «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1&#xa0;: %2&#xa0;; seules les lignes qui précèdent ont été lues</translation>
    </message>
    <message>
        <source>no bookmark or folder at &quot;%1&quot;</source>
        <translation>aucun signet ni dossier à «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>«&#xa0;%1&#xa0;» désigne %2 signets ou dossiers&#xa0;: %3&#xa0;; indiquez l&apos;un de ces chemins</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a bookmark</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas un signet</translation>
    </message>
    <message>
        <source>the bookmark &quot;%1&quot; has no address</source>
        <translation>le signet «&#xa0;%1&#xa0;» n&apos;a pas d&apos;adresse</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;option %1 demande une valeur</translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation>--get accepte new ou all</translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation>--types accepte une liste séparée par des virgules, comme ZIP,JPG,-GIF</translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation>--on-timeout accepte retry, skip ou abort</translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation>--timeout accepte un nombre de secondes de 1 à 86400</translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation>--parallel accepte un nombre de téléchargements de 1 à 64</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation>--wait accepte un nombre de secondes de 0 à 600</translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation>--format accepte tsv ou json</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>il manque une commande</translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation>bookmarks n&apos;accepte pas d&apos;ADRESSE</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>l&apos;ADRESSE manque</translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation>une seule ADRESSE est acceptée</translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation>--all va avec get</translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation>--get va avec follow</translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation>--select va avec get et follow</translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation>avertissement&#xa0;: --insecure&#xa0;: les certificats ne sont pas vérifiés pour cette exécution&#xa0;; quiconque se trouve entre vous et le serveur peut lire et modifier ce que vous récupérez</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>l&apos;authentification enregistrée a été refusée&#xa0;; essai de celle de --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>page %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>non essayé&#xa0;: les téléchargements se sont arrêtés avant</translation>
    </message>
    <message>
        <source>Try &apos;brivv-cli --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;brivv-cli --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (valeurs par défaut utilisées)</translation>
    </message>
    <message>
        <source>the save-to directory &quot;%1&quot; does not exist</source>
        <translation>le dossier de destination «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>les identifiants n&apos;ont pas été enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>authentification demandée par %1, domaine %2&#xa0;: sans réponse&#xa0;; les identifiants de la ligne de commande ne valent que pour %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Authentification pour l&apos;hôte %1, domaine %2
Nom d&apos;utilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Mot de passe pour %1@%2&#xa0;: </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! a attendu trop longtemps la réponse du serveur.</translation>
    </message>
    <message>
        <source>Usage: brivv-cli COMMAND [options] ADDRESS
       brivv-cli retry [options] FILE
       brivv-cli bookmarks [--format json]
Lists a web page&apos;s links and files, downloads its files, or follows its links.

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
  bookmarks  print the bookmarks of Brivv&apos;s window ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Options (for this run only; nothing given here is saved):
  -d, --save-to DIR        the save-to directory (default: the one last used by Brivv,
                           else your download directory)
      --all                get: download all files of checked types, also present ones;
                           an existing file is kept and the new one gets a numbered name
                           (&quot;a-0001.zip&quot;) unless --overwrite is given
      --select TEXT        get: download only the files whose name, address or description
                           contains TEXT (letter case ignored); follow: follow only the
                           links that match
      --get new|all        follow: afterwards download the gathered files (new or all)
      --types LIST         the file types, comma-separated; a leading &quot;-&quot; lists a type
                           unchecked: ZIP,JPG,-GIF (default: Brivv&apos;s file types)
      --overwrite          a download may replace a local file of the same name
      --accumulate         keep the lists when a new page of the same site is shown
      --show-tags          the page text shows the tags too
      --no-linked-images   images inside a link are not taken as targets
      --selected-types-only  files of unchecked types are left out of the file list
      --user NAME          answer a login question with this user name; the password comes
                           from --password-file FILE, else $BRIVV_PASSWORD, else a prompt;
                           these answer only logins asked by ADDRESS&apos;s scheme, host and port
      --password-file FILE the file whose first line is the password
      --on-timeout retry|skip|abort   the answer when a server stops answering (default skip)
      --timeout SECONDS    seconds without an answer before --on-timeout applies
                           (default 20)
      --parallel N         download up to N files, or fetch up to N pages of follow, at
                           once, 1 to 64 (default: the &quot;Downloads at once&quot; setting, 1
                           unless changed); to a server that speaks HTTP/2 they go as
                           streams of one connection, to any other over at most 8
      --ca-certificate FILE  trust the certificates of FILE (PEM) instead of the system&apos;s
                           (default: the &quot;CACertificateFile&quot; setting, else $SSL_CERT_FILE)
      --ca-directory DIR   trust the hashed certificates of DIR instead of the system&apos;s
                           (default: the setting, else $SSL_CERT_DIR)
      --insecure           accept any certificate for this run (a warning says so)
      --wait SECONDS       pause between two requests to one host, 0 to 600 (default 0)
      --cookies FILE       send the cookies of FILE, a Netscape cookies.txt as browsers&apos;
                           export add-ons write it, where they belong (default: the
                           &quot;Cookies file&quot; setting, none unless set); a line that is not a
                           cookie is skipped with a warning naming its number. Cookies the
                           servers set are kept for the run
      --save-cookies FILE  at the end, write every cookie of the run to FILE (the same
                           format, mode 0600, replacing FILE whole); also without --cookies
      --limit-rate RATE    receive at most RATE bytes per second, all downloads together:
                           500, 200k (k = 1024), 1.5M (M = 1024 k); 0 for no limit
                           (default: the &quot;Limit rate&quot; setting, none unless set)
      --config-dir DIR     the settings directory (default $XDG_CONFIG_HOME/brivv)
      --format tsv|json    the list format (default tsv); bookmarks: json or the
                           indented list (tsv)
      --keep-partial       a download that fails, is cancelled (Ctrl+C) or is skipped after
                           a time-out keeps what arrived as NAME.part, to be continued by a
                           later get (default: a failed one&apos;s is removed; for Ctrl+C and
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
as its name and &quot;/&quot;, a bookmark as #N (its place in its folder), a TAB and its address,
escaped as above. --format json gives {&quot;bookmarks&quot;: [...]} with folders as {&quot;type&quot;: &quot;folder&quot;,
&quot;name&quot;: ..., &quot;children&quot;: [...]} and bookmarks as {&quot;type&quot;: &quot;bookmark&quot;, &quot;address&quot;: ...}; a byte
that is not part of valid UTF-8 stands for the character of its value (Latin-1: the byte
0xE9 becomes U+00E9), so the output is always valid UTF-8.
@PATH stands for a bookmark&apos;s address wherever ADDRESS is asked for:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
PATH runs from a top-level folder down, &quot;/&quot; between the parts; a part is a folder&apos;s name, a
bookmark&apos;s address, or #N, the Nth node of that level (#N is always a place, never a name).
Names are compared byte for byte and may hold &quot;/&quot;: a path that fits more than one node is
refused, with the #N path of each. A bad line in the file is reported on standard error and
the nodes before it are used. brivv-cli never writes the bookmark file.

Report: a JSON object {&quot;version&quot;: 1, &quot;command&quot;: &quot;get&quot; or &quot;follow&quot;, &quot;options&quot;: [the
options of the run as given], &quot;save_to&quot;: the absolute save-to directory, &quot;cancelled&quot;: true
or false, &quot;pages&quot;: [{&quot;address&quot;, &quot;outcome&quot;, &quot;reason&quot;, &quot;status&quot;}], &quot;entries&quot;: [{&quot;name&quot;,
&quot;address&quot;, &quot;local_path&quot;, &quot;bytes&quot;, &quot;outcome&quot;, &quot;reason&quot;, &quot;status&quot;}], &quot;totals&quot;: {&quot;entries&quot;,
&quot;done&quot;, &quot;present&quot;, &quot;failed&quot;, &quot;skipped&quot;, &quot;cancelled&quot;, &quot;not tried&quot;, &quot;bytes&quot;}}. &quot;status&quot; is
the HTTP status of the last reply (0: none came); &quot;bytes&quot; is the size of a file done, or
what had arrived. A later version of Brivv that changes the format changes &quot;version&quot;.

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
        <translation>Usage&#xa0;: brivv-cli COMMANDE [options] ADRESSE
        brivv-cli retry [options] FICHIER
        brivv-cli bookmarks [--format json]
Liste les liens et les fichiers d&apos;une page web, télécharge ses fichiers ou suit ses liens.

Commandes&#xa0;:
  list     récupérer la page&#xa0;; afficher sa liste de fichiers, puis sa liste de liens
  text     récupérer la page&#xa0;; afficher son texte
  get      récupérer la page&#xa0;; télécharger ses nouveaux fichiers (fichiers des types cochés
           pas encore présents dans le dossier de destination)
  follow   récupérer la page&#xa0;; suivre page par page les liens vers son propre hôte&#xa0;; puis
           afficher les listes réunies, ou télécharger les fichiers réunis avec --get
  retry    télécharger de nouveau les fichiers d&apos;un rapport (--report) qui ne se sont pas
           terminés par done ou present, avec les options de son exécution, dans son dossier
           de destination&#xa0;; puis écrire leurs nouveaux résultats dans FICHIER (n&apos;accepte que
           --user, --password-file, --config-dir et -q)
  bookmarks  afficher les signets de la fenêtre de Brivv ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Options (pour cette exécution seulement&#xa0;; rien de ce qui est donné ici n&apos;est enregistré)&#xa0;:
  -d, --save-to RÉP        le dossier de destination (par défaut&#xa0;: le dernier utilisé par
                           Brivv, sinon votre dossier de téléchargements)
      --all                get&#xa0;: télécharger tous les fichiers des types cochés, même ceux
                           déjà présents&#xa0;; un fichier existant est conservé et le nouveau
                           reçoit un nom numéroté («&#xa0;a-0001.zip&#xa0;») sauf si --overwrite est
                           donné
      --select TEXTE       get&#xa0;: ne télécharger que les fichiers dont le nom, l&apos;adresse ou
                           la description contient TEXTE (sans tenir compte de la casse)&#xa0;;
                           follow&#xa0;: ne suivre que les liens correspondants
      --get new|all        follow&#xa0;: ensuite, télécharger les fichiers réunis (nouveaux ou
                           tous)
      --types LISTE        les types de fichiers, séparés par des virgules&#xa0;; un «&#xa0;-&#xa0;»
                           initial indique un type non coché&#xa0;: ZIP,JPG,-GIF (par défaut&#xa0;:
                           les types de fichiers de Brivv)
      --overwrite          un téléchargement peut remplacer un fichier local de même nom
      --accumulate         conserver les listes quand une nouvelle page du même site est
                           affichée
      --show-tags          le texte de la page montre aussi les balises
      --no-linked-images   les images à l&apos;intérieur d&apos;un lien ne sont pas prises comme
                           cibles
      --selected-types-only  les fichiers des types non cochés sont exclus de la liste des
                           fichiers
      --user NOM           répondre à une demande d&apos;authentification avec ce nom
                           d&apos;utilisateur&#xa0;; le mot de passe vient de --password-file FICHIER,
                           sinon de $BRIVV_PASSWORD, sinon d&apos;une invite&#xa0;; ces réponses ne
                           valent que pour les authentifications demandées par le schéma,
                           l&apos;hôte et le port de l&apos;ADRESSE
      --password-file FICHIER  le fichier dont la première ligne est le mot de passe
      --on-timeout retry|skip|abort  la réponse quand un serveur cesse de répondre (par
                           défaut&#xa0;: skip)
      --timeout SECONDES   secondes sans réponse avant que --on-timeout s&apos;applique (par
                           défaut&#xa0;: 20)
      --parallel N         télécharger jusqu&apos;à N fichiers, ou récupérer jusqu&apos;à N pages de
                           follow, à la fois, de 1 à 64 (par défaut&#xa0;: le réglage
                           «&#xa0;Téléchargements simultanés&#xa0;», 1 sauf modification)&#xa0;; vers un
                           serveur qui parle HTTP/2, ils passent comme flux d&apos;une seule
                           connexion, vers tout autre par 8 connexions au plus
      --ca-certificate FICHIER  faire confiance aux certificats de FICHIER (PEM) au lieu de
                           ceux du système (par défaut&#xa0;: le réglage «&#xa0;CACertificateFile&#xa0;»,
                           sinon $SSL_CERT_FILE)
      --ca-directory RÉP   faire confiance aux certificats hachés de RÉP au lieu de ceux du
                           système (par défaut&#xa0;: le réglage, sinon $SSL_CERT_DIR)
      --insecure           accepter n&apos;importe quel certificat pour cette exécution (un
                           avertissement le signale)
      --wait SECONDES      pause entre deux requêtes vers un même hôte, de 0 à 600 (par
                           défaut&#xa0;: 0)
      --cookies FICHIER    envoyer les cookies de FICHIER, un cookies.txt Netscape tel que
                           l&apos;écrivent les modules d&apos;export des navigateurs, là où ils
                           doivent aller (par défaut&#xa0;: le réglage «&#xa0;Fichier de cookies&#xa0;»,
                           aucun s&apos;il n&apos;est pas défini)&#xa0;; une ligne qui n&apos;est pas un cookie
                           est ignorée avec un avertissement indiquant son numéro. Les
                           cookies que posent les serveurs sont conservés pour l&apos;exécution
      --save-cookies FICHIER  à la fin, écrire tous les cookies de l&apos;exécution dans
                           FICHIER (même format, mode 0600, en remplaçant FICHIER
                           entièrement)&#xa0;; aussi sans --cookies
      --limit-rate DÉBIT   recevoir au plus DÉBIT octets par seconde, pour tous les
                           téléchargements ensemble&#xa0;: 500, 200k (k = 1024), 1.5M
                           (M = 1024 k)&#xa0;; 0 pour aucune limite (par défaut&#xa0;: le réglage
                           «&#xa0;Limiter le débit&#xa0;», aucune limite s&apos;il n&apos;est pas défini)
      --config-dir RÉP     le dossier des réglages (par défaut&#xa0;: $XDG_CONFIG_HOME/brivv)
      --format tsv|json    le format des listes (par défaut&#xa0;: tsv)&#xa0;; bookmarks&#xa0;: json ou la
                           liste indentée (tsv)
      --keep-partial       un téléchargement qui échoue, est annulé (Ctrl+C) ou est ignoré
                           après un dépassement du délai garde ce qui est arrivé sous
                           NOM.part, qu&apos;un get ultérieur poursuivra (par défaut&#xa0;: celui d&apos;un
                           échec est supprimé&#xa0;; pour Ctrl+C et les fichiers ignorés, la
                           question est posée sur un terminal, et sans terminal il est
                           supprimé)
      --no-resume          get&#xa0;: un fichier dont une exécution précédente a gardé NOM.part
                           est de nouveau téléchargé depuis son premier octet, en remplaçant
                           NOM.part (par défaut&#xa0;: seul le reste est demandé, et ajouté quand
                           le serveur envoie exactement le reste du même fichier&#xa0;; sinon le
                           téléchargement recommence de lui-même)
      --report FICHIER     get, follow&#xa0;: écrire un rapport de l&apos;exécution dans FICHIER à sa
                           fin (aussi en cas d&apos;annulation, Ctrl+C, ou d&apos;arrêt par un
                           signal)&#xa0;: la commande, ses options, les pages, et chaque fichier
                           avec son résultat (done, present, failed, skipped, cancelled,
                           not tried), la raison et le statut HTTP, en JSON (voir Rapport
                           ci-dessous)
  -q, --quiet              pas d&apos;affichage de la progression

Sortie&#xa0;: list et follow affichent une ligne par entrée&#xa0;:
  file TAB new|present|unchecked TAB nom TAB description TAB adresse
  link TAB - TAB nom TAB description TAB adresse
(une barre oblique inverse s&apos;écrit \\, une TAB \t, un saut de ligne \n, un retour chariot
\r, tout autre octet de 0x00 à 0x1F \xHH, ainsi \x1b pour ESC).
get et follow --get affichent le chemin local complet de chaque fichier téléchargé. Un
téléchargement est écrit sous NOM.part et ne prend son nom que lorsqu&apos;il est arrivé entier
avec le code 200&#xa0;; un fichier qui porte son propre nom est donc toujours complet (avec
--overwrite, l&apos;ancien fichier n&apos;est remplacé qu&apos;à ce moment-là).
Les identifiants saisis pour une authentification sont conservés, chiffrés, pour l&apos;exécution
suivante.

Signets&#xa0;: bookmarks affiche une ligne par nœud, indentée de deux espaces par niveau&#xa0;: un
dossier sous la forme de son nom suivi de «&#xa0;/&#xa0;», un signet sous la forme #N (sa place dans
son dossier), une TAB et son adresse, échappée comme ci-dessus. --format json donne
{&quot;bookmarks&quot;: [...]} avec les dossiers sous la forme {&quot;type&quot;: &quot;folder&quot;, &quot;name&quot;: ...,
&quot;children&quot;: [...]} et les signets sous la forme {&quot;type&quot;: &quot;bookmark&quot;, &quot;address&quot;: ...}&#xa0;; un
octet qui ne fait pas partie d&apos;un UTF-8 valide représente le caractère de sa valeur
(Latin-1&#xa0;: l&apos;octet 0xE9 devient U+00E9), la sortie est donc toujours de l&apos;UTF-8 valide.
@CHEMIN remplace l&apos;adresse d&apos;un signet partout où une ADRESSE est demandée&#xa0;:
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
CHEMIN descend depuis un dossier de premier niveau, avec «&#xa0;/&#xa0;» entre les parties&#xa0;; une
partie est le nom d&apos;un dossier, l&apos;adresse d&apos;un signet, ou #N, le N-ième nœud de ce niveau
(#N est toujours une place, jamais un nom). Les noms sont comparés octet par octet et
peuvent contenir «&#xa0;/&#xa0;»&#xa0;: un chemin qui correspond à plus d&apos;un nœud est refusé, avec le
chemin #N de chacun. Une ligne erronée du fichier est signalée sur la sortie d&apos;erreur
standard et les nœuds qui la précèdent sont utilisés. brivv-cli n&apos;écrit jamais le fichier
des signets.

Rapport&#xa0;: un objet JSON {&quot;version&quot;: 1, &quot;command&quot;: &quot;get&quot; ou &quot;follow&quot;, &quot;options&quot;: [les
options de l&apos;exécution telles que données], &quot;save_to&quot;: le dossier de destination absolu,
&quot;cancelled&quot;: true ou false, &quot;pages&quot;: [{&quot;address&quot;, &quot;outcome&quot;, &quot;reason&quot;, &quot;status&quot;}],
&quot;entries&quot;: [{&quot;name&quot;, &quot;address&quot;, &quot;local_path&quot;, &quot;bytes&quot;, &quot;outcome&quot;, &quot;reason&quot;, &quot;status&quot;}],
&quot;totals&quot;: {&quot;entries&quot;, &quot;done&quot;, &quot;present&quot;, &quot;failed&quot;, &quot;skipped&quot;, &quot;cancelled&quot;, &quot;not tried&quot;,
&quot;bytes&quot;}}. &quot;status&quot; est le statut HTTP de la dernière réponse (0&#xa0;: aucune n&apos;est venue)&#xa0;;
&quot;bytes&quot; est la taille d&apos;un fichier terminé, ou de ce qui en était arrivé. Une version
ultérieure de Brivv qui change le format change &quot;version&quot;.

Code de sortie&#xa0;: 0 terminé&#xa0;; 1 terminé, mais les cookies n&apos;ont pas pu être enregistrés
(--save-cookies)&#xa0;; 2 mauvaise utilisation&#xa0;; 3 la page, ou une page suivie, n&apos;a pas pu être
récupérée, a dépassé le délai, a été redirigée à sa deuxième requête ou s&apos;est terminée avec
un code autre que 200 (indiquée sur la sortie d&apos;erreur standard)&#xa0;; 4 un téléchargement a
échoué, a dépassé le délai ou a été ignoré (les fichiers sont indiqués sur la sortie
d&apos;erreur standard avec la raison)&#xa0;; 5 annulé (Ctrl+C)&#xa0;; 6 le fichier des signets est absent
ou illisible&#xa0;; 7 aucun signet à @CHEMIN&#xa0;; 8 @CHEMIN correspond à plus d&apos;un nœud&#xa0;; 9 @CHEMIN
est un dossier ou un signet sans adresse&#xa0;; 10 bookmarks a affiché les nœuds précédant une
ligne erronée&#xa0;; 11 le FICHIER de rapport de retry est absent, illisible ou n&apos;est pas un
rapport (la raison est indiquée sur la sortie d&apos;erreur standard), ou le rapport de --report
ou de retry n&apos;a pas pu être écrit.
Rien n&apos;est récupéré après un code de sortie de 6 à 9, ni après un rapport illisible.

Exemple&#xa0;: télécharger les fichiers ZIP d&apos;une liste de répertoire dans ~/zips&#xa0;:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry reprend les options de son rapport&#xa0;; %1 ne peut pas lui être donné</translation>
    </message>
    <message>
        <source>retry saves into the folder its report names, and rewrites that report</source>
        <translation>retry enregistre dans le dossier que nomme son rapport, et réécrit ce rapport</translation>
    </message>
    <message>
        <source>the report FILE is missing</source>
        <translation>le FICHIER de rapport est absent</translation>
    </message>
    <message>
        <source>only one report FILE is taken</source>
        <translation>un seul FICHIER de rapport est accepté</translation>
    </message>
    <message>
        <source>--report belongs to get and follow</source>
        <translation>--report va avec get et follow</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not downloaded:</source>
        <translation><numerusform>%n fichier non téléchargé&#xa0;:</numerusform><numerusform>%n fichiers non téléchargés&#xa0;:</numerusform></translation>
    </message>
    <message>
        <source>the cookies cannot be saved as &quot;%1&quot;: it is a folder</source>
        <translation>les cookies ne peuvent pas être enregistrés sous «&#xa0;%1&#xa0;»&#xa0;: c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as &quot;%1&quot;: its folder does not exist</source>
        <translation>les cookies ne peuvent pas être enregistrés sous «&#xa0;%1&#xa0;»&#xa0;: son dossier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation>Logiciel libre des créateurs de Brivv!</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Écrit par&#xa0;:</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>L&apos;équipe Brivv!</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Images de&#xa0;:</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Testé par&#xa0;:</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>L&apos;aide est en anglais.</translation>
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
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation>Saisissez le nom d&apos;utilisateur et le mot de passe pour&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>Nom d&apos;&amp;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation>Domaine&#xa0;: %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Hôte&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Delete: &quot;%1&quot;?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>brivv::TDesktopNotifier</name>
    <message>
        <source>Show Brivv!</source>
        <translation>Afficher Brivv!</translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation>Nouveau, téléchargé en partie</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation>Type non coché</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation>Téléchargé en partie&#xa0;: %1.part est conservé, un téléchargement le poursuit</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>brivv::THelpViewer</name>
    <message>
        <source>The help index &quot;%1&quot; cannot be read.</source>
        <translation>L&apos;index de l&apos;aide «&#xa0;%1&#xa0;» ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Aide de Brivv!</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv cherche ses pages d&apos;aide dans share/brivv/help à côté du dossier du programme.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Tapez un mot à rechercher</translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation>&amp;Tapez un mot ou une partie de mot&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation>Revenir à l&apos;adresse précédente</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Aller à l&apos;adresse suivante</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveaux</translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation>Télécharger les nouveaux fichiers</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>Sé&amp;lection</translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation>Télécharger les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation>Télécharger tous les fichiers</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>&amp;Désélectionner</translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation>Désélectionner tous les fichiers</translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation>Sélect&amp;ion</translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation>Suivre tous les liens sélectionnés</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation>Suivre tous les liens locaux</translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation>&amp;Enregistrer dans</translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation>Modifier les options</translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation>Ad&amp;resse (URL)&#xa0;:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Ouvrir l&apos;adresse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation>Effacer les adresses</translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation>Texte HTML seul&#xa0;:</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Dossier de destination&#xa0;:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Liens&#xa0;:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation>Nouveau Brivv!</translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation>Ouvrir le &amp;navigateur web...</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation>Sélectionner les &amp;liens...</translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation>Sélectionner les &amp;fichiers...</translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation>P&amp;lus...</translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation>&amp;Signets</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation>&amp;Recherche par mot-clé</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation>Suivre les liens sé&amp;lectionnés</translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation>Suivre &amp;tous les liens</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation>P&amp;ropriétés...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation>Télécharger les &amp;nouveaux fichiers</translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation>Télécharger les fichiers sé&amp;lectionnés</translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation>Télécharger &amp;tous les fichiers</translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation>&amp;Désélectionner les fichiers</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation>P&amp;ropriétés...</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd"/>%1</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open &quot;%1&quot;.</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation>Sélectionner des liens</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message>
        <source>Run Re&amp;port...</source>
        <comment>File menu</comment>
        <translation>&amp;Rapport d&apos;exécution...</translation>
    </message>
    <message>
        <source>1 file downloaded</source>
        <translation>1 fichier téléchargé</translation>
    </message>
    <message>
        <source>%1 files downloaded</source>
        <translation>%1 fichiers téléchargés</translation>
    </message>
    <message>
        <source>1 page followed</source>
        <translation>1 page suivie</translation>
    </message>
    <message>
        <source>%1 pages followed</source>
        <translation>%1 pages suivies</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 en échec</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; the files were saved to is not there any more.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» où les fichiers ont été enregistrés n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation>Options de Brivv</translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation>Extensions de &amp;fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>&amp;Extension&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Supp&amp;rimer</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Options des fichiers</translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation>&amp;Écraser les fichiers de même nom</translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation>Zone de texte HTML</translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation>Afficher les &amp;balises</translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation>Afficher les &amp;infos d&apos;en-tête</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Listes de fichiers et de liens</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>N&apos;afficher que les types de &amp;fichiers cochés</translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation>Afficher les images &amp;liées</translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation>Acc&amp;umuler liens et fichiers</translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation>Actions de Brivv</translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation>Ré&amp;duire la fenêtre pendant le travail</translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation>&amp;Restaurer la fenêtre à la fin</translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation>Ab&amp;oyer à la fin</translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation>Jouer un &amp;son à la fin&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>&amp;Téléchargements simultanés&#xa0;:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>les certificats du système</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>&amp;Certificats (fichier CA)&#xa0;:</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation>Certificats (fichier CA)</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certificats (*.pem *.crt *.cer);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation>Sons (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation>Fichier son introuvable.</translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation>Le fichier son ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd"/>%1</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>&amp;Notify When Done While Minimized</source>
        <translation>&amp;Notifier à la fin si la fenêtre est réduite</translation>
    </message>
    <message>
        <source>no cookies</source>
        <translation>aucun cookie</translation>
    </message>
    <message>
        <source>Cookies &amp;file:</source>
        <translation>&amp;Fichier de cookies&#xa0;:</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>aucune limite</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>&amp;Limiter le débit&#xa0;:</translation>
    </message>
    <message>
        <source>bytes per second (such as 200k or 1.5M)</source>
        <translation>octets par seconde (comme 200k ou 1.5M)</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Fichier de cookies</translation>
    </message>
    <message>
        <source>Cookies (*.txt);;All files (*)</source>
        <translation>Cookies (*.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>brivv::TRunReportDlg</name>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>present</source>
        <translation>présent</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoré</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>non tenté</translation>
    </message>
    <message>
        <source>Run Report</source>
        <translation>Rapport d&apos;exécution</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>Fichiers&#xa0;: %1 terminés, %2 présents, %3 non téléchargés</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Retry &amp;Failed</source>
        <translation>&amp;Réessayer les échecs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation>(Terminé)</translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation>&amp;Créer un dossier</translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Déplacer vers...</translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Copier vers...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation>&amp;Propriétés...</translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Créer un dossier...</translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Supprimer le dossier...</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation>&amp;Propriétés...</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd"/>No Directory Selected.</source>
        <translation>Impossible de supprimer le dossier.<byte value="xd"/>Aucun dossier sélectionné.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd"/>&quot;%1&quot; holds your home directory.</source>
        <translation>Impossible de supprimer le dossier.<byte value="xd"/>«&#xa0;%1&#xa0;» contient votre dossier personnel.</translation>
    </message>
    <message>
        <source>Move the Directory &quot;%1&quot; to the Trash?</source>
        <translation>Mettre le dossier «&#xa0;%1&#xa0;» à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to delete directory &quot;%1&quot;</source>
        <translation>Impossible de supprimer le dossier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>Aucun fichier sélectionné.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>Mettre le fichier sélectionné (%n) à la corbeille&#xa0;?</numerusform>
            <numerusform>Mettre les fichiers sélectionnés (%n) à la corbeille&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd"/>%1</source>
        <translation>Impossible de mettre à la corbeille&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>Déplacer le fichier sélectionné (%n)&#xa0;?</numerusform>
            <numerusform>Déplacer les fichiers sélectionnés (%n)&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>Copier le fichier sélectionné (%n)&#xa0;?</numerusform>
            <numerusform>Copier les fichiers sélectionnés (%n)&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select &quot;Move To&quot; Location</source>
        <translation>Choisir la destination de «&#xa0;Déplacer vers&#xa0;»</translation>
    </message>
    <message>
        <source>Select &quot;Copy To&quot; Location</source>
        <translation>Choisir la destination de «&#xa0;Copier vers&#xa0;»</translation>
    </message>
    <message>
        <source>Can&apos;t Move to the Source Directory</source>
        <translation>Impossible de déplacer vers le dossier source</translation>
    </message>
    <message>
        <source>Can&apos;t Copy to the Source Directory</source>
        <translation>Impossible de copier vers le dossier source</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists in &quot;%2&quot;.<byte value="xd"/>Replace it?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe dans «&#xa0;%2&#xa0;».<byte value="xd"/>Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd"/>%1</source>
        <translation>Impossible de déplacer&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd"/>%1</source>
        <translation>Impossible de copier&#xa0;:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation>&amp;Texte à rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Rechercher dans&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation>Liste des f&amp;ichiers</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Description</translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation>Liste des &amp;URL</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation>Tout désélectionner &amp;avant la recherche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation>Liste des l&amp;iens</translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation>Impossible de créer le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Lecteur&#xa0;:</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;Dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation>Création de la fenêtre principale...</translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation>Lecture du fichier de configuration...</translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation>Chargement de Brivv...</translation>
    </message>
    <message>
        <source>Done!  Let&apos;s Go Brivv!</source>
        <translation>Terminé&#xa0;!  C&apos;est parti avec Brivv!</translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation>Création de la fenêtre À propos...</translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! a attendu trop longtemps la réponse du serveur.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation>
            <numerusform>&amp;Ignorer (%n s)</numerusform>
            <numerusform>&amp;Ignorer (%n s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation>pas un chemin absolu utilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 existe et n&apos;est pas un lien&#xa0;; laissé tel quel</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>l&apos;archive d&apos;installation contient un lien dangereux&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 existe et n&apos;a pas été installé par ce programme d&apos;installation&#xa0;; choisissez une autre destination ou supprimez-le</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! a besoin de bibliothèques partagées qui manquent à ce système&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Installez-les avec&#xa0;:
    sudo apt install %1
puis relancez le programme d&apos;installation.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>Aucun paquet n&apos;est connu pour %1.</translation>
    </message>
    <message>
        <source>The group &quot;Libraries&quot; brings %1: include it on the components page.</source>
        <translation>Le groupe «&#xa0;Bibliothèques&#xa0;» apporte %1&#xa0;: incluez-le sur la page des composants.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>aucune installation de Brivv! n&apos;a été trouvée dans %1</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Installation interrompue par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Installation de Brivv!</translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation>Brivv! récolte les fichiers des pages web.</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TSetupWizard</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation>Installation de Brivv!</translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation>Le logiciel a été correctement installé. Vous pouvez le lancer en cliquant sur son icône.</translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation>Installation incomplète</translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation>Ce logiciel n&apos;a pas été correctement installé et ne fonctionnera pas comme il faut si vous essayez de l&apos;utiliser.</translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation>Ce programme va installer le logiciel sur votre ordinateur.</translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation>Il est vivement recommandé de quitter tous les programmes en cours avant de lancer cette installation. Si vous devez fermer des programmes, cliquez sur Annuler pour quitter l&apos;installation, puis fermez les programmes.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Cliquez sur Suivant pour poursuivre l&apos;installation.</translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation>Choisir les composants à installer</translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation>Cochez les composants que vous voulez installer et décochez ceux que vous ne voulez pas installer. Double-cliquez sur un groupe pour voir tous ses sous-groupes.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation>Le programme, le programme en terminal, les pages d&apos;aide et le programme de désinstallation. Toujours installé.</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation>Copie des fichiers d&apos;installation</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>File progress</source>
        <translation>Progression du fichier</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Progression totale</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination&apos;s lib folder: %1 of %2.</source>
        <translation>Les bibliothèques partagées du composant HTTP (libcurl, libsodium et ce dont elles ont besoin) qui manquent à ce système, installées dans le dossier lib de la destination&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Espace requis&#xa0;: %1    Espace disponible&#xa0;: %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Installé dans %1.</translation>
    </message>
</context>
</TS>
