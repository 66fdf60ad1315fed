#pragma once

namespace tavrenn {

/// How a tween spreads its change over its time. "In" starts slowly, "out" ends slowly.
enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// The share of the change made after the share `t` of the time; exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double t);

} // namespace tavrenn
