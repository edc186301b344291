/*
 * Decides which yearly events run on a date, finds events by name and gathers the skins that
 * belong to an event. A skin points to its event, so the event searches the global skin table at
 * each call, which needs data::ins to be set.
 */
#include "data/data_events.h"

#include <algorithm>

#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_quest.h"
#include "data/data_skin.h"
#include "data/data_tutorial.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"

namespace reeflark {

bool data_events_element::isOn(std::chrono::sys_seconds date) const {
  const int year = static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(date)).year());
  // Both ends are placed in the year of the date itself, and the end is exclusive: an event from 1
  // to 26 December still runs on the 25th but not on the 26th.
  return date_start.Get_DateTime(year) <= date && date < date_end.Get_DateTime(year);
}

std::vector<const data_skin_element*> data_events_element::skins() const {
  // A copy, so that the filter and the sort leave the shared table alone.
  std::vector<const data_skin_element*> own = data::ins->skin->list;
  std::erase_if(own, [this](const data_skin_element* skin) { return skin->events != this; });
  // Stable, so that skins of one type keep their table order.
  std::ranges::stable_sort(own, {}, &data_skin_element::type);
  return own;
}

void data_events_element::read_fields(entry_reader& fields) {
  fields.optional("discription", discription)
      .optional("prevent_load", prevent_load)
      .required("date_start", date_start)
      .required("date_end", date_end)
      .optional("quest", quest)
      .optional("currency", currency)
      .optional("skin_price", skin_price)
      .optional("tutorial", tutorial);
}

data_events::data_events(const entry_store& entries) : list(entries.all_loadable<data_events_element>()) {}

const data_events_element* data_events::Get_element(std::string_view name, bool withPrefix) const {
  return must_exist(find_named(list, name, withPrefix), name);
}

std::vector<const data_events_element*> data_events::Get_element_byDate(std::chrono::sys_seconds date) const {
  std::vector<const data_events_element*> running = list;
  // Several events may remain, or none.
  std::erase_if(running, [date](const data_events_element* event) { return !event->isOn(date); });
  return running;
}

}  // namespace reeflark
