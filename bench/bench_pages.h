#pragma once

// Generated pages for the benchmarks: deterministic, so figures compare between runs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace brivv::bench {

// A small deterministic generator (xorshift64), the same sequence on every machine.
class PageRandom {
 public:
  explicit PageRandom(std::uint64_t seed = 0x9e3779b97f4a7c15ULL) : m_state(seed) {}
  std::uint64_t next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    return m_state;
  }
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

 private:
  std::uint64_t m_state;
};

// About `bytes` bytes of mixed markup as real pages have it: paragraphs of text with line
// breaks and indentation, anchors with HREF and anchor text, images with SRC and ALT, BR and P
// tags, table cells with quoted attributes, comments.
inline std::string MakeMixedPage(std::size_t bytes) {
  static const char* const kWords[] = {
      "the",      "files",   "of",       "download", "archive", "page",   "index", "release",
      "notes",    "&amp;",   "version",  "mirror",   "server",  "Linux",  "setup", "manual",
      "pictures", "gallery", "harvest",  "and",      "with",    "a",      "to",    "latest",
      "source",   "binary",  "checksum", "size",     "updated", "&nbsp;", "for",   "older"};
  constexpr std::size_t kWordCount = sizeof(kWords) / sizeof(kWords[0]);
  PageRandom rng;
  std::string page;
  page.reserve(bytes + 4096);
  page +=
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
      "  <title>Generated page</title>\r\n</head>\r\n<body bgcolor=\"#ffffff\">\r\n";
  char buf[256];
  auto words = [&](std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      if (i) page += ' ';
      page += kWords[rng.below(kWordCount)];
    }
  };
  std::size_t serial = 0;
  while (page.size() < bytes) {
    ++serial;
    switch (rng.below(8)) {
      case 0:
      case 1:
        page += "  <p>";
        words(8 + rng.below(30));
        page += "\r\n    ";
        words(5 + rng.below(20));
        page += "\r\n";
        break;
      case 2:
        std::snprintf(buf, sizeof buf,
                      "    <a href=\"/files/dir%zu/file-%06zu.zip\" title=\"File %zu\">",
                      serial % 97, serial, serial);
        page += buf;
        words(1 + rng.below(4));
        page += "</a><br>\r\n";
        break;
      case 3:
        std::snprintf(buf, sizeof buf,
                      "    <A HREF=\"page%zu.html\"\r\n       TARGET=_top>Page %zu</A> |\r\n",
                      serial, serial);
        page += buf;
        break;
      case 4:
        std::snprintf(buf, sizeof buf,
                      "    <img src=\"images/pic-%06zu.jpg\" alt=\"Picture %zu\" width=\"120\" "
                      "height=\"80\" border=0>\r\n",
                      serial, serial);
        page += buf;
        break;
      case 5:
        page += "    <table width=\"100%\"><tr><td class=\"cell\" valign=\"top\">";
        words(2 + rng.below(6));
        page += "</td><td align=\"right\">";
        words(1 + rng.below(3));
        page += "</td></tr></table>\r\n";
        break;
      case 6:
        page += "    <BR CLEAR=ALL>";
        words(3 + rng.below(10));
        page += "<br>\r\n";
        break;
      default:
        page += "  <!-- section ";
        page += std::to_string(serial);
        page += " -->\r\n  <P ALIGN=\"center\"><b>";
        words(2 + rng.below(5));
        page += "</b></P>\r\n";
        break;
    }
  }
  page += "</body>\r\n</html>\r\n";
  return page;
}

// An open-directory listing like a web server's automatic index: one line per file with an
// anchor, a date and a size, padded with spaces.
inline std::string MakeDirectoryListingPage(std::size_t files) {
  PageRandom rng(12345);
  std::string page;
  page.reserve(files * 110 + 512);
  page +=
      "<html>\r\n<head><title>Index of /files/</title></head>\r\n<body>\r\n"
      "<h1>Index of /files/</h1><hr><pre><a href=\"../\">../</a>\r\n";
  char buf[256];
  for (std::size_t i = 0; i < files; ++i) {
    std::snprintf(buf, sizeof buf,
                  "<a href=\"file-%06zu.zip\">file-%06zu.zip</a>                                "
                  "   15-Dec-2026 10:00    %10zu\r\n",
                  i, i, 1000 + rng.below(100000000));
    page += buf;
  }
  page += "</pre><hr></body>\r\n</html>\r\n";
  return page;
}

}  // namespace brivv::bench
