#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <functional>

#include "bench/late_game.h"
#include "data/data.h"
#include "data/data_currency.h"
#include "engine/json/json.h"
#include "engine/widgets/scroll_view.h"
#include "gameplay/game.h"
#include "online/addon_okavo_notice.h"
#include "player/player_mail.h"
#include "ui/controls/ui_tab.h"
#include "ui/ui.h"
#include "ui/ui_win.h"
#include "ui/ui_win_base.h"
#include "ui/windows/rewards/ui_win_rewards_mail.h"

namespace reeflark {
namespace {

constexpr int kMailTab = 1;

engine::Json notice_with_gifts(int count) {
  engine::Json gifts = engine::Json::object();
  for (int number = 1; number <= count; ++number) {
    gifts.edit(fmt::format("{}", number))
        .set("info", engine::Json::object().set("en", fmt::format("Gift {}", number)))
        .set("reward", engine::Json::object().set("cur_gem", 1));
  }
  return engine::Json::object().set("gift", std::move(gifts));
}

void start_playing(LateGame& late) {
  game::ins->Start_Game(true);
  for (int i = 0; i < 30; ++i) late.frame();
  player::ins->mail->list.clear();
}

void open_mailbox(LateGame& late) {
  ui::ins->window->Open("win_rewards");
  ui::ins->window->find("win_rewards")->node().get_in_children<ui_tab>()->Open_Page(kMailTab);
  late.frame();
}

void fill_mailbox(int count) {
  for (int i = 0; i < count; ++i) player::ins->mail->Add({data::ins->currecny->gem(), 1}, fmt::format("Mail {}", i));
}

// Opens the mailbox, once `fill` has been given the benchmark's argument.
void measure_opening(benchmark::State& state, const std::function<void(int)>& fill) {
  LateGame late;
  start_playing(late);
  fill(static_cast<int>(state.range()));

  for ([[maybe_unused]] auto _ : state) {
    open_mailbox(late);
    state.PauseTiming();
    ui::ins->window->CloseAll();
    late.frame();
    state.ResumeTiming();
  }
  state.counters["mails"] = static_cast<double>(player::ins->mail->list.size());
}

// A notice that offers this many gifts at once. What it costs to open the mailbox grows with the mails that the
// notice left, so `mails` tells the two apart.
void OpenMailboxAfterANoticeOf(benchmark::State& state) {
  measure_opening(state, [](int gifts) { addon_okavo_notice::receive_gift(notice_with_gifts(gifts)); });
}
BENCHMARK(OpenMailboxAfterANoticeOf)->Arg(1'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// A mailbox that holds this many mails, as one can after many notices.
void OpenAMailboxOf(benchmark::State& state) { measure_opening(state, fill_mailbox); }
BENCHMARK(OpenAMailboxOf)->Arg(1'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// One frame of a fling down an open mailbox.
void ScrollAMailboxOf(benchmark::State& state) {
  LateGame late;
  start_playing(late);
  fill_mailbox(static_cast<int>(state.range()));
  open_mailbox(late);
  const engine::Node& page =
      ui::ins->window->find("win_rewards")->node().get_in_children<ui_win_rewards_mail>()->node();
  auto& scroll = *page.get_in_children<engine::ScrollView>();

  float position = 1;
  for ([[maybe_unused]] auto _ : state) {
    position = position < 0.01F ? 1 : position * 0.99F;
    scroll.set_position(position);
    late.frame();
  }
}
BENCHMARK(ScrollAMailboxOf)->Arg(1'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace reeflark
