// The plans of the two patch windows' backgrounds: where each dark slot, value mark, label,
// section title and frame goes, lined up with the controls, in the JX-8P panel's style. Plain
// data in pixels; the artwork code paints from it.
#pragma once

#include <string>
#include <vector>

namespace patch_art {

struct Rect {
    int x;
    int y;
    int w;
    int h;
    int right() const { return x + w - 1; }
    int bottom() const { return y + h - 1; }
    bool intersects(const Rect& o) const {
        return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
    }
    bool contains(const Rect& o) const {
        return o.x >= x && o.right() <= right() && o.y >= y && o.bottom() <= bottom();
    }
};

// A dark dotted slot in which one control moves: the column x of the control's centre and the
// rows top..bottom its centre may reach, a little inside the cap's travel so the cap hides its
// ends.
struct Slot {
    std::string control;
    int x;
    int top;
    int bottom;
    // What the slot darkens: three pixels either side of the column.
    Rect area() const { return {x - 3, top - 1, 6, bottom - top + 3}; }
};

// Lettering confined to rect, drawn left-aligned in a Mark's rect and centred in the others.
// Titles are cyan with a rule under them, captions and marks white.
struct Text {
    enum Kind { Title, Caption, Mark };
    Kind kind;
    Rect rect;
    std::string text;
};

struct Font {
    int pixel_size;
    bool bold;
};

// Both patch panels letter their titles at 8 pixels: the editor's 10 would not fit over their
// narrow sections.
Font font_of(Text::Kind kind);

struct Plan {
    int width;
    int height;
    std::vector<Slot> grooves;
    std::vector<Text> texts;
    std::vector<Rect> ticks;  // white: value marks beside the slots, brackets of the LED groups
    std::vector<Rect> rules;  // cyan: lines under the section titles
    std::vector<Rect> dotted; // white dotted lines between LED groups
    std::vector<Rect> frames; // one-pixel outlines: the panel's edge, framed boxes
};

// The JX-8P patch window, 288x169.
const Plan& jx8p_patch_plan();

// The MKS-70 patch window, 332x421.
const Plan& mks70_patch_plan();

} // namespace patch_art
