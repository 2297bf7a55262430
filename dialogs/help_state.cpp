/*
 * Keeps one program-wide Help_State, created on first use, and resets it to defaults.
 */
#include "dialogs/help_state.h"

Help_State& help_state() {
    static Help_State s;
    return s;
}

void help_reset() {
    help_state() = Help_State{};
}
