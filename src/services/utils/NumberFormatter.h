#pragma once

#include <string>

/// Writes amounts as whole numbers, dropping the fraction.
namespace tavrenn::NumberFormatter {

/// 1234567.9 gives "1234567".
std::string formatAsIntWithoutCommas(double number);

/// 1234567.9 gives "1,234,567".
std::string formatAsIntWithCommas(double number);

} // namespace tavrenn::NumberFormatter
