/*
 * Loads the enhancements and keeps them sorted by order; upgrade_manager is the only field that an
 * entry must supply.
 */
#include "data/data_enhance.h"

#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"

namespace reeflark {

void data_enhance_element::read_fields(entry_reader& fields) {
  // The default path uses the full name.
  icon = "Icon/enhance/" + name;
  fields.optional("info_editorOnly", info_editorOnly)
      .optional("icon", icon)
      .optional("order", order)
      .required("upgrade_manager", upgrade_manager);
}

data_enhance::data_enhance(const entry_store& entries) : list(entries.all_by_order<data_enhance_element>()) {}

}  // namespace reeflark
