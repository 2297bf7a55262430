/*
 * Switches between the two tone editor windows: the Alpha Juno one for that synthesizer, otherwise
 * the JX-8P one with its parameter controls shown again.
 */
#include "editors/synth_editors.h"

#include "core/tone_commands.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_layout.h"
#include "editors/editor_window.h"

void Show_Selected_Editor() {
    if (synth_is_juno()) {
        form<Editor>().frame()->hide();
        Editor_Hide_Controls();
        form<Editor_Juno>().frame()->show();
    } else {
        form<Editor_Juno>().frame()->hide();
        Editor_Show_Controls();
        form<Editor>().frame()->show();
    }
}
