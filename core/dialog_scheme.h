#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The program's own modal scheme: a dialog shown without waiting makes itself modal by
// disabling the editing windows and the main menus while its name stands in
// app().Open_Dialog ("MIDI_Setup", "TName", "File_Dlg" or "Help"; "" when none is open).

void Dialog_Begin(QWidget* dialog, const QString& name);
void Dialog_End();
// Returns once no dialog is open, letting window events run meanwhile.
void Dialog_Wait();

void Menus_Disable();
void Menus_Enable();

// Tells waiting callers that the open dialog has ended.
class Dialog_Notifier : public QObject {
    Q_OBJECT
  signals:
    void ended();
};
Dialog_Notifier& dialog_notifier();
