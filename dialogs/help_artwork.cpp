#include "dialogs/help_artwork.h"

#include "dialogs/help_demo_rules.h"
#include "panel/panel_painting.h"
#include "panel/panel_style.h"

#include <QPainter>

namespace {

const help::Demo_Control& Control(const char* name, int index = -1) {
    for (const help::Demo_Control& c : help::Demo_Controls())
        if (QLatin1String(c.name) == QLatin1String(name) && c.index == index)
            return c;
    return help::Demo_Controls().front();
}

// The caps are 18x18 boxes with a one-pixel border round their 16x16 picture: the builder's
// rules, made for a bare 16x16 cap, take the picture's place.
constexpr int Border = 1;

Art_Plan Build_Howto_Plan() {
    Art_Builder b;
    // Lever: four stops 10 pixels apart, shown 4 at the bottom to 1 at the top.
    const help::Demo_Control& lever = Control("Pos_Sw");
    b.lever(lever.name, lever.left + Border, help::Lever_Top_For(0) + Border, {"4", "3", "2", "1"},
            lever.left + lever.width + 2, 7);

    // Knob: 0 semitones straight up over the pointer's circle, the ends below on either side.
    const help::Demo_Control& knob = Control("Tune");
    b.mark("0", knob.left + 8, knob.top - 8, 12);
    b.mark("-12", knob.left - 6, knob.top + knob.height + 6, 14);
    b.mark("+12", knob.left + 19, knob.top + knob.height + 6, 18);

    // Slider: the scale of the editors' sliders.
    const help::Demo_Control& slider = Control("Slider");
    b.slider(slider.name, slider.left + Border, help::Slider_Top_For(0) + Border, true);

    // Switch: off at its lower stop, on 10 pixels above.
    const help::Demo_Control& sw = Control("Switch");
    b.lever(sw.name, sw.left + Border, help::Switch_Off_Top + Border, {"OFF", "ON"},
            sw.left + sw.width + 2, 16);

    // Selector: a letter beside each light, as the display names it.
    for (int i = 0; i < help::Selector_Lights; ++i) {
        const help::Demo_Control& light = Control("LED_SW", i);
        b.mark(QString(QChar('A' + i)), light.left + light.width + 3, light.top + light.height / 2,
               8);
    }
    return b.plan;
}

QPixmap Draw_Icon() {
    // A lever cap in its slot, in the panel's colours.
    QPixmap pic(16, 16);
    pic.fill(panel_style::Panel_Grey);
    QPainter p(&pic);
    panel_paint::Slot(p, 8, 2, 13);
    p.fillRect(QRect(3, 5, 10, 6), panel_style::Cap_Grey);
    p.setPen(Qt::black);
    p.drawRect(QRect(3, 5, 9, 5));
    p.fillRect(QRect(6, 7, 4, 2), panel_style::Lit_Red);
    return pic;
}

} // namespace

const Art_Plan& Howto_Art_Plan() {
    static const Art_Plan plan = Build_Howto_Plan();
    return plan;
}

const QPixmap& Howto_Background() {
    static const QPixmap pic = [] {
        QPixmap panel(help::Panel_Width, help::Panel_Height);
        panel.fill(panel_style::Panel_Grey);
        QPainter p(&panel);
        p.setPen(panel_paint::Edge_Grey);
        p.drawRect(0, 0, help::Panel_Width - 1, help::Panel_Height - 1);
        Paint_Art_Plan(p, Howto_Art_Plan());
        return panel;
    }();
    return pic;
}

const QPixmap& Help_Polvane_Logo() {
    static const QPixmap pic = Draw_Polvane_Logo(QSize(246, 71), "JX-8P  MKS-70  ALPHA JUNO");
    return pic;
}

const QPixmap& Help_Vorlan_Logo() {
    static const QPixmap pic = Draw_Vorlan_Logo(QSize(185, 19));
    return pic;
}

const QPixmap& Help_Icon() {
    static const QPixmap pic = Draw_Icon();
    return pic;
}
