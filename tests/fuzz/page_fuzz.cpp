// libFuzzer target for the page room: the tokenizer with every question the extraction asks,
// and the address and local-name rules on arbitrary text. Aborts when an invariant breaks.
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     tests/fuzz/page_fuzz.cpp src/page/*.cpp src/base/text.cpp -o page_fuzz

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "page/html_parser.h"
#include "page/local_name.h"
#include "page/url.h"

namespace {

// Aborting makes libFuzzer keep the input as a crash.
void check(bool ok) {
  if (!ok) std::abort();
}

void fuzzTokenizer(std::string_view body) {
  using P = brivv::TSimpleHTMLParser;
  P parser(body);
  std::size_t tokens = 0;
  while (parser.Kind() != P::tkEnd) {
    const std::string& t = parser.Token();
    // The view of length 3 puts the NUL into the set of bytes that no token may hold; a plain C
    // string would end before it.
    check(t.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    check(parser.Position() <= body.size());
    if (parser.Kind() == P::tkText) {
      // The cast makes bytes of 128 and above count as above 32, so only spaces and control bytes
      // may not start a text token.
      check(!t.empty() && static_cast<unsigned char>(t[0]) > 32);
      check(t.find('<') == std::string::npos);
    } else {
      check(t.find('>') == std::string::npos && t.find("  ") == std::string::npos);
      // The answers are dropped; the calls only run the tag and attribute code on every tag token.
      for (const char* name : {"BR", "P", "IMG", "A", "/A", "FRAME"}) (void)parser.IsTag(name);
      for (const std::string& value :
           {parser.GetSrc(), parser.GetHref(), parser.GetAlt(), parser.GetName()}) {
        check(value.size() <= t.size());
      }
    }
    parser.NextToken();
    // More tokens than bytes means the tokenizer stopped advancing, which would otherwise loop
    // forever.
    check(++tokens <= body.size());
  }
  check(parser.Token().empty());
}

void fuzzAddresses(std::string_view in) {
  const std::size_t cut = in.find('\n');
  // Without a line feed, substr(0, npos) makes base the whole input and ref stays empty.
  const std::string_view base = in.substr(0, cut);
  const std::string_view ref =
      cut == std::string_view::npos ? std::string_view() : in.substr(cut + 1);

  (void)brivv::ResolveURL(base, ref);
  (void)brivv::RedirectURL(base, ref);
  (void)brivv::CompleteURL(in);
  const brivv::URLParts parts = brivv::SplitURL(in);
  check(parts.Site == parts.Scheme + parts.Host);
  check(brivv::URLFileName(in).size() <= in.size());
  check(brivv::URLLastSegment(in).size() <= in.size());

  const std::string name = brivv::LocalFileName(in);
  // Whatever the address, the local name is a usable single file name: not empty, not . or .., and
  // without /, \, : or NUL.
  check(!name.empty() && name != "." && name != "..");
  check(name.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos);
  const brivv::NameParts split = brivv::SplitForNumbering(name);
  check(split.Stem.size() + split.Extension.size() <= name.size());
  check(split.Extension.size() <= 30);
  (void)brivv::NextNumberAfter(name, split.Extension.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  fuzzTokenizer(in);
  fuzzAddresses(in);
  return 0;
}
