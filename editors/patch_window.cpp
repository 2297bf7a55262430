/*
 * Builds the JX-8P patch window from patch::controls(). Its constructor creates a Pic_Box for each
 * table row, chains their tab order, and wire_events gives each one handlers by its kind. Slider,
 * knob and LED edits go through Patch_Set_Param, which stores the byte in Patch_Data, shows its
 * text, sends it and marks the tone unsaved. Switch_Move and Switch_Drag store and send themselves
 * without touching the name box. Redraw reads Patch_Data back into control places, lit LEDs and
 * the pointer angle. It keeps the rows' lit indexes in editors(), where Relight_Selected_Leds and
 * led_key read them. Notifier signals redraw, relight or unload the window.
 */
#include "editors/patch_window.h"

#include "core/app_state.h"
#include "core/editor_state.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/notifier.h"
#include "core/tone_store.h"
#include "editors/knob_gestures.h"
#include "editors/name_box.h"
#include "editors/patch_artwork.h"
#include "editors/patch_rules.h"
#include "panel/editor_artwork.h"
#include "panel/focus_marking.h"
#include "panel/jx8p_gesture_rules.h"
#include "panel/knob_pointers.h"
#include "panel/panel_controls.h"
#include "panel/panel_state.h"
#include "panel/picture_store.h"
#include "panel/position_rules.h"
#include "platform/screen.h"

#include <QPointer>

namespace {

using patch::Kind;

// Writes through this reference go straight into the current tone; p is one of the parameter
// numbers 0..6.
uint8_t& byte(int p) {
    return tones().Patch_Data[p];
}

// A press shows and sends the stored byte again; one of 128 or more, which only a file can bring,
// goes out as 127.
int pressed(int p) {
    return jx8p::clamp_byte(byte(p));
}

// Handlers that send MIDI let events run: the window may have been closed meanwhile.
bool gone(const QPointer<Patch>& self) {
    // This is also true when the object survives but is unloaded, so a handler must not touch its
    // controls then.
    return !self || !self->is_loaded();
}

} // namespace

Patch::Patch() {
    setObjectName(QStringLiteral("Patch"));
    setWindowTitle(QStringLiteral("Patch Parameter"));
    setFixedSize(patch::Panel_Width, patch::Panel_Height);
    Use_Background(*this, Patch_Background());

    // This maps the table's names for the single controls to members. LED rows go into the
    // Pic_Arrays instead.
    const std::pair<const char*, Pic_Box * Patch::*> singles[] = {
        {"Portamento_Time", &Patch::Portamento_Time},
        {"Portamento_Switch", &Patch::Portamento_Switch},
        {"Pitch_Bend_LFO", &Patch::Pitch_Bend_LFO},
        {"Pitch_Bend_Range", &Patch::Pitch_Bend_Range},
        {"UDTune", &Patch::UDTune},
        {"UDTune_Knopf", &Patch::UDTune_Knopf},
    };
    // The table lists the controls in their tab order, the knob body before its pointer.
    QWidget* previous = nullptr;
    for (const patch::Control& d : patch::controls()) {
        // UDTune is set in this same loop when the knob row passes, so the pointer row must follow
        // it in the table.
        QWidget* parent = d.kind == Kind::Pointer ? static_cast<QWidget*>(UDTune) : this;
        auto* c =
            new Pic_Box(parent, QString::fromLatin1(d.name), QString::fromLatin1(d.tag), d.index);
        c->setTabStop(d.tab_stop);
        c->setGeometry(d.left, d.top, d.width, d.height);
        if (d.kind == Kind::Led)
            (d.p == patch::Key_Mode ? Key_Mode : After_Touch).add(c);
        for (const auto& [name, member] : singles)
            if (qstrcmp(name, d.name) == 0)
                this->*member = c;
        // Chaining each control after the one before makes Tab follow the table order.
        if (previous)
            setTabOrder(previous, c);
        previous = c;
    }
    UDTune->Knob_Pointer = UDTune_Knopf;
    UDTune_Knopf->Knob_Pointer = UDTune_Knopf;
    wire_events();
    close_on_esc();

    // A closed window is not redrawn here; Form_Load draws the tone when it opens.
    connect(&notifier(), &Notifier::tone_changed, this, [this] {
        if (is_loaded())
            Redraw();
    });
    // The selected LEDs stay lit when the focus mark leaves an LED, of this window or another.
    connect(&notifier(), &Notifier::led_mark_removed, this, [this] {
        if (is_loaded())
            Relight_Selected_Leds();
    });
    // Its edits are the JX-8P's: with another synthesizer they would go out for the wrong model.
    connect(&notifier(), &Notifier::synth_selected, this, [this] {
        if (tones().Synth_Name != QLatin1String("JX-8P"))
            unload();
    });
    // The window closes with the main window.
    connect(&notifier(), &Notifier::main_window_closing, this, [this] { unload(); });
}

void Patch::wire_events() {
    for (const patch::Control& d : patch::controls()) {
        Pic_Box* c = control(d);
        const int p = d.p;
        // Every control takes its focus mark off when it loses the focus.
        c->LostFocus = [] { Focus_Off(); };
        switch (d.kind) {
        case Kind::Slider:
            c->GotFocus = [c] { Control_Got_Focus(c); };
            c->KeyDown = [this, c, p](int& key, int) { Slider_Key(c, p, key); };
            // A press resends the stored byte. A drag changes the value only while a button is
            // held.
            c->MouseDown = [this, p](int, int, float, float) { Patch_Set_Param(p, pressed(p)); };
            c->MouseMove = [this, c, p](int button, int, float, float y) {
                if (button > 0)
                    Slider_Drag(c, p, y);
            };
            break;
        case Kind::Lever:
        case Kind::Switch:
            c->GotFocus = [c] { Control_Got_Focus(c); };
            c->KeyDown = [this, c, p](int& key, int) {
                // Keys without a direction, such as Left or Right, do nothing on the lever and the
                // switch.
                if (const auto direction = patch::lever_key_direction(key))
                    Switch_Move(static_cast<int>(*direction), c, p);
            };
            if (d.kind == Kind::Switch)
                c->MouseDown = [this, c, p](int, int, float, float) { Switch_Move(1, c, p); };
            else
                c->MouseMove = [this, c, p](int button, int, float, float y) {
                    if (button > 0)
                        Switch_Drag(c, p, y);
                };
            break;
        case Kind::Led: {
            const patch::Led_Row row =
                p == patch::Key_Mode ? patch::Led_Row::Key_Mode : patch::Led_Row::After_Touch;
            const int index = d.index;
            // A row blinks its lit LED, whichever of its LEDs has the focus.
            c->GotFocus = [this, row] {
                Pic_Array& group = leds(row);
                const int lit = lit_index(row);
                // When the lit index has no LED, for example from a byte that matches none, LED 0
                // blinks.
                Control_Got_Focus(&group(group.contains(lit) ? lit : 0));
            };
            c->Click = [this, row, index] { led_click(row, index); };
            // The row receives Tab and Shift+Tab as keys, so led_key can send the focus to the
            // other row's lit LED rather than to the next LED in the tab chain.
            c->Takes_Tab = true;
            c->KeyDown = [this, row](int& key, int shift) { led_key(row, key, shift); };
            break;
        }
        case Kind::Knob:
        case Kind::Pointer:
            // Body and pointer handle alike; the pointer is what blinks and turns.
            c->GotFocus = [this] { Control_Got_Focus(UDTune_Knopf); };
            c->KeyDown = [this](int& key, int) { UDTune_Key(key); };
            c->MouseDown = [this, p](int, int, float, float) { Patch_Set_Param(p, pressed(p)); };
            c->MouseMove = [this](int button, int, float x, float) {
                if (button > 0)
                    UDTune_Drag(x);
            };
            break;
        }
    }
}

// Focus_Off runs first so no mark is left from before. Patch_Pics puts the controls at their
// byte-0 places, and then Redraw moves them to the tone's bytes. Both must run before the focus
// and the blink start.
void Patch::Form_Load() {
    Focus_Off();
    use_dialog_border();
    editors().Patch_Window_Open = Flag_On;
    Patch_Pics();
    Redraw();
    editors().Blink_Phase = 0;
    panel().Current_Control = Portamento_Time;
    // The first control of the tab order takes the keys as soon as the window shows.
    Portamento_Time->setFocus();
}

// The place is kept in twips only when positions are saved. Cancel is never set, so the unload
// always goes ahead.
void Patch::Form_QueryUnload(int&) {
    if (app().Save_Positions) {
        editors().Patch_Left = pixels_to_twips(frame()->x());
        editors().Patch_Top = pixels_to_twips(frame()->y());
    }
    editors().Patch_Window_Open = 0;
}

// This searches the window's children by the row's name and index. The const_cast serves only the
// non-const lookup.
Pic_Box* Patch::control(const patch::Control& d) const {
    return find_control(const_cast<Patch*>(this), QString::fromLatin1(d.name), d.index);
}

// This leaves every control at its byte-0 place, so the controls show the patch only after Redraw
// follows.
void Patch::Patch_Pics() {
    for (const patch::Control& d : patch::controls()) {
        Pic_Box* c = control(d);
        c->setPicture(*Normal_Picture(*c));
        c->setLeft(d.left);
        c->setTop(d.top);
        c->resize(d.width, d.height);
    }
    Relight_Selected_Leds();
}

// An index with no LED in its row lights nothing.
void Patch::Relight_Selected_Leds() {
    const auto& e = editors();
    if (After_Touch.contains(e.After_Touch_Index))
        After_Touch(e.After_Touch_Index).setPicture(LED(1));
    if (Key_Mode.contains(e.Key_Mode_Index))
        Key_Mode(e.Key_Mode_Index).setPicture(LED(1));
}

// The first pass darkens every LED, and the row loop relights one per row. The knob is left to
// Knob_Draw at the end.
void Patch::Redraw() {
    const uint8_t* pd = tones().Patch_Data;
    for (const patch::Control& d : patch::controls()) {
        switch (d.kind) {
        case Kind::Slider:
        case Kind::Lever:
        case Kind::Switch:
            // patch_param_pos turns the byte into the control's Top.
            control(d)->setTop(patch_param_pos(static_cast<int16_t>(d.p), pd[d.p]));
            break;
        case Kind::Led:
            control(d)->setPicture(LED(0));
            break;
        case Kind::Knob:
        case Kind::Pointer:
            break;
        }
    }
    // The rows' lit LEDs and the indexes their keys and focus start from agree.
    for (const patch::Led_Row row : {patch::Led_Row::Key_Mode, patch::Led_Row::After_Touch}) {
        const int p = row == patch::Led_Row::Key_Mode ? patch::Key_Mode : patch::After_Touch;
        // For an LED parameter, the same call gives the index of the LED to light.
        const int lit = patch_param_pos(static_cast<int16_t>(p), pd[p]);
        Pic_Array& group = leds(row);
        if (group.contains(lit))
            group(lit).setPicture(LED(1));
        // The index is kept even when no LED matches. led_key then clamps it before stepping.
        lit_index(row) = lit;
        // A row's focus mark stands on its lit LED: left on the one lit before, the blinker
        // would go on lighting that one beside the new one. The mark a dialog keeps to give back
        // at its close moves with it.
        for (QPointer<Pic_Box>* mark : {&panel().Current_Control, &panel().Saved_Control}) {
            const Pic_Box* marked = mark->data();
            // The address check is needed because Index alone would also match an LED of the other
            // row or any control with the same index.
            if (marked && group.contains(marked->Index) && &group(marked->Index) == marked)
                *mark = &group(group.contains(lit) ? lit : 0);
        }
    }
    // The pointer turns to the fine-tune display value of the detune byte.
    Knob_Draw(*UDTune_Knopf, FTune_Disp(pd[patch::Unison_Detune]), patch::Knob_Centre_Top,
              patch::Knob_Centre_Left, patch::Knob_Degrees);
}

// The order is store, show, send, mark unsaved. A parameter without text clears the name box.
void Patch::Patch_Set_Param(int p, int v) {
    byte(p) = static_cast<uint8_t>(v);
    const auto text = patch::value_text(p, v);
    Show_Value_In_Editor(text ? QString::fromStdString(*text) : QString());
    Patch_Send_Param(p);
    tones().Tone_Saved = false;
}

// This sends whatever Patch_Data holds now, on the MIDI channel from the MIDI state.
void Patch::Patch_Send_Param(int p) {
    Send_Param_Text(patch::message_text(midi().MIDI_Channel, p, byte(p)));
}

void Patch::Slider_Key(Pic_Box* control, int p, int KeyCode) {
    // The slider's place follows the store and send, and it is skipped when the window closed
    // while the MIDI was going out.
    const QPointer<Patch> self(this);
    Patch_Set_Param(p, patch::slider_key_value(byte(p), KeyCode));
    if (!gone(self))
        Slider_Set_Pos(control, p);
}

void Patch::Slider_Drag(Pic_Box* control, int p, float Y) {
    const QPointer<Patch> self(this);
    Patch_Set_Param(p, jx8p::slider_drag_value(byte(p), Y));
    if (!gone(self))
        Slider_Set_Pos(control, p);
}

void Patch::Slider_Set_Pos(Pic_Box* control, int p) {
    // cap_top counts up from Slider_Bottom by the byte.
    control->setTop(jx8p::cap_top(patch::Slider_Bottom, byte(p)));
}

// The direction matters only for the range lever; the portamento switch always toggles. The new
// Top is set before the byte is stored and sent.
void Patch::Switch_Move(int direction, Pic_Box* control, int p) {
    const patch::Lever_Step step =
        p == patch::Portamento_Switch
            ? patch::portamento_toggle(control->Top(), byte(p))
            : patch::bend_range_step(static_cast<patch::Direction>(direction), control->Top(),
                                     byte(p));
    control->setTop(step.top);
    byte(p) = static_cast<uint8_t>(step.value);
    Patch_Send_Param(p);
    tones().Tone_Saved = false;
}

void Patch::Switch_Drag(Pic_Box* control, int p, float Y) {
    auto& e = editors();
    // The byte is stored on every move, but the lever moves only when the value falls in one of
    // its bands. The message goes out only when switch_drag_sends allows it, judged against the
    // previous move's parameter and value, which are recorded last.
    const int v = jx8p::switch_drag_value(byte(p), Y);
    byte(p) = static_cast<uint8_t>(v);
    if (const auto top = patch::bend_range_drag_top(v))
        control->setTop(*top);
    if (jx8p::switch_drag_sends(e.Last_Drag_Param, e.Last_Drag_Value, p, v))
        Patch_Send_Param(p);
    tones().Tone_Saved = false;
    e.Last_Drag_Value = static_cast<int16_t>(v);
    e.Last_Drag_Param = static_cast<int16_t>(p);
}

void Patch::After_Touch_Click(int Index) {
    led_click(patch::Led_Row::After_Touch, Index);
}

void Patch::Key_Mode_Click(int Index) {
    led_click(patch::Led_Row::Key_Mode, Index);
}

Pic_Array& Patch::leds(patch::Led_Row row) {
    return row == patch::Led_Row::Key_Mode ? Key_Mode : After_Touch;
}

// The lit indexes live in editors(), so Relight_Selected_Leds and led_key read the same values as
// this window.
int& Patch::lit_index(patch::Led_Row row) {
    auto& e = editors();
    return row == patch::Led_Row::Key_Mode ? e.Key_Mode_Index : e.After_Touch_Index;
}

// Focus_Off runs before Current_Control changes, so the mark comes off the control it was on. All
// LEDs go dark before the chosen one lights. The byte sent is led_value's, for example key mode
// LED 3 sends 4.
void Patch::led_click(patch::Led_Row row, int Index) {
    Pic_Array& group = leds(row);
    Focus_Off();
    panel().Current_Control = &group(Index);
    lit_index(row) = Index;
    for (const auto& [i, led] : group.members())
        led->setPicture(LED(0));
    group(Index).setPicture(LED(1));
    Patch_Set_Param(row == patch::Led_Row::Key_Mode ? patch::Key_Mode : patch::After_Touch,
                    patch::led_value(row, Index));
}

void Patch::led_key(patch::Led_Row row, int KeyCode, int Shift) {
    using patch::Focus_Target;
    const patch::Led_Row other =
        row == patch::Led_Row::Key_Mode ? patch::Led_Row::After_Touch : patch::Led_Row::Key_Mode;
    const patch::Led_Key k =
        patch::led_key(row, lit_index(row), lit_index(other), KeyCode, Shift & 1);
    // Select also comes back when the index did not change, so a key at an end selects and sends
    // again.
    if (k.action == patch::Led_Key::Select) {
        led_click(row, k.index);
        return;
    }
    if (k.action != patch::Led_Key::Move_Focus)
        return;
    Pic_Box* target = nullptr;
    switch (k.target) {
    case Focus_Target::Pitch_Bend_Range:
        target = Pitch_Bend_Range;
        break;
    case Focus_Target::UDTune:
        target = UDTune;
        break;
    case Focus_Target::Key_Mode:
    case Focus_Target::After_Touch: {
        Pic_Array& group = leds(other);
        // The other row's lit index may match no LED, and then LED 0 takes the focus.
        target = &group(group.contains(k.index) ? k.index : 0);
        break;
    }
    case Focus_Target::None:
        return;
    }
    // The mark comes off before the focus moves. The tab reason tells the target it was reached by
    // Tab.
    Focus_Off();
    target->setFocus(Qt::TabFocusReason);
}

void Patch::UDTune_Key(int KeyCode) {
    const int p = patch::Unison_Detune;
    // fine_key_value gives the next value from the stored byte. Turn_Fine_Knob receives both the
    // old and the new value, and its result is what gets stored, shown and sent.
    Patch_Set_Param(p, Turn_Fine_Knob(byte(p), jx8p::fine_key_value(byte(p), KeyCode)));
}

void Patch::UDTune_Drag(float X) {
    const int p = patch::Unison_Detune;
    Patch_Set_Param(p, Turn_Fine_Knob(byte(p), Fine_Knob_Drag(byte(p), X)));
}

// While the window is not loaded this does nothing; Form_Load draws the tone when it opens.
void Patch_Redraw() {
    if (Patch* w = loaded_form<Patch>())
        w->Redraw();
}

void Patch_Show() {
    Patch& w = form<Patch>();
    QWidget* frame = w.frame();
    const auto& e = editors();
    // A place remembered in a larger main window would hide the window.
    frame->move(visible_place(*frame, {twips_to_pixels(e.Patch_Left), twips_to_pixels(e.Patch_Top)},
                              {0, 0}));
    w.show_in_front();
}
