// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments/trace_description.h"

#include "common/translate.h"
#include "instruments/number_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace velmora {

namespace {

// One pixel row of the screen: a trace no taller than this is a line.
constexpr double Pixel = 0.5;

// Rounds to a multiple of step before formatting; for example, 1.234 with step 0.01 becomes
// round(123.4) * 0.01 = 1.23.
std::string Rounded(double value, double step, std::string_view separator)
{
    double r = std::round(value / step) * step;
    // For example, -0.004 with step 0.01 rounds to -0.0; its magnitude is below 0.005, so it is
    // replaced by +0.0.
    if (std::abs(r) < step / 2)
        r = 0.0; // no "-0"
    return General_format(r, Reading_precision, separator);
}

// Volts of a screen height over the trace's zero-volt level.
std::string Volts_at(const Trace_inputs& in, double Y, std::string_view separator)
{
    // With Y = 30, P_v = 20 and g = 10 this gives 10 * 10 / 10 = 10 volts; at g = 250 the same
    // height is 0.4 volts.
    return Rounded((Y - in.P_v) * 10.0 / in.g, 0.01, separator);
}

std::string Divisions_from_centre(double Y, std::string_view separator)
{
    // For example, Y = 27.5 gives 7.5 / 5 = 1.5 divisions above the centre line.
    const double divisions = (Y - Scope_centre_line) / Scope_division_height;
    const std::string amount = Rounded(std::abs(divisions), 0.1, separator);
    // A magnitude whose rounded text is "0", such as 0.04 divisions, reads as lying on the centre
    // line.
    if (amount == "0")
        return Translate("Scope", "on the centre line");
    // The sign comes from the unrounded value, while the amount shown is its absolute value.
    return With_arguments(divisions > 0 ? Translate("Scope", "%1 divisions above the centre line")
                                        : Translate("Scope", "%1 divisions below the centre line"),
        { amount });
}

std::string Level(const Trace_inputs& in, double Y, std::string_view separator)
{
    return With_arguments(Translate("Scope", "%1 volts, %2"), { Volts_at(in, Y, separator), Divisions_from_centre(Y, separator) });
}

} // namespace

std::string Trace_shape_words(int shape, bool flat)
{
    static const std::array<const char*, 12> words { Translatable("Lesson", "sine"),
        Translatable("Lesson", "full-wave pulses"), Translatable("Lesson", "half-wave pulses"),
        Translatable("Lesson", "ripple once a cycle"), Translatable("Lesson", "ripple twice a cycle"),
        Translatable("Lesson", "output dropping out twice a cycle"),
        Translatable("Lesson", "output dropping out once a cycle"), Translatable("Lesson", "sine with flattened peaks"),
        Translatable("Lesson", "sine with flattened tops"), Translatable("Lesson", "one flat-topped pulse a cycle"),
        Translatable("Lesson", "sine with flattened bottoms"), Translatable("Lesson", "one flat-bottomed dip a cycle") };
    // The range is checked before flat, so even a flat trace of an unknown shape gives empty text.
    if (shape < 1 || shape > 12)
        return {};
    if (flat)
        return Translate("Lesson", "flat line");
    // The table holds source strings, which are translated in the "Lesson" context on every call.
    return Translate("Lesson", words[static_cast<std::size_t>(shape - 1)]);
}

int Trace_frequency(int shape, bool flat)
{
    // Shapes 2, 5 and 6 give 120; every other shape in 1..12 gives 60.
    constexpr int Line = 60;
    if (flat || shape < 1 || shape > 12)
        return 0;
    // Pulses of both half cycles, and what a full-wave rectifier feeds, come twice a line cycle.
    return shape == 2 || shape == 5 || shape == 6 ? 2 * Line : Line;
}

Trace_extent Measure_trace(const std::vector<Trace_step>& steps)
{
    Trace_extent e;
    // Until a first Y is taken, take overwrites top and bottom instead of comparing them with
    // their default of 0.
    bool first = true;
    const auto take = [&](double Y) {
        e.top = first ? Y : std::max(e.top, Y);
        e.bottom = first ? Y : std::min(e.bottom, Y);
        first = false;
    };
    // The loop starts at 1 because each step is a line from the previous one. Pen moves are
    // skipped, but they still serve as the start of the next drawn line.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (!steps[i].draw)
            continue;
        // last_X takes the unclipped X, so it can exceed the right edge; since it starts at 0, a
        // trace that ends left of the screen leaves it at 0.
        e.last_X = std::max(e.last_X, steps[i].X);
        // Only what lies between the screen's left and right edges is seen.
        Trace_step from = steps[i - 1];
        Trace_step to = steps[i];
        // The ends are ordered left to right, so that lines wholly beyond either side edge are
        // skipped.
        if (from.X > to.X)
            std::swap(from, to);
        if (to.X < 0.0 || from.X > Scope_screen_right)
            continue;
        const auto at = [&](double X) {
            // Linear interpolation: from (-10, 5) to (10, 15), clamped to X = 0, gives 5 + 10 * 10
            // / 20 = 10.
            return to.X == from.X ? from.Y : from.Y + (to.Y - from.Y) * (X - from.X) / (to.X - from.X);
        };
        take(at(std::max(from.X, 0.0)));
        take(at(std::min(to.X, Scope_screen_right)));
    }
    // If no drawn line crosses the screen, flat is false and top and bottom stay at 0.
    e.flat = !first && e.top - e.bottom < Pixel;
    return e;
}

std::string Describe_trace(const Trace_inputs& in, const std::vector<Trace_step>& steps, std::string_view separator)
{
    if (steps.empty())
        return Translate("Scope", "No trace.");
    const Trace_extent e = Measure_trace(steps);
    // When the trace is flat, the shape's name is replaced by "flat line".
    std::string s = Trace_shape_words(in.shape, e.flat);
    if (!s.empty())
        s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    if (e.flat)
        s += With_arguments(Translate("Scope", " at %1."), { Level(in, e.top, separator) });
    else
        s += With_arguments(Translate("Scope", ": top %1; bottom %2."),
            { Level(in, e.top, separator), Level(in, e.bottom, separator) });
    // A frequency of 0 (a flat line) leaves out the hertz sentence.
    if (const int hz = Trace_frequency(in.shape, e.flat))
        s += With_arguments(Translate("Scope", " %1 hertz."), { std::to_string(hz) });
    // Order matters. Bottom 45 and top 60 is above the screen; top 50 and bottom -5 is taller than
    // it; top 45 and bottom 10 has its top cut off.
    if (e.bottom > Scope_screen_top)
        s += Translate("Scope", " Above the screen: choose more volts per division or move the trace down.");
    else if (e.top < 0.0)
        s += Translate("Scope", " Below the screen: choose more volts per division or move the trace up.");
    else if (e.top > Scope_screen_top && e.bottom < 0.0)
        s += Translate("Scope", " Taller than the screen: choose more volts per division.");
    else if (e.top > Scope_screen_top)
        s += Translate("Scope", " The top is cut off: choose more volts per division or move the trace down.");
    else if (e.bottom < 0.0)
        s += Translate("Scope", " The bottom is cut off: choose more volts per division or move the trace up.");
    // For example, last_X = 85 gives (100 - 85) / 10 = 1.5 divisions.
    if (e.last_X < Scope_screen_right)
        s += With_arguments(Translate("Scope", " The trace ends %1 divisions before the right edge: move it right."),
            { Rounded((Scope_screen_right - e.last_X) / 10.0, 0.1, separator) });
    return s;
}

} // namespace velmora
