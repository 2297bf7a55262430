#pragma once
#include "core/flags.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// The current tone of each synthesizer, its undo copies and the tone's flags.
struct Tone_Store {
    // JX-8P and MKS-70: bytes 0..9 the name in ASCII, 10..58 the parameters.
    uint8_t Tone_Data[59] = {};
    // JX-8P patch parameters 0..6; 7 and 8 are never sent or written.
    uint8_t Patch_Data[9] = {};
    // Alpha Juno: 0..35 parameters, 36..45 the name in its 6-bit code, 46..48 kept from files.
    uint8_t Juno_Data[49] = {};
    uint8_t Tone_Undo[59] = {};
    uint8_t Patch_Undo[9] = {};
    uint8_t Juno_Undo[49] = {};
    // The undo copies hold a tone that Edit > Undo may bring back.
    bool Undo_Valid = false;
    bool Tone_Saved = true;
    int Display_Lock = 0;
    QString Tone_Path;
    QString Tone_Name_Text;
    QString Synth_Name = QStringLiteral("JX-8P");
    uint8_t Autosend = 0; // 1: every edit and loaded tone is sent at once
    QString MKS70_Patch_Name;

    // Headers of the selected synthesizer and channel, as hex text.
    std::string Hdr_Tone_A;
    std::string Hdr_Tone_A_IPR;
    std::string Hdr_Patch_IPR;
    // Hex text of the last single-parameter message any window sent.
    std::string SysEx_Text;
    // The last whole-tone dump built for sending.
    std::vector<uint8_t> SysEx_String;
    // The last .SYX image built for writing: 57 or 89 bytes.
    uint8_t SysEx_Buffer[89] = {};

    // Flag_On when the last load took a tone from its file.
    int Tone_Found = 0;
};

Tone_Store& tones();
void tones_reset();
