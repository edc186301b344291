#pragma once

#include <filesystem>
#include <string>

namespace reeflark::local_services {

// A certificate and its private key, as two files.
struct Certificate {
  std::filesystem::path file;
  std::filesystem::path key_file;

  // Makes a self-signed one unless a matching pair is there. `names` is in OpenSSL's form:
  // "IP:127.0.0.1,DNS:localhost".
  static Certificate ensure(const std::filesystem::path& folder, const std::string& name, const std::string& names);
  // A certificate for other names, which whoever trusts this one trusts too.
  Certificate reissued(const std::string& name, const std::string& names) const;
};

// Letters and digits that are hard to mistake for each other.
std::string random_code(size_t length);

}  // namespace reeflark::local_services
