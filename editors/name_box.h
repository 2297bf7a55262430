#pragma once

class QLineEdit;
class QString;
class QWidget;

// The tone editors' name and value box: read-only, at most 10 characters, centred without a
// frame like the instrument's display; a click or key on it opens the tone-name dialog, and
// losing the focus takes the focus mark off the panel's control.
QLineEdit* Make_Name_Box(QWidget* editor);

// Shows a value just edited in a name box; the display timer puts the tone name back two seconds
// after the last one. An empty text shows nothing but still starts the two seconds again. While a
// tone is being loaded or previewed (Display_Lock) nothing is shown and the timer is left alone.
void Show_Value(QLineEdit* box, const QString& text);
// The same in the JX-8P editor's name box, for the windows whose values show there.
void Show_Value_In_Editor(const QString& text);
