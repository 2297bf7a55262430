/*
 * Carries out the File > Sequence, File > Oscillator, MIDI, Windows and Help commands and connects
 * them to the main window's actions. The commands read and change program-wide state through
 * seq(), tones(), midi(), fd_state() and editors(). File commands offer to save first, then set
 * FD_Mode before File_Dlg_Show. The Windows menu's window entries are rebuilt each time it is
 * about to show.
 */
#include "core/menu_commands.h"

#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/main_window.h"
#include "core/midi_input.h"
#include "core/midi_output.h"
#include "core/midi_setup_dialog.h"
#include "core/pending_services.h"
#include "core/playback.h"
#include "core/sequence_state.h"
#include "core/settings.h"
#include "core/tone_name_dialog.h"
#include "core/tone_store.h"
#include "core/window_reset_rules.h"
#include "dialogs/file_dialog.h"
#include "dialogs/file_dialog_state.h"
#include "editors/editor_state.h"
#include "editors/editor_window.h"
#include "editors/sequence_buttons.h"
#include "panel/picture_store.h"
#include "platform/msgbox.h"
#include "platform/pic_box.h"
#include "platform/screen.h"
#include "sequencer/sequence_files.h"
#include "sequencer/sequencer_window.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

// A Yes answer that still leaves Seq_Saved at 0 gets a warning. Whatever the answer, the sequence
// is cleared only once Seq_Saved is nonzero.
void Menu_File_Seq_New_Click() {
    if (Seq_Ask_Save() == vbYes && seq().Seq_Saved == 0)
        MsgBox(QStringLiteral("Sequence not saved."), 48);
    if (seq().Seq_Saved == 0)
        return;
    Seq_Clear();
}

void Menu_File_Seq_Open_Click() {
    Seq_Ask_Save();
    if (seq().Seq_Saved == 0)
        return;
    fd_state().FD_Mode = QStringLiteral("Open_SEQ");
    File_Dlg_Show();
}

void Menu_File_Seq_Save_Click() {
    // An empty path or the bare ".seq" has no file name yet, so Save As asks for one.
    const QString& path = seq().Seq_Path;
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
    // Only an unsaved tone asks. No marks the tone saved so the dialog opens, Cancel opens
    // nothing, and Yes opens it only if Tone_Saved has become true.
    if (!t.Tone_Saved) {
        answer = MsgBox(QStringLiteral("Save actual TONE first?"), 35);
        if (answer == vbNo)
            t.Tone_Saved = true;
        else if (answer == vbYes)
            Menu_File_Osc_SaveAs_Click();
    }
    if (t.Tone_Saved && answer != vbCancel) {
        fd_state().FD_Mode = QStringLiteral("Open_OSC");
        File_Dlg_Show();
    }
}

void Menu_File_Osc_SaveAs_Click() {
    MsgBox(QStringLiteral("OSC SaveAs"));
}

void Menu_MIDI_CloseOutput_Click() {
    // A running sequence is stopped with Seq_Output::Close; otherwise all notes are switched off.
    // Either way the output is closed afterwards.
    if (seq().Seq_Running == 255) {
        Seq_Stop(Seq_Output::Close);
        Draw_Editor_Start_Released();
    } else
        MIDI_All_Notes_Off();
    MIDI_Out_Close_Until_Closed();
}

void Menu_MIDI_Setup_Click() {
    // The sequence is stopped with its output kept open only when output is enabled, and setup
    // opens only while no other dialog of the program's own is open.
    if (midi().MIDI_Out_Enabled == 1 && seq().Seq_Running == 255)
        Seq_Stop(Seq_Output::Keep_Open);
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
    if (MsgBox(QStringLiteral("Do you really want to RESET the window settings?"), 36) != vbYes)
        return;
    Polvane& w = polvane();
    w.showNormal();
    const Reset_Size size =
        Reset_Main_Window_Size(Windows_Version(), screen_logical_ppi(), screen_height(w));
    // Sizes are the outer frame's; Qt sizes the client area inside it.
    const QSize outer(size.width_px, size.height_px);
    // The frame margins are subtracted: an outer size 800 wide with 8 pixels of frame on each side
    // gives a client width of 784.
    w.resize(outer - (w.frameGeometry().size() - w.geometry().size()));
    // 1 twip is less than a pixel: the window goes to the screen's corner.
    w.move(1 / twips_per_pixel(), 1 / twips_per_pixel());
    auto& fd = fd_state();
    // The file dialog, patch and sequencer positions go to 1 twip as well.
    fd.FD_Left = fd.FD_Top = 1;
    editors().Patch_Left = editors().Patch_Top = 1;
    seq().Seq_Left = seq().Seq_Top = 1;
}

void Menu_Windows_List() {
    Polvane& w = polvane();
    QMenu* menu = w.Menu_Windows;
    // Entries from a previous showing, found by their object name, are removed before the list is
    // built again.
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("Menu_Windows_List"))
            delete a;
    int n = 0;
    for (QMdiSubWindow* sub : w.mdi->subWindowList()) {
        const QString title = sub->windowTitle();
        // Hidden and untitled windows are skipped, so the numbering counts only listed ones and
        // the separator comes only before the first.
        if (sub->isHidden() || title.isEmpty())
            continue;
        if (n == 0)
            menu->addSeparator()->setObjectName(QStringLiteral("Menu_Windows_List"));
        // A title holding a file's path shows its "&" as it is, not as an access key.
        QAction* a = menu->addAction(QStringLiteral("&%1 ").arg(++n) +
                                     QString(title).replace(QLatin1Char('&'), "&&"));
        a->setObjectName(QStringLiteral("Menu_Windows_List"));
        a->setCheckable(true);
        a->setChecked(sub == w.mdi->activeSubWindow());
        // QPointer makes an entry chosen after its window has closed do nothing.
        QObject::connect(a, &QAction::triggered, &w, [sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub && sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
        });
    }
}

void Menu_Help_About_Click() {
    Help_Open(QStringLiteral("About"));
}

void Menu_Help_Howto_Click() {
    Help_Open(QStringLiteral("Howto"));
}

void Menu_Help_Search_Click() {
    Help_Open(QStringLiteral("Search"));
}

void Connect_Menu_Commands(Polvane& w) {
    // The main window is each connection's context, so the connections end when it is destroyed.
    auto on = [&w](QAction* a, void (*command)()) {
        QObject::connect(a, &QAction::triggered, &w, [command] { command(); });
    };
    on(w.Menu_File_Seq_New, Menu_File_Seq_New_Click);
    on(w.Menu_File_Seq_Open, Menu_File_Seq_Open_Click);
    on(w.Menu_File_Seq_Save, Menu_File_Seq_Save_Click);
    on(w.Menu_File_Seq_SaveAs, Menu_File_Seq_SaveAs_Click);
    on(w.Menu_File_Osc_Open, Menu_File_Osc_Open_Click);
    on(w.Menu_File_Osc_SaveAs, Menu_File_Osc_SaveAs_Click);
    on(w.Menu_MIDI_CloseOutput, Menu_MIDI_CloseOutput_Click);
    on(w.Menu_MIDI_Setup, Menu_MIDI_Setup_Click);
    on(w.Menu_MIDI_Osc, Menu_MIDI_Osc_Click);
    on(w.Menu_MIDI_Seq, Menu_MIDI_Seq_Click);
    on(w.Menu_Windows_Reset, Menu_Windows_Reset_Click);
    on(w.Menu_Help_About, Menu_Help_About_Click);
    on(w.Menu_Help_Howto, Menu_Help_Howto_Click);
    on(w.Menu_Help_Search, Menu_Help_Search_Click);
    on(w.Menu_Tone_Receive, Menu_Tone_Receive_Click);
    on(w.Menu_Tone_Name, Menu_Tone_Name_Click);
    QObject::connect(w.Menu_Windows, &QMenu::aboutToShow, &w, [] { Menu_Windows_List(); });
    // The four recent-file entries pass 1..4 for indexes 0..3.
    for (int i = 0; i < 4; ++i)
        QObject::connect(w.Menu_File_Seq_N[i], &QAction::triggered, &w,
                         [i] { Menu_File_Seq_Recent_Click(i + 1); });
}
