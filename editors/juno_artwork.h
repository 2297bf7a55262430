// The Alpha Juno editor's own artwork: its 528x456 background, drawn from a plan of slots,
// scale marks and lettering that lines up with the controls at every value, and its logo.
#pragma once

#include "panel/editor_artwork.h"

#include <array>

class Editor_Juno;

const Art_Plan& Juno_Art_Plan();
const QPixmap& Juno_Background();
const QPixmap& Juno_Polvane_Logo(); // 110x50

// Four caps with no parameter and no handlers, drawn as a legend of the panel's two kinds of
// control under the name box: two slider caps ("bm") and two lever caps ("bl").
struct Juno_Furniture {
    const char* name;
    const char* tag;
    int left;
    int top;
};
const std::array<Juno_Furniture, 4>& juno_furniture();

// Dresses the window when it loads: store pictures for its parameter controls, keyboard and
// sequence buttons, and the places of the controls that never move.
void Juno_Pics(Editor_Juno& window);
