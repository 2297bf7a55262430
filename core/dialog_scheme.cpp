#include "core/dialog_scheme.h"

#include "core/app_state.h"
#include "core/notifier.h"
#include "core/sequence_state.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_state.h"
#include "editors/editor_window.h"
#include "panel/focus_marking.h"
#include "panel/panel_state.h"
#include "platform/system.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>

namespace {

// The patch and sequencer windows are found by their class so the scheme needs nothing else
// of them; a window on its way out no longer counts.
QWidget* loaded_window(const char* class_name) {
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
    if (auto* f = qobject_cast<Form*>(w))
        f->frame()->setEnabled(enabled);
    w->setEnabled(enabled);
}

void set_window_enabled(const char* class_name, bool enabled) {
    if (QWidget* w = loaded_window(class_name))
        set_enabled(w, enabled);
}

// The widget that had the keyboard when the dialog opened. Disabling the editors takes the focus
// from it, and Qt does not hand it back when they are enabled again.
QPointer<QWidget>& focus_before_dialog() {
    static QPointer<QWidget> w;
    return w;
}

} // namespace

Dialog_Notifier& dialog_notifier() {
    static Dialog_Notifier n;
    return n;
}

void Dialog_Begin(QWidget* dialog, const QString& name) {
    focus_before_dialog() = QApplication::focusWidget();
    if (Editor* e = loaded_form<Editor>())
        e->Timer1.setEnabled(false);
    Focus_Off();
    if (editors().Patch_Window_Open == 255)
        set_window_enabled("Patch", false);
    if (seq().Seq_Window_Open == 255)
        set_window_enabled("Sequencer", false);
    Menus_Disable();
    app().Open_Dialog = name;
    if (QWidget* main = app().Main_Window)
        main->setCursor(Qt::WaitCursor);
    if (Editor* e = loaded_form<Editor>())
        set_enabled(e, false);
    if (Editor_Juno* j = loaded_form<Editor_Juno>())
        set_enabled(j, false);
    if (dialog)
        dialog->setCursor(Qt::ArrowCursor);
    panel().Saved_Control = panel().Current_Control;
}

void Dialog_End() {
    Focus_Off();
    if (QWidget* main = app().Main_Window)
        main->unsetCursor();
    if (Editor* e = loaded_form<Editor>())
        set_enabled(e, true);
    if (Editor_Juno* j = loaded_form<Editor_Juno>())
        set_enabled(j, true);
    if (editors().Patch_Window_Open == 255)
        set_window_enabled("Patch", true);
    if (seq().Seq_Window_Open == 255) {
        if (QWidget* w = loaded_window("Sequencer")) {
            set_enabled(w, true);
            if (auto* f = qobject_cast<Form*>(w))
                f->frame()->show();
            w->show();
        }
    }
    Do_Events();
    app().Open_Dialog.clear();
    Menus_Enable();
    panel().Current_Control = panel().Saved_Control;
    if (QWidget* w = focus_before_dialog(); w && w->isEnabled() && w->isVisible())
        w->setFocus(Qt::OtherFocusReason);
    if (Editor* e = loaded_form<Editor>())
        e->Timer1.setEnabled(true);
    emit dialog_notifier().ended();
}

void Dialog_Wait() {
    QEventLoop loop;
    QObject::connect(&dialog_notifier(), &Dialog_Notifier::ended, &loop, &QEventLoop::quit);
    while (!app().Open_Dialog.isEmpty()) {
        // -1: the application is quitting and no loop runs any more.
        if (loop.exec() != 0)
            break;
    }
}

void Menus_Disable() {
    emit notifier().menus_enabled(false);
}

void Menus_Enable() {
    emit notifier().menus_enabled(true);
}
