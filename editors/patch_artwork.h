// The two patch windows' backgrounds, painted from their plans in the panels' style.
#pragma once

#include <QPixmap>

const QPixmap& Patch_Background(); // the JX-8P patch window, 288x169
const QPixmap& MKS70_Background(); // the MKS-70 patch window, 332x421

// The labels of the MKS-70 window's tone buttons: "A" or "B" on a 14x14 face.
const QPixmap& MKS70_Tone_Label(char side);
