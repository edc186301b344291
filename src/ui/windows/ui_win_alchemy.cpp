/*
 * Lets the player pick a number of potions on a slider and previews what they would give. Open
 * receives both the action and the reward calculator from its caller, then resets the slider. Each
 * slider change runs the calculator again, and the play button hands the chosen count to the
 * action through a confirmation. The window itself takes no potions and pays no reward.
 */
#include "ui/windows/ui_win_alchemy.h"

#include "data/data_currency.h"
#include "engine/widgets/slider.h"
#include "player/feedback.h"
#include "player/shortcuts.h"
#include "ui/controls/small_views.h"
#include "ui/controls/ui_currency.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

int potions_owned() { return engine::to_int(wallet().potion().num); }

}  // namespace

void ui_win_alchemy::Build(kit::Ui /*root*/) {
  const kit::Ui body = Frame("place_special_alchemy", "flask", 0).gap(8);
  body.caption("win_alchemy_info", kit::kParagraph);

  const kit::Ui brew = body.row("cauldron").height(76).centered().gap(14);
  const kit::Ui input = brew.column("potions").width(110).gap(1);
  input.tile("potion", Tone::purple, 52);
  text_num = input.label("count", kit::kTitle.centered());
  brew.icon("arrow_right", 24);
  const kit::Ui output = brew.column("reward").width(110).gap(3);
  img_reward = output.tile("", Tone::gold, 52);
  text_reward = output.label("preview", kit::kBody.centered());

  slider_potion = body.slider("potions", [this](float) { OnSlider_potion(); });
  slider_potion->whole_numbers = true;

  const kit::Ui footer = body.row("footer").pad(9, 0, 0, 0);
  kit::counter(footer, "cur_potion", 70);
  footer.spacer();
  footer.help_button("tutorial_special_alchemy");
  button_play = footer.text_button("brew", "win_alchemy_brew", Tone::green, [this] { OnClick_play(); }).width(110);
}

void ui_win_alchemy::Open(std::function<void(int)> on_agree, Calculator calculator) {
  action = std::move(on_agree);
  reward_calculator = std::move(calculator);
  node().set_active(true);
  // The slider ends at the smaller of the stock and potion_max: with a limit of 50, 73 potions
  // give 50 and 12 give 12. Build must have run by now, since it creates the slider.
  slider_potion->max = static_cast<float>(std::clamp(potions_owned(), 0, potion_max));
  slider_potion->set_value(0);
  // Called directly so that the preview and button are right for the new calculator even if the
  // slider already stood at 0.
  OnSlider_potion();
}

int ui_win_alchemy::potions() const { return engine::round_to_int(slider_potion->value()); }

void ui_win_alchemy::OnSlider_potion() {
  button_play->interactable = potions() > 0;
  text_num->set_text(std::to_string(potions()));

  // The calculator is also called with 0, on opening, and must cope with that. Only its first
  // reward is previewed, rounded down.
  const std::vector<CurNumPair> rewards = reward_calculator ? reward_calculator(potions()) : std::vector<CurNumPair>();
  const ui_ImgTextPair preview{text_reward, img_reward};
  if (rewards.empty()) return preview.Refresh("", "");
  preview.Refresh(rewards.front().currency->icon,
                  stringFormat::get_language("alert_currency_get", {std::floor(rewards.front().num)}));
}

void ui_win_alchemy::OnClick_play() {
  if (!action) return;
  // bind_front copies the action and the present count, so later slider moves or another Open do
  // not alter what is confirmed.
  confirm("warning_place_special_alchemy", std::bind_front(action, potions()), {potions(), potions_owned()});
  ui::ins->window->CloseAll();
}

}  // namespace reeflark
