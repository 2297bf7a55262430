/*
 * Checks VbScrollBar, a scroll bar whose range comes from setVbRange(min, max) with either end the
 * larger, and whose Change callback runs whenever the value moves. The tests drive it with arrow
 * clicks, keys and a page click and read back Value().
 */
#include "platform/vb_scroll_bar.h"
#include "tests/support/scroll_bar_clicks.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(VbScrollBar, ALargestValueAtTheTopRisesByTheTopArrowAndTheUpKey) {
    QWidget window;
    VbScrollBar bar(Qt::Vertical, &window, "VScrollA");
    bar.setGeometry(37, 22, 15, 100);
    // Puts 127 at the top and 0 at the bottom, so the top arrow and the Up key raise the value and
    // Home goes to 127. The five changes counted later are one up arrow, two down arrows, Up and
    // Home.
    bar.setVbRange(127, 0);
    bar.setVbValue(64);
    int changes = 0;
    bar.Change = [&] { ++changes; };
    click_scroll_arrow(bar, true);
    EXPECT_EQ(bar.Value(), 65);
    click_scroll_arrow(bar, false);
    click_scroll_arrow(bar, false);
    EXPECT_EQ(bar.Value(), 63);
    QTest::keyClick(&bar, Qt::Key_Up);
    EXPECT_EQ(bar.Value(), 64);
    QTest::keyClick(&bar, Qt::Key_Home);
    EXPECT_EQ(bar.Value(), 127) << "Home goes to the top end";
    EXPECT_EQ(changes, 5);
    // Already at the top: nothing changes, and Change does not run.
    click_scroll_arrow(bar, true);
    EXPECT_EQ(changes, 5);
}

TEST(VbScrollBar, ValuesAreKeptBetweenTheEndsEitherWayRound) {
    const struct {
        int min, max, set, value;
    } cases[] = {
        {64, -64, 0, 0},    {64, -64, 100, 64}, {64, -64, -100, -64},
        {999, 0, 500, 500}, {1, 120, 0, 1},     {1, 120, 60, 60},
    };
    for (const auto& c : cases) {
        VbScrollBar bar(Qt::Vertical, nullptr, "bar");
        bar.setVbRange(c.min, c.max);
        bar.setVbValue(c.set);
        EXPECT_EQ(bar.Value(), c.value) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST(VbScrollBar, APageClickMovesByTheLargeChange) {
    QWidget window;
    VbScrollBar bar(Qt::Vertical, &window, "Osc_Time");
    bar.setGeometry(66, 22, 15, 100);
    bar.setVbRange(999, 0);
    bar.setSingleStep(1);
    bar.setPageStep(50);
    bar.setVbValue(500);
    // Just above the bottom arrow: a page toward the bottom end.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, {7, 80});
    // The point lies between the thumb at 500 and the bottom arrow, so the value moves one page of
    // 50 toward the 0 end.
    EXPECT_EQ(bar.Value(), 450);
}

} // namespace
