#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/scene/registry.h"

namespace reeflark {

template <class T>
class SimplePool;

// One cell of a list. It draws itself from Data in Instantiate().
template <class T>
class SimplePool_element : public engine::Component {
 public:
  SimplePool<T>* pool_parent = nullptr;

  const T& Data() const { return data_; }
  // A cell wakes and is enabled before it gets its first item.
  bool bound() const { return bound_; }

  void Bind(T data) {
    data_ = std::move(data);
    bound_ = true;
    Instantiate();
  }

  virtual void Instantiate() {}
  virtual void Destroy() { pool_parent->Destroy(*this); }

 private:
  friend class SimplePool<T>;

  T data_{};
  bool bound_ = false;
};

// Shows one cell for each item of a list. Cells are hidden and reused, never destroyed, so that redrawing an unchanged
// list makes nothing. Items are told apart by ==.
template <class T>
class SimplePool {
 public:
  using Cell = SimplePool_element<T>;
  // Makes one object, with a Cell on it, under the given parent.
  using Prefab = std::function<engine::Node*(engine::Node& parent)>;

  SimplePool(Prefab prefab, engine::Node& parent, bool worldPositionStays = false)
      : prefab_(std::move(prefab)), parent_(parent), world_position_stays_(worldPositionStays) {}
  SimplePool(const SimplePool&) = delete;
  SimplePool& operator=(const SimplePool&) = delete;

  // The prefab of cells that lay themselves out in code.
  template <class CellType>
  static Prefab cells_of(std::string name) {
    return [name](engine::Node& parent) { return &parent.add_child(name, false).template add<CellType>().node(); };
  }

  const std::vector<engine::Handle<Cell>>& element_using() const { return using_; }
  int element_using_count() const { return static_cast<int>(using_.size()); }

  Cell* Get_Element(const T& data) const {
    const auto found = std::ranges::find_if(using_, [&](const auto& cell) { return cell && cell->Data() == data; });
    return found == using_.end() ? nullptr : found->get();
  }

  void Add_Pool(int num = 1) {
    for (int i = 0; i < num; ++i) {
      engine::Node* object = prefab_(*parent_);
      Cell* cell = object ? object->get<Cell>() : nullptr;
      if (!cell) throw std::logic_error("NO COMPONENT!!!!");
      cell->pool_parent = this;
      object->set_active(false);
      free_.emplace_back(cell);
    }
  }

  Cell& Add_Use(const T& data) {
    std::erase(free_, nullptr);
    if (free_.empty()) Add_Pool();
    Cell& cell = *free_.back();
    free_.pop_back();
    cell.node().set_active(true);
    cell.node().move_to_last();
    adopt(cell);
    cell.Bind(data);
    using_.emplace_back(&cell);
    return cell;
  }

  void Add_Use(int num, const T& data) {
    for (int i = 0; i < num; ++i) Add_Use(data);
  }

  void Use_withList(const std::vector<T>& datas) { Use_withList(datas, *parent_); }

  void Use_withList(const std::vector<T>& datas, engine::Node& parent) {
    parent_ = parent;
    std::erase(using_, nullptr);
    const auto place_of = [&](const auto& cell) { return std::ranges::find(datas, cell->Data()); };

    for (const auto& cell : std::vector(using_)) {
      if (place_of(cell) == datas.end()) Destroy(*cell);
    }
    for (const auto& cell : std::vector(using_)) {
      cell->Instantiate();
      adopt(*cell);
    }
    for (const T& data : datas) {
      if (!Get_Element(data)) Add_Use(data);
    }
    if (!std::ranges::is_sorted(using_, {}, place_of)) std::ranges::stable_sort(using_, {}, place_of);
    for (int i = 0; i < element_using_count(); ++i) using_[i]->node().set_sibling_index(i);
  }

  void Change_parent(engine::Node& parent) {
    parent_ = parent;
    std::erase(using_, nullptr);
    auto cells = using_;
    std::ranges::stable_sort(cells, {}, [](const auto& cell) { return cell->node().sibling_index(); });
    for (const auto& cell : cells) adopt(*cell);
  }

  void Destroy(Cell& cell) {
    if (std::erase(using_, &cell) == 0) return;
    // A hidden cell holds no item, so that it does not draw the last one when it is reused.
    cell.bound_ = false;
    free_.emplace_back(&cell);
    cell.node().set_active(false);
  }

  void Destroy(int num = 1) {
    std::erase(using_, nullptr);
    for (int i = 0; i < num && !using_.empty(); ++i) Destroy(*using_.front());
  }

  void Destroy_All() { Destroy(element_using_count()); }

  void SendMessageToElements(std::string_view methodName, const engine::Json& value = {}) {
    for (const auto& cell : std::vector(using_)) {
      if (cell) engine::send(cell->node(), methodName, value);
    }
  }

 private:
  void adopt(Cell& cell) {
    if (parent_ != cell.node().parent()) cell.node().set_parent(*parent_, world_position_stays_);
  }

  Prefab prefab_;
  engine::Handle<engine::Node> parent_;
  bool world_position_stays_;
  std::vector<engine::Handle<Cell>> free_;
  std::vector<engine::Handle<Cell>> using_;
};

using SimplePool_Dummy = SimplePool_element<int>;

}  // namespace reeflark
