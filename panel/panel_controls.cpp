/*
 * Finds panel controls through the widget tree without creating windows. owning_form walks up the
 * parents, live_control filters on the owning form's loaded state, and find_control matches a
 * control by name and index.
 */
#include "panel/panel_controls.h"

#include "platform/forms.h"
#include "platform/pic_box.h"

Pic_Box* live_control(Pic_Box* control) {
    if (!control)
        return nullptr;
    auto* f = qobject_cast<Form*>(owning_form(control));
    // A control with no owning Form is returned unchanged.
    return f && !f->is_loaded() ? nullptr : control;
}

QWidget* owning_form(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (qobject_cast<Form*>(w))
            return w;
    }
    return nullptr;
}

Pic_Box* find_control(QWidget* window, const QString& name, int index) {
    if (!window)
        return nullptr;
    for (Pic_Box* box : window->findChildren<Pic_Box*>(name)) {
        if (box->Index == index)
            return box;
    }
    return nullptr;
}
