// The JX-8P editor's panel per synthesizer: shown and laid out for the JX-8P
// and MKS-70, its parameter controls hidden while the Alpha Juno is selected.
#pragma once

// Places the 50 controls of the layout, shows them and redraws the panel from
// the current tone. Sends nothing and leaves the saved flag alone.
void Editor_Show_Controls();

// Hides the 44 parameter controls (sliders, levers, knob bodies); the name
// box, logos, keyboard picture and sequence buttons stay as they are.
void Editor_Hide_Controls();
