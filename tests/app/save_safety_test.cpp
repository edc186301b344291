/*
 * Checks that the player's progress survives kills, a full disk, a damaged database and other
 * programs reading it, and that trouble is told on the screen. The tests start and quit the game
 * on one directory, mark a save by its gold, and then read either the labels shown or the store
 * itself. Obstacles are objects whose lifetime bounds the trouble, so the block around them
 * decides when it ends.
 */
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <any>
#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/store/preferences.h"
#include "engine/widgets/label.h"
#include "player/player.h"
#include "player/player_currency.h"
#include "support/game_test.h"
#include "support/store_reader.h"

namespace reeflark {
namespace {

using engine::Json;

class SaveSafety : public GameTest {
 protected:
  // Looked up through player::ins at each call, so it still reaches the current player after a
  // restart.
  static double& gold() { return player::ins->currency->gold().num; }
  static double& gems() { return player::ins->currency->gem().num; }

  bool shows(std::string_view text) {
    // Gives a notice time to appear before the labels are searched.
    wait(0.5F);
    return std::ranges::any_of(engine::world().scene().all_in_children<engine::Label>(),
                               [&](const auto* label) { return label->text().find(text) != std::string::npos; });
  }

  // Runs in a child process. Save number n holds n gold and n gems.
  [[noreturn]] void save_until_killed(std::atomic<int>& finished) {
    start();
    while (true) {
      // Both numbers change together before the save, so a stored pair that differs shows a save
      // written in part.
      gems() = ++gold();
      player::ins->Save();
      // Set after Save returns, so it can lag behind the store but not run ahead of it.
      finished = static_cast<int>(gold());
    }
  }
};

// REEFLARK_KILLS=1000 gives the long form.
TEST_F(SaveSafety, AKillAtAnyMomentLeavesAWholeSave) {
  const char* asked = std::getenv("REEFLARK_KILLS");
  const int kills = asked ? std::atoi(asked) : 10;
  // Shared memory, because a fork gives the child its own copy of ordinary memory and its count
  // would not reach the parent.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& finished = *new (shared) std::atomic<int>();
  start(fixture("saves/late.json"));
  gold() = gems() = 0;
  quit();

  engine::Random random;
  int caught_writing = 0;
  for (int kill_number = 0; kill_number < kills; ++kill_number) {
    // Back to zero, so that the loop below waits for a save by this child and not by the one
    // before.
    finished = 0;
    const pid_t child = fork();
    if (child == 0) save_until_killed(finished);
    while (finished == 0) {
      // With WNOHANG a zero means that the child still runs. Without this check a child that
      // crashed at its start would leave the loop waiting for ever.
      ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the game ended by itself";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 30'000)));
    kill(child, SIGKILL);
    // Waits for the child to be gone before its files are opened.
    waitpid(child, nullptr, 0);
    // Looked for before the store is opened, since opening a database can roll back and remove a
    // journal left behind. The count is reported, not tested, as it depends on timing.
    caught_writing += std::filesystem::exists(directory.path() / "prefs.db-journal");

    const engine::Preferences store(directory.path());
    ASSERT_FALSE(store.set_aside());
    const Json save = Json::parse(store.get_string("player_data")).value_or(Json());
    // The kill may fall between the end of a save and the note that it has ended.
    ASSERT_THAT(save["currency"]["cur_gold"].as_int() - finished, testing::AnyOf(0, 1));
    ASSERT_EQ(save["currency"]["cur_gem"], save["currency"]["cur_gold"]);
  }
  RecordProperty("kills_inside_a_flush", caught_writing);
  munmap(shared, sizeof(int));
}

// While it lasts, no file of this process may grow.
class FullDisk {
 public:
  // By default this signal ends a process that writes past its limit; ignored, it lets the write
  // fail with an error instead.
  FullDisk() : on_too_large_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &room_);
    // Only the soft limit drops. An ordinary process may not raise a lowered hard limit, so the
    // destructor could not undo that.
    const rlimit none{0, room_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &room_);
    std::signal(SIGXFSZ, on_too_large_);
  }

 private:
  rlimit room_{};
  sighandler_t on_too_large_;
};

TEST_F(SaveSafety, AFullDiskIsToldAndTheSaveCatchesUpOnceThereIsRoom) {
  start();
  player::ins->Save();
  gold() = 77;
  {
    const FullDisk full;
    player::ins->Save();
  }
  EXPECT_TRUE(shows("Could not save"));

  // No further Save is called after the disk has room again, so the 77 must come from the game's
  // own later attempt.
  start();
  EXPECT_EQ(gold(), 77);
}

TEST_F(SaveSafety, AnOverwrittenDatabaseIsToldAndKept) {
  std::ofstream(directory.path() / "prefs.db") << std::string(9000, '#');
  start();
  EXPECT_TRUE(shows("prefs.db.unreadable"));
  EXPECT_EQ(std::filesystem::file_size(directory.path() / "prefs.db.unreadable"), 9000U);
}

TEST_F(SaveSafety, AFailedSaveSaysWhatStoodInTheWay) {
  // The obstacles are held by shared_ptr because std::any takes copyable values only, and FullDisk
  // cannot be copied.
  const struct {
    std::string_view obstacle;
    std::function<std::any()> raise;
    std::string told;
  } cases[] = {
      {"a full disk", [] { return std::make_shared<FullDisk>(); }, "the disk is full"},
      {"a backup reading the save", [this] { return std::make_shared<StoreReader>(directory.path() / "prefs.db"); },
       "another program is using the save file"},
  };
  for (const auto& [obstacle, raise, told] : cases) {
    start();
    gold() = 77;
    {
      // Keeps the obstacle in place until the block ends, after the save has been tried.
      const std::any held = raise();
      player::ins->Save();
    }
    EXPECT_TRUE(shows(told)) << obstacle;
  }
}

TEST_F(SaveSafety, AQuitWaitsForAnotherProgramToFinishReadingTheSave) {
  start();
  player::ins->Save();
  gold() = 77;
  {
    StoreReader backup(directory.path() / "prefs.db");
    backup.let_go_after(std::chrono::milliseconds(2500));
    // Called while the reader is still there; a quit that gave up at once would lose the 77.
    quit();
  }
  start();
  EXPECT_EQ(gold(), 77);
}

// As when the start that set it aside was ended before its notice, or could go no further.
TEST_F(SaveSafety, ASetAsideIsToldAtTheNextStartAndSaysWhatCameOfIt) {
  const struct {
    std::filesystem::path folder;
    std::string told;
  } stores[] = {
      {directory.path(), "nothing in it could be read"},
      {directory.path() / "profile", "The profile file was damaged, and nothing in it could be read"},
  };
  start();
  for (const auto& [folder, told] : stores) {
    quit();
    // The store opened next, without a game, meets the damage first, so the following start has to
    // tell of something it did not find itself.
    std::ofstream(folder / "prefs.db") << std::string(9000, '#');
    { const engine::Preferences ended_before_its_notice(folder); }
    start();
    EXPECT_TRUE(shows(told)) << folder;
    EXPECT_TRUE(shows("prefs.db.unreadable")) << folder;
    EXPECT_FALSE(shows("What could be read has been restored")) << folder;
  }
}

TEST_F(SaveSafety, AClockSetBackCostsNothing) {
  const auto progress_after_a_run = [this] {
    start(fixture("saves/late.json"));
    wait(2);
    quit();
    Json save = *Json::parse(stored("player_data"));
    // These two entries are left out of the comparison, so the runs may differ in them.
    save.remove("savetime");
    save.edit("time").remove("saved");
    return save.save_text();
  };
  const std::string on_time = progress_after_a_run();
  // Zero is the start of 1970, so the second run finds a clock far behind.
  launch.prepare_host = [](engine::World&) { engine::device().unix_time = 0; };
  EXPECT_EQ(progress_after_a_run(), on_time);
}

}  // namespace
}  // namespace reeflark
