#include "editors/patch_mks70_window.h"

#include "core/app_state.h"
#include "core/editor_state.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/notifier.h"
#include "core/tone_store.h"
#include "editors/knob_gestures.h"
#include "editors/name_box.h"
#include "editors/patch_artwork.h"
#include "panel/editor_artwork.h"
#include "panel/focus_marking.h"
#include "panel/jx8p_gesture_rules.h"
#include "panel/panel_controls.h"
#include "panel/picture_store.h"
#include "platform/screen.h"
#include "platform/system.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

using mks70::Kind;
using mks70::Side;

mks70::Patch_Bytes& patch_bytes() {
    return editors().MKS70_Patch_Data;
}

QComboBox* make_list(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    // Typed text must stay as typed: a list that completed or added it would store another value.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    return list;
}

// The tone on show (A or B), from the text the window keeps it in.
Side side() {
    return mks70::side_from_text(editors().MKS70_Side);
}

} // namespace

Patch_MKS70::Patch_MKS70() {
    setObjectName(QStringLiteral("Patch_MKS70"));
    setWindowTitle(QStringLiteral("Patch Parameter"));
    setFixedSize(mks70::Panel_Width, mks70::Panel_Height);
    Use_Background(*this, MKS70_Background());

    for (const mks70::Control& d : mks70::controls()) {
        const QString name = QString::fromLatin1(d.name);
        const QRect place(d.left, d.top, d.width, d.height);
        switch (d.kind) {
        case Kind::Text: {
            Patch_Name = new QLineEdit(this);
            Patch_Name->setObjectName(name);
            Patch_Name->setGeometry(place);
            Patch_Name->setMaxLength(18);
            Patch_Name->setAlignment(Qt::AlignCenter);
            Patch_Name->setFrame(false);
            Patch_Name->setFocusPolicy(Qt::ClickFocus);
            QPalette pal = Patch_Name->palette();
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                pal.setColor(group, QPalette::Base, Qt::black);
                pal.setColor(group, QPalette::Text, Qt::green);
            }
            Patch_Name->setPalette(pal);
            continue;
        }
        case Kind::List: {
            QComboBox* list = make_list(this, d.name);
            list->setGeometry(place);
            (name == QLatin1String("Tone_Number") ? Tone_Number : Split_Point) = list;
            continue;
        }
        default:
            break;
        }
        Pic_Box* owner = nullptr;
        if (d.kind == Kind::Pointer || d.kind == Kind::Button_Label) {
            // A pointer lies inside the knob body named before it, a label inside its button.
            owner = find_control(this, d.kind == Kind::Pointer ? name.chopped(6) : name.chopped(4));
        }
        QWidget* parent = owner ? static_cast<QWidget*>(owner) : this;
        auto* c = new Pic_Box(parent, name, QString::fromLatin1(d.tag), d.index);
        c->setGeometry(place);
        if (d.kind == Kind::Pointer) {
            owner->Knob_Pointer = c;
            c->Knob_Pointer = c;
        }
        // Only the unison detune knob edits anything: the other panel controls take no focus,
        // so Tab never stops on a control that could not show its mark.
        const bool detune = name.startsWith(QLatin1String("UDTune"));
        if (d.kind == Kind::Button)
            c->setTabStop(false);
        else if (d.kind == Kind::Button_Label)
            c->setFocusPolicy(Qt::NoFocus);
        else if (!detune)
            c->setFocusPolicy(Qt::NoFocus);
        else if (d.kind == Kind::Pointer)
            c->setTabStop(false);
        if (d.kind == Kind::Led)
            (name == QLatin1String("Key_Mode")     ? Key_Mode
             : name == QLatin1String("Chase_Mode") ? Chase_Mode
                                                   : Key_Assign)
                .add(c);
    }
    Tone_A = find_control(this, QStringLiteral("Tone_A"));
    Tone_B = find_control(this, QStringLiteral("Tone_B"));
    Tone_A_Pic = find_control(this, QStringLiteral("Tone_A_Pic"));
    Tone_B_Pic = find_control(this, QStringLiteral("Tone_B_Pic"));
    UDTune = find_control(this, QStringLiteral("UDTune"));
    UDTune_Knopf = find_control(this, QStringLiteral("UDTune_Knopf"));
    Tone_A_Pic->setPicture(MKS70_Tone_Label('A'));
    Tone_B_Pic->setPicture(MKS70_Tone_Label('B'));

    // A click on a label counts as one on its button.
    for (Pic_Box* a : {Tone_A, Tone_A_Pic})
        a->Click = [this] {
            press_button(Side::A);
            Tone_A_Select();
        };
    for (Pic_Box* b : {Tone_B, Tone_B_Pic})
        b->Click = [this] {
            press_button(Side::B);
            Tone_B_Select();
        };
    // Typing and choosing an entry both change the shown text. The tone number is stored when
    // the tone switches or the window closes, so a number being typed is not stored on the way.
    connect(Split_Point, &QComboBox::currentTextChanged, this, [this] { Split_Point_Change(); });
    for (Pic_Box* part : {UDTune, UDTune_Knopf}) {
        // Body and pointer handle alike; the pointer is what blinks and turns.
        part->GotFocus = [this] { Control_Got_Focus(UDTune_Knopf); };
        part->LostFocus = [] { Focus_Off(); };
        part->KeyDown = [this](int& key, int) { UDTune_Key(key); };
        part->MouseDown = [this](int, int, float, float) {
            const int i = detune_index();
            MKS70_Set_Param(i, jx8p::clamp_byte(patch_bytes()[i]));
        };
        part->MouseMove = [this](int button, int, float x, float) {
            if (button > 0)
                UDTune_Drag(x);
        };
    }
    close_on_esc();
    connect(&notifier(), &Notifier::main_window_closing, this, [this] { unload(); });
}

void Patch_MKS70::Form_Load() {
    use_dialog_border();
    tones().MKS70_Patch_Name = QStringLiteral("TEST PATCH MKS-70");
    Patch_Name->setText(tones().MKS70_Patch_Name);
    {
        // Filling a list selects its first entry: that is no change of the user's.
        const QSignalBlocker tone_block(Tone_Number);
        const QSignalBlocker split_block(Split_Point);
        Tone_Number->clear();
        for (const std::string& text : mks70::tone_number_texts())
            Tone_Number->addItem(QString::fromStdString(text));
        Split_Point->clear();
        for (const std::string& name : mks70::split_point_names())
            Split_Point->addItem(QString::fromStdString(name));
    }
    // Tone A on show, read from its bytes: opening stores nothing, so tone B keeps its values.
    const mks70::Selection opened = mks70::open_window(patch_bytes());
    editors().MKS70_Side = mks70::side_text(opened.side);
    show_entries(opened.shown);
    press_button(Side::A);
    MKS70_Pics();
    // The artwork puts every pointer straight up; this one shows tone A's unison detune.
    place_pointer();
}

void Patch_MKS70::Form_QueryUnload(int&) {
    // The tone number is otherwise stored only by a tone switch: one chosen just before the
    // window closed would be lost.
    auto& e = editors();
    mks70::store_shown(e.MKS70_Patch_Data, side(), entries_on_show());
    // The place the JX-8P patch window opens at: both are the program's patch window.
    if (app().Save_Positions) {
        e.Patch_Left = pixels_to_twips(frame()->x());
        e.Patch_Top = pixels_to_twips(frame()->y());
    }
}

void Patch_MKS70::MKS70_Pics() {
    for (const mks70::Control& d : mks70::controls()) {
        // The tone buttons and their labels have no tag: their own steps dress them.
        Pic_Box* c = find_control(this, QString::fromLatin1(d.name), d.index);
        const QPixmap* picture = c ? Normal_Picture(*c) : nullptr;
        if (!picture)
            continue;
        c->setPicture(*picture);
        c->setLeft(d.left);
        c->setTop(d.top);
        c->resize(d.width, d.height);
    }
    // The same pixel size at 96 and 120 ppi: 8 points of a 96-ppi screen.
    for (QWidget* text : {static_cast<QWidget*>(Patch_Name), static_cast<QWidget*>(Tone_Number),
                          static_cast<QWidget*>(Split_Point)})
        text->setFont(toolkit_pixel_font());
}

void Patch_MKS70::press_button(Side side) {
    Pic_Box* down = side == Side::B ? Tone_B : Tone_A;
    Pic_Box* up = side == Side::B ? Tone_A : Tone_B;
    down->setPicture(Button_Dn3D());
    up->setPicture(Button_Up3D());
    Pic_Box* down_label = side == Side::B ? Tone_B_Pic : Tone_A_Pic;
    Pic_Box* up_label = side == Side::B ? Tone_A_Pic : Tone_B_Pic;
    down_label->setLeft(4);
    down_label->setTop(4);
    up_label->setLeft(3);
    up_label->setTop(3);
}

void Patch_MKS70::Tone_A_Select() {
    select_tone(Side::A);
}

void Patch_MKS70::Tone_B_Select() {
    select_tone(Side::B);
}

void Patch_MKS70::select_tone(Side chosen) {
    auto& e = editors();
    const mks70::Selection s =
        mks70::select_side(e.MKS70_Patch_Data, side(), entries_on_show(), chosen);
    e.MKS70_Side = mks70::side_text(s.side);
    show_entries(s.shown);
    place_pointer();
}

// The entries the lists' texts name, typed or chosen; -1 for a text that names none.
mks70::Shown Patch_MKS70::entries_on_show() const {
    const auto tone = mks70::tone_number_byte(Tone_Number->currentText().toStdString());
    const auto note = mks70::split_point_note(Split_Point->currentText().toStdString());
    return {tone ? *tone : -1, note ? *note - mks70::Lowest_Split_Note : -1};
}

void Patch_MKS70::show_entries(const mks70::Shown& shown) {
    // Showing a tone's values changes none of them.
    const QSignalBlocker tone_block(Tone_Number);
    const QSignalBlocker split_block(Split_Point);
    Tone_Number->setCurrentIndex(shown.tone_entry);
    Split_Point->setCurrentIndex(shown.split_entry);
}

void Patch_MKS70::place_pointer() {
    const PointerPos pos = mks70::udtune_pointer(patch_bytes()[detune_index()]);
    UDTune_Knopf->setLeft(pos.left);
    UDTune_Knopf->setTop(pos.top);
}

int Patch_MKS70::detune_index() const {
    return mks70::unison_detune_index(side());
}

void Patch_MKS70::Split_Point_Change() {
    const mks70::Shown shown = entries_on_show();
    mks70::split_point_changed(patch_bytes(), side(), shown.split_entry);
}

void Patch_MKS70::UDTune_Key(int KeyCode) {
    const int i = detune_index();
    uint8_t& b = patch_bytes()[i];
    MKS70_Set_Param(i, Turn_Fine_Knob(b, mks70::detune_key_value(b, KeyCode)));
}

void Patch_MKS70::UDTune_Drag(float X) {
    const int i = detune_index();
    uint8_t& b = patch_bytes()[i];
    MKS70_Set_Param(i, Turn_Fine_Knob(b, Fine_Knob_Drag(b, X)));
}

void Patch_MKS70::MKS70_Set_Param(int i, int v) {
    patch_bytes()[i] = static_cast<uint8_t>(v);
    const auto text = mks70::value_text(i, v);
    Show_Value(Patch_Name, text ? QString::fromStdString(*text) : QString());
    MKS70_Send_Param(i);
    tones().Tone_Saved = false;
}

void Patch_MKS70::MKS70_Send_Param(int i) {
    Send_Param_Text(mks70::message_text(midi().MIDI_Channel, i, patch_bytes()[i]));
}
