// A list that keeps the order and the repeats of what was added, and tells whether it holds an item without walking
// it. It only grows, or is replaced whole.
#pragma once

#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class IndexedList {
 public:
  IndexedList() = default;
  // From a plain list, such as a load reads.
  IndexedList(std::vector<T> items) : items_(std::move(items)), index_(items_.begin(), items_.end()) {}

  void push_back(T item) {
    index_.insert(item);
    items_.push_back(std::move(item));
  }
  bool contains(const T& item) const { return index_.contains(item); }

  const std::vector<T>& items() const { return items_; }
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T> items_;
  std::unordered_set<T> index_;
};

}  // namespace engine
