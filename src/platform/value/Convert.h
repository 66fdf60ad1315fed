#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Every conversion between numbers and texts. A double never becomes an integer by a bare cast.
namespace tavrenn {

/// The number that the whole text spells, decimal or "0x" hexadecimal, with white space around it
/// allowed. The empty text is 0 and anything else NaN.
double toNumber(std::string_view text);

/// The decimal number at the start of the text, or NaN.
double parseFloat(std::string_view text);

/// The whole number at the start of the text ("0x" makes it hexadecimal), or NaN.
double parseInt(std::string_view text);

/// The slow path of `toInt`: numbers that do not fit.
std::int32_t wrapToInt(double number);

/// Truncates to 32 bits, wrapping round. NaN and the infinities give 0.
inline std::int32_t toInt(double number) {
    const bool fits = number > -2147483649.0 && number < 2147483648.0;
    return fits ? static_cast<std::int32_t>(number) : wrapToInt(number);
}

inline std::int32_t toInt(std::string_view text) {
    return toInt(toNumber(text));
}

inline std::uint32_t toUint(double number) {
    return static_cast<std::uint32_t>(toInt(number));
}

/// Truncates to 64 bits, for times in milliseconds. What does not fit gives 0.
std::int64_t toInt64(double number);

/// Rounds with halves going up, so -2.5 gives -2.
double roundHalfUp(double number);

std::int32_t roundToInt(double number);
std::int32_t floorToInt(double number);
std::int32_t ceilToInt(double number);

/// The shortest decimal text that reads back as the same number: "3", "0.1", "1e+21", "NaN".
std::string toText(double number);

} // namespace tavrenn
