#pragma once
#include <QFont>
#include <QString>

#include <functional>

// Lets pending window events run once.
void Do_Events();

// Lets window events run for `ms` milliseconds: a pause that keeps the program alive.
void Wait_Events(int ms);

// Lets window events run until `done` holds, asking it again each time the events that were due
// have run; returns early when the application is quitting. Never spins: between events it sleeps.
void Wait_Until(const std::function<bool()>& done);

// The system's default sound, played while a dialog refuses a click; counted for tests.
void click_sound();
int click_sound_count();

// The running system's version as the old GetVersion packed it: major in the lowest byte, minor
// in the next. Fixed: the program behaves as on a system of version 4.0 or later.
unsigned GetVersion();

// The folder the program file is in, without a trailing separator; tests may point it elsewhere.
QString program_folder();
void set_program_folder(const QString& folder);

// The old toolkit's dialog font, MS Sans Serif 8.25 pt. The face that stands in for it here is
// wider, so it is narrowed to keep each caption within the control laid out for the original.
QFont toolkit_font();
// The same at its size at 96 ppi (11 pixels), for text in windows and panels measured in pixels:
// at 120 ppi it keeps that size instead of growing a quarter out of its box.
QFont toolkit_pixel_font();
