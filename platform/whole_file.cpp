#include "platform/whole_file.h"

#include "platform/file_errors.h"

#include <QSaveFile>

#include <cerrno>

std::optional<Write_Failure> Write_Whole_File(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    errno = 0;
    // Flushed first: commit() does not notice a buffer that fails to reach the disk.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
                         file.flush() && file.commit();
    if (written)
        return std::nullopt;
    // Read before anything else can change errno: it tells a full disk apart.
    const Write_Failure failure{Save_Error_Text(file, errno), file.errorString()};
    file.cancelWriting();
    return failure;
}
