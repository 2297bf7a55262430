/*
 * Checks the painted background plans of the JX-8P and MKS-70 patch windows against the controls
 * that are drawn over them. Each window's control table is turned into Placed rectangles that
 * cover a control's whole travel. Every test then looks for grooves, ticks, scale numbers,
 * captions, frames and rules in the Plan at pixel places worked out from those rectangles. Shared
 * helpers find a control by name, match a text by its vertical centre, and work out the rows a
 * slider cap's centre passes through. Texts are matched by exact string and kind, so a change of
 * wording or placement in a plan shows up here as a failure.
 */
#include "editors/patch_art_plan.h"

#include "editors/mks70_patch_rules.h"
#include "editors/patch_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace patch_art;

namespace {

// A control as the background must leave room for it: its whole travel for a slider or lever.
struct Placed {
    // Holds the same key as key() builds, such as "Key_Mode(0)", so tests can name one LED of a
    // row.
    std::string name;
    // For a slider or lever this spans from the cap at its highest position to the cap at byte 0.
    Rect area;
    int positions = 0; // 0: does not move; 1: a slider; else a lever's positions 10 apart
    int lowest = 0;    // Top at byte 0

    bool slider() const { return positions == 1; }
    int left() const { return area.x; }
};

struct Window {
    const char* title;
    const Plan* plan;
    std::vector<Placed> controls;

    // Records a test failure when no control has the name.
    const Placed& at(const std::string& name) const {
        const auto it = std::find_if(controls.begin(), controls.end(),
                                     [&](const Placed& p) { return p.name == name; });
        EXPECT_NE(it, controls.end()) << name;
        return *it;
    }
};

std::string key(const char* name, int index) {
    // A negative index means the control is not part of a row, so the bare name is used.
    return index < 0 ? std::string(name) : std::string(name) + "(" + std::to_string(index) + ")";
}

Placed moving(const std::string& name, int left, int lowest, int positions) {
    // A slider travels 80 pixels. A lever rises 10 pixels for each position after the first, so 5
    // positions rise 40.
    const int highest = positions == 1 ? lowest - 80 : lowest - 10 * (positions - 1);
    // The 16 added to the height covers the 16-pixel cap at the lowest row. A slider with its
    // lowest top at 232 gets y 152 and height 96.
    return {name, {left, highest, 16, lowest - highest + 16}, positions, lowest};
}

Window jx8p_window() {
    Window w{"JX-8P patch", &jx8p_patch_plan(), {}};
    for (const patch::Control& c : patch::controls()) {
        const std::string name = key(c.name, c.index);
        switch (c.kind) {
        case patch::Kind::Slider:
            w.controls.push_back(moving(name, c.left, c.top, 1));
            break;
        case patch::Kind::Lever:
        case patch::Kind::Switch:
            w.controls.push_back(
                moving(name, c.left, c.top, (c.bottom_limit - c.top_limit) / 10 + 1));
            break;
        case patch::Kind::Led:
        case patch::Kind::Knob:
            w.controls.push_back({name, {c.left, c.top, c.width, c.height}});
            break;
        case patch::Kind::Pointer:
            // Pointers move within their knob's body, which already reserves the space.
            break;
        }
    }
    return w;
}

Window mks70_window() {
    // The positions of the MKS-70 levers, as the panel marks them.
    const std::map<std::string, int> lever_positions = {
        {"Bend_range", 5}, {"Portamento_Sw", 2}, {"Bender", 2}, {"Hold", 2}, {"Chase_Play", 2}};
    Window w{"MKS-70 patch", &mks70_patch_plan(), {}};
    for (const mks70::Control& c : mks70::controls()) {
        const std::string name = key(c.name, c.index);
        switch (c.kind) {
        case mks70::Kind::Slider:
            w.controls.push_back(moving(name, c.left, c.top, 1));
            break;
        case mks70::Kind::Lever:
            // at() throws for a lever that is missing from the map, so every MKS-70 lever must
            // have an entry.
            w.controls.push_back(moving(name, c.left, c.top, lever_positions.at(c.name)));
            break;
        // Pointers lie inside their knob, and button labels are skipped so that the plan can
        // letter over them.
        case mks70::Kind::Pointer:
        case mks70::Kind::Button_Label:
            break;
        default:
            w.controls.push_back({name, {c.left, c.top, c.width, c.height}});
        }
    }
    return w;
}

std::vector<Window> windows() {
    return {jx8p_window(), mks70_window()};
}

std::string describe(const Text& t) {
    return "'" + t.text + "' at " + std::to_string(t.rect.x) + "," + std::to_string(t.rect.y);
}

const Text* find_text(const Plan& plan, const std::string& text, int centre_y) {
    // Compares the text's centre row, y + h/2 in whole pixels, so a label lines up with its
    // control whatever the font height.
    for (const Text& t : plan.texts)
        if (t.text == text && t.rect.y + t.rect.h / 2 == centre_y)
            return &t;
    return nullptr;
}

// The rows a cap's centre passes at each quarter of a slider's travel: 0, 25, 50, 75, 100.
int quarter_row(const Placed& p, int k) {
    // The cap's centre lies 8 rows below its top and rises 20 rows per quarter. With lowest 232
    // the rows are 240, 220, 200, 180 and 160.
    return p.lowest + 8 - 20 * k;
}

} // namespace

TEST(PatchArtPlan, EachBackgroundFillsItsWindow) {
    EXPECT_EQ(jx8p_patch_plan().width, patch::Panel_Width);
    EXPECT_EQ(jx8p_patch_plan().height, patch::Panel_Height);
    EXPECT_EQ(mks70_patch_plan().width, mks70::Panel_Width);
    EXPECT_EQ(mks70_patch_plan().height, mks70::Panel_Height);
    // Ties the shared panel constants to fixed sizes, so changing a constant alone fails here.
    EXPECT_EQ(jx8p_patch_plan().width, 288);
    EXPECT_EQ(mks70_patch_plan().height, 421);
}

TEST(PatchArtPlan, EverySliderAndLeverMovesInItsOwnSlot) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.title);
        std::size_t movers = 0;
        for (const Placed& p : w.controls) {
            if (p.positions == 0)
                continue;
            ++movers;
            SCOPED_TRACE(p.name);
            // The slot is matched by the name built by key(), so a renamed control needs its
            // groove renamed too.
            const auto count = std::count_if(w.plan->grooves.begin(), w.plan->grooves.end(),
                                             [&](const Slot& s) { return s.control == p.name; });
            ASSERT_EQ(count, 1);
            const Slot& s = *std::find_if(w.plan->grooves.begin(), w.plan->grooves.end(),
                                          [&](const Slot& g) { return g.control == p.name; });
            // The slot runs down the middle of the 16-pixel-wide cap.
            EXPECT_EQ(s.x, p.left() + 8);
            // The cap's centre stays in the slot at both ends, and the cap hides the slot's
            // ends.
            EXPECT_LE(s.top, p.area.y + 8);
            // The slot's top must reach the cap's centre at the highest position, and its bottom
            // must reach the cap's lower half at the lowest one. Both ends must stay within the
            // travel area, where the cap covers them.
            EXPECT_GE(s.bottom, p.area.bottom() - 7);
            EXPECT_GE(s.top, p.area.y);
            EXPECT_LE(s.bottom, p.area.bottom());
            // A slot may not run under any other control's area.
            for (const Placed& other : w.controls)
                if (other.name != p.name)
                    EXPECT_FALSE(s.area().intersects(other.area)) << "under " << other.name;
        }
        // Since each mover has exactly one slot, an equal count also means no groove is left
        // without a control.
        EXPECT_EQ(w.plan->grooves.size(), movers);
    }
}

TEST(PatchArtPlan, EachSliderHasItsMarksAndTheScaleNumbers) {
    // Sliders side by side at one height share the numbers of their neighbour.
    const std::map<std::string, std::string> shares = {{"AFT_Vibrato", "AFT_Volume"},
                                                       {"AFT_Brilliance", "AFT_Volume"},
                                                       {"Chase_Time", "Chase_Level"}};
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.title);
        for (const Placed& p : w.controls) {
            if (!p.slider())
                continue;
            SCOPED_TRACE(p.name);
            // Nine ticks, 10 rows apart, mark a slider's 80-pixel travel. Each is one row high and
            // sits within 4 pixels on either side of the area.
            for (int k = 0; k <= 8; ++k) {
                const int row = p.lowest + 8 - 10 * k;
                const bool marked =
                    std::any_of(w.plan->ticks.begin(), w.plan->ticks.end(), [&](const Rect& t) {
                        const bool right = t.x > p.area.right() && t.x <= p.area.right() + 4;
                        const bool left = t.right() < p.left() && t.right() >= p.left() - 4;
                        return t.y == row && t.h == 1 && (right || left);
                    });
                EXPECT_TRUE(marked) << "mark " << k;
            }
            const auto shared = shares.find(p.name);
            // A slider that shares its neighbour's numbers is measured against the neighbour's
            // column, and both must rest at the same height.
            const Placed& owner = shared == shares.end() ? p : w.at(shared->second);
            EXPECT_EQ(owner.lowest, p.lowest);
            for (int k = 0; k <= 4; ++k) {
                const bool numbered =
                    std::any_of(w.plan->texts.begin(), w.plan->texts.end(), [&](const Text& t) {
                        if (t.text != std::to_string(25 * k) ||
                            t.rect.y + t.rect.h / 2 != quarter_row(p, k))
                            return false;
                        // The horizontal gap is taken from whichever side of the column the number
                        // stands on, and it must be 1 to 30 pixels.
                        const int gap = t.rect.x > owner.area.right()
                                            ? t.rect.x - owner.area.right()
                                            : owner.left() - t.rect.right();
                        return gap > 0 && gap <= 30;
                    });
                EXPECT_TRUE(numbered) << 25 * k;
            }
        }
    }
}

TEST(PatchArtPlan, EachLeverPositionHasItsMarkBesideTheSlot) {
    struct Expected {
        const Window window;
        const char* control;
        std::vector<std::string> marks; // from the lowest position up
    };
    const Expected expected[] = {
        {jx8p_window(), "Pitch_Bend_Range", {"2", "3", "4", "7"}},
        {jx8p_window(), "Portamento_Switch", {"OFF", "ON"}},
        {mks70_window(), "Bend_range", {"2", "3", "4", "7", "12"}},
        {mks70_window(), "Portamento_Sw", {"OFF", "ON"}},
        {mks70_window(), "Bender", {"OFF", "ON"}},
        {mks70_window(), "Hold", {"OFF", "ON"}},
        {mks70_window(), "Chase_Play", {"OFF", "ON"}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.control);
        const Placed& p = e.window.at(e.control);
        // The expected marks list must name each of the lever's positions.
        ASSERT_EQ(static_cast<std::size_t>(p.positions), e.marks.size());
        for (int i = 0; i < p.positions; ++i) {
            const std::string& mark = e.marks[static_cast<std::size_t>(i)];
            const auto count = std::count_if(
                e.window.plan->texts.begin(), e.window.plan->texts.end(), [&](const Text& t) {
                    // Each mark is centred on the row of the cap's centre at its position, which
                    // rises 10 rows per position, and stands within 4 pixels right of the area.
                    return t.text == mark && t.kind == Text::Mark &&
                           t.rect.y + t.rect.h / 2 == p.lowest - 10 * i + 8 &&
                           t.rect.x > p.area.right() && t.rect.x <= p.area.right() + 4;
                });
            EXPECT_EQ(count, 1) << mark;
        }
    }
}

TEST(PatchArtPlan, EveryLedHasItsLabelOnItsRight) {
    struct Expected {
        const Window window;
        const char* row;
        std::vector<std::pair<int, std::string>> labels;
    };
    const Expected expected[] = {
        {jx8p_window(),
         "Key_Mode",
         {{0, "POLY"}, {1, "UNISON"}, {2, "SOLO"}, {3, "POLY"}, {4, "UNISON"}, {5, "SOLO"}}},
        {jx8p_window(),
         "After_Touch",
         {{0, "OFF"}, {1, "VIBRATO"}, {2, "BRILLIANCE"}, {3, "VOLUME"}}},
        {mks70_window(),
         "Key_Mode",
         {{0, "DUAL"}, {1, "SPLIT"}, {2, "A WHOLE"}, {3, "B WHOLE"}, {4, "X-FADE"}, {8, "T-FADE"}}},
        {mks70_window(), "Chase_Mode", {{0, "A-B-A-"}, {1, "A-B-B-"}, {2, "A-B"}}},
        {mks70_window(),
         "Key_Assign",
         {{0, "POLY"}, {1, "UNISON"}, {2, "SOLO"}, {4, "POLY"}, {5, "UNISON"}, {6, "SOLO"}}},
    };
    for (const Expected& e : expected)
        for (const auto& [index, label] : e.labels) {
            SCOPED_TRACE(key(e.row, index));
            const Placed& led = e.window.at(key(e.row, index));
            // LEDs are 14 pixels high, so a label is centred 7 rows below the LED's top.
            const Text* t = find_text(*e.window.plan, label, led.area.y + 7);
            ASSERT_NE(t, nullptr) << label;
            // The label starts 2 to 4 pixels right of the LED.
            EXPECT_GE(t->rect.x - led.area.right(), 2);
            EXPECT_LE(t->rect.x - led.area.right(), 4);
        }
}

TEST(PatchArtPlan, KnobsHaveTheirCentreMarkOverThePointerAndTheirEnds) {
    struct Expected {
        const Window window;
        const char* knob;
        const char* low;
        const char* high;
    };
    const Expected expected[] = {
        {jx8p_window(), "UDTune", "-50", "+50"},
        {mks70_window(), "UL_Balance", "-50", "+50"},
        {mks70_window(), "Dual_Detune", "-50", "+50"},
        {mks70_window(), "Chromatic_Shift", "-24", "+24"},
        {mks70_window(), "UDTune", "-50", "+50"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.knob);
        const Rect body = e.window.at(e.knob).area;
        const int centre_x = body.x + 14; // the pointer's middle when it stands straight up
        // Only texts within 12 rows above or below the body and 20 columns to either side count as
        // its marks.
        auto near = [&](const Text& t) {
            return t.rect.y <= body.bottom() + 12 && t.rect.bottom() >= body.y - 12 &&
                   t.rect.right() >= body.x - 20 && t.rect.x <= body.right() + 20;
        };
        int zeros = 0, lows = 0, highs = 0;
        for (const Text& t : e.window.plan->texts) {
            if (!near(t))
                continue;
            if (t.text == "0") {
                ++zeros;
                EXPECT_LT(t.rect.bottom(), body.y);
                // A 5-pixel-wide "0" starting at x has its middle at x + 2, which must lie within
                // one pixel of the centre column.
                EXPECT_LE(std::abs(t.rect.x + 2 - centre_x), 1) << "the 0 is 5 pixels wide";
            } else if (t.text == e.low) {
                ++lows;
                // The end marks stand low, on either side of the centre, below the body's upper
                // half.
                EXPECT_LT(t.rect.x, centre_x - 8);
                EXPECT_GT(t.rect.y, body.y + 14);
            } else if (t.text == e.high) {
                ++highs;
                EXPECT_GT(t.rect.x, centre_x + 4);
                EXPECT_GT(t.rect.y, body.y + 14);
            }
        }
        EXPECT_EQ(zeros, 1);
        EXPECT_EQ(lows, 1);
        EXPECT_EQ(highs, 1);
    }
}

TEST(PatchArtPlan, EveryControlIsNamedRightAboveOrBelowIt) {
    struct Expected {
        const Window window;
        const char* control;
        const char* name;
    };
    const Expected expected[] = {
        {jx8p_window(), "Portamento_Time", "TIME"},
        {jx8p_window(), "Pitch_Bend_LFO", "LFO"},
        {jx8p_window(), "Pitch_Bend_Range", "RANGE"},
        {jx8p_window(), "Key_Mode(0)", "KEY MODE"},
        {jx8p_window(), "After_Touch(3)", "AFTER TOUCH"},
        {jx8p_window(), "UDTune", "UNISON DETUNE"},
        {mks70_window(), "Key_Mode(0)", "KEY MODE"},
        {mks70_window(), "UL_Balance", "A/B BALANCE"},
        {mks70_window(), "Dual_Detune", "DUAL DETUNE"},
        {mks70_window(), "AFT_Vibrato", "VIBRATO"},
        {mks70_window(), "AFT_Brilliance", "BRILLIANCE"},
        {mks70_window(), "AFT_Volume", "VOLUME"},
        {mks70_window(), "Chase_Level", "LEVEL"},
        {mks70_window(), "Chase_Time", "TIME"},
        {mks70_window(), "Chase_Mode(0)", "MODE"},
        {mks70_window(), "Chase_Play", "PLAY"},
        {mks70_window(), "Portamento", "PORTAMENTO TIME"},
        {mks70_window(), "Bend_range", "BEND RANGE"},
        {mks70_window(), "Total_Volume", "TOTAL VOLUME"},
        {mks70_window(), "Tone_Number", "TONE NUMBER"},
        {mks70_window(), "Split_Point", "SPLIT POINT"},
        {mks70_window(), "Chromatic_Shift", "SHIFT"},
        {mks70_window(), "UDTune", "DETUNE"},
        {mks70_window(), "LFO_Mod_Depth", "LFO"},
        {mks70_window(), "Key_Assign(0)", "KEY ASSIGN"},
        {mks70_window(), "Portamento_Sw", "PORTAMENTO"},
        {mks70_window(), "Bender", "BENDER"},
        {mks70_window(), "Hold", "HOLD"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.control);
        const Rect area = e.window.at(e.control).area;
        const bool named = std::any_of(
            e.window.plan->texts.begin(), e.window.plan->texts.end(), [&](const Text& t) {
                if (t.text != e.name || t.kind == Text::Mark)
                    return false;
                // The caption must overlap the control's columns and lie 1 to 30 rows above or
                // below it; marks are left out so a lever's scale cannot count as its name.
                const bool over_column = t.rect.x <= area.right() && t.rect.right() >= area.x;
                const int gap =
                    t.rect.bottom() < area.y ? area.y - t.rect.bottom() : t.rect.y - area.bottom();
                return over_column && gap > 0 && gap <= 30;
            });
        EXPECT_TRUE(named) << e.name;
    }
}

// Under the row of slider captions, these names stand on the left of what they name, on its
// rows.
TEST(PatchArtPlan, TheToneButtonsAndThePatchNameAreNamedOnTheirLeft) {
    const Window w = mks70_window();
    const struct {
        const char* control;
        const char* name;
    } expected[] = {
        {"Tone_A", "TONE"},
        {"Tone_B", "TONE"},
        {"Patch_Name", "PATCH"},
        {"Patch_Name", "NAME"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(std::string(e.control) + " " + e.name);
        const Rect area = w.at(e.control).area;
        const auto named =
            std::count_if(w.plan->texts.begin(), w.plan->texts.end(), [&](const Text& t) {
                // A caption counts only if it ends 1 to 30 pixels left of the control and stays
                // within 2 rows of its top and bottom. Patch_Name must carry both "PATCH" and
                // "NAME" in this way.
                const int gap = area.x - t.rect.right();
                return t.text == e.name && t.kind == Text::Caption && gap > 0 && gap <= 30 &&
                       t.rect.y >= area.y - 2 && t.rect.bottom() <= area.bottom() + 2;
            });
        EXPECT_EQ(named, 1);
    }
}

TEST(PatchArtPlan, LetteringStaysClearOfControlsSlotsMarksAndItself) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.title);
        const Plan& plan = *w.plan;
        // Keeps everything off the panel's outermost pixel ring.
        const Rect panel{1, 1, plan.width - 2, plan.height - 2}; // inside the edge
        std::vector<Rect> lines = plan.ticks;
        lines.insert(lines.end(), plan.rules.begin(), plan.rules.end());
        lines.insert(lines.end(), plan.dotted.begin(), plan.dotted.end());
        // Each text is checked against every later text only, so every pair is checked once.
        for (std::size_t i = 0; i < plan.texts.size(); ++i) {
            const Text& t = plan.texts[i];
            SCOPED_TRACE(describe(t));
            EXPECT_TRUE(panel.contains(t.rect));
            for (const Placed& c : w.controls)
                EXPECT_FALSE(t.rect.intersects(c.area)) << "under " << c.name;
            for (std::size_t k = i + 1; k < plan.texts.size(); ++k)
                EXPECT_FALSE(t.rect.intersects(plan.texts[k].rect)) << describe(plan.texts[k]);
            for (const Slot& s : plan.grooves)
                EXPECT_FALSE(t.rect.intersects(s.area())) << "over the slot of " << s.control;
            for (const Rect& l : lines)
                EXPECT_FALSE(t.rect.intersects(l)) << "over a line at " << l.x << "," << l.y;
            // A frame's outline runs round its edge; lettering lies wholly inside or outside.
            for (const Rect& f : plan.frames) {
                const Rect inner{f.x + 1, f.y + 1, f.w - 2, f.h - 2};
                // Lettering must lie inside the frame's one-pixel outline or touch none of the
                // frame.
                EXPECT_TRUE(inner.contains(t.rect) || !f.intersects(t.rect));
            }
        }
        // Ticks, rules and dotted lines must also stay on the panel and clear of every control.
        for (const Rect& l : lines) {
            EXPECT_TRUE(panel.contains(l));
            for (const Placed& c : w.controls)
                EXPECT_FALSE(l.intersects(c.area)) << c.name << " at " << l.x << "," << l.y;
        }
    }
}

TEST(PatchArtPlan, TheLowerBoxFramesItsControlsAndTheNameItsBox) {
    const Window w = mks70_window();
    const Plan& plan = mks70_patch_plan();
    ASSERT_EQ(plan.frames.size(), 3u);
    // The frames are read by position: the name frame second and the lower box third.
    const Rect name_frame = plan.frames[1];
    const Rect box = plan.frames[2];
    // The design's twips at 15 a pixel: the name's frame at 1725, 4125, 3195 by 345.
    EXPECT_EQ(name_frame.x, 115);
    EXPECT_EQ(name_frame.y, 275);
    EXPECT_EQ(name_frame.w, 213);
    EXPECT_EQ(name_frame.h, 23);
    EXPECT_TRUE(name_frame.contains(w.at("Patch_Name").area));
    // The lower quarter of the panel.
    EXPECT_GE(box.y, 421 * 3 / 4 - 20);
    EXPECT_LE(box.y, 421 * 3 / 4);
    const std::vector<std::string> inside = {
        "Tone_Number",   "Split_Point",   "Chromatic_Shift", "UDTune", "LFO_Mod_Depth",
        "Key_Assign(0)", "Key_Assign(6)", "Portamento_Sw",   "Bender", "Hold"};
    for (const Placed& c : w.controls) {
        // Controls not in the list must stay clear of the box, except the Key_Assign LEDs with
        // other indexes, which are checked neither way.
        const bool in = std::find(inside.begin(), inside.end(), c.name) != inside.end();
        // Listed controls must lie inside the box's outline.
        const Rect inner{box.x + 1, box.y + 1, box.w - 2, box.h - 2};
        if (in)
            EXPECT_TRUE(inner.contains(c.area)) << c.name;
        else if (c.name.rfind("Key_Assign", 0) != 0)
            EXPECT_FALSE(box.intersects(c.area)) << c.name;
    }
}

TEST(PatchArtPlan, TitlesAreLetteredSmallerThanTheEditorsToFitTheirSections) {
    // Titles use an 8-pixel bold font, captions are bold, and marks are not.
    EXPECT_EQ(font_of(Text::Title).pixel_size, 8);
    EXPECT_TRUE(font_of(Text::Title).bold);
    EXPECT_TRUE(font_of(Text::Caption).bold);
    EXPECT_FALSE(font_of(Text::Mark).bold);
    for (const Plan* plan : {&jx8p_patch_plan(), &mks70_patch_plan()})
        for (const Text& t : plan->texts)
            if (t.kind == Text::Title) {
                // Each title has its rule right under it, as wide as it.
                const bool ruled =
                    std::any_of(plan->rules.begin(), plan->rules.end(), [&](const Rect& r) {
                        // The rule starts 2 rows below the title's bottom, at the same x and with
                        // the same width.
                        return r.y == t.rect.bottom() + 2 && r.x == t.rect.x && r.w == t.rect.w;
                    });
                EXPECT_TRUE(ruled) << t.text;
            }
}
