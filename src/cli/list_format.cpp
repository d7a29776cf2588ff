#include "cli/list_format.h"

#include "base/text.h"
#include "lists/entry_list.h"

namespace brivv {
namespace {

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

// Length of the valid UTF-8 sequence starting at s[i], or 0 when the bytes there are not one
// (overlong forms, surrogates and code points past U+10FFFF count as invalid).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n;
  unsigned min;
  unsigned cp;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, min = 0x80, cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, min = 0x800, cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, min = 0x10000, cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Collects output and hands it to the sink whenever an entry takes it past the piece size, so
// the output of a long list never has to be held whole.
class TPieceWriter {
 public:
  TPieceWriter(const TOutputSink& sink, std::size_t piece) : m_sink(sink), m_piece(piece) {
    m_text.reserve(piece + 1024);
  }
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
  const TOutputSink& m_sink;
  std::size_t m_piece;
  std::string m_text;
};

}  // namespace

void AppendTsvEscaped(std::string& out, std::string_view field) {
  // Runs of bytes that need no escape are copied whole.
  std::size_t start = 0;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c != '\\' && c != '\t' && c != '\n' && c != '\r') continue;
    out.append(field.substr(start, i - start));
    AppendBackslashEscape(out, c);
    start = i + 1;
  }
  out.append(field.substr(start));
}

std::string TsvEscape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  AppendTsvEscaped(out, field);
  return out;
}

void AppendJsonString(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c == '"') {
        out += "\\\"";
      } else if (!AppendBackslashEscape(out, static_cast<char>(c))) {
        if (c < 0x20 || c == 0x7F) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
      }
      ++i;
      continue;
    }
    if (const std::size_t n = Utf8SequenceLength(text, i)) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      // The byte stands for the code point of its own value, written as UTF-8.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
      ++i;
    }
  }
  out += '"';
}

std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

void WriteListsAsTsv(const TEntryList& files, const TEntryList& links, const TOutputSink& sink,
                     std::size_t piece) {
  TPieceWriter writer(sink, piece);
  std::string& out = writer.Text();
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
    if (list.Count()) out += "\n";
  };
  entries(files, true);
  out += "], \"links\": [";
  entries(links, false);
  out += "]}\n";
}

std::string ListsAsTsv(const TEntryList& files, const TEntryList& links) {
  std::string all;
  WriteListsAsTsv(files, links, [&all](std::string_view piece) { all.append(piece); });
  return all;
}

std::string ListsAsJson(const TEntryList& files, const TEntryList& links) {
  std::string all;
  WriteListsAsJson(files, links, [&all](std::string_view piece) { all.append(piece); });
  return all;
}

}  // namespace brivv
