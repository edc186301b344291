#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/simple_pool.h"
#include "engine/widgets/layouts.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/builder.h"

namespace reeflark::kit {

// A list under a scroll that may grow too long to lay out whole, as a mailbox can. Its rows are all of one height, and
// only those in view, with a spare one at either end, have cells; empty space stands in for the rest. So opening and
// scrolling it cost what the rows in view cost, however many items there are.
template <class T>
class LongList : public engine::Component {
 public:
  using Items = std::function<const std::vector<T>&()>;

  // On the column inside a scroll.
  void set_up(typename SimplePool<T>::Prefab prefab, float row_height, Items items) {
    const Ui column(node());
    const float gap = node().template get<engine::Stack>()->gap;
    above_ = column.child("above");
    const Ui rows = column.column("rows").gap(gap);
    below_ = column.child("below");
    pool_ = std::make_unique<SimplePool<T>>(std::move(prefab), rows.node());
    pitch_ = row_height + gap;
    gap_ = gap;
    items_ = std::move(items);
    scroll_ = node().template get_in_parents<engine::ScrollView>();
  }

  // Binds the rows in view to the items as they are now.
  void redraw() { show(rows_in_view()); }

  void late_update() override {
    if (pool_ && rows_in_view() != shown_) redraw();
  }

  const SimplePool<T>& pool() const { return *pool_; }

 private:
  struct Rows {
    size_t first = 0;
    size_t count = 0;
    bool operator==(const Rows&) const = default;
  };

  static constexpr int kSpare = 1;
  // Until the scroll is first laid out, enough for the tallest screen.
  static constexpr float kTallestView = 1000;

  Rows rows_in_view() const {
    const size_t total = items_().size();
    const float laid_out = engine::Rect::of(scroll_->node())->extent().y;
    const float view = laid_out > 0 ? laid_out : kTallestView;
    const float top = std::max(scroll_->scrolled(), 0.0F) / pitch_;
    const size_t first = std::min(size_t(std::max(std::floor(top) - kSpare, 0.0F)), total);
    const auto count = size_t(std::ceil(view / pitch_)) + 1 + 2 * kSpare;
    return {first, std::min(count, total - first)};
  }

  void show(Rows rows) {
    const std::vector<T>& items = items_();
    const auto from = items.begin() + static_cast<std::ptrdiff_t>(rows.first);
    shown_items_.assign(from, from + static_cast<std::ptrdiff_t>(rows.count));
    pool_->Use_withList(shown_items_);
    stand_in(above_, rows.first);
    stand_in(below_, items.size() - rows.first - rows.count);
    shown_ = rows;
  }

  // The column's gap also lies between the space and the rows.
  void stand_in(engine::Node* space, size_t rows) const {
    space->set_active(rows > 0);
    if (rows > 0) Ui(*space).height(static_cast<float>(rows) * pitch_ - gap_);
  }

  std::unique_ptr<SimplePool<T>> pool_;
  Items items_;
  engine::ScrollView* scroll_ = nullptr;
  engine::Node* above_ = nullptr;
  engine::Node* below_ = nullptr;
  float pitch_ = 0;
  float gap_ = 0;
  Rows shown_;
  std::vector<T> shown_items_;
};

// Cells of a class that lays itself out `row_height` high, for the items that `items` gives at each redraw.
template <class Cell>
LongList<typename Cell::Item>& long_list_of(const Ui& scroll_column, float row_height,
                                            typename LongList<typename Cell::Item>::Items items,
                                            std::string cell_name = "cell") {
  using Item = typename Cell::Item;
  auto& list = scroll_column.node().template add<LongList<Item>>();
  list.set_up(SimplePool<Item>::template cells_of<Cell>(std::move(cell_name)), row_height, std::move(items));
  return list;
}

}  // namespace reeflark::kit
