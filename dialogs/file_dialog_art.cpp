/*
 * Draws the dialog's fixed pictures once and lays its controls out from the design table.
 * dialog_art keeps a single Dialog_Art made on first use, which the preview grid and the button
 * set-up read. Design_Rect turns a design row into pixels and FD_Place applies it; FD_Pics walks
 * the picture rows, placing each, giving it its released face or dark LED and placing a button's
 * label child. FD_Pics does nothing while the dialog is not loaded.
 */
#include "dialogs/file_dialog_art.h"

#include "dialogs/file_dialog.h"
#include "panel/panel_controls.h"
#include "panel/panel_style.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"
#include "platform/screen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

QPixmap blank(int w, int h, const QColor& fill) {
    QPixmap p(w, h);
    p.fill(fill);
    return p;
}

// A transparent 14 x 14 ground drawn without antialiasing, so the one- and two-pixel strokes land
// on whole pixels.
QPixmap symbol(void (*draw)(QPainter&)) {
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, false);
    draw(g);
    return p;
}

// The folder shared by the Up and New folder symbols: an 11 x 8 body with a 5 x 2 tab on its upper
// left, under the arrow or plus drawn next.
void draw_folder(QPainter& g) {
    g.setPen(panel_style::Mark_White);
    g.setBrush(QColor(0xC8, 0xB0, 0x50));
    g.drawRect(1, 4, 11, 8);
    g.drawRect(1, 2, 5, 2);
}

QPixmap draw_osc() {
    using namespace panel_style;
    QPixmap p = blank(132, 132, Qt::black);
    QPainter g(&p);
    g.setPen(QColor(0x50, 0x50, 0x50));
    for (int i = 0; i <= 132; i += 11) {
        g.drawLine(i, 0, i, 131);
        g.drawLine(0, i, 131, i);
    }
    g.setPen(Panel_Grey);
    g.drawLine(0, 66, 131, 66);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath sine;
    sine.moveTo(0, 66);
    // One sine period across the width, 44 pixels either side of the centre line at 66: x = 33
    // gives y = 22, x = 99 gives y = 110.
    for (int x = 1; x < 132; ++x)
        sine.lineTo(x, 66 - 44 * std::sin(x * 2 * M_PI / 132));
    g.setPen(QPen(QColor(0xFF, 0xE0, 0x30), 1.5));
    g.drawPath(sine);
    g.setPen(QPen(Title_Cyan, 1.5));
    g.drawPolyline(QPolygonF({{0, 110}, {33, 22}, {66, 110}, {99, 22}, {131, 110}}));
    return p;
}

QPixmap cell(const QColor& c) {
    return blank(7, 7, c);
}

Dialog_Art draw_art() {
    Dialog_Art a;
    a.Updir = symbol([](QPainter& g) {
        draw_folder(g);
        g.setPen(QPen(panel_style::Title_Cyan, 2));
        g.drawLine(7, 11, 7, 6);
        g.drawLine(4, 8, 7, 5);
        g.drawLine(10, 8, 7, 5);
    });
    a.Delete = symbol([](QPainter& g) {
        g.setPen(QPen(panel_style::Lit_Red, 2));
        g.drawLine(3, 3, 11, 11);
        g.drawLine(11, 3, 3, 11);
    });
    a.Newdir = symbol([](QPainter& g) {
        draw_folder(g);
        g.setPen(QPen(panel_style::Title_Cyan, 2));
        g.drawLine(7, 5, 7, 11);
        g.drawLine(4, 8, 10, 8);
    });
    a.Osc_Grid = draw_osc();
    // Cells 0 and 1 look the same; the preview grid only ever picks 0, 2 or 3.
    a.FD_SEQ_Pics[0] = cell(QColor(0x30, 0x30, 0x30));
    a.FD_SEQ_Pics[1] = cell(QColor(0x30, 0x30, 0x30));
    a.FD_SEQ_Pics[2] = cell(panel_style::Lit_Red);
    a.FD_SEQ_Pics[3] = cell(QColor(0xA0, 0x50, 0x30));
    return a;
}

// Where the design puts a control, in pixels of its container: twips follow the screen's
// resolution, a picture keeps its size and a framed one grows by its border.
QRect Design_Rect(const fd::Control_Design& design) {
    // Positions always pass through in_unit: rows in the tone or sequence panel are already
    // pixels, rows on the dialog or oscillator panel are twips.
    const auto in_unit = [&design](int value) {
        return fd::In_Pixels(design.container) ? value : twips_to_pixels(value);
    };
    if (!fd::Is_Picture(design.kind))
        return {in_unit(design.left), in_unit(design.top), in_unit(design.width),
                in_unit(design.height)};
    // A picture's size skips the conversion and a bordered face gains a pixel each side:
    // FD_Button_Ok's 63 x 32 becomes 65 x 34, an LED box's 14 x 14 stays 14 x 14.
    const int frame = fd::Has_Border(design.kind) ? 2 : 0;
    return {in_unit(design.left), in_unit(design.top), design.width + frame, design.height + frame};
}

} // namespace

const Dialog_Art& dialog_art() {
    // Drawn on the first call and shared afterwards.
    static const Dialog_Art art = draw_art();
    return art;
}

void FD_Paint_Background(QPainter& g, const File_Dlg& d) {
    using namespace panel_style;
    // Dark slots framing the name box and the two lists, as the panels frame their controls:
    // drawn around the controls where they stand, which the screen's twips decide.
    const QRect name = d.FD_FileName->geometry().adjusted(-2, -2, 1, 1);
    const QRect files = d.FD_List_Files->geometry().adjusted(-1, -1, 0, 0);
    const QRect dirs = d.FD_List_Dirs->geometry().adjusted(-1, -1, 0, 0);
    g.setPen(QPen(Slot_Dark, 1, Qt::DotLine));
    for (const QRect& r : {name, files, dirs})
        g.drawRect(r);
    // Rules over the captions under the lists and over the folder buttons.
    g.setPen(QPen(Title_Cyan, 1));
    // 3465 twips lies just above the captions at 3495, 3000 just above the folder buttons at 3060;
    // the first rule spans both list columns, the second only the folder column.
    const int under_lists = twips_to_pixels(3465);
    const int under_dirs = twips_to_pixels(3000);
    g.drawLine(files.left() + 1, under_lists, files.right() + 1, under_lists);
    g.drawLine(dirs.left() + 1, under_lists, dirs.right() + 1, under_lists);
    g.drawLine(dirs.left() + 1, under_dirs, dirs.right() + 1, under_dirs);
}

QPixmap Seq_Preview_Picture(const int16_t (&cells)[104]) {
    const Dialog_Art& a = dialog_art();
    QPixmap p = blank(65, 105, Qt::black);
    QPainter g(&p);
    for (int i = 0; i < 104; ++i) {
        // 127 gives a loud cell, 63 a soft one, any other value an empty one.
        const int pic = cells[i] == 127 ? 2 : cells[i] == 63 ? 3 : 0;
        // Cells fill a column of 13 top down before moving right, on an 8-pixel pitch after a
        // 1-pixel margin, leaving a black gap round each 7-pixel cell: i = 14 lands at column 1,
        // row 1, (9, 9); i = 103 at (57, 97), ending inside the 65 x 105 picture.
        g.drawPixmap((i / 13) * 8 + 1, (i % 13) * 8 + 1, a.FD_SEQ_Pics[pic]);
    }
    return p;
}

void FD_Place(QWidget& control, const fd::Control_Design& design) {
    const QRect r = Design_Rect(design);
    if (auto* box = qobject_cast<Pic_Box*>(&control)) {
        box->resize(r.size());
        box->setLeft(r.left());
        box->setTop(r.top());
    } else {
        control.setGeometry(r);
    }
}

void FD_Place_Label(Pic_Box& label, fd::Control_Kind button) {
    const fd::Label_Place at = fd::Button_Label(button);
    label.resize(at.width, at.height);
    label.setLeft(at.left);
    label.setTop(at.top);
}

void FD_Pics() {
    File_Dlg* d = loaded_form<File_Dlg>();
    if (!d)
        return;
    // Every picture control where the design puts it, showing its first picture: the buttons
    // released with their labels at the released place, every box's LED off.
    for (const fd::Control_Design& c : fd::Dialog_Design()) {
        if (!fd::Is_Picture(c.kind))
            continue;
        // Looked up by name and array index, -1 outside an array; the two FD_SYX_OB_Soundcheck
        // rows reach members 0 and 1.
        Pic_Box& box = *find_control(d, QLatin1String(c.name), c.index);
        FD_Place(box, c);
        switch (c.kind) {
        case fd::Control_Kind::Button_3D:
            box.setPicture(Button_Up3D());
            break;
        case fd::Control_Kind::Button_Dlg:
            box.setPicture(Dlg2_Up());
            break;
        case fd::Control_Kind::Led_Box:
            box.setPicture(LED(0));
            break;
        default:
            break;
        }
        // Only the two button kinds carry a label child, named like the button plus _Pic.
        if (c.kind == fd::Control_Kind::Button_3D || c.kind == fd::Control_Kind::Button_Dlg)
            FD_Place_Label(*box.findChild<Pic_Box*>(QLatin1String(c.name) + "_Pic"), c.kind);
    }
    // Start and Stop, OK and Cancel show their first labels; Up, Delete and New folder keep their
    // symbols.
    d->FD_SEQ_Button_Start_Pic->setPicture(Start_Enabled());
    d->FD_SEQ_Button_Stop_Pic->setPicture(Stop_Enabled());
    d->FD_SYX_Button_Start_Pic->setPicture(Start_Disabled());
    d->FD_SYX_Button_Stop_Pic->setPicture(Stop_Disabled());
    d->FD_Button_Ok_Pic->setPicture(Dlg2_Ok());
    d->FD_Button_Cancel_Pic->setPicture(Dlg2_Cancel());
}
