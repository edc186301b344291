#pragma once

#include "data/data_fwd.h"
#include "data/value_pairs.h"
#include "ui/kit/cell.h"

namespace reeflark {

// A row of stars, one for each rank of a skin from rank 0.
class rank_marks : public engine::Component {
 public:
  void show(int last_lit, int last_shown);

 private:
  std::vector<engine::Image*> stars_;
};

// A skin's picture and stars over one line of text: the cell of every list of skins.
class skin_card : public ui_cell<const data_skin_element*> {
 public:
  static constexpr float kWidth = 70;
  static constexpr float kHeight = 84;

 protected:
  void Build(kit::Ui root) override;
  virtual void OnClick() = 0;

  // A card that is not available is sand-coloured, and its picture faint.
  void Show(std::string_view line, bool available);
  // As an offer: one that is owned can no longer be touched.
  void Show_Price(const CurNumPair& price);

  ui_button* button = nullptr;
  rank_marks* marks = nullptr;

 private:
  engine::Node* backdrop_ = nullptr;
  engine::Image* img_icon = nullptr;
  HyperText* text_line = nullptr;
};

// In a harbor or the shop's store, at its own price.
class skin_for_sale : public skin_card {
  void Refresh_UI() override;
  void OnClick() override;
};

}  // namespace reeflark
