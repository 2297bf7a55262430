#pragma once
// What a JACK receiver got, for the end-to-end tests: jack_midi_dump prints each message it
// receives as one line, "   time: f0 41 ... f7", with a description after the bytes at times.

#include "tests/support/midi_bytes.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

std::vector<Bytes> jack_dump_messages(const QByteArray& text);
// The messages in a dump written to a file; none when the file cannot be read.
std::vector<Bytes> jack_dump_file(const QString& path);

// The position of the output device of that name in the device list, or -1.
int output_device_named(const std::string& name);
