#pragma once

#include <memory>

#include "core/simple_pool.h"
#include "ui/kit/view.h"

namespace reeflark {

// A list's cell: a view that draws Data() in Refresh_UI, once it is bound and whenever its list is given its items
// again. One whose list is filled only once sets `listen` in Build.
template <class T>
class ui_cell : public kit::Viewing<SimplePool_element<T>> {
 public:
  using Item = T;

  ui_cell() { this->listen = kit::Listen::never; }

  void Instantiate() override { this->redraw(); }

 protected:
  // A cell of a hidden list has not been laid out yet, and draws when it is shown.
  bool ready() const override { return this->live() && this->bound() && kit::player_loaded(); }
};

namespace kit {

template <class T>
using List = std::unique_ptr<SimplePool<T>>;

// A pool of cells under a row, column or grid.
template <class Cell>
List<typename Cell::Item> list_of(const Place& parent, std::string cell_name = "cell") {
  using Pool = SimplePool<typename Cell::Item>;
  return std::make_unique<Pool>(Pool::template cells_of<Cell>(std::move(cell_name)), parent.node());
}

}  // namespace kit
}  // namespace reeflark
