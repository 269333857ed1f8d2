// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/trace_synthesis.h"

#include <cmath>

namespace velmora {

namespace {

// Precision: the amplitude A and each sample's time t are kept as float, as the
// scope always has, so that traces match it to the last pixel. Each is computed
// in double and rounded to float once, when it is stored. Everything built from
// them (the phase 1.07 * t, the sine, every level and offset) is double, with A
// and t widened back exactly.

constexpr double Time_step = 0.08725;   // per coarse sample
constexpr double Phase_per_time = 1.07; // radians per unit of t
constexpr double Half_turn = 3.14;      // deliberately not pi: it shifts shapes 11 and 12

bool Is_fine(int shape) { return shape == 10 || shape == 12; }

float Amplitude(const Trace_inputs& in) {
    const double v = in.V_ac;
    const double g = in.g;
    double a = 0.0;
    switch (in.shape) {
    case 1:
    case 4:
    case 5: a = v * g / 7.072; break;
    case 2: a = v * g / 3.536; break;
    case 3: a = v * g / 3.64208; break;
    case 6:
    case 7: a = 1.414 * in.V_reg; break; // the regulator voltage sets the pulse threshold, unscaled
    case 8: a = v * g / 6.3648; break;
    case 9: a = v * g / 5.4808; break;
    case 10: a = v * g / 1.44976; break;
    case 11: a = v * g / 5.76368; break;
    case 12: a = v * g / 1.80336; break;
    default: break;
    }
    return static_cast<float>(a);
}

// The shift that AC coupling applies, roughly removing each shape's mean.
double Ac_shift(const Trace_inputs& in, double A) {
    switch (in.shape) {
    case 2: return -0.6 * A;
    case 3: return -0.3 * A;
    case 6: return -0.5 * in.V_reg * in.g / 10;
    case 7: return -0.333 * in.V_reg * in.g / 10;
    case 8: return -0.75 * A;
    case 10: return -0.15 * A;
    case 11: return -0.75 * A;
    case 12: return -0.165 * A;
    default: return 0.0; // shapes 1, 4, 5 and 9 are not shifted
    }
}

// Sawtooth ripple of shapes 4 (one fall per line cycle) and 5 (two). R and C
// run across the samples of one update; sample 0 takes a fixed first step.
void Step_ripple(int shape, int i, double A, double& R, int& C) {
    C = C + 1;
    if (i == 0) {
        if (C < 64) R = R - A / 64;
        return;
    }
    if (shape == 4) {
        if (C < 59) R = R - A / 59;
        if (59 < C && C < 66) R = R + A / 7;
        if (C == 67) {
            R = 0.0;
            C = 0;
        }
    } else {
        if (C < 30) R = R - A / 30;
        if (30 < C && C < 33) R = R + A / 3;
        if (C == 34) {
            R = 0.0;
            C = 0;
        }
    }
}

} // namespace

std::vector<Trace_step> Synthesise_trace(const Trace_inputs& in) {
    const int shape = in.shape;
    if (shape < 1 || shape > 12) return {};

    const bool fine = Is_fine(shape);
    const int N = fine ? 1000 : 250;
    const double D = in.ac_coupling ? 0.0 : in.V_dc * in.g / 10;
    const float A_single = Amplitude(in);
    const double A = A_single;
    const double S = in.ac_coupling ? Ac_shift(in, A) : 0.0;
    const double P_v = in.P_v;

    double R = 0.0;
    int C = 0;
    double H = P_v;

    std::vector<Trace_step> steps;
    steps.reserve(static_cast<std::size_t>(N) + 1);

    for (int i = 0; i <= N; ++i) {
        const float t = fine ? static_cast<float>(Time_step * i / 4) : static_cast<float>(Time_step * i);
        const double phase = Phase_per_time * static_cast<double>(t);
        const double s = A * std::sin(phase);
        const double X = (fine ? i / 8.0 : i / 2.0) - in.P_h;

        double Y = 0.0;
        switch (shape) {
        case 1: Y = s + P_v + D; break;
        case 2: Y = std::abs(s) + P_v + S; break;
        case 3: Y = (s > 0 ? s : 0.0) + P_v + S; break;
        case 4:
        case 5:
            Step_ripple(shape, i, A, R, C);
            Y = R + P_v + D;
            break;
        case 6:
        case 7: {
            const bool on = shape == 6 ? std::abs(s) > in.V_reg : s > in.V_reg;
            const double L = on ? in.V_reg * in.g / 10 : 0.0;
            Y = L + P_v + S;
            break;
        }
        case 8:
            if (i >= 1 && std::abs(s) < A / 1.414) H = s + P_v;
            Y = H + A / 1.414 + S;
            break;
        case 9:
            if (i >= 1 && s < A / 1.414) H = s + P_v;
            Y = H + A / 6;
            break;
        case 10:
            if (i == 0) {
                H = s + P_v;
            } else if (A / 4 < s && s <= A / 1.414) {
                H = s + P_v + A / 1.414 - A;
            }
            Y = H + S;
            break;
        case 11:
            if (i >= 1 && A * std::sin(phase + Half_turn) < A / 1.414) H = s + P_v;
            Y = H + 0.666 * A + S;
            break;
        case 12:
            if (i <= 2) {
                H = s + P_v + A / 2.828;
            } else if (A / 4 < s && s <= A / 1.414) {
                H = A * std::sin(phase + Half_turn) + P_v + A / 1.414;
            }
            Y = H + S;
            break;
        default: break;
        }

        // Shape 12 only positions the pen over its first three samples.
        const bool draw = shape == 12 ? i >= 3 : i >= 1;
        steps.push_back({X, Y, draw});
    }
    return steps;
}

} // namespace velmora
