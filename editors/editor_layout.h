// The JX-8P editor's own set-up: its pictures, the places of its controls and the redraw of the
// whole panel from the tone. Shown and laid out for the JX-8P and MKS-70, its parameter controls
// hidden while the Alpha Juno is selected.
#pragma once

#include "editors/editor_window.h"

// Dresses the JX-8P editor when it loads: store pictures for its controls, pixel geometry.
void Editor_Pics();

// Lays out the JX-8P editor from `Tone_Data`: its name box, its 41 levers and sliders and its
// three knob pointers. Sends nothing, no byte and no saved flag changes.
void Editor_Redraw();

// Places a knob's pointer from the byte it shows and leaves its display value in `Knob_Disp`.
void Editor_Knob_Draw(const Editor::Param_Control& knob);

// Places the 50 controls of the layout, shows them and redraws the panel from
// the current tone. Sends nothing and leaves the saved flag alone.
void Editor_Show_Controls();

// Hides the 44 parameter controls (sliders, levers, knob bodies); the name
// box, logos, keyboard picture and sequence buttons stay as they are.
void Editor_Hide_Controls();
