#include "page/html_parser.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/text.h"

namespace brivv {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// High bit set in every byte of v that is zero. Exact for the lowest such byte; bytes above a
// zero byte may be flagged falsely (borrow), which the lowest-bit search never looks at.
constexpr std::uint64_t zeroBytes(std::uint64_t v) { return (v - kOnes) & ~v & kHighs; }

// First character in [p, end) equal to a, b or c; end if none. Reads eight bytes at a time
// (through memcpy, so unaligned loads stay defined) and never past end.
const char* findAny3(const char* p, const char* end, char a, char b, char c) {
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint64_t wa = kOnes * static_cast<unsigned char>(a);
    const std::uint64_t wb = kOnes * static_cast<unsigned char>(b);
    const std::uint64_t wc = kOnes * static_cast<unsigned char>(c);
    while (end - p >= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      const std::uint64_t hit = zeroBytes(w ^ wa) | zeroBytes(w ^ wb) | zeroBytes(w ^ wc);
      if (hit != 0) return p + (std::countr_zero(hit) >> 3);
      p += 8;
    }
  }
  while (p < end && *p != a && *p != b && *p != c) ++p;
  return p;
}

// Characters 1 to 32 separate tokens; 128 to 255 are ordinary characters.
inline bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

TSimpleHTMLParser::TSimpleHTMLParser(std::shared_ptr<const std::string> source)
    : m_owner(std::move(source)) {
  if (m_owner) m_source = *m_owner;
  start();
}

TSimpleHTMLParser::TSimpleHTMLParser(std::string_view source) : m_source(source) { start(); }

void TSimpleHTMLParser::start() {
  const void* nul = m_source.empty() ? nullptr : std::memchr(m_source.data(), 0, m_source.size());
  m_end = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - m_source.data())
              : m_source.size();
  NextToken();
}

void TSimpleHTMLParser::NextToken() {
  m_token.clear();
  const char* const begin = m_source.data();
  const char* const end = begin + m_end;
  const char* p = begin + m_position;
  while (p < end && isBlank(*p)) ++p;
  if (p == end) {
    m_position = m_end;
    m_kind = tkEnd;
    return;
  }
  if (*p == '<') {
    ++p;
    const void* close = std::memchr(p, '>', static_cast<std::size_t>(end - p));
    const char* stop = close ? static_cast<const char*>(close) : end;
    compactInto(std::string_view(p, static_cast<std::size_t>(stop - p)), m_token);
    m_kind = tkTag;
    m_position = static_cast<std::size_t>((close ? stop + 1 : end) - begin);
    return;
  }
  const char* stop = findAny3(p, end, '<', '\r', '\n');
  m_token.assign(p, static_cast<std::size_t>(stop - p));
  m_kind = tkText;
  m_position = static_cast<std::size_t>(stop - begin);
}

bool TSimpleHTMLParser::IsTag(std::string_view name) const {
  return m_kind == tkTag && AsciiStartsWithNoCase(m_token, name);
}

std::string TSimpleHTMLParser::GetAttribute(std::string_view name) const {
  if (name.empty()) return {};
  const std::string_view tok = m_token;
  const std::size_t at = AsciiFindNoCase(tok, name);
  if (at == std::string_view::npos) return {};
  std::size_t i = tok.find('=', at + name.size());
  if (i == std::string_view::npos) return {};
  ++i;
  while (i < tok.size() && tok[i] == ' ') ++i;
  if (i == tok.size()) return {};
  std::size_t first;
  std::size_t last;
  if (tok[i] == '"') {
    first = i + 1;
    last = tok.find('"', first);
  } else {
    first = i;
    last = tok.find(' ', first);
  }
  if (last == std::string_view::npos) last = tok.size();
  while (first < last && isBlank(tok[first])) ++first;
  while (last > first && isBlank(tok[last - 1])) --last;
  return std::string(tok.substr(first, last - first));
}

std::string TSimpleHTMLParser::CompactTagText(std::string_view s) {
  std::string out;
  compactInto(s, out);
  return out;
}

void TSimpleHTMLParser::compactInto(std::string_view s, std::string& out) {
  out.clear();
  out.reserve(s.size());
  const char* p = s.data();
  const char* const end = p + s.size();
  bool lastWasSpace = false;
  while (p < end) {
    const char* stop = findAny3(p, end, ' ', '\r', '\n');
    if (stop != p) {
      out.append(p, static_cast<std::size_t>(stop - p));
      lastWasSpace = false;
      p = stop;
      continue;
    }
    // A line break is dropped and leaves the flag as it was, so it joins the words around it.
    if (*p == ' ' && !lastWasSpace) {
      out.push_back(' ');
      lastWasSpace = true;
    }
    ++p;
  }
}

}  // namespace brivv
