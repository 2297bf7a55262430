/*
 * Holds the file dialog's layout as one constant table with the rules for reading it.
 * Dialog_Design returns the rows, built once on its first call; In_Pixels, Is_Picture and
 * Has_Border tell a reader which unit a row's numbers use and whether a frame is added.
 * Panel_Container maps a panel row to the container its children name, and Button_Label gives a
 * button label's fixed place.
 */
#include "dialogs/file_dialog_design.h"

#include <string>

namespace fd {

// The panel rows themselves sit in Container::Dialog, so a panel's own place is in twips while the
// controls inside the tone and sequence panels are in pixels.
bool In_Pixels(Container container) {
    return container == Container::Tone_Panel || container == Container::Sequence_Panel;
}

// An LED box is a picture without a border, so its 14 x 14 is used as it stands.
bool Is_Picture(Control_Kind kind) {
    return kind == Control_Kind::Button_3D || kind == Control_Kind::Button_Dlg ||
           kind == Control_Kind::Led_Box || kind == Control_Kind::Picture;
}

bool Has_Border(Control_Kind kind) {
    return kind == Control_Kind::Button_3D || kind == Control_Kind::Button_Dlg ||
           kind == Control_Kind::Picture;
}

namespace {

using C = Container;
using K = Control_Kind;

} // namespace

const std::vector<Control_Design>& Dialog_Design() {
    // A picture button on the dialog mixes units: FD_Button_Newdir's 2730, 3060 are twips but its
    // 20 x 20 face is pixels. The two FD_SYX_OB_Soundcheck rows share a name and differ by index,
    // forming a control array; rows named "" are captions nothing looks up.
    static const std::vector<Control_Design> design = {
        // The dialog, in twips; the picture buttons' faces are 20 x 20 and 63 x 32 pixels.
        {"FD_Label_FileName", K::Label, C::Dialog, 60, 45, 1890, 195, "File &Name:"},
        {"FD_FileName", K::Name_Box, C::Dialog, 135, 300, 1710, 225},
        {"FD_List_Files", K::List, C::Dialog, 60, 645, 1860, 2760},
        {"FD_Label_FileType", K::Label, C::Dialog, 60, 3495, 1545, 195, "List Files of &Type:"},
        {"FD_List_Filter", K::Drop_Down, C::Dialog, 60, 3720, 1875, 315},
        {"FD_Label_Dir", K::Label, C::Dialog, 2010, 45, 1815, 195, "&Directory:"},
        {"FD_List_Dirs", K::List, C::Dialog, 2010, 285, 1785, 2565},
        {"FD_Label_Drives", K::Label, C::Dialog, 2010, 3495, 825, 195, "Dri&ves:"},
        {"FD_List_Drives", K::Drop_Down, C::Dialog, 2010, 3720, 1800, 315},
        {"FD_Button_Newdir", K::Button_3D, C::Dialog, 2730, 3060, 20, 20},
        {"FD_Button_Updir", K::Button_3D, C::Dialog, 2100, 3060, 20, 20},
        {"FD_Button_Delete", K::Button_3D, C::Dialog, 3360, 3060, 20, 20},
        {"FD_Button_Ok", K::Button_Dlg, C::Dialog, 3990, 240, 63, 32},
        {"FD_Button_Cancel", K::Button_Dlg, C::Dialog, 5130, 240, 63, 32},

        // The tone panel, in pixels.
        {"FD_SYX", K::Panel, C::Dialog, 3900, 1155, 2250, 2475},
        {"FD_SYX_CB_Autosend", K::Led_Box, C::Tone_Panel, 6, 7, 14, 14},
        {"", K::Label, C::Tone_Panel, 26, 7, 110, 14, "Auto &Send"},
        {"FD_SYX_CB_Autoplay", K::Led_Box, C::Tone_Panel, 6, 27, 14, 14},
        {"", K::Label, C::Tone_Panel, 26, 27, 110, 14, "Auto &Play"},
        {"FD_SYX_OB_Soundcheck", K::Led_Box, C::Tone_Panel, 16, 49, 14, 14, "", 0},
        {"FD_SYX_OB_Soundcheck", K::Led_Box, C::Tone_Panel, 16, 69, 14, 14, "", 1},
        {"", K::Label, C::Tone_Panel, 36, 49, 100, 14, "Sound &Check"},
        {"", K::Label, C::Tone_Panel, 36, 69, 100, 14, "Se&quence"},
        {"", K::Label, C::Tone_Panel, 6, 92, 60, 14, "Note"},
        {"", K::Label, C::Tone_Panel, 76, 92, 68, 14, "Velocity"},
        {"FD_SYX_SoundCheck_Note_List", K::Drop_Down, C::Tone_Panel, 6, 108, 64, 21},
        {"FD_SYX_SoundCheck_Velocity_List", K::Drop_Down, C::Tone_Panel, 76, 108, 68, 21},
        {"FD_SYX_Button_Start", K::Button_3D, C::Tone_Panel, 6, 138, 20, 20},
        {"FD_SYX_Button_Stop", K::Button_3D, C::Tone_Panel, 32, 138, 20, 20},

        // The sequence panel, in pixels.
        {"FD_SEQ", K::Panel, C::Dialog, 3900, 1170, 2250, 2475},
        {"FD_SEQ_CB_Autoplay", K::Led_Box, C::Sequence_Panel, 6, 10, 14, 14},
        {"", K::Label, C::Sequence_Panel, 26, 10, 110, 14, "Auto &Play"},
        {"", K::Label, C::Sequence_Panel, 7, 34, 70, 14, "Preview"},
        {"FD_SEQ_Preview", K::Picture, C::Sequence_Panel, 7, 51, 65, 105},
        {"FD_SEQ_Button_Start", K::Button_3D, C::Sequence_Panel, 84, 51, 20, 20},
        {"FD_SEQ_Button_Stop", K::Button_3D, C::Sequence_Panel, 84, 77, 20, 20},

        // The oscillator panel, in twips: a drawing nothing draws into.
        {"FD_OSC", K::Panel, C::Dialog, 3900, 1170, 2250, 2475},
        {"FD_OSC_Preview", K::Drawing, C::Oscillator_Panel, 75, 330, 1980, 1980},
    };
    return design;
}

Container Panel_Container(const Control_Design& panel) {
    // Compared as std::string so == tests the text, not the pointer; any name other than the three
    // panels gives Dialog.
    const std::string name = panel.name;
    if (name == "FD_SYX")
        return Container::Tone_Panel;
    if (name == "FD_SEQ")
        return Container::Sequence_Panel;
    if (name == "FD_OSC")
        return Container::Oscillator_Panel;
    return Container::Dialog;
}

Label_Place Button_Label(Control_Kind button) {
    // A dialog button's 51 x 20 label leaves 6 pixels either side of its 63-pixel face, 5 above
    // and 7 below within 32; every other kind gets the small 14 x 14 at 3, 3, centred in a 20 x 20
    // face.
    if (button == Control_Kind::Button_Dlg)
        return {6, 5, 51, 20};
    return {3, 3, 14, 14};
}

} // namespace fd
