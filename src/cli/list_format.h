#pragma once

#include <string>
#include <string_view>

namespace brivv {

class TEntryList;

// A field of a TSV line: backslash, TAB, LF and CR escaped as \\, \t, \n, \r; all other
// bytes as they are.
std::string TsvEscape(std::string_view field);
// A JSON string literal: valid UTF-8 sequences kept, every other byte written as the code point
// of the same number (U+0080..U+00FF), controls escaped.
std::string JsonString(std::string_view text);

// One line per entry: "file" TAB state TAB caption TAB description TAB url, or "link" and "-".
std::string ListsAsTsv(const TEntryList& files, const TEntryList& links);
std::string ListsAsJson(const TEntryList& files, const TEntryList& links);

}  // namespace brivv
