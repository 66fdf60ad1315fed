/*
 * Reads numbers from text and brings doubles into integer or text form without throwing on bad
 * input. The three text readers trim, take one sign and then share the digit readers, which return
 * the number along with the unread rest. `toNumber` insists that nothing is left over, while
 * `parseFloat` and `parseInt` ignore the rest.
 */
#include "platform/value/Convert.h"

#include "platform/value/Strings.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tavrenn {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// A number read from the start of a text, and what follows it.
struct Reading {
    double number = NOT_A_NUMBER;
    std::string_view rest;
};

// Takes one sign at most: "--5" leaves "-5", which the digit readers refuse, giving NaN.
double takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative ? -1 : 1;
}

bool isHexadecimal(std::string_view text) {
    return text.starts_with("0x") || text.starts_with("0X");
}

// Adds digit by digit into a double, so long texts lose precision instead of overflowing: "ff" in
// base 16 gives 15 * 16 + 15 = 255. No digit at all, as after a bare "0x", gives NaN.
Reading readDigits(std::string_view text, int base) {
    double number = 0;
    std::size_t length = 0;
    for (; length < text.size(); ++length) {
        int digit = 0;
        if (std::from_chars(&text[length], &text[length] + 1, digit, base).ec != std::errc()) {
            break;
        }
        number = number * base + digit;
    }
    return {length > 0 ? number : NOT_A_NUMBER, text.substr(length)};
}

Reading readDecimal(std::string_view text) {
    constexpr std::string_view INFINITE = "Infinity";
    if (text.starts_with(INFINITE)) {
        return {HUGE_VAL, text.substr(INFINITE.size())};
    }
    // `from_chars` would also accept "inf" and "nan", so a digit or point must come first. The
    // cast is needed because `isdigit` is undefined for negative characters.
    if (text.empty() || (!std::isdigit(static_cast<unsigned char>(text[0])) && text[0] != '.')) {
        return {};
    }
    double number = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view digits(text.data(), end);
    // `from_chars` leaves the number untouched here, so the exponent's sign decides: 1e-400
    // becomes 0 and 1e400 infinity.
    if (error == std::errc::result_out_of_range) {
        const std::size_t exponent = digits.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos && digits[exponent + 1] == '-';
        number = tiny ? 0 : HUGE_VAL;
    }
    return {number, text.substr(digits.size())};
}

} // namespace

double toNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return 0;
    }
    const double sign = takeSign(text);
    const Reading reading =
        isHexadecimal(text) ? readDigits(text.substr(2), 16) : readDecimal(text);
    // "12px" leaves "px" and gives NaN, where `parseFloat` gives 12.
    return reading.rest.empty() ? sign * reading.number : NOT_A_NUMBER;
}

double parseFloat(std::string_view text) {
    text = trim(text);
    const double sign = takeSign(text);
    return sign * readDecimal(text).number;
}

double parseInt(std::string_view text) {
    text = trim(text);
    const double sign = takeSign(text);
    return sign *
           (isHexadecimal(text) ? readDigits(text.substr(2), 16) : readDigits(text, 10)).number;
}

std::int32_t wrapToInt(double number) {
    constexpr double RANGE = 4294967296.0;
    // The remainder fits 64 bits exactly, and narrowing keeps its low 32 bits: 4294967295 becomes
    // -1.
    return std::isfinite(number) ? static_cast<std::int32_t>(toInt64(std::fmod(number, RANGE))) : 0;
}

std::int64_t toInt64(double number) {
    // The limit lies just below 2^63, beyond which the cast is undefined. NaN fails the comparison
    // and gives 0.
    return std::abs(number) < 9e18 ? static_cast<std::int64_t>(number) : 0;
}

double roundHalfUp(double number) {
    const double below = std::floor(number);
    // Comparing the fraction avoids adding 0.5 first, which would round 0.49999999999999994 up to
    // 1.
    return number - below >= 0.5 ? below + 1 : below;
}

std::int32_t roundToInt(double number) {
    return toInt(roundHalfUp(number));
}

std::int32_t floorToInt(double number) {
    return toInt(std::floor(number));
}

std::int32_t ceilToInt(double number) {
    return toInt(std::ceil(number));
}

std::string toText(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero equals 0 too, so it loses its sign.
    if (number == 0) {
        return "0";
    }
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::array<char, 48> buffer{};
    const std::string text(buffer.data(),
                           std::to_chars(buffer.begin(), buffer.end(), number, format).ptr);
    // `to_chars` pads exponents to two digits, so 1e-07 is shortened to "1e-7". Positive exponents
    // start at 21 here and need no such change.
    return plain ? text : replaceFirst(text, "e-0", "e-");
}

} // namespace tavrenn
