// Shared Qt room, the help: the help window (see help_viewer.h).
#include "base/qt/help/help_viewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "base/qt/qt_keys.h"

namespace brivv {
namespace {

// Item data role that holds a topic's page, relative to the help folder and possibly with a
// "#fragment"; an entry whose value is empty opens no page.
constexpr int kPageRole = Qt::UserRole;

}  // namespace

THelpViewer::THelpViewer(const QString& indexFile, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(tr("Brivv! Help"));
  // On failure Load leaves its reason in m_loadError; the hint about the help folder is added
  // after it, and the text reaches the topic pane at the end of the constructor, once the pane
  // exists.
  if (!m_book.Load(indexFile, &m_loadError)) {
    m_loadError = tr("%1 Brivv looks for its help pages in share/brivv/help beside the folder of "
                     "the program.")
                      .arg(m_loadError);
  }

  QStyle* st = style();
  m_back = new QToolButton(this);
  m_back->setObjectName(QStringLiteral("HelpBack"));
  m_back->setText(tr("&Back"));
  m_back->setIcon(st->standardIcon(QStyle::SP_ArrowBack));
  m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Both buttons stay disabled until the browser's backwardAvailable and forwardAvailable signals,
  // connected below, enable them.
  m_back->setEnabled(false);
  m_forward = new QToolButton(this);
  m_forward->setObjectName(QStringLiteral("HelpForward"));
  m_forward->setText(tr("&Forward"));
  m_forward->setIcon(st->standardIcon(QStyle::SP_ArrowForward));
  m_forward->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  m_forward->setEnabled(false);
  auto* top = new QHBoxLayout;
  top->setContentsMargins(0, 0, 0, 0);
  top->addWidget(m_back);
  top->addWidget(m_forward);
  top->addStretch(1);

  m_tabs = new QTabWidget(this);
  m_tabs->setObjectName(QStringLiteral("HelpTabs"));
  m_contents = new QTreeWidget(m_tabs);
  m_contents->setObjectName(QStringLiteral("HelpContents"));
  m_contents->setHeaderHidden(true);
  m_contents->setRootIsDecorated(true);
  m_tabs->addTab(m_contents, tr("&Contents"));

  auto* indexPage = new QWidget(m_tabs);
  m_search = new QLineEdit(indexPage);
  m_search->setObjectName(QStringLiteral("HelpSearch"));
  m_search->setPlaceholderText(tr("Type a word to look for"));
  m_search->setClearButtonEnabled(true);
  auto* searchLabel = new QLabel(tr("&Type a word or a part of one:"), indexPage);
  searchLabel->setBuddy(m_search);
  m_keywords = new QTreeWidget(indexPage);
  m_keywords->setObjectName(QStringLiteral("HelpKeywords"));
  m_keywords->setHeaderHidden(true);
  auto* indexLayout = new QVBoxLayout(indexPage);
  indexLayout->setContentsMargins(4, 4, 4, 4);
  indexLayout->addWidget(searchLabel);
  indexLayout->addWidget(m_search);
  indexLayout->addWidget(m_keywords, 1);
  m_tabs->addTab(indexPage, tr("&Index"));

  m_browser = new QTextBrowser(this);
  m_browser->setObjectName(QStringLiteral("HelpTopic"));
  // The browser does not follow links itself: the anchorClicked handler below chooses between this
  // pane and the desktop.
  m_browser->setOpenLinks(false);
  // Relative links and images inside a topic resolve against the help folder.
  m_browser->setSearchPaths({m_book.Directory()});

  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(m_tabs);
  split->addWidget(m_browser);
  // The tabs keep their width when the window grows; the topic pane takes all the extra room.
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);
  split->setSizes({260, 560});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(top);
  layout->addWidget(split, 1);
  resize(860, 600);

  // The trees are filled before the connections below exist, so nothing done while filling them
  // reaches those handlers.
  fillContents(nullptr, m_book.Contents());
  // Depth 0 opens the top-level entries only, so the first level of their children shows and
  // deeper folders stay closed.
  m_contents->expandToDepth(0);
  fillKeywords();

  connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
  connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
  connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
  connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
  // The signal comes before source() says the new address: the page is taken from its argument.
  connect(m_browser, &QTextBrowser::sourceChanged, this,
          [this](const QUrl& url) { syncContents(pageOf(url)); });
  // Links between topics stay here; web and mail addresses go to the desktop's programs.
  connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme().isEmpty() || url.isLocalFile()) {
      // Relative and file: links load in this pane and so enter its Back and Forward history.
      m_browser->setSource(url);
    } else {
      QDesktopServices::openUrl(url);
    }
  });
  // Choosing an entry opens its page unless that page is already shown; syncContents blocks this
  // tree's signals while it selects, so the tree and the browser do not drive each other in a
  // loop.
  connect(m_contents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!item) return;
    const QString page = item->data(0, kPageRole).toString();
    if (!page.isEmpty() && page != CurrentPage()) ShowPage(page);
  });
  connect(m_search, &QLineEdit::textChanged, this, &THelpViewer::narrowKeywords);
  // Enter opens the first keyword the narrowing left visible; with none visible it does nothing.
  connect(m_search, &QLineEdit::returnPressed, this, [this] {
    for (int i = 0; i < m_keywords->topLevelItemCount(); ++i) {
      if (!m_keywords->topLevelItem(i)->isHidden()) {
        openKeyword(m_keywords->topLevelItem(i));
        return;
      }
    }
  });
  // Activation and a single click both open an entry; on a keyword with several topics, either one
  // only expands it.
  connect(m_keywords, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { openKeyword(item); });
  connect(m_keywords, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { openKeyword(item); });

  // The Index tab is there to type into.
  connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
    // Index 1 is the Index tab, the second one added above.
    if (index == 1) m_search->setFocus(Qt::OtherFocusReason);
  });
  // Esc closes the help, as it closes a dialog.
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // With the window context, Esc acts only while this help window is the active one.
  close->setContext(Qt::WindowShortcut);
  connect(close, &QShortcut::activated, this, &QWidget::close);
  // Installs the program-wide Alt filter; it does nothing when another window already installed
  // it.
  GuardAltLetters();

  // The load error fills the topic pane, which would otherwise stay empty.
  if (!m_loadError.isEmpty()) m_browser->setPlainText(m_loadError);
}

void THelpViewer::fillContents(QTreeWidgetItem* parent, const std::vector<THelpTopic>& topics) {
  for (const THelpTopic& t : topics) {
    // Top-level topics go straight into the tree and nested ones under their parent's item,
    // recursing to any depth.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
    item->setText(0, t.Title);
    item->setData(0, kPageRole, t.Page);
    item->setIcon(
        0, style()->standardIcon(t.Children.empty() ? QStyle::SP_FileIcon : QStyle::SP_DirIcon));
    fillContents(item, t.Children);
  }
}

void THelpViewer::fillKeywords() {
  for (const THelpKeyword& k : m_book.Keywords()) {
    auto* item = new QTreeWidgetItem(m_keywords);
    item->setText(0, k.Keyword);
    // A keyword with one page opens it directly; with several, the row carries no page and lists
    // them below; with none, the row has neither page nor children.
    if (k.Pages.size() == 1) {
      item->setData(0, kPageRole, k.Pages.first());
      continue;
    }
    // A keyword of several topics lists them under it.
    for (const QString& page : k.Pages) {
      auto* sub = new QTreeWidgetItem(item);
      sub->setText(0, m_book.TitleOf(page));
      sub->setData(0, kPageRole, page);
    }
  }
}

void THelpViewer::narrowKeywords(const QString& text) {
  // simplified() trims and collapses inner spaces, so "  file   type " looks for "file type".
  const QString wanted = text.simplified();
  QTreeWidgetItem* first = nullptr;
  for (int i = 0; i < m_keywords->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = m_keywords->topLevelItem(i);
    // An empty search is contained in every keyword, so clearing the box shows them all again.
    const bool show = item->text(0).contains(wanted, Qt::CaseInsensitive);
    item->setHidden(!show);
    // Keywords with several topics open while a search is typed and close again when the box is
    // emptied.
    item->setExpanded(show && !wanted.isEmpty() && item->childCount() > 0);
    if (show && !first) first = item;
  }
  // With a non-empty search the first match is selected and scrolled to; an empty search leaves
  // the selection as it was.
  if (first && !wanted.isEmpty()) {
    m_keywords->setCurrentItem(first);
    m_keywords->scrollToItem(first);
  }
}

void THelpViewer::openKeyword(QTreeWidgetItem* item) {
  if (!item) return;
  const QString page = item->data(0, kPageRole).toString();
  if (!page.isEmpty()) {
    ShowPage(page);
  } else {
    // A keyword with several topics has no page of its own: it opens to list them.
    item->setExpanded(true);
  }
}

void THelpViewer::syncContents(const QString& page) {
  if (page.isEmpty()) return;
  // The entry of the page itself, else that of its file without the part after "#".
  const QString file = page.left(page.indexOf('#'));
  QTreeWidgetItem* found = nullptr;
  for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
    const QString itemPage = (*it)->data(0, kPageRole).toString();
    // An exact match ends the search at once; the first entry for the bare file is kept as a
    // fallback, so "a.html#b" selects the "a.html" entry when no entry names the fragment.
    if (itemPage == page) {
      found = *it;
      break;
    }
    if (!found && itemPage == file) found = *it;
  }
  if (!found) return;
  for (QTreeWidgetItem* up = found->parent(); up; up = up->parent()) up->setExpanded(true);
  // Blocks currentItemChanged, so selecting the entry here does not call ShowPage again for the
  // page just shown.
  const QSignalBlocker block(m_contents);
  m_contents->setCurrentItem(found);
  m_contents->scrollToItem(found);
}

QString THelpViewer::CurrentPage() const { return pageOf(m_browser->source()); }

QString THelpViewer::pageOf(const QUrl& source) const {
  if (source.isEmpty()) return {};
  // A local file gives its file path; any other URL, a scheme-less one included, gives its path
  // part.
  const QString path = source.isLocalFile() ? source.toLocalFile() : source.path();
  // Made relative to the help folder, the form the item data uses: "<help folder>/intro.html"
  // gives "intro.html".
  QString page = QDir(m_book.Directory()).relativeFilePath(path);
  if (source.hasFragment()) page += '#' + source.fragment();
  return page;
}

void THelpViewer::ShowPage(const QString& page) {
  if (page.isEmpty()) return;
  QUrl url = QUrl::fromLocalFile(m_book.PathOf(page));
  const qsizetype hash = page.indexOf('#');
  // The part after '#' becomes the URL fragment, so "a.html#b" shows a.html at anchor b.
  if (hash >= 0) url.setFragment(page.mid(hash + 1));
  // setSource emits sourceChanged, whose handler selects the matching contents entry.
  m_browser->setSource(url);
  present();
}

void THelpViewer::ShowContents() {
  m_tabs->setCurrentIndex(0);
  // With nothing shown yet, the book's first page is loaded so the pane is not blank; a page
  // already shown is kept.
  if (CurrentPage().isEmpty() && !m_book.Pages().isEmpty()) ShowPage(m_book.Pages().first());
  present();
  m_contents->setFocus();
}

void THelpViewer::ShowKeywordSearch(const QString& keyword) {
  m_tabs->setCurrentIndex(1);
  m_search->setText(keyword);
  // Narrowing runs here directly too, so the list matches the keyword whether or not setText
  // emitted textChanged; narrowing the same text twice changes nothing.
  narrowKeywords(keyword);
  if (CurrentPage().isEmpty() && !m_book.Pages().isEmpty()) ShowPage(m_book.Pages().first());
  present();
  m_search->setFocus();
}

void THelpViewer::ShowContext(int context) {
  const QString page = m_book.PageOfContext(context);
  // A context the book has no page for falls back to the contents.
  if (page.isEmpty()) {
    ShowContents();
    return;
  }
  // The Contents tab is brought forward, so the entry that syncContents selects for the page is in
  // view.
  m_tabs->setCurrentIndex(0);
  ShowPage(page);
}

void THelpViewer::present() {
  // A minimized window is restored first, as show() alone leaves it minimized.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

}  // namespace brivv
