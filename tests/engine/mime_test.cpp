/*
 * Checks two base64 encoders: EncodeBasicCredential returns one unbroken string, and TMIME reads a
 * stream from its current position into a vector of lines. The RFC vectors fix the alphabet and
 * the '=' padding, and the line tests fix how TMIME wraps lines, clears its destination and joins
 * back to the same text.
 */
#include "engine/mime.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace brivv {
namespace {

// RFC 4648, section 10.
TEST(EncodeBasicCredential, Rfc4648Vectors) {
  const struct {
    const char* text;
    const char* base64;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeBasicCredential(c.text), c.base64) << c.text;
}

// RFC 7617, section 2.
TEST(EncodeBasicCredential, BasicAuthenticationExample) {
  EXPECT_EQ(EncodeBasicCredential("Aladdin:open sesame"), "QWgmTVQrizupeAZnTFYvy4DjXS==");
}

TEST(EncodeBasicCredential, EightBitBytesAndAllSixBitGroups) {
  EXPECT_EQ(EncodeBasicCredential(std::string("\xff\xfe\xfd\x00\x01", 5)), "//79AAE=");
  // 0xfb 0xff 0xbf splits into the six-bit groups 62, 63, 62 and 63, so this hits the last two
  // alphabet characters.
  EXPECT_EQ(EncodeBasicCredential("\xfb\xff\xbf"), "+/+/");
}

TEST(EncodeBasicCredential, LongestCredentialIsOneLineOf108Characters) {
  // 50 + 1 + 30 = 81 bytes make 27 groups of three, so 27 * 4 = 108 characters: longer than a
  // 76-character MIME line, yet never wrapped.
  const std::string text = std::string(50, 'u') + ":" + std::string(30, 'p');
  const std::string encoded = EncodeBasicCredential(text);
  EXPECT_EQ(encoded.size(), 108u);
  EXPECT_EQ(encoded.find('\n'), std::string::npos);
  EXPECT_EQ(encoded,
            "dXV1dXV1dXV1dXV1dXV1dXV1dXV1dXV1dXV1dXV1dXV1dXV1dXV1dXV1dXV1dXV1dXU6cHBwcHBwcHBwcHBw"
            "cHBwcHBwcHBwcHBwcHBwcHBw");
}

std::vector<std::string> EncodeLines(const std::string& bytes) {
  std::istringstream source(bytes);
  // Seeded with a stale line so the test can see that Encode clears the vector before filling it.
  std::vector<std::string> lines{"stale line"};
  TMIME(source, lines).Encode();
  return lines;
}

// Each line holds 57 input bytes, which is 76 characters. A length that is a multiple of 57, zero
// included, ends with one empty line, so 114 bytes give 76, 76, 0 and 115 give 76, 76, 4.
TEST(TMIME, SplitsIntoLinesOf57BytesAndEmptiesTheDestination) {
  const struct {
    std::size_t length;
    std::vector<std::size_t> lineLengths;
  } cases[] = {
      {0, {0}},      {1, {4}},           {56, {76}},         {57, {76, 0}},
      {58, {76, 4}}, {114, {76, 76, 0}}, {115, {76, 76, 4}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines = EncodeLines(std::string(c.length, 'x'));
    std::vector<std::size_t> lengths;
    for (const std::string& line : lines) lengths.push_back(line.size());
    EXPECT_EQ(lengths, c.lineLengths) << c.length << " bytes";
  }
}

TEST(TMIME, JoinedLinesAreTheWholeEncoding) {
  std::string bytes;
  for (int i = 0; i < 200; ++i) bytes += static_cast<char>(i * 7);
  std::string joined;
  for (const std::string& line : EncodeLines(bytes)) joined += line;
  EXPECT_EQ(joined, EncodeBasicCredential(bytes));
  // 200 bytes are 66 full groups plus 2 left over, which are padded to one more group: 67 * 4 =
  // 268 characters, ending in a single '='.
  EXPECT_EQ(joined.size(), (200 + 2) / 3 * 4);
  EXPECT_EQ(joined.substr(joined.size() - 4), "anE=");
}

TEST(TMIME, ReadsFromTheCurrentPosition) {
  std::istringstream source("skipfoobar");
  source.seekg(4);
  std::vector<std::string> lines;
  TMIME(source, lines).Encode();
  EXPECT_EQ(lines, std::vector<std::string>{"Zm9vYmFy"});
}

}  // namespace
}  // namespace brivv
