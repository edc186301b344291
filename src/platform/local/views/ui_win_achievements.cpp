/*
 * Collects the achievements once in Build, then at each refresh asks LocalProfile which are
 * earned, and shows them as cells with a total below. An entry without a fish is the skin's, and
 * the cells choose icon, title and info by that. Whether one is earned isn't kept here, so a
 * change shows only after a refresh.
 */
#include "platform/local/views/ui_win_achievements.h"

#include <fmt/core.h>

#include "data/data.h"
#include "data/data_fish.h"
#include "platform/local/local_profile.h"
#include "platform/stand_in.h"
#include "player/player.h"
#include "player/player_skin.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

using Achievement = ui_win_achievements::Achievement;

bool is_earned(const Achievement& achievement) { return stand_in<LocalProfile>().has_achieved(achievement.id); }

class achievement_cell : public ui_cell<Achievement> {
  void Build(kit::Ui root) override {
    root.as_card().height(50);
    // One tile fills two members: tile_ is used for its plate, icon_ for its picture.
    const kit::Made<engine::Image> tile = root.tile("", Tone::gold, 40);
    tile_ = tile;
    icon_ = tile;
    const kit::Ui words = root.column("words").grow().centered().gap(0);
    title_ = words.label("name", kit::kName);
    info_ = words.label("info", kit::kNote);
    medal_ = root.icon("medal", 32);
  }

  void Refresh_UI() override {
    const bool earned = is_earned(Data());
    const data_fish_element* fish = Data().fish;
    kit::Ui(node()).plate(earned ? Look::card : Look::locked);
    kit::Ui(*tile_).plate(earned ? Look::pastel : Look::well, Tone::gold);
    icon_->sprite = fish ? fish->icon() : "skin_hat";
    // Until it is earned, both pictures are drawn as silhouettes.
    for (engine::Image* picture : {icon_, medal_}) {
      picture->silhouette = !earned;
      picture->color = earned ? kit::kWhite : kit::kSilhouette;
    }
    // A fish not yet earned hides its name behind achievement_unknown; the skin's entry has the
    // same title either way.
    title_->set_code(fish ? (earned ? fish->name : "achievement_unknown") : "achievement_skin");
    // The info text is chosen by the fish's type and takes its rank_min as argument, so fish of
    // one type share a text.
    info_->set_code(fish ? fmt::format("achievement_{}_info", engine::enum_name(fish->type)) : "achievement_skin_info",
                    {fish ? fish->rank_min : 0});
  }

  engine::Node* tile_ = nullptr;
  engine::Image* icon_ = nullptr;
  engine::Image* medal_ = nullptr;
  HyperText* title_ = nullptr;
  HyperText* info_ = nullptr;
};

}  // namespace

void ui_win_achievements::Build(kit::Ui /*root*/) {
  // The skin's entry comes first and doesn't depend on the fish list, so all_ isn't empty after
  // Build and Refresh_UI can divide by its size.
  all_ = {{player::ins->skin->achievement()}};
  for (const data_fish_element* fish : data::ins->fish->list) {
    // Fish that name no achievement are left out of both the list and the total.
    if (!fish->gpgs_acheivement.empty()) all_.push_back({fish->gpgs_acheivement, fish});
  }
  const kit::Ui body = Frame("profile_achievements", "medal");
  list_ = kit::list_of<achievement_cell>(body.scroll());
  progress_ = body.bar("progress", Tone::gold);
}

void ui_win_achievements::Refresh_UI() {
  list_->Use_withList(all_);
  const auto earned = std::ranges::count_if(all_, is_earned);
  // With 3 of 12 earned the bar stands at 0.25 and reads "3 / 12". The casts keep the division
  // from being done in integers.
  progress_->set_value(static_cast<float>(earned) / static_cast<float>(all_.size()));
  progress_->text->set_text(fmt::format("{} / {}", earned, all_.size()));
}

}  // namespace reeflark
