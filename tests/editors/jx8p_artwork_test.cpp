/*
 * Checks the JX-8P editor's panel artwork against the control layout. It covers the background's
 * size, a dark slot under each slider's and lever's travel, and a scale or set of marks for every
 * control. Lettering must be legible, fit its box and keep clear of controls, slots, ticks and
 * other lettering, with a label near each control. Each Pic_Box must also take the right picture
 * and place when the editor loads. Art_Plan supplies the grooves, ticks and texts, and panel_rows
 * and fixed_controls give the controls they are checked against.
 */
#include "editors/editor_window.h"
#include "editors/jx8p_artwork.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"
#include "tests/editors/editor_panel_table.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Returns null when no groove bears the name, which the caller asserts against.
const Art_Slot* groove_of(const char* name) {
    for (const Art_Slot& s : Editor_Art_Plan().grooves)
        if (s.control == name)
            return &s;
    return nullptr;
}

// Every area that a control may cover: each slider's and lever's whole travel and the fixed
// controls at both the places they take.
std::vector<std::pair<QString, QRect>> control_areas() {
    std::vector<std::pair<QString, QRect>> out;
    for (const Panel_Row& r : panel_rows())
        out.emplace_back(r.name, r.travel());
    for (const Fixed_Control& f : fixed_controls())
        out.emplace_back(f.name, f.loaded.united(f.shown));
    return out;
}

QString describe(const Art_Text& t) {
    return QString("'%1' at %2,%3 %4x%5")
        .arg(t.text)
        .arg(t.rect.x())
        .arg(t.rect.y())
        .arg(t.rect.width())
        .arg(t.rect.height());
}

} // namespace

TEST(EditorArtwork, TheBackgroundFillsTheWindow) {
    EXPECT_EQ(Editor_Background().size(), QSize(528, 456));
    EXPECT_EQ(Polvane_Logo().size(), QSize(110, 50));
    EXPECT_EQ(Vorlan_Logo().size(), QSize(79, 14));
}

TEST(EditorArtwork, EveryLeverAndSliderMovesInsideItsDarkSlot) {
    const QImage bg = Editor_Background().toImage();
    // Column 2, row 200 is taken as the bare panel's grey; slot pixels must be more than 40 levels
    // darker.
    const int grey = qGray(bg.pixel(2, 200)); // bare panel
    ASSERT_EQ(Editor_Art_Plan().grooves.size(), panel_rows().size());
    for (const Panel_Row& r : panel_rows()) {
        SCOPED_TRACE(r.name);
        const Art_Slot* g = groove_of(r.name);
        ASSERT_NE(g, nullptr);
        // A 16-pixel cap's centre column is left + 8.
        EXPECT_EQ(g->x, r.left + 8);
        // The cap's centre row at each end of the travel lies inside the slot, and the slot
        // does not reach out from under the cap at either end.
        EXPECT_LE(g->top, r.highest() + 8);
        EXPECT_GE(g->bottom, r.lowest + 8);
        EXPECT_GE(g->top, r.highest());
        EXPECT_LE(g->bottom, r.lowest + 15);
        // Walks the cap centre from its highest to its lowest place, and every row of it must be
        // dark.
        for (int y = r.highest() + 8; y <= r.lowest + 8; ++y)
            ASSERT_LT(qGray(bg.pixel(g->x, y)), grey - 40) << "row " << y;
    }
}

// The control a mark at row y belongs to: the nearest one whose cap passes that row, strictly
// nearer than any other, so that no mark can be read as another control's.
const Panel_Row* owner_of(const QRect& mark) {
    const Panel_Row* best = nullptr;
    // 1000 is only a start larger than any gap within a 528-pixel panel.
    int best_gap = 1000;
    bool tie = false;
    for (const Panel_Row& r : panel_rows()) {
        // Only rows whose cap centre passes the mark's centre row are candidates.
        const int y = mark.center().y();
        if (y < r.highest() + 8 || y > r.lowest + 8)
            continue;
        // The gap is the horizontal distance from the mark to the cap's columns, left to left +
        // 15, and 0 when they overlap.
        const int gap = mark.right() < r.left       ? r.left - mark.right()
                        : mark.left() > r.left + 15 ? mark.left() - (r.left + 15)
                                                    : 0;
        if (gap < best_gap) {
            best = &r;
            best_gap = gap;
            tie = false;
        } else if (gap == best_gap) {
            tie = true;
        }
    }
    // A tie or no candidate gives null, so such a mark counts for no control.
    return tie ? nullptr : best;
}

TEST(EditorArtwork, EachLeverPositionHasItsMarkAndEachSliderItsScale) {
    auto owner = [](const QRect& m) { return owner_of(m); };
    const Art_Plan& plan = Editor_Art_Plan();
    for (const Panel_Row& r : panel_rows()) {
        SCOPED_TRACE(r.name);
        if (r.slider()) {
            for (int k = 0; k <= 10; ++k) {
                // Eleven ticks 8 pixels apart cover the slider's 80-pixel travel from the lowest
                // cap centre up. Each must start right of the cap, within 8 pixels of it.
                const int row = r.lowest + 8 - 8 * k;
                const bool found =
                    std::any_of(plan.ticks.begin(), plan.ticks.end(), [&](const QRect& t) {
                        return t.top() == row && t.left() > r.left + 15 && t.left() < r.left + 24;
                    });
                EXPECT_TRUE(found) << "tick " << k;
            }
            continue;
        }
        for (int i = 0; i < r.positions; ++i) {
            // Lever positions sit 10 pixels apart from the lowest place up. Each needs exactly one
            // mark or symbol on its centre row that owner_of gives to this lever.
            const int row = r.lowest - 10 * i + 8;
            const int count = static_cast<int>(
                std::count_if(plan.texts.begin(), plan.texts.end(), [&](const Art_Text& t) {
                    return (t.kind == Art_Text::Mark || t.kind == Art_Text::Symbol) &&
                           t.rect.center().y() == row && owner(t.rect) == &r;
                }));
            EXPECT_EQ(count, 1) << "position " << i;
        }
    }
}

TEST(EditorArtwork, LetteringStaysClearOfEveryControlAndOfItself) {
    const Art_Plan& plan = Editor_Art_Plan();
    const QRect window(0, 0, 528, 456);
    const auto areas = control_areas();
    for (size_t i = 0; i < plan.texts.size(); ++i) {
        const Art_Text& t = plan.texts[i];
        SCOPED_TRACE(describe(t).toStdString());
        EXPECT_TRUE(window.contains(t.rect));
        for (const auto& [name, area] : areas)
            EXPECT_FALSE(t.rect.intersects(area)) << "under " << name.toStdString();
        for (size_t k = i + 1; k < plan.texts.size(); ++k)
            EXPECT_FALSE(t.rect.intersects(plan.texts[k].rect))
                << describe(plan.texts[k]).toStdString();
        for (const Art_Slot& g : plan.grooves)
            EXPECT_FALSE(t.rect.intersects(QRect(g.x - 3, g.top, 6, g.bottom - g.top + 1)))
                << "over the slot of " << g.control.toStdString();
        for (const QRect& tick : plan.ticks)
            EXPECT_FALSE(t.rect.intersects(tick));
    }
    // Ticks likewise stay out of every control's area.
    for (const QRect& tick : plan.ticks)
        for (const auto& [name, area] : areas)
            EXPECT_FALSE(tick.intersects(area)) << name.toStdString();
}

TEST(EditorArtwork, LetteringIsLegibleAndFitsItsPlace) {
    for (const Art_Text& t : Editor_Art_Plan().texts) {
        // Symbols are left out of the font checks.
        if (t.kind == Art_Text::Symbol)
            continue;
        SCOPED_TRACE(describe(t).toStdString());
        const QFont f = Art_Font(t.kind);
        // 8 pixels is the smallest size allowed.
        EXPECT_GE(f.pixelSize(), 8);
        const QFontMetrics m(f);
        // Width is measured by advance and height by the tight ink box of the text itself.
        EXPECT_LE(m.horizontalAdvance(t.text), t.rect.width());
        EXPECT_LE(m.tightBoundingRect(t.text).height(), t.rect.height());
    }
}

// The labels say what each control is: a caption or section title right above or below it.
TEST(EditorArtwork, EveryControlIsLabelled) {
    const Art_Plan& plan = Editor_Art_Plan();
    for (const Panel_Row& r : panel_rows()) {
        SCOPED_TRACE(r.name);
        const QRect travel = r.travel();
        const bool labelled =
            std::any_of(plan.texts.begin(), plan.texts.end(), [&](const Art_Text& t) {
                if (t.kind != Art_Text::Caption && t.kind != Art_Text::Title)
                    return false;
                const bool over_column =
                    t.rect.left() <= travel.center().x() && t.rect.right() >= travel.center().x();
                // The gap runs from a text above down to the travel's top, or from the travel's
                // bottom down to a text below. A text overlapping the travel rows gives no
                // positive gap.
                const int gap = t.rect.bottom() < travel.top() ? travel.top() - t.rect.bottom()
                                                               : t.rect.top() - travel.bottom();
                return over_column && gap > 0 && gap <= 60;
            });
        EXPECT_TRUE(labelled);
    }
}

TEST(EditorArtwork, TuneKnobsHaveTheirCentreMarkAboveThePointersCircle) {
    for (const char* knob : {"DCO1_Tune", "DCO2_Tune", "DCO2_FTune"}) {
        SCOPED_TRACE(knob);
        const auto it =
            std::find_if(fixed_controls().begin(), fixed_controls().end(),
                         [&](const Fixed_Control& f) { return QString(f.name) == knob; });
        const QRect body = it->shown;
        // The pointer circle's centre: top left (12, 10) of a 4x4 pointer inside the body.
        const int centre_x = body.left() + 14;
        const bool marked = std::any_of(Editor_Art_Plan().texts.begin(),
                                        Editor_Art_Plan().texts.end(), [&](const Art_Text& t) {
                                            // A 0 must sit less than 8 pixels above the knob's
                                            // body, centred within one pixel of the pointer
                                            // circle's column.
                                            return t.text == "0" && t.rect.bottom() < body.top() &&
                                                   body.top() - t.rect.bottom() < 8 &&
                                                   std::abs(t.rect.center().x() - centre_x) <= 1;
                                        });
        EXPECT_TRUE(marked);
    }
}

TEST(EditorArtwork, LoadingTheEditorDressesEveryControlAtItsValueZeroPlace) {
    Editor& e = form<Editor>();
    for (const Panel_Row& r : panel_rows()) {
        SCOPED_TRACE(r.name);
        // Controls are found by the object name that panel_rows gives.
        auto* c = e.findChild<Pic_Box*>(r.name);
        ASSERT_NE(c, nullptr);
        // On load each row's control stands 16 by 16 at its lowest place.
        EXPECT_EQ(QRect(c->Left(), c->Top(), c->Width(), c->Height()),
                  QRect(r.left, r.lowest, 16, 16));
        // Tag bl takes Buttons picture 0, br picture 2 and any other tag picture 6.
        const int picture = c->Tag == "bl" ? 0 : c->Tag == "br" ? 2 : 6;
        EXPECT_EQ(c->Picture().toImage(), Buttons(picture).toImage());
    }
    for (const Fixed_Control& f : fixed_controls()) {
        SCOPED_TRACE(f.name);
        // Tone_Name is checked by geometry alone, since it is not looked up as a Pic_Box.
        if (QString(f.name) == "Tone_Name") {
            EXPECT_EQ(e.Tone_Name->geometry(), f.loaded);
            continue;
        }
        auto* c = e.findChild<Pic_Box*>(f.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(QRect(c->Left(), c->Top(), c->Width(), c->Height()), f.loaded);
    }
    for (Pic_Box* knob : {e.DCO1_Tune, e.DCO2_Tune, e.DCO2_FTune})
        EXPECT_EQ(knob->Picture().toImage(), Buttons(8).toImage());
    for (Pic_Box* pointer : {e.DCO1_Tune_Knopf, e.DCO2_Tune_Knopf, e.DCO2_FTune_Knopf}) {
        EXPECT_EQ(QRect(pointer->Left(), pointer->Top(), pointer->Width(), pointer->Height()),
                  QRect(12, 6, 4, 4));
        EXPECT_EQ(pointer->Picture().toImage(), Buttons(4).toImage());
    }
    EXPECT_EQ(e.Keys_Pic->Picture().toImage(), Buttons(9).toImage());
    for (Pic_Box* b : {e.ED_Seq_Start, e.ED_Seq_Stop}) {
        // Both sequencer buttons show the raised 3D picture with a border, and their label
        // pictures sit 3 pixels in.
        EXPECT_EQ(b->Picture().toImage(), Button_Up3D().toImage());
        EXPECT_TRUE(b->Border());
    }
    for (Pic_Box* label : {e.ED_Seq_Start_Pic, e.ED_Seq_Stop_Pic})
        EXPECT_EQ(QPoint(label->Left(), label->Top()), QPoint(3, 3));
    EXPECT_EQ(e.Pic_Polvane->Picture().toImage(), Polvane_Logo().toImage());
    EXPECT_EQ(e.Pic_Vorlan->Picture().toImage(), Vorlan_Logo().toImage());
}
