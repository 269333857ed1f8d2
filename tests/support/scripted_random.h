// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/random_source.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::testing {

// A random source that answers from a script and records every draw, so a test
// can fix what is drawn and check in which order the draws were asked for.
// An integer draw answers with the next scripted value modulo n; a real draw
// with the next scripted real. Running off the end of a script falls back to 0.
class Scripted_random final : public Random_source {
public:
    struct Draw {
        bool is_real;
        int n; // range asked for by an integer draw
        double value;
    };

    void push_int(int v) { ints_.push_back(v); }
    void push_real(double v) { reals_.push_back(v); }
    void push_ints(std::initializer_list<int> v) { ints_.insert(ints_.end(), v); }
    void push_reals(std::initializer_list<double> v) { reals_.insert(reals_.end(), v); }

    int Random(int n) override
    {
        int v = 0;
        if (!ints_.empty()) {
            v = ints_.front();
            ints_.pop_front();
        }
        if (n > 0)
            v = ((v % n) + n) % n;
        else
            v = 0;
        log_.push_back({false, n, static_cast<double>(v)});
        return v;
    }

    double Random_real() override
    {
        double v = 0.0;
        if (!reals_.empty()) {
            v = reals_.front();
            reals_.pop_front();
        }
        log_.push_back({true, 0, v});
        return v;
    }

    const std::vector<Draw>& log() const { return log_; }
    void clear_log() { log_.clear(); }
    std::size_t ints_left() const { return ints_.size(); }
    std::size_t reals_left() const { return reals_.size(); }

    // "I13 I4 R ..." : the kinds and ranges of the draws so far.
    std::string pattern() const
    {
        std::string s;
        for (const auto& d : log_) {
            if (!s.empty())
                s += ' ';
            s += d.is_real ? std::string("R") : "I" + std::to_string(d.n);
        }
        return s;
    }

private:
    std::deque<int> ints_;
    std::deque<double> reals_;
    std::vector<Draw> log_;
};

} // namespace velmora::testing
