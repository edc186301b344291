// Draws templates, models and icons side by side on one sheet, for whoever is making them.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/render/picture.h"
#include "preview/studio.h"

namespace reeflark::preview {
namespace {

// What the command line fills in; a value here stands when its option is not given, so a subject
// has one picture, at half a second.
struct Sheet {
  std::vector<std::string> subjects;
  std::vector<float> times{0.5F};
  std::string file = "preview.png";
  int columns = 6;
  Setup setup;
};

// Ties each option to a field that parsing writes to later, so the sheet must outlive the parse.
void add_options(CLI::App& options, Sheet& sheet) {
  Setup& setup = sheet.setup;
  options.add_option("subjects", sheet.subjects, "Content paths of templates, models, icons or whole folders")
      ->required();
  options.add_option("-o,--output", sheet.file, "The PNG to write");
  options.add_option("--columns", sheet.columns)->check(CLI::PositiveNumber);
  options.add_option("--width", setup.size.x, "Of one picture")->check(CLI::PositiveNumber);
  options.add_option("--height", setup.size.y)->check(CLI::PositiveNumber);
  options.add_flag("--game", setup.game_view, "From the fishing camera, instead of filling the picture");
  options.add_option("--turn", setup.turn, "Degrees to walk round the subject");
  options.add_option("--zoom", setup.zoom);
  // An option bound to a vector would otherwise swallow the words after it, subjects included.
  // This way it takes one value and is repeated for more.
  options.add_option("--with", setup.company, "A template to stand in every picture")->allow_extra_args(false);
  options.add_option("--trigger", setup.triggers, "Set on every animator at the start")->allow_extra_args(false);
  options.add_option("--switch", setup.switches, "A bool turned on in every animator at the start, such as activated")
      ->allow_extra_args(false);
  options.add_option("--state", setup.state, "Played by every animator at the start");
  // The comma splits one word into several times: "0,0.2,0.4" gives three pictures of each
  // template or model.
  options.add_option("--time", sheet.times, "Seconds, such as 0,0.2,0.4: one picture for each")
      ->delimiter(',')
      ->allow_extra_args(false);
  options.add_option("--sky", setup.sky, "legend, foggy, cold, dark or end_of_sea");
  options.add_option("--hour", setup.hour, "0 is day, 0.58 dusk, 0.78 night");
}

// Fills the sheet row by row. The first picture sets the cell size for all, so they must be
// equally large, and an empty list throws at at(0).
engine::Bitmap side_by_side(const std::vector<engine::Bitmap>& pictures, int columns) {
  const int count = int(pictures.size());
  const glm::ivec2 cell = pictures.at(0).size;
  // Rows are rounded up, and a short list narrows the sheet: 8 pictures in 6 columns take 6 by 2
  // cells, 3 pictures take 3 by 1.
  engine::Bitmap sheet(cell * glm::ivec2(std::min(columns, count), (count + columns - 1) / columns));
  for (int i = 0; i < count; ++i) {
    const glm::ivec2 corner = cell * glm::ivec2(i % columns, i / columns);
    // Copied one line at a time, because a line of the sheet is longer than a line of the picture.
    for (int y = 0; y < cell.y; ++y) std::copy_n(&pictures[i].at(0, y), cell.x, &sheet.at(corner.x, corner.y + y));
  }
  return sheet;
}

// One studio serves all subjects in turn, and the pictures of one subject take neighbouring cells.
// The sheet is saved after the last of them, so a subject that fails leaves no file written.
void draw(const Sheet& sheet) {
  Studio studio(sheet.setup);
  std::vector<engine::Bitmap> pictures;
  for (const std::string& subject : studio.expand(sheet.subjects)) {
    try {
      for (engine::Bitmap& picture : studio.shoot(subject, sheet.times)) pictures.push_back(std::move(picture));
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("{}: {}", subject, failure.what()));
    }
  }
  if (!engine::save_png(side_by_side(pictures, sheet.columns), sheet.file))
    throw std::runtime_error("cannot write " + sheet.file);
}

}  // namespace
}  // namespace reeflark::preview

int main(int argc, char** argv) {
  CLI::App options("Draws templates, models and icons over the sea, side by side on one sheet.", "reeflark-preview");
  reeflark::preview::Sheet sheet;
  try {
    add_options(options, sheet);
    options.parse(argc, argv);
    draw(sheet);
    return 0;
  } catch (const CLI::Error& error) {
    // Asking for help also arrives here as an exception; exit() prints the text and gives the
    // code. This handler must come before the general one, which would catch these errors too.
    return options.exit(error);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
