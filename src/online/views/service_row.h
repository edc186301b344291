#pragma once

#include "ui/kit/builder.h"

namespace reeflark {

// A card with an icon, the text `code` over the text `code`_info, and room for a button at its end.
kit::Ui service_row(const kit::Ui& body, std::string_view sprite, kit::Tone tone, const std::string& code);

}  // namespace reeflark
