#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brivv {

enum class TCliCommand { None, List, Text, Get, Follow, Retry, Bookmarks, Help, Version };
enum class TTimeoutAnswer { Retry, Skip, Abort };

// Everything the command line says. Options apply to this run only; nothing is saved.
struct TCliOptions {
  TCliCommand Command = TCliCommand::None;
  std::string Address;
  std::string SaveTo;
  bool All = false;
  std::optional<std::string> Select;
  std::optional<std::string> GetAfterFollow;                       // "new" or "all"
  std::optional<std::vector<std::pair<std::string, bool>>> Types;  // type, checked
  bool Overwrite = false;
  bool Accumulate = false;
  bool ShowTags = false;
  bool NoLinkedImages = false;
  bool SelectedTypesOnly = false;
  std::optional<std::string> User;
  std::string PasswordFile;
  TTimeoutAnswer OnTimeout = TTimeoutAnswer::Skip;
  int TimeoutSeconds = 0;  // 0: the program's own (20 seconds)
  int Parallel = 0;        // downloads at once; 0: the setting's
  int WaitSeconds = -1;    // the pause between requests to one host; -1: the setting's
  std::string ConfigDir;
  bool Json = false;
  bool Quiet = false;
  bool KeepPartial = false;  // a failed, cancelled or skipped download keeps its ".part" file
  bool NoResume = false;     // a kept ".part" file is replaced, not continued
  std::string CaFile;        // certificates to trust instead of the system's; empty: the setting
  std::string CaDirectory;
  bool Insecure = false;  // any certificate is accepted, for this run
  std::optional<std::string> CookiesFile;  // the cookies to send; nothing: the setting's file
  std::string SaveCookiesFile;             // where the jar goes at the end; empty: nowhere
  std::optional<int> LimitRate;            // bytes per second, 0 none; nothing: the setting
  std::string ReportFile;  // get, follow: the run's report is written here; retry: the report
  // The options that shape what a run fetches and how, as given: what a run's report keeps for
  // its retry (not where it saves, nor who logs in, nor how it shows its progress).
  std::vector<std::string> RunOptions;
};

// Parses argv[1..]; on a usage error returns nothing and sets error to a one-line reason.
std::optional<TCliOptions> ParseCliOptions(const std::vector<std::string>& args,
                                           std::string& error);

const char* CliUsage();

}  // namespace brivv
