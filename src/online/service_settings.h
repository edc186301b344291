#pragma once

#include <filesystem>
#include <string>

#include "engine/json/json.h"

namespace reeflark {

// What services.json holds; docs/services.md describes each entry. A host may carry a port. Keys are never logged.
struct ServiceSettings {
  struct Servers {
    std::string clock_host;
    std::string clock_host_secondary;
    std::string game_host;
    std::string notice_host;
    std::string transfer_host;
    std::string transfer_host_development;
    std::string game_key;
    std::string partner_save_key;
    std::string transfer_key;
    std::string ca_file;           // trusted instead of the system's authorities
    bool in_this_process = false;  // set by the stand-in, not by the file

    bool names_a_host() const;
  };

  struct Chat {
    std::string app_id = "reeflark";
    std::string host;  // of the broker; without one, the chat stays inside this process
    int port = 0;      // the usual one
    std::string password;
    std::string ca_file;
  };

  struct Player {
    std::string id;
    std::string nickname;
  };

  struct Links {
    std::string package_id = "example.reeflark";
    std::string privacy_policy;  // the copy that comes with the game
    std::string maker_page = "https://reeflark.example/";
    std::string twitter_page = "https://reeflark.example/news";
    std::string facebook_page = "https://reeflark.example/friends";
    std::string support_mail = "harbormaster@reeflark.example";
    std::string new_edition_package_id = "example.reeflark.next";
    std::string new_edition_store_page = "https://reeflark.example/next";
  };

  struct Ids {
    std::string video_game = "local";
    std::string interstitial_unit = "local-interstitial";
    std::string banner_unit = "local-banner";
    std::string leaderboard_level = "level";
    std::string leaderboard_playtime = "playtime";
    std::string leaderboard_best_fish = "best_fish";
  };

  Servers servers;
  Chat chat;
  Player player;
  Links links;
  Ids ids;

  // Throws ContentError, naming the file and the entry, for anything missing, misspelt or of the wrong kind.
  static ServiceSettings load(const std::filesystem::path& file);
  // Takes over the entries that the document has. Files that it names are relative to `folder`.
  void read(const engine::Json& document, const std::filesystem::path& folder);
};

// The running world's settings.
const ServiceSettings& service_settings();

// Empty for a host that is not set; a request to that fails without touching the network.
std::string https_url(const std::string& host, std::string_view path);

}  // namespace reeflark
