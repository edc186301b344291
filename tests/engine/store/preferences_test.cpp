/*
 * Checks that the store keeps a save whole through failed writes, kills, damage, readers and file
 * modes, and says what went wrong. A typical test writes an old save with put(), brings about one
 * trouble, flushes a new save and opens the store again to see which of the two is there.
 * FailingDisk stands between SQLite and the real files, and as_plain_user runs work in a child
 * process. A directory can be open in one Preferences at a time, so the tests close one, often by
 * an inner scope, before they make the next.
 */
#include "engine/store/preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/base/log.h"
#include "engine/host/paths.h"
#include "engine/store/database.h"
#include "support/store_reader.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The real file system, on which every write, sync and removal fails from some step on; or on which the process is
// killed at that step.
class FailingDisk {
 public:
  // The number of steps that still succeed. It is static because SQLite calls back through plain
  // function pointers, which can capture nothing.
  static inline int steps_left = 0;
  static inline bool kills = false;

  // Starts with no failure in sight; a test sets steps_left afterwards, since it is reset here.
  // Registered as the default, this disk serves the stores opened after it, so it has to be made
  // before them.
  explicit FailingDisk(int error_code) {
    error = error_code;
    steps_left = std::numeric_limits<int>::max();
    real = sqlite3_vfs_find(nullptr);
    // The copy keeps the entries that are not replaced below, so they go straight to the real file
    // system.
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
  // Keeps a pointer to the real table beside SQLite's own entries, so that real_methods() can get
  // from a file's pMethods back to it.
  struct Methods : sqlite3_io_methods {
    const sqlite3_io_methods* real;
  };

  static bool fails() {
    // With steps_left at 2, two calls pass and the third and later ones fail.
    if (--steps_left >= 0) return false;
    if (kills) raise(SIGKILL);
    return true;
  }
  static const sqlite3_io_methods& real_methods(sqlite3_file* file) {
    return *static_cast<const Methods*>(file->pMethods)->real;
  }

  static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* granted) {
    // Open files point into this map, so it is static, and its entries do not move when others are
    // added.
    static std::map<const sqlite3_io_methods*, Methods> wrapped;
    const int outcome = real->xOpen(real, name, file, flags, granted);
    // A file that failed to open may have no method table to copy.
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

// What a plain user says who cannot reach the folder at all, as in a root folder that only its owner may enter.
constexpr std::string_view kUnreachable = "the folder is out of a plain user's reach";

// What `work` returns, run in a child process as a user whom file modes bind: the tests may run as root, whom they do
// not bind. The child is given `directory` and all that it holds.
std::string as_plain_user(const fs::path& directory, const std::function<std::string()>& work) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    if (geteuid() == 0) {
      constexpr uid_t kNobody = 65534;
      // lchown changes a link itself, so a link to nothing can be handed over too.
      lchown(directory.c_str(), kNobody, kNobody);
      for (const auto& entry : fs::recursive_directory_iterator(directory))
        lchown(entry.path().c_str(), kNobody, kNobody);
      // The group goes first: once the user is given up, the process may no longer change its
      // group.
      if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(1);
    }
    const std::string said = access(directory.c_str(), W_OK | X_OK) == 0 ? work() : std::string(kUnreachable);
    const bool written = write(pipe_ends[1], said.data(), said.size()) == std::ssize(said);
    // _exit skips the destructors and exit handlers copied from the parent, which would otherwise
    // run in the child as well.
    _exit(written ? 0 : 1);
  }
  // While the parent held this end open, read() would not report the end and the loop below would
  // hang.
  close(pipe_ends[1]);
  std::string said;
  char bytes[256];
  for (ssize_t count = 0; (count = read(pipe_ends[0], bytes, sizeof bytes)) > 0;) said.append(bytes, count);
  close(pipe_ends[0]);
  // Once the child has ended, its files are closed and the store is free for the next to open it.
  waitpid(child, nullptr, 0);
  return said;
}

std::string refusal_of_store(const fs::path& directory) {
  try {
    const Preferences opened(directory);
    return "opened";
  } catch (const StoreError& refusal) {
    return refusal.what();
  }
}

class Store : public testing::Test {
 protected:
  // Writes both keys in one flush, so a later difference between them means that half a flush was
  // kept. The store is closed on return.
  void put(const std::string& value) const {
    Preferences preferences(directory.path());
    preferences.set_string("save", value);
    preferences.set_string("twin", value);
    ASSERT_TRUE(preferences.flush());
  }

  static std::string bytes_of(const fs::path& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
  }

  // Declared before `file`, which is built from it.
  const TemporaryDirectory directory;
  const fs::path file = directory.path() / "prefs.db";
  // The saves fill about 5 and 8 pages of 4096 bytes, so that a flush has many steps to fail at.
  const std::string old_save = std::string(20'000, 'o');
  const std::string new_save = std::string(30'000, 'n');
  const LogCapture quiet{[](LogLevel, std::string_view) {}};
};

TEST_F(Store, OnlyWhatWasFlushedIsKeptAndAnyTextSurvives) {
  // The length is given because the text holds a zero byte, at which a plain C string would end;
  // the byte after it is not valid UTF-8.
  const std::string awkward("'; DROP TABLE prefs; --\0\xFF", 25);
  {
    Preferences preferences(directory.path());
    preferences.set_string(awkward, awkward);
    preferences.set_int("gone", 1);
    preferences.flush();
    preferences.remove("gone");
    preferences.flush();
    // Set after the last flush, so it must be lost: closing the store does not flush.
    preferences.set_int("late", 1);
  }
  const Preferences preferences(directory.path());
  EXPECT_EQ(preferences.get_string(awkward), awkward);
  EXPECT_FALSE(preferences.has("gone") || preferences.has("late"));
}

// Tries step 0, then 1, and so on, until a flush gets through without reaching the failing step.
// Each round starts from the old save. Afterwards both keys must hold the new save if this flush,
// or the second one on a recovered disk, succeeded, and the old save if not.
TEST_F(Store, AFailureAtAnyStepOfAFlushIsAnnouncedAndLosesNothing) {
  for (const int error : {SQLITE_IOERR_WRITE, SQLITE_FULL}) {
    for (const bool disk_recovers : {false, true}) {
      const FailingDisk disk(error);
      std::set<StoreTrouble> troubles;
      int step = 0;
      for (bool flushed = false; !flushed; ++step) {
        put(old_save);
        {
          Preferences preferences(directory.path());
          const Object player;
          bool told = false;
          preferences.on_flush_failed.add(player, [&](StoreTrouble trouble) {
            told = true;
            troubles.insert(trouble);
          });
          preferences.set_string("save", new_save);
          preferences.set_string("twin", new_save);
          FailingDisk::steps_left = step;
          flushed = preferences.flush();
          // Exactly one of the two: a failure is announced and a success is not.
          EXPECT_NE(flushed, told);
          // The disk works again from here, for the second flush and for closing and reopening the
          // store.
          FailingDisk::steps_left = std::numeric_limits<int>::max();
          if (disk_recovers) EXPECT_TRUE(preferences.flush()) << step;
        }
        const Preferences reopened(directory.path());
        EXPECT_FALSE(reopened.set_aside()) << step;
        EXPECT_TRUE(reopened.get_string("save") == (flushed || disk_recovers ? new_save : old_save)) << step;
        EXPECT_TRUE(reopened.get_string("twin") == reopened.get_string("save")) << step;
      }
      EXPECT_GT(step, 10);
      // A failed sync says nothing of its cause.
      if (error == SQLITE_FULL) EXPECT_THAT(troubles, testing::Contains(StoreTrouble::full));
      if (error != SQLITE_FULL) EXPECT_THAT(troubles, testing::Each(StoreTrouble::other));
    }
  }
}

// From the start of the store, through its first write, to the end of a flush.
TEST_F(Store, AKillAtAnyWriteStepLeavesTheOldOrTheNewSaveWhole) {
  const FailingDisk disk(SQLITE_IOERR_WRITE);
  int step = 0;
  for (bool finished = false; !finished; ++step) {
    put(old_save);
    // The child gets its own copy of `kills` and `steps_left`, so the parent's disk goes on
    // working.
    const pid_t child = fork();
    if (child == 0) {
      FailingDisk::kills = true;
      FailingDisk::steps_left = step;
      Preferences preferences(directory.path());
      preferences.set_string("save", new_save);
      preferences.set_string("twin", new_save);
      _exit(preferences.flush() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that exits by itself met no kill, so the steps have run out, and the new save must
    // then be there.
    finished = WIFEXITED(status);
    ASSERT_TRUE(finished || WTERMSIG(status) == SIGKILL) << step;
    const Preferences reopened(directory.path());
    EXPECT_FALSE(reopened.set_aside()) << step;
    // A kill after the commit reached the disk keeps the new save.
    EXPECT_TRUE(reopened.get_string("save") == new_save || (!finished && reopened.get_string("save") == old_save))
        << step;
    EXPECT_TRUE(reopened.get_string("twin") == reopened.get_string("save")) << step;
  }
  // The last round was not killed: if step 14 is the first to finish, the loop leaves 15, and the
  // 14 steps from 0 to 13 were killed.
  RecordProperty("write_steps_killed", step - 1);
  EXPECT_GT(step, 10);
}

TEST_F(Store, ADamagedDatabaseIsSetAsideUntouchedUnderANewName) {
  // Cut in half, replaced as a whole, and overwritten in its second page. std::ofstream empties
  // the file first, while std::fstream leaves the rest in place.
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
  // Three different names, so a later damaged file does not replace an earlier one.
  EXPECT_EQ(kept.size(), std::size(damages));
}

TEST_F(Store, RowsThatCanStillBeReadAreRescued) {
  put(old_save);
  // The third page is the index of the keys.
  std::fstream(file).seekp(2 * 4096) << std::string(4096, '#');
  // This store is closed at the end of its statement. The next one finds the save because the
  // rescue put the rows into the new database.
  EXPECT_TRUE(Preferences(directory.path()).set_aside());
  EXPECT_TRUE(Preferences(directory.path()).get_string("save") == old_save);
}

TEST_F(Store, ASecondCopyAndAnImpossibleDirectoryAreRefused) {
  const Preferences first(directory.path());
  EXPECT_THAT([&] { Preferences{directory.path()}; },
              testing::ThrowsMessage<StoreError>(testing::HasSubstr("another")));
  // prefs.db is a file, so no directory can be made below it, whoever runs the test.
  EXPECT_THAT([&] { Preferences{file / "below"}; },
              testing::ThrowsMessage<StoreError>(testing::HasSubstr("cannot write")));
}

TEST_F(Store, AReaderIsWaitedForAndOneThatStaysIsNamed) {
  put(old_save);
  Preferences preferences(directory.path());
  const Object player;
  std::vector<StoreTrouble> heard;
  preferences.on_flush_failed.add(player, [&](StoreTrouble trouble) { heard.push_back(trouble); });
  // The reader lets go after 300 ms, within this patience, so the first flush waits and succeeds
  // unreported. Later 100 ms run out while the reader stays, and that failure is the one heard.
  preferences.set_patience(std::chrono::milliseconds(2000));
  {
    StoreReader backup(file);
    backup.let_go_after(std::chrono::milliseconds(300));
    preferences.set_string("save", new_save);
    EXPECT_TRUE(preferences.flush());
  }
  preferences.set_patience(std::chrono::milliseconds(100));
  {
    const StoreReader backup(file);
    preferences.set_string("save", old_save);
    EXPECT_FALSE(preferences.flush());
  }
  EXPECT_THAT(heard, testing::ElementsAre(StoreTrouble::in_use));
  // Nothing is set again: the change that could not be written has stayed pending.
  EXPECT_TRUE(preferences.flush());
}

TEST_F(Store, AFailedFlushSaysWhatStoodInTheWay) {
  const std::string journal = file.string() + "-journal";
  const struct {
    std::string_view obstacle;
    std::function<void()> raise, clear;
    StoreTrouble trouble;
  } cases[] = {
      {"a folder where the journal goes", [&] { fs::create_directory(journal); }, [&] { fs::remove(journal); },
       StoreTrouble::not_a_file},
      {"a folder that may not be written",
       [&] { fs::permissions(directory.path(), fs::perms::owner_read | fs::perms::owner_exec); },
       [&] { fs::permissions(directory.path(), fs::perms::owner_all); }, StoreTrouble::read_only},
  };
  if (as_plain_user(directory.path(), [] { return ""; }) == kUnreachable) GTEST_SKIP() << kUnreachable;
  for (const auto& [obstacle, raise, clear, trouble] : cases) {
    put(old_save);
    const std::string said = as_plain_user(directory.path(), [&] {
      Preferences preferences(directory.path());
      const Object player;
      std::string heard = "nothing";
      // Only text comes back through the pipe, so the trouble travels as its number.
      preferences.on_flush_failed.add(player, [&](StoreTrouble failure) { heard = std::to_string(int(failure)); });
      // Raised after the store has opened, so that the flush and not the opening meets the
      // obstacle.
      raise();
      preferences.set_string("save", new_save);
      preferences.flush();
      clear();
      return heard;
    });
    EXPECT_EQ(said, std::to_string(int(trouble))) << obstacle;
  }
}

TEST_F(Store, AStoreThatCannotBeWrittenIsRefusedAtTheStartInWordsThatFit) {
  // A folder below the test's own: as_plain_user needs the outer one to stay writable while this
  // one is closed off.
  const fs::path data = directory.path() / "data";
  const struct {
    std::string_view obstacle;
    std::function<void()> raise;
    std::string words;
  } cases[] = {
      {"a save that is read-only", [&] { fs::permissions(data / "prefs.db", fs::perms::owner_read); },
       "prefs.db: it is read-only"},
      {"a folder that may not be written",
       [&] { fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec); },
       "cannot write to the data directory"},
      {"a folder in the save's place",
       [&] {
         fs::remove(data / "prefs.db");
         fs::create_directory(data / "prefs.db");
       },
       "prefs.db: it is a folder, not a file"},
      {"a link to nothing in the save's place",
       [&] {
         fs::remove(data / "prefs.db");
         fs::create_symlink(directory.path() / "gone/prefs.db", data / "prefs.db");
       },
       "gone/prefs.db, which does not exist"},
  };
  if (as_plain_user(directory.path(), [] { return ""; }) == kUnreachable) GTEST_SKIP() << kUnreachable;
  for (const auto& [obstacle, raise, words] : cases) {
    fs::remove_all(data);
    { const Preferences first(data); }
    raise();
    const std::string said = as_plain_user(directory.path(), [&] { return refusal_of_store(data); });
    EXPECT_THAT(said, testing::HasSubstr(words)) << obstacle;
    // Gives back the right to write, without which a plain user's remove_all could not empty the
    // folder.
    fs::permissions(data, fs::perms::owner_all);
  }
}

TEST_F(Store, TheStoreIsPrivateToItsOwner) {
  put(old_save);
  // Loosens what put() made, so the store has to tighten files that it finds as well as those that
  // it makes.
  for (const fs::path& path : {directory.path(), file, directory.path() / "lock"})
    fs::permissions(path, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  const fs::path fresh = directory.path() / "fresh";
  for (const fs::path& folder : {directory.path(), fresh}) {
    Preferences preferences(folder);
    preferences.set_string("save", new_save);
    preferences.flush();
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    for (const char* name : {"prefs.db", "lock"}) {
      EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
    }
  }
}

// As with --data-dir /tmp: the folder is the player's, and others may need it as it was.
TEST_F(Store, AFolderThatThePlayerNamedKeepsItsAccessAndOnlyTheFilesArePrivate) {
  constexpr fs::perms shared = fs::perms::all | fs::perms::sticky_bit;
  fs::permissions(directory.path(), shared);
  const fs::path fresh = directory.path() / "fresh";
  for (const fs::path& folder : {directory.path(), fresh}) {
    Preferences preferences(folder, Preferences::Folder::named);
    preferences.set_string("save", new_save);
    preferences.flush();
    EXPECT_EQ(fs::status(folder / "prefs.db").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_EQ(fs::status(directory.path()).permissions(), shared);
  EXPECT_EQ(fs::status(fresh).permissions(), fs::perms::owner_all) << "a folder that the store makes is its own";
}

// As when the start that set it aside was ended before its notice, or could go no further on a full disk.
TEST_F(Store, ASetAsideIsRememberedAndItsRowsRestoredUntilThePlayerIsTold) {
  const struct {
    std::string_view damage;
    std::function<void()> done;
    bool restored;
  } damages[] = {
      {"the index of the keys", [&] { std::fstream(file).seekp(2 * 4096) << std::string(4096, '#'); }, true},
      {"all of it", [&] { std::ofstream(file) << std::string(5000, '#'); }, false},
  };
  for (const auto& [damage, done, restored] : damages) {
    // With true, a start sets the file aside and closes without told(); with false, the disk fails
    // from the first step and the start is refused. Either way the next start must report one
    // file.
    for (const bool start_goes_on : {true, false}) {
      // Takes along the files set aside in earlier rounds, which would add to the one expected
      // below.
      fs::remove_all(directory.path());
      put(old_save);
      done();
      if (start_goes_on) {
        const Preferences ended_before_the_notice(directory.path());
      } else {
        const FailingDisk disk(SQLITE_FULL);
        // Has to follow the constructor, which resets it; 0 lets no write, sync or removal
        // through.
        FailingDisk::steps_left = 0;
        EXPECT_THAT(refusal_of_store(directory.path()), testing::HasSubstr("the disk is full")) << damage;
      }
      fs::path kept_as;
      {
        Preferences next(directory.path());
        ASSERT_EQ(next.untold().size(), 1U) << damage;
        EXPECT_EQ(next.untold()[0].restored, restored) << damage;
        EXPECT_EQ(next.get_string("save") == old_save, restored) << damage;
        kept_as = next.untold()[0].file;
        next.told(kept_as);
      }
      // Telling the player ends the notice but keeps the file.
      EXPECT_TRUE(fs::exists(kept_as)) << damage;
      EXPECT_TRUE(Preferences(directory.path()).untold().empty()) << damage;
    }
  }
}

}  // namespace
}  // namespace engine
