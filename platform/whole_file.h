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

// Replaces the file whole with `head`, followed by what the old file held past head's length
// when it was longer. The tail is copied in bounded pieces, so a save of a huge file costs no
// more memory than one of a small file, and a sparse file stays sparse. A tail that cannot be
// read fails the write as well: the old file stays whole.
std::optional<Write_Failure> Write_Head_Keeping_Tail(const QString& path, const QByteArray& head);
