#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QString;

// The main window: the MDI frame and its menus. The menus are its own; the rest of the program
// asks for changes to them through the named operations below, which the notifier's signals reach.
class Polvane : public QMainWindow {
    Q_OBJECT
  public:
    Polvane();
    ~Polvane() override;

    void MDIForm_Load();
    void MDIForm_QueryUnload(int& cancel);
    void MDIForm_Unload();
    void MDIForm_Click();
    void Menu_File_Exit_Click();

    // True once the unload step has run; the window is then only waiting to be deleted.
    bool is_unloaded() const { return unloaded_; }

    // The tone's file: the caption names it and File > Tone > Save writes to it; "" for a tone
    // that has no file (a new tone, a bank, a preview).
    void Show_Tone_File(const QString& path);
    // Edit > Undo.
    void Set_Undo_Available(bool available);
    // File > Sequence > Save.
    void Set_Sequence_Savable(bool savable);
    // The recent files of both kinds below their menus.
    void Show_Recent_Files();
    // The six menus, off while a program dialog is open.
    void Enable_Menus(bool enabled);
    // Tone > Send and Receive, which need the MIDI output.
    void Enable_MIDI_Commands(bool enabled);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_menus();
    void connect_menu_commands();
    void follow_notifier();
    // The program's modal scheme: the windows give way to a dialog and come back after it.
    void Dialog_Began();
    void Dialog_Ending();
    void Dialog_Ended();
    // Gives the keys back when a menu or a dialog is done with them: to the window that was
    // active when the marked control is not in it (the sequencer, the oscillator: they mark
    // nothing), else to the marked control, which becomes the first control of the editor shown
    // when it can no longer be seen.
    void Keys_Back(QMdiSubWindow* was_active);
    // Qt gives the keys back from the menu bar only to a widget that had them when the menu
    // opened: a window that first got the keyboard by the click on its menu had none, and its
    // keys stay on a menu bar that no longer shows a menu. Checked once Qt is done with each
    // event that can end the use of the menus.
    void Keys_Off_Idle_Menu_Bar();
    void Keys_Off_Idle_Menu_Bar_Later();
    // Lists the shown child windows below the Windows menu's own entries, the active one checked;
    // choosing one activates it.
    void Menu_Windows_List();
    void unsupported_resolution();
    bool unloaded_ = false;
    bool closing_ = false;
    // The child window that was active when the open dialog began.
    QPointer<QMdiSubWindow> active_before_dialog_;

    QMdiArea* mdi = nullptr;
    QMenu* Menu_File;
    QMenu* Menu_File_SYX;
    QAction* Menu_File_SYX_New;
    QAction* Menu_File_SYX_Open;
    QAction* Menu_File_SYX_Save;
    QAction* Menu_File_SYX_SaveAs;
    QAction* Menu_File_SYX_Trenn_1;
    std::array<QAction*, 4> Menu_File_SYX_N;
    QMenu* Menu_File_Seq;
    QAction* Menu_File_Seq_New;
    QAction* Menu_File_Seq_Open;
    QAction* Menu_File_Seq_Save;
    QAction* Menu_File_Seq_SaveAs;
    QAction* Menu_File_Seq_Trenn_1;
    std::array<QAction*, 4> Menu_File_Seq_N;
    QMenu* Menu_File_Osc;
    QAction* Menu_File_Osc_Open;
    QAction* Menu_File_Osc_SaveAs;
    QAction* Menu_File_Exit;
    QMenu* Menu_Edit;
    QAction* Menu_Edit_Undo;
    QMenu* Menu_MIDI;
    QAction* Menu_MIDI_CloseOutput;
    QAction* Menu_MIDI_Setup;
    QAction* Menu_MIDI_Osc;
    QAction* Menu_MIDI_Seq;
    QAction* Menu_MIDI_Seq_Load;
    QMenu* Menu_Tone;
    QAction* Menu_Tone_Name;
    QAction* Menu_Tone_Patch;
    QAction* Menu_Tone_Random;
    QAction* Menu_Tone_Receive;
    QAction* Menu_Tone_Send;
    QMenu* Menu_Windows;
    QAction* Menu_Windows_SavePos;
    QAction* Menu_Windows_Reset;
    QMenu* Menu_Help;
    QAction* Menu_Help_Howto;
    QAction* Menu_Help_Search;
    QAction* Menu_Help_About;
};

// The main window, made when there is none: for the program's start and for tests only.
Polvane& polvane();
// The main window when there is one: what every other caller uses.
Polvane* polvane_if_exists();

// Shows a list of recent files in its menu entries: the separator when any slot is full, and one
// numbered entry per full slot.
void Recent_Menu_Update(const QString (&list)[4], QAction* separator,
                        const std::array<QAction*, 4>& entries);
