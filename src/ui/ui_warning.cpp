/*
 * Runs the confirm dialogs on a single panel that is refilled for whichever dialog is on top. Add
 * stores a closure that fills the panel together with the two answers, and Play shows the newest
 * entry or hides the panel. Agree and Close both go through answer, which runs the chosen action,
 * removes the entry and calls Play again for the one beneath.
 */
#include "ui/ui_warning.h"

#include "ui/kit/kit.h"

namespace reeflark {

ui_warning::ui_warning(engine::Node& layer) {
  const kit::Ui dialog = kit::Ui(layer).child("dialog").hidden();
  Panel = dialog;
  dialog.wash("dim", kit::kDim).blocks();
  const kit::Ui panel = dialog.add<kit::PopIn>("panel").as_column().plate(Look::panel).size(kit::kPopupWidth, 0);
  panel.pad(20, 34, 20, 19).gap(14);
  const kit::Ui seal = panel.child("seal").plate(Look::disc, Tone::teal).size(42).at(At::top, 0, -19);
  seal.icon("lark", 34);
  text_info = panel.label("info", kit::kParagraph.sized(12));

  // The pair of buttons and the single one are both built here; each dialog shows one and hides
  // the other.
  const kit::Ui pair = panel.row("pair").gap(8);
  button_agree = pair;
  text_cancel = pair.button("cancel", Tone::red, [this] { Close(); }).grow().label("text", kit::kButtonText);
  text_agree = pair.button("agree", Tone::green, [this] { Agree(); }).grow().label("text", kit::kButtonText);
  const auto single = panel.button("next", Tone::blue, [this] { Agree(); }).width(140);
  button_next = single;
  text_next = single.label("text", kit::kButtonText);
}

void ui_warning::Add(std::string info, std::string agree, std::string cancel, Action event_agree, Action event_cancel,
                     TextArgs options) {
  // Captures copies of the texts, because Play may fill the panel from the same entry several
  // times, for instance when a newer dialog has been answered.
  const auto fill_panel = [=, this] {
    CanClose = !cancel.empty();
    text_info->set_code(info, options);
    button_agree->set_active(CanClose);
    button_next->set_active(!CanClose);
    (CanClose ? text_agree : text_next)->set_code(agree);
    if (CanClose) text_cancel->set_code(cancel);
  };
  list_actions.push_back(std::make_shared<ui_warning_element>(
      ui_warning_element{fill_panel, std::move(event_agree), std::move(event_cancel)}));
  Play();
}

void ui_warning::Add(std::string info, std::string agree, std::string cancel, Action event_agree, TextArgs options) {
  Add(std::move(info), std::move(agree), std::move(cancel), std::move(event_agree), nullptr, std::move(options));
}

void ui_warning::Add(std::string info, std::string agree, Action event_agree, TextArgs options) {
  Add(std::move(info), std::move(agree), "", std::move(event_agree), nullptr, std::move(options));
}

void ui_warning::Agree() { answer(&ui_warning_element::event_agree); }

void ui_warning::Close() {
  if (CanClose) answer(&ui_warning_element::event_cancel);
}

void ui_warning::answer(Action ui_warning_element::*action) {
  if (list_actions.empty()) return;
  // Holds its own reference, so the entry survives when its action removes it from the list.
  const std::shared_ptr<const ui_warning_element> shown = list_actions.back();
  // An action may close its own dialog, which must not also count as a cancel.
  if (answering_ != shown.get()) {
    const ui_warning_element* outer = std::exchange(answering_, shown.get());
    // If this action calls Close on its own two-button dialog, the nested answer finds answering_
    // equal to the entry, skips the cancel action and just removes it.
    if (const Action& run = (*shown).*action) run();
    answering_ = outer;
  }
  // Erases by identity and not from the back, since the action may have added a dialog that is now
  // on top.
  std::erase(list_actions, shown);
  Play();
}

void ui_warning::Play() {
  Panel->set_active(!list_actions.empty());
  if (!list_actions.empty()) list_actions.back()->event_warning();
}

bool ui_warning::isOpened() const { return Panel->active_self(); }

}  // namespace reeflark
