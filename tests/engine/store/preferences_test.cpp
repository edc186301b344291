#include "engine/store/preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/host/paths.h"
#include "engine/store/database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The real file system, on which every write, sync and removal fails from some step on.
class FailingDisk {
 public:
  static inline int steps_left = 0;

  explicit FailingDisk(int error_code) {
    error = error_code;
    steps_left = std::numeric_limits<int>::max();
    real = sqlite3_vfs_find(nullptr);
    failing_ = *real;
    failing_.zName = "failing";
    failing_.xOpen = open;
    failing_.xDelete = [](sqlite3_vfs*, const char* name, int sync) {
      return fails() ? SQLITE_IOERR_DELETE : real->xDelete(real, name, sync);
    };
    sqlite3_vfs_register(&failing_, 1);
  }
  ~FailingDisk() {
    sqlite3_vfs_unregister(&failing_);
    sqlite3_vfs_register(real, 1);
  }

 private:
  struct Methods : sqlite3_io_methods {
    const sqlite3_io_methods* real;
  };

  static bool fails() { return --steps_left < 0; }
  static const sqlite3_io_methods& real_methods(sqlite3_file* file) {
    return *static_cast<const Methods*>(file->pMethods)->real;
  }

  static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* granted) {
    static std::map<const sqlite3_io_methods*, Methods> wrapped;
    const int outcome = real->xOpen(real, name, file, flags, granted);
    if (outcome != SQLITE_OK) return outcome;
    Methods& methods = wrapped[file->pMethods] = {*file->pMethods, file->pMethods};
    methods.xWrite = [](sqlite3_file* to, const void* bytes, int count, sqlite3_int64 offset) {
      return fails() ? error : real_methods(to).xWrite(to, bytes, count, offset);
    };
    methods.xSync = [](sqlite3_file* to, int mode) {
      return fails() ? SQLITE_IOERR_FSYNC : real_methods(to).xSync(to, mode);
    };
    file->pMethods = &methods;
    return outcome;
  }

  static inline sqlite3_vfs* real = nullptr;
  static inline int error = 0;
  sqlite3_vfs failing_;
};

class Store : public testing::Test {
 protected:
  void put(const std::string& value) const {
    Preferences preferences(directory.path());
    preferences.set_string("save", value);
    preferences.set_string("twin", value);
    ASSERT_TRUE(preferences.flush());
  }

  static std::string bytes_of(const fs::path& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
  }

  const TemporaryDirectory directory;
  const fs::path file = directory.path() / "prefs.db";
  const std::string old_save = std::string(20'000, 'o');
  const std::string new_save = std::string(30'000, 'n');
  const LogCapture quiet{[](LogLevel, std::string_view) {}};
};

TEST_F(Store, OnlyWhatWasFlushedIsKeptAndAnyTextSurvives) {
  const std::string awkward("'; DROP TABLE prefs; --\0\xFF", 25);
  {
    Preferences preferences(directory.path());
    preferences.set_string(awkward, awkward);
    preferences.set_int("gone", 1);
    preferences.flush();
    preferences.remove("gone");
    preferences.flush();
    preferences.set_int("late", 1);
  }
  const Preferences preferences(directory.path());
  EXPECT_EQ(preferences.get_string(awkward), awkward);
  EXPECT_FALSE(preferences.has("gone") || preferences.has("late"));
}

TEST_F(Store, AFailureAtAnyStepOfAFlushIsAnnouncedAndLosesNothing) {
  for (const int error : {SQLITE_IOERR_WRITE, SQLITE_FULL}) {
    for (const bool disk_recovers : {false, true}) {
      const FailingDisk disk(error);
      int step = 0;
      for (bool flushed = false; !flushed; ++step) {
        put(old_save);
        {
          Preferences preferences(directory.path());
          const Object player;
          bool told = false;
          preferences.on_flush_failed.add(player, [&] { told = true; });
          preferences.set_string("save", new_save);
          preferences.set_string("twin", new_save);
          FailingDisk::steps_left = step;
          flushed = preferences.flush();
          EXPECT_NE(flushed, told);
          FailingDisk::steps_left = std::numeric_limits<int>::max();
          if (disk_recovers) EXPECT_TRUE(preferences.flush()) << step;
        }
        const Preferences reopened(directory.path());
        EXPECT_FALSE(reopened.set_aside()) << step;
        EXPECT_TRUE(reopened.get_string("save") == (flushed || disk_recovers ? new_save : old_save)) << step;
        EXPECT_TRUE(reopened.get_string("twin") == reopened.get_string("save")) << step;
      }
      EXPECT_GT(step, 10);
    }
  }
}

TEST_F(Store, ADamagedDatabaseIsSetAsideUntouchedUnderANewName) {
  const std::function<void()> damages[] = {
      [&] { fs::resize_file(file, fs::file_size(file) / 2); },
      [&] { std::ofstream(file) << std::string(5000, '#'); },
      [&] { std::fstream(file).seekp(4096) << std::string(4096, '#'); },
  };
  std::set<fs::path> kept;
  for (const auto& damage : damages) {
    put(old_save);
    damage();
    const std::string damaged = bytes_of(file);
    const Preferences preferences(directory.path());
    ASSERT_TRUE(preferences.set_aside());
    EXPECT_TRUE(bytes_of(*preferences.set_aside()) == damaged);
    kept.insert(*preferences.set_aside());
  }
  EXPECT_EQ(kept.size(), std::size(damages));
}

TEST_F(Store, RowsThatCanStillBeReadAreRescued) {
  put(old_save);
  // The third page is the index of the keys.
  std::fstream(file).seekp(2 * 4096) << std::string(4096, '#');
  EXPECT_TRUE(Preferences(directory.path()).set_aside());
  EXPECT_TRUE(Preferences(directory.path()).get_string("save") == old_save);
}

TEST_F(Store, ASecondCopyAndAnImpossibleDirectoryAreRefused) {
  const Preferences first(directory.path());
  EXPECT_THAT([&] { Preferences{directory.path()}; },
              testing::ThrowsMessage<StoreError>(testing::HasSubstr("another")));
  EXPECT_THAT([&] { Preferences{file / "below"}; },
              testing::ThrowsMessage<StoreError>(testing::HasSubstr("cannot write")));
}

}  // namespace
}  // namespace engine
