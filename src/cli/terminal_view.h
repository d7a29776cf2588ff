#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "cli/cli_options.h"
#include "engine/view.h"

namespace brivv {

// The controller's view in a terminal: messages go to standard error and count as OK, questions
// are answered from the command line (or a prompt on the terminal), and a one-line progress
// display is drawn on standard error when it is a terminal.
class TTerminalView : public TBrivvView {
 public:
  explicit TTerminalView(const TCliOptions& options);
  ~TTerminalView() override;

  // Clears the progress line (before anything else is written to the terminal).
  void ClearProgress();
  // Bytes done and total of the transfer in flight, for the progress line.
  void NoteBytes(long long done, long long total);
  void SetInteractiveQuestions(bool on) { m_interactive = on; }
  // The credentials of the command line (--user, --password-file, BRIVV_PASSWORD) answer only
  // logins asked by addressOrigin; challengeOrigin tells the origin of the login being asked.
  void SetLoginOrigins(std::string addressOrigin, std::function<std::string()> challengeOrigin);

  void SetStatusText(int panel, const std::string& text) override;
  std::string AddressText() override { return m_address; }
  void SetAddressText(const std::string& text) override { m_address = text; }
  void UrlListAppended(const std::string&) override {}
  void UrlListCleared() override {}
  void ClearMemo() override { m_memo.clear(); }
  void AppendMemoText(const std::string& text) override { m_memo += text; }
  void EnableGetNewFiles(bool) override {}
  void EnableGetSelectedFiles(bool) override {}
  void EnableGetAllFiles(bool) override {}
  void EnableDeselectFiles(bool) override {}
  void EnableFollowAllLinks(bool) override {}
  void EnableFollowSelectedLinks(bool) override {}
  void EnableHistoryCommands(bool, bool) override {}
  void HistoryChanged() override {}
  void EnableCancel(bool) override {}
  void EnableGo(bool) override {}
  void SetFileCountsCaption(const std::string&) override {}
  void SetLinkCountsCaption(const std::string&) override {}
  void SetProgress(int minimum, int maximum, int position) override;
  void SetApplicationTitle(const std::string& title) override;
  void SetFileLabel(const std::string& text) override;
  void SetDogRunning(bool) override {}
  void MinimizeApplication() override {}
  void RestoreApplication() override {}
  void PlayBark() override {}
  void PlayWaveFile(const std::string&) override {}
  void RereadFilePane() override {}
  TModalResult ShowMessage(TMessageKind kind, const std::string& text,
                           TMessageButtons buttons) override;
  TModalResult ShowErrorMessage(const std::string& text, const std::string& description) override;
  void ShowWarning(const std::string& text) override;
  TModalResult ShowLoginDialog(const std::string& realm, const std::string& site,
                               std::string& userName, std::string& password) override;
  TModalResult ShowTimeoutDlg(int seconds) override;

  const std::string& Memo() const { return m_memo; }
  // True once a login was answered with credentials typed or given on the command line.
  bool CredentialsEntered() const { return m_credentialsEntered; }
  // How many login questions came (answered or not).
  int LoginQuestions() const { return m_loginQuestions; }

 private:
  // Draws the status line, at most every 100 ms unless `force`.
  void DrawProgress(bool force = false);
  std::optional<std::string> PasswordFromOptions();
  bool CredentialsOnCommandLine() const;

  const TCliOptions& m_options;
  bool m_progressOn;
  bool m_interactive;
  bool m_progressShown = false;
  bool m_credentialsEntered = false;
  int m_loginQuestions = 0;
  std::string m_addressOrigin;
  std::function<std::string()> m_challengeOrigin;
  std::string m_address;
  std::string m_memo;
  std::string m_label;
  std::string m_percent;
  std::string m_waiting;  // the wait for a busy server under way, shown instead of the bytes
  long long m_bytesDone = 0;
  long long m_bytesTotal = 0;
  long long m_rateBase = 0;
  std::chrono::steady_clock::time_point m_rateStart;
  std::chrono::steady_clock::time_point m_lastDraw;
};

// Reads a line from the controlling terminal, without echo when asked; nothing when there is
// no terminal.
std::optional<std::string> PromptOnTerminal(const std::string& prompt, bool echo);

}  // namespace brivv
