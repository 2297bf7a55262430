#include "editors/patch_art_plan.h"

#include <initializer_list>

namespace patch_art {

namespace {

constexpr int Text_Height = 9; // an 8-pixel face: ascent 7, descent 2
constexpr int Title_Height = 10;
constexpr int Digit_Width = 5;

// Width of a row of digits, with a pixel to spare, for marks placed by their right edge.
int digits_width(const std::string& text) {
    return Digit_Width * static_cast<int>(text.size()) + 1;
}

// Which side of a cap its value marks are on.
enum class Side { Left, Right };
// Which edge of a column of numbers stands at the given x.
enum class Edge { Left, Right };
// Where a knob's end marks go: beside its lower corners, or under them.
enum class Ends { Beside, Below };

class Builder {
  public:
    Plan plan;

    Builder(int width, int height) {
        plan.width = width;
        plan.height = height;
        plan.frames.push_back({0, 0, width, height});
    }

    void title(const std::string& text, int x0, int x1, int y) {
        plan.texts.push_back({Text::Title, {x0, y, x1 - x0 + 1, Title_Height}, text});
        plan.rules.push_back({x0, y + Title_Height + 1, x1 - x0 + 1, 1});
    }

    void caption(const std::string& text, int centre, int width, int y, int height = Title_Height) {
        plan.texts.push_back({Text::Caption, {centre - width / 2, y, width, height}, text});
    }

    void mark(const std::string& text, int x, int centre_y, int width) {
        plan.texts.push_back(
            {Text::Mark, {x, centre_y - Text_Height / 2, width, Text_Height}, text});
    }

    // A mark whose right edge is fixed: digits, which the lettering draws 5 pixels apiece.
    void mark_ending(const std::string& text, int right, int centre_y) {
        const int w = digits_width(text);
        mark(text, right - w + 1, centre_y, w);
    }

    // A mark centred on a column.
    void mark_centred(const std::string& text, int centre_x, int centre_y) {
        const int w = digits_width(text);
        mark(text, centre_x - w / 2, centre_y, w);
    }

    // A slider cap of 16x16 whose Top runs from base (byte 0) up to base - 80: its slot, and a
    // value mark every eighth of the travel (a long one at each quarter) on the given side.
    void slider(const std::string& name, int left, int base, Side ticks) {
        plan.grooves.push_back({name, left + 8, base - 80 + 3, base + 16 - 3});
        for (int k = 0; k <= 8; ++k) {
            const int w = k % 2 == 0 ? 6 : 3;
            const int x = ticks == Side::Right ? left + 17 : left - 1 - w;
            plan.ticks.push_back({x, quarter_row(base, k), w, 1});
        }
    }

    // The numbers 0, 25, 50, 75, 100 at the long marks of a slider, their left or right edge
    // at x.
    void scale(int base, int x, Edge edge) {
        for (int k = 0; k <= 8; k += 2) {
            const std::string n = std::to_string(25 * k / 2);
            if (edge == Edge::Left)
                mark(n, x, quarter_row(base, k), digits_width(n));
            else
                mark_ending(n, x, quarter_row(base, k));
        }
    }

    // A lever of 16x16 with positions 10 pixels apart, lowest the Top of the first; its marks,
    // from the lowest position up, beside the slot at mark_x.
    void lever(const std::string& name, int left, int lowest,
               std::initializer_list<std::string> marks, int mark_x, int mark_width) {
        const int count = static_cast<int>(marks.size());
        plan.grooves.push_back({name, left + 8, lowest - 10 * (count - 1) + 3, lowest + 16 - 3});
        int i = 0;
        for (const std::string& m : marks)
            mark(m, mark_x, lowest - 10 * i++ + 8, mark_width);
    }

    // An ON/OFF switch: a two-position lever with its marks on the right.
    void switch_slot(const std::string& name, int left, int off_top) {
        lever(name, left, off_top, {"OFF", "ON"}, left + 18, 16);
    }

    // The marks of a knob body at left, top: 0 over the pointer's centre, the ends beside its
    // lower corners or, where knobs stand side by side, under them. A plus sign is as wide as a
    // digit and a half.
    void knob_marks(int left, int top, const std::string& low, const std::string& high, Ends ends) {
        const int centre_x = left + 14; // pointer 4 wide at Left 12
        mark_centred("0", centre_x, top - 8);
        const int high_width = digits_width(high) + Digit_Width;
        if (ends == Ends::Beside) {
            mark_ending(low, left - 2, top + 22);
            mark(high, left + 29, top + 22, high_width);
        } else {
            mark_ending(low, left + 7, top + 31);
            mark(high, left + 21, top + 31, high_width);
        }
    }

    // Labels right of a column of LEDs whose first Top is first_top, 15 pixels apart.
    void led_labels(int x, int first_top, int step, std::initializer_list<std::string> labels,
                    int width) {
        int i = 0;
        for (const std::string& l : labels)
            mark(l, x, first_top + step * i++ + 7, width);
    }

    // A bracket joining rows top..bottom at column x, opening to the left, with its number.
    void bracket(int x, int top, int bottom, const std::string& number) {
        plan.ticks.push_back({x - 3, top, 3, 1});
        plan.ticks.push_back({x, top, 1, bottom - top + 1});
        plan.ticks.push_back({x - 3, bottom, 3, 1});
        mark(number, x + 3, (top + bottom) / 2, 7);
    }

  private:
    static int quarter_row(int base, int k) { return base + 8 - 10 * k; }
};

Plan build_jx8p() {
    Builder b(288, 169);
    b.title("PORTAMENTO", 1, 63, 2);
    b.title("PITCH BEND", 66, 145, 2);
    b.title("KEY MODE", 150, 215, 2);
    b.title("AFTER TOUCH", 220, 285, 2);

    // The two sliders share one column of numbers between them.
    b.caption("TIME", 28, 28, 16);
    b.slider("Portamento_Time", 20, 108, Side::Right);
    b.caption("LFO", 94, 28, 16);
    b.slider("Pitch_Bend_LFO", 86, 108, Side::Left);
    for (int k = 0; k <= 8; k += 2)
        b.mark_centred(std::to_string(25 * k / 2), 61, 116 - 10 * k);
    b.switch_slot("Portamento_Switch", 20, 143);

    b.caption("RANGE", 125, 34, 16);
    b.lever("Pitch_Bend_Range", 117, 58, {"2", "3", "4", "7"}, 135, 6);

    b.led_labels(169, 17, 15, {"POLY", "UNISON", "SOLO", "POLY", "UNISON", "SOLO"}, 33);
    b.plan.dotted.push_back({152, 61, 63, 1});
    b.bracket(205, 19, 58, "1");
    b.bracket(205, 64, 103, "2");

    b.led_labels(239, 17, 15, {"VOLUME", "BRILLIANCE", "VIBRATO", "OFF"}, 48);

    b.title("UNISON DETUNE", 137, 212, 107);
    b.knob_marks(161, 133, "-50", "+50", Ends::Beside);
    return b.plan;
}

Plan build_mks70() {
    Builder b(332, 421);

    b.title("KEY MODE", 2, 63, 2);
    b.led_labels(24, 23, 15, {"DUAL", "SPLIT", "A WHOLE", "B WHOLE", "X-FADE", "T-FADE"}, 38);

    b.knob_marks(76, 29, "-50", "+50", Ends::Below);
    // Beside the B WHOLE label: set to the right, so the two do not read as one name.
    b.caption("A/B BALANCE", 100, 61, 66);
    b.knob_marks(76, 91, "-50", "+50", Ends::Below);
    b.caption("DUAL DETUNE", 90, 64, 128);

    b.title("AFTER TOUCH", 136, 262, 2);
    b.slider("AFT_Vibrato", 143, 103, Side::Right);
    b.slider("AFT_Brilliance", 182, 103, Side::Right);
    b.slider("AFT_Volume", 221, 103, Side::Right);
    b.scale(103, 245, Edge::Left);
    // Three captions do not fit side by side under sliders 39 pixels apart: the middle one
    // sits a row lower.
    b.caption("VIBRATO", 151, 40, 121);
    b.caption("BRILLIANCE", 190, 54, 131);
    b.caption("VOLUME", 229, 41, 121);

    b.title("CHASE", 2, 125, 140);
    b.slider("Chase_Level", 8, 235, Side::Right);
    b.scale(235, 31, Edge::Left);
    b.slider("Chase_Time", 47, 235, Side::Right);
    b.led_labels(103, 159, 15, {"A-B", "A-B-B-", "A-B-A-"}, 26);
    b.caption("MODE", 93, 28, 205);
    b.switch_slot("Chase_Play", 85, 235);
    b.caption("LEVEL", 16, 29, 253);
    b.caption("TIME", 55, 24, 253);
    b.caption("PLAY", 93, 24, 253);

    b.slider("Portamento", 165, 236, Side::Left);
    b.scale(236, 156, Edge::Right);
    b.caption("PORTAMENTO TIME", 173, 88, 254);
    b.lever("Bend_range", 221, 196, {"2", "3", "4", "7", "12"}, 239, 11);
    b.caption("BEND RANGE", 229, 61, 214);
    b.slider("Total_Volume", 276, 236, Side::Right);
    b.scale(236, 300, Edge::Left);
    b.caption("TOTAL VOLUME", 284, 71, 254);

    // Right under the captions of the sliders, these two would read as their second lines:
    // they stand on the left of what they name, on its row.
    b.caption("TONE", 17, 26, 282);
    b.caption("PATCH", 97, 30, 277, Text_Height);
    b.caption("NAME", 97, 28, 286, Text_Height);
    b.plan.frames.push_back({115, 275, 213, 23});

    // The framed box of the lower quarter.
    b.plan.frames.push_back({2, 301, 328, 119});
    b.caption("TONE NUMBER", 44, 68, 320);
    b.caption("SPLIT POINT", 44, 58, 372);
    // Two knobs 54 pixels apart: their names take two lines each.
    b.caption("CHROMATIC", 125, 56, 303, Text_Height);
    b.caption("SHIFT", 125, 28, 312, Text_Height);
    b.knob_marks(111, 335, "-24", "+24", Ends::Below);
    b.caption("UNISON", 179, 40, 303, Text_Height);
    b.caption("DETUNE", 179, 40, 312, Text_Height);
    b.knob_marks(165, 335, "-50", "+50", Ends::Below);
    b.caption("LFO", 219, 21, 306);
    b.slider("LFO_Mod_Depth", 211, 397, Side::Right);
    b.scale(397, 235, Edge::Left);
    b.caption("KEY ASSIGN", 287, 56, 306);
    b.led_labels(272, 322, 15, {"POLY", "UNISON", "SOLO", "POLY", "UNISON", "SOLO"}, 33);
    b.plan.dotted.push_back({255, 366, 64, 1});
    b.bracket(308, 324, 363, "1");
    b.bracket(308, 369, 408, "2");
    b.switch_slot("Portamento_Sw", 84, 393);
    b.switch_slot("Bender", 128, 393);
    b.switch_slot("Hold", 169, 393);
    // PORTAMENTO is wider than the 44 pixels between the switches: it leans left, under the
    // free space beside the split-point list.
    b.caption("PORTAMENTO", 81, 63, 409);
    b.caption("BENDER", 136, 37, 409);
    b.caption("HOLD", 177, 25, 409);
    return b.plan;
}

} // namespace

Font font_of(Text::Kind kind) {
    return {8, kind != Text::Mark};
}

const Plan& jx8p_patch_plan() {
    static const Plan plan = build_jx8p();
    return plan;
}

const Plan& mks70_patch_plan() {
    static const Plan plan = build_mks70();
    return plan;
}

} // namespace patch_art
