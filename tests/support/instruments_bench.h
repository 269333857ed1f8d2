// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/menu_logic.h"
#include "common/random_source.h"
#include "exercise/session.h"
#include "instruments/number_format.h"
#include "support/memory_panel.h"
#include "support/scripted_clock.h"
#include "support/scripted_random.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::testing {

// Hands every draw to whichever source is plugged in at the moment, so an
// exercise can be started with real chance and then driven by a script.
class Switchable_random final : public Random_source {
public:
    explicit Switchable_random(Random_source& first) : use_(&first) {}
    void use(Random_source& source) { use_ = &source; }
    int Random(int n) override { return use_->Random(n); }
    double Random_real() override { return use_->Random_real(); }

private:
    Random_source* use_;
};

// A workbench as the program builds it at start-up, with in-memory screens.
// start() runs an exercise button on seeded chance; afterwards every draw
// comes from `scripted`, whose log then holds only what the test caused.
struct Instrument_bench {
    Memory_panel panel;
    Memory_scope scope;
    Seeded_random seeded{20240611u};
    Scripted_random scripted;
    Switchable_random random{seeded};
    Scripted_clock clock;
    Session session{panel, scope, random, clock};

    Instrument_bench()
    {
        session.set_up_workbench();
        random.use(scripted);
        scripted.clear_log();
    }

    void start(std::string_view button_name)
    {
        const auto* b = Exercise_button_named(button_name);
        if (!b)
            throw std::invalid_argument("no exercise button " + std::string(button_name));
        random.use(seeded);
        session.start_exercise(*b);
        random.use(scripted);
        scripted.clear_log();
    }

    // Draws from the seeded source from now on (for long runs of real chance).
    void use_seeded() { random.use(seeded); }

    std::string text(Control c) const { return panel.text(c); }
    double value_of(Control c) const { return Parse_general(panel.text(c), session.decimal_separator()); }
};

} // namespace velmora::testing
