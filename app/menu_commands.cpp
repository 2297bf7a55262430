/*
 * Menu commands as free functions, each called by a menu entry of the main window. Commands that
 * replace the tone or the sequence first ask about unsaved work through tones() and seq() and go
 * on only when the work counts as saved afterwards. Open commands set fd_state().FD_Mode before
 * File_Dlg_Show, which tells the file dialog what kind of file to open. Recent-file commands take
 * a 1-based slot index.
 */
#include "app/menu_commands.h"

#include "app/main_window.h"
#include "core/app_state.h"
#include "core/editor_state.h"
#include "core/file_dialog_state.h"
#include "core/midi_input.h"
#include "core/midi_output.h"
#include "core/playback.h"
#include "core/recent_files.h"
#include "core/sequence_state.h"
#include "core/settings.h"
#include "core/tone_commands.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "core/window_reset_rules.h"
#include "dialogs/file_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/midi_setup_dialog.h"
#include "dialogs/tone_name_dialog.h"
#include "editors/patch_window.h"
#include "editors/sequence_buttons.h"
#include "oscillator/oscillator_window.h"
#include "panel/focus_marking.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "sequencer/sequence_files.h"
#include "sequencer/sequencer_window.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

void Menu_File_Seq_New_Click() {
    // Whatever the answer, New goes on only when Seq_Saved is nonzero after the question; a Yes
    // that still leaves the sequence unsaved is reported first.
    if (Seq_Ask_Save() == vbYes && seq().Seq_Saved == 0)
        MsgBox(QStringLiteral("Sequence not saved."), vbExclamation);
    if (seq().Seq_Saved == 0)
        return;
    Seq_Clear();
}

void Menu_File_Seq_Open_Click() {
    Seq_Ask_Save();
    if (seq().Seq_Saved == 0)
        return;
    // Set before the dialog opens, so that the dialog knows which kind of file it is opening.
    fd_state().FD_Mode = QStringLiteral("Open_SEQ");
    File_Dlg_Show();
}

void Menu_File_Seq_Save_Click() {
    const QString& path = seq().Seq_Path;
    // A path that is empty or only the bare extension ".seq" goes to Save As.
    if (path.isEmpty() || path == QLatin1String(".seq"))
        SEQ_SaveAs();
    else
        SEQ_Save();
}

void Menu_File_Seq_SaveAs_Click() {
    SEQ_SaveAs();
}

// No oscillator file format exists: the dialog only browses oscillator files.
void Menu_File_Osc_Open_Click() {
    auto& t = tones();
    int answer = 0;
    if (!t.Tone_Saved) {
        answer = MsgBox(QStringLiteral("Save actual TONE first?"), vbYesNoCancel + vbQuestion);
        if (answer == vbYes)
            Menu_File_Osc_SaveAs_Click();
    }
    // No keeps the tone unsaved: nothing replaces it here, and the questions at exit and before
    // another tone must still protect it.
    if (answer == vbCancel || (answer == vbYes && !t.Tone_Saved))
        return;
    fd_state().FD_Mode = QStringLiteral("Open_OSC");
    File_Dlg_Show();
}

void Menu_File_Osc_SaveAs_Click() {
    MsgBox(QStringLiteral("OSC SaveAs"));
}

void Menu_MIDI_CloseOutput_Click() {
    // A running sequence stops with its output closed; otherwise all notes are silenced, and then
    // the output is closed in both cases.
    if (seq().Seq_Running == Flag_On) {
        Seq_Playback_Stop(Seq_Output::Close);
        Draw_Editor_Start_Released();
    } else
        MIDI_All_Notes_Off();
    MIDI_Out_Close_Until_Closed();
}

void Menu_MIDI_Setup_Click() {
    // Playback stops only when the output is enabled and a sequence is running; the setup dialog
    // opens only when no other program dialog is open.
    if (midi().MIDI_Out_Enabled == 1 && seq().Seq_Running == Flag_On)
        Seq_Playback_Stop(Seq_Output::Keep_Open);
    if (app().Open_Dialog.isEmpty())
        MIDI_Setup_Open();
}

void Menu_MIDI_Osc_Click() {
    Oscillator_Show();
}

void Menu_MIDI_Seq_Click() {
    Sequencer_Show();
}

void Menu_Windows_Reset_Click() {
    if (MsgBox(QStringLiteral("Do you really want to RESET the window settings?"),
               vbYesNo + vbQuestion) != vbYes)
        return;
    if (Polvane* w = polvane_if_exists()) {
        w->showNormal();
        const Reset_Size size =
            Reset_Main_Window_Size(Windows_Version(), screen_logical_ppi(), screen_height(*w));
        // Sizes are the outer frame's; Qt sizes the client area inside it.
        const QSize outer(size.width_px, size.height_px);
        // Example: a frame 10 px wider and 30 px taller than the client area turns an outer size
        // of 800×600 into a client size of 790×570.
        w->resize(outer - (w->frameGeometry().size() - w->geometry().size()));
        // 1 twip is less than a pixel: the window goes to the screen's corner.
        w->move(1 / twips_per_pixel(), 1 / twips_per_pixel());
    }
    auto& fd = fd_state();
    // The file dialog, Patch and Sequencer positions all go to 1.
    fd.FD_Left = fd.FD_Top = 1;
    editors().Patch_Left = editors().Patch_Top = 1;
    seq().Seq_Left = seq().Seq_Top = 1;
}

void Menu_Help_About_Click() {
    Help_About_Open();
}

void Menu_Help_Howto_Click() {
    Help_Howto_Open();
}

void Menu_Help_Search_Click() {
    Help_Search_Open();
}

void Menu_File_SYX_New_Click() {
    auto& t = tones();
    if (!t.Tone_Saved) {
        // Yes runs Save As, and a Save As that does not save stops New below; No drops the edits
        // by marking the tone saved.
        if (MsgBox(QStringLiteral("Save actual TONE first?"), vbYesNo + vbQuestion) == vbYes)
            SYX_SaveAs();
        else
            t.Tone_Saved = true;
    }
    if (!t.Tone_Saved)
        return;
    // Display_Lock is on only while Tone_New runs; the new tone is then sent.
    t.Display_Lock = Flag_On;
    Tone_New();
    t.Display_Lock = 0;
    Tone_Send();
}

void Menu_Edit_Undo_Click() {
    Undo_Restore();
}

void Menu_Tone_Random_Click() {
    Tone_Random();
}

void Menu_Tone_Send_Click() {
    Synth_Select();
    Tone_Send();
}

void Menu_Tone_Name_Click() {
    TName_Open();
}

void Menu_Tone_Patch_Click() {
    const QString& synth = tones().Synth_Name;
    // Only a JX-8P opens the patch window; an MKS-70 gets a message, and any other synthesizer
    // nothing.
    if (synth == QLatin1String("JX-8P"))
        Patch_Show();
    else if (synth == QLatin1String("MKS-70"))
        MsgBox(QStringLiteral("Sorry, patch settings not available yet."), vbExclamation);
}

void Menu_Tone_Receive_Click() {
    Focus_Off();
    auto& t = tones();
    if (!t.Tone_Saved) {
        if (MsgBox(QStringLiteral("Save actual TONE first?"), vbYesNo + vbQuestion) == vbYes)
            Menu_File_SYX_SaveAs_Click();
        else
            t.Tone_Saved = true;
    }
    // Receive toggles only once the tone counts as saved.
    if (t.Tone_Saved)
        Tone_Receive_Toggle();
}

void Menu_File_SYX_Click() {
    // Runs as the File > Tone submenu opens: a running sequence stops with its output closed.
    if (seq().Seq_Running != Flag_On)
        return;
    Seq_Playback_Stop(Seq_Output::Close);
    Draw_Editor_Start_Released();
}

void Menu_File_SYX_Open_Click() {
    if (!Unsaved_Tone_Settled())
        return;
    fd_state().FD_Mode = QStringLiteral("Open_SYX");
    File_Dlg_Show();
}

void Menu_File_SYX_Save_Click() {
    const QString& path = tones().Tone_Path;
    if (path.isEmpty() || path == QLatin1String(".syx"))
        SYX_SaveAs();
    else
        SYX_Save();
}

void Menu_File_SYX_SaveAs_Click() {
    SYX_SaveAs();
}

void Menu_File_SYX_Recent_Click(int index) {
    // Indexes outside 1 to 4 and empty slots do nothing; index 1 reads Recent_Tone[0].
    if (index < 1 || index > 4)
        return;
    const QString path = recent().Recent_Tone[index - 1];
    if (path.isEmpty())
        return;
    // The loader is silent about a missing file; an entry the user chose deserves an answer, and
    // the entry goes as the list is brought up to date.
    if (!File_Exists(path)) {
        MsgBox(QStringLiteral("File not found: ") + path, vbCritical);
        Recent_Tone_Add(QString());
        return;
    }
    // As Open does: choosing an entry must not lose unsaved edits.
    if (!Unsaved_Tone_Settled())
        return;
    SYX_Load(path, QStringLiteral("Open"));
}

void Menu_File_Seq_Recent_Click(int index) {
    // Indexes outside 1 to 4 and empty slots do nothing; index 1 reads Recent_Seq[0]. MDIForm_Load
    // calls this with 1 to preload a sequence.
    if (index < 1 || index > 4)
        return;
    const QString path = recent().Recent_Seq[index - 1];
    if (path.isEmpty())
        return;
    // A gone file is said before any save question, and its entry leaves the list.
    if (!File_Exists(path)) {
        MsgBox(QStringLiteral("File not found: ") + path);
        Recent_Seq_Add(QString());
        return;
    }
    // As Open does: choosing an entry must not lose unsaved edits.
    Seq_Ask_Save();
    if (seq().Seq_Saved == 0)
        return;
    SEQ_Load(path, QStringLiteral("Open"));
}
