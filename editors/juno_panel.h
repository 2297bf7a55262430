#pragma once

// Shows a whole Alpha Juno tone: the decoded name, trimmed and upper-cased, becomes the tone
// name in the Alpha Juno editor's name box. Sends nothing.
void Juno_Update_Panel();
