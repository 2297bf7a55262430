#pragma once

#include <Qt>

class QKeyEvent;
class QMouseEvent;

// Windows virtual-key code of a Qt key event (platform/key_codes.h), 0 when it has none. Keypad
// keys carry Qt::KeypadModifier and map to their own codes.
int vk_from_qt(const QKeyEvent& e);

// The old toolkit's Shift argument: 1 shift, 2 control, 4 alt.
int shift_state(Qt::KeyboardModifiers m);

// Mouse button states: 1 left, 2 right, 4 middle, summed.
int button_state(Qt::MouseButtons b);
