// Redrawing a whole panel from the stored tone: nothing is sent, no byte and
// no saved flag changes.
#pragma once

#include <QString>

#include <cstdint>

// Lays out the JX-8P patch window from `Patch_Data`; a closed patch window is
// left closed (it redraws itself when it loads).
void Patch_Redraw();
