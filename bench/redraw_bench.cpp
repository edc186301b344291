#include <benchmark/benchmark.h>

#include "bench/late_game.h"
#include "core/refresher.h"
#include "gameplay/game.h"
#include "player/player_currency.h"
#include "player/shortcuts.h"
#include "ui/bottom/ui_bottom.h"
#include "ui/controls/ui_tab.h"
#include "ui/ui.h"
#include "ui/ui_global_tab.h"
#include "ui/ui_win.h"
#include "ui/ui_win_base.h"

namespace reeflark {
namespace {

// Every change of the player's state costs one of these. The budget is 1 ms.
void measure_redraw(benchmark::State& state, const std::function<void()>& open,
                    const std::function<void()>& change = {}) {
  LateGame late;
  game::ins->Start_Game(true);
  for (int i = 0; i < 90; ++i) late.frame();
  open();
  late.frame();
  for ([[maybe_unused]] auto _ : state) {
    if (change) change();
    Refresher::UI.raise();
  }
}

void RedrawWithPage(benchmark::State& state) {
  measure_redraw(state, [&] { ui::ins->tab_bottom->Open_Page(static_cast<int>(state.range())); });
}
BENCHMARK(RedrawWithPage)->DenseRange(ui_bottom::gold, ui_bottom::dimension)->Unit(benchmark::kMillisecond);

// A purse that changes at every redraw, so that each price and counter is written anew.
void RedrawWithPageAndNewGold(benchmark::State& state) {
  measure_redraw(
      state, [&] { ui::ins->tab_bottom->Open_Page(static_cast<int>(state.range())); },
      [] { wallet().gold().num *= 1.001; });
}
BENCHMARK(RedrawWithPageAndNewGold)->Arg(ui_bottom::gold)->Arg(ui_bottom::amber)->Unit(benchmark::kMillisecond);

void RedrawWithLogbookTab(benchmark::State& state) {
  measure_redraw(state, [&] {
    ui::ins->window->Open("win_rewards");
    ui::ins->window->find("win_rewards")->node().get_in_children<ui_tab>()->Open_Page(static_cast<int>(state.range()));
  });
}
BENCHMARK(RedrawWithLogbookTab)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace reeflark
