#pragma once

#include <string>
#include <string_view>

namespace brivv {

// Address helpers of the program's own: plain text rules (substring tests and a right-to-left
// scan), no percent-decoding, no case normalisation, no knowledge of ports, queries or fragments
// beyond what each rule says. Pure functions over 8-bit text.

// "http://" in front of Address unless it holds "http:", "ftp:" or "https:" anywhere (exact case).
std::string CompleteURL(std::string_view address);

struct URLParts {
  std::string Scheme;  // up to and including the first "//"; "http://" when there is none
  std::string Host;    // behind the scheme up to the next "/", port or user information included
  std::string Site;    // Scheme + Host
};
URLParts SplitURL(std::string_view address);

// Resolves a reference found on the page at Base. An empty Ref gives Base unchanged.
std::string ResolveURL(std::string_view base, std::string_view ref);

// Target of a redirect from Current to the "Location" value: Current is first cut behind the
// directory before its query (or before a "/~/"), then Location is resolved against it.
std::string RedirectURL(std::string_view current, std::string_view location);

// Everything behind the last "/" or "?"; all of Address when it holds neither.
std::string URLFileName(std::string_view address);

// The last path segment with its final "/" kept ("http://host/dir/" gives "dir/").
std::string URLLastSegment(std::string_view address);

// The address as a request line can carry it: every space, control byte and 8-bit byte behind
// the host is written as "%XX" (upper-case hex), as browsers do; everything else, "%" included,
// stays. The lists and local names keep the address as the page wrote it.
std::string RequestURL(std::string_view address);

}  // namespace brivv
