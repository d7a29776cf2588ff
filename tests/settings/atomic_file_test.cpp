#include "settings/atomic_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "settings_fixture.h"

namespace brivv {
namespace {

using testing::TempDir;
using namespace std::chrono_literals;

// A lock on the settings directory is held by one holder at a time (also by two holders in one
// process, as a lock of two programs would be), until its holder is gone.
TEST(DirectoryLock, OneHolderAtATime) {
  TempDir dir;
  {
    DirectoryLock first;
    ASSERT_TRUE(first.Lock(dir.path(), 0ms));
    DirectoryLock second;
    const Status busy = second.Lock(dir.path(), 20ms);
    EXPECT_FALSE(busy);
    EXPECT_NE(busy.error().find("another program has kept \"" + dir.path() + "\" locked"),
              std::string::npos)
        << busy.error();
  }
  DirectoryLock after;
  EXPECT_TRUE(after.Lock(dir.path(), 0ms)) << "released with its holder";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            0)
      << "no lock file";

  DirectoryLock missing;
  const Status status = missing.Lock(dir.path() + "/none", 0ms);
  EXPECT_FALSE(status);
  EXPECT_NE(status.error().find("cannot open the directory"), std::string::npos);
}

}  // namespace
}  // namespace brivv
