// The JX-8P editor's own artwork: its 528x456 background, drawn from a plan of slots, scale
// marks and lettering that lines up with the controls of its table at every value, and its logo.
#pragma once

#include "panel/editor_artwork.h"

const Art_Plan& Editor_Art_Plan();
const QPixmap& Editor_Background();
const QPixmap& Polvane_Logo(); // 110x50
