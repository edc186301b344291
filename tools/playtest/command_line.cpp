/*
 * Turns the words of the command line into a CommandLine or an exit code. The words are parsed
 * once to learn which script they name. If they name one, the options written in that script go in
 * front of them and a fresh Parser reads the whole list again, so that the command line overrides
 * the script. Parsing fills plain fields first; apply then converts the textual ones and turns the
 * starting save into a stored preference.
 */
#include "playtest/command_line.h"

#include <CLI/CLI.hpp>
#include <fstream>

#include "engine/json/json.h"
#include "playtest/script.h"

namespace reeflark::playtest {
namespace {

std::pair<std::string, std::string> split_assignment(const std::string& text) {
  const size_t sign = text.find('=');
  // Being a CLI::Error, this is caught in Parser::parse and reported like any other usage mistake.
  // Only the first "=" splits, so "a=b=c" gives "a" and "b=c".
  if (sign == std::string::npos) throw CLI::ValidationError(text, "expected NAME=VALUE");
  return {text.substr(0, sign), text.substr(sign + 1)};
}

void set_build_option(BuildHelper_Asset& build, const std::string& assignment) {
  const auto [name, value] = split_assignment(assignment);
  const std::map<std::string, bool*> switches = {{"Godmod", &build.Godmod},
                                                 {"TesterMod", &build.TesterMod},
                                                 {"China_Build", &build.China_Build},
                                                 {"Debug_Log", &build.Debug_Log}};
  if (name == "Version") {
    build.Version = engine::Json(value).as_float();
  } else if (switches.contains(name)) {
    *switches.at(name) = value != "0" && engine::Json(value).as_bool();
  } else {
    throw CLI::ValidationError(name, "no such build option");
  }
}

// A prepared save, with single values changed: "character.lv=20".
std::string prepared_save(const std::string& file, const std::vector<std::string>& edits) {
  std::string text = file.empty() ? "{}" : (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  // Without edits the file's text is passed on as it is, not parsed and written anew.
  if (edits.empty()) return text;
  engine::Json save = engine::Json::parse(text).value_or(engine::Json::object());
  // The version comes from a default BuildHelper_Asset, so "--build Version=..." does not change
  // it. It is set before the edits, which can therefore replace it.
  if (file.empty()) save.set("version", BuildHelper_Asset().Version);
  for (const std::string& edit : edits) {
    const auto [path, value] = split_assignment(edit);
    engine::Json* place = &save;
    for (const std::string& step : CLI::detail::split(path, '.')) {
      // The index counts only inside an array and below its size; otherwise the step names a
      // member. "mail.0.num" goes to the member "mail", its element 0, then the member "num". A
      // value that does not parse as JSON is stored as a string.
      const int index = engine::Json(step).as_int();
      place = place->is_array() && index < place->size() ? &place->edit_elements().at(index) : &place->edit(step);
    }
    *place = engine::Json::parse(value).value_or(value);
  }
  return save.save_text();
}

// CLI11 writes through references to this object's fields, so a Parser stays where it was built
// and serves one parse.
class Parser {
 public:
  Parser() {
    Options& options = result_.options;
    Launch& launch = options.launch;
    // Must precede the options, which copy these defaults when they are added. Taking the last of
    // several values is what lets the command line win over the script's options before it.
    app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app_.add_option("script", result_.script, "Standard input when left out")->check(CLI::ExistingFile);
    app_.add_flag("--check-content", result_.check_content, "Check the rules of the content and exit");
    app_.add_option("--data-dir", launch.data_dir, "A temporary directory when left out");
    app_.add_option("--seed", launch.seed);
    app_.add_option("--size", size_, "WIDTHxHEIGHT");
    app_.add_option("--step", options.step, "Seconds in a frame")->check(CLI::Range(0.001, 0.334));
    app_.add_option("--locale", locale_, "The device's, such as ko_KR");
    app_.add_flag("--offline", launch.offline, "Start no stand-in server");
    app_.add_option("--services", launch.services_file)->check(CLI::ExistingFile);
    app_.add_option("--server-time", launch.server_time, "Unix seconds");
    app_.add_option("--scene", launch.scene, "A test scene; needs --build Godmod=true");
    app_.add_option("--save", save_file_, "Start from this save")->check(CLI::ExistingFile);
    add_repeated("--set", save_edits_, "PATH=VALUE, a change to the starting save");
    add_repeated("--pref", preferences_, "KEY=TEXT, stored before the start");
    add_repeated("--build", build_options_, "OPTION=VALUE");
  }

  std::variant<CommandLine, int> parse(std::vector<std::string> words) {
    try {
      // CLI11 expects a vector of words with the last one first.
      std::ranges::reverse(words);
      app_.parse(words);
      apply();
    } catch (const CLI::Error& error) {
      // exit prints the help or the error. Help gives 0, and every other code is folded into 2.
      return app_.exit(error) == 0 ? 0 : 2;
    }
    return result_;
  }

 private:
  void add_repeated(const char* name, std::vector<std::string>& values, const char* help) {
    // One value for each use keeps "--set a=1 script" from swallowing the script's name, and
    // take_all keeps every repetition in place of the default of the last one.
    app_.add_option(name, values, help)->allow_extra_args(false)->take_all();
  }

  void apply() {
    Options& options = result_.options;
    // Both numbers and the "x" between them are needed: "540" alone matches one field and is
    // refused, as is a side below 1.
    if (std::sscanf(size_.c_str(), "%4dx%4d", &options.size.x, &options.size.y) != 2 ||
        std::min(options.size.x, options.size.y) < 1) {
      throw CLI::ValidationError(size_, "expected WIDTHxHEIGHT");
    }
    const size_t separator = locale_.find('_');
    options.language = locale_.substr(0, separator);
    // "ko_KR" gives "ko" and "KR"; "ko" alone is all language, with an empty region.
    options.region = separator == std::string::npos ? "" : locale_.substr(separator + 1);

    // The build options come first because TesterMod decides below under which key the save is
    // stored.
    for (const std::string& option : build_options_) set_build_option(options.launch.build, option);
    for (const std::string& preference : preferences_) options.preferences.push_back(split_assignment(preference));
    if (save_file_.empty() && save_edits_.empty()) return;
    options.preferences.emplace_back(options.launch.build.TesterMod ? "player_data_tester" : "player_data",
                                     prepared_save(save_file_, save_edits_));
  }

  CLI::App app_{"Plays Reeflark from a script, on a virtual clock. docs/playtest.md lists the commands."};
  CommandLine result_;
  std::string size_ = "540x960";
  std::string locale_ = "en_US";
  std::string save_file_;
  std::vector<std::string> save_edits_;
  std::vector<std::string> preferences_;
  std::vector<std::string> build_options_;
};

// A script's own options name files from the tests folder, wherever it is run from.
std::string find_fixture(const std::string& word) {
  return word.starts_with("fixtures/") ? (engine::program_directory() / word).string() : word;
}

}  // namespace

std::variant<CommandLine, int> parse_command_line(std::vector<std::string> words) {
  std::ranges::transform(words, words.begin(), find_fixture);
  std::variant<CommandLine, int> given = Parser().parse(words);
  const CommandLine* line = std::get_if<CommandLine>(&given);
  // An exit code is passed straight on, and without a script there are no further options to
  // merge.
  if (!line || line->script.empty()) return given;

  std::vector<std::string> all = options_of_script(line->script);
  std::ranges::transform(all, all.begin(), find_fixture);
  all.insert(all.end(), words.begin(), words.end());
  return Parser().parse(all);
}

}  // namespace reeflark::playtest
