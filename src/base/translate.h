#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace brivv {

// The user's language for texts made by the core (status texts, questions, messages). The core
// has no catalogues of its own: a front end that has them installs a translator at start; without
// one every text is its English source. The arguments are those of Qt's translate(): a context,
// the English text, an optional disambiguation and a count for plural forms (-1: none); "%n" in
// a text stands for the count.
using TTranslator = std::string (*)(const char* context, const char* text,
                                    const char* disambiguation, int n);

void SetTranslator(TTranslator translator);

// The text in the user's language; the English text with "%n" replaced by n when there is no
// translator or no translation.
std::string Translate(const char* context, const char* text, const char* disambiguation = nullptr,
                      int n = -1);

// The text with "%1", "%2", ... replaced by the arguments in order (a translation may move
// them); a marker without an argument stays.
std::string FillArgs(std::string text, std::initializer_list<std::string_view> args);

}  // namespace brivv

// Marks a text of a table for the catalogues; Translate(context, text) looks it up when shown.
#define BRIVV_TRANSLATE_NOOP(context, text) text
