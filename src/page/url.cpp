#include "page/url.h"

#include "base/text.h"

namespace brivv {

namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string concat(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string out;
  out.reserve(a.size() + b.size() + c.size());
  out.append(a).append(b).append(c);
  return out;
}

bool hasKnownScheme(std::string_view address) {
  return address.find("http:") != npos || address.find("ftp:") != npos ||
         address.find("https:") != npos;
}

// Site of SplitURL without building its other parts.
std::string siteOf(std::string_view address) {
  const std::size_t slashes = address.find("//");
  if (slashes == npos) return concat("http://", address.substr(0, address.find('/')));
  const std::size_t hostEnd = address.find('/', slashes + 2);
  return std::string(address.substr(0, hostEnd));
}

}  // namespace

std::string CompleteURL(std::string_view address) {
  if (hasKnownScheme(address)) return std::string(address);
  return concat("http://", address);
}

URLParts SplitURL(std::string_view address) {
  URLParts parts;
  std::string_view rest = address;
  const std::size_t slashes = address.find("//");
  if (slashes != npos) {
    parts.Scheme = address.substr(0, slashes + 2);
    rest = address.substr(slashes + 2);
  } else {
    parts.Scheme = "http://";
  }
  parts.Host = rest.substr(0, rest.find('/'));
  parts.Site = parts.Scheme + parts.Host;
  return parts;
}

std::string ResolveURL(std::string_view base, std::string_view ref) {
  if (ref.empty()) return std::string(base);
  if (AsciiStartsWithNoCase(ref, "http:") || AsciiStartsWithNoCase(ref, "https:") ||
      AsciiStartsWithNoCase(ref, "ftp:")) {
    return std::string(ref);
  }
  if (ref.front() == '/') return siteOf(base).append(ref);

  // The scheme's "//" is the one that holds the first "/" of Base; the root slash is the first
  // "/" behind it (or the first "/" of a Base without scheme) and ends the host. A "//" inside
  // the path counts as two single slashes, and "../" never climbs above the root slash, as in a
  // browser. A Base without a path keeps the plain rule at its "//".
  std::size_t schemeSlash = npos;  // second slash of the scheme's "//"
  std::size_t rootSlash = base.find('/');
  if (rootSlash != npos && rootSlash + 1 < base.size() && base[rootSlash + 1] == '/') {
    schemeSlash = rootSlash + 1;
    rootSlash = base.find('/', schemeSlash + 1);
  }

  std::string result;
  std::size_t n = base.rfind('/');
  while (n != npos) {
    if (n == schemeSlash) {
      if (ref.starts_with('/')) {
        result = concat(base, ref);
      } else if (ref.starts_with("./")) {
        ref.remove_prefix(2);
        continue;
      } else {
        result = concat(base, "/", ref);
      }
      break;
    }
    if (ref.starts_with('/')) {
      result = concat(base.substr(0, n), ref);
      break;
    }
    if (ref.starts_with("../")) {
      ref.remove_prefix(3);
      if (n != rootSlash) n = n == 0 ? npos : base.rfind('/', n - 1);
      continue;
    }
    if (ref.starts_with("./")) {
      ref.remove_prefix(2);
      continue;
    }
    result = concat(base.substr(0, n + 1), ref);
    break;
  }
  if (!hasKnownScheme(result)) result.insert(0, "http://");
  return result;
}

std::string RedirectURL(std::string_view current, std::string_view location) {
  std::size_t p = current.find('?');
  if (p == npos) p = current.find("/~/");
  if (p != npos && p > 0) {
    const std::size_t slash = current.rfind('/', p - 1);
    if (slash != npos) current = current.substr(0, slash + 1);
  }
  return ResolveURL(current, location);
}

std::string URLFileName(std::string_view address) {
  const std::size_t k = address.find_last_of("/?");
  return std::string(k == npos ? address : address.substr(k + 1));
}

std::string URLLastSegment(std::string_view address) {
  std::string_view searched = address;
  if (searched.ends_with('/')) searched.remove_suffix(1);
  const std::size_t k = searched.rfind('/');
  return std::string(k == npos ? address : address.substr(k + 1));
}

std::string RequestURL(std::string_view address) {
  // The host begins behind "//" (when the scheme has one) and ends at the next "/", "?" or "#".
  std::size_t hostEnd = 0;
  const std::size_t slashes = address.find("//");
  if (slashes != std::string_view::npos) {
    hostEnd = address.find_first_of("/?#", slashes + 2);
    if (hostEnd == std::string_view::npos) hostEnd = address.size();
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(address.size());
  out.append(address.substr(0, hostEnd));
  for (std::size_t i = hostEnd; i < address.size(); ++i) {
    const auto c = static_cast<unsigned char>(address[i]);
    if (c <= 0x20 || c >= 0x7f) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace brivv
