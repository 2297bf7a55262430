#pragma once
#include "platform/midi_recorder.h"
#include "tests/support/app_fixture.h"
#include "tests/support/midi_bytes.h"

#include <QPixmap>
#include <Qt>

#include <cstdint>
#include <vector>

class Pic_Box;

// The program started with MIDI output and automatic sending on, its main window shown and
// active and every message recorded: for driving a panel window as the user does.
class Panel_Window_Fixture : public App_Fixture {
  protected:
    void SetUp() override;
    // Gives the control the focus, as Tab or a click would, then presses the key on it.
    void focused_key(Pic_Box* c, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
    // The messages handed to the MIDI layer since the last call.
    std::vector<Bytes> sent();

    platform::Midi_Recorder* rec = nullptr;
};

// A key on a control holding byte `from`: the byte it leaves and what the name box shows.
struct Key_Step {
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int to;
    const char* shown;
};

// Whether the control shows this very store picture.
bool shows(const Pic_Box* c, const QPixmap& picture);
