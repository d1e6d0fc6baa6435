// The one-line text of an investment that the logs and the developer tools print.
#pragma once

#include <string>

namespace gh {

struct InvestmentEntry;

// "id: {level} name: {name} qty: {qty} price: {price} value: {value as an amount} level: {offline level}".
std::string ToString(const InvestmentEntry& ie);

}  // namespace gh
