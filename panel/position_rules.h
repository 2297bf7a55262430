// Maps between a parameter byte and what a panel control shows: the Top of a
// slider cap or lever, the lit LED of a selector, the display value of a tune
// knob. Plain functions over plain data; the redraw feeds them stored bytes.
#pragma once

#include <cstdint>

// Top of a four-position lever whose lowest stop is `bottom`: 10 pixels up
// per band of 32 bytes. A byte outside 0..127 gives 0.
int16_t four_band_top(int16_t v, int16_t bottom);

// Top of a patch lever or slider (p 0, 1, 2, 5), or index of the lit LED of a
// patch selector (p 3, 4), for patch byte v; 0 for any other p.
int16_t patch_param_pos(int16_t p, int16_t v);

// Semitones -12..+12 of a coarse-tune byte; 0 outside 0..127.
int16_t Tune_Disp(int16_t v);

// Lowest byte of the band of semitone value d; 0 for anything that is not an
// integer -12..+12 (which is also the byte of -12).
int16_t Tune_Value(double d);

// Fine-tune display -50..+50 of a byte; 0 outside 0..127.
int16_t FTune_Disp(int16_t v);

// Counter steps of the panels' key handlers: Value_Inc has no upper bound,
// Value_Dec leaves 0 alone but still lowers negative values.
template <typename T> void Value_Inc(T& v) {
    v = static_cast<T>(v + 1);
}

template <typename T> void Value_Dec(T& v) {
    if (v != 0)
        v = static_cast<T>(v - 1);
}
