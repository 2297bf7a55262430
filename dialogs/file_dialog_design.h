// The file dialog's controls as designed: kind, container, place and caption, in the order they
// are made, which is their tab order too. Plain data, no widgets: the dialog builds itself from it
// and its picture set-up puts the pictures back where it says.
#pragma once

#include <vector>

namespace fd {

// Where a control sits: on the dialog or on one of its three preview panels, which lie on top of
// each other.
enum class Container { Dialog, Tone_Panel, Sequence_Panel, Oscillator_Panel };

// The tone and sequence panels are laid out in pixels, their lettering too; the dialog and the
// oscillator panel in twips.
bool In_Pixels(Container container);

enum class Control_Kind {
    Label,      // a caption; "&" marks the letter of its Alt key
    Name_Box,   // the text box without a border
    List,       // the file list and the folder list
    Drop_Down,  // a list that drops down
    Panel,      // a preview panel, the container of the controls placed in it
    Button_3D,  // a small picture button: a face with a label picture inside
    Button_Dlg, // OK or Cancel: a large face with a label picture inside
    Led_Box,    // a check box or an option box that shows one LED
    Picture,    // a framed picture
    Drawing,    // a fixed drawing
};

// A picture control measures its picture in pixels wherever it sits; the buttons' faces and the
// framed picture have a one-pixel border around it.
bool Is_Picture(Control_Kind kind);
bool Has_Border(Control_Kind kind);

struct Control_Design {
    const char* name; // "" for a caption nothing refers to
    Control_Kind kind;
    Container container;
    // In the container's unit; a picture control's width and height are its picture's pixels.
    int left, top, width, height;
    const char* caption = "";
    int index = -1; // member of a control array
};

const std::vector<Control_Design>& Dialog_Design();

// The container that a row of kind Panel makes.
Container Panel_Container(const Control_Design& panel);

// A picture button's label picture, named like the button with "_Pic" appended, released: its
// place inside the face's border and its size, in pixels.
struct Label_Place {
    int left, top, width, height;
};
Label_Place Button_Label(Control_Kind button);

} // namespace fd
