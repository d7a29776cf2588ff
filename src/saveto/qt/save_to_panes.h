#pragma once

#include <QWidget>

#include "saveto/qt/save_to_hooks.h"
#include "saveto/save_to_dir.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QSplitter;
class QTimer;

namespace brivv {

class TDriveComboBox;
class TDirectoryListBox;
class TFileListBox;
class TPathLabel;

// The content of the group "Save To Location:": DirLabel, the directory pane over the file
// pane, and a bottom strip with the drive box, "Progress:", FileLabel and FProgressBar. The
// directory pane's open directory is the save-to directory, which the engine reads through
// TSaveToDir (a snapshot of its file names kept in step with the pane).
class TSaveToPanes : public QWidget, public TSaveToDir {
  Q_OBJECT

 public:
  TSaveToPanes(TSaveToHooks& hooks, QWidget* parent = nullptr);
  ~TSaveToPanes() override;

  // Opens directory in the directory pane (and so in the file pane and DirLabel); false when
  // it is not a readable directory, in which case nothing changes.
  bool OpenDirectory(const QString& directory);
  QString Directory() const;

  // Re-reads the file pane soon: requests within 200 ms make one read (longer for a directory
  // that takes long to read: at most a tenth of the time goes into reading), so a batch of
  // files does not re-read the directory once per file.
  void RereadFilePane();
  // Re-reads both panes from the disk now.
  void Refresh();
  // Runs a pending re-read now (tests and shutdown).
  void FlushReread();

  // Commands.
  void SaveToBtnClick();
  void CreateDirectory1Click();
  void DeleteSelectedDirectory();
  void DeleteSelectedFiles();
  void MoveOrCopySelectedFiles(bool move);
  void EnableFileCommands(bool enabled);
  void FileListBoxDblClick();

  // TSaveToDir
  const std::string& Path() const override { return m_snapshot.Path(); }
  bool HasFile(const std::string& name) const override { return m_snapshot.HasFile(name); }
  void NoteFileAdded(const std::string& name) override;
  void NoteFileRemoved(const std::string& name) override;
  void Rescan() override { FlushReread(); }

  TDirectoryListBox* DirectoryListBox() const { return m_directories; }
  TFileListBox* FileListBox() const { return m_files; }
  TDriveComboBox* DriveComboBox() const { return m_drives; }
  QLabel* FileLabel() const { return m_fileLabel; }
  QProgressBar* ProgressBar() const { return m_progress; }
  QLabel* DirLabel() const;
  QMenu* FilesMenu() const { return m_filesMenu; }
  QMenu* DirMenu() const { return m_dirMenu; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The open directory changed, or files in it changed through a file operation: the file
  // entries are to be re-marked.
  void DirectoryListBoxChange();
  // Sa&ve To chose a directory: the lists' commands and captions are to be refreshed.
  void SaveLocationChosen();
  // "&Properties..." of either pane's menu: the options dialog is to open on the item's page.
  void PropertiesClick(int page);

 private:
  TModalResult message(TMessageKind kind, const QString& text, TPaneButtons buttons);
  QStringList selectedPaths() const;
  void afterFileOperation();
  void directoryOpened(const QString& directory);

  TSaveToHooks& m_hooks;
  TDirectorySnapshot m_snapshot;
  TPathLabel* m_dirLabel;
  TDirectoryListBox* m_directories;
  TFileListBox* m_files;
  QSplitter* m_splitter;
  TDriveComboBox* m_drives;
  QLabel* m_fileLabel;
  QProgressBar* m_progress;
  QMenu* m_filesMenu;
  QMenu* m_dirMenu;
  QAction* m_move;
  QAction* m_copy;
  QAction* m_delete;
  QTimer* m_rereadTimer;
  int m_rereadDelayMs;
  bool m_splitterPlaced = false;
};

}  // namespace brivv
