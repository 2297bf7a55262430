/*
 * Wraps a profile::Document around one file: the constructor loads the whole file into it, read
 * and write touch only that in-memory copy, and save writes the document's text back through
 * Write_Whole_File, but only when a write happened since the last successful save.
 */
#include "platform/profile.h"

#include "platform/whole_file.h"

#include <QFile>

namespace {

std::string read_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace

Profile_File::Profile_File(const QString& path) : path_(path), text_(read_file(path)) {}

QString Profile_File::read(const QString& section, const QString& key,
                           const QString& fallback) const {
    const auto value = text_.value(section.toStdString(), key.toStdString());
    return value ? QString::fromStdString(*value) : fallback;
}

void Profile_File::write(const QString& section, const QString& key, const QString& value) {
    text_.set(section.toStdString(), key.toStdString(), value.toStdString());
    changed_ = true;
}

bool Profile_File::save(QString* error) {
    if (!changed_)
        return true;
    const std::string text = text_.text();
    const auto failure =
        Write_Whole_File(path_, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    if (!failure) {
        changed_ = false;
        return true;
    }
    // changed_ stays set when the write fails, so the next save tries again.
    if (error)
        *error = failure->description;
    return false;
}
