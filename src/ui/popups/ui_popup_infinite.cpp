/*
 * Counts the endless fish's level from an origin up to a target while a grid of reward cells
 * lights up behind the number. Open sets lv_now, fills the grid and starts the IE_Count routine;
 * the routine moves lv_now on frame by frame, and each cell reads it back through level_reached()
 * in its own update. lv_now is the link between the two, so the routine needs to know nothing of
 * the cells.
 */
#include "ui/popups/ui_popup_infinite.h"

#include "core/my_debug.h"
#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_skin.h"
#include "engine/scene/world.h"
#include "presentation/sound.h"
#include "ui/kit/kit.h"
#include "ui/kit/stage.h"
#include "ui/ui.h"
#include "ui/ui_effect.h"

namespace reeflark {
namespace {

const data_fish_infinite_element& endless_fish() {
  // A cast to a reference has no null result: an entry of another type throws std::bad_cast here.
  return dynamic_cast<const data_fish_infinite_element&>(*data::ins->fish->dic.at("fish_infinite_000"));
}

int level_reached() { return ui::ins->popup->infinite->lv_now; }

class ui_popup_infinite_reward_cell : public ui_cell<const data_fish_infinite_element::LvRewardPair*> {
 public:
  void update() override {
    // done_ makes the bell and the effects run once. Refresh_UI sets it by the same comparison, so
    // a cell refreshed when its level has already been reached stays quiet. The test is not for
    // equality, since the count may jump from 9 to 11 and must still light a reward at 10.
    if (!bound() || done_ || level_reached() < Data()->target_level) return;
    Refresh_UI();
    sound::ins->Play_Sfx("sfx_fx_bell");
    ui_effect& effect = *ui::ins->effect;
    const engine::Vec3 from = kit::point_of(img_skin->node());
    if (Data()->reward) effect.Play(Data()->reward->icon(), from, effect.point_of(effect.pos_skin), false);
    for (const CurNumPair& pair : Data()->reward_currency) effect.Play(pair.currency, pair.num, from, false);
  }

 private:
  void Build(kit::Ui root) override {
    const auto card = root.add<engine::Group>("card").as_column().plate(Look::card).pad(3).gap(0).centered();
    myCanvas = card.node().get<engine::Group>();
    img_skin = card.icon("", 36);
    text_lv = card.label("lv", kit::kBody.in(kit::kLink).centered());
    img_done = root.icon("check", 30);
  }

  void Refresh_UI() override {
    const auto& currencies = Data()->reward_currency;
    // A skin's icon goes before any currency's, and only the first currency is pictured though
    // update sends all of them flying.
    img_skin->sprite = Data()->reward ? Data()->reward->icon() : currencies.empty() ? "" : currencies[0].currency->icon;
    text_lv->set_text(std::to_string(Data()->target_level));
    done_ = level_reached() >= Data()->target_level;
    myCanvas->alpha = done_ ? 0.3F : 1;
    img_done->set_active(done_);
  }

  engine::Group* myCanvas = nullptr;
  engine::Image* img_skin = nullptr;
  HyperText* text_lv = nullptr;
  engine::Node* img_done = nullptr;
  bool done_ = false;
};

}  // namespace

void ui_popup_infinite::Build(kit::Ui /*root*/) {
  const kit::Ui body = Card("popup_infinite_title", "text_infinite", 310);
  const kit::Ui stage = kit::stage(body, Tone::gold, 96).row("record").centered().gap(8);
  stage.icon(endless_fish().icon(), 88);
  stage.icon("lv", 28);
  text_lv = stage.label("lv", kit::kDisplay.sized(32)).width(96);
  pool = kit::list_of<ui_popup_infinite_reward_cell>(
      body.column("rewards").height(128).scroll().as_grid(5, 56).centered());
  Ok_Button(body);
}

void ui_popup_infinite::Open(int origin, int target) {
  // A count left from an earlier opening would go on writing lv_now and the label under the new
  // one.
  count_.stop();
  // Comes before the list is filled, because cells judge by lv_now whether they are already done.
  lv_now = origin;
  Show();
  std::vector<const data_fish_infinite_element::LvRewardPair*> rewards;
  // Takes the address of the element itself, so the loop variable must stay a reference; a copy
  // would leave the cells with dangling pointers.
  for (const auto& reward : endless_fish().reward_list) rewards.push_back(&reward);
  pool->Use_withList(rewards);
  text_lv->set_text(std::to_string(origin));
  if (origin < target) count_ = start_routine(IE_Count(target));
}

engine::Routine ui_popup_infinite::IE_Count(int lv_target) {
  constexpr float kRate = 3;
  MyDebug::Log(fmt::format("Now : {}, Target : {}", lv_now, lv_target));
  // The fraction is kept apart from the whole lv_now, or small steps would be lost from one frame
  // to the next.
  for (float level = float(lv_now); lv_now < lv_target;) {
    co_await engine::next_frame();
    // Closes a share of the remaining gap each frame, fast at first and then slower: from 0 to 100
    // with frames of 0.02 s the share is 0.06, giving 6, then 11.64.
    level = engine::lerp(level, float(lv_target), engine::delta_time() * kRate);
    // Shares of a shrinking gap only creep towards the target. The snap lands on it exactly, so
    // lv_now meets lv_target and the loop ends.
    if (float(lv_target) - level <= 0.1F) level = float(lv_target);
    lv_now = engine::to_int(level);
    text_lv->set_text(std::to_string(lv_now));
    MyDebug::Log(fmt::format("Lv_Now_Float : {}", level));
  }
}

}  // namespace reeflark
