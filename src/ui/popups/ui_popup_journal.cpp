/*
 * Shows a quest's story cut into pages, with buttons to turn them. Open, Prev and Next only change
 * the stored quest, state or page number and then call Refresh_UI, which fetches the text, splits
 * it again and brings the number back into range. Nothing about the pages is kept between calls.
 */
#include "ui/popups/ui_popup_journal.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data_quest.h"
#include "devtools/godmod.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

// The pages are views into the given text, not copies, so its owner must outlive them. "a{np}b"
// gives "a" and "b".
std::vector<std::string_view> pages_of(std::string_view text) {
  constexpr std::string_view kNewPage = "{np}";
  std::vector<std::string_view> pages;
  for (size_t end; (end = text.find(kNewPage)) != std::string_view::npos; text.remove_prefix(end + kNewPage.size())) {
    pages.push_back(text.substr(0, end));
  }
  // The rest after the last mark is pushed even when empty, so there is at least one page, and a
  // text that ends with a mark ends with a blank page.
  pages.push_back(text);
  return pages;
}

}  // namespace

void ui_popup_journal::Build(kit::Ui /*root*/) {
  const kit::Ui body = Card("popup_journal_title", "journal", 310);
  const kit::Ui sheet = body.column("sheet").plate(Look::card).pad(14, 12).height(200);
  img_new = Sticker(sheet, "popup_new", Tone::red);
  text_title = sheet.label("title", kit::kName.sized(14).centered());
  sheet.icon("flourish", 0).size(120, 12);
  text_contents = sheet.label("contents", kit::kBody.sized(13).wrapped()).grow();
  text_contents->top_aligned = true;
  text_contents->line_height = 1.45F;

  const kit::Ui turn = body.row("turn");
  prev = turn.icon_button(
                 "prev", "arrow_left", Tone::blue, [this] { Prev(); }, kit::kButtonHeight)
             .width(64);
  text_page = turn.label("page", kit::kName.in(kit::kMuted).centered()).grow();
  next = turn.icon_button(
                 "next", "arrow_right", Tone::blue, [this] { Next(); }, kit::kButtonHeight)
             .width(64);
  Godmod_Button(body, [this] { Click_Godmod(); });
}

void ui_popup_journal::Open(const data_quest_element* shown, ui_popup::State how) {
  Show();
  journal_quest = shown;
  state = how;
  current_page = 0;
  Refresh_UI();
}

void ui_popup_journal::Prev() {
  // May go below zero for a moment; Refresh_UI clamps it before it is used as an index.
  --current_page;
  Refresh_UI();
}

void ui_popup_journal::Next() {
  ++current_page;
  Refresh_UI();
}

void ui_popup_journal::Click_Godmod() const { godmod::ins->Quest_Dond(journal_quest); }

void ui_popup_journal::Refresh_UI() {
  if (!journal_quest) return;
  // Has to be a named local: the pages below point into it until the label is set.
  const std::string story = stringFormat::get_language("info_" + journal_quest->name);
  const std::vector<std::string_view> pages = pages_of(story);
  const int total_page = static_cast<int>(pages.size());
  // The upper bound cannot fall below zero, as pages_of returns at least one page.
  current_page = std::clamp(current_page, 0, total_page - 1);

  img_new->set_active(state == ui_popup::State::isNew);
  text_title->set_text(journal_quest->display_name());
  text_contents->set_text(pages[current_page]);
  text_page->set_text(fmt::format("{} / {}", current_page + 1, total_page));
  prev->interactable = current_page > 0;
  next->interactable = current_page < total_page - 1;
}

}  // namespace reeflark
