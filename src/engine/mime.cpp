/*
 * Base64-encodes a stream in blocks of 57 bytes, one output line per block.
 */
#include "engine/mime.h"

#include <array>
#include <sstream>

namespace brivv {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// One line from a zero-filled block of which the first n bytes were read.
std::string EncodeLine(const std::array<unsigned char, TMIME::kBlockSize>& block, std::size_t n) {
  std::string line;
  line.reserve(TMIME::kLineLength);
  // All 19 groups are encoded even for a short block; the zero bytes past n keep the final partial
  // group's low bits zero.
  for (std::size_t i = 0; i < block.size(); i += 3) {
    const unsigned bits = (unsigned{block[i]} << 16) | (unsigned{block[i + 1]} << 8) | block[i + 2];
    line += kAlphabet[(bits >> 18) & 63];
    line += kAlphabet[(bits >> 12) & 63];
    line += kAlphabet[(bits >> 6) & 63];
    line += kAlphabet[bits & 63];
  }
  const bool whole = n == TMIME::kBlockSize || n % 3 == 0;
  // Keeps ceil(n*4/3) characters, then pads to four: n=4 gives 5+1=6 characters plus "==", n=5
  // gives 7 plus "=", n=0 an empty line.
  line.resize(n * 4 / 3 + (whole ? 0 : 1));
  while (line.size() % 4 != 0) line += '=';
  return line;
}

}  // namespace

TMIME::TMIME(std::istream& source, std::vector<std::string>& destination)
    : m_source(source), m_destination(destination) {}

void TMIME::Encode() {
  m_destination.clear();
  std::size_t n = 0;
  do {
    // Re-zeroed on every pass, because a short last read leaves earlier bytes in place otherwise.
    std::array<unsigned char, kBlockSize> block{};
    m_source.read(reinterpret_cast<char*>(block.data()), kBlockSize);
    // gcount is how many bytes this read took, below 57 only at end of stream.
    n = static_cast<std::size_t>(m_source.gcount());
    m_destination.push_back(EncodeLine(block, n));
  } while (n == kBlockSize);
}

std::string EncodeBasicCredential(std::string_view text) {
  std::istringstream source{std::string(text)};
  std::vector<std::string> lines;
  TMIME(source, lines).Encode();
  std::string joined;
  for (const std::string& line : lines) joined += line;
  return joined;
}

}  // namespace brivv
