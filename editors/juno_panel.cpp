/*
 * Places every parameter control of the Alpha Juno window from its stored byte, by the lever or
 * slider rule, then decodes the ten name bytes from byte 36 into the name box.
 */
#include "editors/juno_panel.h"

#include "core/juno_name.h"
#include "core/tone_store.h"
#include "editors/editor_juno_window.h"
#include "platform/pic_box.h"

#include <QLineEdit>

void Juno_Update_Panel() {
    auto& t = tones();
    Editor_Juno& w = form<Editor_Juno>();
    for (const Editor_Juno::Param_Control& row : w.parameter_table()) {
        const int p = row.rule->p;
        row.control->setTop(row.rule->kind == juno::Kind::Lever
                                ? Juno_Switch_Top(p, t.Juno_Data[p])
                                : Juno_Slider_Top(p, t.Juno_Data[p]));
    }
    // The decoded text is kept in the tone store as well as shown.
    t.Tone_Name_Text = QString::fromStdString(juno_name_text(t.Juno_Data + 36, 10));
    w.Tone_Name->setText(t.Tone_Name_Text);
}
