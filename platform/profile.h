#pragma once
// The profile calls over a settings file: read one key, write one key. A write replaces the file
// atomically, so a failed write leaves the old file whole. Writes made inside a batch are kept
// in memory and replace the file once when the batch ends.

#include <QString>

// The value, trimmed of blanks, or the default when the file, section or key is missing.
QString profile_read(const QString& path, const QString& section, const QString& key,
                     const QString& fallback);

// False when the file could not be written; `error` then says why.
bool profile_write(const QString& path, const QString& section, const QString& key,
                   const QString& value, QString* error = nullptr);

class Profile_Batch {
  public:
    explicit Profile_Batch(const QString& path);
    ~Profile_Batch();
    Profile_Batch(const Profile_Batch&) = delete;
    Profile_Batch& operator=(const Profile_Batch&) = delete;
    // Writes the collected keys; false when the file could not be written.
    bool commit(QString* error = nullptr);

  private:
    bool committed_ = false;
};
