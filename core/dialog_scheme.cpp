/*
 * Runs the program's own modal scheme. Dialog_Begin records the open dialog's name and tells the
 * windows through the notifier. Dialog_End clears the name and switches the menus back on.
 * Dialog_Wait waits until the name is empty.
 */
#include "core/dialog_scheme.h"

#include "core/app_state.h"
#include "core/notifier.h"
#include "platform/system.h"

#include <QWidget>

void Dialog_Begin(QWidget* dialog, const QString& name) {
    emit notifier().dialog_began();
    app().Open_Dialog = name;
    if (dialog)
        dialog->setCursor(Qt::ArrowCursor);
}

void Dialog_End() {
    emit notifier().dialog_ending();
    Do_Events();
    app().Open_Dialog.clear();
    Menus_Enable();
    emit notifier().dialog_ended();
}

void Dialog_Wait() {
    Wait_Until([] { return app().Open_Dialog.isEmpty(); });
}

void Menus_Disable() {
    emit notifier().menus_enabled(false);
}

void Menus_Enable() {
    emit notifier().menus_enabled(true);
}
