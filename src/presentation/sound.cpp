/*
 * Looks up clips by name and plays them as one-shots or on named channels, and runs two ambient
 * sources of its own. wake_hub() fills the name table, which the lookups depend on, and signs up
 * Refresh_Init(), which fades the ambience in and silences the channels. Every frame update()
 * fades a further sound in or out as the player's ship moves or stops.
 */
#include "presentation/sound.h"

#include <algorithm>

#include "core/my_debug.h"
#include "core/refresher.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "player/player_ship.h"

namespace reeflark {
namespace {

engine::AudioGroup mixer_group(sound_group group) {
  switch (group) {
    case sound_group::ambient: return engine::AudioGroup::ambient;
    case sound_group::bgm: return engine::AudioGroup::bgm;
    case sound_group::sfx: break;
  }
  return engine::AudioGroup::sfx;
}

}  // namespace

void sound::wake_hub() {
  list = engine::all_audio_clips();
  // emplace keeps the first entry, so of two clips with one name only the earlier can be found by
  // it.
  for (const engine::AudioClipRef& clip : list) dic.emplace(clip->name, clip);
  Refresher::Initiate.add(this, &sound::Refresh_Init);
}

void sound::Play_Sfx(std::string_view code) {
  // An unknown name is passed over in silence here, while Get_Clip() logs it.
  if (const auto found = dic.find(code); found != dic.end()) Play_Sfx(found->second);
}

void sound::Play_Sfx(engine::AudioClipRef clip) { sfx->play_one_shot(std::move(clip)); }

void sound::Play_Channel(std::string_view chan, std::string_view clip_name, bool loop, group_type group) {
  Play_Channel(chan, Get_Clip(clip_name), loop, group);
}

void sound::Play_Channel(std::string_view chan, engine::AudioClipRef clip, bool loop, group_type group) {
  engine::AudioSource& channel = Get_Channel(chan);
  channel.group = mixer_group(group);
  channel.loop = loop;
  // The channel is shared by name, so a new clip takes the place of the one before.
  channel.clip = std::move(clip);
  channel.play();
}

void sound::Stop_Channel(std::string_view chan) {
  if (const auto found = channels.find(chan); found != channels.end()) found->second->stop();
}

void sound::Stop_Channel_All() {
  for (const auto& [name, channel] : channels) channel->stop();
}

engine::AudioSource& sound::Get_Channel(std::string_view chan) {
  // The reference is to the map's own entry, so filling it below is what makes the next call find
  // the same source.
  engine::AudioSource*& channel = channels[std::string(chan)];
  if (!channel) channel = &node().add_child(fmt::format("channel_{}", chan)).add<engine::AudioSource>();
  return *channel;
}

engine::AudioClipRef sound::Get_Clip(std::string_view name) const {
  if (const auto found = dic.find(name); found != dic.end()) return found->second;
  MyDebug::Log(fmt::format("No clip named : {}", name));
  return nullptr;
}

void sound::Set_Group_Volume(group_type group, float rate) {
  const float decibels = std::min((1 - rate) * VOLUME_MIN, 0.0F);
  // A rate of 1 gives 0 decibels and 0.5 gives -10. A rate of 0 reaches -20, which is replaced by
  // full silence, and rates above 1 are held at 0 decibels.
  engine::audio().set_group_decibels(mixer_group(group), decibels > VOLUME_MIN ? decibels : VOLUME_ZERO);
}

void sound::Refresh_Init() {
  start_routine(IE_Ambient_FadeIn());
  Stop_Channel_All();
}

engine::Routine sound::IE_Ambient_FadeIn() {
  ambient->volume = 0;
  ambient->play();
  while (ambient->volume < 1) {
    co_await engine::next_frame();
    ambient->volume = engine::move_towards(ambient->volume, 1, engine::delta_time());
  }
}

void sound::update() {
  // isLoaded() comes first so that the ship is not touched before there is a player.
  const bool sailing = player::isLoaded() && player::ins->ship->moving();
  ambient_move->volume = engine::move_towards(ambient_move->volume, sailing ? 1 : 0, engine::delta_time());
  // After the ship stops, the source plays on until its volume has reached 0, so the sound fades
  // instead of breaking off.
  const bool heard = sailing || ambient_move->volume > 0;
  if (heard == ambient_move->playing()) return;
  heard ? ambient_move->play() : ambient_move->stop();
}

}  // namespace reeflark
