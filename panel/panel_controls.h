// Reaching panel controls without creating their window: for the code that
// only marks, moves or redraws controls of windows that may be closed, and for
// the windows that find their own controls by name.
#pragma once

#include <QString>

class Pic_Box;
class QWidget;

// The control while the window it belongs to is loaded, else null: a closed
// window's control is no longer referred to, even before Qt has deleted it.
Pic_Box* live_control(Pic_Box* control);

// The Form a control belongs to, or null.
QWidget* owning_form(QWidget* control);

// The picture control `name` (with array index `index`, or -1 for a control
// outside an array) anywhere inside `window`; null when there is none.
Pic_Box* find_control(QWidget* window, const QString& name, int index = -1);
