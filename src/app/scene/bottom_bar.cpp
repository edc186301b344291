/*
 * Builds the bottom of the main HUD: the tab bar, the pages above it and the larger sub-panels
 * above those. Pages and sub-panels start hidden. The tab service on the interface root gets the
 * parents of the pages and of the buttons, so build_interface has to create that service before
 * this runs.
 */
#include "app/scene/interface.h"
#include "ui/bottom/pages/ui_bottom_page_amber.h"
#include "ui/bottom/pages/ui_bottom_page_dimension.h"
#include "ui/bottom/pages/ui_bottom_page_gem.h"
#include "ui/bottom/pages/ui_bottom_page_gold.h"
#include "ui/bottom/pages/ui_bottom_page_inven.h"
#include "ui/bottom/pages/ui_bottom_page_mastery.h"
#include "ui/bottom/pages/ui_bottom_page_skill.h"
#include "ui/bottom/sub/ui_bottom_sub_craft.h"
#include "ui/bottom/sub/ui_bottom_sub_harbor.h"
#include "ui/bottom/sub/ui_bottom_sub_relic.h"
#include "ui/bottom/ui_bottom.h"
#include "ui/ui.h"
#include "ui/ui_global_tab.h"

namespace reeflark {

void build_bottom_bar(const InterfaceLayers& layers) {
  const kit::Ui bottom = layers.main_hud.child("bottom");

  // The last inset adds up what lies beneath: the tab bar, a page's height and a gap of 2.
  const kit::Ui sub = bottom.child("sub").fill(4, 0, 4, kit::kTabBarHeight + ui_bottom_page::kHeight + 2).hidden();
  sub.add<ui_bottom_sub_craft>("crafts");
  sub.add<ui_bottom_sub_harbor>("sub_harbor");
  sub.add<ui_bottom_sub_relic>("sub_relic");
  // The three sub-panels share one hidden parent, and that parent is the only panel listed.
  bottom.node().add<ui_bottom_sub>().panels = {sub};

  // In the order of ui_bottom::Page.
  const kit::Ui pages = bottom.child("pages").bottom(ui_bottom_page::kHeight, kit::kTabBarHeight, 4);
  pages.add<ui_bottom_page_gold>("page_gold").hidden();
  pages.add<ui_bottom_page_skill>("page_skill").hidden();
  pages.add<ui_bottom_page_inven>("page_inven").hidden();
  pages.add<ui_bottom_page_mastery>("page_mastery").hidden();
  pages.add<ui_bottom_page_gem>("page_gem").hidden();
  pages.add<ui_bottom_page_amber>("page_amber").hidden();
  pages.add<ui_bottom_page_dimension>("page_dimension").hidden();

  // The service gets the parent and not the single pages, so a new page needs no line here, only
  // its right place above.
  layers.root.tab_bottom->parent_page = pages;
  layers.root.tab_bottom->parent_button = bottom.add<ui_bottom>("bar").bottom(kit::kTabBarHeight);
}

}  // namespace reeflark
