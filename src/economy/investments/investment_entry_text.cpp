/*
 * Formats an investment's main fields as one line of text, with the value shortened by GHSize to
 * at most two decimals.
 */
#include "economy/investments/investment_entry_text.h"

#include "core/gh_size.h"
#include "data/investment_entry.h"
#include "engine/base/composite_format.h"

namespace gh {

std::string ToString(const InvestmentEntry& ie) {
  return Format("id: {0} name: {1} qty: {2} price: {3} value: {4} level: {5}", ie.level, ie.name, ie.qty, ie.price,
                GHSize::Pretty(ie.value, "{0:0.##}"), ie.offlineLevel);
}

}  // namespace gh
