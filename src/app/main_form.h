#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/qt_event_loop.h"
#include "app/shell_launcher.h"
#include "engine/run_report.h"
#include "engine/view.h"
#include "saveto/qt/save_to_hooks.h"
#include "settings/brivv_ini.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QToolButton;

namespace brivv {

class TBrivvController;
class TDogAnimation;
class TEntryListView;
class TSaveToPanes;
class TSearchDlg;
class TSoundPlayer;
class TSplashFm;
class TAboutBox;
class TBookmarksDlg;
class TDesktopNotifier;

// The main window: shows the controller's state and forwards the user's commands to it. It
// owns the controller (and through it the engine, the lists, the URL list and the history),
// the settings store and the save-to panes.
class TMainForm : public QMainWindow, public TBrivvView {
  Q_OBJECT

 public:
  // args: the command line after the program name; its first entry, if any, is the address
  // shown at start. splash receives the start's status texts while it exists.
  TMainForm(const QStringList& args, TSettingsPaths paths, QPointer<TSplashFm> splash = {},
            QWidget* parent = nullptr);
  ~TMainForm() override;

  // Saves the save-to directory, the address list and the typed address with every other
  // setting; runs once (on destruction at the latest).
  void FormDestroy();
  void Exit1Click();
  // A signal (logout, kill, shutdown) closes the window as Exit does, without a question that
  // could hold the logout up: a running batch is cancelled as Cancel cancels it, its partial
  // files removed but those the user kept earlier, and the settings are written.
  void CloseOnSignal();
  void Refresh1Click();
  void About1Click();
  void DeselectAllFilesSBClick();
  // Select Links / Select Files: select the entries that contain the select dialog's text.
  void Select1Click();
  void SelectFiles1Click();
  void SpeedButton1Click();
  void MIClearHistoryClick();
  void MIMoreHistoryClick();
  void HistoryMenuClick(QAction* entry);
  void URLsChange();
  void MIBookmarksAddClick();
  void Edit1Click();
  void RebuildBookmarksMenu();
  void AddBookmarkMenuItems(QMenu* menu, const struct TBookmarkNode* folder);
  void BookmarkMenuClick(QAction* entry);
  TBookmarksDlg& BookmarksDlg() { return *m_bookmarks; }
  void SetAboutBox(TAboutBox* about);
  // The options dialog on the first page, or on the page in the tag of the menu item clicked.
  void Options2Click();
  void MILinkPropertiesClick(int tag);
  // File > Run Report...: the last download queue's report; its Retry Failed downloads the
  // files that did not arrive again, into the save-to directory the queue wrote to.
  void RunReport1Click();
  TDesktopNotifier& Notifier() { return *m_notifier; }
  // Help > Contents and Keyword Search.
  void Contents1Click();
  void KeywordSearch1Click();
  // The address box's clipboard commands (Edit menu, Ctrl+C / Ctrl+V anywhere in the window,
  // the address box's pop-up menu).
  void MIEditCopyClick();
  void MIEditPasteClick();
  void MIEditSelectAllClick();
  // File > Open Web Browser... and New Brivv!
  void StartBrowser1Click();
  void NewBrivv1Click();
  // Replaces the desktop's handlers (tests record what would be opened or started).
  void SetShell(std::unique_ptr<TShellLauncher> shell) { m_shell = std::move(shell); }
  // The link-height ratio: the link group's share of the link/file panel's height.
  double LinkHeightRatio() const { return m_linkHeightRatio; }

  TBrivvController& Controller() { return *m_controller; }
  TBrivvIni& Settings() { return m_settings; }
  TSaveToPanes& SaveToPanes() { return *m_panes; }
  TSearchDlg* SearchDlg() const { return m_searchDlg; }
  TQtEventLoop& EventLoop() { return m_loop; }

  // Answers message boxes instead of the user when set (tests, screenshots).
  std::function<TModalResult(TMessageKind, const QString&, TPaneButtons)> MessageOverride;
  // Every message box text shown, in order (texts as the program writes them).
  std::vector<QString> MessagesShown;
  // Every warning shown, in order.
  std::vector<QString> WarningsShown;

  // TBrivvView
  void SetStatusText(int panel, const std::string& text) override;
  std::string AddressText() override;
  void SetAddressText(const std::string& text) override;
  void UrlListAppended(const std::string& address) override;
  void UrlListCleared() override;
  void ClearMemo() override;
  void AppendMemoText(const std::string& text) override;
  void EnableGetNewFiles(bool on) override;
  void EnableGetSelectedFiles(bool on) override;
  void EnableGetAllFiles(bool on) override;
  void EnableDeselectFiles(bool on) override;
  void EnableFollowAllLinks(bool on) override;
  void EnableFollowSelectedLinks(bool on) override;
  void EnableHistoryCommands(bool back, bool forward) override;
  void HistoryChanged() override;
  void EnableCancel(bool on) override;
  void EnableGo(bool on) override;
  void SetFileCountsCaption(const std::string& text) override;
  void SetLinkCountsCaption(const std::string& text) override;
  void SetProgress(int minimum, int maximum, int position) override;
  void SetApplicationTitle(const std::string& title) override;
  void SetFileLabel(const std::string& text) override;
  void SetDogRunning(bool running) override;
  void MinimizeApplication() override;
  void RestoreApplication() override;
  void PlayBark() override;
  void PlayWaveFile(const std::string& path) override;
  void BatchEnded(const TBatchEnd& end) override;
  void RereadFilePane() override;
  void ShowWarning(const std::string& text) override;
  TModalResult ShowMessage(TMessageKind kind, const std::string& text,
                           TMessageButtons buttons) override;
  TModalResult ShowLoginDialog(const std::string& realm, const std::string& site,
                               std::string& userName, std::string& password) override;
  TModalResult ShowTimeoutDlg(int seconds) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWidgets();
  void buildMenus();
  void connectCommands();
  void FormCreate(const QStringList& args);
  void FormShow();
  void FormResize();
  void LinkFileSplitterMoved();
  void Panel9Resize();
  void fitBytesPanel(const QString& text);
  void applyMinimumFrameSize();
  void applyDesignSize();
  QSize designSize() const;
  TModalResult message(TMessageKind kind, const QString& text, TPaneButtons buttons);
  QToolButton* speedButton(const char* name, const QString& caption, const QString& hint,
                           QWidget* parent);
  QAction* action(const char* name, const QString& caption);
  void setGroup(const std::vector<QObject*>& members, bool on);
  void selectByText(bool links);
  void finishCloseOnSignal();

  TSettingsPaths m_paths;
  TBrivvIni m_settings;
  std::string m_saveLocationAtStart;  // what the settings gave the panes at the start
  TQtEventLoop m_loop;
  TSaveToHooks m_hooks;
  QPointer<TSplashFm> m_splash;
  QPointer<TAboutBox> m_aboutBox;
  QPointer<QMessageBox> m_warningBox;  // the last warning, open beside the window
  bool m_shown = false;
  bool m_destroyed = false;
  bool m_closingOnSignal = false;
  double m_linkHeightRatio = 121.0 / 243.0;
  int m_bytesPanelWidth = 0;
  bool m_frameKnown = false;
  bool m_resizing = false;
  QSize m_sizeAtCreation;
  std::unique_ptr<TShellLauncher> m_shell = std::make_unique<TDesktopShell>();
  // The address box's text as the engine gave it, and as it is shown.
  std::string m_addressBytes;
  QString m_addressShown;

  // Controls, named as the window's design names them.
  QToolButton* HistoryBackSB;
  QToolButton* HistoryForwardSB;
  QToolButton* GetNewFilesSB;
  QToolButton* GetSelectedFilesSB;
  QToolButton* GetAllFilesSB;
  QToolButton* DeselectAllFilesSB;
  QToolButton* FollowSelectedLinksSB;
  QToolButton* FollowAllLinksSB;
  QToolButton* SaveToBtn;
  QToolButton* OptionsSB;
  QWidget* Panel9;
  QComboBox* URLs;
  QToolButton* GoButton;
  QToolButton* CancelBtn;
  QToolButton* SpeedButton1;
  TDogAnimation* DogRun;
  QPlainTextEdit* Memo1;
  QSplitter* Splitter1;
  QSplitter* LinkFileSplitter;
  QWidget* LinkFilePanel;
  QGroupBox* LinkViewBox;
  QGroupBox* FileViewBox;
  TEntryListView* LinkView;
  TEntryListView* FileView;
  TSaveToPanes* m_panes;
  QLabel* m_statusPanels[3];
  std::map<std::string, QAction*> m_actions;
  TSoundPlayer* m_sound;
  TDesktopNotifier* m_notifier;
  // The last download queue's report and the save-to directory it wrote to.
  std::vector<TReportEntry> m_lastReport;
  std::string m_lastReportSaveTo;
  TSearchDlg* m_searchDlg;
  QMenu* m_bookmarksMenu = nullptr;
  TBookmarksDlg* m_bookmarks = nullptr;

  std::unique_ptr<TBrivvController> m_controller;
};

}  // namespace brivv
