// The file dialog's rules take and give std::string; its window holds QString.
#pragma once

#include <QString>

#include <string>

namespace fd {

inline std::string s(const QString& text) {
    return text.toStdString();
}

inline QString q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace fd
