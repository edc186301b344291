#pragma once

#include <functional>
#include <string>

#include "core/text_args.h"

// What the services say to the player. Texts are localisation codes.
namespace reeflark::prompts {

// Both are toasts; the first comes with the negative sound.
void complain(std::string_view code, const TextArgs& options = {});
void tell(std::string_view code);

// A dialog with "continue" and "cancel".
void confirm(std::string code, std::function<void()> on_continue, TextArgs options = {});
// A dialog whose only button quits the game.
void quit_after(std::string code, TextArgs options = {});

// The loading overlay shows while more waits have begun than ended.
void begin_waiting();
void end_waiting();

}  // namespace reeflark::prompts
