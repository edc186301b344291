#pragma once

#include <functional>
#include <string_view>

#include "core/text_args.h"

namespace reeflark {

// How the models speak to the player. Every code is a text key.

// An error toast.
void refuse(std::string_view code, const TextArgs& options = {});
// Good news in the error toast's louder style.
inline void announce(std::string_view code, const TextArgs& options = {}) { refuse(code, options); }
void notify(std::string_view code, const TextArgs& options = {});
// A dialog with "continue" and "cancel". The game goes on under it, so the action checks again what it needs.
void confirm(std::string_view code, std::function<void()> on_continue, const TextArgs& options = {});
void play_sfx(std::string_view name);

}  // namespace reeflark
