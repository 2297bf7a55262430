#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>

// Program-wide values of the main window and its start-up.
struct App_State {
    int Screen_PPI = 96;
    float Screen_Scale = 1.0f; // Screen_PPI / 96
    QString INI_Path;          // empty until start-up has passed the resolution check
    QString Open_Dialog;       // the program's own dialog that is open, "" when none
    int Display_Tick = 0;      // the file dialog's one-tick wait flag
    bool FD_Open = false;
    int MIDI_Setup_Needed = 0;
    // Windows > Save Positions and MIDI > Preload Sequence, as the main window's menu shows them.
    bool Save_Positions = false;
    bool Sequence_Preload = false;
    // The main window, whose place and size the settings keep; empty before it is made.
    QPointer<QWidget> Main_Window;
};

App_State& app();
void app_reset();
