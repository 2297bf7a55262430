#pragma once
// The settings file Polvane.INI beside the program: read once, at the first access after start-up
// set its path, and held; written at exit and when the MIDI setup closes.

#include <QString>

// The key's value, trimmed and cut at 63 characters, or the default.
QString INI_Read(const QString& section, const QString& key, const QString& fallback);
// The same without the cut: for values that hold paths or device names.
QString INI_Read_Whole(const QString& section, const QString& key, const QString& fallback);
// Writes one key, trimmed, and replaces the file. An unwritable file is reported once: per call,
// or per batch.
void INI_Write(const QString& section, const QString& key, const QString& value);

// Writes made while one lives replace the file once, and a failure shows one message.
class INI_Write_Batch {
  public:
    INI_Write_Batch();
    ~INI_Write_Batch();
    INI_Write_Batch(const INI_Write_Batch&) = delete;
    INI_Write_Batch& operator=(const INI_Write_Batch&) = delete;
};

// Appends the platform's folder separator unless the path already ends in one; changes the path
// in place and returns it.
QString& Add_Backslash(QString& path);
// The text without the blanks (spaces only) at both ends.
QString Trim_Blanks(const QString& text);
// The text cut at its first NUL and trimmed of blanks.
QString Trim_Null(const QString& text);
// The system version as major + minor / 100.
double Windows_Version();

void Settings_Load();
void Settings_Save();

// Forgets the settings held, so the next access reads the file again: for tests that rewrite it.
void settings_reset();
