/*
 * Keeps the installed translator in one atomic pointer, so setting and reading it from different
 * threads is no data race; without one, Translate gives the English text with its count.
 */
#include "base/translate.h"

#include <atomic>

namespace brivv {

namespace {
std::atomic<TTranslator> g_translator{nullptr};
}  // namespace

void SetTranslator(TTranslator translator) { g_translator.store(translator); }

std::string Translate(const char* context, const char* text, const char* disambiguation, int n) {
  if (const TTranslator t = g_translator.load()) return t(context, text, disambiguation, n);
  std::string out = text;
  if (n >= 0) {
    const std::string count = std::to_string(n);
    for (std::size_t at = out.find("%n"); at != std::string::npos;
         at = out.find("%n", at + count.size())) {
      out.replace(at, 2, count);
    }
  }
  return out;
}

std::string FillArgs(std::string text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Reads one digit after '%': with {"a", "b"}, "%1: %2" gives "a: b" and "%10" gives "a0"; an
    // argument's own text is not scanned again.
    const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : 9;
    if (text[i] == '%' && n < args.size()) {
      out.append(*(args.begin() + n));
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace brivv
