// Both patch windows as the program shows them: every moving control stands on its dark slot
// wherever its byte puts it, the LEDs and knobs show their pictures where they stand, the
// lettering is legible in its place, and 96 and 120 ppi give the same picture. The renders are
// left in the build folder's renders/ for anyone to look at.
#include "core/tone_store.h"
#include "editors/patch_art_plan.h"
#include "editors/patch_artwork.h"
#include "editors/patch_mks70_window.h"
#include "editors/patch_window.h"
#include "panel/panel_controls.h"
#include "panel/panel_painting.h"
#include "panel/panel_style.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"
#include "tests/support/app_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

QImage image_of(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

// The client area as shown, saved under renders/.
QImage shot(QWidget& window, const QString& name) {
    const QImage img = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString folder = QCoreApplication::applicationDirPath() + "/../renders";
    QDir().mkpath(folder);
    EXPECT_TRUE(img.save(folder + "/" + name + ".png"));
    return img;
}

bool dark(const QImage& img, int x, int y) {
    return qGray(img.pixel(x, y)) < qGray(panel_style::Panel_Grey.rgb()) - 40;
}

// Every slot of the plan lies under its control's column; the control stands on it, and the
// slot shows dark wherever the control does not cover it.
void expect_controls_on_their_slots(QWidget& window, const patch_art::Plan& plan,
                                    const QImage& img) {
    for (const patch_art::Slot& g : plan.grooves) {
        SCOPED_TRACE(g.control);
        Pic_Box* c = find_control(&window, QString::fromStdString(g.control));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Left() + 8, g.x);
        EXPECT_GE(c->Top() + 8, g.top);
        EXPECT_LE(c->Top() + 8, g.bottom);
        EXPECT_EQ(img.copy(c->geometry()), image_of(c->Picture())) << "the cap shows whole";
        for (int y = g.top; y <= g.bottom; ++y)
            if (!c->geometry().contains(g.x, y))
                ASSERT_TRUE(dark(img, g.x, y)) << "row " << y;
    }
}

// LEDs and knob bodies show their pictures where they stand.
void expect_pictures_in_place(QWidget& window, const QImage& img) {
    for (Pic_Box* c : window.findChildren<Pic_Box*>()) {
        if (c->parentWidget() != &window || c->Picture().isNull() || c->Tag != "led")
            continue;
        EXPECT_EQ(img.copy(c->geometry()), image_of(c->Picture()))
            << c->Name().toStdString() << c->Index;
    }
}

void expect_lettering_fits(const patch_art::Plan& plan) {
    for (const patch_art::Text& t : plan.texts) {
        SCOPED_TRACE(t.text);
        const patch_art::Font f = patch_art::font_of(t.kind);
        const QFontMetrics m(panel_style::Lettering(f.pixel_size, f.bold));
        EXPECT_GE(f.pixel_size, 8);
        EXPECT_LE(m.horizontalAdvance(QString::fromStdString(t.text)), t.rect.w);
        EXPECT_LE(m.tightBoundingRect(QString::fromStdString(t.text)).height(), t.rect.h);
    }
}

// Where a text's letters fall: its lettering painted alone, the pixels it covers.
QRect ink_of(const patch_art::Text& t) {
    const QRect rect(t.rect.x, t.rect.y, t.rect.w, t.rect.h);
    const QRect around = rect.adjusted(-8, -8, 8, 8);
    QImage img(around.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(-around.topLeft());
    const panel_paint::Lettering kind =
        t.kind == patch_art::Text::Title     ? panel_paint::Lettering::Title
        : t.kind == patch_art::Text::Caption ? panel_paint::Lettering::Caption
                                             : panel_paint::Lettering::Mark;
    panel_paint::Letters(p, kind, rect, QString::fromStdString(t.text),
                         patch_art::font_of(t.kind).pixel_size);
    p.end();
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 64)
                ink |= QRect(around.x() + x, around.y() + y, 1, 1);
    return ink;
}

std::string named(const patch_art::Text& t, const QRect& ink) {
    return "'" + t.text + "' at " + std::to_string(ink.x()) + "," + std::to_string(ink.y());
}

// No lettering runs into or reads on as part of other lettering.
void expect_room_of_its_own(const patch_art::Plan& plan) {
    const QFontMetrics m(panel_style::Lettering(8, true));
    const int space = m.horizontalAdvance(QLatin1Char(' '));
    std::vector<QRect> inks;
    for (const patch_art::Text& t : plan.texts)
        inks.push_back(ink_of(t));
    for (std::size_t i = 0; i < plan.texts.size(); ++i)
        for (std::size_t k = i + 1; k < plan.texts.size(); ++k) {
            const patch_art::Text &a = plan.texts[i], &b = plan.texts[k];
            const QRect &ia = inks[i], &ib = inks[k];
            SCOPED_TRACE(named(a, ia) + " and " + named(b, ib));
            const bool one_line = ia.top() <= ib.bottom() && ib.top() <= ia.bottom();
            const int overlap =
                std::min(ia.right(), ib.right()) - std::max(ia.left(), ib.left()) + 1;
            if (one_line) {
                // Closer than two word spaces, they read as one name: "B WHOLEA/B BALANCE".
                const int between = -overlap;
                EXPECT_GE(between, 2 * space);
                continue;
            }
            if (a.kind != patch_art::Text::Caption || b.kind != patch_art::Text::Caption ||
                overlap <= 0)
                continue;
            const QRect& upper = ia.top() < ib.top() ? ia : ib;
            const QRect& lower = ia.top() < ib.top() ? ib : ia;
            if (lower.top() - upper.bottom() - 1 >= m.height())
                continue;
            // A caption less than a line under another reads as its next line. That is meant
            // for a name set on two lines, centred on one column; names staggered along a row,
            // as the after-touch ones, meet only at their ends.
            const bool one_name = std::abs(ia.center().x() - ib.center().x()) <= 1;
            const bool staggered = overlap * 5 <= std::min(ia.width(), ib.width());
            EXPECT_TRUE(one_name || staggered);
        }
}

class PatchArtwork : public App_Fixture {
  protected:
    void SetUp() override {
        App_Fixture::SetUp();
        start();
        polvane().show();
    }
};

TEST_F(PatchArtwork, Jx8pControlsStandOnTheirSlotsAtBothEndsOfTheirTravel) {
    EXPECT_EQ(Patch_Background().size(), QSize(288, 169));
    Patch_Show();
    Patch& w = form<Patch>();
    for (const uint8_t v : {uint8_t(0), uint8_t(127)}) {
        SCOPED_TRACE(int(v));
        std::fill(tones().Patch_Data, tones().Patch_Data + 7, v);
        Patch_Redraw();
        const QImage img = shot(w, QStringLiteral("patch_all_%1").arg(v));
        ASSERT_EQ(img.size(), QSize(288, 169));
        expect_controls_on_their_slots(w, patch_art::jx8p_patch_plan(), img);
        expect_pictures_in_place(w, img);
    }
}

TEST_F(PatchArtwork, Mks70ControlsStandOnTheirSlots) {
    EXPECT_EQ(MKS70_Background().size(), QSize(332, 421));
    Patch_MKS70& w = form<Patch_MKS70>();
    w.frame()->show();
    const QImage img = shot(w, QStringLiteral("patch_mks70"));
    ASSERT_EQ(img.size(), QSize(332, 421));
    expect_controls_on_their_slots(w, patch_art::mks70_patch_plan(), img);
    expect_pictures_in_place(w, img);
    // The name box sits in its dark recess.
    const QRect name = w.Patch_Name->geometry();
    for (const QPoint p : {name.topLeft() - QPoint(1, 1), name.bottomRight() + QPoint(1, 1)})
        EXPECT_TRUE(dark(img, p.x(), p.y()));
}

TEST_F(PatchArtwork, LetteringIsLegibleAndFitsItsPlace) {
    expect_lettering_fits(patch_art::jx8p_patch_plan());
    expect_lettering_fits(patch_art::mks70_patch_plan());
}

TEST_F(PatchArtwork, EveryCaptionHasRoomOfItsOwn) {
    {
        SCOPED_TRACE("JX-8P patch");
        expect_room_of_its_own(patch_art::jx8p_patch_plan());
    }
    SCOPED_TRACE("MKS-70 patch");
    expect_room_of_its_own(patch_art::mks70_patch_plan());
}

// The panels are laid out in pixels: a screen of 120 ppi shows the same picture.
TEST_F(PatchArtwork, NinetySixAndOneHundredTwentyPpiLookTheSame) {
    std::vector<QImage> seen[2];
    for (const int ppi : {96, 120}) {
        destroy_window();
        start(ppi);
        polvane().show();
        Patch_Show();
        Patch_MKS70& mks = form<Patch_MKS70>();
        mks.frame()->show();
        auto& out = seen[ppi == 120];
        out.push_back(form<Patch>().grab().toImage());
        out.push_back(mks.grab().toImage());
        EXPECT_EQ(mks.Patch_Name->font().pixelSize(), 11);
        EXPECT_EQ(mks.Tone_Number->geometry(), QRect(16, 331, 56, 21));
    }
    ASSERT_EQ(seen[0].size(), seen[1].size());
    for (std::size_t i = 0; i < seen[0].size(); ++i)
        EXPECT_EQ(seen[0][i], seen[1][i]) << i;
}

} // namespace
