/*
 * Shows a tutorial as pages, each made of a picture and a text. Open creates the template's node
 * tree under Content, and Open_Page turns to a page by activating one child and hiding the others.
 * Next and Before go through Open_Page as well, so the clamping, the labels and the rule for
 * leaving are in one place.
 */
#include "ui/popups/ui_popup_tutorial.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data.h"
#include "data/data_tutorial.h"
#include "engine/scene/template.h"
#include "ui/kit/kit.h"

namespace reeflark {

void ui_popup_tutorial::Build(kit::Ui /*root*/) {
  const kit::Ui body = Card("", "help", 312);
  text_title = title();
  // The corner button is not made here but looked up by its path, so a change of that path has to
  // be made here too.
  corner_close = node().find("panel/close");
  Content = body.add<kit::PopIn>("picture").size(280, 170);
  const auto info = body.label("info", kit::kParagraph.sized(12.5F)).height(68);
  info.node().add<kit::PopIn>();
  text_info = info;

  const kit::Ui turn = body.row("turn");
  button_before = turn.icon_button(
                          "before", "arrow_left", Tone::blue, [this] { Before(); }, kit::kButtonHeight)
                      .width(84);
  text_page = turn.label("page", kit::kName.in(kit::kMuted).centered()).grow();
  button_next = turn.icon_button(
                        "next", "arrow_right", Tone::blue, [this] { Next(); }, kit::kButtonHeight)
                    .width(84);
  button_close = turn.text_button("ok", "ok", Tone::green, [this] { Close(); }).width(84);
}

void ui_popup_tutorial::Open(const std::string& tutorial) {
  Show();
  const std::string prefab = data::ins->tutorial->Get_Dic(tutorial);
  if (prefab.empty()) return Close();
  // The pages of the last tutorial are hidden before they are destroyed, so they cannot show
  // beside the new ones should the removal come later.
  if (instance) {
    instance->set_active(false);
    instance->destroy();
  }
  instance = engine::instantiate(prefab, *Content);
  // At least one child is needed: with none, the clamp in Open_Page would get an upper bound of
  // -1.
  if (!instance || instance->children().empty()) return Close();

  code = tutorial;
  text_title->set_code(code);
  Open_Page(0);
}

// The content has at most one for each rank.
void ui_popup_tutorial::Open_Rank_Reached(int reached_rank) {
  const auto tutorials = data::ins->tutorial->Get_Reached_Rank_Tutorial(reached_rank);
  tutorials.empty() ? Close() : Open(tutorials.back()->name);
}

void ui_popup_tutorial::Open_Page(int no) {
  if (!instance) return;
  const int page_cnt = static_cast<int>(instance->children().size());
  // Lets Next and Before pass a number beyond either end without a check of their own.
  page_now = std::clamp(no, 0, page_cnt - 1);
  for (int i = 0; i < page_cnt; ++i) instance->children()[i]->set_active(i == page_now);

  // The key counts from zero in three digits, while the label counts from one: the third page uses
  // the code followed by "_002" and shows 3.
  text_info->set_code(fmt::format("{}_{:03}", code, page_now));
  text_page->set_text(fmt::format("{} / {}", page_now + 1, page_cnt));
  // Next gives way to the ok button on the last page. A tutorial of one page shows ok from the
  // start.
  button_next->set_active(page_now < page_cnt - 1);
  // Only once the last page has been reached may the player leave, by either close.
  button_close->set_active(page_now == page_cnt - 1);
  corner_close->set_active(page_now == page_cnt - 1);
  button_before->interactable = page_now > 0;
  // Played again at each turn, since the picture frame and the text label are the same nodes for
  // all pages.
  Content->get<kit::PopIn>()->play();
  text_info->node().get<kit::PopIn>()->play();
}

}  // namespace reeflark
