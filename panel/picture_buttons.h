// Push buttons, check boxes and option boxes drawn from pictures. A button is
// a face with a label picture inside it, which its window gives it as its
// Labels; a check box keeps its state in its Tag ("0" off, "3" on), an
// option-group member too ("0", "1"). Disabling keeps the Tag, so the state
// survives.
#pragma once

#include "platform/pic_box.h"

class Pic_Array;

// Pressed and released looks of the small 3D buttons: the face picture, and
// the button's labels at 4,4 pressed and 3,3 released (a tone editor's
// sequence button has the labels of that button on both editors).
void Button_Down(Pic_Box& button);
void Button_Up(Pic_Box& button);

// Hands a button's press, release and click to the window's handlers of those events.
template <class Window>
void Connect_Button(Pic_Box& button, Window* window,
                    void (Window::*mouse_down)(int, int, float, float),
                    void (Window::*mouse_up)(int, int, float, float), void (Window::*click)()) {
    button.MouseDown = [window, mouse_down](int b, int s, float x, float y) {
        (window->*mouse_down)(b, s, x, y);
    };
    button.MouseUp = [window, mouse_up](int b, int s, float x, float y) {
        (window->*mouse_up)(b, s, x, y);
    };
    button.Click = [window, click] { (window->*click)(); };
}

// The file dialog's large OK and Cancel buttons: label at 7,6 pressed, 6,5
// released.
void Button_Dlg_Down(Pic_Box& button);
void Button_Dlg_Up(Pic_Box& button);

void CB_Click(Pic_Box& box);
void CB_Set(Pic_Box& box);
void CB_Reset(Pic_Box& box);
void CB_Enable(Pic_Box& box);
void CB_Disable(Pic_Box& box);

// Selects member `index` of an option group unless that member is disabled.
void OB_Click(Pic_Array& group, int index);
void OB_Disable(Pic_Box& box);
void OB_Disable_All(Pic_Array& group);
