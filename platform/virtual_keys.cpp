/*
 * Translates Qt key events into the vk codes, and packs held modifiers and mouse buttons into the
 * program's bit sets; a key it does not know gives 0.
 */
#include "platform/virtual_keys.h"

#include "platform/key_codes.h"

#include <QKeyEvent>

int vk_from_qt(const QKeyEvent& e) {
    const int k = e.key();
    // Keypad keys are checked first, so a keypad digit gives a Numpad code while the same digit on
    // the main row gives a Digit code.
    if (e.modifiers() & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return vk::Numpad_0 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk:
            return vk::Numpad_Multiply;
        case Qt::Key_Plus:
            return vk::Numpad_Plus;
        case Qt::Key_Minus:
            return vk::Numpad_Minus;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            // Either separator from the keypad gives Numpad_Decimal.
            return vk::Numpad_Decimal;
        case Qt::Key_Slash:
            return vk::Numpad_Divide;
        case Qt::Key_Enter:
            // Keypad Enter gives the same code as the main Enter.
            return vk::Enter;
        default:
            break; // navigation keys of the keypad map like the main ones
        }
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return vk::Letter_A + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return vk::Digit_0 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return vk::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return vk::Backspace;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Key_Backtab and still counts as Tab; the Shift shows in shift_state.
    case Qt::Key_Backtab:
        return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Enter;
    case Qt::Key_Shift:
        return vk::Shift;
    case Qt::Key_Control:
        return vk::Control;
    case Qt::Key_Alt:
        return vk::Alt;
    case Qt::Key_Pause:
        return vk::Pause;
    case Qt::Key_CapsLock:
        return vk::Caps_Lock;
    case Qt::Key_Escape:
        return vk::Esc;
    case Qt::Key_Space:
        return vk::Space;
    case Qt::Key_PageUp:
        return vk::Page_Up;
    case Qt::Key_PageDown:
        return vk::Page_Down;
    case Qt::Key_End:
        return vk::End;
    case Qt::Key_Home:
        return vk::Home;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Insert:
        return vk::Insert;
    case Qt::Key_Delete:
        return vk::Delete;
    // Reached for these keys only without the keypad modifier, as main-keyboard punctuation.
    case Qt::Key_Plus:
        return vk::Plus;
    case Qt::Key_Comma:
        return vk::Comma;
    case Qt::Key_Minus:
        return vk::Minus;
    case Qt::Key_Period:
        return vk::Period;
    default:
        return 0;
    }
}

int shift_state(Qt::KeyboardModifiers m) {
    // Each held Shift, Control or Alt adds its flag; other modifiers are ignored.
    return ((m & Qt::ShiftModifier) ? vk::Shift_Held : 0) |
           ((m & Qt::ControlModifier) ? vk::Ctrl_Held : 0) |
           ((m & Qt::AltModifier) ? vk::Alt_Held : 0);
}

int button_state(Qt::MouseButtons b) {
    // Left, right and middle give 1, 2 and 4, so left and right held together give 3.
    return ((b & Qt::LeftButton) ? 1 : 0) | ((b & Qt::RightButton) ? 2 : 0) |
           ((b & Qt::MiddleButton) ? 4 : 0);
}
