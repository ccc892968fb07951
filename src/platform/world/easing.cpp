#include "platform/world/easing.h"

namespace sorvane {
namespace {

// Each family is given by its ease-in curve; the other two forms are reflections of it.
using Curve = double (*)(double);

double quad(double t) {
    return t * t;
}

double cubic(double t) {
    return t * t * t;
}

double back(double t) {
    constexpr double overshoot = 1.70158; // swings a tenth past the end
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Four parabolic hops, each a quarter as high as the next.
double bounce(double t) {
    const double at = (1 - t) * 2.75;
    const auto hop = [at](double middle, double height) { return height - (at - middle) * (at - middle); };
    if (at < 1) return hop(0, 1);
    if (at < 2) return hop(1.5, 1.0 / 4);
    if (at < 2.5) return hop(2.25, 1.0 / 16);
    return hop(2.625, 1.0 / 64);
}

double out(Curve curve, double t) {
    return 1 - curve(1 - t);
}

double in_out(Curve curve, double t) {
    return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

} // namespace

double eased(Ease ease, double time) {
    switch (ease) {
    case Ease::linear: return time;
    case Ease::in_quad: return quad(time);
    case Ease::out_quad: return out(quad, time);
    case Ease::in_out_quad: return in_out(quad, time);
    case Ease::in_cubic: return cubic(time);
    case Ease::out_cubic: return out(cubic, time);
    case Ease::in_out_cubic: return in_out(cubic, time);
    case Ease::in_back: return back(time);
    case Ease::out_back: return out(back, time);
    case Ease::in_out_back: return in_out(back, time);
    case Ease::in_bounce: return bounce(time);
    case Ease::out_bounce: return out(bounce, time);
    case Ease::in_out_bounce: return in_out(bounce, time);
    }
    return time;
}

} // namespace sorvane
