/*
 * Checks how the panel's picture helpers change a control's look and state. Button_Down and
 * Button_Up swap a face between the pressed and released 3D pictures. On faces with certain names
 * that carry Labels, they also move each label one pixel right and down, then back. Dialog faces
 * use their own pictures and fixed label places, and check boxes and option groups keep their
 * state in Tag and show it as an LED picture.
 */
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "panel/picture_buttons.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"

#include <gtest/gtest.h>

namespace {

// Compares cache keys, so this holds only when the control shows the pixmap the store returned, or
// a copy sharing its data, not one that merely has equal pixels.
bool shows(const Pic_Box& c, const QPixmap& p) {
    return c.Picture().cacheKey() == p.cacheKey();
}

// Each listed name gets a bordered face with a child label named name plus "_Pic" at (3,3).
// Pressing must show the pressed face and move the label, and releasing must restore both.
TEST(PictureButtons, PressAndReleaseMoveTheLabelOfListedButtons) {
    QWidget window;
    for (const char* name : {"Seq_Start", "Osc_Stop", "FD_Button_Updir", "FD_SYX_Button_Start"}) {
        Pic_Box face(&window, name);
        face.setBorder(true);
        Pic_Box label(&face, QString::fromLatin1(name) + "_Pic");
        label.setLeft(3);
        label.setTop(3);
        face.Labels = {&label}; // as the window that builds the button gives it
        Button_Down(face);
        EXPECT_TRUE(shows(face, Button_Dn3D())) << name;
        // Checked through the widget position, which the test expects one pixel beyond the pressed
        // place (4,4), that is at (5,5), with the face's border turned on.
        EXPECT_EQ(label.pos() - QPoint(1, 1), QPoint(4, 4)) << name;
        Button_Up(face);
        EXPECT_TRUE(shows(face, Button_Up3D())) << name;
        EXPECT_EQ(QPoint(label.Left(), label.Top()), QPoint(3, 3)) << name;
    }
}

// A name outside the list changes its face only; its label stays at (3,3) even though it is a
// child named like a listed button's label.
TEST(PictureButtons, UnlistedButtonChangesOnlyItsFace) {
    QWidget window;
    Pic_Box face(&window, "Seq_New");
    Pic_Box label(&face, "Seq_New_Pic");
    label.setLeft(3);
    label.setTop(3);
    Button_Down(face);
    EXPECT_TRUE(shows(face, Button_Dn3D()));
    EXPECT_EQ(QPoint(label.Left(), label.Top()), QPoint(3, 3));
    // Nor does a button with a listed name in another case, which no window gives a label.
    Pic_Box lower(&window, "seq_start");
    Pic_Box lower_label(&lower, "seq_start_Pic");
    lower_label.setLeft(3);
    Button_Down(lower);
    EXPECT_EQ(lower_label.Left(), 3);
}

// On the editor form, pressing the start button moves only the start label; the stop label stays
// at (3,3) until its own button is pressed.
TEST(PictureButtons, EditorSequenceButtonsMoveTheLabelOfTheEditor) {
    Editor& e = form<Editor>();
    Button_Down(*e.ED_Seq_Start);
    EXPECT_TRUE(shows(*e.ED_Seq_Start, Button_Dn3D()));
    EXPECT_EQ(QPoint(e.ED_Seq_Start_Pic->Left(), e.ED_Seq_Start_Pic->Top()), QPoint(4, 4));
    EXPECT_EQ(QPoint(e.ED_Seq_Stop_Pic->Left(), e.ED_Seq_Stop_Pic->Top()), QPoint(3, 3));
    Button_Up(*e.ED_Seq_Start);
    EXPECT_EQ(QPoint(e.ED_Seq_Start_Pic->Left(), e.ED_Seq_Start_Pic->Top()), QPoint(3, 3));
}

// Pressing a sequence button on either editor moves the matching label on both forms, and
// releasing puts it back on both. A press of start never moves a stop label, nor the other way
// round.
TEST(PictureButtons, EitherEditorsSequenceButtonMovesItsLabelOnBothEditors) {
    Editor& jx = form<Editor>();
    Editor_Juno& juno = form<Editor_Juno>();
    auto at = [](const Pic_Box* label) { return QPoint(label->Left(), label->Top()); };
    Button_Down(*juno.ED_Seq_Start);
    EXPECT_EQ(at(juno.ED_Seq_Start_Pic), QPoint(4, 4));
    EXPECT_EQ(at(jx.ED_Seq_Start_Pic), QPoint(4, 4));
    EXPECT_EQ(at(jx.ED_Seq_Stop_Pic), QPoint(3, 3)) << "only the labels of the pressed button";
    Button_Up(*juno.ED_Seq_Start);
    EXPECT_EQ(at(jx.ED_Seq_Start_Pic), QPoint(3, 3));

    Button_Down(*jx.ED_Seq_Stop);
    EXPECT_EQ(at(juno.ED_Seq_Stop_Pic), QPoint(4, 4));
    EXPECT_EQ(at(juno.ED_Seq_Start_Pic), QPoint(3, 3));
    Button_Up(*jx.ED_Seq_Stop);
    EXPECT_EQ(at(juno.ED_Seq_Stop_Pic), QPoint(3, 3));
    EXPECT_EQ(at(jx.ED_Seq_Stop_Pic), QPoint(3, 3));
}

// No starting place is given to the label, so (6,5) and (7,6) are places the dialog helpers set
// outright; the pressed one lies one pixel right and down of the released one.
TEST(PictureButtons, DialogOkAndCancel) {
    QWidget window;
    for (const char* name : {"FD_Button_Ok", "FD_Button_Cancel"}) {
        Pic_Box face(&window, name);
        Pic_Box label(&face, QString::fromLatin1(name) + "_Pic");
        face.Labels = {&label};
        Button_Dlg_Up(face);
        EXPECT_TRUE(shows(face, Dlg2_Up()));
        EXPECT_EQ(QPoint(label.Left(), label.Top()), QPoint(6, 5)) << name;
        Button_Dlg_Down(face);
        EXPECT_TRUE(shows(face, Dlg2_Dn()));
        EXPECT_EQ(QPoint(label.Left(), label.Top()), QPoint(7, 6)) << name;
    }
}

// A check box keeps "0" or "3" in Tag and shows LED(0) or LED(3) to match. Disabled, it shows
// LED(5) whatever its Tag says.
TEST(CheckBoxes, ClickSetResetAndDisabledState) {
    QWidget window;
    Pic_Box box(&window, "FD_SYX_CB_Autoplay", "0");
    CB_Click(box);
    EXPECT_EQ(box.Tag, "3");
    EXPECT_TRUE(shows(box, LED(3)));
    CB_Click(box);
    EXPECT_EQ(box.Tag, "0");
    EXPECT_TRUE(shows(box, LED(0)));
    // Leaves Tag at "3", the state the disabled box must keep and show again once enabled.
    CB_Set(box);

    CB_Disable(box);
    EXPECT_TRUE(shows(box, LED(5)));
    EXPECT_EQ(box.Tag, "3") << "disabling keeps the state";
    // While disabled, click, set and reset all leave both the picture and the Tag as they were.
    for (auto op : {CB_Click, CB_Set, CB_Reset}) {
        op(box);
        EXPECT_TRUE(shows(box, LED(5)));
        EXPECT_EQ(box.Tag, "3");
    }
    CB_Enable(box);
    EXPECT_TRUE(box.Enabled());
    EXPECT_TRUE(shows(box, LED(3)));
}

// Three members share one name and differ by index. The chosen member holds Tag "1" with LED(1),
// and the others hold "0" with LED(0).
TEST(OptionBoxes, SelectOneMemberOfTheEnabledOnes) {
    QWidget window;
    Pic_Array group;
    for (int i = 0; i < 3; ++i)
        group.add(new Pic_Box(&window, "FD_SYX_OB_Soundcheck", "0", i));
    OB_Click(group, 1);
    EXPECT_EQ(group(1).Tag, "1");
    EXPECT_TRUE(shows(group(1), LED(1)));
    OB_Click(group, 1);
    EXPECT_EQ(group(1).Tag, "1") << "clicking the selected member keeps it";
    EXPECT_TRUE(shows(group(1), LED(1)));

    OB_Disable(group(1));
    OB_Click(group, 1);
    EXPECT_TRUE(shows(group(1), LED(5))) << "a disabled member cannot be chosen";
    EXPECT_EQ(group(1).Tag, "1");

    // Choosing member 2 clears member 1's Tag even though it is disabled, while its picture stays
    // LED(5).
    OB_Click(group, 2);
    EXPECT_TRUE(shows(group(1), LED(5)));
    EXPECT_EQ(group(1).Tag, "0") << "a disabled member loses its selection";
    EXPECT_TRUE(shows(group(0), LED(0)));
    EXPECT_TRUE(shows(group(2), LED(1)));

    OB_Disable_All(group);
    for (const auto& [i, m] : group.members()) {
        EXPECT_FALSE(m->Enabled()) << i;
        EXPECT_TRUE(shows(*m, LED(5))) << i;
    }
    // The check-box enable works on an option member and shows LED(1) again from its kept Tag "1".
    CB_Enable(group(2));
    EXPECT_TRUE(shows(group(2), LED(1)));
    OB_Click(group, 7); // no such member
    // An index outside the group leaves the current selection as it was.
    EXPECT_EQ(group(2).Tag, "1");
}

} // namespace
