#pragma once
#include <QString>
#include <cstdint>

// The current tone of each synthesizer, its undo copies and the tone's flags.
struct Tone_Store {
    uint8_t Tone_Data[59] = {};
    uint8_t Patch_Data[9] = {};
    uint8_t Juno_Data[49] = {};
    uint8_t Tone_Undo[59] = {};
    uint8_t Patch_Undo[9] = {};
    uint8_t Juno_Undo[49] = {};
    bool Tone_Saved = true;
    int Display_Lock = 0;
    QString Tone_Path;
    QString Tone_Name_Text;
    QString Synth_Name = QStringLiteral("JX-8P");
    uint8_t Autosend = 0; // 1: every edit and loaded tone is sent at once
};

Tone_Store& tones();
void tones_reset();
