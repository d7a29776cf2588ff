// Shared Qt room, the help: the help window (contents, keyword search, topics).
#pragma once

#include <QWidget>

#include "base/qt/help/help_book.h"

class QLineEdit;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace brivv {

// The help window: the contents tree and the keyword index (a search box that narrows the
// keywords as the user types) on the left, the topic on the right, Back and Forward above.
class THelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit THelpViewer(const QString& indexFile, QWidget* parent = nullptr);

  // Each shows, raises and activates the window.
  void ShowContents();
  void ShowKeywordSearch(const QString& keyword = {});
  // The topic of a context number; the contents when the number has none.
  void ShowContext(int context);
  void ShowPage(const QString& page);

  const THelpBook& Book() const { return m_book; }
  // The page shown, relative to the help folder ("" before any).
  QString CurrentPage() const;
  QTabWidget* Tabs() const { return m_tabs; }
  QTreeWidget* ContentsTree() const { return m_contents; }
  QLineEdit* SearchBox() const { return m_search; }
  QTreeWidget* KeywordList() const { return m_keywords; }
  QTextBrowser* TopicPane() const { return m_browser; }
  QToolButton* BackButton() const { return m_back; }
  QToolButton* ForwardButton() const { return m_forward; }

 private:
  void fillContents(QTreeWidgetItem* parent, const std::vector<THelpTopic>& topics);
  void fillKeywords();
  void narrowKeywords(const QString& text);
  void openKeyword(QTreeWidgetItem* item);
  // Selects the contents entry of a page, opening the folders above it.
  void syncContents(const QString& page);
  QString pageOf(const QUrl& source) const;
  void present();

  THelpBook m_book;
  QString m_loadError;
  QTabWidget* m_tabs;
  QTreeWidget* m_contents;
  QLineEdit* m_search;
  QTreeWidget* m_keywords;
  QTextBrowser* m_browser;
  QToolButton* m_back;
  QToolButton* m_forward;
};

}  // namespace brivv
