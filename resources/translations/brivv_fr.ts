<?xml version='1.0' encoding='utf-8'?>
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
        <translation>ligne %1, colonne %2 : </translation>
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
        <translation>une chaîne qui n'est pas de l'UTF-8 valide</translation>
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
        <translation>un élément de tableau non suivi d'une virgule ou d'un crochet fermant</translation>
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
        <translation>un membre non suivi d'une virgule ou d'une accolade fermante</translation>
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
        <translation>« %1 » est absent</translation>
    </message>
    <message>
        <source>"%1" is not a string</source>
        <translation>« %1 » n'est pas une chaîne</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>« %1 » n'est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>"outcome" "%1" is not one of the outcomes</source>
        <translation>« outcome » « %1 » n'est aucun des résultats</translation>
    </message>
    <message>
        <source>not a JSON document (%1)</source>
        <translation>pas un document JSON (%1)</translation>
    </message>
    <message>
        <source>not a report: the document is not an object</source>
        <translation>pas un rapport : le document n'est pas un objet</translation>
    </message>
    <message>
        <source>a report of version %1; this program reads %2</source>
        <translation>un rapport de version %1 ; ce programme lit la version %2</translation>
    </message>
    <message>
        <source>"command" "%1" is neither get nor follow</source>
        <translation>« command » « %1 » n'est ni get ni follow</translation>
    </message>
    <message>
        <source>"%1" is not a list</source>
        <translation>« %1 » n'est pas une liste</translation>
    </message>
    <message>
        <source>"options" holds something that is not a string</source>
        <translation>« options » contient un élément qui n'est pas une chaîne</translation>
    </message>
    <message>
        <source>"save_to" is not an absolute path</source>
        <translation>« save_to » n'est pas un chemin absolu</translation>
    </message>
    <message>
        <source>"cancelled" is not true or false</source>
        <translation>« cancelled » n'est ni true ni false</translation>
    </message>
    <message>
        <source>page %1: </source>
        <translation>page %1 : </translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>pas un objet</translation>
    </message>
    <message>
        <source>entry %1: </source>
        <translation>entrée %1 : </translation>
    </message>
    <message>
        <source>"%1" is not an http, https or ftp address</source>
        <translation>« %1 » n'est pas une adresse http, https ou ftp</translation>
    </message>
    <message>
        <source>the local path "%1" is not a file in the save-to folder "%2"</source>
        <translation>le chemin local « %1 » n'est pas un fichier du dossier d'enregistrement « %2 »</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 « %2 » : %3</translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation>impossible de créer un dossier au nom vide</translation>
    </message>
    <message>
        <source>"%1" exists and is not a directory</source>
        <translation>« %1 » existe et n'est pas un dossier</translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation>impossible de créer le dossier</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>impossible d'ouvrir</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>impossible d'examiner</translation>
    </message>
    <message>
        <source>"%1" is not a regular file</source>
        <translation>« %1 » n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>"%1" is larger than %2 MiB</source>
        <translation>« %1 » dépasse %2 Mio</translation>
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
        <translation>impossible d'écrire</translation>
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
        <translation>impossible d'ouvrir le dossier</translation>
    </message>
    <message>
        <source>another program has kept "%1" locked for %2 seconds</source>
        <translation>un autre programme garde « %1 » verrouillé depuis %2 secondes</translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item "%2"</source>
        <translation>Niveau non valide (%1) pour l'élément « %2 »</translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd" />%1</source>
        <translation>Le fichier des signets n'a pas pu être lu ; il reste tel quel :<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>The bookmark file "%1" could not be read at start and was left as it is; this run's bookmark changes are not saved.</source>
        <translation>Le fichier des signets « %1 » n'a pas pu être lu au démarrage et a été laissé tel quel ; les modifications de signets de cette session ne sont pas enregistrées.</translation>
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
        <source>The following Error has occured:<byte value="xd" /><byte value="xd" />"%1"<byte value="xd" /><byte value="xd" />File(s) may be missing or damaged.<byte value="xd" />Correct problem and press "Selected" to Resume.</source>
        <translation>L'erreur suivante s'est produite :<byte value="xd" /><byte value="xd" />« %1 »<byte value="xd" /><byte value="xd" />Des fichiers peuvent manquer ou être endommagés.<byte value="xd" />Corrigez le problème et cliquez sur « Sélection » pour reprendre.</translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation>Effacer l'historique ?</translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation>Effacer toutes les adresses ?</translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation>Désélectionner tous les fichiers ?</translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation>%1 (repris à %2)</translation>
    </message>
    <message>
        <source>Remove Partial File: "%1"?</source>
        <translation>Supprimer le fichier partiel « %1 » ?</translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation>Octets : %1</translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation>Octets : %1/%2</translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation>Début du transfert...</translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation>Réception de l'en-tête...</translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation>Réception des données...</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation>La page %1 dépasse %2 Mio et n'a pas été lue</translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation>Les redirections de ce fichier n'ont pas cessé après %1 essais</translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation>Lecture du fichier...</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s (server busy)...</source>
        <translation>
            <numerusform>Attente de %n s (serveur occupé)...</numerusform>
            <numerusform>Attente de %n s (serveur occupé)...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation>réglages non lus, valeurs par défaut utilisées : %1</translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation>mots de passe enregistrés non lus : %1</translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation>réglages non enregistrés : %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation>réglages non enregistrés, le fichier existant est conservé : %1</translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: "%1" was changed by another program and is no settings file (line %2)</source>
        <translation>réglages non enregistrés, le fichier existant est conservé : « %1 » a été modifié par un autre programme et n'est pas un fichier de réglages (ligne %2)</translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation>réglages enregistrés, mais sans les mots de passe des domaines : %1</translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation>%1 : pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation>%1 : le fichier existe</translation>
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
        <translation>libcurl n'est pas utilisable.</translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation>Aucun fichier de sortie n'a été indiqué.</translation>
    </message>
    <message>
        <source>Cannot create "%1": %2</source>
        <translation>Impossible de créer « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot continue "%1": %2</source>
        <translation>Impossible de poursuivre « %1 » : %2</translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation>Le transfert n'a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation>Le serveur a envoyé plus de %1 Ko d'en-têtes de réponse.</translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation>Impossible d'écrire le fichier de sortie : %1</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>Impossible d'écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation>Fichiers (total : %1, sélectionnés : %2, nouveaux : %3) :</translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation>Liens (total : %1, sélectionnés : %2) :</translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 "%2": %3</source>
        <translation>%1 « %2 » : %3</translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation>impossible d'ouvrir la clé des mots de passe</translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation>impossible d'examiner la clé des mots de passe</translation>
    </message>
    <message>
        <source>the password key "%1" is not a regular file</source>
        <translation>la clé des mots de passe « %1 » n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the password key "%1" belongs to another user</source>
        <translation>la clé des mots de passe « %1 » appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the password key "%1" is open to other users (mode %2, must be 0600)</source>
        <translation>la clé des mots de passe « %1 » est accessible à d'autres utilisateurs (mode %2, 0600 requis)</translation>
    </message>
    <message>
        <source>the password key "%1" has the wrong size</source>
        <translation>la clé des mots de passe « %1 » n'a pas la bonne taille</translation>
    </message>
    <message>
        <source>cannot read the password key "%1"</source>
        <translation>impossible de lire la clé des mots de passe « %1 »</translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation>impossible de créer la clé des mots de passe</translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation>impossible d'écrire la clé des mots de passe</translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation>la bibliothèque de chiffrement ne peut pas être initialisée</translation>
    </message>
    <message>
        <source>there is no password key "%1"</source>
        <translation>il n'y a pas de clé des mots de passe « %1 »</translation>
    </message>
    <message>
        <source>the password key "%1" vanished</source>
        <translation>la clé des mots de passe « %1 » a disparu</translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation>aucune clé des mots de passe n'est disponible</translation>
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
            <numerusform>L'installation la plus récente de Brivv! dans %1 a été annulée. %n autre installation y reste et maintient Brivv! installé ; désinstallez à nouveau pour la supprimer.</numerusform>
            <numerusform>L'installation la plus récente de Brivv! dans %1 a été annulée. %n autres installations y restent et maintiennent Brivv! installé ; désinstallez à nouveau pour les supprimer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation>Désinstaller Brivv!</translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation>
            <numerusform>Brivv! a été installé %n fois dans %1. Annuler l'installation la plus récente ?</numerusform>
            <numerusform>Brivv! a été installé %n fois dans %1. Annuler l'installation la plus récente ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation>Supprimer Brivv! et tous ses composants de %1 ?</translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation>le fichier des signets n'a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>there is no bookmark file "%1"</source>
        <translation>il n'y a pas de fichier des signets « %1 »</translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation>%1 : %2 ; seules les lignes qui précèdent ont été lues</translation>
    </message>
    <message>
        <source>no bookmark or folder at "%1"</source>
        <translation>aucun signet ni dossier à « %1 »</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>"%1" names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation>« %1 » désigne %2 signets ou dossiers : %3 ; indiquez l'un de ces chemins</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a bookmark</source>
        <translation>« %1 » est un dossier, pas un signet</translation>
    </message>
    <message>
        <source>the bookmark "%1" has no address</source>
        <translation>le signet « %1 » n'a pas d'adresse</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l'option %1 demande une valeur</translation>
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
        <translation>bookmarks n'accepte pas d'ADRESSE</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation>l'ADRESSE manque</translation>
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
        <translation>avertissement : --insecure : les certificats ne sont pas vérifiés pour cette exécution ; quiconque se trouve entre vous et le serveur peut lire et modifier ce que vous récupérez</translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation>l'authentification enregistrée a été refusée ; essai de celle de --user</translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation>page %1 : %2</translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation>non essayé : les téléchargements se sont arrêtés avant</translation>
    </message>
    <message>
        <source>Try 'brivv-cli --help' for more information.</source>
        <translation>Saisissez « brivv-cli --help » pour plus d'informations.</translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation>%1 (valeurs par défaut utilisées)</translation>
    </message>
    <message>
        <source>the save-to directory "%1" does not exist</source>
        <translation>le dossier de destination « %1 » n'existe pas</translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation>les identifiants n'ont pas été enregistrés : %1</translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation>authentification demandée par %1, domaine %2 : sans réponse ; les identifiants de la ligne de commande ne valent que pour %3</translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation>Authentification pour l'hôte %1, domaine %2
Nom d'utilisateur : </translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation>Mot de passe pour %1@%2 : </translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation>Brivv! a attendu trop longtemps la réponse du serveur.</translation>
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
        <translation>Usage : brivv-cli COMMANDE [options] ADRESSE
        brivv-cli retry [options] FICHIER
        brivv-cli bookmarks [--format json]
Liste les liens et les fichiers d'une page web, télécharge ses fichiers ou suit ses liens.

Commandes :
  list     récupérer la page ; afficher sa liste de fichiers, puis sa liste de liens
  text     récupérer la page ; afficher son texte
  get      récupérer la page ; télécharger ses nouveaux fichiers (fichiers des types cochés
           pas encore présents dans le dossier de destination)
  follow   récupérer la page ; suivre page par page les liens vers son propre hôte ; puis
           afficher les listes réunies, ou télécharger les fichiers réunis avec --get
  retry    télécharger de nouveau les fichiers d'un rapport (--report) qui ne se sont pas
           terminés par done ou present, avec les options de son exécution, dans son dossier
           de destination ; puis écrire leurs nouveaux résultats dans FICHIER (n'accepte que
           --user, --password-file, --config-dir et -q)
  bookmarks  afficher les signets de la fenêtre de Brivv ($XDG_DATA_HOME/brivv/Bookmark.txt)
  --help, --version

Options (pour cette exécution seulement ; rien de ce qui est donné ici n'est enregistré) :
  -d, --save-to RÉP        le dossier de destination (par défaut : le dernier utilisé par
                           Brivv, sinon votre dossier de téléchargements)
      --all                get : télécharger tous les fichiers des types cochés, même ceux
                           déjà présents ; un fichier existant est conservé et le nouveau
                           reçoit un nom numéroté (« a-0001.zip ») sauf si --overwrite est
                           donné
      --select TEXTE       get : ne télécharger que les fichiers dont le nom, l'adresse ou
                           la description contient TEXTE (sans tenir compte de la casse) ;
                           follow : ne suivre que les liens correspondants
      --get new|all        follow : ensuite, télécharger les fichiers réunis (nouveaux ou
                           tous)
      --types LISTE        les types de fichiers, séparés par des virgules ; un « - »
                           initial indique un type non coché : ZIP,JPG,-GIF (par défaut :
                           les types de fichiers de Brivv)
      --overwrite          un téléchargement peut remplacer un fichier local de même nom
      --accumulate         conserver les listes quand une nouvelle page du même site est
                           affichée
      --show-tags          le texte de la page montre aussi les balises
      --no-linked-images   les images à l'intérieur d'un lien ne sont pas prises comme
                           cibles
      --selected-types-only  les fichiers des types non cochés sont exclus de la liste des
                           fichiers
      --user NOM           répondre à une demande d'authentification avec ce nom
                           d'utilisateur ; le mot de passe vient de --password-file FICHIER,
                           sinon de $BRIVV_PASSWORD, sinon d'une invite ; ces réponses ne
                           valent que pour les authentifications demandées par le schéma,
                           l'hôte et le port de l'ADRESSE
      --password-file FICHIER  le fichier dont la première ligne est le mot de passe
      --on-timeout retry|skip|abort  la réponse quand un serveur cesse de répondre (par
                           défaut : skip)
      --timeout SECONDES   secondes sans réponse avant que --on-timeout s'applique (par
                           défaut : 20)
      --parallel N         télécharger jusqu'à N fichiers, ou récupérer jusqu'à N pages de
                           follow, à la fois, de 1 à 64 (par défaut : le réglage
                           « Téléchargements simultanés », 1 sauf modification) ; vers un
                           serveur qui parle HTTP/2, ils passent comme flux d'une seule
                           connexion, vers tout autre par 8 connexions au plus
      --ca-certificate FICHIER  faire confiance aux certificats de FICHIER (PEM) au lieu de
                           ceux du système (par défaut : le réglage « CACertificateFile »,
                           sinon $SSL_CERT_FILE)
      --ca-directory RÉP   faire confiance aux certificats hachés de RÉP au lieu de ceux du
                           système (par défaut : le réglage, sinon $SSL_CERT_DIR)
      --insecure           accepter n'importe quel certificat pour cette exécution (un
                           avertissement le signale)
      --wait SECONDES      pause entre deux requêtes vers un même hôte, de 0 à 600 (par
                           défaut : 0)
      --cookies FICHIER    envoyer les cookies de FICHIER, un cookies.txt Netscape tel que
                           l'écrivent les modules d'export des navigateurs, là où ils
                           doivent aller (par défaut : le réglage « Fichier de cookies »,
                           aucun s'il n'est pas défini) ; une ligne qui n'est pas un cookie
                           est ignorée avec un avertissement indiquant son numéro. Les
                           cookies que posent les serveurs sont conservés pour l'exécution
      --save-cookies FICHIER  à la fin, écrire tous les cookies de l'exécution dans
                           FICHIER (même format, mode 0600, en remplaçant FICHIER
                           entièrement) ; aussi sans --cookies
      --limit-rate DÉBIT   recevoir au plus DÉBIT octets par seconde, pour tous les
                           téléchargements ensemble : 500, 200k (k = 1024), 1.5M
                           (M = 1024 k) ; 0 pour aucune limite (par défaut : le réglage
                           « Limiter le débit », aucune limite s'il n'est pas défini)
      --config-dir RÉP     le dossier des réglages (par défaut : $XDG_CONFIG_HOME/brivv)
      --format tsv|json    le format des listes (par défaut : tsv) ; bookmarks : json ou la
                           liste indentée (tsv)
      --keep-partial       un téléchargement qui échoue, est annulé (Ctrl+C) ou est ignoré
                           après un dépassement du délai garde ce qui est arrivé sous
                           NOM.part, qu'un get ultérieur poursuivra (par défaut : celui d'un
                           échec est supprimé ; pour Ctrl+C et les fichiers ignorés, la
                           question est posée sur un terminal, et sans terminal il est
                           supprimé)
      --no-resume          get : un fichier dont une exécution précédente a gardé NOM.part
                           est de nouveau téléchargé depuis son premier octet, en remplaçant
                           NOM.part (par défaut : seul le reste est demandé, et ajouté quand
                           le serveur envoie exactement le reste du même fichier ; sinon le
                           téléchargement recommence de lui-même)
      --report FICHIER     get, follow : écrire un rapport de l'exécution dans FICHIER à sa
                           fin (aussi en cas d'annulation, Ctrl+C, ou d'arrêt par un
                           signal) : la commande, ses options, les pages, et chaque fichier
                           avec son résultat (done, present, failed, skipped, cancelled,
                           not tried), la raison et le statut HTTP, en JSON (voir Rapport
                           ci-dessous)
  -q, --quiet              pas d'affichage de la progression

Sortie : list et follow affichent une ligne par entrée :
  file TAB new|present|unchecked TAB nom TAB description TAB adresse
  link TAB - TAB nom TAB description TAB adresse
(une barre oblique inverse s'écrit \\, une TAB \t, un saut de ligne \n, un retour chariot
\r, tout autre octet de 0x00 à 0x1F \xHH, ainsi \x1b pour ESC).
get et follow --get affichent le chemin local complet de chaque fichier téléchargé. Un
téléchargement est écrit sous NOM.part et ne prend son nom que lorsqu'il est arrivé entier
avec le code 200 ; un fichier qui porte son propre nom est donc toujours complet (avec
--overwrite, l'ancien fichier n'est remplacé qu'à ce moment-là).
Les identifiants saisis pour une authentification sont conservés, chiffrés, pour l'exécution
suivante.

Signets : bookmarks affiche une ligne par nœud, indentée de deux espaces par niveau : un
dossier sous la forme de son nom suivi de « / », un signet sous la forme #N (sa place dans
son dossier), une TAB et son adresse, échappée comme ci-dessus. --format json donne
{"bookmarks": [...]} avec les dossiers sous la forme {"type": "folder", "name": ...,
"children": [...]} et les signets sous la forme {"type": "bookmark", "address": ...} ; un
octet qui ne fait pas partie d'un UTF-8 valide représente le caractère de sa valeur
(Latin-1 : l'octet 0xE9 devient U+00E9), la sortie est donc toujours de l'UTF-8 valide.
@CHEMIN remplace l'adresse d'un signet partout où une ADRESSE est demandée :
  brivv-cli list @Bookmarks/News/#2
  brivv-cli get @Bookmarks/News/http://example.org/today.html
CHEMIN descend depuis un dossier de premier niveau, avec « / » entre les parties ; une
partie est le nom d'un dossier, l'adresse d'un signet, ou #N, le N-ième nœud de ce niveau
(#N est toujours une place, jamais un nom). Les noms sont comparés octet par octet et
peuvent contenir « / » : un chemin qui correspond à plus d'un nœud est refusé, avec le
chemin #N de chacun. Une ligne erronée du fichier est signalée sur la sortie d'erreur
standard et les nœuds qui la précèdent sont utilisés. brivv-cli n'écrit jamais le fichier
des signets.

Rapport : un objet JSON {"version": 1, "command": "get" ou "follow", "options": [les
options de l'exécution telles que données], "save_to": le dossier de destination absolu,
"cancelled": true ou false, "pages": [{"address", "outcome", "reason", "status"}],
"entries": [{"name", "address", "local_path", "bytes", "outcome", "reason", "status"}],
"totals": {"entries", "done", "present", "failed", "skipped", "cancelled", "not tried",
"bytes"}}. "status" est le statut HTTP de la dernière réponse (0 : aucune n'est venue) ;
"bytes" est la taille d'un fichier terminé, ou de ce qui en était arrivé. Une version
ultérieure de Brivv qui change le format change "version".

Code de sortie : 0 terminé ; 1 terminé, mais les cookies n'ont pas pu être enregistrés
(--save-cookies) ; 2 mauvaise utilisation ; 3 la page, ou une page suivie, n'a pas pu être
récupérée, a dépassé le délai, a été redirigée à sa deuxième requête ou s'est terminée avec
un code autre que 200 (indiquée sur la sortie d'erreur standard) ; 4 un téléchargement a
échoué, a dépassé le délai ou a été ignoré (les fichiers sont indiqués sur la sortie
d'erreur standard avec la raison) ; 5 annulé (Ctrl+C) ; 6 le fichier des signets est absent
ou illisible ; 7 aucun signet à @CHEMIN ; 8 @CHEMIN correspond à plus d'un nœud ; 9 @CHEMIN
est un dossier ou un signet sans adresse ; 10 bookmarks a affiché les nœuds précédant une
ligne erronée ; 11 le FICHIER de rapport de retry est absent, illisible ou n'est pas un
rapport (la raison est indiquée sur la sortie d'erreur standard), ou le rapport de --report
ou de retry n'a pas pu être écrit.
Rien n'est récupéré après un code de sortie de 6 à 9, ni après un rapport illisible.

Exemple : télécharger les fichiers ZIP d'une liste de répertoire dans ~/zips :
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</translation>
    </message>
    <message>
        <source>retry takes the options of its report; %1 cannot be given to it</source>
        <translation>retry reprend les options de son rapport ; %1 ne peut pas lui être donné</translation>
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
        <translation>
            <numerusform>%n fichier non téléchargé :</numerusform>
            <numerusform>%n fichiers non téléchargés :</numerusform>
        </translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": it is a folder</source>
        <translation>les cookies ne peuvent pas être enregistrés sous « %1 » : c'est un dossier</translation>
    </message>
    <message>
        <source>the cookies cannot be saved as "%1": its folder does not exist</source>
        <translation>les cookies ne peuvent pas être enregistrés sous « %1 » : son dossier n'existe pas</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a report brivv-cli can retry</source>
        <translation>pas un rapport que brivv-cli peut réessayer</translation>
    </message>
    <message>
        <source>its options hold more than the options of a run</source>
        <translation>ses options contiennent plus que les options d'une exécution</translation>
    </message>
    <message>
        <source>the report could not be written</source>
        <translation>le rapport n'a pas pu être écrit</translation>
    </message>
    <message>
        <source>nothing to retry: every file of the report is done or present</source>
        <translation>rien à réessayer : chaque fichier du rapport est terminé ou déjà présent</translation>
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
        <translation>Écrit par :</translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation>L'équipe Brivv!</translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation>Images de :</translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation>Testé par :</translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation>L'aide est en anglais.</translation>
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
        <translation>Saisissez le nom d'utilisateur et le mot de passe pour :</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>Nom d'&amp;utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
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
        <translation>Domaine : %1</translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation>Hôte : %1</translation>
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
        <source>Delete: "%1"?</source>
        <translation>Supprimer « %1 » ?</translation>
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
        <translation>Téléchargé en partie : %1.part est conservé, un téléchargement le poursuit</translation>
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
        <source>The help index "%1" cannot be read.</source>
        <translation>L'index de l'aide « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation>Aide de Brivv!</translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation>%1 Brivv cherche ses pages d'aide dans share/brivv/help à côté du dossier du programme.</translation>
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
        <translation>&amp;Tapez un mot ou une partie de mot :</translation>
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
        <translation>Revenir à l'adresse précédente</translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation>Aller à l'adresse suivante</translation>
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
        <translation>Ad&amp;resse (URL) :</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation>Ouvrir l'adresse</translation>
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
        <translation>Texte HTML seul :</translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation>Dossier de destination :</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Liens :</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers :</translation>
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
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Les réglages n'ont pas pu être enregistrés :<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>No web browser could be started to open "%1".</source>
        <translation>Aucun navigateur web n'a pu être lancé pour ouvrir « %1 ».</translation>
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
        <translation>&amp;Rapport d'exécution...</translation>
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
        <source>The folder "%1" the files were saved to is not there any more.</source>
        <translation>Le dossier « %1 » où les fichiers ont été enregistrés n'existe plus.</translation>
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
        <translation>Extensions de &amp;fichiers :</translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation>&amp;Extension :</translation>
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
        <translation>Afficher les &amp;infos d'en-tête</translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation>Listes de fichiers et de liens</translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation>N'afficher que les types de &amp;fichiers cochés</translation>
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
        <translation>Jouer un &amp;son à la fin :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation>&amp;Téléchargements simultanés :</translation>
    </message>
    <message>
        <source>the system's certificates</source>
        <translation>les certificats du système</translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation>&amp;Certificats (fichier CA) :</translation>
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
        <source>The settings could not be saved:<byte value="xd" />%1</source>
        <translation>Les réglages n'ont pas pu être enregistrés :<byte value="xd" />%1</translation>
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
        <translation>&amp;Fichier de cookies :</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>aucune limite</translation>
    </message>
    <message>
        <source>&amp;Limit rate:</source>
        <translation>&amp;Limiter le débit :</translation>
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
        <translation>Rapport d'exécution</translation>
    </message>
    <message>
        <source>Files: %1 done, %2 present, %3 not downloaded</source>
        <translation>Fichiers : %1 terminés, %2 présents, %3 non téléchargés</translation>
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
        <translation>Progression :</translation>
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
        <source>Unable to delete directory.<byte value="xd" />No Directory Selected.</source>
        <translation>Impossible de supprimer le dossier.<byte value="xd" />Aucun dossier sélectionné.</translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd" />"%1" holds your home directory.</source>
        <translation>Impossible de supprimer le dossier.<byte value="xd" />« %1 » contient votre dossier personnel.</translation>
    </message>
    <message>
        <source>Move the Directory "%1" to the Trash?</source>
        <translation>Mettre le dossier « %1 » à la corbeille ?</translation>
    </message>
    <message>
        <source>Unable to delete directory "%1"</source>
        <translation>Impossible de supprimer le dossier « %1 »</translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation>Aucun fichier sélectionné.</translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation>
            <numerusform>Mettre le fichier sélectionné (%n) à la corbeille ?</numerusform>
            <numerusform>Mettre les fichiers sélectionnés (%n) à la corbeille ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd" />%1</source>
        <translation>Impossible de mettre à la corbeille :<byte value="xd" />%1</translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation>
            <numerusform>Déplacer le fichier sélectionné (%n) ?</numerusform>
            <numerusform>Déplacer les fichiers sélectionnés (%n) ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation>
            <numerusform>Copier le fichier sélectionné (%n) ?</numerusform>
            <numerusform>Copier les fichiers sélectionnés (%n) ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Select "Move To" Location</source>
        <translation>Choisir la destination de « Déplacer vers »</translation>
    </message>
    <message>
        <source>Select "Copy To" Location</source>
        <translation>Choisir la destination de « Copier vers »</translation>
    </message>
    <message>
        <source>Can't Move to the Source Directory</source>
        <translation>Impossible de déplacer vers le dossier source</translation>
    </message>
    <message>
        <source>Can't Copy to the Source Directory</source>
        <translation>Impossible de copier vers le dossier source</translation>
    </message>
    <message>
        <source>The file "%1" exists in "%2".<byte value="xd" />Replace it?</source>
        <translation>Le fichier « %1 » existe dans « %2 ».<byte value="xd" />Le remplacer ?</translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd" />%1</source>
        <translation>Impossible de déplacer :<byte value="xd" />%1</translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd" />%1</source>
        <translation>Impossible de copier :<byte value="xd" />%1</translation>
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
        <translation>&amp;Texte à rechercher :</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Rechercher dans :</translation>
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
        <translation>Options :</translation>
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
        <translation>Impossible de créer le dossier : %1</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation>&amp;Lecteur :</translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation>&amp;Dossiers :</translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation>&amp;Fichiers :</translation>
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
        <source>Done!  Let's Go Brivv!</source>
        <translation>Terminé !  C'est parti avec Brivv!</translation>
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
        <translation>pas un chemin absolu utilisable : %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation>%1 existe et n'est pas un lien ; laissé tel quel</translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation>l'archive d'installation contient un lien dangereux : %1</translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation>%1 existe et n'a pas été installé par ce programme d'installation ; choisissez une autre destination ou supprimez-le</translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation>Brivv! a besoin de bibliothèques partagées qui manquent à ce système : %1.</translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation>Installez-les avec :
    sudo apt install %1
puis relancez le programme d'installation.</translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation>Aucun paquet n'est connu pour %1.</translation>
    </message>
    <message>
        <source>The group "Libraries" brings %1: include it on the components page.</source>
        <translation>Le groupe « Bibliothèques » apporte %1 : incluez-le sur la page des composants.</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>Rien n'a été installé.</translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation>aucune installation de Brivv! n'a été trouvée dans %1</translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation>Installation interrompue par l'utilisateur</translation>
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
        <translation>Ce logiciel n'a pas été correctement installé et ne fonctionnera pas comme il faut si vous essayez de l'utiliser.</translation>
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
        <translation>Il est vivement recommandé de quitter tous les programmes en cours avant de lancer cette installation. Si vous devez fermer des programmes, cliquez sur Annuler pour quitter l'installation, puis fermez les programmes.</translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation>Cliquez sur Suivant pour poursuivre l'installation.</translation>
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
        <translation>Le programme, le programme en terminal, les pages d'aide et le programme de désinstallation. Toujours installé.</translation>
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
        <translation>Copie des fichiers d'installation</translation>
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
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination's lib folder: %1 of %2.</source>
        <translation>Les bibliothèques partagées du composant HTTP (libcurl, libsodium et ce dont elles ont besoin) qui manquent à ce système, installées dans le dossier lib de la destination : %1 sur %2.</translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation>Espace requis : %1    Espace disponible : %2</translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation>Installé dans %1.</translation>
    </message>
</context>
</TS>