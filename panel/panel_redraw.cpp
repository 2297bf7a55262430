/*
 * Redraws the patch window from the stored patch bytes, but only while the window is loaded. Four
 * controls get their top from patch_param_pos. The key-mode and after-touch LEDs are all darkened
 * and then one of each is lit. The selected indices are recorded in the editor state.
 */
#include "panel/panel_redraw.h"

#include "core/tone_store.h"
#include "core/editor_state.h"
#include "panel/knob_pointers.h"
#include "panel/panel_controls.h"
#include "panel/picture_store.h"
#include "panel/position_rules.h"
#include "platform/pic_box.h"


void Patch_Redraw() {
    QWidget* patch = find_loaded_form(QStringLiteral("Patch"));
    if (!patch)
        return;
    const uint8_t* pd = tones().Patch_Data;
    auto place = [&](const char* name, int16_t p) {
        if (Pic_Box* c = find_control(patch, QString::fromLatin1(name)))
            c->setTop(patch_param_pos(p, pd[p]));
    };
    place("Pitch_Bend_Range", 0);
    place("Portamento_Time", 1);
    place("Portamento_Switch", 2);
    place("Pitch_Bend_LFO", 5);

    auto light = [&](const char* group, int index, const QPixmap& pic) {
        if (Pic_Box* c = find_control(patch, QString::fromLatin1(group), index))
            c->setPicture(pic);
    };
    // Darkening covers indices 0..5 of Key_Mode and 0..3 of After_Touch. find_control returns null
    // for an index the group lacks, so those calls do nothing.
    for (int i = 0; i <= 5; ++i) {
        if (i < 4)
            light("After_Touch", i, LED(0));
        light("Key_Mode", i, LED(0));
    }
    const int16_t key_mode = patch_param_pos(3, pd[3]);
    const int16_t after_touch = patch_param_pos(4, pd[4]);
    // patch_param_pos also serves as the LED index for parameters 3 and 4.
    light("Key_Mode", key_mode, LED(1));
    light("After_Touch", after_touch, LED(1));
    editors().Key_Mode_Index = key_mode;
    editors().After_Touch_Index = after_touch;

    Knob_Draw(QStringLiteral("kn2fp"), 10, 12, 3);
}
