/*
 * Starts the program on the MIDI recorder with output and automatic sending on, then shows the
 * main window and makes it active.
 */
#include "tests/support/panel_window_fixture.h"

#include "app/main_window.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "platform/pic_box.h"

#include <QTest>

void Panel_Window_Fixture::SetUp() {
    App_Fixture::SetUp();
    rec = &platform::midi_use_recorder();
    start();
    midi().MIDI_Out_Enabled = 1;
    tones().Autosend = 1;
    Synth_Select();
    Polvane& main = polvane();
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Cleared last, so messages from start-up and Synth_Select never reach a test.
    rec->events.clear();
}

void Panel_Window_Fixture::focused_key(Pic_Box* c, Qt::Key k, Qt::KeyboardModifiers m) {
    c->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(c, k, m);
}

// Each call hands over the messages recorded so far and clears them.
std::vector<Bytes> Panel_Window_Fixture::sent() {
    auto s = rec->sent();
    rec->events.clear();
    return s;
}

bool shows(const Pic_Box* c, const QPixmap& picture) {
    // Compares cache keys, so only that very pixmap or a shared copy matches, not one that merely
    // looks equal.
    return c->Picture().cacheKey() == picture.cacheKey();
}
