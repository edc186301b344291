// A map that is walked in the order in which its keys were added. Lookups are hashed; a text key can be looked up by
// string_view. Adding or erasing moves the entries, so do not keep a pointer to a value across either.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Hashes a text key and the string_view that it is looked up by alike. A frame asks the player's lists by name some
// twenty times, and a tree compared each name with half a dozen others.
struct KeyHash {
  using is_transparent = void;

  template <class K>
  size_t operator()(const K& key) const {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
      return std::hash<std::string_view>{}(key);
    } else {
      return std::hash<K>{}(key);
    }
  }
};

template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  // Null when the key is absent.
  const Value* find(const auto& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  Value* find(const auto& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
  bool contains(const auto& key) const { return index_.contains(key); }

  Value value_or(const auto& key, Value fallback) const {
    const Value* found = find(key);
    return found ? *found : fallback;
  }

  // False, and nothing changes, when the key is already there.
  bool add(Key key, Value value) {
    if (!index_.try_emplace(key, entries_.size()).second) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }

  // Adds a default value when the key is absent.
  Value& operator[](const Key& key) {
    if (!contains(key)) add(key, Value{});
    return *find(key);
  }

  bool erase(const auto& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    const size_t position = found->second;
    index_.erase(found);
    entries_.erase(entries_.begin() + position);
    for (auto& [other, later] : index_) later -= later > position;
    return true;
  }

  void clear() { *this = {}; }
  bool empty() const { return entries_.empty(); }
  int size() const { return static_cast<int>(entries_.size()); }

  std::vector<Key> keys() const { return column(&Entry::first); }
  std::vector<Value> values() const { return column(&Entry::second); }

  // A walk may change values, never keys.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  template <class T>
  std::vector<T> column(T Entry::*part) const {
    std::vector<T> parts;
    parts.reserve(entries_.size());
    for (const Entry& entry : entries_) parts.push_back(entry.*part);
    return parts;
  }

  std::vector<Entry> entries_;
  std::unordered_map<Key, size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace engine
