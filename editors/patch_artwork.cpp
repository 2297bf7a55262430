/*
 * Paints each patch window's background once from its plan into a pixmap and hands out the same
 * pixmap on every later call, and makes the A and B labels for the MKS-70 tone buttons. Painting
 * goes layer by layer, frames first and lettering last, so each later layer covers the one before
 * where they meet.
 */
#include "editors/patch_artwork.h"

#include "editors/mks70_patch_rules.h"
#include "editors/patch_art_plan.h"
#include "panel/panel_painting.h"
#include "panel/panel_style.h"

#include <QPainter>

namespace {

QRect rect_of(const patch_art::Rect& r) {
    return QRect(r.x, r.y, r.w, r.h);
}

panel_paint::Lettering lettering_of(patch_art::Text::Kind kind) {
    switch (kind) {
    case patch_art::Text::Title:
        return panel_paint::Lettering::Title;
    case patch_art::Text::Caption:
        return panel_paint::Lettering::Caption;
    // A Mark leaves the switch and takes the return below, which also covers any other value.
    case patch_art::Text::Mark:
        break;
    }
    return panel_paint::Lettering::Mark;
}

// The name display of the MKS-70 panel sits in a dark recess, as the editor's does; the other
// frames are the panel's edge and the outline of its lower box.
bool holds_name_display(const QRect& frame) {
    // Only a frame that holds the name control and is less than twice its height gets the dark
    // fill; the panel's edge and the lower box are far taller, so they stay outlines.
    const mks70::Control* name = mks70::find_control("Patch_Name");
    return name && frame.contains(QRect(name->left, name->top, name->width, name->height)) &&
           frame.height() < 2 * name->height;
}

QPixmap paint(const patch_art::Plan& plan) {
    QPixmap pic(plan.width, plan.height);
    pic.fill(panel_style::Panel_Grey);
    QPainter p(&pic);
    for (const patch_art::Rect& f : plan.frames) {
        const QRect r = rect_of(f);
        if (holds_name_display(r))
            p.fillRect(r, panel_paint::Recess_Dark);
        p.setPen(panel_paint::Edge_Grey);
        // A one-pixel pen draws a rectangle one pixel wider and taller than r, so shrinking it
        // keeps the outline inside the plan's rect.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    for (const patch_art::Slot& s : plan.grooves)
        panel_paint::Slot(p, s.x, s.top, s.bottom);
    for (const patch_art::Rect& t : plan.ticks)
        p.fillRect(rect_of(t), panel_style::Mark_White);
    for (const patch_art::Rect& r : plan.rules)
        p.fillRect(rect_of(r), panel_style::Title_Cyan);
    for (const patch_art::Rect& d : plan.dotted)
        panel_paint::Dotted(p, rect_of(d));
    // Text comes after every other layer so nothing is painted over the letters.
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const patch_art::Text& t : plan.texts)
        panel_paint::Letters(p, lettering_of(t.kind), rect_of(t.rect),
                             QString::fromStdString(t.text), patch_art::font_of(t.kind).pixel_size);
    return pic;
}

} // namespace

const QPixmap& Patch_Background() {
    // Built on the first call only; the reference stays valid for the program's life.
    static const QPixmap pic = paint(patch_art::jx8p_patch_plan());
    return pic;
}

const QPixmap& MKS70_Background() {
    static const QPixmap pic = paint(patch_art::mks70_patch_plan());
    return pic;
}

const QPixmap& MKS70_Tone_Label(char side) {
    static const auto label = [](const char* letter) {
        QPixmap pic(14, 14);
        pic.fill(panel_style::Cap_Grey);
        QPainter p(&pic);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(panel_style::Lettering(11, true));
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, QString::fromLatin1(letter));
        return pic;
    };
    static const QPixmap a = label("A");
    static const QPixmap b = label("B");
    // Any side other than 'B' gets the A label.
    return side == 'B' ? b : a;
}
