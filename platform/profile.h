#pragma once
// A settings file read once into memory: reads and writes use that copy, and save() replaces the
// file in one atomic write, so a failed write leaves the old file whole.

#include "platform/profile_text.h"

#include <QString>

class Profile_File {
  public:
    // Reads the file; a missing or unreadable one reads as empty.
    explicit Profile_File(const QString& path);

    const QString& path() const { return path_; }
    // The value, trimmed of blanks, or the default when the section or key is missing.
    QString read(const QString& section, const QString& key, const QString& fallback) const;
    void write(const QString& section, const QString& key, const QString& value);
    // Replaces the file when something was written since the last save; false when the file
    // could not be written, and `error` then says why.
    bool save(QString* error = nullptr);

  private:
    QString path_;
    profile::Document text_;
    bool changed_ = false;
};
