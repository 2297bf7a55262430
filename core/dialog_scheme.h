#pragma once

#include <QString>

class QWidget;

// The program's own modal scheme: a dialog shown without waiting makes itself modal by having the
// editing windows and the main menus switched off while its name stands in app().Open_Dialog
// ("MIDI_Setup", "TName", "File_Dlg" or "Help"; "" when none is open). The windows hear of it
// through the notifier and switch themselves.

void Dialog_Begin(QWidget* dialog, const QString& name);
void Dialog_End();
// Returns once no dialog is open, letting window events run meanwhile.
void Dialog_Wait();

void Menus_Disable();
void Menus_Enable();
