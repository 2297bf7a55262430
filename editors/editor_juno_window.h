#pragma once
#include "platform/forms.h"

class QLineEdit;
class QLabel;

// The Alpha Juno tone editor.
class Editor_Juno : public Form {
    Q_OBJECT
  public:
    Editor_Juno();
    void Form_Load() override;

    QLineEdit* Tone_Name;
    QLabel* PictureEnv; // the envelope graph, shown briefly after an envelope edit
};
