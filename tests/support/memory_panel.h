// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "exercise/controls.h"

#include <array>
#include <string>
#include <vector>

namespace velmora::testing {

// The screens held in memory: what the logic set is what a test reads back.
// Starts as the screens are designed: the pictures that are hidden at design
// hidden, every radio group without a selection, the drift timer stopped.
class Memory_panel final : public Control_panel {
public:
    // One per control. Defaults are visible, enabled, framed, black text and no selection.
    struct Control_state {
        bool visible = true;
        bool enabled = true;
        bool framed = true;
        Point position{};
        std::string text;
        std::string hint;
        std::string spoken;
        Colour colour = Colour::Black;
        // −1 means no item is selected, as every radio group starts.
        int selected = -1;
    };

    Memory_panel();

    void show(Control c) override { at(c).visible = true; }
    void hide(Control c) override { at(c).visible = false; }
    void enable(Control c) override { at(c).enabled = true; }
    void disable(Control c) override { at(c).enabled = false; }
    void move(Control c, int left, int top) override { at(c).position = {left, top}; }
    void set_text(Control c, const std::string& text) override { at(c).text = text; }
    void set_hint(Control c, const std::string& hint) override { at(c).hint = hint; }
    void set_spoken_text(Control c, const std::string& text) override { at(c).spoken = text; }
    void set_font_colour(Control c, Colour colour) override { at(c).colour = colour; }
    void select_item(Control group, int index) override { at(group).selected = index; }
    // The page name and the picture copies are only recorded, in order; copies change no control's
    // state.
    void turn_notebook_to(const std::string& page) override { notebook_page = page; }
    void copy_picture(Control from, Control to) override { copies.emplace_back(from, to); }
    void set_focus(Control c) override { focus = c; }
    void set_framed(Control c, bool framed) override { at(c).framed = framed; }

    void show_page(Page p) override { page = p; }
    void announce(const std::string& sentence) override { announcements.push_back(sentence); }
    // Each confirmation is kept as "title|message", and the answer is whatever confirm_answer
    // holds, Yes unless a test sets it first.
    Answer confirm(const std::string& title, const std::string& message) override
    {
        confirmations.push_back(title + "|" + message);
        return confirm_answer;
    }
    void close_program() override { closed = true; }

    // A typed edit reads back its text field, so a test types by setting that text.
    std::string typed_text(Control edit) const override { return at(edit).text; }
    int selected_item(Control group) const override { return at(group).selected; }

    // What the screens show, for the tests to read.
    Point position(Control c) const { return at(c).position; }
    std::string text(Control c) const { return at(c).text; }
    std::string spoken(Control c) const { return at(c).spoken; }
    bool is_visible(Control c) const { return at(c).visible; }
    bool is_enabled(Control c) const { return at(c).enabled; }
    Colour font_colour(Control c) const { return at(c).colour; }

    // The control's enum value indexes the array and must lie below Control_count.
    Control_state& at(Control c) { return controls[static_cast<std::size_t>(c)]; }
    const Control_state& at(Control c) const { return controls[static_cast<std::size_t>(c)]; }

    std::string notebook_page;
    std::vector<std::pair<Control, Control>> copies;
    // The focus and page the screens start with, until the logic changes them.
    Control focus = Control::main_pc_board;
    Page page = Page::Splash;
    std::vector<std::string> announcements;
    Answer confirm_answer = Answer::Yes;
    std::vector<std::string> confirmations;
    bool closed = false;

private:
    std::array<Control_state, Control_count> controls{};
};

// Records what the oscilloscope drew since the last clear.
class Memory_scope final : public Scope_screen {
public:
    // One pen step. line is false for a move and true for a drawn line.
    struct Step {
        double X;
        double Y;
        bool line;
    };
    void set_trace_colour(Colour c) override { trace = c; }
    void set_plot_colour(Colour c) override { plot = c; }
    void set_major_grid_colour(Colour c) override { grid = c; }
    // Counting clears lets a test tell how often the trace was redrawn, since steps hold only the
    // latest drawing.
    void clear() override
    {
        steps.clear();
        ++clears;
    }
    void move_to(double X, double Y) override { steps.push_back({X, Y, false}); }
    void line_to(double X, double Y) override { steps.push_back({X, Y, true}); }

    // The starting colours until the logic sets its own.
    Colour trace = Colour::Blue;
    Colour plot = Colour::Aqua;
    Colour grid = Colour::Black;
    std::vector<Step> steps;
    int clears = 0;
};

} // namespace velmora::testing
