/*
 * Builds a card with an icon tile and two stacked captions, and returns the row so that the caller
 * can add a button after the words.
 */
#include "online/views/service_row.h"

#include "ui/kit/kit.h"

namespace reeflark {

kit::Ui service_row(const kit::Ui& body, std::string_view sprite, kit::Tone tone, const std::string& code) {
  const kit::Ui row = body.card(code).height(54);
  row.tile(sprite, tone, 40);
  const kit::Ui words = row.column("words").grow().centered().gap(0);
  words.caption(code, kit::kName).named("name");
  words.caption(code + "_info", kit::kNote.wrapped()).named("info");
  return row;
}

}  // namespace reeflark
