#include "platform/profile.h"

#include "platform/profile_text.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace {

// The text of the file a batch is collecting writes for.
struct Open_Batch {
    QString path;
    std::string text;
    bool changed = false;
};

std::optional<Open_Batch>& batch() {
    static std::optional<Open_Batch> b;
    return b;
}

std::string read_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

bool replace_file(const QString& path, const std::string& text, QString* error) {
    QSaveFile file(path);
    // Flushed first: commit() does not notice a buffer that fails to reach the disk.
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), static_cast<qint64>(text.size())) ==
            static_cast<qint64>(text.size()) &&
        file.flush() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool in_batch(const QString& path) {
    return batch() && batch()->path == path;
}

} // namespace

QString profile_read(const QString& path, const QString& section, const QString& key,
                     const QString& fallback) {
    const std::string text = in_batch(path) ? batch()->text : read_file(path);
    const auto value = profile::read_value(text, section.toStdString(), key.toStdString());
    return value ? QString::fromStdString(*value) : fallback;
}

bool profile_write(const QString& path, const QString& section, const QString& key,
                   const QString& value, QString* error) {
    if (in_batch(path)) {
        auto& b = *batch();
        b.text = profile::write_value(b.text, section.toStdString(), key.toStdString(),
                                      value.toStdString());
        b.changed = true;
        return true;
    }
    const std::string text = profile::write_value(read_file(path), section.toStdString(),
                                                  key.toStdString(), value.toStdString());
    return replace_file(path, text, error);
}

Profile_Batch::Profile_Batch(const QString& path) {
    batch() = Open_Batch{path, read_file(path)};
}

Profile_Batch::~Profile_Batch() {
    commit();
}

bool Profile_Batch::commit(QString* error) {
    if (committed_)
        return true;
    committed_ = true;
    const Open_Batch b = *batch();
    batch().reset();
    return !b.changed || replace_file(b.path, b.text, error);
}
