#pragma once

#include "platform/forms.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The MIDI setup dialog: devices, channel, synthesizer and the output, auto-send and
// auto-play switches. Modal in the program's own way while it is open.
class MIDI_Setup : public Form {
    Q_OBJECT
  public:
    MIDI_Setup();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel) override;

    void Cmd_OK_Click();
    void Enable_Click();
    void AutoSend_Click();
    void AutoPlay_Click();
    void SynthesizerType_Click();

    QLabel* Label2;
    QComboBox* Input_Devices;
    QLabel* Label4;
    QComboBox* Output_Devices;
    QLabel* LabelSynth;
    QComboBox* SynthesizerType;
    QLabel* Label_Channel;
    QComboBox* Channel;
    QGroupBox* Frame1;
    QCheckBox* Enable;
    QCheckBox* AutoSend;
    QCheckBox* AutoPlay;
    QPushButton* Cmd_OK;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool closed_by_ok_ = false;
    bool channel_typed_ = false;
};

// MIDI > Setup... and the start-up: shows a fresh dialog without waiting.
void MIDI_Setup_Open();

// Switch the dialog's device controls and the main window's Tone > Receive and Send.
void MIDI_Disable_Controls();
void MIDI_Enable_Controls();
