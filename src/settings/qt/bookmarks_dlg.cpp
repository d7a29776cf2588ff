/*
 * Shows the bookmark tree of a bookmark file in a QTreeWidget, lets the user rename, add folders,
 * delete and drag nodes, and saves the file when the dialog is destroyed. Each tree item carries a
 * raw pointer to its TBookmarkNode, so every change is made first to m_file.Tree and then mirrored
 * on the items. TBookmarkView forwards editing, Ctrl+Delete and drag and drop decisions to its
 * owning dialog, which asks TBookmarkTree for the rules. m_filling is raised around every
 * programmatic item change, so itemChanged only acts on labels the user edited.
 */
#include "settings/qt/bookmarks_dlg.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "base/qt/help/help_context.h"
#include "base/qt/qt_text.h"

namespace brivv {
namespace {

// Holds the TBookmarkNode pointer of an item as a quintptr. NodeOf reads it back and gives nullptr
// for an item without one.
constexpr int kNodeRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;  // 0 folder, 2 bookmark, as the image list

// Paints into the 16x16 image. The open folder replaces the flat front with a slanted one.
void drawFolder(QPainter& p, bool open) {
  const QColor edge(128, 96, 0);
  p.setPen(edge);
  p.setBrush(QColor(230, 190, 60));
  p.drawRect(1, 4, 13, 10);  // back
  p.drawRect(1, 2, 5, 2);    // tab
  if (open) {
    QPainterPath front;
    front.moveTo(1, 14);
    front.lineTo(4, 7);
    front.lineTo(15.5, 7);
    front.lineTo(12.5, 14);
    front.closeSubpath();
    p.setBrush(QColor(255, 225, 120));
    p.drawPath(front);
  } else {
    p.setBrush(QColor(250, 210, 90));
    p.drawRect(1, 6, 13, 8);
  }
}

void drawBookmark(QPainter& p) {
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::white);
  p.drawRect(2, 1, 11, 14);  // the page
  p.setPen(QColor(150, 150, 150));
  for (int y = 5; y <= 12; y += 2) p.drawLine(4, y, 10, y);
  QPainterPath ribbon;  // the ribbon across its top
  ribbon.moveTo(8, 0);
  ribbon.lineTo(12, 0);
  ribbon.lineTo(12, 8);
  ribbon.lineTo(10, 6);
  ribbon.lineTo(8, 8);
  ribbon.closeSubpath();
  p.setPen(QColor(120, 0, 0));
  p.setBrush(QColor(210, 30, 30));
  p.drawPath(ribbon);
}

}  // namespace

// Index 0 is a closed folder, 1 an open folder and 2 a bookmark; any other index draws a closed
// folder. Antialiasing is on only for the open folder, whose front has slanted edges.
QImage BookmarkImage(int index) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, index == 1);
  if (index == 2) {
    drawBookmark(p);
  } else {
    drawFolder(p, index == 1);
  }
  return image;
}

// ---------------------------------------------------------------------------------------------
// TBookmarkView

TBookmarkView::TBookmarkView(TBookmarksDlg* owner) : QTreeWidget(owner), m_owner(owner) {
  setObjectName(QStringLiteral("BookmarkView"));
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(false);  // top-level nodes have no expand button
  setIndentation(19);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
  setDragDropMode(QAbstractItemView::InternalMove);
}

// Every edit trigger, including editItem from Button1Click, passes here, so nodes for which
// CanEdit is false never get an editor.
bool TBookmarkView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!m_owner->BookmarkViewEditing(itemFromIndex(index))) return false;
  return QTreeWidget::edit(index, trigger, event);
}

void TBookmarkView::keyPressEvent(QKeyEvent* event) {
  // While a label is being edited, Ctrl+Delete goes to the editor rather than deleting the node.
  if (event->key() == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier) &&
      state() != QAbstractItemView::EditingState) {
    m_owner->ConfirmDeleteBookmark();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

// With single selection, selectedIndexes holds the dragged item, and SelectedItem is that item, so
// its kImageRole value picks the drag image.
void TBookmarkView::startDrag(Qt::DropActions) {
  // The dragged node is the selected one; the drop moves it, so nothing is removed here.
  const QModelIndexList indexes = selectedIndexes();
  if (indexes.isEmpty()) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(model()->mimeData(indexes));
  drag->setPixmap(QPixmap::fromImage(
      BookmarkImage(m_owner->SelectedItem()->data(0, kImageRole).toInt())));
  drag->exec(Qt::MoveAction);
}

// Only drags started by this view are accepted; drops from other widgets or programs are refused.
void TBookmarkView::dragEnterEvent(QDragEnterEvent* event) {
  if (event->source() == this) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void TBookmarkView::dragMoveEvent(QDragMoveEvent* event) {
  // The item under the cursor may be null (blank space), and AcceptsDrop then decides whether that
  // target is allowed.
  QTreeWidgetItem* target = itemAt(event->position().toPoint());
  if (event->source() == this && m_owner->BookmarkViewDragOver(m_owner->SelectedItem(), target)) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void TBookmarkView::dropEvent(QDropEvent* event) {
  // Checked again at the drop, since the target under the drop point may differ from the last drag
  // move.
  QTreeWidgetItem* target = itemAt(event->position().toPoint());
  QTreeWidgetItem* dragged = m_owner->SelectedItem();
  if (event->source() != this || !m_owner->BookmarkViewDragOver(dragged, target)) {
    event->ignore();
    return;
  }
  m_owner->BookmarkViewDragDrop(dragged, target);
  event->setDropAction(Qt::CopyAction);  // the move is done; the drag removes nothing
  event->accept();
}

// ---------------------------------------------------------------------------------------------
// TBookmarksDlg

// A resizable dialog with the system menu (and its close box) and a maximise box, no minimise
// box: it is modal, and a minimised modal dialog would leave the program unusable.
TBookmarksDlg::TBookmarksDlg(std::string path, MessageFn message, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint),
      m_file(std::move(path)),
      m_message(std::move(message)) {
  setObjectName(QStringLiteral("BookmarksDlg"));
  setWindowTitle(tr("Bookmarks"));
  SetHelpContext(this, hcBookmarkEditor);
  setSizeGripEnabled(true);
  BookmarkView = new TBookmarkView(this);
  Button1 = new QPushButton(tr("&New Folder"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  DeleteBtn = new QPushButton(tr("&Delete"), this);
  DeleteBtn->setObjectName(QStringLiteral("DeleteBtn"));
  DeleteBtn->setEnabled(false);
  GoBtn = new QPushButton(tr("Go!"), this);
  GoBtn->setObjectName(QStringLiteral("GoBtn"));
  GoBtn->setEnabled(false);
  CloseBtn = new QPushButton(tr("Close"), this);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  // With auto-default off, none of the buttons becomes the default that Enter would press, so
  // Enter while editing a label does not close the dialog.
  for (QPushButton* b : {Button1, DeleteBtn, GoBtn, CloseBtn}) b->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addWidget(DeleteBtn);
  buttons->addWidget(GoBtn);
  buttons->addStretch(1);
  buttons->addWidget(CloseBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BookmarkView, 1);
  layout->addLayout(buttons);
  resize(380, 420);

  connect(Button1, &QPushButton::clicked, this, &TBookmarksDlg::Button1Click);
  connect(DeleteBtn, &QPushButton::clicked, this, &TBookmarksDlg::DeleteBtnClick);
  // The dialog result tells the caller whether to go to SelectedBookmarkUrl (mrOk) or not
  // (mrCancel).
  connect(GoBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(CloseBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
  // The buttons follow the selection, not the current item: a click on blank space leaves the
  // current item but selects nothing.
  connect(BookmarkView, &QTreeWidget::itemSelectionChanged, this,
          &TBookmarksDlg::BookmarkViewChange);
  connect(BookmarkView, &QTreeWidget::itemChanged, this, &TBookmarksDlg::itemChanged);
  // Filling needs BookmarkView and the buttons to exist, so it runs last.
  FormCreate();
}

TBookmarksDlg::~TBookmarksDlg() {
  // Hiding commits a label still being edited; after that the tree stops listening, since
  // the nodes go before the widgets do.
  hide();
  // Saving happens here at the latest. m_destroyed makes it run only once if FormDestroy was
  // already called.
  FormDestroy();
  disconnect(BookmarkView, nullptr, this, nullptr);
  // Any itemChanged still delivered while the items are deleted is then ignored.
  m_filling = true;
}

void TBookmarksDlg::FormCreate() {
  // The tree is filled from whatever Load produced even when it failed; the error is reported
  // afterwards.
  const Status loaded = m_file.Load();
  // Adding items with text fires itemChanged, which must not be taken as an edit by the user.
  m_filling = true;
  BookmarkView->clear();
  for (const auto& node : m_file.Tree.TopLevel) fillItems(nullptr, node.get());
  m_filling = false;
  if (QTreeWidgetItem* first = BookmarkView->topLevelItem(0)) first->setExpanded(true);
  if (!loaded.ok() && m_message) {
    m_message(TMessageKind::Error, ToQString(loaded.error()), TMessageButtons::Ok);
  }
}

void TBookmarksDlg::FormDestroy() {
  if (m_destroyed) return;
  m_destroyed = true;
  const Status saved = m_file.Save();
  if (!saved.ok() && m_message) {
    m_message(TMessageKind::Error, ToQString(saved.error()), TMessageButtons::Ok);
  }
}

void TBookmarksDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centres the whole window frame, not only its client area, on the primary screen's available
  // area each time the dialog is shown.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

// A folder shows the open image while selected and the closed one otherwise, and a bookmark shows
// the same image in both states. kImageRole keeps 0 or 2 for the drag image.
void TBookmarksDlg::setImages(QTreeWidgetItem* item, bool bookmark) {
  QIcon icon;
  if (bookmark) {
    icon.addPixmap(QPixmap::fromImage(BookmarkImage(2)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(BookmarkImage(2)), QIcon::Selected);
  } else {
    icon.addPixmap(QPixmap::fromImage(BookmarkImage(0)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(BookmarkImage(1)), QIcon::Selected);
  }
  item->setIcon(0, icon);
  item->setData(0, kImageRole, bookmark ? 2 : 0);
}

// Callers raise m_filling around this, since setText and setData here would otherwise reach
// itemChanged.
QTreeWidgetItem* TBookmarksDlg::addItem(QTreeWidgetItem* parent, TBookmarkNode* node) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, ToQString(node->Text));
  item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable |
                 Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
  setImages(item, node->IsBookmark);
  if (parent) {
    parent->addChild(item);
  } else {
    BookmarkView->addTopLevelItem(item);
  }
  return item;
}

// Recurses depth first, so the items repeat the node order at every level, which ItemOf relies on.
void TBookmarksDlg::fillItems(QTreeWidgetItem* parent, TBookmarkNode* node) {
  QTreeWidgetItem* item = addItem(parent, node);
  for (const auto& child : node->Children) fillItems(item, child.get());
}

TBookmarkNode* TBookmarksDlg::NodeOf(const QTreeWidgetItem* item) const {
  return item ? reinterpret_cast<TBookmarkNode*>(item->data(0, kNodeRole).value<quintptr>())
              : nullptr;
}

// Finds the item by position rather than by searching items. Path is built leaf first: a node that
// is child 2 of top-level node 1 gives {2, 1}, so topLevelItem(1)->child(2).
QTreeWidgetItem* TBookmarksDlg::ItemOf(const TBookmarkNode* node) const {
  if (!node) return nullptr;
  // The path of child positions from the top level down to node.
  std::vector<int> path;
  for (const TBookmarkNode* n = node; n; n = n->Parent) {
    const auto& siblings = n->Parent ? n->Parent->Children : m_file.Tree.TopLevel;
    // Siblings are compared by pointer, so each level adds exactly the index of n.
    for (std::size_t i = 0; i < siblings.size(); ++i) {
      if (siblings[i].get() == n) path.push_back(static_cast<int>(i));
    }
  }
  QTreeWidgetItem* item = BookmarkView->topLevelItem(path.back());
  for (auto it = path.rbegin() + 1; item && it != path.rend(); ++it) item = item->child(*it);
  return item;
}

void TBookmarksDlg::AddBookmark(const std::string& address) {
  TBookmarkNode* node = m_file.Tree.AddBookmark(address);
  m_filling = true;
  // The tree chooses the parent; when that parent has no item yet it is added as a top-level item
  // before the bookmark is placed under it.
  QTreeWidgetItem* root = ItemOf(node->Parent);
  if (!root) root = addItem(nullptr, node->Parent);
  addItem(root, node);
  m_filling = false;
}

QTreeWidgetItem* TBookmarksDlg::SelectedItem() const {
  const QList<QTreeWidgetItem*> selected = BookmarkView->selectedItems();
  // Single selection makes the first selected item the only one; nullptr means nothing is
  // selected.
  return selected.isEmpty() ? nullptr : selected.first();
}

std::string TBookmarksDlg::SelectedBookmarkUrl() const {
  const TBookmarkNode* node = NodeOf(SelectedItem());
  // An empty string means no selection or a selected folder.
  if (!node || !node->IsBookmark) return {};
  return BookmarkAddress(node->Text);
}

void TBookmarksDlg::Button1Click() {
  // NewFolderTarget picks the folder that receives the new one, from the selection; nullptr means
  // no folder can be made there.
  TBookmarkNode* target = m_file.Tree.NewFolderTarget(NodeOf(SelectedItem()));
  if (!target) return;
  TBookmarkNode* folder = m_file.Tree.AddChild(target, "New Folder", false);
  QTreeWidgetItem* targetItem = ItemOf(target);
  m_filling = true;
  QTreeWidgetItem* item = addItem(targetItem, folder);
  m_filling = false;
  // The new folder is made current and opened for editing at once, so its default name can be
  // typed over.
  BookmarkView->setCurrentItem(item);
  targetItem->setExpanded(true);
  BookmarkView->setFocus();
  BookmarkView->editItem(item);
}

void TBookmarksDlg::DeleteBtnClick() { ConfirmDeleteBookmark(); }

void TBookmarksDlg::ConfirmDeleteBookmark() {
  QTreeWidgetItem* item = SelectedItem();
  TBookmarkNode* node = NodeOf(item);
  // CanDelete also refuses nullptr, so no selection does nothing.
  if (!TBookmarkTree::CanDelete(node)) return;
  const QString question = tr("Delete: \"%1\"?").arg(ToQString(node->Text));
  // Without a message function there is no way to confirm, so nothing is deleted.
  if (!m_message ||
      m_message(TMessageKind::Confirmation, question, TMessageButtons::OkCancel) != mrOk) {
    return;
  }
  // The node goes first, then the item, which also deletes its child items. The buttons are then
  // set again for whatever is selected now.
  m_file.Tree.Delete(node);
  delete item;
  BookmarkViewChange();
}

void TBookmarksDlg::BookmarkViewChange() {
  const TBookmarkNode* node = NodeOf(SelectedItem());
  DeleteBtn->setEnabled(TBookmarkTree::CanDelete(node));
  GoBtn->setEnabled(node && node->IsBookmark);
}

bool TBookmarksDlg::BookmarkViewEditing(QTreeWidgetItem* item) const {
  return TBookmarkTree::CanEdit(NodeOf(item));
}

bool TBookmarksDlg::BookmarkViewDragOver(QTreeWidgetItem* dragged, QTreeWidgetItem* target) const {
  return TBookmarkTree::AcceptsDrop(NodeOf(dragged), NodeOf(target));
}

void TBookmarksDlg::BookmarkViewDragDrop(QTreeWidgetItem* dragged, QTreeWidgetItem* target) {
  // Checked again because this is public and may be called with any pair.
  if (!BookmarkViewDragOver(dragged, target)) return;
  // Only when the tree accepts the move are the items changed, so the two never disagree.
  if (!m_file.Tree.Move(NodeOf(dragged), NodeOf(target))) return;
  m_filling = true;
  // Saved before the item is taken out and restored after it is re-added under target.
  const bool expanded = dragged->isExpanded();
  if (QTreeWidgetItem* parent = dragged->parent()) {
    parent->removeChild(dragged);
  } else {
    BookmarkView->takeTopLevelItem(BookmarkView->indexOfTopLevelItem(dragged));
  }
  target->addChild(dragged);
  dragged->setExpanded(expanded);
  m_filling = false;
  target->setExpanded(true);
  BookmarkView->setCurrentItem(dragged);
}

void TBookmarksDlg::itemChanged(QTreeWidgetItem* item) {
  if (m_filling) return;
  TBookmarkNode* node = NodeOf(item);
  if (!node) return;
  const QString text = item->text(0);
  // Only a text the user changed is taken; an unchanged 8-bit text keeps its bytes.
  if (text == ToQString(node->Text)) return;
  // A label is one line of the file, at its node's level; an empty one keeps the old text (an
  // empty line would lose the folder and move its children up a level).
  const std::string line = BookmarkLineText(FromQString(text));
  if (!line.empty()) node->Text = line;
  // When the stored text differs from what was typed (cut to one line, or the old text kept for an
  // empty entry), the item is set back to the node's text, under m_filling so this handler does
  // not run again.
  if (ToQString(node->Text) != text) {
    m_filling = true;
    item->setText(0, ToQString(node->Text));
    m_filling = false;
  }
}

}  // namespace brivv
