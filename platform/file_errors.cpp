#include "platform/file_errors.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

QString File_Error_Text(int number, const QString& description) {
    return QStringLiteral("Error %1: %2").arg(number).arg(description);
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
    return File_Error_Text(number, file.errorString());
}
