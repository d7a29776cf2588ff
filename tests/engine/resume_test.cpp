// Continuing a kept partial file: what the server is asked, when the rest is appended and when
// the file is fetched whole again, against a real server on 127.0.0.1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "fixtures/engine_fixture.h"
#include "saveto/partial_file.h"

namespace brivv::test {
namespace {

// Returns -1 when stat fails, for example for a path that does not exist.
std::int64_t SizeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

constexpr std::size_t kSize = 200000;
// 120000 of the 200000 bytes: where the first run's server cuts the body.
constexpr std::size_t kCut = kSize * 6 / 10;

class ResumeTest : public EngineFixture {
 protected:
  // Writes a record to an empty probe file to learn whether the save folder's file system stores
  // user attributes. It removes the probe either way, then skips every resume test when the record
  // could not be written.
  void SetUp() override {
    const std::string probe = SavePath("probe");
    WriteBytes(probe, "");
    const bool attributes = WritePartialRecord(probe, {"http://h/p", "p", "", 0});
    ::unlink(probe.c_str());
    if (!attributes) GTEST_SKIP() << "this file system keeps no user attributes";
  }
  void Serve(const ServedFile& file) {
    // The lambda captures file by value, so the handler does not depend on the caller's argument.
    server.On("/dir/data.zip", [file](const HttpRequest& r) { return file.Answer(r); });
  }
  // Lists /dir/index.html and downloads its one file with Get Selected.
  void GetTheFile() {
    server.On("/dir/index.html", [](const HttpRequest&) {
      return HttpResponse::Text("<A HREF=\"data.zip\">data</A>");
    });
    Go(server.Url("/dir/index.html"));
    ASSERT_EQ(controller->Lists.FileView.Count(), 1u);
    controller->Lists.FileView.SetSelected(0, true);
    controller->GetSelectedFilesSBClick();
    ASSERT_TRUE(Wait());
  }
  // The Range headers of the file's GET requests from the request numbered `from` on; "-"
  // for a GET without one.
  std::vector<std::string> Ranges(std::size_t from = 0) const {
    std::vector<std::string> out;
    const std::vector<HttpRequest> requests = server.Requests();
    for (std::size_t i = from; i < requests.size(); ++i) {
      // HEAD requests and the listing page are skipped, so only the file's GETs count.
      if (requests[i].method != "GET" || requests[i].Path() != "/dir/data.zip") continue;
      out.push_back(requests[i].Header("Range").value_or("-"));
    }
    return out;
  }
};

// -------------------------------------------------------------------------------------------
// A first run cut at 60 %, a second run against the server as the row sets it up.

struct ResumeCase {
  const char* name;
  ServedFile first;   // the file of the first run (cut)
  ServedFile second;  // the file of the second run
  bool keptAfterCut;  // the partial file stays for later
  // When true, the second run's first GET carries Range: bytes=<kept size>-; when false it carries
  // none.
  bool asksForTheRest;
  bool appends;                        // the rest was appended (not fetched whole again)
  std::vector<std::string> extraGets;  // Range headers of the second run's GETs after the first
};

// The body depends only on kSize and seed, so File(n, "") later rebuilds the bytes that a run with
// seed n served.
ServedFile File(unsigned seed, std::string etag, std::optional<std::size_t> cut = {}) {
  ServedFile f;
  f.body = FileBytes(kSize, seed);
  f.etag = std::move(etag);
  f.cutAtByte = cut;
  return f;
}

// Drops the ETag and dates Last-Modified two weeks before Date, old enough for ChooseValidator to
// accept it as a validator.
ServedFile WithLastModifiedOnly(ServedFile f) {
  f.etag.clear();
  f.lastModified = "Tue, 01 Dec 2026 10:00:00 GMT";
  f.date = "Tue, 15 Dec 2026 10:00:00 GMT";
  return f;
}

// The server disregards Range; the row expects no extra GET, so the whole body arrives in reply to
// the first request.
ServedFile Ignoring(ServedFile f) {
  f.ignoreRange = true;
  return f;
}

// Answers every range with 206, whatever If-Range says.
ServedFile IgnoringIfRange(ServedFile f) {
  f.ignoreIfRange = true;
  return f;
}

// The server refuses the range; the engine starts over with a GET without Range, which is the
// row's extra "-".
ServedFile Refusing(ServedFile f) {
  f.refuseRange = true;
  return f;
}

// Shifts the served range by 10; the row expects a second GET without Range after that reply.
ServedFile Shifted(ServedFile f) {
  f.rangeShift = 10;
  return f;
}

// The columns say whether the cut leaves a partial file, whether the next run asks for the rest,
// whether the rest is appended, and the Range headers of any later GETs. A weak ETag, or no
// validator at all, leaves nothing kept, so the second run asks for the whole file.
const ResumeCase kResumeCases[] = {
    {"SameFileIsContinued", File(1, "\"v1\"", kCut), File(1, "\"v1\""), true, true, true, {}},
    {"ChangedETagFetchesTheNewFileWhole",
     File(1, "\"v1\"", kCut),
     File(2, "\"v2\""),
     true,
     true,
     false,
     {}},
    {"ServerIgnoringRangeSendsItWhole",
     File(1, "\"v1\"", kCut),
     Ignoring(File(1, "\"v1\"")),
     true,
     true,
     false,
     {}},
    {"RangeNotSatisfiableStartsOver",
     File(1, "\"v1\"", kCut),
     Refusing(File(1, "\"v1\"")),
     true,
     true,
     false,
     {"-"}},
    {"AnotherRangeStartsOver",
     File(1, "\"v1\"", kCut),
     Shifted(File(1, "\"v1\"")),
     true,
     true,
     false,
     {"-"}},
    {"OldLastModifiedServesAsValidator",
     WithLastModifiedOnly(File(1, "", kCut)),
     WithLastModifiedOnly(File(1, "")),
     true,
     true,
     true,
     {}},
    {"WeakETagIsNoValidator",
     File(1, "W/\"v1\"", kCut),
     File(1, "W/\"v1\""),
     false,
     false,
     false,
     {}},
    {"ChangedETagWithIfRangeIgnoredFetchesTheNewFileWhole",
     File(1, "\"v1\"", kCut),
     IgnoringIfRange(File(2, "\"v2\"")),
     true,
     true,
     false,
     {"-"}},
    {"ChangedDateWithIfRangeIgnoredFetchesTheNewFileWhole",
     WithLastModifiedOnly(File(1, "", kCut)),
     [] {
       // Last-Modified moves a day on while Date stays the same, and the server sends 206 whatever
       // If-Range says; the reply's date no longer matches the kept one, so the engine starts
       // over.
       ServedFile f = IgnoringIfRange(WithLastModifiedOnly(File(2, "")));
       f.lastModified = "Wed, 02 Dec 2026 10:00:00 GMT";
       return f;
     }(),
     true,
     true,
     false,
     {"-"}},
    {"NoValidatorIsNotKept", File(1, "", kCut), File(1, ""), false, false, false, {}},
};

// Lets gtest print a row by its name instead of its bytes.
void PrintTo(const ResumeCase& c, std::ostream* out) { *out << c.name; }

class ResumeCaseTest : public ResumeTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeCaseTest, TheFinalFileIsTheServersByteForByte) {
  const ResumeCase& c = GetParam();
  Serve(c.first);
  GetTheFile();
  ASSERT_THAT(view.Messages, ::testing::SizeIs(1)) << "the cut is reported";
  // A cut download never appears under its final name.
  EXPECT_FALSE(Exists(SavePath("data.zip")));
  const std::string partial = SavePath("data.zip.part");
  ASSERT_EQ(Exists(partial), c.keptAfterCut);
  EXPECT_EQ(controller->Lists.FileView[0].Partial, c.keptAfterCut) << "the row shows it";
  const std::int64_t had = SizeOf(partial);
  if (c.keptAfterCut) {
    ASSERT_GT(had, 0);
    // At most kCut bytes arrived, so the kept file can be no longer than that.
    ASSERT_LE(had, static_cast<std::int64_t>(kCut));
    EXPECT_EQ(ReadBytes(partial), c.first.body.substr(0, static_cast<std::size_t>(had)));
  }

  Serve(c.second);
  // Requests before this index belong to the first run and are left out of Ranges.
  const std::size_t before = server.Requests().size();
  // Cleared so the next assertion sees only the second run, which must report nothing.
  view.Messages.clear();
  controller->GetSelectedFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_THAT(view.Messages, ::testing::IsEmpty());
  EXPECT_EQ(ReadBytes(SavePath("data.zip")), c.second.body) << "byte for byte";
  EXPECT_FALSE(Exists(partial));
  EXPECT_FALSE(controller->Lists.FileView[0].Partial);
  EXPECT_EQ(controller->Lists.FileView[0].State, fsPresent);
  EXPECT_FALSE(ReadPartialRecord(SavePath("data.zip"))) << "a complete file keeps no record";
  EXPECT_THAT(controller->Report.Downloaded, ::testing::ElementsAre(SavePath("data.zip")));

  // Each run starts with one GET. With 120000 bytes kept, for example, it carries bytes=120000-; a
  // run that does not ask for the rest carries no Range. The row's extraGets follow that first
  // GET.
  std::vector<std::string> expected{c.asksForTheRest ? "bytes=" + std::to_string(had) + "-" : "-"};
  expected.insert(expected.end(), c.extraGets.begin(), c.extraGets.end());
  EXPECT_EQ(Ranges(before), expected);
  if (c.asksForTheRest) {
    const std::vector<HttpRequest> requests = server.Requests();
    for (std::size_t i = before; i < requests.size(); ++i) {
      if (requests[i].Header("Range")) {
        // If-Range holds the kept file's ETag, or its Last-Modified when it had no ETag.
        EXPECT_EQ(requests[i].Header("If-Range"),
                  c.first.etag.empty() ? c.first.lastModified : c.first.etag)
            << "the validator of the kept file";
      }
    }
  }
  // With 120000 bytes kept, for example, only 80000 travel, yet the figures read Bytes:
  // 200000/200000.
  const std::string whole = "Bytes: " + std::to_string(kSize) + "/" + std::to_string(kSize);
  EXPECT_EQ(view.Status[1], whole) << "the figures count the whole file";
  const std::vector<std::string> labels = [&] {
    std::vector<std::string> out;
    for (const std::string& call : view.Calls) {
      // Only a download that appended to the kept file logs a call with this label, and it does so
      // once.
      if (call.find("(resumed at ") != std::string::npos) out.push_back(call);
    }
    return out;
  }();
  EXPECT_EQ(labels.size(), c.appends ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResumeCaseTest, ::testing::ValuesIn(kResumeCases),
                         [](const auto& row) { return std::string(row.param.name); });

// -------------------------------------------------------------------------------------------
// Partial files that are not this entry's

struct ForeignCase {
  const char* name;
  std::optional<std::string> recordedAddress;  // nothing: no record at all
};

class ForeignPartialTest : public ResumeTest, public ::testing::WithParamInterface<ForeignCase> {};

// A .part file of the right name holds foreign bytes. The download must fetch the whole file into
// the final name and leave those bytes as they are.
TEST_P(ForeignPartialTest, IsNeverAppendedToNorTouched) {
  Serve(File(3, "\"v3\""));
  const std::string partial = SavePath("data.zip.part");
  const std::string foreign = FileBytes(kCut, 9);
  WriteBytes(partial, foreign);
  // The record agrees with what is served on name, validator and size; only the address differs,
  // and that alone makes the file foreign.
  if (GetParam().recordedAddress) {
    ASSERT_TRUE(WritePartialRecord(partial, {*GetParam().recordedAddress, "data.zip", "\"v3\"",
                                             static_cast<std::int64_t>(kSize)}));
  }
  saveTo.Rescan();
  GetTheFile();
  // Seed 3 served data.zip, so its body is what must land.
  EXPECT_EQ(ReadBytes(SavePath("data.zip")), File(3, "").body);
  EXPECT_EQ(Ranges(), std::vector<std::string>{"-"});
  EXPECT_EQ(ReadBytes(partial), foreign) << "someone else's partial file is left alone";
}

INSTANTIATE_TEST_SUITE_P(Cases, ForeignPartialTest,
                         ::testing::Values(ForeignCase{"AnotherAddress",
                                                       "http://elsewhere.invalid/dir/data.zip"},
                                           ForeignCase{"NoRecord", std::nullopt}),
                         [](const auto& row) { return std::string(row.param.name); });

// -------------------------------------------------------------------------------------------
// Which kept file belongs to the entry, and what happens to the names around it

TEST_F(ResumeTest, AKeptNumberedPartialIsContinuedAndNeverReplacesTheTakenName) {
  // data.zip exists (the user's): the first run was writing data-0001.zip and got cut.
  WriteBytes(SavePath("data.zip"), "the user's own data.zip");
  // Rescanned so the engine sees data.zip taken and writes to data-0001.zip instead.
  saveTo.Rescan();
  Serve(File(4, "\"v4\"", kCut));
  GetTheFile();
  // .part goes after the full numbered name.
  const std::string partial = SavePath("data-0001.zip.part");
  ASSERT_TRUE(Exists(partial));
  const std::int64_t had = SizeOf(partial);
  Serve(File(4, "\"v4\""));
  const std::size_t before = server.Requests().size();
  controller->Lists.FileView.SetSelected(0, true);
  controller->GetSelectedFilesSBClick();
  ASSERT_TRUE(Wait());
  // The numbered partial file is the one continued: its size is the start of the first Range.
  EXPECT_EQ(Ranges(before), std::vector<std::string>{"bytes=" + std::to_string(had) + "-"});
  EXPECT_EQ(ReadBytes(SavePath("data-0001.zip")), File(4, "").body);
  EXPECT_EQ(ReadBytes(SavePath("data.zip")), "the user's own data.zip");
}

TEST_F(ResumeTest, TheFinalNameTakenMeanwhileGetsTheNextNumber) {
  Serve(File(5, "\"v5\"", kCut));
  GetTheFile();
  ASSERT_TRUE(Exists(SavePath("data.zip.part")));
  // The final name is taken after the cut, and finishing must not overwrite it.
  WriteBytes(SavePath("data.zip"), "came meanwhile");
  saveTo.Rescan();
  Serve(File(5, "\"v5\""));
  controller->Lists.FileView.SetSelected(0, true);
  controller->GetSelectedFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(ReadBytes(SavePath("data.zip")), "came meanwhile");
  EXPECT_EQ(ReadBytes(SavePath("data-0001.zip")), File(5, "").body);
  EXPECT_FALSE(Exists(SavePath("data.zip.part")));
}

TEST_F(ResumeTest, ResumeOffFetchesTheFileWholeIntoTheSamePartialFile) {
  Serve(File(6, "\"v6\"", kCut));
  GetTheFile();
  ASSERT_TRUE(Exists(SavePath("data.zip.part")));
  // With resume off, the kept file is not continued but refilled from byte zero under the same
  // .part name, and no second numbered partial file appears.
  controller->ResumePartialFiles = false;
  Serve(File(6, "\"v6\""));
  const std::size_t before = server.Requests().size();
  controller->Lists.FileView.SetSelected(0, true);
  controller->GetSelectedFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(Ranges(before), std::vector<std::string>{"-"});
  EXPECT_EQ(ReadBytes(SavePath("data.zip")), File(6, "").body);
  EXPECT_FALSE(Exists(SavePath("data.zip.part")));
  EXPECT_FALSE(Exists(SavePath("data.zip-0001.part")));
}

TEST_F(ResumeTest, WithoutKeepingAFailedDownloadsPartialFileGoes) {
  // kNever drops the partial file of a cut download instead of keeping it.
  controller->KeepPartialOnFailure = TBrivvController::TKeepPartial::kNever;
  Serve(File(7, "\"v7\"", kCut));
  GetTheFile();
  EXPECT_FALSE(Exists(SavePath("data.zip.part")));
}

TEST_F(ResumeTest, AFailedReplyToTheRestLeavesTheKeptFileForLater) {
  Serve(File(8, "\"v8\"", kCut));
  GetTheFile();
  const std::string partial = SavePath("data.zip.part");
  const std::string kept = ReadBytes(partial);
  ASSERT_FALSE(kept.empty());
  // HEAD still succeeds with the same validator while every GET gets 503, so the request for the
  // rest fails.
  server.On("/dir/data.zip", [](const HttpRequest& r) {
    return r.method == "HEAD" ? File(8, "\"v8\"").Answer(r)
                              : HttpResponse::Text("busy", 503, "Service Unavailable");
  });
  controller->Lists.FileView.SetSelected(0, true);
  controller->GetSelectedFilesSBClick();
  ASSERT_TRUE(Wait());
  // The kept bytes and their record survive the failure unchanged.
  EXPECT_EQ(ReadBytes(partial), kept);
  EXPECT_TRUE(ReadPartialRecord(partial));
  EXPECT_FALSE(Exists(SavePath("data.zip")));
}

// Closing on a signal asks nothing: the partial file of a download continuing a kept one stays
// with its record for a later try; one this batch began goes.
TEST_F(ResumeTest, ClosingOnASignalKeepsOnlyTheFileTheUserKept) {
  // Runs once continuing a kept file and once from scratch; the unlink at the top clears what the
  // first pass left.
  for (const bool continuing : {true, false}) {
    SCOPED_TRACE(continuing ? "continuing a kept file" : "a fresh download");
    const std::string partial = SavePath("data.zip.part");
    ::unlink(partial.c_str());
    std::string kept;
    if (continuing) {
      Serve(File(9, "\"v9\"", kCut));
      GetTheFile();
      kept = ReadBytes(partial);
      ASSERT_FALSE(kept.empty());
    } else {
      server.On("/dir/index.html", [](const HttpRequest&) {
        return HttpResponse::Text("<A HREF=\"data.zip\">data</A>");
      });
      Go(server.Url("/dir/index.html"));
    }
    server.Rearm();
    server.On("/dir/data.zip", [](const HttpRequest& r) {
      HttpResponse answer = File(9, "\"v9\"").Answer(r);
      // The server sends 1000 body bytes and then holds the reply until Release, so the download
      // is caught in mid-flight.
      answer.pauseAfterBodyBytes = 1000;
      answer.holdMidBody = true;
      return answer;
    });
    controller->Lists.FileView.SetSelected(0, true);
    controller->GetSelectedFilesSBClick();
    // A continuing run counts the kept bytes too: 120000 kept plus 1000 received gives Bytes:
    // 121000/200000.
    const std::string progress =
        continuing ? "Bytes: " + std::to_string(kept.size() + 1000) + "/" + std::to_string(kSize)
                   : "Bytes: 1000/" + std::to_string(kSize);
    // Waits up to ten seconds for the progress text to appear among the texts shown in status
    // field 1.
    ASSERT_TRUE(loop.RunUntil(
        [&] {
          const std::vector<std::string> texts = view.StatusTexts(1);
          return std::find(texts.begin(), texts.end(), progress) != texts.end();
        },
        std::chrono::seconds(10)));
    view.Messages.clear();
    // Exit begins before the cancel, and the held reply is released only afterwards, so the cancel
    // lands while data is still pending.
    controller->BeginExit();
    controller->CancelForExit();
    server.Release();
    EXPECT_THAT(view.Messages, ::testing::IsEmpty());
    EXPECT_TRUE(controller->Idle());
    if (continuing) {
      // The file may have grown by the 1000 bytes received, so only the kept prefix must be
      // intact.
      EXPECT_EQ(ReadBytes(partial).substr(0, kept.size()), kept);
      EXPECT_TRUE(ReadPartialRecord(partial));
    } else {
      EXPECT_FALSE(Exists(partial));
    }
    EXPECT_FALSE(Exists(SavePath("data.zip")));
  }
}

// -------------------------------------------------------------------------------------------
// When the record is written: at the first reply headers only for a large file; for a small one
// once its partial file is kept. Either way a kept file is continued and a complete one has none.

struct RecordTimeCase {
  const char* name;
  std::size_t size;
  // Whether the record already exists while the body is still arriving.
  bool recordedWhileRunning;
};

class RecordTimeTest : public ResumeTest, public ::testing::WithParamInterface<RecordTimeCase> {};

TEST_P(RecordTimeTest, AKeptFileHasItsRecordAndACompleteOneNever) {
  ServedFile file;
  file.body = FileBytes(GetParam().size, 11);
  file.etag = "\"v11\"";
  server.On("/dir/data.zip", [file](const HttpRequest& r) {
    HttpResponse response = file.Answer(r);
    // Only GETs are held, so a HEAD completes at once.
    response.holdMidBody = r.method == "GET";
    response.pauseAfterBodyBytes = 1000;
    return response;
  });
  server.On("/dir/index.html",
            [](const HttpRequest&) { return HttpResponse::Text("<A HREF=\"data.zip\">data</A>"); });
  Go(server.Url("/dir/index.html"));
  controller->Lists.FileView.SetSelected(0, true);
  controller->GetSelectedFilesSBClick();
  const std::string partial = SavePath("data.zip.part");
  ASSERT_TRUE(loop.RunUntil([&] { return view.Status[0] == "Receiving Data..."; },
                            std::chrono::seconds(10)));
  // While running, the 200000-byte file has no record yet, and the 3u << 20 = 3145728-byte one
  // already has it from the first reply headers.
  EXPECT_EQ(ReadPartialRecord(partial).has_value(), GetParam().recordedWhileRunning);

  view.MessageAnswers.push_back(mrNo);  // keep the partial file
  controller->CancelBtnClick();
  // Releasing the held reply lets the cancelled download end, so Wait can return.
  server.Release();
  ASSERT_TRUE(Wait());
  ASSERT_TRUE(Exists(partial));
  const std::optional<TPartialRecord> record = ReadPartialRecord(partial);
  ASSERT_TRUE(record) << "a kept file is recorded";
  EXPECT_EQ(record->Validator, "\"v11\"");
  EXPECT_EQ(record->TotalSize, static_cast<std::int64_t>(GetParam().size));
  // Its size is what the next run must ask for.
  const std::int64_t had = SizeOf(partial);
  ASSERT_GT(had, 0);

  // Served again without pauses, so the rest arrives in one go.
  Serve(file);
  const std::size_t before = server.Requests().size();
  controller->Lists.FileView.SetSelected(0, true);
  controller->GetSelectedFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(Ranges(before), std::vector<std::string>{"bytes=" + std::to_string(had) + "-"});
  EXPECT_EQ(ReadBytes(SavePath("data.zip")), file.body);
  EXPECT_FALSE(ReadPartialRecord(SavePath("data.zip"))) << "a complete file keeps no record";

  // Fetched whole in one go, the file never carried one either.
  ASSERT_EQ(::unlink(SavePath("data.zip").c_str()), 0);
  // Rescanned so the row sees the file gone and downloads it again.
  saveTo.Rescan();
  controller->Lists.FileView.SetSelected(0, true);
  controller->GetSelectedFilesSBClick();
  ASSERT_TRUE(Wait());
  EXPECT_EQ(ReadBytes(SavePath("data.zip")), file.body);
  EXPECT_FALSE(ReadPartialRecord(SavePath("data.zip")));
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordTimeTest,
                         ::testing::Values(RecordTimeCase{"Small", 200000, false},
                                           RecordTimeCase{"Large", 3u << 20, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// -------------------------------------------------------------------------------------------
// The pieces the engine judges by

TEST(PartialRecordTest, RoundTripsAndRefusesWhatItCannotStore) {
  TempDir dir;
  const std::string path = dir / "a.part";
  WriteBytes(path, "x");
  const TPartialRecord record{"http://h/a b.zip", "a b.zip", "\"e\"", 12345};
  if (!WritePartialRecord(path, record)) GTEST_SKIP() << "no user attributes here";
  const std::optional<TPartialRecord> back = ReadPartialRecord(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Address, record.Address);
  EXPECT_EQ(back->FinalName, record.FinalName);
  EXPECT_EQ(back->Validator, record.Validator);
  EXPECT_EQ(back->TotalSize, record.TotalSize);
  // An address with a newline cannot be stored, so the write is refused.
  EXPECT_FALSE(WritePartialRecord(path, {"http://h/a\nb", "a", "", 1}));
  EXPECT_FALSE(ReadPartialRecord(path)) << "a refused record also removes the old one";
  // A file that does not exist has no record.
  EXPECT_FALSE(ReadPartialRecord(dir / "missing.part"));
}

// Each row is a reply to a request for the bytes from 600 on of a 1000-byte file. Only a 206 with
// exactly bytes 600-999/1000 (unit in any case) and the kept validator appends. Any other start,
// end or total, an unknown or missing total, and a 416 start over. A 200 replaces the file and a
// 404 fails.
TEST(ResumeReplyTest, JudgesTheReplyToARequestForTheRest) {
  // A record validated by a strong ETag: a differing, weak or absent ETag in the reply starts
  // over, and spaces around the tag are trimmed.
  const TPartialRecord byTag{"http://h/a", "a", "\"e\"", 1000};
  // A record whose validator is a Last-Modified date. The reply's date must match it, so one
  // second later starts over, while an RFC 850 spelling of the same instant still appends.
  const TPartialRecord byDate{"http://h/a", "a", "Tue, 01 Dec 2026 10:00:00 GMT", 1000};
  struct Row {
    int code;
    const char* contentRange;
    const char* etag;
    const char* lastModified;
    const TPartialRecord& record;
    TResumeAnswer answer;
  } rows[] = {
      {206, "bytes 600-999/1000", "\"e\"", "", byTag, TResumeAnswer::kAppend},
      {206, "BYTES 600-999/1000", " \"e\" ", "", byTag, TResumeAnswer::kAppend},
      {206, "bytes 601-999/1000", "\"e\"", "", byTag, TResumeAnswer::kStartOver},
      {206, "bytes 600-998/1000", "\"e\"", "", byTag, TResumeAnswer::kStartOver},
      {206, "bytes 600-1199/1200", "\"e\"", "", byTag, TResumeAnswer::kStartOver},
      {206, "bytes 600-999/*", "\"e\"", "", byTag, TResumeAnswer::kStartOver},
      {206, "", "\"e\"", "", byTag, TResumeAnswer::kStartOver},
      {206, "bytes 600-999/999", "\"e\"", "", byTag, TResumeAnswer::kStartOver},
      // A server that ignores If-Range sends the rest of the file it has now: the rest of
      // another version is never appended, nor one that does not say which version it is.
      {206, "bytes 600-999/1000", "\"v2\"", "", byTag, TResumeAnswer::kStartOver},
      {206, "bytes 600-999/1000", "W/\"e\"", "", byTag, TResumeAnswer::kStartOver},
      {206, "bytes 600-999/1000", "", "Tue, 01 Dec 2026 10:00:00 GMT", byTag,
       TResumeAnswer::kStartOver},
      {206, "bytes 600-999/1000", "", "Tue, 01 Dec 2026 10:00:00 GMT", byDate,
       TResumeAnswer::kAppend},
      {206, "bytes 600-999/1000", "\"x\"", "Tuesday, 01-Dec-26 10:00:00 GMT", byDate,
       TResumeAnswer::kAppend},
      {206, "bytes 600-999/1000", "", "Tue, 01 Dec 2026 10:00:01 GMT", byDate,
       TResumeAnswer::kStartOver},
      {206, "bytes 600-999/1000", "\"e\"", "", byDate, TResumeAnswer::kStartOver},
      {200, "", "", "", byTag, TResumeAnswer::kReplace},
      {416, "bytes */1000", "", "", byTag, TResumeAnswer::kStartOver},
      {404, "", "", "", byTag, TResumeAnswer::kFailed},
  };
  for (const Row& row : rows) {
    // 600 is the size of the kept part, where the request for the rest began.
    EXPECT_EQ(JudgeResumeReply({row.code, row.contentRange, row.etag, row.lastModified}, 600,
                               row.record),
              row.answer)
        << row.code << " " << row.contentRange << " " << row.etag << " " << row.lastModified;
  }
}

TEST(ResumeReplyTest, ChoosesOnlyStrongValidators) {
  // The arguments are ETag, Last-Modified and Date; a strong ETag wins even when Last-Modified
  // would also do.
  EXPECT_EQ(ChooseValidator("\"abc\"", "Tue, 01 Dec 2026 10:00:00 GMT", ""), "\"abc\"");
  EXPECT_EQ(ChooseValidator("W/\"abc\"", "", ""), "");
  // 10:00:00 is a full minute before the 10:01:00 Date, so it qualifies; a gap of 59 seconds does
  // not, and without a Date no date qualifies.
  EXPECT_EQ(ChooseValidator("", "Tue, 01 Dec 2026 10:00:00 GMT", "Tue, 01 Dec 2026 10:01:00 GMT"),
            "Tue, 01 Dec 2026 10:00:00 GMT");
  EXPECT_EQ(ChooseValidator("", "Tue, 01 Dec 2026 10:00:00 GMT", "Tue, 01 Dec 2026 10:00:59 GMT"),
            "")
      << "a date younger than a minute may hide a second change";
  EXPECT_EQ(ChooseValidator("", "Tue, 01 Dec 2026 10:00:00 GMT", ""), "");
}

TEST(ResumeReplyTest, HumanSizes) {
  // Sizes scale by 1024 and show one decimal: 1536 / 1024 = 1.5 KB, 1887436 / 1048576 = 1.8 MB,
  // and 2 << 30 bytes = 2.0 GB.
  EXPECT_EQ(HumanSize(512), "512 bytes");
  EXPECT_EQ(HumanSize(1536), "1.5 KB");
  EXPECT_EQ(HumanSize(std::int64_t{1887436}), "1.8 MB");
  EXPECT_EQ(HumanSize(std::int64_t{2} << 30), "2.0 GB");
}

}  // namespace
}  // namespace brivv::test
