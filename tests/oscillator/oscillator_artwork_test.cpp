// The Oscillator window's background lines up with its controls: every caption in the window,
// clear of every control and whole in its room, every framed control inside its frame.
#include "oscillator/oscillator_artwork.h"
#include "oscillator/oscillator_rules.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Placed {
    std::string name;
    QRect area;
};

std::vector<Placed> controls() {
    std::vector<Placed> out;
    for (const osc::Control& c : osc::Controls) {
        if (c.kind == osc::Control_Kind::Button_Label)
            continue; // inside its button
        // The list is as high as its font makes it: room for two lines is plenty.
        const int h = c.kind == osc::Control_Kind::List ? 24 : c.height;
        out.push_back({c.name, QRect(c.left, c.top, c.width, h)});
    }
    for (int i = 0; i < osc::Preset_Count; ++i) {
        const osc::Point at = osc::Preset_Button_Pos(i);
        out.push_back({"Osc_Wave(" + std::to_string(i) + ")",
                       QRect(at.left, at.top, osc::Preset_Button_Size, osc::Preset_Button_Size)});
    }
    return out;
}

TEST(OscillatorArtwork, CaptionsStandWholeInTheWindowClearOfTheControls) {
    const QRect window(0, 0, osc::Client_Width, osc::Client_Height);
    const auto& plan = osc_art::Background_Plan();
    ASSERT_EQ(plan.texts.size(), 4u + osc::Preset_Count);
    for (const osc_art::Text& t : plan.texts) {
        SCOPED_TRACE(t.text.toStdString());
        // One pixel inside the window's edge line.
        EXPECT_TRUE(window.adjusted(1, 1, -1, -1).contains(t.rect));
        const QFontMetrics fm(osc_art::Font_Of(t.kind));
        const QRect ink = fm.boundingRect(t.rect, int(t.align), t.text);
        EXPECT_TRUE(t.rect.contains(ink)) << ink.width() << "x" << ink.height();
        for (const Placed& c : controls())
            EXPECT_FALSE(ink.intersects(c.area)) << c.name;
        for (const osc_art::Text& other : plan.texts)
            if (&other != &t)
                EXPECT_FALSE(t.rect.intersects(other.rect)) << other.text.toStdString();
        EXPECT_FALSE(t.rect.intersects(plan.arrows));
    }
    EXPECT_TRUE(window.contains(plan.arrows));
    for (const Placed& c : controls())
        EXPECT_FALSE(plan.arrows.intersects(c.area)) << c.name;
}

TEST(OscillatorArtwork, EachFrameHoldsItsControlsAndNoOther) {
    const auto& plan = osc_art::Background_Plan();
    const std::vector<std::vector<std::string>> held = {
        {"Picture1"}, {"Label3"}, {"Label4"}, {"Label1"}, {"Label2"}, {"Osc_Start", "Osc_Stop"}};
    ASSERT_EQ(plan.frames.size(), held.size());
    for (size_t f = 0; f < held.size(); ++f) {
        const QRect& frame = plan.frames[f];
        for (const Placed& c : controls()) {
            const bool inside = std::find(held[f].begin(), held[f].end(), c.name) != held[f].end();
            if (inside)
                EXPECT_TRUE(frame.adjusted(1, 1, -1, -1).contains(c.area)) << c.name;
            else
                EXPECT_FALSE(frame.intersects(c.area)) << c.name << " in frame " << f;
        }
    }
}

} // namespace
