#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace brivv {

// Base64 encoder of RFC 2045: reads its source from the current position to the end and writes
// one line of at most 76 characters for each block of 57 bytes. Created for one encoding.
class TMIME {
 public:
  static constexpr std::size_t kBlockSize = 57;
  static constexpr std::size_t kLineLength = 76;

  TMIME(std::istream& source, std::vector<std::string>& destination);

  // Empties the destination, then appends one line per block read. The last block is the first
  // one shorter than 57 bytes, so a source whose length is a multiple of 57 (an empty one too)
  // ends with an empty line.
  void Encode();

 private:
  std::istream& m_source;
  std::vector<std::string>& m_destination;
};

// The base64 text of text on one line: the lines of TMIME joined without separators.
std::string EncodeBasicCredential(std::string_view text);

}  // namespace brivv
