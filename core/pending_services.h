#pragma once
// Services the main window calls whose owners have not landed yet. Each owner deletes its
// declarations here (and their least bodies in the .cpp) when its real ones land; the main
// window then includes the owner's header. The file goes when it is empty.

class QString;
void Oscillator_Show();
void Help_Open(const QString& mode);
