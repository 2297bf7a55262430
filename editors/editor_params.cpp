// Every edit on the JX-8P editor ends here: the byte is stored, shown for two seconds and sent
// to the instrument as an individual-parameter message.
#include "core/midi_output.h"
#include "core/tone_store.h"
#include "editors/editor_window.h"
#include "editors/jx8p_controls.h"
#include "editors/name_box.h"
#include "panel/jx8p_gesture_rules.h"
#include "panel/position_rules.h"

namespace {

// What the name box shows for a parameter; empty for a lever or toggle.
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
    Show_Value(Tone_Name, value_text(p, v));
    Send_Param(p);
    t.Tone_Saved = false;
}

void Editor::Send_Param(int p) {
    const auto& t = tones();
    Send_Param_Text(jx8p::param_message_text(t.Hdr_Tone_A_IPR, p, t.Tone_Data[p]));
}
