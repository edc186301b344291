/*
 * Declares the data classes by name, so that headers can hold pointers and references to them
 * without including one another.
 */
#pragma once

namespace reeflark {

class data_craft;
class data_craft_element;
class data_craft_element_farm;
class data_craft_element_special;
class data_currency;
class data_currency_element;
class data_cutscene;
class data_cutscene_element;
// From this line alone the compiler does not know which classes derive from it; converting or
// casting between kinds needs their full definitions.
class data_element;
class data_enhance;
class data_enhance_element;
class data_events;
class data_events_element;
// Its nested Type cannot be named from here; code that uses it must include data_farm.h.
class data_farm;
class data_farm_element;
class data_fish;
class data_fish_element;
class data_fish_infinite_element;
class data_hidden;
class data_hidden_element;
class data_hidden_group;
class data_item;
class data_item_element;
class data_mastery;
class data_mastery_element;
class data_npc;
class data_npc_element;
class data_place;
class data_place_element;
class data_place_element_field;
class data_place_element_harbor;
class data_place_element_special;
class data_quest;
class data_quest_element;
class data_quest_group_element;
class data_rank_unlock_info_holder;
class data_record;
class data_record_element;
class data_relic;
class data_relic_element;
class data_setting;
class data_setting_turret;
class data_skill;
class data_skill_element;
class data_skin;
class data_skin_element;
class data_sprite;
class data_tutorial;
class data_tutorial_element;
// Enough for declaring read_fields, which takes it by reference.
class entry_reader;
class entry_store;

}  // namespace reeflark
