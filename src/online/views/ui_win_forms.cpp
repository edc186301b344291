/*
 * Builds windows with a single text field and passes the text to the okavo addon. Build_Form ties
 * both the field's submit event and the button to the virtual Submit, so the two act alike. Build
 * stores the returned field, which Submit and on_enable use without a null test, so it has to run
 * before them.
 */
#include "online/views/ui_win_forms.h"

#include "engine/widgets/text_input.h"
#include "online/addon.h"
#include "online/addon_okavo.h"
#include "platform/social/addon_social.h"
#include "ui/kit/kit.h"

namespace reeflark {

engine::TextInput* ui_win_form::Build_Form(const std::string& code, std::string_view icon) {
  constexpr int kLongestText = 64;
  const kit::Ui body = kit::Ui(node())
                           .window(
                               "win_" + code, icon, 0, [this] { Close(); }, kit::kPopupWidth)
                           .gap(9);
  body.icon(icon, 68).node().add<kit::Sway>().rock = 4;
  body.caption(code + "_info", kit::kParagraph);
  engine::TextInput* input = body.input("input", code + "_placeholder", kLongestText);
  input->on_submit.add(*this, [this](const std::string&) { Submit(); });
  body.text_button("submit", code + "_submit", Tone::green, [this] { Submit(); });
  return input;
}

void ui_win_coupon::Build(kit::Ui /*root*/) { inputfield_coupon = Build_Form("coupon", "coupon"); }

void ui_win_coupon::Submit() {
  if (inputfield_coupon->text().empty()) return;
  addon::ins->okavo->Coupon_Request(inputfield_coupon->text(), true);
  // Clearing the field means that a second press sends nothing, as Submit ignores an empty text.
  inputfield_coupon->set_text("");
}

void ui_win_okavosave_testerLoad::Build(kit::Ui /*root*/) {
  inputfield_userid = Build_Form("tester_load", "cloud_down");
}

void ui_win_okavosave_testerLoad::on_enable() {
  ui_win_form::on_enable();
  // Each time the window is enabled, the tester's own id replaces whatever was typed before.
  inputfield_userid->set_text(addon::ins->social->id());
}

void ui_win_okavosave_testerLoad::Submit() {
  if (!inputfield_userid->text().empty()) addon::ins->okavo->Cloud_Load_Warn(inputfield_userid->text());
}

}  // namespace reeflark
