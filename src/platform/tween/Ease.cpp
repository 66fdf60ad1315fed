#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tavrenn {
namespace {

template <int Power>
double powerIn(double t) {
    return std::pow(t, Power);
}

double sineIn(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

/// A ball that falls for one unit of time and loses half its speed at each of three bounces,
/// played backwards.
double bounceIn(double t) {
    constexpr double TOTAL_TIME = 1 + 1 + 0.5 + 0.25;
    double sincePeak = (1 - t) * TOTAL_TIME;
    double halfFlight = 1;
    while (sincePeak > halfFlight) {
        sincePeak -= halfFlight * 1.5;
        halfFlight /= 2;
    }
    return halfFlight * halfFlight - sincePeak * sincePeak;
}

/// In the order of `Ease`, where each curve has its in, out and in-out form.
constexpr std::array CURVES = {powerIn<2>, powerIn<4>, powerIn<5>, sineIn, bounceIn};

} // namespace

double eased(Ease ease, double t) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    if (ease == Ease::Linear) {
        return t;
    }
    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::QuadIn);
    const auto in = CURVES[index / 3];
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace tavrenn
