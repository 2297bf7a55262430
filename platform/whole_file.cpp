#include "platform/whole_file.h"

#include "platform/file_errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// lseek finds the data of a sparse file where the system has it.
#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// What one step of a tail copy holds in memory, whatever the size of the file.
constexpr qint64 Piece_Size = 256 * 1024;

bool all_zero(const char* data, qint64 size) {
    static const char zeros[Piece_Size] = {};
    return std::memcmp(data, zeros, size_t(size)) == 0;
}

// Reads errno before anything else can change it: it tells a full disk apart.
Write_Failure failure_of(QSaveFile& file) {
    const int system_error = errno;
    const Write_Failure failure{Save_Error_Text(file, system_error),
                                Save_Error_Cause(file, system_error)};
    file.cancelWriting();
    return failure;
}

Write_Failure read_failure(QSaveFile& file, const QFile& old, int number) {
    file.cancelWriting();
    return {File_Error_Text(number, old.errorString()), old.errorString()};
}

// Where the next bytes the old file keeps on the disk begin, at `at` or after: the holes of a
// sparse file need not be read to be copied. Where the system cannot tell, every byte is kept.
qint64 next_kept_byte(const QFile& old, qint64 at, qint64 end) {
#ifdef SEEK_DATA
    const off_t found = ::lseek(old.handle(), off_t(at), SEEK_DATA);
    if (found >= 0)
        return std::min(qint64(found), end);
    const bool none_after = errno == ENXIO;
    // Not a failure of the save: a later step's errno must not be taken for this one's.
    errno = 0;
    if (none_after)
        return end;
#else
    Q_UNUSED(old);
    Q_UNUSED(end);
#endif
    return at;
}

// Copies what the old file holds past `from`, piece by piece. Zeros are left as holes in the new
// file instead of written: a sparse file stays as small on the disk as it was.
std::optional<Write_Failure> copy_tail(const QString& path, QSaveFile& file, qint64 from) {
    // Only a plain file has a tail: reading a pipe or a device might never end.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile old(path);
    const qint64 end = old.size();
    if (end <= from)
        return std::nullopt;
    // Unbuffered, so that each seek reaches the system after next_kept_byte moved the position.
    if (!old.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return read_failure(file, old, Err_Access);
    std::vector<char> piece(Piece_Size);
    for (qint64 at = next_kept_byte(old, from, end); at < end; at = next_kept_byte(old, at, end)) {
        if (!old.seek(at))
            return read_failure(file, old, Err_Device_IO);
        const qint64 got = old.read(piece.data(), std::min(Piece_Size, end - at));
        // A file that shrank under the copy has lost the tail it was to keep.
        if (got <= 0)
            return read_failure(file, old, Err_Device_IO);
        if (!all_zero(piece.data(), got) &&
            !(file.seek(at) && file.write(piece.data(), got) == got))
            return failure_of(file);
        at += got;
    }
    // A hole at the end makes no bytes of its own: the size says where the file ends.
    if (!file.resize(end))
        return failure_of(file);
    return std::nullopt;
}

} // namespace

std::optional<Write_Failure> Write_Whole_File(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    errno = 0;
    // Flushed first: commit() does not notice a buffer that fails to reach the disk.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
                         file.flush() && file.commit();
    if (written)
        return std::nullopt;
    return failure_of(file);
}

std::optional<Write_Failure> Write_Head_Keeping_Tail(const QString& path, const QByteArray& head) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return failure_of(file);
    if (auto failure = copy_tail(path, file, head.size()))
        return failure;
    if (!(file.flush() && file.commit()))
        return failure_of(file);
    return std::nullopt;
}
