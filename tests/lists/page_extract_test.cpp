/*
 * Tests TPageExtractor, which parses an HTML body against a base address, fills a file list and a
 * link list, and returns page text with command-enable flags. The fixture sets up eleven checked
 * types, a temporary save-to directory, a TListsModel that holds the two lists, and a
 * TExtractState that persists between calls. Because the state and the lists persist, tests that
 * extract more than once call ClearEntries and state.Clear in between. Rows turns each list into
 * strings. In them, the tests show state 2 for a new file, 0 for a present one and 1 for an
 * unchecked one; links carry 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "lists/lists_model.h"
#include "lists/page_extract.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace brivv {
namespace {

// Relative references resolve against the directory of this address.
const char kBase[] = "http://host/dir/page.html";
const char kNineLines[] =
    "<HTML><HEAD><TITLE>Demo</TITLE></HEAD>\r\n"
    "<BODY>\r\n"
    "<P>Files:\r\n"
    "<A HREF=\"a.zip\">Archive</A><BR>\r\n"
    "<A HREF=\"sub/\">More</A>\r\n"
    "<IMG SRC=\"logo.gif\" ALT=\"Logo\">\r\n"
    "<A HREF=\"big.jpg\"><IMG SRC=\"thumb.gif\" ALT=\"Thumbnail\"></A>\r\n"
    "<A HREF=\"mailto:x\">Mail</A> <A HREF=\"next.html\">Next page</A> <IMG SRC=\"pic.png\">\r\n"
    "</BODY></HTML>\r\n";

// Entries as "caption|description|url|state", in list order.
std::vector<std::string> Rows(const TEntryList& list) {
  // Each row is flattened as caption, description, URL and state.
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const TListEntry& e = list[i];
    out.push_back(e.Caption + "|" + e.Description + "|" + e.URL + "|" + std::to_string(e.State));
  }
  return out;
}

class ExtractTest : public ::testing::Test {
 protected:
  // Every listed type is checked. HTML, HTM and PNG are not listed, so references of those types
  // become links.
  ExtractTest() : settings(TSettingsPaths{dir / "config", dir / "data"}) {
    for (const char* ext : {"JPG", "JPEG", "MPEG", "GIF", "BMP", "AVI", "ZIP", "ARG", "RAR",
                            "TXT", "RA"}) {
      settings.AddExtension(ext, true);
    }
    saveTo.SetPath(dir.path());
  }

  // With buildText false, the extractor is asked not to build MemoText.
  TExtractResult Extract(const std::string& body, const std::string& base = kBase,
                         bool buildText = true) {
    lists.FileView.BeginUpdate();
    lists.LinkView.BeginUpdate();
    // A fresh extractor is used for each call; it writes into the model's lists and into the
    // shared state.
    TPageExtractor extractor(settings, saveTo, lists.FileView, lists.LinkView, state);
    extractor.SetBuildText(buildText);
    TExtractResult result = extractor.ExtractPage(body, base);
    lists.FileView.EndUpdate();
    lists.LinkView.EndUpdate();
    return result;
  }

  test::TempDir dir;
  TBrivvIni settings;
  TDirectorySnapshot saveTo;
  TListsModel lists;
  TExtractState state;
};

// Rows come out in caption order, not page order: big.jpg sits before logo.gif. big.jpg takes its
// description from the image inside its anchor. The mailto reference appears in neither list, and
// pic.png becomes a link because PNG is not listed. GetNew is on because new files exist, and
// GetAll is off because none are present.
TEST_F(ExtractTest, TheWorkedNineLinePage) {
  const TExtractResult r = Extract(kNineLines);
  EXPECT_EQ(r.MemoText, " Demo\r\n\r\n Files: Archive\r\n More Mail Next page");
  EXPECT_EQ(Rows(lists.FileView),
            (std::vector<std::string>{"a.zip|Archive|http://host/dir/a.zip|2",
                                      "big.jpg|Thumbnail|http://host/dir/big.jpg|2",
                                      "logo.gif|Logo|http://host/dir/logo.gif|2",
                                      "thumb.gif|Thumbnail|http://host/dir/thumb.gif|2"}));
  EXPECT_EQ(Rows(lists.LinkView),
            (std::vector<std::string>{"next.html|Next page|http://host/dir/next.html|0",
                                      "pic.png||http://host/dir/pic.png|0",
                                      "sub/|More|http://host/dir/sub/|0"}));
  EXPECT_TRUE(r.EnableGetNew);
  EXPECT_FALSE(r.EnableGetAll);
  EXPECT_TRUE(r.EnableFollowAll);
}

// With linked images off, thumb.gif is not listed, and big.jpg has no text of its own to describe
// it.
TEST_F(ExtractTest, TheNineLinePageWithoutLinkedImages) {
  settings.ShowLinkedImages = false;
  Extract(kNineLines);
  EXPECT_EQ(Rows(lists.FileView),
            (std::vector<std::string>{"a.zip|Archive|http://host/dir/a.zip|2",
                                      "big.jpg||http://host/dir/big.jpg|2",
                                      "logo.gif|Logo|http://host/dir/logo.gif|2"}));
}

// ShowTags keeps tag names without their angle brackets. rfind from position 0 checks a prefix.
TEST_F(ExtractTest, TheNineLinePageWithTags) {
  settings.ShowTags = true;
  const TExtractResult r = Extract(kNineLines);
  EXPECT_EQ(r.MemoText.rfind("HTMLHEADTITLE Demo/TITLE/HEADBODY\r\n\r\nP Files:A HREF=", 0), 0u)
      << r.MemoText;
}

// Turning off the page text leaves both lists and the flags unchanged.
TEST_F(ExtractTest, WithoutThePageTextTheListsComeOutTheSame) {
  settings.ShowTags = true;
  Extract(kNineLines);
  const std::vector<std::string> files = Rows(lists.FileView);
  const std::vector<std::string> links = Rows(lists.LinkView);
  lists.ClearEntries();
  state.Clear();
  const TExtractResult r = Extract(kNineLines, kBase, false);
  EXPECT_EQ(r.MemoText, "");
  EXPECT_EQ(Rows(lists.FileView), files);
  EXPECT_EQ(Rows(lists.LinkView), links);
  EXPECT_TRUE(r.EnableGetNew);
  EXPECT_TRUE(r.EnableFollowAll);
}

TEST_F(ExtractTest, AnchorDescriptions) {
  struct Case {
    const char* name;
    const char* body;
    std::vector<std::string> files;
  } cases[] = {
      {"text in pieces joined as they stand", "<A HREF=a.zip>Big <B>file</B></A>",
       {"a.zip|Big file|http://host/dir/a.zip|2"}},
      {"a piece ended by a line break joins the next with no space",
       "<A HREF=a.zip>Big\r\nfile</A>", {"a.zip|Bigfile|http://host/dir/a.zip|2"}},
      {"an anchor start inside an anchor forgets the first one's entries",
       "<A HREF=a.zip><A HREF=b.zip>B</A>",
       {"a.zip||http://host/dir/a.zip|2", "b.zip|B|http://host/dir/b.zip|2"}},
      {"the longer description stays",
       "<IMG SRC=x.gif><IMG SRC=x.gif ALT=\"Longer\"><IMG SRC=x.gif ALT=\"Short\">",
       {"x.gif|Longer|http://host/dir/x.gif|2"}},
      {"a query names the file", "<A HREF=\"get.cgi?file=a.zip\">get</A>",
       {"file=a.zip|get|http://host/dir/get.cgi?file=a.zip|2"}},
      {"addresses differing in case are two entries", "<IMG SRC=A.GIF><IMG SRC=a.gif>",
       {"A.GIF||http://host/dir/A.GIF|2", "a.gif||http://host/dir/a.gif|2"}},
  };
  // Lists and state are reset for each row, so no entry or open anchor carries over.
  for (const Case& c : cases) {
    lists.ClearEntries();
    state.Clear();
    Extract(c.body);
    EXPECT_EQ(Rows(lists.FileView), c.files) << c.name;
  }
}

// AREA and FRAME give links, and a FRAME takes its NAME as the description. The mailto reference
// is dropped even with mixed case. "news:" and "#top" are resolved against the base like relative
// paths.
TEST_F(ExtractTest, WhichReferencesBecomeLinks) {
  Extract(
      "<AREA HREF=map.html>m</ADDRESS> <A HREF=\"MailTo:someone\">x</A>"
      "<A HREF=\"news:group\">n</A><A HREF=\"#top\">t</A><A HREF=page.shtmlx>s</A>"
      "<FRAME SRC=top.html NAME=\"top\">");
  EXPECT_EQ(Rows(lists.LinkView),
            (std::vector<std::string>{"#top|t|http://host/dir/#top|0",
                                      "map.html|m|http://host/dir/map.html|0",
                                      "news:group|n|http://host/dir/news:group|0",
                                      "page.shtmlx|s|http://host/dir/page.shtmlx|0",
                                      "top.html|top|http://host/dir/top.html|0"}));
  EXPECT_EQ(lists.FileView.Count(), 0u);
}

// A listed HTM type makes the reference both a file and a link.
TEST_F(ExtractTest, AListedHtmlTypeGivesAFileAndALink) {
  settings.AddExtension("HTM", true);
  Extract("<A HREF=page.htm>p</A>");
  EXPECT_EQ(lists.FileView.Count(), 1u);
  EXPECT_EQ(lists.LinkView.Count(), 1u);
}

// GIF is unchecked, so u.gif gets state 1. have.zip exists, gets state 0 and enables GetAll. With
// ShowSelectedFileTypesOnly on, u.gif is hidden and is not turned into a link either.
TEST_F(ExtractTest, StatesFollowTheTypesAndTheSaveToDirectory) {
  settings.ExtList[settings.FindExtension("GIF")].second.Checked = false;
  test::WriteBytes(dir / "have.zip", "x");
  saveTo.Rescan();
  const TExtractResult r = Extract("<A HREF=have.zip>h</A><A HREF=new.zip>n</A><IMG SRC=u.gif>");
  EXPECT_EQ(Rows(lists.FileView),
            (std::vector<std::string>{"have.zip|h|http://host/dir/have.zip|0",
                                      "new.zip|n|http://host/dir/new.zip|2",
                                      "u.gif||http://host/dir/u.gif|1"}));
  EXPECT_TRUE(r.EnableGetAll);

  settings.ShowSelectedFileTypesOnly = true;
  lists.ClearEntries();
  Extract("<IMG SRC=u.gif>");
  EXPECT_EQ(lists.FileView.Count(), 0u);
  EXPECT_EQ(lists.LinkView.Count(), 0u) << "a listed type is never a link";
}

// Without tags, line ends become spaces and the text starts with a space. An empty body gives
// empty text and no entries.
TEST_F(ExtractTest, PagesWithoutTagsAndEmptyPages) {
  EXPECT_EQ(Extract("one\r\ntwo\nthree").MemoText, " one two three");
  EXPECT_EQ(Extract("").MemoText, "");
  EXPECT_EQ(lists.FileView.Count() + lists.LinkView.Count(), 0u);
}

// An unclosed anchor leaves state.InLink set, and the entry keeps an empty description.
TEST_F(ExtractTest, APageEndingInsideAnAnchorLeavesItOpen) {
  Extract("<A HREF=a.zip>unfinished");
  EXPECT_TRUE(state.InLink);
  EXPECT_EQ(lists.FileView[0].Description, "");
}

// Arbitrary bytes followed by an unterminated SRC quote: the only requirement is that Extract
// returns.
TEST_F(ExtractTest, AnyBytesAsABodyGiveAResult) {
  std::string body;
  for (int i = 0; i < 4096; ++i) body += static_cast<char>((i * 7919) % 256);
  body += "<A HREF=\"\x01\xff\">\x80</A><IMG SRC=\"";
  Extract(body);
  SUCCEED();
}

}  // namespace
}  // namespace brivv
