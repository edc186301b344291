/*
 * Turns skin ownership into per-slot bonuses and handles buying, upgrading, wearing and saving
 * skins. A skin enters through Add, which writes dic and rank together; Buy, Adds, Craft, Load and
 * the godmod path all go through it. Bonuses are recomputed from dic and rank at each read, so no
 * cached total can go stale. wake must have read the stats table before a bonus is asked for,
 * since Get_Stat indexes straight into it.
 */
#include "player/player_skin.h"

#include "core/my_debug.h"
#include "core/refresher.h"
#include "core/string_format.h"
#include "data/data_events.h"
#include "data/data_quest.h"
#include "data/loading/read_document.h"
#include "devtools/godmod.h"
#include "online/addon.h"
#include "platform/social/addon_social.h"
#include "player/entry_lists.h"
#include "player/feedback.h"
#include "player/player_quest.h"
#include "player/player_record.h"
#include "player/saved_names.h"
#include "player/shortcuts.h"
#include "ui/ui.h"

namespace reeflark {
namespace {

using engine::enum_name;
using engine::Json;

constexpr auto kSlots = engine::enum_values<data_skin::Type>();

// The bonus is a fraction and the text takes a percentage, so 0.25 is shown as 25.
std::string bonus_text(data_skin::Type slot, float bonus) {
  return stringFormat::get_language(fmt::format("info_stat_skin_{}", enum_name(slot)), {bonus * 100});
}

}  // namespace

float player_skin_stat::multSum() const { return mult * static_cast<float>(player::ins->skin->Get_RankSum(type)); }

// A stat without a quest depends on the rank alone; with one, both conditions must hold.
bool player_skin_stat::canUse() const {
  return base_rank() >= rank && (!quest || player::ins->quest->Is_Completed_Quest(quest));
}

std::string player_skin_stat::multSum_toString() const { return bonus_text(type, multSum()); }

void player_skin::wake() {
  player_model::wake();
  read_document("SO/player/skin_stats", [this](const Json& settings) {
    engine::read(settings["achievement"], achievement_);
    // The rows are pushed in the order of the enum because Get_Stat uses the slot's numeric value
    // as the index. Filtering or reordering them here would hand slots each other's bonus.
    for (const data_skin::Type slot : kSlots) {
      const Json& stat = settings["stats"][enum_name(slot)];
      // A slot with no rank or quest in the document gets 0 and null, which canUse reads as no
      // quest required.
      stats.push_back({slot, engine::read_as<float>(stat["mult"]), engine::read_or(stat["rank"], 0),
                       engine::read_or<const data_quest_element*>(stat["quest"], nullptr)});
    }
  });
}

// Works on a copy, so the preview never gets into _selected, which is what Save writes.
player_skin::Selection player_skin::selected() const {
  Selection worn = _selected;
  if (preview) worn[preview->type] = preview;
  return worn;
}

// The preview wins over the stored choice, and a slot with no stored choice falls back to its
// default skin.
player_skin::Skin player_skin::selected(data_skin::Type type) const {
  if (preview && preview->type == type) return preview;
  const Skin* chosen = _selected.find(type);
  return chosen ? *chosen : data::ins->skin->Get_Default(type);
}

std::vector<player_skin::Skin> player_skin::list() const {
  std::vector<Skin> all;
  for (const auto& [slot, owned] : dic) all.insert(all.end(), owned.begin(), owned.end());
  return all;
}

bool player_skin::owns(Skin skin) const {
  const std::vector<Skin>* owned = dic.find(skin->type);
  return owned && contains(*owned, skin);
}

const player_skin_stat* player_skin::Get_Stat(data_skin::Type type) const { return &stats[static_cast<int>(type)]; }

// Each owned skin counts its rank plus one, so even a rank 0 skin adds to the bonus. Ranks 0 and 3
// give 1 + 4 = 5; with a mult of 0.05 that is a bonus of 0.25 and a factor of 1.25. Adding up in
// double keeps large ranks from overflowing an int on the way.
int player_skin::Get_RankSum(data_skin::Type type) const {
  const std::vector<Skin>* owned = dic.find(type);
  if (!owned) return 0;
  double sum = 0;
  for (const Skin skin : *owned) sum += Get_Rank(skin) + 1.0;
  return engine::to_int(sum);
}

// The share of a single skin at a given rank, with the same plus one as Get_RankSum, so the shares
// of a slot's skins add up to its multSum.
std::string player_skin::stats_toString(Skin skin, int skin_rank) const {
  return bonus_text(skin->type, Get_Stat(skin->type)->mult * (static_cast<float>(skin_rank) + 1));
}

void player_skin::Set_Skin(Skin element) {
  if (!owns(element)) return;
  _selected[element->type] = element;
  player::ins->quest->Add_Task(element->name, 1);
  Refresher::Skin.raise();
  Refresher::UI.raise();
}

// Ownership is checked before payment because Add silently ignores an owned skin, and the price
// would be spent for nothing. The event price applies only if the caller asks for it and the skin
// has event data.
void player_skin::Buy(Skin element, EffectPos effect_pos, bool isWorldPos, bool isEvents) {
  if (owns(element)) return refuse("alert_have_skin");
  if (isEvents && !element->events) return MyDebug::Log("IS NOT EVENTS SKIN!!");
  const CurNumPair price =
      isEvents ? CurNumPair{element->events->currency, element->events->skin_price} : element->price;
  if (!wallet().Try_Use(price)) return;

  Add(element, effect_pos, isWorldPos);
  addon::ins->social->Achievement_progress(achievement_, 100);
  Refresher::UI.raise();
}

void player_skin::Upgrade(Skin element) {
  if (!owns(element) || Get_Rank(element) >= element->rank_max) return;
  // The price depends on the current rank, so it has to be paid before the rank goes up.
  if (!wallet().Try_Use(element->price_upgrade(Get_Rank(element)))) return;

  ++rank[element];
  player::ins->record->Add_num("record_skin_rank", 1);
  play_sfx("sfx_fx_upgrade");
  Refresher::UI.raise();
}

// Does nothing for an owned skin, which keeps its rank and stops a second entry in dic from
// counting twice in Get_RankSum.
void player_skin::Add(Skin element, EffectPos effect_pos, bool isWorldPos) {
  if (owns(element)) return;
  dic[element->type].push_back(element);
  rank.add(element, element->rank_min);
  if (effect_pos) ui::Effect(element, *effect_pos, isWorldPos);
}

void player_skin::Adds(const std::vector<Skin>& skins, EffectPos effect_pos, bool isWorldPos) {
  for (const Skin skin : skins) Add(skin, effect_pos, isWorldPos);
}

// Sets the rank even when the skin is already owned, unlike Add, and shows no effect.
void player_skin::Craft(Skin element, int skin_rank) {
  Add(element);
  rank[element] = skin_rank;
}

// Works as a toggle: the first call grants every skin at its top rank, and a call that finds
// nothing left to grant resets the collection to the default skins.
void player_skin::Godmod_AllSkin() {
  if (!godmod::isGodmod()) return;

  bool changed = false;
  for (const Skin skin : data::ins->skin->list) {
    if (owns(skin) && Get_Rank(skin) >= skin->rank_max) continue;
    Add(skin, kWorldOrigin, true);
    rank[skin] = skin->rank_max;
    changed = true;
  }
  if (changed) return;

  dic.clear();
  rank.clear();
  for (const data_skin::Type slot : kSlots) Add(data::ins->skin->Get_Default(slot));
}

void player_skin::Load(const Json& save) {
  const data_skin& table = *data::ins->skin;
  dic.clear();
  rank.clear();
  _selected.clear();
  for (const data_skin::Type slot : kSlots) {
    const std::vector<Json>& owned = save["skin"][enum_name(slot)].elements();
    // A slot with no saved skins gets its default one, so no slot is left empty after loading.
    if (owned.empty()) Add(table.Get_Default(slot));
    for (const Json& name : owned) {
      const Skin skin = table.Get_dic(slot, name.as_string(), false);
      // A saved rank below the skin's minimum is raised to it: with rank_min 2, a stored 0 becomes
      // 2.
      Craft(skin, std::max(skin->rank_min, save["skin_rank"][skin->name].as_int()));
    }
    _selected.add(slot, table.Get_dic(slot, save["skin_selected"][enum_name(slot)].as_string(), false));
  }
}

void player_skin::Save(Json& save) {
  Json& owned = new_section(save, "skin");
  Json& ranks = new_section(save, "skin_rank");
  Json& worn = new_section(save, "skin_selected");
  for (const auto& [slot, skins] : dic) {
    owned.set(enum_name(slot), short_names(skins));
    // Ranks are keyed by the full name while worn skins are written without the prefix. Load looks
    // each up in that same form, so both sides must change together.
    for (const Skin skin : skins) ranks.set(skin->name, Get_Rank(skin));
  }
  for (const auto& [slot, skin] : _selected) worn.set(enum_name(slot), skin->name_withoutPrefix());
}

}  // namespace reeflark
