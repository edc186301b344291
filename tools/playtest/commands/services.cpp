// Scripting the stand-in server and the stand-ins for the phone's services.
#include "app/stand_in_server.h"
#include "platform/local/local_chat.h"
#include "platform/local/local_permissions.h"
#include "platform/local/local_profile.h"
#include "platform/stand_in.h"
#include "playtest/command.h"

namespace reeflark::playtest {
namespace {

// Takes one word from the arguments, and refuses anything but the two spellings.
bool on_or_off(Arguments& arguments) {
  const std::string word = arguments.word();
  require(word == "on" || word == "off", "expected on or off");
  return word == "on";
}

const Command server("server", [](Playtest&, Arguments& arguments) {
  constexpr std::string_view kOwnId = "@me";
  // A game started with --offline has no such server.
  require(StandInServer::running(), "this game has no stand-in server of its own");
  std::string line = arguments.rest();
  // Lets a script name the player without knowing the id. Only the first "@me" on the line is
  // replaced.
  if (const size_t at = line.find(kOwnId); at != std::string::npos) {
    line.replace(at, kOwnId.size(), engine::service<GameServices>().user_id());
  }
  try {
    StandInServer::running()->run(line);
  } catch (const std::invalid_argument& mistake) {
    // Turns the server's complaint about a line into the exception that the other commands use for
    // a failed step.
    throw Failure(mistake.what());
  }
});

const Command sign_in("platform sign-in", [](Playtest&, Arguments& arguments) {
  LocalProfile& profile = stand_in<LocalProfile>();
  profile.signs_in = on_or_off(arguments);
  // Switching sign-in off also ends the present session.
  if (!profile.signs_in) profile.sign_out();
});

const Command account("platform account", [](Playtest&, Arguments& arguments) {
  stand_in<LocalProfile>().switch_account(arguments.word());
});

const Command chat("platform chat", [](Playtest&, Arguments& arguments) {
  // Channel and sender are one word each; the message is all the rest, so it may hold blanks.
  const std::string channel = arguments.word();
  const std::string sender = arguments.word();
  stand_in<LocalChat>().on_post.raise(channel, sender, arguments.rest());
});

const Command permission("platform permission", [](Playtest& playtest, Arguments& arguments) {
  const std::string answer = arguments.word();
  require(answer == "granted" || answer == "refused", "expected granted or refused");
  // Only stores a hook in the launch options: the permissions change when the hook is run, not
  // when this command is. The answer is captured by value because the word is gone by then, and a
  // later command replaces the hook.
  playtest.options.launch.prepare_host = [granted = answer == "granted"](engine::World&) {
    LocalPermissions& permissions = stand_in<LocalPermissions>();
    permissions.held = false;
    permissions.wants_explanation = true;
    permissions.player_grants = granted;
  };
});

}  // namespace
}  // namespace reeflark::playtest
