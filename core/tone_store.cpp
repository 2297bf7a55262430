/*
 * Owns the single Tone_Store; tones_reset restores its defaults.
 */
#include "core/tone_store.h"

namespace {
Tone_Store store;
}

Tone_Store& tones() {
    return store;
}
void tones_reset() {
    store = Tone_Store{};
}
