#pragma once

#include "platform/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The tone-name dialog: the user types a new name for the current tone of both layouts.
// Modal in the program's own way while it is open.
class TName : public Form {
    Q_OBJECT
  public:
    TName();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Cmd_OK_Click();
    void Cmd_Cancel_Click();

    QWidget* Picture1;
    QLabel* Label1;
    QLineEdit* Tone_Name;
    QPushButton* Cmd_OK;
    QPushButton* Cmd_Cancel;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Tone > Name... and the editors' name boxes: shows the dialog when no dialog is open.
void TName_Open();
