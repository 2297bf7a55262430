#pragma once

// Shows a whole Alpha Juno tone: every parameter control placed from its byte, and the decoded
// name, trimmed and upper-cased, as the tone name in the Alpha Juno editor's name box. Draws no
// envelope graph, restarts no timer and sends nothing.
void Juno_Update_Panel();
