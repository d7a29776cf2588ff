/*
 * Formats the file and link lists as TSV or JSON and escapes control codes in text bound for a
 * terminal. Each writer appends its entries to one TPieceWriter buffer, and after every entry
 * EntryDone passes the buffer to the sink once it reaches the piece size. The destructor hands on
 * the rest. The string forms join every piece into one text.
 */
#include "cli/list_format.h"

#include <algorithm>

#include "base/text.h"
#include "lists/entry_list.h"

namespace brivv {
namespace {

// Any state other than fsNew and fsPresent is written as "unchecked".
const char* StateName(int state) {
  switch (state) {
    case fsNew:
      return "new";
    case fsPresent:
      return "present";
    default:
      return "unchecked";
  }
}

// Collects output and hands it to the sink whenever an entry takes it past the piece size, so
// the output of a long list never has to be held whole.
class TPieceWriter {
 public:
  TPieceWriter(const TOutputSink& sink, std::size_t piece) : m_sink(sink), m_piece(piece) {
    m_text.reserve(piece + 1024);
  }
  // Text written after the last entry, such as JSON's closing "]}", reaches the sink only through
  // this flush when the writer leaves scope.
  ~TPieceWriter() { Flush(); }
  TPieceWriter(const TPieceWriter&) = delete;
  TPieceWriter& operator=(const TPieceWriter&) = delete;

  std::string& Text() { return m_text; }
  // Ends an entry: a full piece goes to the sink.
  void EntryDone() {
    if (m_text.size() >= m_piece) Flush();
  }
  void Flush() {
    if (m_text.empty()) return;
    m_sink(m_text);
    m_text.clear();
  }

 private:
  // The sink is held by reference, so it must outlive the writer.
  const TOutputSink& m_sink;
  std::size_t m_piece;
  std::string m_text;
};

}  // namespace

std::string EscapeForTerminal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      AppendHexEscape(out, "\\x", c);
      ++i;
      continue;
    }
    const std::size_t n = c < 0x80 ? 0 : Utf8SequenceLength(text, i);
    if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      // U+0080..U+009F, the C1 controls, written in UTF-8.
      AppendHexEscape(out, "\\u00", static_cast<unsigned char>(text[i + 1]));
    } else {
      out.append(text.substr(i, std::max<std::size_t>(n, 1)));
    }
    i += std::max<std::size_t>(n, 1);
  }
  return out;
}

std::string EscapeLinesForTerminal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (;;) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A CR is dropped only before an LF; a CR at the end of the last line stays and is escaped as
    // "\x0D".
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    out += EscapeForTerminal(line);
    if (end == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}

void WriteListsAsTsv(const TEntryList& files, const TEntryList& links, const TOutputSink& sink,
                     std::size_t piece) {
  TPieceWriter writer(sink, piece);
  std::string& out = writer.Text();
  // The lambda writes into the writer's own buffer, and EntryDone after each full line makes every
  // piece end on an entry boundary.
  const auto line = [&](std::string_view kind, std::string_view state, const TListEntry& e) {
    out.append(kind).append("\t").append(state).append("\t");
    AppendTsvEscaped(out, e.Caption);
    out += '\t';
    AppendTsvEscaped(out, e.Description);
    out += '\t';
    AppendTsvEscaped(out, e.URL);
    out += '\n';
    writer.EntryDone();
  };
  for (std::size_t i = 0; i < files.Count(); ++i) line("file", StateName(files[i].State), files[i]);
  // Links carry no state and are always written with "-".
  for (std::size_t i = 0; i < links.Count(); ++i) line("link", "-", links[i]);
}

void WriteListsAsJson(const TEntryList& files, const TEntryList& links, const TOutputSink& sink,
                      std::size_t piece) {
  TPieceWriter writer(sink, piece);
  std::string& out = writer.Text();
  out += "{\"files\": [";
  const auto entries = [&](const TEntryList& list, bool isFile) {
    for (std::size_t i = 0; i < list.Count(); ++i) {
      const TListEntry& e = list[i];
      // The first entry gets only a newline before it, and later ones a comma too; an empty list
      // yields "[]".
      out += i ? ",\n  {" : "\n  {";
      out += "\"state\": ";
      AppendJsonString(out, isFile ? StateName(e.State) : "-");
      out += ", \"caption\": ";
      AppendJsonString(out, e.Caption);
      out += ", \"description\": ";
      AppendJsonString(out, e.Description);
      out += ", \"url\": ";
      AppendJsonString(out, e.URL);
      out += '}';
      writer.EntryDone();
    }
    // The closing newline comes only after at least one entry.
    if (list.Count()) out += "\n";
  };
  entries(files, true);
  out += "], \"links\": [";
  entries(links, false);
  out += "]}\n";
}

std::string ListsAsTsv(const TEntryList& files, const TEntryList& links) {
  std::string all;
  // Uses the default piece size; the sink joins every piece into one string.
  WriteListsAsTsv(files, links, [&all](std::string_view piece) { all.append(piece); });
  return all;
}

std::string ListsAsJson(const TEntryList& files, const TEntryList& links) {
  std::string all;
  WriteListsAsJson(files, links, [&all](std::string_view piece) { all.append(piece); });
  return all;
}

}  // namespace brivv
