// Chat lines and nicknames come from other players, and end up in labels.
#include "engine/content/content_store.h"
#include "engine/host/paths.h"
#include "engine/scene/world.h"
#include "engine/text/text_block.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  engine::World world;
  world.provide<engine::ContentStore>(engine::content_roots("reeflark"));
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const engine::TextBlock block(engine::parse_markup(text, 10), engine::load_font("Fonts & Materials/kr"),
                                size % 2 == 0, [](std::string_view) { return 1.0F; });
  block.break_lines(40);
  return 0;
}
