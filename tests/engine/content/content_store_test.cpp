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
  } cases[] = {{ContentStore::Keep::nothing, 2}, {ContentStore::Keep::recent_documents, 1}};
  for (const auto& [keep, read_again] : cases) {
    const std::string name = fmt::format("keep_{}", static_cast<int>(keep));
    SCOPED_TRACE(name);
    const auto write = [&](int version) {
      write_content(name + ".json", fmt::format(R"({{"extends": "{}_base", "own": {}}})", name, version));
      write_content(name + "_base.json", fmt::format(R"({{"inherited": {}}})", version));
    };
    const auto read = [&] {
      const std::shared_ptr<const Json> document = content().document(name);
      EXPECT_EQ((*document)["own"].as_int(), (*document)["inherited"].as_int());
      return (*document)["own"].as_int();
    };
    int made = 0;
    const auto make = [&] { return ++made; };
    write(1);
    ASSERT_EQ(read(), 1);
    const std::shared_ptr<const int> held = content().cached<int>(name + "_held", make);
    content().cached<int>(name + "_loose", make);

    write(2);
    content().unload_unused(keep);
    EXPECT_EQ(read(), read_again);
    EXPECT_EQ(content().cached<int>(name + "_held", make), held);
    content().cached<int>(name + "_loose", make);
    EXPECT_EQ(made, 3) << "what nothing held is made again, whatever is kept";
    // A document that nothing asks for between two clean-ups goes at the second.
    content().unload_unused(keep);
    content().unload_unused(keep);
    EXPECT_EQ(read(), 2);
  }
}

}  // namespace
}  // namespace engine
