/*
 * Shows one fish on a card that is laid out once and refilled by each Open. Build keeps pointers
 * to the changing parts, and Open writes the fish's picture, type, name, level and description
 * into them.
 */
#include "ui/popups/ui_popup_fish.h"

#include <fmt/core.h>

#include "data/data.h"
#include "data/data_fish.h"
#include "data/data_sprite.h"
#include "ui/kit/fish_tone.h"
#include "ui/kit/kit.h"
#include "ui/kit/stage.h"

namespace reeflark {

void ui_popup_fish::Build(kit::Ui /*root*/) {
  const kit::Ui body = Card("", "");
  // Card must come first, as it creates the title.
  text_name = title();
  const kit::Ui stage = kit::stage(body, Tone::blue, 142);
  backdrop = stage;
  const auto picture = stage.icon("", 0).size(190, 134);
  img_sprite = picture;
  auto& swimming = picture.node().add<kit::Sway>();
  swimming.period = 2.6F;
  swimming.bob = 2.5F;
  img_new = Sticker(stage, "popup_new", Tone::red);
  img_up = Sticker(stage, "popup_record", Tone::green);

  const kit::Ui facts = body.row("facts").height(22).centered();
  img_type = facts.icon("", 20);
  text_type = facts.label("type", kit::kName);
  facts.child("gap").width(8);
  text_lv = facts.label("lv", kit::kName.in(kit::kLink));
  text_info = body.column("about").plate(Look::well).pad(9, 8).label("info", kit::kParagraph);
  Ok_Button(body);
}

void ui_popup_fish::Open(const data_fish_element* fish, ui_popup::State state, int lv) {
  // Goes first because the first activation runs Build, which sets the pointers used below.
  Show();
  img_new->set_active(state == ui_popup::State::isNew);
  img_up->set_active(state == ui_popup::State::isUp);
  // Without a fish only the stickers change.
  if (!fish) return;

  // The enum's name is part of the sprite and text codes, so renaming a type means renaming those
  // too.
  const std::string type(engine::enum_name(fish->type));
  kit::Ui(*backdrop).plate(Look::pastel, kit::tone_of(fish->type));
  img_sprite->sprite = fish->icon_big();
  img_type->sprite = data::ins->sprite->find("text_" + type);
  text_type->set_code("popup_fish_" + type);
  text_name->set_text(fish->display_name());
  text_lv->set_text(fmt::format(R"(<sprite="lv" index=0> {})", lv));
  text_info->set_code("info_" + fish->name);
}

}  // namespace reeflark
