/*
 * Walks the tokens of a page body once with TSimpleHTMLParser. Text tokens and BR and P tags build
 * the memo text, and the references of IMG, A and FRAME tags go to AddTarget. AddTarget resolves
 * each reference against the base, classifies its file name and puts it in the file list, the link
 * list or both. It records each entry in the caller's TExtractState, so that the closing /A can
 * give those entries the anchor's text as their description; that state spans pages.
 */
#include "lists/page_extract.h"

#include "base/text.h"
#include "lists/file_types.h"
#include "page/html_parser.h"
#include "page/url.h"
#include "settings/brivv_ini.h"

namespace brivv {

bool IsMailto(std::string_view ref) { return AsciiStartsWithNoCase(ref, "MAILTO:"); }

bool IsHTMLPage(std::string_view name) {
  static constexpr std::string_view kHTMLPageExts[] = {"HTML", "HTM", "SHTML"};
  std::string type = FileTypeOf(name);
  // Only the first five letters count: "SHTMLX" is cut to "SHTML" and matches, while "HTMLX" stays
  // as it is and does not.
  if (type.size() > 5) type.resize(5);
  for (std::string_view ext : kHTMLPageExts) {
    if (type == ext) return true;
  }
  return false;
}

TPageExtractor::TPageExtractor(const TBrivvIni& settings, const TSaveToDir& saveTo,
                               TEntryList& fileView, TEntryList& linkView, TExtractState& state)
    : m_settings(settings),
      m_saveTo(saveTo),
      m_fileView(fileView),
      m_linkView(linkView),
      m_state(state) {}

TExtractResult TPageExtractor::ExtractPage(std::string_view body, const std::string& base,
                                           std::string memoBuffer) {
  m_base = base;
  m_result = TExtractResult{};
  std::string& memo = m_result.MemoText;
  // Taking the buffer over keeps its capacity; clear then empties the old text without freeing
  // that memory.
  memo = std::move(memoBuffer);
  memo.clear();
  std::string url;
  std::string desc;
  std::string anchorText;

  TSimpleHTMLParser parser(body);
  while (parser.Kind() != TSimpleHTMLParser::tkEnd) {
    const std::string& token = parser.Token();
    if (parser.Kind() == TSimpleHTMLParser::tkText) {
      // Text inside an anchor is collected for the descriptions given out at /A, whether or not
      // the memo text is built.
      if (m_state.InLink) anchorText += token;
      if (m_buildText) {
        memo += ' ';
        memo += token;
      }
    } else {
      // Every tag test below is a prefix test, so the first letter rules most of them out.
      const char first = token.empty() ? '\0' : AsciiUpper(token[0]);
      if (m_buildText) {
        if (first == 'B' && parser.IsTag("BR")) memo += "\r\n";
        if (first == 'P' && parser.IsTag("P")) memo += "\r\n\r\n";
        if (m_settings.ShowTags) memo += token;
      }
      // url is cleared for every tag, so a tag that none of the tests below match adds no target.
      url.clear();
      // Inside an anchor an image is listed only with ShowLinkedImages on.
      if (first == 'I' && (!m_state.InLink || m_settings.ShowLinkedImages) && parser.IsTag("IMG")) {
        url = parser.GetSrc();
        desc = parser.GetAlt();
      }
      if (first == 'A' && parser.IsTag("A")) {
        m_state.InLink = true;
        url = parser.GetHref();
        // Entries from the previous anchor are dropped, so only those listed from this tag on
        // receive this anchor's text.
        m_state.AnchorEntries.clear();
        desc.clear();
        // The A tag's ALT starts the anchor text, and the text tokens up to /A are appended to it.
        anchorText = parser.GetAlt();
      }
      if (first == '/' && parser.IsTag("/A")) {
        m_state.InLink = false;
        // An anchor without text falls back to desc: the ALT of the last IMG or the name of the
        // last FRAME read since the A tag, or empty.
        if (anchorText.empty()) anchorText = desc;
        for (const TAnchorEntry& e : m_state.AnchorEntries) {
          TListEntry& entry = e.List->Entry(e.Id);
          // Only empty descriptions are filled, so an entry keeps a description it already had
          // from an earlier reference.
          if (entry.Description.empty() && !anchorText.empty()) {
            entry.Description = anchorText;
            // The list's views must learn of it: the row may be shown already.
            const std::size_t row = e.List->RowOf(e.Id);
            e.List->NotifyRowsChanged(row, row);
          }
        }
        m_state.AnchorEntries.clear();
      }
      if (first == 'F' && parser.IsTag("FRAME")) {
        url = parser.GetSrc();
        desc = parser.GetName();
      }
      // Mail addresses are never listed.
      if (IsMailto(url)) url.clear();
      if (!url.empty()) AddTarget(url, desc);
    }
    parser.NextToken();
  }
  return std::move(m_result);
}

void TPageExtractor::AddTarget(std::string_view ref, std::string_view desc) {
  const std::string full = ResolveURL(m_base, ref);
  std::string name = URLFileName(full);
  const TFileClass cls = ClassifyFile(name, m_settings, m_saveTo);
  m_result.EnableGetNew |= cls.EnablesGetNew;
  m_result.EnableGetAll |= cls.EnablesGetAll;
  // ClassifyFile gives -1 (kNoFileState) when the name gets no file state, and such a name makes
  // no file entry.
  if (cls.State >= 0) {
    const TEntryList::EntryId id = m_fileView.FindOrAddEntry(name, full, desc, cls.State);
    // FindOrAddEntry does not touch Partial, so it is set here; the caller's open update and later
    // refresh bring it to the view.
    m_fileView.Entry(id).Partial = cls.Partial;
    m_state.AnchorEntries.push_back({&m_fileView, id});
  }
  // A name of a listed type goes on to the link list only when it is an HTML page, so a checked
  // ".html" ends up in both lists; names of unlisted types always become links.
  if (cls.IsListedType && !IsHTMLPage(name)) return;
  // A URL with an empty file name, such as one ending in "/", is captioned by its last segment
  // instead.
  if (name.empty()) name = URLLastSegment(full);
  m_state.AnchorEntries.push_back({&m_linkView, m_linkView.FindOrAddEntry(name, full, desc, 0)});
  m_result.EnableFollowAll = true;
}

}  // namespace brivv
