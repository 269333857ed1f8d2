// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/scope_geometry.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double Units_right = 100.0; // plot area in screen units
constexpr double Units_top = 40.0;
constexpr double Pixels_per_unit_x = Scope_plot_width / Units_right;
constexpr double Pixels_per_unit_y = Scope_plot_height / Units_top;

// Nearest whole pixel, halves away from zero. Distances beyond any screen are
// pinned first so that unclipped far-away points still round without overflow.
int Round_pixels(double distance) {
    constexpr double Far = 1e9;
    return static_cast<int>(std::lround(std::fmax(-Far, std::fmin(distance, Far))));
}

// One Liang-Barsky boundary test: narrows [t_in, t_out] to the part of the
// segment on the inner side of the boundary. p is the rate at which the
// segment approaches the outside, q the start's distance inside. False when
// nothing is left.
bool Clip_against(double p, double q, double& t_in, double& t_out) {
    if (p == 0.0) return q >= 0.0; // parallel: wholly inside or wholly outside
    const double t = q / p;
    if (p < 0.0) {
        if (t > t_out) return false;
        t_in = std::max(t_in, t);
    } else {
        if (t < t_in) return false;
        t_out = std::min(t_out, t);
    }
    return true;
}

} // namespace

Scope_pixel Scope_units_to_pixel(double X, double Y) {
    return {Round_pixels(X * Pixels_per_unit_x), Scope_plot_height - Round_pixels(Y * Pixels_per_unit_y)};
}

std::optional<Scope_segment> Clip_scope_line(double X0, double Y0, double X1, double Y1) {
    if (!std::isfinite(X0) || !std::isfinite(Y0) || !std::isfinite(X1) || !std::isfinite(Y1)) return std::nullopt;

    // Work with half-differences so that ends of opposite sign near the limits
    // of double cannot overflow.
    const double half_dx = X1 / 2 - X0 / 2;
    const double half_dy = Y1 / 2 - Y0 / 2;
    double t_in = 0.0;
    double t_out = 1.0;
    if (!Clip_against(-half_dx, X0 / 2, t_in, t_out)) return std::nullopt;
    if (!Clip_against(half_dx, Units_right / 2 - X0 / 2, t_in, t_out)) return std::nullopt;
    if (!Clip_against(-half_dy, Y0 / 2, t_in, t_out)) return std::nullopt;
    if (!Clip_against(half_dy, Units_top / 2 - Y0 / 2, t_in, t_out)) return std::nullopt;

    // Unclipped ends keep their exact coordinates; clipped ones are pinned to
    // the area to absorb rounding in t.
    const auto point_at = [&](double t) {
        double X = X0 + 2 * (t * half_dx);
        double Y = Y0 + 2 * (t * half_dy);
        if (t == 0.0) {
            X = X0;
            Y = Y0;
        } else if (t == 1.0) {
            X = X1;
            Y = Y1;
        }
        return Scope_units_to_pixel(std::clamp(X, 0.0, Units_right), std::clamp(Y, 0.0, Units_top));
    };
    const Scope_pixel from = point_at(t_in);
    const Scope_pixel to = point_at(t_out);
    return Scope_segment{from, to};
}

} // namespace velmora
