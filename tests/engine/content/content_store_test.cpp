#include "engine/content/content_store.h"

#include <fmt/format.h>

#include "support/engine_test.h"

namespace engine {
namespace {

class ContentStoreTest : public EngineTest {};

TEST_F(ContentStoreTest, TheCleanUpForgetsWhatNothingHoldsButMayKeepTheDocumentsInUse) {
  const struct {
    ContentStore::Keep keep;
    int read_again;  // after its files changed under the store and it was cleaned up
  } cases[] = {{ContentStore::Keep::nothing, 3}, {ContentStore::Keep::recent_documents, 2}};
  for (const auto& [keep, read_again] : cases) {
    const std::string name = fmt::format("keep_{}", static_cast<int>(keep));
    SCOPED_TRACE(name);
    ContentStore store({directory.path()});  // of its own, since a store's first clean-up differs from the rest
    const auto write = [&](int version) {
      write_content(name + ".json", fmt::format(R"({{"extends": "{}_base", "own": {}}})", name, version));
      write_content(name + "_base.json", fmt::format(R"({{"inherited": {}}})", version));
    };
    const auto read = [&] {
      const std::shared_ptr<const Json> document = store.document(name);
      EXPECT_EQ((*document)["own"].as_int(), (*document)["inherited"].as_int());
      return (*document)["own"].as_int();
    };
    int made = 0;
    const auto make = [&] { return ++made; };
    // As the game starts: what was read before the first clean-up goes at it, whatever the clean-up may keep.
    write(1);
    ASSERT_EQ(read(), 1);
    write(2);
    store.unload_unused(keep);
    ASSERT_EQ(read(), 2);
    const std::shared_ptr<const int> held = store.cached<int>(name + "_held", make);
    store.cached<int>(name + "_loose", make);

    write(3);
    store.unload_unused(keep);
    EXPECT_EQ(read(), read_again);
    EXPECT_EQ(store.cached<int>(name + "_held", make), held);
    store.cached<int>(name + "_loose", make);
    EXPECT_EQ(made, 3) << "what nothing held is made again, whatever is kept";
    // A document that nothing asks for between two clean-ups goes at the second.
    store.unload_unused(keep);
    store.unload_unused(keep);
    EXPECT_EQ(read(), 3);
  }
}

}  // namespace
}  // namespace engine
