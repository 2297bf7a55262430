#pragma once
// The Windows virtual-key codes the windows and panels react to, in one table: a Qt key event
// arrives as one of these (vk_from_qt), and the rules compare keys against them. Plain numbers, so
// the rule files that need no Qt use them too.

namespace vk {

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int Pause = 19;
constexpr int Caps_Lock = 20;
constexpr int Esc = 27;
constexpr int Space = 32;
constexpr int Page_Up = 33;
constexpr int Page_Down = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Digit_0 = 48;  // to 57 for 9
constexpr int Letter_A = 65; // to 90 for Z
constexpr int Numpad_0 = 96; // to 105 for 9
constexpr int Numpad_Multiply = 106;
constexpr int Numpad_Plus = 107;
constexpr int Numpad_Minus = 109;
constexpr int Numpad_Decimal = 110;
constexpr int Numpad_Divide = 111;
constexpr int F1 = 112; // to 135 for F24
constexpr int Plus = 187;
constexpr int Comma = 188;
constexpr int Minus = 189;
constexpr int Period = 190;

// The old toolkit's Shift argument of a key or mouse event: the keys held, summed.
constexpr int Shift_Held = 1;
constexpr int Ctrl_Held = 2;
constexpr int Alt_Held = 4;

} // namespace vk
