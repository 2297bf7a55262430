// The help window's own artwork: the How-to page's panel, drawn from a plan of slots and value
// marks that lines up with the demonstration controls, the About page's logos and the icon.
#pragma once

#include "panel/editor_artwork.h"

const Art_Plan& Howto_Art_Plan();
const QPixmap& Howto_Background();  // 145x108
const QPixmap& Help_Polvane_Logo(); // 246x71
const QPixmap& Help_Vorlan_Logo();  // 185x19
const QPixmap& Help_Icon();         // 16x16
