/*
 * Shows a card while LocalVideoAds says a video is playing, with a timer in update() that fills
 * the bar, moves the fish and unlocks the finish button. The buttons only call end() on the ads
 * object; showing and hiding are left to on_playing, so the card follows that event alone.
 */
#include "platform/local/views/ui_video_card.h"

#include "platform/local/local_ads.h"
#include "platform/stand_in.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

constexpr float kLength = 3;  // seconds
constexpr float kSwim = 70;   // units to each side of the middle

}  // namespace

void ui_video_card::Build(kit::Ui root) {
  using enum VideoAds::Completion;
  LocalVideoAds& videos = stand_in<LocalVideoAds>();
  const kit::Ui card = root.child("video").hidden();
  card_ = card;
  const kit::Ui body = card.window("video_title", "video", 0, {}, kit::kPopupWidth).gap(8);
  Build_Picture(body.child("picture").height(140));
  body.caption("video_info", kit::kParagraph);
  progress_ = body.bar("progress", Tone::teal, 11);
  const kit::Ui buttons = body.row("buttons");
  buttons.text_button("skip", "video_skip", Tone::cream, [&videos] { videos.end(skipped); }).grow();
  finish_ = buttons.text_button("finish", "video_finish", Tone::green, [&videos] { videos.end(completed); }).grow(1.6F);

  videos.on_playing.add(*this, [this](bool playing) {
    // Starts each video from zero; otherwise the next one would open with the finish button
    // already unlocked.
    played_ = 0;
    card_->set_active(playing);
  });
}

void ui_video_card::Build_Picture(const kit::Ui& frame) {
  frame.icon("lagoon", 0).fill()->keep_aspect = false;
  const kit::Ui lane = frame.child("lane").size(60).at(At::center, 0, -22);
  fish_ = lane;
  auto& wiggle = lane.icon("swimmer", 60).node().add<kit::Sway>();
  wiggle.bob = 4;
  wiggle.rock = 6;
}

void ui_video_card::update() {
  if (!card_->active_self()) return;
  // Unscaled time, so the card runs on even when game time is slowed or stopped.
  played_ += engine::world().time.unscaled_delta;
  progress_->set_value(played_ / kLength);
  // Skipping is possible from the start, finishing only after the full 3 seconds.
  finish_->interactable = played_ >= kLength;

  // Half a turn takes kLength: x is -70 at 0 s, 0 at 1.5 s and 70 at 3 s, and the next 3 seconds
  // lead back. The sine is positive on the way right and negative on the way left, so its sign
  // turns the fish round.
  const float angle = played_ / kLength * engine::kPi;
  fish_->position.x = -kSwim * std::cos(angle);
  fish_->scale.x = std::sin(angle) >= 0 ? 1 : -1;
}

}  // namespace reeflark
