#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace brivv {

// Cuts a page body into a flat sequence of text runs and tags, one token at a time. No tree, no
// entity decoding, no special treatment of comments, scripts or styles; only double quotes
// quote attribute values. The input ends at the end of the body or at its first NUL.
//
// The body is never copied: the parser either shares ownership of it (shared_ptr) or borrows a
// view that the caller keeps alive and unchanged for the parser's whole life.
class TSimpleHTMLParser {
 public:
  enum TTokenKind { tkEnd, tkText, tkTag };

  // Shares the body; a null pointer is an empty body.
  explicit TSimpleHTMLParser(std::shared_ptr<const std::string> source);
  // Borrows the body: `source` must outlive the parser and stay unchanged.
  explicit TSimpleHTMLParser(std::string_view source);
  // A temporary string would dangle; pass a shared_ptr to hand over a body instead.
  explicit TSimpleHTMLParser(std::string&&) = delete;

  TSimpleHTMLParser(const TSimpleHTMLParser&) = delete;
  TSimpleHTMLParser& operator=(const TSimpleHTMLParser&) = delete;

  // Consumes the next token and makes it current; stays at tkEnd once the input is exhausted.
  void NextToken();

  // The current token is a tag whose text begins with `name`, ignoring ASCII letter case. No word
  // boundary is required: "A" matches "ADDRESS".
  bool IsTag(std::string_view name) const;
  // Value of attribute `name` in the current token's text, or empty. Works on any token kind.
  std::string GetAttribute(std::string_view name) const;
  std::string GetSrc() const { return GetAttribute("SRC"); }
  std::string GetHref() const { return GetAttribute("HREF"); }
  std::string GetAlt() const { return GetAttribute("ALT"); }
  std::string GetName() const { return GetAttribute("NAME"); }

  // Drops CR and LF and shrinks each run of spaces to one; nothing is trimmed.
  static std::string CompactTagText(std::string_view s);

  // The whole body as given (the scanned input ends at its first NUL).
  std::string_view Source() const { return m_source; }
  // First character not yet consumed.
  std::size_t Position() const { return m_position; }
  const std::string& Token() const { return m_token; }
  TTokenKind Kind() const { return m_kind; }

 private:
  void start();
  static void compactInto(std::string_view s, std::string& out);

  std::shared_ptr<const std::string> m_owner;
  std::string_view m_source;
  std::size_t m_end = 0;  // end of the input: the size of the body, or its first NUL once met
  std::size_t m_position = 0;
  std::string m_token;  // reused between tokens so its capacity is allocated once
  TTokenKind m_kind = tkEnd;
};

}  // namespace brivv
