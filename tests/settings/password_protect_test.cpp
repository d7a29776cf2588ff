/*
 * Tests a PasswordProtector that keeps a key file and turns passwords into text and back. Each
 * test calls Open on a key path inside the fixture's temporary folder before it calls Protect or
 * Unprotect. The tests check five things: the permissions of the key file and its folder, that any
 * bytes survive as padded base64 text, that damaged text or another key yields std::nullopt, that
 * no key is made unless creation is asked for, and that protectors opening the same missing key at
 * once end up sharing one key file.
 */
#include "settings/password_protect.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "settings_fixture.h"

namespace brivv {
namespace {

using testing::FileMode;
using testing::TempDir;

class PasswordProtectTest : public ::testing::Test {
 protected:
  // The key lies two folders below the temporary root, so Open must create the parent folders; the
  // first test checks that the data folder gets mode 0700.
  std::string keyFile() const { return m_dir.path() + "/data/brivv/password.key"; }
  TempDir m_dir;
};

TEST_F(PasswordProtectTest, RoundTripOfAnyPassword) {
  PasswordProtector protector;
  ASSERT_TRUE(protector.Open(keyFile(), /*create=*/true));
  // 0600 lets only the owner read and write the key; FileMode drops the file-type bits, so this
  // compares permissions alone.
  EXPECT_EQ(FileMode(keyFile()), 0600u);
  EXPECT_EQ(FileMode(m_dir.path() + "/data"), 0700u);
  // The set covers an empty password, a long one, and bytes that text handling often breaks. The
  // pointer-and-length constructor keeps the leading NUL, which a plain literal would end the
  // string at.
  const std::string passwords[] = {"", "a", "open sesame", std::string(30, 'p'),
                                   std::string("\0\xff,=\n\r", 6)};
  for (const std::string& password : passwords) {
    std::string text;
    ASSERT_TRUE(protector.Protect(password, &text));
    // npos means every character is a base64 letter, digit, '+', '/' or '=' padding.
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos)
        << text;
    // Padded base64 always comes in groups of 4 characters, so a length such as 30 would show
    // missing padding.
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(protector.Unprotect(text), password);
    std::string again;
    ASSERT_TRUE(protector.Protect(password, &again));
    // Protecting the same password twice must give different text, so equal texts cannot reveal
    // equal passwords.
    EXPECT_NE(again, text) << "each protection has its own nonce";
  }
}

TEST_F(PasswordProtectTest, DamagedTextOpensToNothing) {
  PasswordProtector protector;
  ASSERT_TRUE(protector.Open(keyFile(), true));
  std::string text;
  ASSERT_TRUE(protector.Protect("secret", &text));
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string damaged = text;
    // Every position is changed to a different valid base64 character: 'A' becomes 'B' and
    // anything else becomes 'A'. A change of any one character must make Unprotect fail rather
    // than return other bytes.
    damaged[i] = damaged[i] == 'A' ? 'B' : 'A';
    EXPECT_EQ(protector.Unprotect(damaged), std::nullopt) << "position " << i;
  }
  // These cover empty input, one bare base64 group, text cut short by one group, text with an
  // extra group, a trailing space, characters outside base64, and a long run of 'A's.
  const std::string bad[] = {
      "",         "AAAA",        text.substr(0, text.size() - 4), text + "AAAA",
      text + " ", "not base64!", std::string(5000, 'A')};
  for (const std::string& b : bad) EXPECT_EQ(protector.Unprotect(b), std::nullopt) << b;
}

TEST_F(PasswordProtectTest, AnotherKeyCannotOpen) {
  TempDir otherDir;
  PasswordProtector mine, theirs;
  ASSERT_TRUE(mine.Open(keyFile(), true));
  // A key file in a separate folder is created independently, so it must hold a different key from
  // the first one.
  ASSERT_TRUE(theirs.Open(otherDir.path() + "/password.key", true));
  std::string text;
  ASSERT_TRUE(mine.Protect("secret", &text));
  EXPECT_EQ(theirs.Unprotect(text), std::nullopt);
}

TEST_F(PasswordProtectTest, MissingKeyIsMadeOnlyWhenAskedFor) {
  PasswordProtector protector;
  // With create false and no file present, Open fails, leaves the protector unusable and writes
  // nothing to disk.
  EXPECT_FALSE(protector.Open(keyFile(), /*create=*/false));
  EXPECT_FALSE(protector.usable());
  EXPECT_FALSE(std::filesystem::exists(keyFile()));
  // The output is filled first to check that a failed Protect clears it rather than leaving old
  // text.
  std::string text = "stale";
  EXPECT_FALSE(protector.Protect("x", &text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(protector.Unprotect("AAAA"), std::nullopt);
}

// Programs starting together must agree on one key: whatever one protects, all can open.
TEST_F(PasswordProtectTest, RacingCreatorsAgreeOnOneKey) {
  // Twenty rounds make it more likely that the threads overlap in different orders. Each round
  // deletes the data folder so that it starts with no key at all.
  for (int round = 0; round < 20; ++round) {
    std::filesystem::remove_all(m_dir.path() + "/data");
    constexpr int kCreators = 6;
    std::vector<std::unique_ptr<PasswordProtector>> protectors;
    for (int i = 0; i < kCreators; ++i) protectors.push_back(std::make_unique<PasswordProtector>());
    std::atomic<int> ready{0};
    std::vector<Status> results(kCreators);
    std::vector<std::thread> threads;
    for (int i = 0; i < kCreators; ++i) {
      // i is captured by value because the loop changes it; everything else, including ready and
      // results, is shared by reference.
      threads.emplace_back([&, i] {
        // A spin barrier: each thread counts itself in and then busy-waits until all six have
        // arrived, so their Open calls start as close together as possible.
        ready.fetch_add(1);
        while (ready.load() < kCreators) {
        }
        // Each thread writes only its own slot; the joins below make the results visible to the
        // main thread before they are read.
        results[i] = protectors[i]->Open(keyFile(), true);
      });
    }
    for (std::thread& t : threads) t.join();
    std::string text;
    // Text made by the first protector must open with every other one, which holds only if all six
    // loaded the same key.
    ASSERT_TRUE(results[0]) << results[0].error();
    ASSERT_TRUE(protectors[0]->Protect("shared", &text));
    for (int i = 0; i < kCreators; ++i) {
      ASSERT_TRUE(results[i]) << results[i].error();
      EXPECT_EQ(protectors[i]->Unprotect(text), "shared") << "creator " << i;
    }
    // Exactly one entry in data/brivv means the final key file alone remains, with no leftover
    // file from a losing creator.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(m_dir.path() + "/data/brivv")) {
      ++files;
    }
    EXPECT_EQ(files, 1u) << "no temporary key file left";
  }
}

}  // namespace
}  // namespace brivv
