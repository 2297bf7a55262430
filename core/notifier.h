#pragma once

#include <QObject>

// How the layers below the windows make windows react: they emit one of these signals and every
// window that shows what changed connects to it, so nothing below includes a window. One
// instance for the whole run, notifier().
class Notifier : public QObject {
    Q_OBJECT
  signals:
    // Playback of the sequence started or stopped, wherever that happened: the windows draw their
    // Start faces pressed (started) or released (stopped), the Sequencer its step lights off.
    void playback_started();
    void playback_stopped();

    // The current tone was replaced as a whole (new, random, undo, loaded, previewed or put back):
    // the editor of the selected synthesizer and an open patch window show it again.
    void tone_changed();
    // The tone got a new name (Tone_Name_Text): the name boxes show it.
    void tone_renamed();
    // The value display's time is over: the name boxes show the tone's name again.
    void display_expired();

    // A synthesizer was selected: Synth_Name and the headers are set, its editor is to be shown.
    void synth_selected();

    // The main window is closing: windows that play on their own stop, the others unload.
    void main_window_closing();
};

Notifier& notifier();
