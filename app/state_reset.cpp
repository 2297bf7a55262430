/*
 * Returns the program-wide state to its start by calling one reset function per state area in
 * turn, then routes MIDI output to the recorder and clears the message-box presenter and screen
 * PPI override that a test or benchmark may have set.
 */
#include "app/state_reset.h"

#include "core/app_state.h"
#include "core/editor_state.h"
#include "core/file_dialog_state.h"
#include "core/midi_state.h"
#include "core/playback.h"
#include "core/recent_files.h"
#include "core/sequence_state.h"
#include "core/settings.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "dialogs/help_state.h"
#include "oscillator/oscillator_playback.h"
#include "panel/panel_state.h"
#include "platform/midi_recorder.h"
#include "platform/msgbox.h"
#include "platform/screen.h"

void reset_all_state() {
    app_reset();
    midi_reset();
    // No test reaches a real MIDI port unless it installs the real backend itself.
    platform::midi_use_recorder();
    tones_reset();
    recent_reset();
    settings_reset();
    fd_reset();
    help_reset();
    seq_reset();
    osc_reset();
    editors_reset();
    panel_reset();
    playback_reset();
    value_display_reset();
    // Replaces any installed presenter, such as the startup benchmark's answering one, with an
    // empty one.
    set_msgbox_presenter({});
    set_screen_ppi_override(0);
}
