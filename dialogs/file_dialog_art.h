#pragma once

#include "dialogs/file_dialog_design.h"

#include <QPixmap>
#include <cstdint>

// The file dialog's own pictures, drawn once: the symbols of its three small buttons, the
// oscillator panel's fixed drawing and the sequence preview's cells.
struct Dialog_Art {
    QPixmap Updir;          // 14 x 14
    QPixmap Delete;         // 14 x 14
    QPixmap Newdir;         // 14 x 14
    QPixmap Osc_Grid;       // 132 x 132
    QPixmap FD_SEQ_Pics[4]; // 7 x 7 cells: 0 empty, 2 loud, 3 soft
};

const Dialog_Art& dialog_art();

class File_Dlg;
class QPainter;
// The dialog's background behind its lists (257 x 273 pixels at 96 ppi), lined up with them at
// the screen's resolution.
void FD_Paint_Background(QPainter& g, const File_Dlg& d);

// The 8-step by 13-row grid of a sequence, 65 x 105 pixels: steps left to right, rows top down.
QPixmap Seq_Preview_Picture(const int16_t (&cells)[104]);

class Pic_Box;
class QWidget;
// Puts a control where the design places it in its container (inside a border the container
// has): twips follow the screen's resolution, a picture keeps its pixel size.
void FD_Place(QWidget& control, const fd::Control_Design& design);
// A picture button's label at its released place inside the face.
void FD_Place_Label(Pic_Box& label, fd::Control_Kind button);

// Gives the loaded file dialog's buttons, boxes and panels their pictures and pixel geometry.
void FD_Pics();
