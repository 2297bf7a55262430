/*
 * Builds the main window: an MDI area, six menus whose entries call free command functions, and
 * handlers for the notifier's signals, through which the rest of the program changes menu states,
 * the caption and the modal scheme. One instance lives in a guarded pointer that polvane() fills
 * on first use and the constructor also sets. After construction, main calls MDIForm_Load; closing
 * goes through closeEvent, which asks MDIForm_QueryUnload whether to cancel and then runs
 * MDIForm_Unload, after which is_unloaded() is true. Dialog_Began stores the marked control and
 * the active child window, and Dialog_Ended restores them and hands the keys back through
 * Keys_Back.
 */
#include "app/main_window.h"

#include "app/menu_commands.h"
#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/editor_state.h"
#include "core/midi_devices.h"
#include "core/midi_output.h"
#include "core/notifier.h"
#include "core/playback.h"
#include "core/recent_files.h"
#include "core/sequence_state.h"
#include "core/settings.h"
#include "core/tone_commands.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "dialogs/file_dialog.h"
#include "dialogs/midi_setup_dialog.h"
#include "dialogs/tone_name_dialog.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "panel/display_font.h"
#include "panel/focus_marking.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/panel_style.h"
#include "platform/msgbox.h"
#include "platform/pic_box.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/vb_timer.h"
#include "sequencer/sequence_files.h"
#include "sequencer/sequence_playback.h"
#include "sequencer/sequencer_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>

namespace {
// A QPointer clears itself when the window is deleted (WA_DeleteOnClose), so polvane_if_exists
// returns null afterwards and polvane() would build a new window.
QPointer<Polvane> instance;

// The patch and sequencer windows are found by their class; a window on its way out no longer
// counts.
QWidget* loaded_window(const char* class_name) {
    // Scans every widget in the application and compares the exact meta-object class name, so a
    // subclass with another class name is not found; the first match that is either not a Form or
    // a loaded Form wins.
    for (QWidget* w : QApplication::allWidgets()) {
        if (qstrcmp(w->metaObject()->className(), class_name) != 0)
            continue;
        if (auto* f = qobject_cast<Form*>(w); f && !f->is_loaded())
            continue;
        return w;
    }
    return nullptr;
}

// A window is switched at its MDI frame: a click on a frame that is still enabled would bring
// the disabled window up over the open dialog, out of the user's reach.
void set_enabled(QWidget* w, bool enabled) {
    // A widget that is not a Form has no frame: only the widget itself changes.
    if (auto* f = qobject_cast<Form*>(w))
        f->frame()->setEnabled(enabled);
    w->setEnabled(enabled);
}

// Does nothing when no loaded window of that class is found.
void set_window_enabled(const char* class_name, bool enabled) {
    if (QWidget* w = loaded_window(class_name))
        set_enabled(w, enabled);
}

// Adds an entry with its caption, object name and shortcut; the default empty key sequence leaves
// the entry without a shortcut.
QAction* item(QMenu* menu, const char* name, const QString& caption,
              const QKeySequence& shortcut = {}) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    return a;
}

// The returned separator is kept where it must be hidden and shown later; the others are only
// named.
QAction* separator(QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
}
} // namespace

// The constructor also stores itself in instance, so both assignments point to the same window.
Polvane& polvane() {
    if (!instance)
        instance = new Polvane();
    return *instance;
}

// Null before the first polvane() call and after the window is deleted.
Polvane* polvane_if_exists() {
    return instance.data();
}

Polvane::Polvane() {
    instance = this;
    setAttribute(Qt::WA_DeleteOnClose);
    mdi = new QMdiArea(this);
    mdi->setBackground(panel_style::Panel_Grey);
    // Clicks on the empty MDI background reach eventFilter, which passes them to MDIForm_Click.
    mdi->viewport()->installEventFilter(this);
    // The old MDI frame could be made smaller than its children (they scroll), as the
    // default sizes of Windows > Reset Settings need.
    mdi->setMinimumSize(1, 1);
    // A closed dialog hands the front back to the window that had it, not to the first one made,
    // which would bury the Sequencer under the editor after every dialog.
    mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(mdi);
    set_mdi_host(mdi);
    app().Main_Window = this;
    // build_menus must come before connect_menu_commands and the loop below: both read the menu
    // and action pointers it sets, which hold no value until then.
    build_menus();
    connect_menu_commands();
    follow_notifier();
    // Key presses, key releases and mouse releases on the menu bar each queue the idle-menu-bar
    // check in eventFilter.
    menuBar()->installEventFilter(this);
    // Closing any of the six menus can leave the keys on the bar, so each one queues the same
    // check.
    for (QMenu* m : {Menu_File, Menu_Edit, Menu_Tone, Menu_MIDI, Menu_Windows, Menu_Help})
        connect(m, &QMenu::aboutToHide, this, &Polvane::Keys_Off_Idle_Menu_Bar_Later);
    // A dialog of Qt's own (a message box) gives the keys back to the menu bar that had them.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Only focus landing on the menu bar itself queues the check; focus moving anywhere else
        // is ignored.
        if (now && now == menuBar())
            Keys_Off_Idle_Menu_Bar_Later();
    });
    // Each tick of the sequence timer runs Seq_Tmr_Timer; the destructor switches this timer off.
    Seq_Tmr().onTick = [] { Seq_Tmr_Timer(); };
}

// The program's clocks show what this window holds: they end with it.
Polvane::~Polvane() {
    // The widgets going down with the window move the focus: nothing of this window may hear it.
    disconnect(qApp, nullptr, this, nullptr);
    Seq_Tmr().setEnabled(false);
    Timer_Display().setEnabled(false);
}

void Polvane::build_menus() {
    QMenuBar* bar = menuBar();
    // The bar's order is File, Edit, MIDI, Tone, Windows, Help: MIDI comes before Tone.
    Menu_File = bar->addMenu(QStringLiteral("&File"));
    Menu_File->setObjectName(QStringLiteral("Menu_File"));
    Menu_File_SYX = Menu_File->addMenu(QStringLiteral("&Tone"));
    Menu_File_SYX->setObjectName(QStringLiteral("Menu_File_SYX"));
    Menu_File_SYX_New = item(Menu_File_SYX, "Menu_File_SYX_New", "&New", QKeySequence("Ctrl+N"));
    Menu_File_SYX_Open =
        item(Menu_File_SYX, "Menu_File_SYX_Open", "&Open...", QKeySequence("Ctrl+O"));
    Menu_File_SYX_Save = item(Menu_File_SYX, "Menu_File_SYX_Save", "&Save", QKeySequence("Ctrl+S"));
    Menu_File_SYX_SaveAs = item(Menu_File_SYX, "Menu_File_SYX_SaveAs", "Save &as...");
    Menu_File_SYX_Trenn_1 = separator(Menu_File_SYX, "Menu_File_SYX_Trenn_1");
    // The separator and the four recent slots start hidden; Recent_Menu_Update shows them once
    // slots are full.
    Menu_File_SYX_Trenn_1->setVisible(false);
    for (int i = 0; i < 4; ++i) {
        // item takes a fixed name, so each slot is made unnamed and then named Menu_File_SYX_1 to
        // Menu_File_SYX_4.
        Menu_File_SYX_N[i] = item(Menu_File_SYX, "", QString());
        Menu_File_SYX_N[i]->setObjectName(QStringLiteral("Menu_File_SYX_%1").arg(i + 1));
        Menu_File_SYX_N[i]->setVisible(false);
    }
    Menu_File_Seq = Menu_File->addMenu(QStringLiteral("Se&quence"));
    Menu_File_Seq->setObjectName(QStringLiteral("Menu_File_Seq"));
    Menu_File_Seq_New = item(Menu_File_Seq, "Menu_File_Seq_New", "&New");
    Menu_File_Seq_Open = item(Menu_File_Seq, "Menu_File_Seq_Open", "&Open...");
    Menu_File_Seq_Save = item(Menu_File_Seq, "Menu_File_Seq_Save", "&Save");
    Menu_File_Seq_SaveAs = item(Menu_File_Seq, "Menu_File_Seq_SaveAs", "Save &as...");
    Menu_File_Seq_Trenn_1 = separator(Menu_File_Seq, "Menu_File_Seq_Trenn_1");
    Menu_File_Seq_Trenn_1->setVisible(false);
    for (int i = 0; i < 4; ++i) {
        Menu_File_Seq_N[i] = item(Menu_File_Seq, "", QString());
        Menu_File_Seq_N[i]->setObjectName(QStringLiteral("Menu_File_Seq_%1").arg(i + 1));
        Menu_File_Seq_N[i]->setVisible(false);
    }
    Menu_File_Osc = Menu_File->addMenu(QStringLiteral("&Oscillator"));
    Menu_File_Osc->setObjectName(QStringLiteral("Menu_File_Osc"));
    Menu_File_Osc_Open = item(Menu_File_Osc, "Menu_File_Osc_Open", "&Open...");
    Menu_File_Osc_SaveAs = item(Menu_File_Osc, "Menu_File_Osc_SaveAs", "Save &as...");
    separator(Menu_File, "Menu_File_Trenn_2");
    // Ctrl+X is Exit here; further down, Ctrl+C closes the MIDI output and Ctrl+V is Tone >
    // Receive.
    Menu_File_Exit = item(Menu_File, "Menu_File_Exit", "E&xit", QKeySequence("Ctrl+X"));

    Menu_Edit = bar->addMenu(QStringLiteral("&Edit"));
    Menu_Edit->setObjectName(QStringLiteral("Menu_Edit"));
    Menu_Edit_Undo = item(Menu_Edit, "Menu_Edit_Undo", "&Undo", QKeySequence("Ctrl+Z"));

    Menu_MIDI = bar->addMenu(QStringLiteral("&MIDI"));
    Menu_MIDI->setObjectName(QStringLiteral("Menu_MIDI"));
    Menu_MIDI_CloseOutput =
        item(Menu_MIDI, "Menu_MIDI_CloseOutput", "&Close MIDI Output", QKeySequence("Ctrl+C"));
    Menu_MIDI_Setup = item(Menu_MIDI, "Menu_MIDI_Setup", "&Setup...");
    separator(Menu_MIDI, "Menu_MIDI_Trenn");
    Menu_MIDI_Osc = item(Menu_MIDI, "Menu_MIDI_Osc", "Osc&illator...", QKeySequence("Ctrl+I"));
    Menu_MIDI_Seq = item(Menu_MIDI, "Menu_MIDI_Seq", "Seq&uencer...", QKeySequence("Ctrl+U"));
    Menu_MIDI_Seq_Load = item(Menu_MIDI, "Menu_MIDI_Seq_Load", "Preload Sequence");
    Menu_MIDI_Seq_Load->setCheckable(true);

    Menu_Tone = bar->addMenu(QStringLiteral("&Tone"));
    Menu_Tone->setObjectName(QStringLiteral("Menu_Tone"));
    Menu_Tone_Name = item(Menu_Tone, "Menu_Tone_Name", "&Name...");
    Menu_Tone_Patch = item(Menu_Tone, "Menu_Tone_Patch", "&Patch...", QKeySequence("Ctrl+P"));
    separator(Menu_Tone, "Menu_Tone_Trenn1");
    Menu_Tone_Random = item(Menu_Tone, "Menu_Tone_Random", "&Random", QKeySequence("Ctrl+R"));
    separator(Menu_Tone, "Menu_Tone_Trenn2");
    Menu_Tone_Receive = item(Menu_Tone, "Menu_Tone_Receive", "Recei&ve ", QKeySequence("Ctrl+V"));
    // Receive is built hidden; only its enabled state is switched in this file.
    Menu_Tone_Receive->setVisible(false);
    Menu_Tone_Send = item(Menu_Tone, "Menu_Tone_Send", "Sen&d", QKeySequence("Ctrl+T"));

    Menu_Windows = bar->addMenu(QStringLiteral("&Windows"));
    Menu_Windows->setObjectName(QStringLiteral("Menu_Windows"));
    Menu_Windows_SavePos = item(Menu_Windows, "Menu_Windows_SavePos", "&Save Positions");
    Menu_Windows_SavePos->setCheckable(true);
    Menu_Windows_Reset = item(Menu_Windows, "Menu_Windows_Reset", "&Reset Settings...");

    Menu_Help = bar->addMenu(QStringLiteral("&Help"));
    Menu_Help->setObjectName(QStringLiteral("Menu_Help"));
    Menu_Help_Howto = item(Menu_Help, "Menu_Help_Howto", "&How to use Polvane...");
    Menu_Help_Search = item(Menu_Help, "Menu_Help_Search", "&Search...", QKeySequence("F1"));
    separator(Menu_Help, "Menu_Help_Trenn");
    Menu_Help_About = item(Menu_Help, "Menu_Help_About", "&About...");

    // These run before connect_menu_commands, so the toggled handlers do not yet exist to write
    // the values back; MDIForm_Load sets both marks again after Settings_Load.
    Menu_Windows_SavePos->setChecked(app().Save_Positions);
    Menu_MIDI_Seq_Load->setChecked(app().Sequence_Preload);
}

void Polvane::connect_menu_commands() {
    // Wraps a plain command function in a lambda with the window as context, so every such
    // connection ends with the window.
    auto on = [this](QAction* a, void (*command)()) {
        connect(a, &QAction::triggered, this, [command] { command(); });
    };
    connect(Menu_File_Exit, &QAction::triggered, this, [this] { Menu_File_Exit_Click(); });
    // Runs as the File > Tone submenu opens, not on a click: opening it stops a running sequence.
    connect(Menu_File_SYX, &QMenu::aboutToShow, this, [] { Menu_File_SYX_Click(); });
    on(Menu_File_SYX_New, Menu_File_SYX_New_Click);
    on(Menu_File_SYX_Open, Menu_File_SYX_Open_Click);
    on(Menu_File_SYX_Save, Menu_File_SYX_Save_Click);
    on(Menu_File_SYX_SaveAs, Menu_File_SYX_SaveAs_Click);
    // Slots are passed 1-based: the first slot (i = 0) calls Menu_File_SYX_Recent_Click(1), which
    // reads Recent_Tone[0].
    for (int i = 0; i < 4; ++i)
        connect(Menu_File_SYX_N[i], &QAction::triggered, this,
                [i] { Menu_File_SYX_Recent_Click(i + 1); });
    on(Menu_Edit_Undo, Menu_Edit_Undo_Click);
    on(Menu_Tone_Random, Menu_Tone_Random_Click);
    on(Menu_Tone_Send, Menu_Tone_Send_Click);
    on(Menu_File_Seq_New, Menu_File_Seq_New_Click);
    on(Menu_File_Seq_Open, Menu_File_Seq_Open_Click);
    on(Menu_File_Seq_Save, Menu_File_Seq_Save_Click);
    on(Menu_File_Seq_SaveAs, Menu_File_Seq_SaveAs_Click);
    on(Menu_File_Osc_Open, Menu_File_Osc_Open_Click);
    on(Menu_File_Osc_SaveAs, Menu_File_Osc_SaveAs_Click);
    on(Menu_MIDI_CloseOutput, Menu_MIDI_CloseOutput_Click);
    on(Menu_MIDI_Setup, Menu_MIDI_Setup_Click);
    on(Menu_MIDI_Osc, Menu_MIDI_Osc_Click);
    on(Menu_MIDI_Seq, Menu_MIDI_Seq_Click);
    on(Menu_Windows_Reset, Menu_Windows_Reset_Click);
    on(Menu_Help_About, Menu_Help_About_Click);
    on(Menu_Help_Howto, Menu_Help_Howto_Click);
    on(Menu_Help_Search, Menu_Help_Search_Click);
    on(Menu_Tone_Receive, Menu_Tone_Receive_Click);
    on(Menu_Tone_Name, Menu_Tone_Name_Click);
    on(Menu_Tone_Patch, Menu_Tone_Patch_Click);
    // The list of child windows is rebuilt each time the Windows menu opens.
    connect(Menu_Windows, &QMenu::aboutToShow, this, [this] { Menu_Windows_List(); });
    for (int i = 0; i < 4; ++i)
        connect(Menu_File_Seq_N[i], &QAction::triggered, this,
                [i] { Menu_File_Seq_Recent_Click(i + 1); });
    // The two check marks are settings the rest of the program reads.
    connect(Menu_Windows_SavePos, &QAction::toggled, this,
            [](bool on) { app().Save_Positions = on; });
    connect(Menu_MIDI_Seq_Load, &QAction::toggled, this,
            [](bool on) { app().Sequence_Preload = on; });
}

void Polvane::follow_notifier() {
    Notifier& n = notifier();
    connect(&n, &Notifier::dialog_began, this, &Polvane::Dialog_Began);
    connect(&n, &Notifier::dialog_ending, this, &Polvane::Dialog_Ending);
    connect(&n, &Notifier::dialog_ended, this, &Polvane::Dialog_Ended);
    // Choosing a Juno disables Patch and leaves File > Tone > Open as it was; any other
    // synthesizer enables both.
    connect(&n, &Notifier::synth_selected, this, [this] {
        // Only the tones of the JX-8P and the MKS-70 have a patch.
        const bool juno = synth_is_juno();
        Menu_Tone_Patch->setEnabled(!juno);
        if (!juno)
            Menu_File_SYX_Open->setEnabled(true);
    });
    connect(&n, &Notifier::file_dialog_asked, this, [] { File_Dlg_Show(); });
    connect(&n, &Notifier::tone_name_asked, this, [] { TName_Open(); });
    connect(&n, &Notifier::tone_file_shown, this, &Polvane::Show_Tone_File);
    connect(&n, &Notifier::undo_available, this, &Polvane::Set_Undo_Available);
    connect(&n, &Notifier::sequence_savable, this, &Polvane::Set_Sequence_Savable);
    connect(&n, &Notifier::recent_files_changed, this, &Polvane::Show_Recent_Files);
    connect(&n, &Notifier::menus_enabled, this, &Polvane::Enable_Menus);
    connect(&n, &Notifier::midi_output_switched, this, &Polvane::Enable_MIDI_Commands);
}

void Polvane::Dialog_Began() {
    // The editor's Timer1 stops first and stays off until Dialog_Ended, after the keys have been
    // handed back.
    if (Editor* e = loaded_form<Editor>())
        e->Timer1.setEnabled(false);
    Focus_Off();
    // The Patch and Sequencer windows are switched only while their open flags are on.
    if (editors().Patch_Window_Open == Flag_On)
        set_window_enabled("Patch", false);
    if (seq().Seq_Window_Open == Flag_On)
        set_window_enabled("Sequencer", false);
    Enable_Menus(false);
    setCursor(Qt::WaitCursor);
    if (Editor* e = loaded_form<Editor>())
        set_enabled(e, false);
    if (Editor_Juno* j = loaded_form<Editor_Juno>())
        set_enabled(j, false);
    // Both the marked control and the active child window are stored here; Dialog_Ended puts them
    // back, whatever the dialog changed in the meantime.
    panel().Saved_Control = panel().Current_Control;
    active_before_dialog_ = mdi->activeSubWindow();
}

void Polvane::Dialog_Ending() {
    // Menus are not enabled again here: Dialog_Ending only restores the cursor and the windows.
    Focus_Off();
    unsetCursor();
    if (Editor* e = loaded_form<Editor>())
        set_enabled(e, true);
    if (Editor_Juno* j = loaded_form<Editor_Juno>())
        set_enabled(j, true);
    if (editors().Patch_Window_Open == Flag_On)
        set_window_enabled("Patch", true);
    if (seq().Seq_Window_Open == Flag_On) {
        // Besides being enabled, the Sequencer's frame and widget are shown again.
        if (QWidget* w = loaded_window("Sequencer")) {
            set_enabled(w, true);
            if (auto* f = qobject_cast<Form*>(w))
                f->frame()->show();
            w->show();
        }
    }
}

void Polvane::Dialog_Ended() {
    panel().Current_Control = panel().Saved_Control;
    // Disabling the editors took the keys from the marked control: they go back to it, not to
    // what else had them when the dialog opened (the menu bar, a name box) or to nothing.
    Keys_Back(active_before_dialog_);
    active_before_dialog_ = nullptr;
    // Timer1 restarts only after Keys_Back has placed the keys.
    if (Editor* e = loaded_form<Editor>())
        e->Timer1.setEnabled(true);
}

void Polvane::Keys_Back(QMdiSubWindow* was_active) {
    // Example: the Sequencer was active, visible and enabled, and the mark lies in the editor: the
    // keys go to the Sequencer's last focused child, or to the Sequencer itself. If the editor
    // itself was active, or the saved window is null or hidden, the marked control gets them.
    Pic_Box* control = panel().Current_Control;
    // A control whose window was hidden or closed meanwhile (the setup dialog chose another
    // synthesizer) can be neither seen nor reached: the editor shown takes the mark and the keys.
    if (!control || !control->isVisibleTo(control->window())) {
        Editor_Juno* juno = synth_is_juno() ? loaded_form<Editor_Juno>() : nullptr;
        Editor* editor = synth_is_juno() ? nullptr : loaded_form<Editor>();
        // The Juno editor offers DCO_Range and the other editor offers DCO1_Range; when the chosen
        // editor is not loaded, the mark is cleared and no one gets the keys.
        control = juno ? juno->DCO_Range : editor ? editor->DCO1_Range : nullptr;
        panel().Current_Control = control;
    }
    QWidget* window = was_active && was_active->isVisible() ? was_active->widget() : nullptr;
    // A disabled window cannot take the keys, so the marked control gets them instead.
    if (window && window != owning_form(control) && window->isEnabled()) {
        QWidget* own = window->focusWidget();
        (own ? own : window)->setFocus(Qt::OtherFocusReason);
    } else if (control) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

void Polvane::Keys_Off_Idle_Menu_Bar_Later() {
    // Queued so that the check runs after Qt has finished the current event (a menu hiding, a key
    // release) and has moved the focus.
    QMetaObject::invokeMethod(this, &Polvane::Keys_Off_Idle_Menu_Bar, Qt::QueuedConnection);
}

void Polvane::Keys_Off_Idle_Menu_Bar() {
    QMenuBar* bar = menuBar();
    // A highlighted title or an open menu is still in use; an open dialog gives them back itself.
    if (unloaded_ || QApplication::focusWidget() != bar || bar->activeAction() ||
        QApplication::activePopupWidget() || !app().Open_Dialog.isEmpty())
        return;
    // Uses the child window that is active now, unlike Dialog_Ended, which uses the one stored
    // when the dialog began.
    Keys_Back(mdi->activeSubWindow());
}

void Polvane::Show_Tone_File(const QString& path) {
    // Example: "c:/tones/a.syx" gives the caption "Polvane - C:/TONES/A.SYX"; the path is shown
    // upper-cased, not changed.
    setWindowTitle(path.isEmpty() ? QStringLiteral("Polvane")
                                  : QStringLiteral("Polvane - ") + path.toUpper());
    // Save is enabled only for a tone that has a file; the Save command still falls back to Save
    // As for "" or ".syx".
    Menu_File_SYX_Save->setEnabled(!path.isEmpty());
}

void Polvane::Set_Undo_Available(bool available) {
    Menu_Edit_Undo->setEnabled(available);
}

void Polvane::Set_Sequence_Savable(bool savable) {
    Menu_File_Seq_Save->setEnabled(savable);
}

void Polvane::Show_Recent_Files() {
    const Recent_Files& r = recent();
    Recent_Menu_Update(r.Recent_Tone, Menu_File_SYX_Trenn_1, Menu_File_SYX_N);
    Recent_Menu_Update(r.Recent_Seq, Menu_File_Seq_Trenn_1, Menu_File_Seq_N);
}

void Polvane::Enable_Menus(bool enabled) {
    for (QMenu* m : {Menu_File, Menu_Edit, Menu_Tone, Menu_MIDI, Menu_Windows, Menu_Help})
        m->setEnabled(enabled);
}

void Polvane::Enable_MIDI_Commands(bool enabled) {
    Menu_Tone_Receive->setEnabled(enabled);
    Menu_Tone_Send->setEnabled(enabled);
}

void Recent_Menu_Update(const QString (&list)[4], QAction* separator,
                        const std::array<QAction*, 4>& entries) {
    // Example: the list {"a", "", "c", ""} shows entries 1 and 3 with captions from
    // recent_caption(1, "a") and recent_caption(3, "c") and hides 2 and 4. Because each entry
    // keeps its slot's number, there can be gaps, and the separator is shown.
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        const bool full = !list[i].isEmpty();
        any = any || full;
        // A hidden entry keeps its old text; only full slots get new text.
        if (full)
            entries[i]->setText(recent_caption(i + 1, list[i]));
        entries[i]->setVisible(full);
    }
    separator->setVisible(any);
}

void Polvane::Menu_Windows_List() {
    QMenu* menu = Menu_Windows;
    // menu->actions() returns a copy, so deleting the previous list entries (the separator
    // included, which has the same name) while looping is allowed, and repeated openings do not
    // stack entries.
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("Menu_Windows_List"))
            delete a;
    int n = 0;
    for (QMdiSubWindow* sub : mdi->subWindowList()) {
        const QString title = sub->windowTitle();
        // Hidden windows and windows without a title get no entry; the separator is added only
        // before the first entry.
        if (sub->isHidden() || title.isEmpty())
            continue;
        if (n == 0)
            menu->addSeparator()->setObjectName(QStringLiteral("Menu_Windows_List"));
        // A title holding a file's path shows its "&" as it is, not as an access key.
        QAction* a = menu->addAction(QStringLiteral("&%1 ").arg(++n) +
                                     QString(title).replace(QLatin1Char('&'), "&&"));
        a->setObjectName(QStringLiteral("Menu_Windows_List"));
        a->setCheckable(true);
        a->setChecked(sub == mdi->activeSubWindow());
        // If the child window is gone, or no longer in an MDI area, by the time its entry is
        // chosen, nothing happens.
        QObject::connect(a, &QAction::triggered, this, [sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub && sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
        });
    }
}

void Polvane::MDIForm_Load() {
    auto& a = app();
    a.Open_Dialog.clear();
    // The fonts and the marked control are set before the resolution check, so they are in place
    // even when start-up stops there.
    if (Display_Font_Init()) {
        Use_Display_Font(*form<Editor>().Tone_Name);
        Use_Display_Font(*form<Editor_Juno>().Tone_Name);
    }
    panel().Current_Control = form<Editor>().DCO1_Range;

    a.Screen_PPI = screen_logical_ppi();
    // Example: 120 ppi gives a scale of 1.25, and 96 ppi gives 1.0.
    a.Screen_Scale = float(a.Screen_PPI) / 96.0f;
    // Any other value, such as 144 ppi, ends start-up here. INI_Path is still empty, so
    // MDIForm_Unload skips Settings_Save, and main returns 0 because the window is unloaded.
    if (a.Screen_PPI != 96 && a.Screen_PPI != 120) {
        unsupported_resolution();
        return;
    }

    a.INI_Path = QDir::toNativeSeparators(program_folder() + QStringLiteral("/Polvane.INI"));
    setWindowTitle(QStringLiteral("Polvane"));
    a.MIDI_Setup_Needed = 0;
    Menu_Edit_Undo->setEnabled(false);
    panel().Knob_Last_X = 0;
    editors().Patch_Left = editors().Patch_Top = 0;
    seq().Seq_Left = seq().Seq_Top = 0;

    MIDI_Init();
    Settings_Load();
    // The marks are set again from the values just read; the toggled handlers are connected now
    // and write the same values back.
    Menu_Windows_SavePos->setChecked(a.Save_Positions);
    Menu_MIDI_Seq_Load->setChecked(a.Sequence_Preload);
    editors().Patch_Window_Open = 0;
    seq().Seq_Window_Open = 0;
    editors().Blink_Phase = 1;

    Seq_Clear();
    // Preload opens recent sequence slot 1; an empty slot does nothing, and a missing file is
    // reported and removed from the list.
    if (a.Sequence_Preload)
        Menu_File_Seq_Recent_Click(1);
    editors().After_Touch_Index = 0;
    editors().Key_Mode_Index = 0;
    tones().Tone_Saved = true;

    Editor& editor = form<Editor>();
    editor.frame()->resize(528, 456);
    // At the top left, as the Alpha Juno editor: first shown after a start with the Alpha Juno,
    // the MDI area would place it where it overlaps least, cut off by the window's edge.
    editor.frame()->move(0, 0);
    Editor_Juno& juno = form<Editor_Juno>();
    juno.frame()->move(0, 0);

    unsetCursor();
    editor.setEnabled(true);
    a.Open_Dialog.clear();
    Menus_Enable();
    // Still 1 only if a step after the reset above set it.
    if (a.MIDI_Setup_Needed == 1)
        MIDI_Setup_Open();
    // With the output off, the whole MIDI menu and Tone > Send stay disabled.
    if (midi().MIDI_Out_Enabled == 0) {
        Menu_MIDI->setEnabled(false);
        Menu_Tone_Send->setEnabled(false);
    }
    Synth_Select();
    Tone_New();
    // Set again after Tone_New, so that closing right after start asks no tone question.
    tones().Tone_Saved = true;
    editor.Timer1.setEnabled(true);
}

void Polvane::unsupported_resolution() {
    // The lines of the message are separated by '\r'.
    const QString text = QStringLiteral("Unsupported system font size: ") +
                         QString::number(app().Screen_PPI) +
                         QStringLiteral(" ppi (pixel per inch).") + QChar('\r') +
                         QStringLiteral("Please set the font size to 'small fonts' (96 ppi) or "
                                        "'large fonts (120 ppi).") +
                         QChar('\r') + QChar('\r') +
                         QStringLiteral("For additional informations, see the README.TXT file.");
    MsgBox(text, vbCritical);
    // Both flags are marked saved so that the close below asks no save question before closeEvent
    // unloads the window.
    tones().Tone_Saved = true;
    seq().Seq_Saved = Flag_On;
    close();
}

void Polvane::closeEvent(QCloseEvent* event) {
    // Once unloaded, any later close is accepted at once.
    if (unloaded_) {
        event->accept();
        return;
    }
    // Tearing the program down under one of its own dialogs would pull windows from under the
    // handler that waits for it: refuse, as a click on the frame does.
    if (!app().Open_Dialog.isEmpty() || closing_) {
        click_sound();
        event->ignore();
        return;
    }
    closing_ = true;
    int cancel = 0;
    MDIForm_QueryUnload(cancel);
    closing_ = false;
    // Any nonzero cancel keeps the window open; 0 lets it unload.
    if (cancel) {
        event->ignore();
        return;
    }
    MDIForm_Unload();
    event->accept();
}

void Polvane::MDIForm_QueryUnload(int& cancel) {
    auto& s = seq();
    auto& t = tones();
    // Playback stops, the sequencer unloads and the notifier is told before any question is asked,
    // so these steps have happened even when the close is then cancelled.
    if (s.Seq_Running == Flag_On)
        Seq_Playback_Stop(Seq_Output::Keep_Open);
    else
        MIDI_All_Notes_Off();
    if (s.Seq_Window_Open == Flag_On)
        Sequencer_Unload();
    emit notifier().main_window_closing();

    int answer = 0;
    // Yes runs Save; No marks the tone saved; Cancel sets cancel to -1 and leaves answer as
    // vbCancel.
    if (!t.Tone_Saved) {
        answer = MsgBox(QStringLiteral("Save actual TONE first?"), vbYesNoCancel + vbQuestion);
        if (answer == vbCancel) {
            cancel = -1;
        } else if (answer == vbYes) {
            Menu_File_SYX_Save_Click();
        } else {
            t.Tone_Saved = true;
            cancel = 0;
        }
    }
    // The sequence question is asked even after a Cancel on the tone, and its answer replaces the
    // tone's.
    if (s.Seq_Saved == 0) {
        answer = Seq_Ask_Save();
        if (answer == vbCancel)
            cancel = -1;
        else if (answer == vbNo)
            cancel = 0;
    }
    // Example: the tone was answered Yes but the save dialog was left without saving, so
    // Tone_Saved is still false and cancel becomes -1. If the last answer was Cancel, cancel was
    // already set to -1.
    if (answer != vbCancel)
        cancel = (t.Tone_Saved && s.Seq_Saved != 0) ? 0 : -1;
}

void Polvane::MDIForm_Unload() {
    Display_Font_Remove();
    // All three timers stop before the settings are saved and the MIDI output closes, so no tick
    // runs during those steps.
    Timer_Display().setEnabled(false);
    if (Editor* e = loaded_form<Editor>())
        e->Timer1.setEnabled(false);
    Seq_Tmr().setEnabled(false);
    // Without a settings path the start-up stopped before reading the settings: keep the file.
    if (!app().INI_Path.isEmpty())
        Settings_Save();
    MIDI_Out_Close_Until_Closed();
    Do_Events();
    // Set last: closeEvent and is_unloaded() read it.
    unloaded_ = true;
}

void Polvane::MDIForm_Click() {
    // Only while a program dialog is open does a click on the empty MDI background make a sound.
    if (!app().Open_Dialog.isEmpty())
        click_sound();
}

void Polvane::Menu_File_Exit_Click() {
    close();
}

bool Polvane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdi->viewport() && event->type() == QEvent::MouseButtonPress)
        MDIForm_Click();
    const QEvent::Type type = event->type();
    if (watched == menuBar() && (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                                 type == QEvent::MouseButtonRelease))
        Keys_Off_Idle_Menu_Bar_Later();
    // The filter never consumes an event: every event goes on to the base class.
    return QMainWindow::eventFilter(watched, event);
}
