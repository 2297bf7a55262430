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
    rec->events.clear();
}

void Panel_Window_Fixture::focused_key(Pic_Box* c, Qt::Key k, Qt::KeyboardModifiers m) {
    c->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(c, k, m);
}

std::vector<Bytes> Panel_Window_Fixture::sent() {
    auto s = rec->sent();
    rec->events.clear();
    return s;
}

Bytes patch_message(int p, int v, int channel_nibble) {
    return {0xF0,
            0x41,
            0x36,
            static_cast<uint8_t>(channel_nibble),
            0x21,
            0x30,
            0x01,
            static_cast<uint8_t>(p),
            static_cast<uint8_t>(v),
            0xF7};
}

bool shows(const Pic_Box* c, const QPixmap& picture) {
    return c->Picture().cacheKey() == picture.cacheKey();
}
