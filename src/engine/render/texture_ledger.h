// Every texture that the renderer holds, for memory reports. A world service.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class TextureLedger {
 public:
  struct Entry {
    std::string name;
    size_t bytes = 0;
  };

  // It is listed for as long as the result is kept.
  std::shared_ptr<const Entry> add(std::string name, size_t bytes) {
    std::erase_if(entries_, [](const auto& entry) { return entry.expired(); });
    auto entry = std::make_shared<const Entry>(Entry{std::move(name), bytes});
    entries_.push_back(entry);
    return entry;
  }

  std::vector<Entry> entries() const {
    std::vector<Entry> held;
    for (const auto& entry : entries_) {
      if (const auto alive = entry.lock()) held.push_back(*alive);
    }
    return held;
  }

 private:
  std::vector<std::weak_ptr<const Entry>> entries_;
};

}  // namespace engine
