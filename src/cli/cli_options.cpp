/*
 * Turns brivv-cli's arguments into a TCliOptions and holds its usage text. ParseCliOptions walks
 * the arguments once: an option takes its value from the argument after it, any other word is
 * gathered as positional, and the first positional word is the command. Options that shape what a
 * run does are also copied, as given, into RunOptions; after the walk, the command decides which
 * of the gathered options and positional words it accepts. Every failure leaves a message in error
 * and returns std::nullopt, while --help and --version return as soon as they are met.
 */
#include "cli/cli_options.h"

#include <cstdlib>

#include "base/text.h"
#include "base/translate.h"
#include "settings/brivv_ini.h"

namespace brivv {
namespace {

// Splits a --types value at commas into upper-cased types, a leading "-" marking an unchecked one.
// Example: "zip,-gif" gives ("ZIP", checked) and ("GIF", unchecked). An empty item, "-" alone, or
// an item holding ";", CR or LF makes it false; types read before a bad item stay in types, and
// duplicates are kept.
bool ParseTypes(const std::string& list, std::vector<std::pair<std::string, bool>>& types) {
  std::size_t start = 0;
  // The <= lets the loop look at the empty item after a trailing comma, so "ZIP," is refused, and
  // an empty list gives one empty item and is refused too.
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    std::string item = list.substr(start, comma - start);
    bool checked = true;
    if (!item.empty() && item[0] == '-') {
      checked = false;
      item.erase(0, 1);
    }
    if (item.empty() || item.find_first_of(";\r\n") != std::string::npos) return false;
    // Only ASCII letters are upper-cased, so "jpg" becomes "JPG" and other bytes stay as they are.
    types.emplace_back(AsciiUpperCopy(item), checked);
    start = comma + 1;
  }
  return !types.empty();
}

}  // namespace

// The macro leaves the text as it is and only marks it for the catalogues under "brivv-cli", so
// the English text comes back untranslated. The options, commands and exit statuses 6 to 10 it
// lists must agree with ParseCliOptions and TBookmarkExit.
const char* CliUsage() {
  return BRIVV_TRANSLATE_NOOP("brivv-cli", R"(Usage: brivv-cli COMMAND [options] ADDRESS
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
)");
}

// Options may come before, between or after the positional words, and a later option of the same
// kind replaces the earlier value. The checks of which command an option belongs to can only run
// after the walk, since "--all get ADDRESS" names the command after the option.
std::optional<TCliOptions> ParseCliOptions(const std::vector<std::string>& args,
                                           std::string& error) {
  TCliOptions o;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The option's first argument, so that an option and its value both go into RunOptions.
    const std::size_t optionStart = i;
    // Stays true for options that shape the run; set false for the save-to directory, login,
    // settings directory, output format, report file, quiet mode and positional words, which retry
    // accepts or checks on their own.
    bool runOption = true;
    // Takes the next argument as the value and moves i past it, so a value is never read as an
    // option: "--select -x" selects "-x". With no argument left, the error names the option.
    const auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = FillArgs(Translate("brivv-cli", "option %1 needs a value"), {a});
        return false;
      }
      out = args[++i];
      return true;
    };
    // The option's value as a whole number from low to high; otherwise `wrong` is the error.
    const auto number = [&](int& out, long low, long high, const char* wrong) {
      std::string text;
      if (!value(text)) return false;
      char* end = nullptr;
      // strtol skips leading blanks and takes a sign, so " 5" and "+5" pass; "8x" leaves end at
      // "x" and is refused; an empty text would pass the end test, hence text.empty(); a number
      // too big for long comes back as LONG_MAX and fails the range test.
      const long n = std::strtol(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0' || n < low || n > high) {
        // wrong is an English text marked with BRIVV_TRANSLATE_NOOP where it is passed; it is
        // looked up only now.
        error = Translate("brivv-cli", wrong);
        return false;
      }
      out = static_cast<int>(n);
      return true;
    };
    std::string v;
    // --help and --version end the walk at once: arguments after them are not looked at, and no
    // command is needed.
    if (a == "--help" || a == "-h") {
      o.Command = TCliCommand::Help;
      return o;
    } else if (a == "--version") {
      o.Command = TCliCommand::Version;
      return o;
    } else if (a == "-d" || a == "--save-to") {
      // -d stays out of RunOptions; retry refuses it with a message of its own below.
      if (!value(o.SaveTo)) return std::nullopt;
      runOption = false;
    } else if (a == "--all") {
      o.All = true;
    } else if (a == "--select") {
      if (!value(v)) return std::nullopt;
      // Select is tested below for presence, not for text, so an empty TEXT still counts as given.
      o.Select = v;
    } else if (a == "--get") {
      if (!value(v)) return std::nullopt;
      if (v != "new" && v != "all") {
        error = Translate("brivv-cli", "--get takes new or all");
        return std::nullopt;
      }
      o.GetAfterFollow = v;
    } else if (a == "--types") {
      if (!value(v)) return std::nullopt;
      std::vector<std::pair<std::string, bool>> types;
      if (!ParseTypes(v, types)) {
        error = Translate("brivv-cli", "--types takes a comma-separated list such as ZIP,JPG,-GIF");
        return std::nullopt;
      }
      // A later --types replaces the whole list rather than adding to it.
      o.Types = std::move(types);
    } else if (a == "--overwrite") {
      o.Overwrite = true;
    } else if (a == "--accumulate") {
      o.Accumulate = true;
    } else if (a == "--show-tags") {
      o.ShowTags = true;
    } else if (a == "--no-linked-images") {
      o.NoLinkedImages = true;
    } else if (a == "--selected-types-only") {
      o.SelectedTypesOnly = true;
    } else if (a == "--user") {
      if (!value(v)) return std::nullopt;
      // The login options stay out of RunOptions, so retry accepts them.
      o.User = v;
      runOption = false;
    } else if (a == "--password-file") {
      if (!value(o.PasswordFile)) return std::nullopt;
      runOption = false;
    } else if (a == "--on-timeout") {
      if (!value(v)) return std::nullopt;
      if (v == "retry") {
        o.OnTimeout = TTimeoutAnswer::Retry;
      } else if (v == "skip") {
        o.OnTimeout = TTimeoutAnswer::Skip;
      } else if (v == "abort") {
        o.OnTimeout = TTimeoutAnswer::Abort;
      } else {
        error = Translate("brivv-cli", "--on-timeout takes retry, skip or abort");
        return std::nullopt;
      }
    } else if (a == "--timeout") {
      // --timeout takes 1 to 86400 seconds, one day; --parallel and --wait below differ only in
      // range and message.
      if (!number(o.TimeoutSeconds, 1, 86400,
                  BRIVV_TRANSLATE_NOOP("brivv-cli",
                                       "--timeout takes a number of seconds from 1 to 86400")))
        return std::nullopt;
    } else if (a == "--parallel") {
      if (!number(o.Parallel, 1, 64,
                  BRIVV_TRANSLATE_NOOP("brivv-cli",
                                       "--parallel takes a number of downloads from 1 to 64")))
        return std::nullopt;
    } else if (a == "--ca-certificate") {
      if (!value(o.CaFile)) return std::nullopt;
    } else if (a == "--ca-directory") {
      if (!value(o.CaDirectory)) return std::nullopt;
    } else if (a == "--insecure") {
      o.Insecure = true;
    } else if (a == "--cookies") {
      if (!value(v)) return std::nullopt;
      o.CookiesFile = v;
    } else if (a == "--save-cookies") {
      if (!value(o.SaveCookiesFile)) return std::nullopt;
      // An empty FILE is refused here, unlike -d or --report, whose emptiness the later checks
      // read as not given.
      if (o.SaveCookiesFile.empty()) {
        error = Translate("CliOptions", "--save-cookies takes a file name");
        return std::nullopt;
      }
    } else if (a == "--limit-rate") {
      if (!value(v)) return std::nullopt;
      // A RATE whose ParseRate result tests false is refused with the forms it takes.
      o.LimitRate = TBrivvIni::ParseRate(v);
      if (!o.LimitRate) {
        error = Translate("CliOptions",
                          "--limit-rate takes bytes per second, such as 500, 200k or 1.5M");
        return std::nullopt;
      }
    } else if (a == "--wait") {
      if (!number(
              o.WaitSeconds, 0, 600,
              BRIVV_TRANSLATE_NOOP("brivv-cli", "--wait takes a number of seconds from 0 to 600")))
        return std::nullopt;
    } else if (a == "--config-dir") {
      if (!value(o.ConfigDir)) return std::nullopt;
      runOption = false;
    } else if (a == "--format") {
      if (!value(v)) return std::nullopt;
      if (v != "tsv" && v != "json") {
        error = Translate("brivv-cli", "--format takes tsv or json");
        return std::nullopt;
      }
      // --format stays out of RunOptions, so it may also be given to retry.
      o.Json = v == "json";
      runOption = false;
    } else if (a == "--keep-partial") {
      o.KeepPartial = true;
    } else if (a == "--no-resume") {
      o.NoResume = true;
    } else if (a == "--report") {
      if (!value(o.ReportFile)) return std::nullopt;
      runOption = false;
    } else if (a == "-q" || a == "--quiet") {
      o.Quiet = true;
      runOption = false;
    } else if (a == "--") {
      positional.insert(positional.end(), args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    } else if (a.size() > 1 && a[0] == '-') {
      error = FillArgs(Translate("brivv-cli", "unknown option %1"), {a});
      return std::nullopt;
    } else {
      positional.push_back(a);
      runOption = false;
    }
    // The option and any value go in as given: "--types zip" adds both words, not "ZIP".
    if (runOption) {
      o.RunOptions.insert(o.RunOptions.end(), args.begin() + static_cast<long>(optionStart),
                          args.begin() + static_cast<long>(i) + 1);
    }
  }
  if (positional.empty()) {
    error = Translate("brivv-cli", "a command is missing");
    return std::nullopt;
  }
  const std::string& command = positional[0];
  if (command == "list") {
    o.Command = TCliCommand::List;
  } else if (command == "text") {
    o.Command = TCliCommand::Text;
  } else if (command == "get") {
    o.Command = TCliCommand::Get;
  } else if (command == "follow") {
    o.Command = TCliCommand::Follow;
  } else if (command == "retry") {
    o.Command = TCliCommand::Retry;
    // The report carries the run's options; here only who logs in and how progress shows.
    if (!o.RunOptions.empty()) {
      error = FillArgs(
          Translate("brivv-cli", "retry takes the options of its report; %1 cannot be given to it"),
          {o.RunOptions.front()});
      return std::nullopt;
    }
    // -d and --report stay out of RunOptions, so they get this message instead of the one above.
    if (!o.SaveTo.empty() || !o.ReportFile.empty()) {
      error = Translate("brivv-cli",
                        "retry saves into the folder its report names, and rewrites that report");
      return std::nullopt;
    }
    if (positional.size() != 2) {
      error = positional.size() < 2 ? Translate("brivv-cli", "the report FILE is missing")
                                    : Translate("brivv-cli", "only one report FILE is taken");
      return std::nullopt;
    }
    // retry returns here, before the ADDRESS and belongs-to checks; its one word after the command
    // is the report FILE, kept in ReportFile as the report to read and rewrite.
    o.ReportFile = positional[1];
    return o;
  } else if (command == "bookmarks") {
    // bookmarks returns here too, before the checks below, which hold only for list, text, get and
    // follow.
    o.Command = TCliCommand::Bookmarks;
    if (positional.size() > 1) {
      error = Translate("brivv-cli", "bookmarks takes no ADDRESS");
      return std::nullopt;
    }
    return o;
  } else {
    error = FillArgs(Translate("brivv-cli", "unknown command %1"), {command});
    return std::nullopt;
  }
  // Exactly one ADDRESS follows the command; it is stored as given, "@" paths included.
  if (positional.size() != 2) {
    error = positional.size() < 2 ? Translate("brivv-cli", "the ADDRESS is missing")
                                  : Translate("brivv-cli", "only one ADDRESS is taken");
    return std::nullopt;
  }
  o.Address = positional[1];
  // --all belongs only to get, --get only to follow, --select to get and follow; each test is on
  // the option's presence, not its value.
  if (o.All && o.Command != TCliCommand::Get) {
    error = Translate("brivv-cli", "--all belongs to get");
    return std::nullopt;
  }
  if (o.GetAfterFollow && o.Command != TCliCommand::Follow) {
    error = Translate("brivv-cli", "--get belongs to follow");
    return std::nullopt;
  }
  if (o.Select && o.Command != TCliCommand::Get && o.Command != TCliCommand::Follow) {
    error = Translate("brivv-cli", "--select belongs to get and follow");
    return std::nullopt;
  }
  // Here --report names the report to write; for retry the FILE was the report to read, handled
  // above.
  if (!o.ReportFile.empty() && o.Command != TCliCommand::Get && o.Command != TCliCommand::Follow) {
    error = Translate("brivv-cli", "--report belongs to get and follow");
    return std::nullopt;
  }
  return o;
}

}  // namespace brivv
