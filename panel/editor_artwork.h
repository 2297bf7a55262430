// What the editors' artwork is drawn with: a plan of slots, scale marks and lettering that lines
// up with the controls, painted over a panel, and the logos.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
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

// Builds a plan for caps of 16x16 pixels: sections, captions, value marks, slots with their scales.
class Art_Builder {
  public:
    Art_Plan plan;

    void title(const QString& text, int x0, int x1, int y);
    void caption(const QString& text, int centre, int width, int y);
    void mark(const QString& text, int x, int centre_y, int width);
    // A white tick one pixel high.
    void tick(int x, int y, int length);
    // The slot of a cap whose Top runs over highest..lowest: the cap hides its ends.
    void slot(const QString& name, int left, int highest, int lowest);
    // A slider cap whose Top runs from base (value 0) up to base - 80, with a value mark every
    // tenth of the travel on its right and, where there is room, the numbers.
    void slider(const QString& name, int left, int base, bool numbers, int number_width = 14);
    // A lever with positions 10 pixels apart; lowest is the Top of the first band. Each position
    // gets its mark (text or wave symbol) beside the slot.
    void lever(const QString& name, int left, int lowest, const QStringList& marks, int mark_x,
               int mark_width, bool symbols = false);
    // Value marks around a tune knob body at left, top: the middle above, the ends below.
    void knob(int left, int top, const QString& low, const QString& high, int end_width);
};

// Paints the plan's slots, scales and lettering over a panel.
void Paint_Art_Plan(QPainter& p, const Art_Plan& plan);
// An editor's 528x456 background: the grey panel with its edge, the dark recess behind the name
// box, and the plan over them.
QPixmap Draw_Editor_Panel(const Art_Plan& plan, const QRect& name_recess);

// The font of each kind of lettering.
QFont Art_Font(Art_Text::Kind kind);

const QPixmap& Vorlan_Logo(); // 79x14, on both tone editors
// The logos at another size, lettered in proportion to their height; under the program's name
// the synthesizers the window serves.
QPixmap Draw_Polvane_Logo(QSize size, const QString& models);
QPixmap Draw_Vorlan_Logo(QSize size);

// Shows picture as the window's background, filling its client area.
void Use_Background(QWidget& window, const QPixmap& picture);

// Gives a name box the look of the instrument's display: cyan on black, whether its window is
// active or not.
void Use_Display_Look(QWidget& box);
