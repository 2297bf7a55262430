#pragma once
#include <QString>

// Program-wide values of the main window and its start-up.
struct App_State {
    int Screen_PPI = 96;
    float Screen_Scale = 1.0f; // Screen_PPI / 96
    QString INI_Path;          // empty until start-up has passed the resolution check
    double Pi = 0.0;
    QString Open_Dialog;  // the program's own dialog that is open, "" when none
    int Display_Tick = 0; // the file dialog's one-tick wait flag
    bool FD_Open = false;
    int MIDI_Setup_Needed = 0;
};

App_State& app();
void app_reset();
