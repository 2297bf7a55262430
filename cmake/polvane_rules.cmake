# The rules and formats: plain functions over plain data that need neither Qt nor program state.
# The program, the tests and the fuzzers all build them from this one list. Nothing here links Qt,
# and the program's include check (cmake/check_includes.cmake) fails the build on a Qt include or
# one of anything but these files in them. POLVANE_ROOT is the repository's root.
set(POLVANE_RULES_SOURCES
    core/help_topics.cpp
    core/juno_name.cpp
    core/leading_number.cpp
    core/midi_setup_rules.cpp
    core/rounding.cpp
    core/sequence_step.cpp
    core/sysex_codec.cpp
    core/syx_format.cpp
    core/tone_name_rules.cpp
    core/window_reset_rules.cpp
    dialogs/file_dialog_design.cpp
    dialogs/file_dialog_rules.cpp
    dialogs/help_demo_rules.cpp
    dialogs/help_pages.cpp
    editors/juno_envelope.cpp
    editors/jx8p_controls.cpp
    editors/juno_rules.cpp
    editors/mks70_patch_rules.cpp
    editors/patch_art_plan.cpp
    editors/patch_rules.cpp
    oscillator/oscillator_rules.cpp
    panel/jx8p_gesture_rules.cpp
    panel/knob_rules.cpp
    panel/position_rules.cpp
    panel/segment_font.cpp
    platform/profile_text.cpp
    sequencer/sequence_edit.cpp
    sequencer/sequence_file.cpp)
# The rules headers that have no source of their own.
set(POLVANE_RULES_HEADERS
    core/ascii_case.h
    core/blanks.h
    editors/control_rows.h
    platform/key_codes.h)
list(TRANSFORM POLVANE_RULES_SOURCES PREPEND ${POLVANE_ROOT}/)

add_library(polvane_rules ${POLVANE_RULES_SOURCES})
target_include_directories(polvane_rules PUBLIC ${POLVANE_ROOT})
