#include "page/html_parser.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/text.h"

namespace brivv {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// High bit set in every byte of v that is zero. Exact for the lowest such byte; bytes above a
// zero byte may be flagged falsely (borrow), which the lowest-bit search never looks at.
constexpr std::uint64_t zeroBytes(std::uint64_t v) { return (v - kOnes) & ~v & kHighs; }

// First character in [p, end) that is one of Cs; end if none. Scans sixteen bytes at a time with
// SSE2, then eight at a time in a 64-bit word (loaded through memcpy, so unaligned reads stay
// defined), then byte by byte; never reads at or past end.
template <char... Cs>
const char* findAny(const char* p, const char* end) {
#if defined(__SSE2__)
  while (end - p >= 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i hit = _mm_setzero_si128();
    ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(w, _mm_set1_epi8(Cs)))), ...);
    const int mask = _mm_movemask_epi8(hit);
    if (mask != 0) return p + std::countr_zero(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    while (end - p >= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      const std::uint64_t hit = (zeroBytes(w ^ (kOnes * static_cast<unsigned char>(Cs))) | ...);
      if (hit != 0) return p + (std::countr_zero(hit) >> 3);
      p += 8;
    }
  }
  while (p < end && ((*p != Cs) && ...)) ++p;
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
  m_end = m_source.size();
  NextToken();
}

void TSimpleHTMLParser::NextToken() {
  m_token.clear();
  const char* const begin = m_source.data();
  const char* end = begin + m_end;
  const char* p = begin + m_position;
  // A NUL ends the input; it is found where the scan meets it, so the body is read only once.
  auto endAt = [&](const char* nul) {
    m_end = static_cast<std::size_t>(nul - begin);
    end = nul;
  };
  while (p < end && isBlank(*p)) {
    if (*p == '\0') {
      endAt(p);
      break;
    }
    ++p;
  }
  if (p == end) {
    m_position = m_end;
    m_kind = tkEnd;
    return;
  }
  if (*p == '<') {
    ++p;
    const char* stop = findAny<'>', '\0'>(p, end);
    if (stop != end && *stop == '\0') endAt(stop);
    compactInto(std::string_view(p, static_cast<std::size_t>(stop - p)), m_token);
    m_kind = tkTag;
    m_position = static_cast<std::size_t>((stop == end ? end : stop + 1) - begin);
    return;
  }
  const char* stop = findAny<'<', '\r', '\n', '\0'>(p, end);
  if (stop != end && *stop == '\0') endAt(stop);
  m_token.assign(p, static_cast<std::size_t>(stop - p));
  m_kind = tkText;
  m_position = static_cast<std::size_t>(stop - begin);
}

bool TSimpleHTMLParser::IsTag(std::string_view name) const {
  if (m_kind != tkTag || m_token.size() < name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (AsciiUpper(m_token[i]) != AsciiUpper(name[i])) return false;
  }
  return true;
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
  out.resize(s.size());
  const char* p = s.data();
  const char* const end = p + s.size();
  char* o = out.data();  // never ahead of p, so the output fits in s.size() bytes
  bool lastWasSpace = false;
  auto takeOver = [&](const char* stop) {
    for (; p < stop; ++p) {
      const char c = *p;
      // A line break is dropped and leaves the flag as it was: it joins the words around it.
      if (c == '\r' || c == '\n') continue;
      const bool space = c == ' ';
      *o = c;
      o += !(space && lastWasSpace);
      lastWasSpace = space;
    }
  };
#if defined(__SSE2__)
  // Sixteen bytes with no line break and no space after a space are taken over whole.
  while (end - p >= 16) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned breaks = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
        _mm_cmpeq_epi8(w, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(w, _mm_set1_epi8('\n')))));
    const unsigned spaces =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(w, _mm_set1_epi8(' '))));
    if (breaks != 0 || (spaces & ((spaces << 1) | (lastWasSpace ? 1u : 0u))) != 0) {
      takeOver(p + 16);
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), w);
    o += 16;
    p += 16;
    lastWasSpace = (spaces >> 15) != 0;
  }
#endif
  takeOver(end);
  out.resize(static_cast<std::size_t>(o - out.data()));
}

}  // namespace brivv
