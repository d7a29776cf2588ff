// libFuzzer target for the address helpers: a base address, a line feed and a reference.
// Aborts when an invariant breaks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "page/url.h"

namespace {

// Aborting makes libFuzzer record the input as a crash.
void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  // Without a line feed, base is the whole input and ref is empty.
  const std::size_t cut = in.find('\n');
  const std::string_view base = in.substr(0, cut);
  const std::string_view ref =
      cut == std::string_view::npos ? std::string_view() : in.substr(cut + 1);

  const std::string complete = brivv::CompleteURL(base);
  check(brivv::CompleteURL(complete) == complete);
  check(complete.size() == base.size() || complete == "http://" + std::string(base));

  const brivv::URLParts parts = brivv::SplitURL(base);
  check(parts.Site == parts.Scheme + parts.Host);
  check(parts.Host.find('/') == std::string::npos);

  // Resolving an empty reference must give the base back unchanged.
  check(brivv::ResolveURL(base, "") == base);
  (void)brivv::ResolveURL(base, ref);
  (void)brivv::RedirectURL(base, ref);
  // These two take the whole input, line feed included.
  check(brivv::URLFileName(in).size() <= in.size());
  check(brivv::URLLastSegment(in).size() <= in.size());
  return 0;
}
