<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>HumanSize</name>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left (Hebrew).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a directory with an empty name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists and is not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a temporary file in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot flush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program has kept &quot;%1&quot; locked for %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBookmarkFile</name>
    <message>
        <source>Invalid level (%1) for item &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmark file could not be read; it is left as it is:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmark file &quot;%1&quot; could not be read at start and was left as it is; this run&apos;s bookmark changes are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBrivvController</name>
    <message>
        <source>(Done)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing HTML...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following Link...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivv Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Cancelled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following Error has occured:<byte value="xd"/><byte value="xd"/>&quot;%1&quot;<byte value="xd"/><byte value="xd"/>File(s) may be missing or damaged.<byte value="xd"/>Correct problem and press &quot;Selected&quot; to Resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All URLs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselected Files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (resumed at %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Partial File: &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginning Transfer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving Header...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MiB and was not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The redirects of this file did not end after %1 tries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading File...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBrivvIni</name>
    <message>
        <source>settings not read, defaults used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stored passwords not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings not saved, the existing file is kept: &quot;%1&quot; was changed by another program and is no settings file (line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings saved, but without the realm passwords: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileOps</name>
    <message>
        <source>%1: not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: file exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THttp</name>
    <message>
        <source>A request is still in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libcurl is not usable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output file was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot continue &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent more than %1 KB of reply headers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the output file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TListsModel</name>
    <message>
        <source>Files (Total: %1, Selected: %2, New: %3):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links (Total: %1, Selected: %2):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPasswordProtect</name>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the password key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot examine the password key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password key &quot;%1&quot; is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password key &quot;%1&quot; belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password key &quot;%1&quot; is open to other users (mode %2, must be 0600)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password key &quot;%1&quot; has the wrong size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the password key &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the password key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the password key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the encryption library cannot be initialised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no password key &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password key &quot;%1&quot; vanished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no password key is available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Brivv! was removed from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The newest installation of Brivv! in %1 was undone. %n more installation(s) there remain and keep Brivv! installed; uninstall again to remove them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Uninstall Brivv!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Brivv! was installed %n times in %1. Undo the newest installation?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Brivv! and all of its components from %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv-cli</name>
    <message>
        <source>the bookmark file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no bookmark file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; only the lines before it were read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no bookmark or folder at &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 bookmarks or folders: %3; give one of these paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bookmark &quot;%1&quot; has no address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: brivv-cli COMMAND [options] ADDRESS
       brivv-cli bookmarks [--format json]
Lists a web page&apos;s links and files, downloads its files, or follows its links.

Commands:
  list     retrieve the page; print its file list, then its link list
  text     retrieve the page; print its page text
  get      retrieve the page; download its new files (files of checked types not yet
           in the save-to directory)
  follow   retrieve the page; follow the links of its own host page by page; then print
           the gathered lists, or download the gathered files with --get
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

Exit status: 0 done; 2 wrong usage; 3 the page, or a followed page, could not be retrieved,
timed out, was redirected at its second request, or ended with a code other than 200 (named
on standard error); 4 a download failed, timed out or was skipped (the files are named on
standard error with the reason); 5 cancelled (Ctrl+C); 6 the bookmark file is missing or
cannot be read; 7 no bookmark at @PATH; 8 @PATH fits more than one node; 9 @PATH is a folder
or a bookmark without an address; 10 bookmarks printed the nodes before a bad line.
Nothing is retrieved after an exit status from 6 to 9.

Example: download the ZIP files of a directory listing into ~/zips:
  brivv-cli get --types ZIP -d ~/zips http://example.org/files/
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--get takes new or all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--types takes a comma-separated list such as ZIP,JPG,-GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--on-timeout takes retry, skip or abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--timeout takes a number of seconds from 1 to 86400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--parallel takes a number of downloads from 1 to 64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--wait takes a number of seconds from 0 to 600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format takes tsv or json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bookmarks takes no ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ADDRESS is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one ADDRESS is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--all belongs to get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--get belongs to follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--select belongs to get and follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: --insecure: certificates are not checked in this run; anyone between you and the server can read and change what you fetch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stored login was refused; trying the one of --user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not tried: the downloads stopped before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;brivv-cli --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (using defaults)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the save-to directory &quot;%1&quot; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the credentials were not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login asked by %1, realm %2: not answered; the credentials of the command line are for %3 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login for host %1, realm %2
Username: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for %1@%2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software from the Brivv! makers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Brivv! Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tested by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help is in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TAuthenticateDlg</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Username and Password for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realm: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TBookmarksDlg</name>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete: &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TEntryListModel</name>
    <message>
        <source>Downloading now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New, partly downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly downloaded: %1.part is kept, a download continues it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::THelpViewer</name>
    <message>
        <source>The help index &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivv! Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Brivv looks for its help pages in share/brivv/help beside the folder of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type a word or a part of one:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::THistoryDlg</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TMainForm</name>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Back to the Previous URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fo&amp;ward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Foward to the Next URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get New Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Selected Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selec&amp;ted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow All Selected Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow All Local Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Location (URL):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go! to URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear URLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Text Only:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Brivv!</source>
        <comment>File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Web &amp;Browser...</source>
        <comment>File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>File menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Links...</source>
        <comment>Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Files...</source>
        <comment>Edit menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;istory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>History menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>History menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <comment>History menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <comment>History menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boo&amp;kmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>Bookmarks menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <comment>Bookmarks menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>Help menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyword Search</source>
        <comment>Help menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>Help menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>address box menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>address box menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>address box menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>address box menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>address box menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>link list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>link list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow &amp;Selected Links</source>
        <comment>link list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow &amp;All Links</source>
        <comment>link list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>link list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>file list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Foward</source>
        <comment>file list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get &amp;New Files</source>
        <comment>file list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get &amp;Selected Files</source>
        <comment>file list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get &amp;All Files</source>
        <comment>file list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deselect Files</source>
        <comment>file list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file list menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be started to open &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TMessageBox</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TOptionsDlg</name>
    <message>
        <source>Brivv Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File Type Extensions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite Files of Same Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Text Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Header &amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File/Link Boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Selected &amp;File Types Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Linked Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Accumulate Links and Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivv Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize Window When Brivving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Window When Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bark When Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play &amp;Sound When Done:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Downloads at once:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Certificates (CA file):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivv!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates (CA file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds (*.wav *.WAV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound file not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TSaveToPanes</name>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Done)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create Directory</source>
        <comment>file pane menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move To...</source>
        <comment>file pane menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy To...</source>
        <comment>file pane menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <comment>file pane menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>file pane menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create Directory...</source>
        <comment>directory pane menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Directory...</source>
        <comment>directory pane menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <comment>directory pane menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd"/>No Directory Selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete directory.<byte value="xd"/>&quot;%1&quot; holds your home directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the Directory &quot;%1&quot; to the Trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete directory &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Files Selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move the Selected Files (%n) to the Trash?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to move to the Trash:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move Selected Files (%n)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy Selected Files (%n)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Select &quot;Move To&quot; Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &quot;Copy To&quot; Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t Move to the Source Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t Copy to the Source Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists in &quot;%2&quot;.<byte value="xd"/>Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to move:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to copy:<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TSearchDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to &amp;Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ile List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;URL List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect &amp;All Before Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;ink List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TSelectDirDlg</name>
    <message>
        <source>New Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create Directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;irectories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TSplashFm</name>
    <message>
        <source>Creating Main Form...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Setup File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Brivv...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done!  Let&apos;s Go Brivv!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating About Form...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::TTimeoutDlg</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivv! has timeout waiting for the server to respond.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&amp;Skip (%n secs)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>brivv::setup::Installer</name>
    <message>
        <source>not a usable absolute path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists and is not a link; left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the installation archive holds an unsafe link: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists and was not installed by this setup program; choose another destination or remove it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivv! needs shared libraries that this system lacks: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install them with:
    sudo apt install %1
then run the setup program again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No package is known for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group &quot;Libraries&quot; brings %1: include it on the components page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no installation of Brivv! was found in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::setup::TForm1</name>
    <message>
        <source>Installation aborted by the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivv! harvests the files of web pages.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brivv::setup::TSetupWizard</name>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivv! Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The software has been properly installed. You may start the software by clicking on the icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This software has not been properly installed and will not work correctly if you try to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program will install the software on your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is strongly recommended that you exit all Windows programs before running this setup. If you need to close any programs, click Cancel to quit the setup and then close the programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Next to continue with the installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select components to install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the components you want to install, clear the components you do not want to install. Double click on a group to see all of its subgroups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program, the terminal program, the help pages and the uninstaller. Always installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying installation files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shared libraries of the HTTP component (libcurl, libsodium and what they need) that this system lacks, installed in the destination&apos;s lib folder: %1 of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space required: %1    Space available: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
