// The JX-8P editor's own artwork: its 528x456 background, drawn from a plan of slots, scale
// marks and lettering that lines up with the controls, and its two logos.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

#include <vector>

class QWidget;

// A dark slot in which one control moves: the column x of the control's centre, the rows
// top..bottom that its centre may reach.
struct Art_Slot {
    QString control;
    int x;
    int top;
    int bottom;
};

// Lettering or a small symbol on the panel, confined to rect.
struct Art_Text {
    enum Kind { Title, Caption, Mark, Symbol };
    Kind kind;
    QRect rect;
    QString text; // for a Symbol: the name of the wave shape it draws
};

struct Art_Plan {
    std::vector<Art_Slot> grooves;
    std::vector<Art_Text> texts;
    std::vector<QRect> ticks; // value marks beside the slots
    std::vector<QRect> rules; // lines under the section titles
};

const Art_Plan& Editor_Art_Plan();
// The font of each kind of lettering.
QFont Art_Font(Art_Text::Kind kind);

const QPixmap& Editor_Background();
const QPixmap& Polvane_Logo(); // 110x50
const QPixmap& Vorlan_Logo();  // 79x14

// Shows picture as the window's background, filling its client area.
void Use_Background(QWidget& window, const QPixmap& picture);

// Gives a name box the look of the instrument's display: cyan on black, whether its window is
// active or not.
void Use_Display_Look(QWidget& box);
