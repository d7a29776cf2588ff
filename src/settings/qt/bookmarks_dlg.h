#pragma once

#include <QDialog>
#include <QTreeWidget>
#include <functional>
#include <string>

#include "base/modal_result.h"
#include "settings/bookmarks.h"

class QPushButton;

namespace brivv {

class TBookmarksDlg;

// The editor's tree: label editing, Ctrl+Delete and dragging within itself follow the
// bookmark tree's rules.
class TBookmarkView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TBookmarkView(TBookmarksDlg* owner);

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  TBookmarksDlg* m_owner;
};

// The bookmark editor: holds the bookmark tree for the whole run, reads the file when it is
// made (FormCreate) and writes it at the end (FormDestroy). Shown modally, "Go!" ends it with
// OK and "Close" (or the frame) with Cancel; every change stays either way.
class TBookmarksDlg : public QDialog {
  Q_OBJECT

 public:
  using MessageFn = std::function<TModalResult(TMessageKind, const QString&, TMessageButtons)>;

  // path: the bookmark file; message: how questions and errors reach the user.
  TBookmarksDlg(std::string path, MessageFn message, QWidget* owner = nullptr);
  ~TBookmarksDlg() override;

  void FormCreate();
  // Writes the file; runs once (on destruction at the latest).
  void FormDestroy();

  void AddBookmark(const std::string& address);
  // The selected node (the editor's commands act on it), nullptr when none is selected.
  QTreeWidgetItem* SelectedItem() const;
  std::string SelectedBookmarkUrl() const;

  void Button1Click();
  void DeleteBtnClick();
  void ConfirmDeleteBookmark();
  void BookmarkViewChange();
  bool BookmarkViewEditing(QTreeWidgetItem* item) const;
  bool BookmarkViewDragOver(QTreeWidgetItem* dragged, QTreeWidgetItem* target) const;
  void BookmarkViewDragDrop(QTreeWidgetItem* dragged, QTreeWidgetItem* target);

  TBookmarkNode* NodeOf(const QTreeWidgetItem* item) const;
  QTreeWidgetItem* ItemOf(const TBookmarkNode* node) const;
  const TBookmarkTree& Tree() const { return m_file.Tree; }
  const TBookmarkFile& File() const { return m_file; }

  TBookmarkView* BookmarkView;
  QPushButton* Button1;
  QPushButton* DeleteBtn;
  QPushButton* GoBtn;
  QPushButton* CloseBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTreeWidgetItem* addItem(QTreeWidgetItem* parent, TBookmarkNode* node);
  void fillItems(QTreeWidgetItem* parent, TBookmarkNode* node);
  void setImages(QTreeWidgetItem* item, bool bookmark);
  void itemChanged(QTreeWidgetItem* item);

  TBookmarkFile m_file;
  MessageFn m_message;
  bool m_destroyed = false;
  bool m_filling = false;
};

// The editor's three 16-by-16 images: 0 folder, 1 open (selected) folder, 2 bookmark.
QImage BookmarkImage(int index);

}  // namespace brivv
