/*
 * Reads the service settings from a JSON file of sections and entries, and refuses what it does
 * not know. load parses the file, read matches the entries against the table from text_entries,
 * and check_keys then tests that hosts have their keys. Problems surface as a ContentError, to
 * which load adds the file's name. Entries left out of the file keep the defaults of the struct.
 */
#include "online/service_settings.h"

#include <fmt/core.h>

#include <map>

#include "engine/content/content_store.h"
#include "engine/scene/world.h"
#include "engine/store/files.h"
#include "online/wire/encrypt_utility.h"

namespace reeflark {
namespace {

// Maps each "section.key" to the string it fills. The pointers lead into `all`, so the map must
// not outlive it. A new text setting needs a line here, or read rejects it as unknown.
std::map<std::string, std::string*> text_entries(ServiceSettings& all) {
  // Binds by position: the names must follow the order in which ServiceSettings declares its
  // members.
  auto& [servers, chat, player, links, ids] = all;
  return {
      {"servers.clock_host", &servers.clock_host},
      {"servers.clock_host_secondary", &servers.clock_host_secondary},
      {"servers.game_host", &servers.game_host},
      {"servers.notice_host", &servers.notice_host},
      {"servers.transfer_host", &servers.transfer_host},
      {"servers.transfer_host_development", &servers.transfer_host_development},
      {"servers.game_key", &servers.game_key},
      {"servers.partner_save_key", &servers.partner_save_key},
      {"servers.transfer_key", &servers.transfer_key},
      {"servers.ca_file", &servers.ca_file},
      {"chat.app_id", &chat.app_id},
      {"chat.host", &chat.host},
      {"chat.password", &chat.password},
      {"chat.ca_file", &chat.ca_file},
      {"player.id", &player.id},
      {"player.nickname", &player.nickname},
      {"links.package_id", &links.package_id},
      {"links.privacy_policy", &links.privacy_policy},
      {"links.maker_page", &links.maker_page},
      {"links.twitter_page", &links.twitter_page},
      {"links.facebook_page", &links.facebook_page},
      {"links.support_mail", &links.support_mail},
      {"links.new_edition_package_id", &links.new_edition_package_id},
      {"links.new_edition_store_page", &links.new_edition_store_page},
      {"ids.video_game", &ids.video_game},
      {"ids.interstitial_unit", &ids.interstitial_unit},
      {"ids.banner_unit", &ids.banner_unit},
      {"ids.leaderboard_level", &ids.leaderboard_level},
      {"ids.leaderboard_playtime", &ids.leaderboard_playtime},
      {"ids.leaderboard_best_fish", &ids.leaderboard_best_fish},
  };
}

void check_keys(const ServiceSettings::Servers& servers) {
  if (!servers.game_host.empty() && servers.game_key.empty()) {
    throw engine::ContentError("servers.game_key", "is needed with a game_host");
  }
  // The joined text is empty only when both hosts are, so either one alone calls for the key.
  if (!(servers.transfer_host + servers.transfer_host_development).empty() && servers.transfer_key.empty()) {
    throw engine::ContentError("servers.transfer_key", "is needed with a transfer host");
  }
  // KEY_SIZE counts bits, hence the division by 8. The 32 in the message is written out and has to
  // change with it.
  if (servers.transfer_key.size() > EncryptUtility::KEY_SIZE / 8) {
    throw engine::ContentError("servers.transfer_key", "is longer than 32 bytes");
  }
}

}  // namespace

// True when at least one of the six hosts is set. The chat host is not among them.
bool ServiceSettings::Servers::names_a_host() const {
  return !(clock_host + clock_host_secondary + game_host + notice_host + transfer_host + transfer_host_development)
              .empty();
}

// No message quotes the file, which holds keys.
ServiceSettings ServiceSettings::load(const std::filesystem::path& file) {
  const std::optional<std::string> text = engine::read_file(file);
  if (!text) throw engine::ContentError(file.string(), "cannot be read");
  const std::optional<engine::Json> document = engine::Json::parse(*text);
  if (!document || !document->is_object()) throw engine::ContentError(file.string(), "is not a JSON object");

  ServiceSettings settings;
  try {
    settings.read(*document, file.parent_path());
  } catch (const engine::ContentError& error) {
    // The inner error names only the entry, so it is wrapped to name the file as well.
    throw engine::ContentError(file.string(), error.what());
  }
  return settings;
}

void ServiceSettings::read(const engine::Json& document, const std::filesystem::path& folder) {
  const std::map<std::string, std::string*> texts = text_entries(*this);
  // A section's name is not checked by itself: an unknown one fails at its first entry, whose full
  // name is not in the table.
  for (const auto& [section, entries] : document.members()) {
    if (!entries.is_object()) throw engine::ContentError(section, "must be an object");
    for (const auto& [key, value] : entries.members()) {
      const std::string name = fmt::format("{}.{}", section, key);
      if (name == "chat.port") {
        chat.port = value.as_int();
        // Port 0 is the default but is refused when written out; leaving the entry out is how to
        // get the usual port.
        if (chat.port < 1 || chat.port > 65535) throw engine::ContentError(name, "must be a port number");
        continue;
      }
      if (!texts.contains(name)) throw engine::ContentError(name, "is not a setting");
      if (!value.is_text()) throw engine::ContentError(name, "must be a text");
      // An empty ca_file has to stay empty: joined to the folder, it would become the folder's own
      // path. An absolute path replaces the folder in the join.
      const bool names_a_file = key == "ca_file" && !value.as_string().empty();
      *texts.at(name) = names_a_file ? (folder / value.as_string()).string() : value.as_string();
    }
  }
  // Runs after the loop because a key may stand later in the file than its host.
  check_keys(servers);
}

const ServiceSettings& service_settings() { return engine::service<ServiceSettings>(); }

// Nothing is put between host and path, so the path must bring its own leading slash.
std::string https_url(const std::string& host, std::string_view path) {
  return host.empty() ? "" : fmt::format("https://{}{}", host, path);
}

}  // namespace reeflark
