#pragma once

#include <cstdint>

// The byte flags of the program-wide state (Seq_Running, Seq_Saved, Patch_Window_Open,
// Display_Lock, File_OK, ...) hold this for on and 0 for off, as the stored values always have.
constexpr std::uint8_t Flag_On = 255;
