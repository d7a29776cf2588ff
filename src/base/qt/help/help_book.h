// Shared Qt room, the help: the help pages' index file read into contents, keywords and contexts.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace brivv {

// One entry of the help's contents: a heading with its page (a heading may have no page of its
// own) and the entries under it.
struct THelpTopic {
  QString Title;
  QString Page;
  std::vector<THelpTopic> Children;
};

// One entry of the keyword index and the pages it leads to, in contents order.
struct THelpKeyword {
  QString Keyword;
  QStringList Pages;
};

// The help as the index file describes it: the contents tree, the topic of each help context
// number, and the keyword index gathered from the pages' keyword lines and the topic titles.
//
// The index file is plain text in sections. Under "[contents]" each line is "Title | page.html"
// or a bare heading; two spaces of indentation put a line under the one above. Under
// "[contexts]" each line is "number = page.html". "#" starts a comment line. A page lists its
// keywords in <meta name="keywords" content="first; second; ...">.
class THelpBook {
 public:
  // Reads the index file and the pages it names. False with a reason when the file cannot be
  // read; a page that cannot be read only adds no keywords.
  bool Load(const QString& indexFile, QString* error = nullptr);

  QString Directory() const { return m_directory; }
  const std::vector<THelpTopic>& Contents() const { return m_contents; }
  const std::map<int, QString>& Contexts() const { return m_contexts; }
  // Sorted without regard to case; a keyword's leading dashes count only between keywords that
  // are otherwise the same, so an option follows the word it is made of.
  const std::vector<THelpKeyword>& Keywords() const { return m_keywords; }
  // The page of a context number; empty when the number has none.
  QString PageOfContext(int context) const;
  // The contents title of a page (the file name when the contents do not list it).
  QString TitleOf(const QString& page) const;
  // Every page the contents list, in contents order.
  QStringList Pages() const;
  // Absolute path of a page (the part before any "#").
  QString PathOf(const QString& page) const;

 private:
  QString m_directory;
  std::vector<THelpTopic> m_contents;
  std::map<int, QString> m_contexts;
  std::vector<THelpKeyword> m_keywords;
  std::map<QString, QString> m_titles;
};

}  // namespace brivv
