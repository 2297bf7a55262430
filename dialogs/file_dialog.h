#pragma once

#include "platform/forms.h"

class QLineEdit;
class QPushButton;

// The program's own file chooser: a caller stores a mode in FD_Mode and shows the window; the
// dialog makes itself modal in the program's own way, loads or writes the chosen file itself and
// closes when that succeeded or the user cancels. This one offers a path box only.
class File_Dlg : public Form {
    Q_OBJECT
  public:
    File_Dlg();

    bool is_mdi_child() const override { return false; }
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Sets the dialog up for FD_Mode.
    void FD_Setup();
    void FD_Button_Ok_Click();
    void FD_Button_Cancel_Click();

    QLineEdit* FD_FileName;
    QPushButton* FD_Button_Ok;
    QPushButton* FD_Button_Cancel;
};

// Shows the dialog, set up for FD_Mode, without waiting.
void File_Dlg_Show();
