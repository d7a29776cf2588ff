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

}  // namespace brivv
