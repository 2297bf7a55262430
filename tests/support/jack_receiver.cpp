#include "tests/support/jack_receiver.h"

#include "platform/midi.h"

#include <QFile>

std::vector<Bytes> jack_dump_messages(const QByteArray& text) {
    std::vector<Bytes> messages;
    for (const QByteArray& line : text.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        Bytes bytes;
        // The bytes end where the description begins.
        for (const QByteArray& token : line.mid(colon + 1).simplified().split(' ')) {
            bool ok = false;
            const int value = token.toInt(&ok, 16);
            if (token.size() != 2 || !ok)
                break;
            bytes.push_back(static_cast<std::uint8_t>(value));
        }
        if (!bytes.empty())
            messages.push_back(bytes);
    }
    return messages;
}

std::vector<Bytes> jack_dump_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return jack_dump_messages(file.readAll());
}

int output_device_named(const std::string& name) {
    const unsigned count = platform::midiOutGetNumDevs();
    for (unsigned i = 0; i < count; ++i)
        if (platform::midiOutGetDevCaps(i) == name)
            return static_cast<int>(i);
    return -1;
}
