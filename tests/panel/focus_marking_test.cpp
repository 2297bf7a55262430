/*
 * Tests Focus_Off, which restores the unfocused look of the control held in
 * panel().Current_Control. Each test sets Current_Control, the control's picture and Knob_Last_X,
 * calls Focus_Off, then checks the picture. The cases cover pictures chosen by Tag, other tags, no
 * focused control, and a control of an unloaded window. They also cover patch LEDs, whose lit
 * state follows the selected indexes kept by editors().
 */
#include "core/editor_state.h"
#include "core/tone_store.h"
#include "editors/editor_window.h"
#include "editors/patch_window.h"
#include "panel/focus_marking.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/picture_store.h"
#include "platform/forms.h"
#include "platform/pic_box.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Compares cache keys, so the control must hold the very pixmap returned by that Buttons or LED
// call, not one that merely looks alike.
bool shows(const Pic_Box* c, const QPixmap& p) {
    return c->Picture().cacheKey() == p.cacheKey();
}

// Each tag maps to a base button index, with bm and BM treated alike; the picture is first set one
// above that index, so a change back down is visible. A tune control tagged kn1 repaints its
// separate knob control, not itself.
TEST(FocusOff, GivesTheNormalPictureByTag) {
    Editor& e = form<Editor>();
    const struct {
        Pic_Box* focused;
        QString tag;
        Pic_Box* marked;
        int normal;
    } cases[] = {
        {e.DCO1_Range, "bl", e.DCO1_Range, 0},
        {e.DCO2_Crossmod, "br", e.DCO2_Crossmod, 2},
        {e.VCF_Res, "bm", e.VCF_Res, 6},
        {e.VCF_Res, "BM", e.VCF_Res, 6},
        {e.DCO1_Tune_Knopf, "kn1", e.DCO1_Tune_Knopf, 4},
        {e.DCO1_Tune, "kn1", e.DCO1_Tune_Knopf, 4},
        {e.DCO2_Tune_Knopf, "kn2", e.DCO2_Tune_Knopf, 4},
        {e.DCO2_FTune_Knopf, "Kn2f", e.DCO2_FTune_Knopf, 4},
    };
    // Restores each Tag afterwards so later cases and tests see the form as built.
    for (const auto& c : cases) {
        const QString tag = c.focused->Tag;
        c.focused->Tag = c.tag;
        c.marked->setPicture(Buttons(c.normal + 1));
        panel().Current_Control = c.focused;
        panel().Knob_Last_X = 17;
        Focus_Off();
        EXPECT_TRUE(shows(c.marked, Buttons(c.normal)))
            << c.focused->Name().toStdString() << " " << c.tag.toStdString();
        EXPECT_EQ(panel().Knob_Last_X, 0);
        EXPECT_EQ(panel().Current_Control.data(), c.focused) << "Focus_Off never clears it";
        c.focused->Tag = tag;
    }
}

TEST(FocusOff, OtherTagsChangeNoPictureButResetTheDragOrigin) {
    Editor& e = form<Editor>();
    e.Keys_Pic->setPicture(Buttons(10));
    panel().Current_Control = e.Keys_Pic;
    panel().Knob_Last_X = 9;
    Focus_Off();
    EXPECT_TRUE(shows(e.Keys_Pic, Buttons(10)));
    EXPECT_EQ(panel().Knob_Last_X, 0);
}

TEST(FocusOff, NothingWithoutAFocusedControl) {
    panel().Knob_Last_X = 9;
    Focus_Off();
    EXPECT_EQ(panel().Knob_Last_X, 9);
}

// Once the Patch form is unloaded, Focus_Off must neither repaint its LED nor reset the drag
// origin.
TEST(FocusOff, AControlOfAClosedWindowIsLeftAlone) {
    auto& patch = form<Patch>();
    Pic_Box* led = &patch.Key_Mode(2);
    led->setPicture(LED(1));
    panel().Current_Control = led;
    panel().Knob_Last_X = 9;
    unload_form<Patch>();
    Focus_Off();
    EXPECT_TRUE(shows(led, LED(1)));
    EXPECT_EQ(panel().Knob_Last_X, 9);
}

TEST(FocusOff, PatchLedKeepsTheSelectedLedsLit) {
    // Opening the patch window reads these bytes into Key_Mode_Index 3 and After_Touch_Index 2.
    tones().Patch_Data[3] = 4; // key mode: fourth LED
    tones().Patch_Data[4] = 2; // after touch: third LED
    auto& patch = form<Patch>();
    ASSERT_EQ(editors().Patch_Window_Open, 255);
    EXPECT_EQ(editors().Key_Mode_Index, 3);
    EXPECT_EQ(editors().After_Touch_Index, 2);

    patch.Key_Mode(3).setPicture(LED(0)); // the blinker's dark phase
    panel().Current_Control = &patch.Key_Mode(3);
    Focus_Off();
    // After losing focus, only the selected LED of each group is lit, whatever phase the blinker
    // had left the focused one in.
    for (const auto& [i, led] : patch.Key_Mode.members())
        EXPECT_TRUE(shows(led, LED(i == 3 ? 1 : 0))) << "key mode " << i;
    for (const auto& [i, led] : patch.After_Touch.members())
        EXPECT_TRUE(shows(led, LED(i == 2 ? 1 : 0))) << "after touch " << i;

    // An unselected LED that loses the focus goes dark.
    patch.Key_Mode(5).setPicture(LED(1));
    panel().Current_Control = &patch.Key_Mode(5);
    Focus_Off();
    EXPECT_TRUE(shows(&patch.Key_Mode(5), LED(0)));
    EXPECT_TRUE(shows(&patch.Key_Mode(3), LED(1)));
    unload_form<Patch>();
}

TEST(FocusOff, LedWithThePatchWindowClosedOnlyGoesDark) {
    QWidget help;
    // A free LED tagged led, with Patch_Window_Open set to 0, stands for an LED while the patch
    // window is closed; Focus_Off must not load the Patch form for it.
    Pic_Box led(&help, "LED_SW", "led", 0);
    led.setPicture(LED(1));
    panel().Current_Control = &led;
    editors().Patch_Window_Open = 0;
    Focus_Off();
    EXPECT_TRUE(shows(&led, LED(0)));
    EXPECT_EQ(loaded_form<Patch>(), nullptr);
}

TEST(FocusOff, PatchKnobNeverOpensThePatchWindow) {
    QWidget other;
    Pic_Box knob(&other, "UDTune", "kn2fp");
    panel().Current_Control = &knob;
    // Focus_Off must not create the Patch form, or any other widget, to restore a patch knob, so
    // the widget count stays the same.
    const int widgets = QApplication::allWidgets().size();
    Focus_Off();
    EXPECT_EQ(loaded_form<Patch>(), nullptr);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}

} // namespace
