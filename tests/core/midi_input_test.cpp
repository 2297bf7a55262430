/*
 * Tests that tone receiving stays off: the Receive menu item is hidden, and neither the menu
 * command nor the toggle opens the MIDI input or sets Receive_Mode. The fixture starts the
 * application, and its recorder of message boxes answers questions and keeps every text asked.
 */
#include "app/menu_commands.h"
#include "core/midi_input.h"
#include "core/midi_state.h"
#include "core/tone_store.h"
#include "tests/support/app_fixture.h"
#include "tests/support/main_menu.h"

#include <QAction>

namespace {

using MidiInput = App_Fixture;

TEST_F(MidiInput, TheReceiveCommandIsHiddenAndNeverStartsReceiving) {
    start();
    EXPECT_FALSE(menu_item("Menu_Tone_Receive")->isVisible());
    boxes.calls.clear();

    // With the tone already saved, triggering the command asks nothing and changes nothing.
    tones().Tone_Saved = true;
    menu_item("Menu_Tone_Receive")->trigger();
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(midi().Receive_Mode, 0);

    // An unsaved tone answered No counts as saved, so the next New or Open asks nothing.
    tones().Tone_Saved = false;
    // The recorder will answer the save question with No. The expected box has style 36 and leaves
    // Tone_Saved true, while receiving stays off and the input stays closed.
    boxes.answer(vbNo);
    Menu_Tone_Receive_Click();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "Save actual TONE first?");
    EXPECT_EQ(boxes.calls[0].style, 36);
    EXPECT_TRUE(tones().Tone_Saved);
    EXPECT_EQ(midi().Receive_Mode, 0);
    EXPECT_EQ(midi().MIDI_In_Handle, -1);
}

TEST_F(MidiInput, ClosingTheInputMarksItClosedWithoutAWord) {
    start();
    boxes.calls.clear();
    // The input was never opened, and closing it anyway must raise no box. The toggle after it
    // must not start receiving either.
    MIDI_In_Close();
    Tone_Receive_Toggle();
    EXPECT_EQ(midi().MIDI_In_Handle, -1);
    EXPECT_EQ(midi().Receive_Mode, 0);
    EXPECT_TRUE(boxes.calls.empty());
}

} // namespace
