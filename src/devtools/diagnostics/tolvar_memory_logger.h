#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reeflark {

// Writes reports of what takes up memory into the data directory.
class TolvarMemoryLogger : public engine::Component {
 public:
  struct IntPair {
    int objCount = 0;
    double objMemCount = 0;  // megabytes
  };

  bool RunProfiler = false;

  void SaveTextureMemoryProfilerFile(std::string_view fileNameTag) const;
  void SaveEngineObjectProfilerFile(std::string_view fileNameTag) const;

  static std::string getMemoryLogString();
  static std::string getTextureString();
  static std::string getEngineObjectLogString();
  // By type name, the largest first.
  static std::vector<std::pair<std::string, IntPair>> getEngineObjectPair();
  // A failure is logged.
  static void writeStringToFile(const std::filesystem::path& path, const std::string& str);

  static double ConvertBytesToKilobytes(size_t bytes);
  static double ConvertBytesToMegabytes(size_t bytes);
  static std::string megaBytesString(size_t memorySizeByte);
};

}  // namespace reeflark
