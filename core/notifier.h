#pragma once

#include <QObject>
#include <QString>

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
    // A sequence to play is there (read from a file or edited) or gone (a new one): the editors
    // draw their sequence buttons usable or not.
    void sequence_playable(bool playable);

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

    // A program dialog opened: the editing windows, the menus and the focus marking give way.
    void dialog_began();
    // It is closing: the windows come back (before the events that were waiting run)...
    void dialog_ending();
    // ...and it is gone (Open_Dialog is ""): the marked control, the keys and the blinking come
    // back.
    void dialog_ended();
    // An open dialog shows panel controls of its own (the help window's How-to page): the focus
    // blinker runs again to mark them.
    void blinking_wanted();
    // The focus mark left an LED, which went dark: the open patch window lights its selected
    // LEDs again.
    void led_mark_removed();

    // Asks for a window to open without waiting: the file dialog for the mode in FD_Mode, the
    // tone-name dialog.
    void file_dialog_asked();
    void tone_name_asked();

    // For the main window's menus and caption.
    // The tone's file changed: "" for a tone without one (new, a bank, a preview).
    void tone_file_shown(const QString& path);
    // The undo copy holds a tone that Edit > Undo may bring back, or no longer.
    void undo_available(bool available);
    // The sequence has a file that File > Sequence > Save may write, or no longer.
    void sequence_savable(bool savable);
    // A list of recent files changed.
    void recent_files_changed();
    // The menus go off while a program dialog is open, and on again.
    void menus_enabled(bool enabled);
    // MIDI output was switched on or off in the setup: Tone > Send and Receive follow.
    void midi_output_switched(bool on);
};

Notifier& notifier();
