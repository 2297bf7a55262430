#include "core/dialog_scheme.h"

#include "core/app_state.h"
#include "core/notifier.h"
#include "platform/system.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// The widget that had the keyboard when the dialog opened. Disabling the editors takes the focus
// from it, and Qt does not hand it back when they are enabled again.
QPointer<QWidget>& focus_before_dialog() {
    static QPointer<QWidget> w;
    return w;
}

} // namespace

void Dialog_Begin(QWidget* dialog, const QString& name) {
    focus_before_dialog() = QApplication::focusWidget();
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
    if (QWidget* w = focus_before_dialog(); w && w->isEnabled() && w->isVisible())
        w->setFocus(Qt::OtherFocusReason);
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
