#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Why a write failed: the old runtime's numbered message ("Error 61: No space left on device")
// and the system's own words alone.
struct Write_Failure {
    QString numbered;
    QString description;
};

// Replaces the file whole with `content`. The bytes go to a file beside it that takes the old
// file's place only once every byte is on the disk, so a failed write leaves the old file whole.
// Nothing when written.
std::optional<Write_Failure> Write_Whole_File(const QString& path, const QByteArray& content);
