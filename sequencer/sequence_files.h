#pragma once
#include <QString>

// .SEQ sequence files and the reset of the sequence.

// Reads the file into the sequence. Mode "Open" (any case) also makes it the current sequence
// file; any other mode ("Soundcheck") only previews it, passing an invalid file over silently.
// Reports a missing file, a wrong format and read errors itself. True when a valid file was read.
bool SEQ_Load(const QString& path, const QString& mode);

// Writes the sequence to Seq_Path, replacing the file whole (bytes a longer file held after the
// sequence are kept). On failure nothing changes: with `error` given the message goes there for
// the caller to show, otherwise it is shown here. True when the file was written.
bool SEQ_Save(QString* error = nullptr);

// Lets the user choose a file in the file dialog, which writes it; returns once the dialog has
// closed. Seq_Saved tells whether the sequence was saved.
void SEQ_SaveAs();

// For an unsaved sequence, asks "Save actual SEQUENCE first?": No lets its edits go, Yes saves
// it through the file dialog. Returns the answer, 0 when the sequence is saved and nothing was
// asked; Seq_Saved tells whether the caller may go on.
int Seq_Ask_Save();

// A new, empty sequence; playback stops.
void Seq_Clear();

// The path as shown in the Sequencer window's caption: without the sequence folder in front.
QString Seq_File_Name(const QString& path);
