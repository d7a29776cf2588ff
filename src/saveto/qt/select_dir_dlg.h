#pragma once

#include <QDialog>

#include "saveto/qt/save_to_hooks.h"

class QLabel;
class QPushButton;

namespace brivv {

class TDriveComboBox;
class TDirectoryListBox;
class TFileListBox;

// Chooses a directory: drive box, directory list and, for orientation, its files; New
// Directory creates one under the open directory and opens it.
class TSelectDirDlg : public QDialog {
  Q_OBJECT

 public:
  TSelectDirDlg(const TSaveToHooks& hooks, QWidget* owner);
  void SetDirectory(const QString& directory);
  QString Directory() const;

  void Button1Click();

 private:
  const TSaveToHooks& m_hooks;
  TDriveComboBox* m_drives;
  TDirectoryListBox* m_directories;
  TFileListBox* m_files;
  QPushButton* m_ok;
};

// Runs the dialog; on OK directory receives the open directory. A non-empty caption replaces
// "Select Directory".
TModalResult ShowSelectDirDlg(const TSaveToHooks& hooks, QWidget* owner, const QString& caption,
                              QString& directory);

}  // namespace brivv
