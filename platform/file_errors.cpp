#include "platform/file_errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

QString File_Error_Text(int number, const QString& description) {
    return QStringLiteral("Error %1: %2").arg(number).arg(description);
}

QString Save_Error_Cause(const QSaveFile& file, int system_error) {
    // A short write leaves Qt without words of its own, only its "Unknown error": the system's
    // error of the write that failed names the cause.
    if (system_error != 0 && file.errorString() == QFile().errorString())
        return qt_error_string(system_error);
    return file.errorString();
}

QString Save_Error_Text(const QSaveFile& file, int system_error) {
    int number = Err_Device_IO;
    switch (file.error()) {
    case QFileDevice::OpenError:
        number =
            QFileInfo(QFileInfo(file.fileName()).path()).isDir() ? Err_Access : Err_Path_Not_Found;
        break;
    case QFileDevice::PermissionsError:
        number = Err_Access;
        break;
    case QFileDevice::ResourceError:
        number = Err_Disk_Full;
        break;
    default:
        if (system_error == ENOSPC || system_error == EFBIG)
            number = Err_Disk_Full;
        break;
    }
    return File_Error_Text(number, Save_Error_Cause(file, system_error));
}
