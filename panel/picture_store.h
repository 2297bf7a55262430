// The program's store of small pictures, shared by every window: lever and
// slider caps, knob bodies and pointers, LEDs, button faces and labels, the
// audition keyboard and the sequencer keys. A window assigns a store picture to
// its own control; nothing ever changes the store. In `Buttons` each even
// index 0, 2, 4, 6 is a normal look and the next index its highlighted
// partner; in `LED` 0 is dark and 1 lit.
#pragma once

#include <QPixmap>

const QPixmap& Buttons(int index);  // 0..10
const QPixmap& LED(int index);      // 0..5
const QPixmap& Seq_Keys(int index); // 0..3
const QPixmap& Button_Up3D();
const QPixmap& Button_Dn3D();
const QPixmap& Dlg2_Up();
const QPixmap& Dlg2_Dn();
const QPixmap& Dlg2_Ok();
const QPixmap& Dlg2_Cancel();
const QPixmap& Start_Enabled();
const QPixmap& Start_Disabled();
const QPixmap& Stop_Enabled();
const QPixmap& Stop_Disabled();
