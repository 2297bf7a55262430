#pragma once
#include "platform/forms.h"
#include "platform/vb_timer.h"

class QLineEdit;

// The JX-8P tone editor, used for the MKS-70 too: a borderless MDI child whose 528x456 client
// area is the panel.
class Editor : public Form {
    Q_OBJECT
  public:
    Editor();
    void Form_Load() override;

    QLineEdit* Tone_Name;
    VbTimer Timer1{250, true};
};
