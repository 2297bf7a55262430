// The Alpha Juno panel's background against the controls' rules: every control moves inside its
// own dark slot at every value, every lever position and slider travel has its marks, and no
// lettering lies under a control, over a slot or over other lettering.
#include "editors/juno_artwork.h"
#include "editors/juno_rules.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const Art_Slot* groove_of(const char* name) {
    for (const Art_Slot& s : Juno_Art_Plan().grooves)
        if (s.control == name)
            return &s;
    return nullptr;
}

// The whole area a control's cap covers over its travel.
QRect travel_area(const juno::Control& c) {
    const juno::Travel t = juno::travel(c);
    return QRect(c.left, t.highest, juno::Control_Size, t.lowest - t.highest + juno::Control_Size);
}

// Every area a control may cover: each parameter control's travel, the controls that never move
// (the envelope graph excepted: it covers the filter row while it shows) and the furniture.
std::vector<std::pair<QString, QRect>> control_areas() {
    std::vector<std::pair<QString, QRect>> out;
    for (const juno::Control& c : juno::controls())
        out.emplace_back(c.name, travel_area(c));
    for (const juno::Place& p : juno::fixed_places())
        if (QString(p.name) != "PictureEnv")
            out.emplace_back(p.name, QRect(p.left, p.top, p.width, p.height));
    for (const Juno_Furniture& f : juno_furniture())
        out.emplace_back(f.name, QRect(f.left, f.top, juno::Control_Size, juno::Control_Size));
    return out;
}

std::string describe(const Art_Text& t) {
    return QString("'%1' at %2,%3 %4x%5")
        .arg(t.text)
        .arg(t.rect.x())
        .arg(t.rect.y())
        .arg(t.rect.width())
        .arg(t.rect.height())
        .toStdString();
}

TEST(JunoArtwork, PicturesHaveTheirSizes) {
    EXPECT_EQ(Juno_Background().size(), QSize(528, 456));
    EXPECT_EQ(Juno_Polvane_Logo().size(), QSize(110, 50));
    EXPECT_EQ(Vorlan_Logo().size(), QSize(79, 14));
}

TEST(JunoArtwork, EveryControlMovesInsideItsDarkSlotAtEveryValue) {
    const QImage bg = Juno_Background().toImage();
    const int grey = qGray(bg.pixel(2, 300)); // bare panel
    ASSERT_EQ(Juno_Art_Plan().grooves.size(), juno::controls().size());
    for (const juno::Control& c : juno::controls()) {
        SCOPED_TRACE(c.name);
        const Art_Slot* g = groove_of(c.name);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->x, c.left + 8);
        for (int v = 0; v <= c.maximum; ++v) {
            // The cap's centre row lies on the slot, and the slot's ends hide under the cap.
            const int centre = juno::top(c, v) + 8;
            EXPECT_GE(centre, g->top) << "value " << v;
            EXPECT_LE(centre, g->bottom) << "value " << v;
            ASSERT_LT(qGray(bg.pixel(g->x, centre)), grey - 40) << "value " << v;
        }
        const juno::Travel t = juno::travel(c);
        EXPECT_GE(g->top, t.highest);
        EXPECT_LE(g->bottom, t.lowest + 15);
    }
}

// The control a mark at this place belongs to: the nearest one whose cap passes its row, strictly
// nearer than any other, so that no mark can be read as another control's.
const juno::Control* owner_of(const QRect& mark) {
    const juno::Control* best = nullptr;
    int best_gap = 1000;
    bool tie = false;
    for (const juno::Control& c : juno::controls()) {
        const juno::Travel t = juno::travel(c);
        const int y = mark.center().y();
        if (y < t.highest + 8 || y > t.lowest + 8)
            continue;
        const int gap = mark.right() < c.left       ? c.left - mark.right()
                        : mark.left() > c.left + 15 ? mark.left() - (c.left + 15)
                                                    : 0;
        if (gap < best_gap) {
            best = &c;
            best_gap = gap;
            tie = false;
        } else if (gap == best_gap) {
            tie = true;
        }
    }
    return tie ? nullptr : best;
}

TEST(JunoArtwork, EachLeverPositionHasItsMarkAndEachSliderItsScale) {
    const Art_Plan& plan = Juno_Art_Plan();
    auto tick_at = [&](const juno::Control& c, int row) {
        return std::any_of(plan.ticks.begin(), plan.ticks.end(), [&](const QRect& t) {
            return t.top() == row && t.left() > c.left + 15 && t.left() < c.left + 24;
        });
    };
    for (const juno::Control& c : juno::controls()) {
        SCOPED_TRACE(c.name);
        if (c.kind == juno::Kind::Slider) {
            for (int k = 0; k <= 10; ++k)
                EXPECT_TRUE(tick_at(c, c.base + 8 - 8 * k)) << "tick " << k;
            continue;
        }
        if (c.display == juno::Display::Bender) {
            for (int v = 0; v <= c.maximum; v += 2)
                EXPECT_TRUE(tick_at(c, juno::top(c, v) + 8)) << "value " << v;
            continue;
        }
        for (int v = 0; v <= c.maximum; ++v) {
            const int row = juno::top(c, v) + 8;
            const auto count =
                std::count_if(plan.texts.begin(), plan.texts.end(), [&](const Art_Text& t) {
                    return t.kind == Art_Text::Mark && t.rect.center().y() == row &&
                           owner_of(t.rect) == &c;
                });
            EXPECT_EQ(count, 1) << "value " << v;
        }
    }
}

TEST(JunoArtwork, LetteringStaysClearOfEveryControlAndOfItself) {
    const Art_Plan& plan = Juno_Art_Plan();
    const QRect window(0, 0, 528, 456);
    const auto areas = control_areas();
    for (size_t i = 0; i < plan.texts.size(); ++i) {
        const Art_Text& t = plan.texts[i];
        SCOPED_TRACE(describe(t));
        EXPECT_TRUE(window.contains(t.rect));
        for (const auto& [name, area] : areas)
            EXPECT_FALSE(t.rect.intersects(area)) << "under " << name.toStdString();
        for (size_t k = i + 1; k < plan.texts.size(); ++k)
            EXPECT_FALSE(t.rect.intersects(plan.texts[k].rect)) << describe(plan.texts[k]);
        for (const Art_Slot& g : plan.grooves)
            EXPECT_FALSE(t.rect.intersects(QRect(g.x - 3, g.top, 6, g.bottom - g.top + 1)))
                << "over the slot of " << g.control.toStdString();
        for (const QRect& tick : plan.ticks)
            EXPECT_FALSE(t.rect.intersects(tick));
        for (const QRect& rule : plan.rules)
            EXPECT_FALSE(t.rect.intersects(rule));
    }
    for (const QRect& tick : plan.ticks) {
        EXPECT_TRUE(window.contains(tick));
        for (const auto& [name, area] : areas)
            EXPECT_FALSE(tick.intersects(area)) << name.toStdString();
    }
    // Slots lie only under their own control.
    for (const Art_Slot& g : plan.grooves)
        for (const auto& [name, area] : areas)
            if (name != g.control)
                EXPECT_FALSE(QRect(g.x - 3, g.top - 1, 6, g.bottom - g.top + 3).intersects(area))
                    << g.control.toStdString() << " under " << name.toStdString();
}

TEST(JunoArtwork, LetteringIsLegibleAndFitsItsPlace) {
    for (const Art_Text& t : Juno_Art_Plan().texts) {
        SCOPED_TRACE(describe(t));
        const QFont f = Art_Font(t.kind);
        EXPECT_GE(f.pixelSize(), 8);
        const QFontMetrics m(f);
        EXPECT_LE(m.horizontalAdvance(t.text), t.rect.width());
        EXPECT_LE(m.tightBoundingRect(t.text).height(), t.rect.height());
    }
}

// A caption or section title right above or below each control says what it is.
TEST(JunoArtwork, EveryControlIsLabelled) {
    const Art_Plan& plan = Juno_Art_Plan();
    for (const juno::Control& c : juno::controls()) {
        SCOPED_TRACE(c.name);
        const QRect travel = travel_area(c);
        const bool labelled =
            std::any_of(plan.texts.begin(), plan.texts.end(), [&](const Art_Text& t) {
                if (t.kind != Art_Text::Caption)
                    return false;
                const bool over_column =
                    t.rect.left() <= travel.center().x() && t.rect.right() >= travel.center().x();
                const int gap = t.rect.bottom() < travel.top() ? travel.top() - t.rect.bottom()
                                                               : t.rect.top() - travel.bottom();
                return over_column && gap > 0 && gap <= 20;
            });
        EXPECT_TRUE(labelled);
    }
}

} // namespace
