/*
 * Tests the help page's artwork: the pictures' pixel sizes, that the background's dark slots run
 * under each moving cap along its whole travel, and that each stop mark sits beside its control.
 * It also checks that every text and tick in the art plan stays inside the panel frame, clear of
 * the controls and of other lettering, and that each text fits its rectangle in its own font. The
 * helpers look up demo controls by name and index, and widen each moving control's rectangle to
 * cover every position it can take.
 */
#include "dialogs/help_artwork.h"
#include "dialogs/help_demo_rules.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Returns the control with this name and index, where -1 means the control has no index. When
// nothing matches, it records a non-fatal failure and returns the first control, so the test can
// go on running.
const help::Demo_Control& control(const char* name, int index = -1) {
    for (const help::Demo_Control& c : help::Demo_Controls())
        if (QLatin1String(c.name) == QLatin1String(name) && c.index == index)
            return c;
    ADD_FAILURE() << name;
    return help::Demo_Controls().front();
}

// A control that moves, and the tops it takes.
struct Travel {
    const char* name;
    // Both values are cap tops in panel pixels. highest is the smaller y, at the upper end of the
    // travel.
    int highest, lowest;
};
const Travel travels[] = {
    {"Pos_Sw", 5, 35},
    {"Slider", 5, 85},
    {"Switch", 5, 15},
};

// Every area a control may cover.
std::vector<std::pair<std::string, QRect>> control_areas() {
    std::vector<std::pair<std::string, QRect>> out;
    for (const help::Demo_Control& c : help::Demo_Controls()) {
        if (QLatin1String(c.name) == QLatin1String("Tune_Knopf"))
            continue; // inside its knob
        QRect r(c.left, c.top, c.width, c.height);
        for (const Travel& t : travels)
            if (QLatin1String(c.name) == QLatin1String(t.name))
                r = QRect(c.left, t.highest, c.width, t.lowest - t.highest + c.height);
        out.emplace_back(c.name, r);
    }
    return out;
}

} // namespace

TEST(HelpArtwork, PicturesHaveTheirPixelSizes) {
    EXPECT_EQ(Howto_Background().size(), QSize(help::Panel_Width, help::Panel_Height));
    EXPECT_EQ(Help_Polvane_Logo().size(), QSize(246, 71));
    EXPECT_EQ(Help_Vorlan_Logo().size(), QSize(185, 19));
    EXPECT_EQ(Help_Icon().size(), QSize(16, 16));
}

TEST(HelpArtwork, TheLeverSliderAndSwitchMoveInsideTheirDarkSlots) {
    const QImage bg = Howto_Background().toImage();
    // This point on the bare panel sets the reference grey. A slot pixel must be more than 40 grey
    // levels darker than it.
    const int grey = qGray(bg.pixel(140, 104)); // bare panel
    for (const Travel& t : travels) {
        SCOPED_TRACE(t.name);
        const help::Demo_Control& c = control(t.name);
        // The cap's centre, inside its one-pixel border, at every top of its travel.
        const int x = c.left + c.width / 2;
        // Walks the cap's centre row from its highest to its lowest position. For Pos_Sw at left
        // 13, width 18, that is rows 14 to 44 at x 22.
        for (int y = t.highest + c.height / 2; y <= t.lowest + c.height / 2; ++y)
            ASSERT_LT(qGray(bg.pixel(x, y)), grey - 40) << "row " << y;
    }
}

TEST(HelpArtwork, EachStopHasItsMarkBesideItsControl) {
    const Art_Plan& plan = Howto_Art_Plan();
    // Counts the texts that match, have a vertical centre within one pixel of centre_row, and have
    // a left edge 0 to 4 pixels right of the control. Expecting exactly 1 catches both a missing
    // mark and a duplicate.
    auto mark_at = [&](const char* text, int centre_row, const help::Demo_Control& beside) {
        return std::count_if(plan.texts.begin(), plan.texts.end(), [&](const Art_Text& t) {
            return t.text == text && std::abs(t.rect.center().y() - centre_row) <= 1 &&
                   t.rect.left() >= beside.left + beside.width &&
                   t.rect.left() <= beside.left + beside.width + 4;
        });
    };
    // The lever shows 1 at its top stop down to 4 at its bottom one, as the display does.
    for (int stop = 0; stop < 4; ++stop)
        EXPECT_EQ(mark_at(std::to_string(stop + 1).c_str(), 5 + 10 * stop + 9, control("Pos_Sw")),
                  1)
            << stop;
    // A stop's mark is centred half a cap (9 pixels) below that stop's top. ON belongs to the
    // switch's upper top 5, OFF to its lower top 15.
    EXPECT_EQ(mark_at("ON", 5 + 9, control("Switch")), 1);
    EXPECT_EQ(mark_at("OFF", 15 + 9, control("Switch")), 1);
    for (int i = 0; i < 4; ++i) {
        const help::Demo_Control& light = control("LED_SW", i);
        // Each light is 14 pixels tall, so its letter is centred at top + 7. Index 0 gets A, up to
        // D for index 3.
        EXPECT_EQ(mark_at(std::string(1, char('A' + i)).c_str(), light.top + 7, light), 1) << i;
    }
    const help::Demo_Control& knob = control("Tune");
    // The box reaches 8 pixels past each side of the knob and 12 above and below it. Each end
    // label must touch it exactly once.
    const QRect around(knob.left - 8, knob.top - 12, knob.width + 16, knob.height + 24);
    for (const char* end : {"0", "-12", "+12"})
        EXPECT_EQ(std::count_if(plan.texts.begin(), plan.texts.end(),
                                [&](const Art_Text& t) {
                                    return t.text == end && t.rect.intersects(around);
                                }),
                  1)
            << end;
}

TEST(HelpArtwork, LetteringStaysOnThePanelClearOfTheControlsAndFitsItsPlace) {
    const Art_Plan& plan = Howto_Art_Plan();
    const QRect panel(1, 1, help::Panel_Width - 2, help::Panel_Height - 2); // inside the frame
    const auto areas = control_areas();
    for (std::size_t i = 0; i < plan.texts.size(); ++i) {
        const Art_Text& t = plan.texts[i];
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_TRUE(panel.contains(t.rect));
        for (const auto& [name, area] : areas)
            EXPECT_FALSE(t.rect.intersects(area)) << "under " << name;
        // Starting k at i + 1 checks each pair of texts only once.
        for (std::size_t k = i + 1; k < plan.texts.size(); ++k)
            EXPECT_FALSE(t.rect.intersects(plan.texts[k].rect)) << plan.texts[k].text.toStdString();
        const QFontMetrics m(Art_Font(t.kind));
        // Width is the font's advance and height its tight bounding box, both measured with the
        // font for the text's kind.
        EXPECT_LE(m.horizontalAdvance(t.text), t.rect.width());
        EXPECT_LE(m.tightBoundingRect(t.text).height(), t.rect.height());
    }
    // Ticks must also stay on the panel and off every control area. They are not checked against
    // the lettering.
    for (const QRect& tick : plan.ticks) {
        EXPECT_TRUE(panel.contains(tick));
        for (const auto& [name, area] : areas)
            EXPECT_FALSE(tick.intersects(area)) << name;
    }
}
