#pragma once

#include <QString>

class QSaveFile;

// Error numbers of the old runtime's file layer, which the file messages show.
constexpr int Err_Device_IO = 57;
constexpr int Err_Disk_Full = 61;
constexpr int Err_Access = 75;
constexpr int Err_Path_Not_Found = 76;

// "Error 75: Permission denied".
QString File_Error_Text(int number, const QString& description);

// Why a save failed, in words: Qt's, or the system's for `system_error` where Qt has none.
QString Save_Error_Cause(const QSaveFile& file, int system_error);

// The message for a save that failed: `system_error` is errno as the failed step left it, which
// tells a full disk that Qt reports only as a write error.
QString Save_Error_Text(const QSaveFile& file, int system_error);
