/*
 * Shows what gold levels up, the rod and the turrets, and below them the pet, which grows by
 * experience. The two weapon rows share weapon_row: their Build passes icon, button and upgrade
 * action to Build_Row, and their Refresh_UI works out the figures and leaves the drawing to Show.
 * The pet has a row of its own, with a bar in place of a price. The page itself adds the total
 * damage and the hit rate in the header.
 */
#include "ui/bottom/pages/ui_bottom_page_gold.h"

#include <fmt/core.h>

#include "data/data_currency.h"
#include "player/player_pet.h"
#include "player/player_skin.h"
#include "player/player_turret.h"
#include "player/shortcuts.h"
#include "ui/kit/kit.h"
#include "ui/progress_texts.h"

namespace reeflark {
namespace {

// A weapon that is levelled with gold.
class weapon_row : public ui_view {
 protected:
  void Build_Row(kit::Ui root, std::string_view sprite, Tone tone, std::string_view button, kit::Action upgrade) {
    // The row has to exist before the damage label, which is hung into its tags.
    row = {root, sprite, tone, button, std::move(upgrade)};
    text_dps = kit::Ui(*row.tags).label("dps", kit::kBody);
  }

  // The patterns take the word for damage and a multiplier.
  void Show(int lv, double dps, double price, std::string_view pattern, std::string_view next_pattern, float now,
            float next) const {
    const std::string damage = stringFormat::get_language("stat_dps");
    std::string info = format_text(pattern, {damage, now});
    row.level->set_text(fmt::format("Lv.{}", lv));
    text_dps->set_text(damage_text(dps));
    // From the cap on there is no next value and no price, though the callers still pass both.
    if (lv >= level_cap()) {
      row.buy->show(kMaxText, false);
    } else {
      const player_currency_element& gold = wallet().gold();
      // The next value is appended to the present one, so a multiplier going from 120 to 125 reads
      // as 120%, an arrow, then 125% in green.
      info += fmt::format(" <style=green> → {}</style>", format_text(next_pattern, {damage, next}));
      // The text compares the gold held with the price, and the flag tells the button whether it
      // can be paid.
      row.buy->show(stringFormat::compare_need(*gold.element, gold.num, price, true), gold.Can_Use(price));
    }
    row.info->set_text(info);
  }

  kit::UpgradeRow row;
  HyperText* text_dps = nullptr;
};

class ui_bottom_page_gold_rod : public weapon_row {
  void Build(kit::Ui root) override {
    Build_Row(root, "rod", Tone::blue, "upgrade_rod", [] { player::ins->character->rod_Upgrade(); });
  }

  void Refresh_UI() override {
    const player_character& character = *player::ins->character;
    const int lv = character.rod_lv();
    row.name->set_code("gear_rod");
    // The level goes up by a saturating add, since a plain lv + 1 would overflow at the largest
    // int.
    Show(lv, character.dps_rod(lv), data_setting::rod_gold_need(lv), "{0} × {1:#.#}<size=6>%</size>",
         "{0} ×{1:#.#}<size=6>%</size>", character.dps_rod_mult(lv) * 100,
         character.dps_rod_mult(engine::saturating_add(lv, 1)) * 100);
  }
};

class ui_bottom_page_gold_turret : public weapon_row {
 public:
  explicit ui_bottom_page_gold_turret(int number) : no(number) {}

 private:
  // The page passes in the turret's own number, so the turret collection must be indexed by that
  // same number.
  player_turret& turret() const { return *player::ins->turret[no]; }
  // Rounds to one decimal, because the turret pattern sets no number of digits: 1.2346 becomes
  // 1234.6, then 1235, then 123.5.
  float percent(int lv) const { return std::nearbyint(turret().dps_mult(lv) * 1000) / 10; }

  void Build(kit::Ui root) override {
    Build_Row(root, turret().tuning().icon, Tone::teal, fmt::format("upgrade_turret_{}", no),
              [this] { turret().Upgrade(); });
  }

  void Refresh_UI() override {
    row.name->set_code(fmt::format("turret_{}", no));
    row.set_locked(turret().canUse() ? "" : opens_at_text(turret().tuning().need_rank));
    // A locked turret stops here, so its level, damage and price are not drawn until it can be
    // used.
    if (!turret().canUse()) return;

    constexpr std::string_view kPattern = "{0} ×{1}<size=6>%</size>";
    const int lv = turret().lv();
    Show(lv, turret().dps(lv), turret().tuning().gold_need(lv), kPattern, kPattern, percent(lv),
         percent(engine::saturating_add(lv, 1)));
  }

  const int no;
};

class ui_bottom_page_gold_pet : public ui_view {
  void Build(kit::Ui root) override {
    row = {root, "", Tone::purple};
    img_exp = kit::Ui(*row.controls).bar("exp", Tone::teal).width(kit::kPriceWidth);
  }

  void Refresh_UI() override {
    const player_pet& pet = *player::ins->pet;
    // Read on refresh and not in Build, so the icon follows a change of the selected skin.
    row.icon->sprite = player::ins->skin->selected(data_skin::Type::pet)->icon();
    row.name->set_code("npc_biscuit");
    row.set_locked(pet.isActivated() ? "" : stringFormat::get_language("gear_pet_locked"));
    row.level->set_text(level_text(pet.lv()));
    // Shows just the bonus above the plain value: a multiplier of 1.25 reads as 25.
    row.info->set_code("info_pet", {(pet.dps_mult() - 1) * 100});

    const bool capped = pet.lv() >= level_cap();
    // At the cap the division is skipped and the bar is full. Otherwise 30 of 120 gives 0.25,
    // shown as 25%, and surplus experience is held at 1.
    const float share = capped ? 1 : engine::clamp01(pet.exp() / pet.exp_need());
    img_exp->set_value(share);
    img_exp->text->set_text(capped ? std::string(kMaxText) : format_text("{0:0}%", {share * 100}));
  }

  kit::UpgradeRow row;
  kit::Bar* img_exp = nullptr;
};

}  // namespace

void ui_bottom_page_gold::Build(kit::Ui /*root*/) {
  const auto [header, body] = Page("page_gold", "rod");
  const kit::Ui figures = header.column("figures").gap(0).centered();
  text_dps = figures.label("dps", kit::kNote.right());
  text_tps = figures.label("tps", kit::kNote.right());

  const kit::Ui list = body.scroll().gap(3.5F);
  list.add<ui_bottom_page_gold_rod>("rod");
  for (const player_turret* turret : player::ins->turret) {
    list.add<ui_bottom_page_gold_turret>(fmt::format("turret_{}", turret->no), turret->no);
  }
  list.add<ui_bottom_page_gold_pet>("pet");
}

void ui_bottom_page_gold::Refresh_UI() {
  text_dps->set_text(fmt::format("{} : {}", stringFormat::get_language("stat_dps"),
                                 damage_text(player::ins->character->dps_character())));
  // The figures are constants of data_setting; just the words and the symbol are looked up.
  text_tps->set_text(fmt::format("{} : {} {}<size=10><style=green>(+{})</style> /{}</size>",
                                 stringFormat::get_language("stat_tps"), stringFormat::get_quad("stat_tps"),
                                 data_setting::TPS_MAX, data_setting::TPS_OVER, stringFormat::get_language("second")));
}

}  // namespace reeflark
