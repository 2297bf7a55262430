#pragma once
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;

// The main window: the MDI frame and its menus.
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

    QMdiArea* mdi = nullptr;

    QMenu* Menu_File;
    QMenu* Menu_File_SYX;
    QAction* Menu_File_SYX_New;
    QAction* Menu_File_SYX_Open;
    QAction* Menu_File_SYX_Save;
    QAction* Menu_File_SYX_SaveAs;
    QAction* Menu_File_SYX_Trenn_1;
    QAction* Menu_File_SYX_N[4];
    QMenu* Menu_File_Seq;
    QAction* Menu_File_Seq_New;
    QAction* Menu_File_Seq_Open;
    QAction* Menu_File_Seq_Save;
    QAction* Menu_File_Seq_SaveAs;
    QAction* Menu_File_Seq_Trenn_1;
    QAction* Menu_File_Seq_N[4];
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

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build_menus();
    void unsupported_resolution();
    bool unloaded_ = false;
    bool closing_ = false;
};

// The main window; created by the program's start (or a test) before anything else.
Polvane& polvane();
Polvane* polvane_if_exists();
