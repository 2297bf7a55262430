#pragma once

#include <QString>

// .SYX tone files: the loader in its two modes, the builder and writer, and the File > Tone
// commands.

// True when the path can be opened for reading; "" counts as existing, a folder does not.
bool File_Exists(const QString& path);

// Mode "Open" (any case) makes the file the current tone's file; any other mode ("Soundcheck")
// loads it for listening only.
void SYX_Load(const QString& path, const QString& mode);

// Builds the file image of the current tone into SysEx_Buffer; returns its length, 57 or 89.
int SYX_Build();

// Writes the current tone to Tone_Path, replacing the file whole; false after a reported
// failure, which leaves the old file, the recent list, the saved flag and Undo as they were.
bool SYX_Save();

// Shows the file dialog to save under a new name and returns once it has closed.
void SYX_SaveAs();

// Asks "Save actual TONE first?" (Yes, No, Cancel) for an unsaved tone; true when the command
// may go on: the tone was saved, or the user let it go.
bool Unsaved_Tone_Settled();
