/*
 * Announces a cleared difficulty: Build lays out an emblem and a line of text, and Open writes the
 * same number into both after showing the popup.
 */
#include "ui/popups/ui_popup_parallel.h"

#include "ui/kit/kit.h"

namespace reeflark {

void ui_popup_parallel::Build(kit::Ui /*root*/) {
  const kit::Ui body = Card("popup_parallel_title", "map_special_portal");
  text_difficulty = Emblem(body, Tone::purple, "emblem_dream", -1);
  text_info = body.label("info", kit::kParagraph);
  Ok_Button(body);
}

void ui_popup_parallel::Open(int difficulty) {
  Show();
  text_difficulty->set_text(std::to_string(difficulty));
  text_info->set_code("popup_parallel_info", {difficulty});
}

}  // namespace reeflark
