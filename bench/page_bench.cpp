// Tokenizer throughput on a large mixed page and on a large directory listing, alone and with
// the questions the page extraction asks of every tag.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_pages.h"
#include "page/html_parser.h"
#include "page/url.h"

namespace brivv {
namespace {

// The page is built on the first call and then kept in a function-local static. Its generation
// therefore stays out of every timed loop, and the tokenize, query and extract benchmarks of the
// mixed page all share one copy.
const std::string& mixedPage() {
  static const std::string page = bench::MakeMixedPage(50u << 20);
  return page;
}

const std::string& listingPage() {
  static const std::string page = bench::MakeDirectoryListingPage(100000);
  return page;
}

// Each iteration makes a new parser, so every pass starts at the page's first token. It counts
// tokens until tkEnd. Handing the count to DoNotOptimize keeps the compiler from dropping the
// walk.
void tokenizeOnly(benchmark::State& state, const std::string& page) {
  for (auto _ : state) {
    TSimpleHTMLParser parser{std::string_view(page)};
    std::size_t count = 0;
    while (parser.Kind() != TSimpleHTMLParser::tkEnd) {
      ++count;
      parser.NextToken();
    }
    benchmark::DoNotOptimize(count);
  }
  // Bytes processed is iterations times page size, so the reported rate is page bytes per second.
  // For example, 10 iterations over a 1,000-byte page report 10,000 bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(page.size()));
}

// The tag tests and attribute reads of the extraction pass and the references resolved; with
// `withText` also the page text assembled, all without the list model.
void tokenizeAndQuery(benchmark::State& state, const std::string& page, bool withText) {
  const std::string base = "http://host/files/index.html";
  for (auto _ : state) {
    TSimpleHTMLParser parser{std::string_view(page)};
    std::string memo;
    // The reserve is 1.25 times the page size: a 1,000-byte page reserves 1,250 bytes. This lets
    // most appends of text and line breaks go without reallocating.
    if (withText) memo.reserve(page.size() + page.size() / 4);
    std::string url;
    std::size_t resolved = 0;
    while (parser.Kind() != TSimpleHTMLParser::tkEnd) {
      if (parser.Kind() == TSimpleHTMLParser::tkText) {
        if (withText) {
          // A space goes before each text token, so neighbouring tokens do not run together in the
          // assembled text.
          memo += ' ';
          memo += parser.Token();
        }
      } else {
        if (parser.IsTag("BR") && withText) memo += "\r\n";
        if (parser.IsTag("P") && withText) memo += "\r\n\r\n";
        // The tag tests are separate ifs, so every tag pays for all of them. url is cleared for
        // each tag, so a tag that is none of IMG, A or FRAME resolves nothing.
        url.clear();
        if (parser.IsTag("IMG")) {
          url = parser.GetSrc();
          benchmark::DoNotOptimize(parser.GetAlt());
        }
        if (parser.IsTag("A")) {
          url = parser.GetHref();
          benchmark::DoNotOptimize(parser.GetAlt());
        }
        // The closing-anchor test's result is unused, but it is kept so its cost is counted.
        benchmark::DoNotOptimize(parser.IsTag("/A"));
        if (parser.IsTag("FRAME")) url = parser.GetSrc();
        if (!url.empty()) {
          // Each reference is resolved against the same base. The file name's length is summed so
          // that the resolution cannot be discarded.
          const std::string full = ResolveURL(base, url);
          resolved += URLFileName(full).size();
        }
      }
      parser.NextToken();
    }
    benchmark::DoNotOptimize(memo.data());
    benchmark::DoNotOptimize(resolved);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(page.size()));
}

// Each page runs three ways: tokens only, tag queries without text, and tag queries with the text
// assembled.
void BM_TokenizeMixedPage(benchmark::State& state) { tokenizeOnly(state, mixedPage()); }
void BM_TokenizeListingPage(benchmark::State& state) { tokenizeOnly(state, listingPage()); }
void BM_QueryMixedPage(benchmark::State& state) { tokenizeAndQuery(state, mixedPage(), false); }
void BM_QueryListingPage(benchmark::State& state) { tokenizeAndQuery(state, listingPage(), false); }
void BM_ExtractMixedPage(benchmark::State& state) { tokenizeAndQuery(state, mixedPage(), true); }
void BM_ExtractListingPage(benchmark::State& state) {
  tokenizeAndQuery(state, listingPage(), true);
}

BENCHMARK(BM_TokenizeMixedPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenizeListingPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryMixedPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryListingPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractMixedPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractListingPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brivv

BENCHMARK_MAIN();
