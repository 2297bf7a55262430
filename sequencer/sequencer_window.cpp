/*
 * Builds the Sequencer window from picture boxes, a tempo scroll bar and two lists, and keeps them
 * in step with the shared sequence state from seq(). Form_Load fills the controls from that state.
 * Edits in the matrix, the lists, the tempo bar and letter keys write back into it, and the base
 * note is always recomputed from the range and transposition selections. The matrix is one cached
 * pixmap, repainted whole by Seq_Redraw or one cell at a time by Draw_Cell, with hidden LED
 * pictures as cell images. The direction buttons hold the play mode in their Tag strings, and
 * Seq_Mode reads it from there.
 */
#include "sequencer/sequencer_window.h"

#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/midi_output.h"
#include "core/notifier.h"
#include "core/playback.h"
#include "core/sequence_state.h"
#include "panel/panel_style.h"
#include "panel/picture_buttons.h"
#include "panel/picture_store.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/virtual_keys.h"
#include "sequencer/sequence_edit.h"
#include "sequencer/sequence_file.h"
#include "sequencer/sequence_files.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace {

// The direction buttons' indices, in the order Seq_Mode checks them; the constructor gives the
// buttons these same indices.
constexpr int Mode_Buttons[] = {0, 1, 2, 7, 8, 9};
// Entry positions are the indices Seq_Base_From takes: range 2 with transposition 0 gives base
// note 48.
const char* const Range_Entries[] = {"C0..C1", "C1..C2", "C2..C3", "C3..C4", "C4..C5"};
const char* const Trans_Entries[] = {"C", "C#", "D", "D#", "E", "F", "F#",
                                     "G", "G#", "A", "A#", "B", "C+"};

// A 10-pixel round LED on panel grey with a dark rim and a highlight dot, fainter on the black
// LED.
QPixmap led_picture(QColor colour) {
    QPixmap p(10, 10);
    p.fill(panel_style::Panel_Grey);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor(32, 32, 32));
    g.setBrush(colour);
    g.drawEllipse(QRectF(0.5, 0.5, 9, 9));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 255, colour == Qt::black ? 40 : 110));
    g.drawEllipse(QRectF(2.5, 2, 3, 3));
    return p;
}

QPixmap new_label() {
    QPixmap p(21, 5);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    // N, E and W as 5-pixel strokes: the label is too small for a font.
    g.drawLine(0, 0, 0, 4);
    g.drawLine(0, 0, 4, 4);
    g.drawLine(4, 0, 4, 4);
    g.drawLine(8, 0, 8, 4);
    g.drawLine(8, 0, 11, 0);
    g.drawLine(8, 2, 10, 2);
    g.drawLine(8, 4, 11, 4);
    g.drawLine(14, 0, 15, 4);
    g.drawLine(15, 4, 17, 1);
    g.drawLine(17, 1, 19, 4);
    g.drawLine(19, 4, 20, 0);
    return p;
}

// Each picture box is kept out of the tab order and never takes focus, at a fixed pixel place in
// its parent.
Pic_Box* picture(QWidget* parent, const QString& name, int index, int left, int top, int w, int h) {
    auto* box = new Pic_Box(parent, name, QString(), index);
    box->setTabStop(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setGeometry(left, top, w, h);
    return box;
}

// The picture a cell shows: loud, soft, or unlit for empty and any value a foreign file held.
int cell_look(int value) {
    return value == 127 ? 2 : value == 63 ? 3 : 0;
}

} // namespace

// Built once: 0 black, 1 red, 2 yellow, 3 orange. Any other index is clamped, so -1 gives black
// and 7 gives orange.
const QPixmap& Seq_LED(int index) {
    static const QPixmap leds[4] = {led_picture(Qt::black), led_picture(QColor(255, 0, 0)),
                                    led_picture(QColor(255, 255, 0)),
                                    led_picture(QColor(255, 140, 0))};
    return leds[std::clamp(index, 0, 3)];
}

Sequencer::Sequencer() {
    setObjectName(QStringLiteral("Sequencer"));
    setWindowTitle(QStringLiteral("Sequencer"));
    setFixedSize(269, 199);
    setFocusPolicy(Qt::StrongFocus);

    Seq_New = picture(this, QStringLiteral("Seq_New"), -1, 2, 4, 38, 12);
    Seq_New_Pic = picture(Seq_New, QStringLiteral("Seq_New_Pic"), -1, 8, 3, 21, 5);
    Seq_New_Pic->setPicture(new_label());
    Seq_New_Pic->setAttribute(Qt::WA_TransparentForMouseEvents);
    Seq_New->MouseDown = [this](int b, int s, float x, float y) { Seq_New_MouseDown(b, s, x, y); };
    Seq_New->MouseUp = [this](int b, int s, float x, float y) { Seq_New_MouseUp(b, s, x, y); };

    // The step lights are 12 pixels apart, the width of a matrix column, starting at x 44 like the
    // matrix.
    for (int k = 0; k < 8; ++k)
        Seq_Clock.add(picture(this, QStringLiteral("Seq_Clock"), k, 44 + 12 * k, 5, 10, 10));

    for (int i = 0; i < 13; ++i) {
        // Key i sits at row 12 - i, so key 0, the base note, is lowest: its top is 19 + 144 = 163,
        // and key 12's is 19.
        Pic_Box* key = picture(this, QStringLiteral("Seq_Keys"), i, 2, 19 + 12 * (12 - i), 38, 12);
        // Black-key places within the octave; the Tag "b" or "w" later picks the key's up and down
        // pictures.
        const bool black = i == 1 || i == 3 || i == 6 || i == 8 || i == 10;
        key->Tag = black ? QStringLiteral("b") : QStringLiteral("w");
        key->MouseDown = [this, i](int b, int s, float x, float y) {
            Seq_Keys_MouseDown(i, b, s, x, y);
        };
        key->MouseUp = [this, i](int b, int s, float x, float y) {
            Seq_Keys_MouseUp(i, b, s, x, y);
        };
        Seq_Keys.add(key);
    }
    // Black keys over the white ones, as on a keyboard.
    for (int i : {1, 3, 6, 8, 10})
        Seq_Keys(i).raise();

    Seq_Matrix = picture(this, QStringLiteral("Seq_Matrix"), -1, 44, 20, 95, 155);
    Seq_Matrix->MouseDown = [this](int b, int s, float x, float y) {
        Seq_Matrix_MouseDown(b, s, x, y);
    };

    Seq_Tempo_Label = new QLabel(this);
    Seq_Tempo_Label->setObjectName(QStringLiteral("Seq_Tempo_Label"));
    Seq_Tempo_Label->setGeometry(190, 4, 31, 14);
    Seq_Tempo_Label->setAlignment(Qt::AlignCenter);
    // The window is laid out in pixels: its text keeps its pixel size at 120 ppi.
    Seq_Tempo_Label->setFont(toolkit_pixel_font());
    Seq_Tempo_Label->setStyleSheet(QStringLiteral("color: black; background: white;"));

    Seq_Tempo = new QScrollBar(Qt::Horizontal, this);
    Seq_Tempo->setObjectName(QStringLiteral("Seq_Tempo"));
    Seq_Tempo->setGeometry(148, 23, 117, 16);
    Seq_Tempo->setRange(Seq_Tempo_Min, Seq_Tempo_Max);
    Seq_Tempo->setSingleStep(1);
    Seq_Tempo->setPageStep(30);
    // A starting value only: Form_Load sets the bar from the stored tempo.
    Seq_Tempo->setValue(60);
    connect(Seq_Tempo, &QScrollBar::valueChanged, this, [this] { Seq_Tempo_Change(); });

    Seq_Range = new QComboBox(this);
    Seq_Range->setObjectName(QStringLiteral("Seq_Range"));
    Seq_Range->setFont(toolkit_pixel_font());
    Seq_Range->setGeometry(148, 77, 61, Seq_Range->sizeHint().height());
    // activated fires only on a user's choice, not on setCurrentIndex, so code that selects an
    // entry calls Seq_Range_Click itself.
    connect(Seq_Range, qOverload<int>(&QComboBox::activated), this, [this] { Seq_Range_Click(); });

    Seq_Trans = new QComboBox(this);
    Seq_Trans->setObjectName(QStringLiteral("Seq_Trans"));
    Seq_Trans->setFont(toolkit_pixel_font());
    Seq_Trans->setGeometry(213, 77, 51, Seq_Trans->sizeHint().height());
    connect(Seq_Trans, qOverload<int>(&QComboBox::activated), this, [this] { Seq_Trans_Click(); });

    const int pics_left[] = {200, 211, 223, 235};
    // Seq_Pics 0..3 hold the four LED looks, hidden; the legend and the matrix cells copy their
    // pictures from them.
    for (int i = 0; i < 4; ++i) {
        Pic_Box* p = picture(this, QStringLiteral("Seq_Pics"), i, pics_left[i], 110, 10, 10);
        p->setPicture(Seq_LED(i));
        p->setVisible(false);
        Seq_Pics.add(p);
    }
    // The velocity legend: 0, 63 and 127.
    Seq_Pics.add(picture(this, QStringLiteral("Seq_Pics"), 6, 51, 183, 10, 10));
    Seq_Pics.add(picture(this, QStringLiteral("Seq_Pics"), 4, 79, 183, 10, 10));
    Seq_Pics.add(picture(this, QStringLiteral("Seq_Pics"), 5, 111, 183, 10, 10));

    const struct {
        int index, left, top;
    } modes[] = {{0, 149, 125}, {1, 190, 125}, {2, 232, 125},
                 {8, 149, 141}, {9, 190, 141}, {7, 232, 141}};
    for (const auto& m : modes) {
        Pic_Box* b =
            picture(this, QStringLiteral("Seq_Directions"), m.index, m.left, m.top, 14, 14);
        // "0" is off; Seq_Directions_Click sets at most one Tag to "1".
        b->Tag = QStringLiteral("0");
        const int index = m.index;
        b->Click = [this, index] { Seq_Directions_Click(index); };
        Seq_Directions.add(b);
    }

    auto transport = [this](const char* name, int left, Pic_Box*& label) {
        Pic_Box* b = picture(this, QString::fromLatin1(name), -1, left, 170, 20, 20);
        label = picture(b, QString::fromLatin1(name) + QStringLiteral("_Pic"), -1, 3, 3, 14, 14);
        // Mouse-transparent, so a press on the symbol reaches the outer button box.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->Labels = {label};
        return b;
    };
    Seq_Start = transport("Seq_Start", 158, Seq_Start_Pic);
    Seq_Stop = transport("Seq_Stop", 184, Seq_Stop_Pic);
    Connect_Button(*Seq_Start, this, &Sequencer::Seq_Start_MouseDown, &Sequencer::Seq_Start_MouseUp,
                   &Sequencer::Seq_Start_Click);
    Connect_Button(*Seq_Stop, this, &Sequencer::Seq_Stop_MouseDown, &Sequencer::Seq_Stop_MouseUp,
                   &Sequencer::Seq_Stop_Click);

    // However playback stopped, nothing plays: no step lit, no Start pressed.
    connect(&notifier(), &Notifier::playback_stopped, this, [this] {
        if (!is_loaded())
            return;
        Lights_Off();
        Button_Up(*Seq_Start);
    });

    // Key preview: the window sees every key before the control that has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    installEventFilter(this);
}

// Paints the panel background, sunken frames (a dark edge with a light one offset by a pixel) and
// cyan captions over a dark shadow; the controls and pictures cover the rest.
void Sequencer::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), panel_style::Panel_Grey);
    QFont f = font();
    f.setPixelSize(9);
    f.setBold(true);
    g.setFont(f);
    auto caption = [&g](int x, int y, const QString& text) {
        g.setPen(QColor(40, 40, 40));
        g.drawText(x + 1, y + 1, text);
        g.setPen(QColor(0, 255, 255));
        g.drawText(x, y, text);
    };
    auto groove = [&g](const QRect& r) {
        g.setPen(QColor(80, 80, 80));
        g.drawRect(r);
        g.setPen(QColor(176, 176, 176));
        g.drawRect(r.translated(1, 1));
    };
    groove(QRect(43, 16, 97, 1).adjusted(0, 0, 0, -1));
    groove(QRect(188, 2, 34, 17));
    groove(QRect(146, 21, 120, 19));
    groove(QRect(146, 75, 120, 26));
    groove(QRect(155, 167, 52, 25));
    caption(150, 14, QStringLiteral("Tempo:"));
    caption(225, 14, QStringLiteral("bpm"));
    caption(148, 52, QStringLiteral("slow"));
    caption(244, 52, QStringLiteral("fast"));
    caption(148, 72, QStringLiteral("Range:"));
    // Over its list, but no further right than the list's frame, or the window cuts it.
    const QString transpose = QStringLiteral("Transpose:");
    caption(std::min(213, 265 - g.fontMetrics().horizontalAdvance(transpose)), 72, transpose);
    caption(148, 120, QStringLiteral("Direction:"));
    caption(166, 136, QStringLiteral("\u2192"));
    caption(207, 136, QStringLiteral("\u2190"));
    caption(249, 136, QStringLiteral("\u2194"));
    caption(166, 152, QStringLiteral("R1"));
    caption(207, 152, QStringLiteral("R2"));
    caption(249, 152, QStringLiteral("R3"));
    caption(2, 192, QStringLiteral("Velocity:"));
    caption(63, 192, QStringLiteral("0"));
    caption(91, 192, QStringLiteral("63"));
    caption(123, 192, QStringLiteral("127"));
}

void Sequencer::Form_Load() {
    auto& s = seq();
    // The range list's selection below recomputes the base note: keep the one to come back to.
    const int base_note = s.Seq_Base_Note;
    use_dialog_border();
    // A place remembered in a larger main window or on another screen would hide the window.
    frame()->move(
        visible_place(*frame(), {twips_to_pixels(s.Seq_Left), twips_to_pixels(s.Seq_Top)}, {0, 0}));
    s.Seq_Window_Open = Flag_On;
    Set_Caption();
    // ::Seq_Keys is the picture set (0 and 2 white key up and down, 1 and 3 black), not the member
    // list of key boxes.
    Seq_New->setPicture(::Seq_Keys(0));
    Seq_Matrix->move(44, 20);
    Seq_New_Pic->move(8, 3);
    for (int k = 0; k <= 12; ++k) {
        Seq_Keys(12 - k).setTop(19 + 12 * k);
        Seq_Keys(k).setHeight(12);
        if (k < 8)
            Seq_Clock(k).setLeft(44 + 12 * k);
        if (Seq_Keys(k).Tag == QLatin1String("b"))
            Seq_Keys(k).setPicture(::Seq_Keys(1));
        else if (Seq_Keys(k).Tag == QLatin1String("w"))
            Seq_Keys(k).setPicture(::Seq_Keys(0));
    }
    for (int k = 0; k < 8; ++k)
        Seq_Clock(k).setPicture(Seq_LED(0));
    // Drawn before the lists are set: the matrix depends on Seq_Data alone.
    Seq_Redraw();

    Seq_Range->clear();
    for (const char* entry : Range_Entries)
        Seq_Range->addItem(QString::fromLatin1(entry));
    // Only a file can bring a range outside the list; the reader keeps it inside.
    Seq_Range->setCurrentIndex(std::clamp<int>(s.Seq_Range_Index, 0, 4));
    // This writes the base note from the range and whatever the transposition list holds (nothing
    // on the first load, taken as 0), hence the copy kept above.
    Seq_Range_Click();

    // The bar, its label and the clock interval all use this one clamped value.
    const int tempo = std::clamp<int>(s.Seq_Tempo_Value, Seq_Tempo_Min, Seq_Tempo_Max);
    Seq_Tempo->setValue(tempo);
    Seq_Tempo_Label->setText(QString::number(tempo));
    Seq_Set_Interval(tempo);

    Seq_Pics_();
    // Seq_Pics_ has just set the enabled Start and Stop symbols; with MIDI output off they are
    // replaced by the disabled ones.
    if (midi().MIDI_Out_Enabled == 0) {
        Seq_Start_Pic->setPicture(Start_Disabled());
        Seq_Stop_Pic->setPicture(Stop_Disabled());
    }
    // Every load starts with button 0's mode lit, whatever was chosen before, and sets
    // Seq_Direction from it.
    Seq_Directions_Click(0);

    Seq_Trans->clear();
    for (const char* entry : Trans_Entries)
        Seq_Trans->addItem(QString::fromLatin1(entry));
    // The transposition a file or an earlier opening left in the base note stays; a base note
    // outside the remembered range's octave starts at "C".
    const int trans = base_note - Seq_Base_From(Seq_Range->currentIndex(), 0);
    // Example: base note 53 in range 2 gives 53 - 48 = 5, entry "F"; base note 70 there gives 22
    // and starts at "C".
    Seq_Trans->setCurrentIndex(trans >= 0 && trans <= 12 ? trans : 0);
    // Writes the base note back from both lists, so a base note that fit the range is restored
    // exactly.
    Seq_Trans_Click();
}

// Stops playback, closing the output, and silences notes, then stores the range and, when
// positions are saved, the frame's place in twips for the next Form_Load.
void Sequencer::Form_QueryUnload(int&) {
    auto& s = seq();
    Seq_Playback_Stop(Seq_Output::Close);
    Seq_SendAllNotesOff();
    // currentIndex is -1 on an empty list; max keeps the stored index at 0 or above.
    s.Seq_Range_Index = static_cast<int16_t>(std::max(0, Seq_Range->currentIndex()));
    if (app().Save_Positions) {
        s.Seq_Left = pixels_to_twips(frame()->x());
        s.Seq_Top = pixels_to_twips(frame()->y());
    }
    s.Seq_Window_Open = 0;
}

void Sequencer::Form_Unload(int&) {
    // The window is not a dialog, but its closing gives back the menus and the focused control
    // as a dialog's does; under an open dialog (its close box still works) that is the
    // dialog's to do when it closes.
    if (app().Open_Dialog.isEmpty())
        Dialog_End();
}

bool Sequencer::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // A key a control leaves passes on to the window itself: handle it once.
        const bool passed_on = watched == this && key == last_key_;
        // The filter sees a key first on the child and, if the child leaves it, again on the
        // window; the child's event pointer marks that second sighting.
        last_key_ = watched == this ? nullptr : key;
        // A list with the focus would also search for the letter and move on to the next entry
        // that starts with it (another range, or "D#" for D).
        if (!passed_on && Form_KeyDown(vk_from_qt(*key), shift_state(key->modifiers())))
            return true;
    }
    // Keys the window did not take, and every other event, go on to Form's own handling.
    return Form::eventFilter(watched, e);
}

// Returns true only for a key that picked an entry, which the filter then consumes; the base note
// is recomputed on every key, picked or not.
bool Sequencer::Form_KeyDown(int KeyCode, int Shift) {
    const auto index = Seq_Trans_For_Key(KeyCode, Shift);
    if (index) {
        Seq_Trans->setCurrentIndex(*index);
        Seq_Trans_Click();
    }
    Base_Note_From_Lists();
    return index.has_value();
}

// Back to the idle look: direction 0 shows LED(1) and the others LED(0), the legend copies the
// hidden LED pictures, and both transport buttons are up and enabled.
void Sequencer::Seq_Pics_() {
    Seq_Directions(0).setPicture(LED(1));
    for (int i : {1, 2, 8, 9})
        Seq_Directions(i).setPicture(LED(0));
    // Legend slot 6 shows empty, slot 5 loud and slot 4 soft: the same pictures cell_look picks
    // for 0, 127 and 63.
    Seq_Pics(6).setPicture(Seq_Pics(0).Picture());
    Seq_Pics(5).setPicture(Seq_Pics(2).Picture());
    Seq_Pics(4).setPicture(Seq_Pics(3).Picture());
    Seq_Start->setPicture(Button_Up3D());
    Seq_Stop->setPicture(Button_Up3D());
    Seq_Start_Pic->setPicture(Start_Enabled());
    Seq_Stop_Pic->setPicture(Stop_Enabled());
    Seq_Start_Pic->move(3, 3);
    Seq_Stop_Pic->move(3, 3);
}

// Repaints every cell onto the matrix's current picture; a fresh grey surface replaces it when the
// sizes differ, as on first use.
void Sequencer::Seq_Redraw() {
    QPixmap surface = Seq_Matrix->Picture();
    if (surface.size() != Seq_Matrix->size()) {
        surface = QPixmap(Seq_Matrix->size());
        surface.fill(panel_style::Panel_Grey);
    }
    QPainter g(&surface);
    const auto& s = seq();
    for (int i = 0; i < Seq_Cell_Count; ++i) {
        // Cell i sits at column i / 13, row i % 13: cell 27 lands at (24, 12).
        g.drawPixmap(12 * (i / 13), 12 * (i % 13), Seq_Pics(cell_look(s.Seq_Data[i])).Picture());
    }
    g.end();
    Seq_Matrix->setPicture(surface);
}

// Paints one cell; with no picture yet there is nothing to paint onto, so it falls back to a full
// redraw.
void Sequencer::Draw_Cell(int cell) {
    QPixmap surface = Seq_Matrix->Picture();
    if (surface.isNull()) {
        Seq_Redraw();
        return;
    }
    QPainter g(&surface);
    g.drawPixmap(12 * (cell / 13), 12 * (cell % 13),
                 Seq_Pics(cell_look(seq().Seq_Data[cell])).Picture());
    g.end();
    Seq_Matrix->setPicture(surface);
}

// Relies on Seq_Directions_Click keeping at most one Tag at "1"; with none lit, forward mode is
// reported.
int Sequencer::Seq_Mode() const {
    for (int i : Mode_Buttons)
        if (Seq_Directions(i).Tag == QLatin1String("1"))
            return i;
    return Seq_Mode_Forward;
}

// Shows the file name upper-cased after the title; an empty Seq_File leaves the bare title.
void Sequencer::Set_Caption() {
    const auto& s = seq();
    const QString title = s.Seq_File.isEmpty()
                              ? QStringLiteral("Sequencer")
                              : QStringLiteral("Sequencer - ") + s.Seq_File.toUpper();
    setWindowTitle(title);
}

// The transposition is selected before the range because Seq_Range_Click recomputes the base note
// from both lists.
void Sequencer::Show_File_Settings() {
    const auto& s = seq();
    Seq_Tempo->setValue(std::clamp<int>(s.Seq_Tempo_Value, Seq_Tempo_Min, Seq_Tempo_Max));
    Seq_Trans->setCurrentIndex(Seq_Trans_From_Base(s.Seq_Base_Note));
    Seq_Range->setCurrentIndex(std::clamp<int>(s.Seq_Range_Index, 0, 4));
    Seq_Range_Click();
    Set_Caption();
}

// Not clamped as in Show_File_Settings; the values Seq_Clear sets (range 2, tempo 30) lie inside
// both controls. The transposition list is left as it is.
void Sequencer::Show_New_Settings() {
    const auto& s = seq();
    Seq_Tempo->setValue(s.Seq_Tempo_Value);
    Seq_Range->setCurrentIndex(s.Seq_Range_Index);
    Seq_Range_Click();
}

// Example: range 3 with transposition 4 gives 3 * 12 + 24 + 4 = 64; a list with nothing selected
// (-1) counts as 0.
void Sequencer::Base_Note_From_Lists() {
    seq().Seq_Base_Note = static_cast<uint8_t>(Seq_Base_From(
        std::max(0, Seq_Range->currentIndex()), std::max(0, Seq_Trans->currentIndex())));
}

void Sequencer::Seq_New_MouseDown(int, int, float, float) {
    // The stop closes the MIDI output and the question waits for its answer (or for a Save As),
    // both running events: the window may be closed and deleted meanwhile.
    const QPointer<Sequencer> self(this);
    Seq_Stop_Click();
    if (!self || !is_loaded())
        return;
    // The New button shows pressed while the question is open.
    Seq_New->setPicture(::Seq_Keys(2));
    Seq_New_Pic->move(9, 4);
    // Zero means the sequence was already saved and nothing was asked.
    if (const int answer = Seq_Ask_Save()) {
        // A Yes whose Save As was cancelled or failed leaves Seq_Saved at 0: the user is told and
        // the sequence stays.
        if (answer == vbYes && seq().Seq_Saved == 0)
            MsgBox(QStringLiteral("Sequence not saved."), vbExclamation);
        if (self && is_loaded()) {
            Seq_New->setPicture(::Seq_Keys(0));
            Seq_New_Pic->move(8, 3);
        }
    }
    // Cleared only once saved or let go; Cancel keeps the sequence.
    if (seq().Seq_Saved == Flag_On)
        Seq_Clear();
}

void Sequencer::Seq_New_MouseUp(int, int, float, float) {
    Seq_New->setPicture(::Seq_Keys(0));
    Seq_New_Pic->move(8, 3);
}

// Turns every mode button off, then lights the chosen one; an index with no button leaves all off,
// and Seq_Mode then reports forward.
void Sequencer::Seq_Directions_Click(int Index) {
    for (int i : Mode_Buttons)
        Seq_Directions(i).setPicture(LED(0));
    for (int i : Mode_Buttons)
        Seq_Directions(i).Tag = QStringLiteral("0");
    if (!Seq_Directions.contains(Index))
        return;
    Seq_Directions(Index).setPicture(LED(1));
    Seq_Directions(Index).Tag = QStringLiteral("1");
    // Only the backward button sets Seq_Direction; Seq_Start_Click then starts at step 7 instead
    // of 0.
    seq().Seq_Direction = Index == Seq_Mode_Backward ? 1 : 0;
}

// Shows the key pressed; with MIDI output enabled the left button plays base note + key index at
// velocity 127, and the right button silences every note.
void Sequencer::Seq_Keys_MouseDown(int Index, int Button, int, float, float) {
    Pic_Box& key = Seq_Keys(Index);
    key.setPicture(::Seq_Keys(key.Tag == QLatin1String("w") ? 2 : 3));
    auto& m = midi();
    if (m.MIDI_Out_Enabled != 1)
        return;
    MIDI_Out_Open();
    if (Button == 1) {
        const int note = seq().Seq_Base_Note + Index;
        // Above 127 is outside MIDI's note range: base 120 with key 12 gives 132, which is not
        // sent.
        if (note <= 127 && m.MIDI_Out_Handle != -1) {
            m.Seq_Msg.status = midi_note_on_status();
            Seq_SendNote(note, 127);
        }
    } else if (Button == 2) {
        Seq_SendAllNotesOff();
    }
}

void Sequencer::Seq_Keys_MouseUp(int Index, int, int, float, float) {
    Pic_Box& key = Seq_Keys(Index);
    key.setPicture(::Seq_Keys(key.Tag == QLatin1String("w") ? 0 : 1));
}

void Sequencer::Seq_Matrix_MouseDown(int Button, int, float X, float Y) {
    // Only the 8 x 13 cells react; the picture may be larger than they are.
    const auto cell = Seq_Matrix_Cell(X, Y);
    if (!cell)
        return;
    auto& s = seq();
    // Example: a left click on an empty cell gives 127, and a right click on a loud cell gives 63.
    s.Seq_Data[*cell] = static_cast<int16_t>(Seq_Cell_After_Click(s.Seq_Data[*cell], Button));
    Draw_Cell(*cell);
    // Any press on a cell marks the sequence unsaved, even one that leaves the value as it was.
    s.Seq_Saved = 0;
    if (midi().MIDI_Out_Enabled == 1)
        emit notifier().sequence_playable(true);
}

void Sequencer::Seq_Range_Click() {
    // Sounding notes are silenced before the base note moves.
    Seq_SendAllNotesOff();
    Base_Note_From_Lists();
}

void Sequencer::Seq_Trans_Click() {
    Base_Note_From_Lists();
}

void Sequencer::Seq_Start_MouseDown(int, int, float, float) {
    Button_Down(*Seq_Start);
}

void Sequencer::Seq_Start_MouseUp(int Button, int, float X, float Y) {
    // A press that no click follows (right button, release outside) starts nothing: the button
    // must not stay down.
    if (!Seq_Start->Click_Follows(Button, X, Y))
        Button_Up(*Seq_Start);
}

// With MIDI output off the button pops back up and nothing starts; otherwise the lights go dark
// and play begins at step 7 for backward, step 0 otherwise.
void Sequencer::Seq_Start_Click() {
    if (midi().MIDI_Out_Enabled != 1) {
        Button_Up(*Seq_Start);
        return;
    }
    Lights_Off();
    Seq_Playback_Start(seq().Seq_Direction == 1 ? 7 : 0);
}

void Sequencer::Seq_Stop_MouseDown(int, int, float, float) {
    Button_Down(*Seq_Stop);
}

void Sequencer::Seq_Stop_MouseUp(int, int, float, float) {
    Button_Up(*Seq_Stop);
}

void Sequencer::Seq_Stop_Click() {
    Seq_Playback_Stop(Seq_Output::Close);
}

void Sequencer::Lights_Off() {
    // Turns every step light off, the last lit one included.
    for (int k = 0; k < Seq_Step_Count; ++k)
        Seq_Clock(k).setPicture(Seq_LED(0));
}

// State, label and clock interval change together, so the next tick already runs at the new tempo.
void Sequencer::Seq_Tempo_Change() {
    auto& s = seq();
    s.Seq_Tempo_Value = static_cast<int16_t>(Seq_Tempo->value());
    Seq_Tempo_Label->setText(QString::number(s.Seq_Tempo_Value));
    Seq_Set_Interval(s.Seq_Tempo_Value);
}

void Sequencer_Show() {
    form<Sequencer>().show_in_front();
}

void Sequencer_Unload() {
    unload_form<Sequencer>();
}
