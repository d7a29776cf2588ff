#pragma once

#include <QComboBox>
#include <QHash>
#include <QListView>
#include <QListWidget>

#include "saveto/qt/file_name_model.h"

namespace brivv {

// The drive box: the mounted file systems a user keeps files on (the root, the home
// directory, removable and mounted media). Choosing one opens the directory last open on it.
class TDriveComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TDriveComboBox(QWidget* parent = nullptr);
  // Re-reads the mounted file systems.
  void Reload();
  // Selects the drive that holds directory and remembers it as that drive's directory.
  void ShowDirectory(const QString& directory);

 signals:
  void DirectoryChosen(const QString& directory);

 private:
  int driveOf(const QString& directory) const;
  QHash<QString, QString> m_lastDirectory;  // drive root -> directory last open on it
  bool m_updating = false;
};

// The directory pane: the open directory's ancestors from the root, the open directory, and
// its subdirectories, indented by depth. Double click or Enter opens the highlighted one.
class TDirectoryListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TDirectoryListBox(QWidget* parent = nullptr);
  const QString& Directory() const { return m_directory; }
  // Opens directory; false (and nothing changed) when it is not a readable directory.
  bool SetDirectory(const QString& directory);
  // Lists the open directory's subdirectories again.
  void Rebuild();
  // The full path of the highlighted item; empty when none.
  QString HighlightedPath() const;

 signals:
  void DirectoryChanged(const QString& directory);
  void DeletePressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void openItem(QListWidgetItem* item);
  QString m_directory;
};

// The file pane: the plain files of a directory, several selectable at once.
class TFileListBox : public QListView {
  Q_OBJECT

 public:
  explicit TFileListBox(QWidget* parent = nullptr);
  const QString& Directory() const { return m_directory; }
  void SetDirectory(const QString& directory);
  // Reads the directory again; unchanged names keep their rows and selection.
  void Reread();
  QStringList SelectedNames() const;
  int SelectedCount() const;
  QString FocusedName() const;
  TFileNameModel* NameModel() const { return m_model; }

 signals:
  void SelectionChanged(int selectedCount);
  void DeletePressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TFileNameModel* m_model;
  QString m_directory;
};

}  // namespace brivv
