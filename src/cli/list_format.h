#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/text.h"

namespace brivv {

class TEntryList;

// Text from a server or a page made harmless for a terminal: the bytes 0x00..0x1F and 0x7F
// written as \xHH, the C1 controls U+0080..U+009F of UTF-8 text as \u00HH; everything else,
// also a lone 8-bit byte, as it is.
std::string EscapeForTerminal(std::string_view text);
// Lines of text (a page's plain text) for a terminal: each line escaped as above, the line
// breaks (LF, or CR LF) kept as LF.
std::string EscapeLinesForTerminal(std::string_view text);

// Receives the output in pieces, each ending at the end of an entry.
using TOutputSink = std::function<void(std::string_view piece)>;
// Output is collected up to this many bytes (or one entry, when longer) before it is handed on.
inline constexpr std::size_t kListOutputPiece = 64 * 1024;

// One line per entry: "file" TAB state TAB caption TAB description TAB url, or "link" and "-".
void WriteListsAsTsv(const TEntryList& files, const TEntryList& links, const TOutputSink& sink,
                     std::size_t piece = kListOutputPiece);
void WriteListsAsJson(const TEntryList& files, const TEntryList& links, const TOutputSink& sink,
                      std::size_t piece = kListOutputPiece);
// The same output as one text.
std::string ListsAsTsv(const TEntryList& files, const TEntryList& links);
std::string ListsAsJson(const TEntryList& files, const TEntryList& links);

}  // namespace brivv
