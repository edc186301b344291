#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace reeflark {

class MappingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct KeyIdMapping {
  using Map = std::map<std::string, std::string, std::less<>>;

  Map keyToId;
  Map idToKey;
};

// Reads the "key,id" tables that the build encrypts. What does not decrypt throws MappingError.
struct CsvMappingLoader {
  // A missing resource is logged and gives empty maps.
  static KeyIdMapping LoadKeyIdMapping(std::string_view resourcesPath);
  static std::string Decrypt(std::string_view cipherBytes);
  // The first line is a header. The first mapping of a key, and of an id, stays.
  static KeyIdMapping Parse(std::string_view csv);
};

}  // namespace reeflark
