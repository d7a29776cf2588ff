// Shared Qt room, the help: reading the help pages' index file (see help_book.h).
#include "base/qt/help/help_book.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace brivv {
namespace {

// Index files and pages are small; anything bigger is not ours.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

// Refuses files that cannot be opened or exceed 4 MiB, and decodes the bytes as UTF-8.
bool readFile(const QString& path, QString* text) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileSize) return false;
  *text = QString::fromUtf8(f.readAll());
  return true;
}

QString decodeEntities(QString s) {
  s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  s.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
  s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  // "&amp;" is decoded last, so "&amp;lt;" becomes "&lt;" rather than "<".
  s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return s;
}

QStringList pageKeywords(const QString& html) {
  // Matches only the attribute order name before content, with double quotes; each matching meta
  // tag in the page is read.
  static const QRegularExpression meta(
      QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
      QRegularExpression::CaseInsensitiveOption);
  QStringList words;
  auto it = meta.globalMatch(html);
  while (it.hasNext()) {
    // Entities end in ";" too: they are decoded before the list is split.
    for (const QString& w : decodeEntities(it.next().captured(1)).split(';')) {
      const QString k = w.simplified();
      if (!k.isEmpty()) words << k;
    }
  }
  return words;
}

// Walks the tree depth-first, parent before children, skipping headings without a page and pages
// already listed.
void collectPages(const std::vector<THelpTopic>& topics, QStringList* pages) {
  for (const THelpTopic& t : topics) {
    if (!t.Page.isEmpty() && !pages->contains(t.Page)) pages->append(t.Page);
    collectPages(t.Children, pages);
  }
}

}  // namespace

bool THelpBook::Load(const QString& indexFile, QString* error) {
  *this = THelpBook();
  QString text;
  if (!readFile(indexFile, &text)) {
    if (error)
      *error =
          QCoreApplication::translate("brivv::THelpViewer", "The help index \"%1\" cannot be read.")
              .arg(indexFile);
    return false;
  }
  // PathOf resolves pages against this, so it must be set before the keyword pass below.
  m_directory = QFileInfo(indexFile).absolutePath();

  enum class Section { None, Contents, Contexts } section = Section::None;
  // The open headings by depth while the contents are read.
  std::vector<std::vector<THelpTopic>*> open{&m_contents};
  for (const QString& raw : text.split('\n')) {
    QString line = raw;
    if (line.endsWith('\r')) line.chop(1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;
    if (trimmed == QLatin1String("[contents]")) {
      section = Section::Contents;
      continue;
    }
    if (trimmed == QLatin1String("[contexts]")) {
      section = Section::Contexts;
      continue;
    }
    if (section == Section::Contents) {
      // Two leading spaces make one level; depth is clamped to one level below the previous line,
      // so a line indented 4 spaces right after a top line becomes its child, not its grandchild.
      const qsizetype indent = line.indexOf(trimmed) / 2;
      const std::size_t depth =
          std::min<std::size_t>(static_cast<std::size_t>(indent), open.size() - 1);
      // Dropping deeper entries before the push removes every pointer into the children of topics
      // in the vector about to grow, so none is left stale after it reallocates.
      open.resize(depth + 1);
      THelpTopic topic;
      // The last '|' splits title from page, so a title may itself contain '|'.
      const qsizetype bar = trimmed.lastIndexOf('|');
      topic.Title = (bar < 0 ? trimmed : trimmed.left(bar)).trimmed();
      if (bar >= 0) topic.Page = trimmed.mid(bar + 1).trimmed();
      // When a page is listed twice, the first title is kept.
      if (!topic.Page.isEmpty() && !m_titles.count(topic.Page)) m_titles[topic.Page] = topic.Title;
      open.back()->push_back(std::move(topic));
      open.push_back(&open.back()->back().Children);
    } else if (section == Section::Contexts) {
      const qsizetype eq = trimmed.indexOf('=');
      bool ok = false;
      const int number = eq < 0 ? 0 : trimmed.left(eq).trimmed().toInt(&ok);
      // Lines with no '=' or no integer before it are ignored; a repeated number takes the later
      // page.
      if (ok) m_contexts[number] = trimmed.mid(eq + 1).trimmed();
    }
  }

  // Keywords: each page's own list plus its title.
  std::map<QString, THelpKeyword> byKey;
  // Keywords are merged under their case-folded form, keeping the first spelling; pages arrive in
  // contents order, so each keyword's pages do too.
  auto add = [&byKey](const QString& word, const QString& page) {
    THelpKeyword& k = byKey[word.toCaseFolded()];
    if (k.Keyword.isEmpty()) k.Keyword = word;
    if (!k.Pages.contains(page)) k.Pages << page;
  };
  for (const QString& page : Pages()) {
    add(TitleOf(page), page);
    QString html;
    if (readFile(PathOf(page), &html)) {
      for (const QString& w : pageKeywords(html)) add(w, page);
    }
  }
  // The map yields entries in case-folded order; the stable sort below reorders only by the dash
  // rule.
  for (auto& [key, k] : byKey) m_keywords.push_back(std::move(k));
  // A command-line option sorts with the word it is made of, after the window's word:
  // "overwrite", then "--overwrite".
  const auto sortKey = [](const QString& keyword) {
    qsizetype dashes = 0;
    while (dashes < keyword.size() && keyword.at(dashes) == '-') ++dashes;
    // "--overwrite" gives ("overwrite", 2) and "overwrite" gives ("overwrite", 0), so the plain
    // word comes first.
    return std::make_pair(keyword.mid(dashes).toCaseFolded(), dashes);
  };
  std::stable_sort(m_keywords.begin(), m_keywords.end(),
                   [&sortKey](const THelpKeyword& a, const THelpKeyword& b) {
                     return sortKey(a.Keyword) < sortKey(b.Keyword);
                   });
  return true;
}

QString THelpBook::PageOfContext(int context) const {
  const auto it = m_contexts.find(context);
  return it == m_contexts.end() ? QString() : it->second;
}

QString THelpBook::TitleOf(const QString& page) const {
  const auto it = m_titles.find(page);
  // Falls back to the page name itself.
  return it == m_titles.end() ? page : it->second;
}

QStringList THelpBook::Pages() const {
  QStringList pages;
  collectPages(m_contents, &pages);
  return pages;
}

QString THelpBook::PathOf(const QString& page) const {
  const qsizetype hash = page.indexOf('#');
  // "intro.html#top" resolves to intro.html in the index's directory.
  return QDir(m_directory).filePath(hash < 0 ? page : page.left(hash));
}

}  // namespace brivv
