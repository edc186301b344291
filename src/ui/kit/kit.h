// All that a view's source file needs to lay itself out and fill itself in.
#pragma once

#include "core/string_format.h"
#include "engine/widgets/image.h"
#include "ui/controls/hyper_text.h"
#include "ui/controls/ui_button.h"
#include "ui/kit/parts.h"
#include "ui/kit/view.h"

namespace reeflark {

using kit::At;
using kit::Look;
using kit::Tone;

}  // namespace reeflark
