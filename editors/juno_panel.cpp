#include "editors/juno_panel.h"

#include "core/juno_name.h"
#include "core/tone_store.h"
#include "editors/editor_juno_window.h"

#include <QLineEdit>

void Juno_Update_Panel() {
    auto& t = tones();
    t.Tone_Name_Text = QString::fromStdString(juno_name_text(t.Juno_Data + 36, 10));
    form<Editor_Juno>().Tone_Name->setText(t.Tone_Name_Text);
}
