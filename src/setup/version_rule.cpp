/*
 * CompareVersions walks both strings one dot-separated part at a time through NextPart and stops
 * at the first part where ComparePart finds a difference. ReplacesExisting uses that order first
 * and falls back to the date.
 */
#include "setup/version_rule.h"

#include <algorithm>
#include <cstddef>

namespace brivv::setup {
namespace {

std::string_view NextPart(std::string_view* rest) {
  const std::size_t dot = rest->find('.');
  const std::string_view part = rest->substr(0, dot);
  *rest = dot == std::string_view::npos ? std::string_view() : rest->substr(dot + 1);
  return part;
}

bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int ComparePart(std::string_view a, std::string_view b) {
  // An empty part, whether missing or between two dots, counts as 0.
  if (a.empty()) a = "0";
  if (b.empty()) b = "0";
  if (AllDigits(a) && AllDigits(b)) {
    // Compared as digit strings so that no part is too long for a number.
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    // Once leading zeros are stripped, the longer digit string is the larger number: "10" against
    // "9" gives 1, and "007" equals "7".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  }
  // Non-numeric parts compare as bytes, so "10" is below "9a".
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int CompareVersions(std::string_view a, std::string_view b) {
  while (!a.empty() || !b.empty()) {
    const int c = ComparePart(NextPart(&a), NextPart(&b));
    if (c != 0) return c;
  }
  return 0;
}

bool ReplacesExisting(const FileStamp& existing, const FileStamp& incoming) {
  const int c = CompareVersions(incoming.version, existing.version);
  // Equal versions such as "4.8" and "4.8.0" replace only with a strictly later date. A lower
  // version never replaces, whatever its date.
  return c > 0 || (c == 0 && incoming.date > existing.date);
}

}  // namespace brivv::setup
