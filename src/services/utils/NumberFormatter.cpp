/*
 * Turns numbers into whole-number text by formatting the absolute value and adding the sign last,
 * so the grouping never meets a minus.
 */
#include "services/utils/NumberFormatter.h"

#include "platform/value/Convert.h"

#include <cmath>

namespace tavrenn::NumberFormatter {
namespace {

std::string digitsOf(double number) {
    return toText(std::floor(std::abs(number)));
}

std::string withSignOf(double number, const std::string& digits) {
    // Anything between -1 and 0 has the digits "0" and gets no minus.
    return number <= -1 ? "-" + digits : digits;
}

} // namespace

std::string formatAsIntWithoutCommas(double number) {
    return withSignOf(number, digitsOf(number));
}

std::string formatAsIntWithCommas(double number) {
    constexpr std::size_t GROUP = 3;
    std::string digits = digitsOf(number);
    // Works from the right, so earlier insertions do not shift later ones: "1234567", "1234,567",
    // "1,234,567". Infinity and NaN get no commas.
    for (std::size_t end = digits.size(); std::isfinite(number) && end > GROUP; end -= GROUP) {
        digits.insert(end - GROUP, ",");
    }
    return withSignOf(number, digits);
}

} // namespace tavrenn::NumberFormatter
