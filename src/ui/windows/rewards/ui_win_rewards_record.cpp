/*
 * Shows a row for each of the player's records, with its count, the progress to the next reward
 * and a button to claim it. The list holds only the keys, and a cell looks its record up again on
 * each refresh and click, so it keeps no state that could go stale. The record's rank picks the
 * reward that is next.
 */
#include "ui/windows/rewards/ui_win_rewards_record.h"

#include <fmt/core.h>

#include "data/data_record.h"
#include "player/player.h"
#include "player/player_record.h"
#include "ui/kit/kit.h"
#include "ui/progress_texts.h"

namespace reeflark {
namespace {

class ui_win_rewards_record_cell : public ui_cell<std::string> {
  // Data() must be a key of the player's records. The tab's Refresh_UI takes the keys from that
  // same dictionary.
  player_record_element& record() const { return *player::ins->record->Get_Dic(Data()); }

  void Build(kit::Ui root) override {
    const kit::Ui lines = root.as_card().pad(9, 4, 5, 4).column("lines").grow().centered().gap(3);
    text_progress = lines.label("progress", kit::kBody.sized(11));
    bar_numRate = lines.bar("rate", Tone::gold, 10);
    button_reward = root.price_button("claim", "claim", [this] { Add_Reward(); }).width(72);
  }

  void Refresh_UI() override {
    const player_record_element& state = record();
    const std::string name = state.element->display_name();
    const std::string count = stringFormat::bigNum_toString(state.num);
    // Empty when there is no reward for this rank. The row then shows just the name and the count,
    // and the button shows kMaxText in place of an amount.
    const std::optional<CurNumPair> reward = state.element->reward_now(state.rank);

    node().name = Data();
    // The level shown is one above the rank, so rank 0 reads Lv.1. The rank is widened before the
    // addition, which therefore can't overflow an int. The amount needed is asked for only when
    // there is a reward.
    text_progress->set_text(reward
                                ? fmt::format("{} <style=leafgreen><size=10>Lv.{}</size></style> ({} / {})", name,
                                              int64_t{state.rank} + 1, count,
                                              stringFormat::bigNum_toString(state.element->reward_need_now(state.rank)))
                                : fmt::format("{} ({})", name, count));
    bar_numRate->set_value(state.Get_reward_progress());
    button_reward->button->interactable = state.Can_reward();
    button_reward->tone = state.Can_reward() ? Tone::green : Tone::grey;
    button_reward->show(reward ? reward->toStringFormat(true) : std::string(kMaxText), true);
  }

  void Add_Reward() const { record().Add_reward(kit::point_of(button_reward->node())); }

  HyperText* text_progress = nullptr;
  kit::Bar* bar_numRate = nullptr;
  kit::PriceButton* button_reward = nullptr;
};

}  // namespace

void ui_win_rewards_record::Build(kit::Ui root) {
  cells = kit::list_of<ui_win_rewards_record_cell>(root.scroll().gap(4));
}

// Passes all the keys each time, so a record that is new since the last refresh gets its row here.
void ui_win_rewards_record::Refresh_UI() { cells->Use_withList(player::ins->record->dic.keys()); }

}  // namespace reeflark
