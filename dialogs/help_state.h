#pragma once
#include "dialogs/help_demo_rules.h"

#include <QString>

#include <array>
#include <cstdint>

// The help window's program-wide values: they outlive the window.
struct Help_State {
    // The page the window opens on: "About", "Howto" or "Search"; "" until a Help command ran.
    QString Help_Mode;
    // The demonstration controls' values and the selector's lit light.
    std::array<uint8_t, help::Demo_Value_Count> Help_Demo_Values{};
    uint8_t LED_SW_Index = 0;
};

Help_State& help_state();
void help_reset();
