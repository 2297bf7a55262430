/*
 * Builds the Oscillator window's controls and wires their events to handlers that keep the curve,
 * its rows and the drawing-area lines in step. Each change of curve, amplitude or offset goes
 * through Osc_Redraw, which stores the rows in the shared oscillator state, then through
 * CheckVLines, which rebuilds the segment and connector lines in Lines and repaints the area from
 * them. The load lays out the lines, runs each bar's change, picks Sawtooth 1 and the first
 * target, and hooks Show_Step so the stepping can move the time cursor and the value label.
 * Closing unhooks Show_Step before it stops the playback.
 */
#include "oscillator/oscillator_window.h"

#include "core/random_numbers.h"
#include "oscillator/oscillator_playback.h"
#include "panel/editor_artwork.h"
#include "panel/focus_marking.h"
#include "panel/picture_buttons.h"
#include "panel/picture_store.h"
#include "platform/system.h"
#include "platform/vb_scroll_bar.h"
#include "platform/vb_timer.h"

#include <QComboBox>
#include <QLabel>

#include <cmath>

namespace {

// The preset buttons pass their array index; single boxes keep the default of -1.
Pic_Box* picture(QWidget* parent, const char* name, int index = -1) {
    auto* box = new Pic_Box(parent, QString::fromLatin1(name), QString(), index);
    // Buttons and LEDs of this window are worked by the mouse alone.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The bar gets its initial value before the constructor assigns Change, so no handler runs here;
// the load runs them through set_and_change.
VbScrollBar* bar(QWidget* parent, const char* name, const osc::Scroll_Range& range) {
    auto* b = new VbScrollBar(Qt::Vertical, parent, QString::fromLatin1(name));
    b->setVbRange(range.top, range.bottom);
    b->setSingleStep(range.small_change);
    b->setPageStep(range.large_change);
    b->setVbValue(range.initial);
    return b;
}

// setAutoFillBackground is what makes the black Window colour get painted behind the text.
QLabel* value_label(QWidget* parent, const char* name, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(align);
    // A small display beside the drawing area's own: cyan on black.
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, osc_art::Segment_Colour());
    l->setPalette(pal);
    l->setAutoFillBackground(true);
    return l;
}

// The load sets each bar and its change runs, also where the bar held that value already.
void set_and_change(VbScrollBar& b, int value) {
    // A bar without a handler has nothing to run. Otherwise, setting the value is left to run
    // Change.
    if (b.Value() == value && b.Change)
        b.Change();
    else
        b.setVbValue(value);
}

} // namespace

// Only creates and wires the controls; their faces, list items, positions and fonts come from
// Osc_Pics during the load.
Oscillator::Oscillator() {
    setObjectName(QStringLiteral("Oscillator"));
    setWindowTitle(QStringLiteral("Oscillator"));
    setFixedSize(osc::Client_Width, osc::Client_Height);
    Use_Background(*this, osc_art::Background());

    Picture1 = picture(this, "Picture1");
    Picture1->setBorder(true);
    // Its border and its picture cover it whole: a step's repaint need not repaint the window
    // beneath it first.
    Picture1->setAttribute(Qt::WA_OpaquePaintEvent);
    Picture1->setCursor(Qt::CrossCursor);
    // Drawing follows every move over the area, and any release lights the Custom LED.
    Picture1->MouseMove = [this](int b, int s, float x, float y) {
        Picture1_MouseMove(b, s, x, y);
    };
    Picture1->MouseUp = [this](int b, int s, float x, float y) { Picture1_MouseUp(b, s, x, y); };

    VScrollDelta = bar(this, "VScrollDelta", osc::Offset_Range);
    VScrollA = bar(this, "VScrollA", osc::Amplitude_Range);
    Osc_Time = bar(this, "Osc_Time", osc::Step_Time_Range);
    VScrollDelta->Change = [this] { VScrollDelta_Change(); };
    VScrollA->Change = [this] { VScrollA_Change(); };
    Osc_Time->Change = [this] { Osc_Time_Change(); };

    // Label3 shows the offset, Label4 the amplitude, Label1 the step time, and Label2 the value of
    // the step played or drawn.
    Label3 = value_label(this, "Label3", Qt::AlignCenter);
    Label4 = value_label(this, "Label4", Qt::AlignCenter);
    Label1 = value_label(this, "Label1", Qt::AlignCenter);
    Label2 = value_label(this, "Label2", Qt::AlignCenter);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // activated comes only from a user's choice, so the load calls Combo1_Click itself after
    // setting the index.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });

    Osc_Invert = picture(this, "Osc_Invert");
    Osc_Invert->Click = [this] { Osc_Invert_Click(); };
    for (int i = 0; i < osc::Preset_Count; ++i) {
        Pic_Box* b = picture(this, "Osc_Wave", i);
        // Each handler captures its own index i, so one handler serves all ten buttons.
        b->Click = [this, i] { Osc_Wave_Click(i); };
        b->DblClick = [this, i] { Osc_Wave_DblClick(i); };
        Osc_Wave.add(b);
    }

    // The face picture lets mouse events through to its button, and its name, the button's name
    // plus "_Pic", is how Osc_Pics finds and places it.
    auto button = [this](const char* name, Pic_Box*& label) {
        Pic_Box* b = picture(this, name);
        b->setBorder(true);
        label = picture(b, (std::string(name) + "_Pic").c_str());
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->Labels = {label};
        return b;
    };
    Osc_Start = button("Osc_Start", Osc_Start_Pic);
    Osc_Stop = button("Osc_Stop", Osc_Stop_Pic);
    Connect_Button(*Osc_Start, this, &Oscillator::Osc_Start_MouseDown,
                   &Oscillator::Osc_Start_MouseUp, &Oscillator::Osc_Start_Click);
    Connect_Button(*Osc_Stop, this, &Oscillator::Osc_Stop_MouseDown, &Oscillator::Osc_Stop_MouseUp,
                   &Oscillator::Osc_Stop_Click);
}

Oscillator::~Oscillator() {
    // Gone without its close (the program ends): no step may run for it any more.
    if (is_loaded())
        Osc_Window_Gone();
}

void Oscillator::Form_Load() {
    Focus_Off();
    use_dialog_border();

    // Before any bar's change repaints the area, all 18 segments stand on the middle row and the
    // remaining Line1 entries are parked off the visible area.
    auto& l = Lines;
    for (int i = 0; i < osc::Step_Count; ++i)
        l.Line1[i] = osc::Segment_Line(i, osc::Middle_Row);
    for (int i = osc::Step_Count; i < static_cast<int>(l.Line1.size()); ++i)
        l.Line1[i] = osc::Parked_Line(i);
    for (int i = 0; i < static_cast<int>(l.VLine.size()); ++i)
        l.VLine[i] = osc::Grid_Line(i);
    l.HLine = osc::Offset_Line(0);
    l.TimeLine = osc::Time_Line(0);
    l.ZLine1 = l.ZLine2 = osc::Zero_Mark;

    // The stepping starts off.
    Timer_Osc().setEnabled(false);
    // Offset first: its change also places HLine. Each change redraws the curve as it stands,
    // which is all zeros until the preset click below.
    set_and_change(*VScrollDelta, osc::Offset_Range.initial);
    set_and_change(*VScrollA, osc::Amplitude_Range.initial);
    set_and_change(*Osc_Time, osc::Step_Time_Range.initial);

    // Osc_Pics must come first: it turns every LED off and fills Combo1, and the preset click and
    // the list choice below depend on both.
    Osc_Pics();
    Osc_Wave_Click(osc::Sawtooth_1);
    Combo1->setCurrentIndex(0);
    Combo1_Click();

    osc_state().Show_Step = [this](int step, int value) { Show_Step(step, value); };
    // Whatever stops the stepping, the Start face comes up with it.
    connect(&Timer_Osc(), &VbTimer::enabledChanged, this, [this](bool on) {
        if (!on)
            Button_Up(*Osc_Start);
    });
}

void Oscillator::Form_QueryUnload(int&) {
    // Cleared before the stop, so the playback no longer reaches a window that is closing.
    osc_state().Show_Step = nullptr;
    Osc_Playback_Stop();
}

void Oscillator::Osc_Pics() {
    Osc_Start->setPicture(Button_Up3D());
    Osc_Stop->setPicture(Button_Up3D());
    Osc_Start_Pic->setPicture(Start_Enabled());
    Osc_Stop_Pic->setPicture(Stop_Enabled());
    Osc_Invert->setPicture(LED(osc::Led_Off));
    for (int i = 0; i < osc::Preset_Count; ++i)
        Osc_Wave(i).setPicture(LED(osc::Led_Off));

    // Cleared first so that a second call does not list each target twice.
    Combo1->clear();
    for (const osc::Target& t : osc::Targets)
        Combo1->addItem(QString::fromLatin1(t.text));

    // The window is laid out in pixels: its text keeps its pixel size at 120 ppi.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(Combo1)})
        w->setFont(toolkit_pixel_font());
    // The table is matched by object name, and a name with no widget is skipped. findChild also
    // searches inside the buttons, so it finds each face picture.
    for (const osc::Control& c : osc::Controls) {
        const QString name = QString::fromLatin1(c.name);
        auto* w = findChild<QWidget*>(name);
        if (!w)
            continue;
        // A list takes its height from its own size hint, not from the table.
        const int height = c.kind == osc::Control_Kind::List ? w->sizeHint().height() : c.height;
        // A face picture lives inside its button, so it is resized and placed through its own left
        // and top.
        if (auto* label = qobject_cast<Pic_Box*>(w); label && w->parentWidget() != this) {
            label->resize(c.width, height);
            label->setLeft(c.left);
            label->setTop(c.top);
        } else {
            w->setGeometry(c.left, c.top, c.width, height);
        }
        // A label of fixed size shows each step's value without a new layout of the window.
        if (c.kind == osc::Control_Kind::Label)
            w->setFixedSize(c.width, height);
    }
    // The ten preset boxes all share the name "Osc_Wave", so a lookup by name cannot place them.
    // Each one is placed from Preset_Button_Pos.
    for (int i = 0; i < osc::Preset_Count; ++i) {
        const osc::Point at = osc::Preset_Button_Pos(i);
        Osc_Wave(i).setGeometry(at.left, at.top, osc::Preset_Button_Size, osc::Preset_Button_Size);
    }
}

void Oscillator::Osc_Redraw() {
    // The rows go to the shared state, which the mouse drawing also changes in place.
    osc_state().Osc_Row = osc::Osc_Rows(Osc_Curve, VScrollA->Value(), VScrollDelta->Value());
    CheckVLines();
}

void Oscillator::CheckVLines() {
    const osc::Rows& rows = osc_state().Osc_Row;
    // Segment i stands on row i. Connector i joins steps i - 1 and i, so step 0 has none. With
    // rows 40 and 40 at steps 3 and 4, connector 4 is parked.
    for (int i = 0; i < osc::Step_Count; ++i) {
        Lines.Line1[i] = osc::Segment_Line(i, rows[i]);
        if (i > 0)
            Lines.Line1[osc::Step_Count + i] = osc::Connector_Line(rows, i);
    }
    Paint_Area();
}

void Oscillator::Paint_Area() {
    Picture1->setPicture(osc_art::Draw_Area(Lines));
}

// Reached through osc_state().Show_Step while the window is loaded.
void Oscillator::Show_Step(int step, int value) {
    Lines.TimeLine = osc::Time_Line(step);
    Label2->setText(QString::number(value));
    Paint_Area();
}

void Oscillator::Combo1_Click() {
    // With no item chosen (index -1), the previous target stays.
    if (const auto target = osc::Target_Of_Item(Combo1->currentIndex()))
        osc_state().Osc_Target = *target;
}

// Lights only the clicked preset. The curve comes from the rules, inverted again while the Invert
// tag is "1", with Rnd drawing the Random preset.
void Oscillator::Osc_Wave_Click(int Index) {
    for (int i = 0; i < osc::Preset_Count; ++i)
        Osc_Wave(i).setPicture(LED(osc::Led_Off));
    Osc_Wave(Index).setPicture(LED(osc::Led_Chosen));
    osc::Osc_Wave_Click(Osc_Curve, Index, Osc_Invert->Tag == QLatin1String("1"), Rnd);
    Osc_Redraw();
}

void Oscillator::Osc_Wave_DblClick(int Index) {
    // The click has already applied the preset; only Custom changes further here.
    osc::Osc_Wave_DblClick(Osc_Curve, Index);
    Osc_Redraw();
}

void Oscillator::Osc_Invert_Click() {
    osc::Osc_Invert(Osc_Curve);
    Osc_Redraw();
    // Toggles the tag between "1" and "0" and shows yellow while it is on. This state also inverts
    // the next preset click.
    const bool on = Osc_Invert->Tag != QLatin1String("1");
    Osc_Invert->Tag = on ? QStringLiteral("1") : QStringLiteral("0");
    Osc_Invert->setPicture(LED(on ? osc::Led_Inverted : osc::Led_Off));
}

void Oscillator::Picture1_MouseMove(int Button, int, float X, float Y) {
    // Whole pixels; a pointer half a pixel left of the area is left of it.
    const int x = static_cast<int>(std::floor(X)), y = static_cast<int>(std::floor(Y));
    // Changes the curve and the shared rows in place, and does nothing at A = 0 or with no button
    // held.
    const auto drawn = osc::Osc_Draw(Osc_Curve, osc_state().Osc_Row, Button, x, y,
                                     VScrollA->Value(), VScrollDelta->Value());
    if (!drawn.applied)
        return;
    if (drawn.shown_value)
        Label2->setText(QString::number(*drawn.shown_value));
    // CheckVLines rather than Osc_Redraw keeps the rows as drawn. At A 100 and D 0, row 10 reads
    // back as curve 30, and re-deriving the rows from the curve would put it on row 9.
    CheckVLines();
}

void Oscillator::Picture1_MouseUp(int, int, float, float) {
    // Every release over the area, whether anything was drawn or not, leaves only Custom lit, in
    // blue.
    for (int i = 0; i < osc::Preset_Count; ++i)
        Osc_Wave(i).setPicture(LED(osc::Led_Off));
    Osc_Wave(osc::Custom).setPicture(LED(osc::Led_Drawn));
}

void Oscillator::VScrollA_Change() {
    Label4->setText(QString::number(VScrollA->Value()));
    Osc_Redraw();
}

void Oscillator::VScrollDelta_Change() {
    const int d = VScrollDelta->Value();
    Label3->setText(QString::number(d));
    // HLine is moved before Osc_Redraw, so its single repaint already shows the new offset line.
    Lines.HLine = osc::Offset_Line(d);
    Osc_Redraw();
}

void Oscillator::Osc_Time_Change() {
    Label1->setText(QString::number(Osc_Time->Value()));
    // Changes only the interval; whether the timer runs is left as it was.
    Timer_Osc().setInterval(osc::Step_Interval(Osc_Time->Value()));
}

void Oscillator::Osc_Start_MouseDown(int, int, float, float) {
    Button_Down(*Osc_Start);
}

void Oscillator::Osc_Start_MouseUp(int Button, int, float X, float Y) {
    // A press that no click follows (right button, release outside) starts nothing: the face
    // must not stay down unless the oscillator runs.
    if (!Osc_Start->Click_Follows(Button, X, Y) && !Osc_Running())
        Button_Up(*Osc_Start);
}

void Oscillator::Osc_Start_Click() {
    Osc_Playback_Start();
}

void Oscillator::Osc_Stop_MouseDown(int, int, float, float) {
    Button_Down(*Osc_Stop);
}

void Oscillator::Osc_Stop_MouseUp(int, int, float, float) {
    Button_Up(*Osc_Stop);
    // A release that stops nothing (right button, release outside) leaves a running oscillator's
    // Start face down; the stop itself brings it up.
    if (!Osc_Running())
        Button_Up(*Osc_Start);
}

void Oscillator::Osc_Stop_Click() {
    // The shared index and the cursor both go back to step 0 before the stop, and the area is
    // repainted to show it.
    osc_state().Osc_Step_Index = 0;
    Lines.TimeLine = osc::Time_Line(0);
    Paint_Area();
    Osc_Playback_Stop();
}

void Oscillator_Show() {
    form<Oscillator>().show_in_front();
}
