#pragma once

// Shows the tone editor of the selected synthesizer and hides the other: the JX-8P editor, laid
// out and redrawn, for the JX-8P and the MKS-70; the Alpha Juno editor, with the JX-8P editor's
// parameter controls hidden, for the Alpha Juno.
void Show_Selected_Editor();
