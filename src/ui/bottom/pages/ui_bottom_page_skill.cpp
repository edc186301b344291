/*
 * Shows the mana bar and potion button, a row per skill, and a last row that sells a timed buff.
 * What runs with time is drawn every frame: the page's update() draws the mana, and a skill row's
 * late_update() draws the cooldown and the time left. The rest waits for Refresh_UI, so the switch
 * handlers raise Refresher::UI after changing state. Charging can go through a question or
 * straight ahead, and both ways end in Charge_skill.
 */
#include "ui/bottom/pages/ui_bottom_page_skill.h"

#include <fmt/core.h>

#include "data/data_currency.h"
#include "data/data_skill.h"
#include "online/addon.h"
#include "online/addon_www.h"
#include "player/feedback.h"
#include "player/player_skill.h"
#include "player/player_www.h"
#include "player/shortcuts.h"
#include "ui/buff_offer.h"
#include "ui/kit/kit.h"
#include "ui/progress_texts.h"

namespace reeflark {
namespace {

constexpr float kRowHeight = 47;
constexpr float kButtonWidth = 58;

player_skill& skills() { return *player::ins->skill; }

void Click_PotionUse() {
  // Checked before the question, so the player is not asked about a potion that is not there.
  if (!wallet().potion().Can_Use(1)) return refuse("alert_no_potion");
  confirm("warning_potionUse", [] { skills().Use_Potion(); }, {engine::floor_to_int(balance().skill_potion_mana())});
}

// The time left takes the place of the level.
kit::UpgradeRow timed_row(kit::Ui root, std::string_view sprite, Tone tone) {
  const kit::UpgradeRow row(root, sprite, tone);
  root.height(kRowHeight);
  row.info->set_type(kit::kNote.sized(8.5F).wrapped());
  return row;
}

void show_time(const kit::UpgradeRow& row, const std::string& time_left) {
  row.level->set_text(time_left);
  // An empty text hides the label, which is how callers say that no time is running.
  kit::show(row.level, !time_left.empty());
}

ui_button* small_switch(kit::Ui column, std::string_view name, kit::Action on_click) {
  const auto button = column.button(name, Tone::cream, std::move(on_click)).size(40, 18).pad(2, 0, 2, 2);
  button.caption(fmt::format("skill_switch_{}", name), kit::kSmall.sized(8).centered()).grow();
  return button;
}

// The two flags are separate: learned decides whether the switch can be pressed, on just picks its
// color.
void show_switch(ui_button* button, bool learned, bool on) {
  button->interactable = learned;
  kit::Ui(button->node()).plate(Look::button, on ? Tone::gold : Tone::cream);
}

class ui_bottom_page_skill_element : public ui_view {
 public:
  explicit ui_bottom_page_skill_element(const data_skill_element* skill) : mySkill(skill) {}

  void late_update() override {
    if (!ready()) return;
    // The share of the cooldown still left, so the bar shrinks as it runs: a quarter of
    // BOOST_COOLTIME gives 0.25, and at 0 it is hidden.
    const auto cooling = static_cast<float>(state().boost_cooltime / player_skill::BOOST_COOLTIME);
    img_boost_cooltime->set_value(cooling);
    kit::show(img_boost_cooltime, cooling > 0);
    show_time(row, state().isOn() ? stringFormat::sec_toTime(state().time_now) : "");
  }

 private:
  player_skill_element& state() const { return skills().dic[mySkill]; }

  void Build(kit::Ui root) override {
    row = timed_row(root, mySkill->icon, Tone::purple);
    const kit::Ui controls(*row.controls);
    const kit::Ui switches = controls.column("switches").gap(1.5F).centered();
    button_auto = small_switch(switches, "auto", [this] { Click_auto(); });
    button_boost = small_switch(switches, "boost", [this] { Click_boost(); });
    // Hung into the boost button, so that button must be made first.
    img_boost_cooltime = kit::Ui(button_boost->node()).bar("cooling", Tone::red, 5).bottom(5, -1.5F, 3);
    row.buy = controls.price_button("charge", "skill_use", [this] { Click_mana(); }).width(kButtonWidth);
    controls.icon_button(
        "charge_fast", "bolt", Tone::blue, [this] { Click_mana_fast(); }, 24);
  }

  void Refresh_UI() override {
    row.name->set_code(mySkill->name);
    row.set_locked(base_rank() < mySkill->need_rank ? opens_at_text(mySkill->need_rank) : "");
    // The row tells the effect that holds now, with or without boost; a multiplier of 1.5 reads as
    // 150.
    const float mult = state().boost_enabled ? skills().Get_mult_withBoost(mySkill) : skills().Get_mult_base(mySkill);
    row.info->set_code("info_" + mySkill->name, {mult * 100});

    const double need = skills().Get_mana_need(mySkill);
    // The price is given in mana, but whether it looks affordable depends on having the potions
    // that potions_to_cover asks for.
    row.buy->show(data::ins->currecny->mana()->price_toStringFormat(need, true),
                  wallet().potion().Can_Use(wallet().potions_to_cover(need)));
    show_switch(button_auto, skills().canAuto(), state().auto_enabled);
    show_switch(button_boost, skills().Get_Boost_enabled(mySkill), state().boost_enabled);
  }

  void Click_mana() const {
    // The need and the added time are read when the question is put. The action keeps the skill
    // pointer and not the row.
    confirm("warning_skill_use", [skill = mySkill] { skills().Charge_skill(skill); },
            {skills().Get_mana_need(mySkill), mySkill->display_name(),
             stringFormat::sec_toTime(skills().Get_time_add(mySkill), false)});
  }

  void Click_mana_fast() const { skills().Charge_skill(mySkill); }

  void Click_auto() const {
    // Asks again although the button is disabled without canAuto(), so the flag cannot flip
    // without the right to it.
    if (!skills().canAuto()) return;
    state().auto_enabled = !state().auto_enabled;
    Refresher::UI.raise();
  }

  void Click_boost() const {
    // The result is not looked at; the refresh that follows shows whatever state the boost is in.
    skills().Use_Boost(mySkill);
    Refresher::UI.raise();
  }

  const data_skill_element* const mySkill;
  kit::UpgradeRow row;
  ui_button* button_auto = nullptr;
  ui_button* button_boost = nullptr;
  kit::Bar* img_boost_cooltime = nullptr;
};

class ui_bottom_page_skill_buff : public ui_view {
  static std::string duration(const BuffOffer& offer, bool icon) {
    return stringFormat::sec_toTime_short(offer.time_buff, icon, 1, true);
  }

  void Build(kit::Ui root) override {
    row = timed_row(root, "buff", Tone::gold);
    // The second value is a length in seconds: 3600 is one hour, 28800 is eight.
    add_offer("buff_mastery", {{data::ins->currecny->mastery(), 200}, 3600});
    add_offer("buff_diamond", {{data::ins->currecny->diamond(), 200}, 28800});
  }

  static void Add_buff_currency(const BuffOffer& offer) { offer.ask(duration(offer, true)); }

  void add_offer(std::string_view name, const BuffOffer& offer) {
    // The action needs its own copy of the offer, because the one passed in by Build is gone once
    // add_offer returns.
    kit::PriceButton* button =
        kit::Ui(*row.controls).price_button(name, "", [offer] { Add_buff_currency(offer); }).width(kButtonWidth + 5);
    // The caption starts without text and is filled with the length of the buff on refresh.
    kit::show(button->caption, true);
    offers.emplace_back(offer, button);
  }

  void Refresh_UI() override {
    row.name->set_code("skill_buff");
    row.info->set_code("skill_buff_info");
    row.set_locked(addon::ins->www->isConnected() ? "" : stringFormat::get_language("alert_www_notConnected"));
    // The player's time_buff is the moment the buff ends, unlike the length in an offer. Whole
    // seconds count: 59.9 becomes 59, and 0.4 or a moment in the past shows no time. This is
    // worked out on refresh, not every frame.
    const double left = std::trunc(player::ins->www->time_buff - player_www::server_time());
    show_time(row, left > 0 ? stringFormat::sec_toTime_short(left, true, 2, true) : "");
    for (const auto& [offer, button] : offers) {
      button->caption->set_text(duration(offer, false));
      button->show(offer.price.price_toStringFormat(true), wallet().Can_Use(offer.price));
    }
  }

  kit::UpgradeRow row;
  std::vector<std::pair<BuffOffer, kit::PriceButton*>> offers;
};

}  // namespace

void ui_bottom_page_skill::Build(kit::Ui /*root*/) {
  const auto [header, body] = Page("page_skill", "bolt");
  bar_mana = header.bar("mana", Tone::purple, 17).width(104);
  kit::Ui(bar_mana->node()).icon("mana", 22).at(At::left, -8);
  const kit::Ui potion =
      header.button("use_potion", Tone::blue, Click_PotionUse).size(62, kit::kSmallButton).pad(3, 0, 5, 2);
  potion.icon("potion", 18);
  text_potion = potion.label("count", kit::kButtonText.sized(11));

  const kit::Ui list = body.scroll().gap(3);
  for (const data_skill_element* skill : data::ins->skill->list) {
    list.add<ui_bottom_page_skill_element>(skill->name, skill);
  }
  list.add<ui_bottom_page_skill_buff>("buff");
}

void ui_bottom_page_skill::Refresh_UI() { text_potion->set_text(wallet().potion().toStringFormat(false)); }

void ui_bottom_page_skill::update() {
  // bar_mana is null until Build has run, so this check has to come first.
  if (!ready()) return;
  const player_currency_element& mana = wallet().mana();
  bar_mana->set_value(static_cast<float>(mana.num / mana.element->max));
  // Rounds down so that the text does not promise more mana than there is: 45.7 of 100 reads 45 /
  // 100, while the bar stands at 0.457.
  bar_mana->text->set_text(fmt::format("{} / {}", engine::floor_to_int(mana.num), mana.element->max));
}

}  // namespace reeflark
