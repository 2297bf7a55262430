#pragma once

class QLineEdit;
class QWidget;

// The tone editors' name and value box: read-only, at most 10 characters, centred without a
// frame like the instrument's display; a click or key on it opens the tone-name dialog.
QLineEdit* Make_Name_Box(QWidget* editor);
