// Every edit on the JX-8P editor ends here: the byte is stored, shown for two seconds and sent
// to the instrument as an individual-parameter message.
#include "core/midi_output.h"
#include "core/sysex_codec.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "editors/editor_window.h"
#include "panel/jx8p_gesture_rules.h"
#include "panel/position_rules.h"

#include <QLineEdit>

namespace {

// What the name box shows for a parameter, or nothing for a lever or toggle.
QString value_text(int p, int v) {
    switch (jx8p::display_class(p)) {
    case jx8p::Display_Class::Level:
        return QString::number(jx8p::level_display(v));
    case jx8p::Display_Class::Coarse_Tune:
        return QString::number(Tune_Disp(static_cast<int16_t>(v)));
    case jx8p::Display_Class::Fine_Tune:
        return QString::number(FTune_Disp(static_cast<int16_t>(v)));
    case jx8p::Display_Class::None:
        break;
    }
    return {};
}

} // namespace

void Editor::Set_Param(int p, int v) {
    auto& t = tones();
    t.Tone_Data[p] = static_cast<uint8_t>(v);
    if (t.Display_Lock == 0) {
        if (jx8p::display_class(p) != jx8p::Display_Class::None)
            Tone_Name->setText(value_text(p, v));
        Timer_Display_Restart();
    }
    Send_Param(p);
    t.Tone_Saved = false;
}

void Editor::Send_Param(int p) {
    if (tones().Autosend != 1 || midi().MIDI_Out_Enabled != 1)
        return;
    auto& t = tones();
    t.SysEx_Text = jx8p::param_message_text(t.Hdr_Tone_A_IPR, p, t.Tone_Data[p]);
    MIDI_Send_SysEx(Hex_To_Bytes(t.SysEx_Text));
}
