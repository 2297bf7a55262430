#include "core/tone_commands.h"

#include "core/juno_name.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/notifier.h"
#include "core/random_numbers.h"
#include "core/settings.h"
#include "core/sysex_codec.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "platform/msgbox.h"
#include "platform/system.h"

#include <algorithm>
#include <cstring>

namespace {

void set_undo_enabled(bool on) {
    emit notifier().undo_available(on);
}

void store_juno_name(const char* name) {
    auto& t = tones();
    const size_t n = std::strlen(name);
    for (size_t i = 0; i < 10; ++i)
        t.Juno_Data[36 + i] = Juno_Char_From_Ascii(i < n ? static_cast<uint8_t>(name[i]) : ' ');
}

uint8_t random_byte(double scale) {
    return static_cast<uint8_t>(Rnd() * scale);
}

} // namespace

QString tone_name_from_bytes(const uint8_t* name_bytes) {
    // A zero byte ends the name, as it ended the text of the display box.
    QString name;
    for (int i = 0; i < 10 && name_bytes[i] != 0; ++i)
        name += QChar(name_bytes[i]);
    return Trim_Blanks(name).toUpper();
}

void Tone_Replaced() {
    auto& t = tones();
    t.Tone_Name_Text = synth_is_juno()
                           ? QString::fromStdString(juno_name_text(t.Juno_Data + 36, 10))
                           : tone_name_from_bytes(t.Tone_Data);
    emit notifier().tone_changed();
}

bool synth_is_juno() {
    return tones().Synth_Name.compare(QLatin1String("Alpha Juno"), Qt::CaseInsensitive) == 0;
}

void Tone_New() {
    auto& t = tones();
    t.Tone_Path.clear();
    t.Tone_Saved = true;
    // A new tone is no edit of the old one: nothing to undo back to.
    t.Undo_Valid = false;
    set_undo_enabled(false);
    emit notifier().tone_file_shown(QString());
    if (synth_is_juno()) {
        std::fill(std::begin(t.Juno_Data), std::end(t.Juno_Data), 0);
        t.Tone_Name_Text = QStringLiteral("NEW");
        store_juno_name("new");
    } else {
        std::fill(t.Tone_Data, t.Tone_Data + 10, 32);
        std::fill(t.Tone_Data + 10, t.Tone_Data + 59, 0);
        t.Tone_Data[13] = 56; // DCO-1 tune
        t.Tone_Data[19] = 56; // DCO-2 tune
        t.Tone_Data[20] = 64; // DCO-2 fine tune
        std::fill(std::begin(t.Patch_Data), std::end(t.Patch_Data), 0);
        t.Patch_Data[6] = 64; // upper/dual detune
    }
    Tone_Replaced();
    t.MKS70_Patch_Name.clear();
}

void Tone_Name_Store() {
    auto& t = tones();
    const QString& name = t.Tone_Name_Text;
    // Bytes 0..9 only: byte 10 is a tone parameter. Only printable ASCII goes to the synthesizer.
    for (int i = 0; i < 10; ++i) {
        const ushort c = i < name.size() ? name.at(i).unicode() : ushort(' ');
        t.Tone_Data[i] = static_cast<uint8_t>(c >= 32 && c <= 126 ? c : ' ');
    }
}

void Tone_Copy_Take(uint8_t (&tone)[59], uint8_t (&patch)[9], uint8_t (&juno)[49]) {
    const auto& t = tones();
    if (synth_is_juno()) {
        std::copy(std::begin(t.Juno_Data), std::end(t.Juno_Data), juno);
    } else {
        std::copy(std::begin(t.Tone_Data), std::end(t.Tone_Data), tone);
        std::copy(std::begin(t.Patch_Data), std::end(t.Patch_Data), patch);
    }
}

void Tone_Copy_Put_Back(const uint8_t (&tone)[59], const uint8_t (&patch)[9],
                        const uint8_t (&juno)[49]) {
    auto& t = tones();
    if (synth_is_juno()) {
        std::copy(std::begin(juno), std::end(juno), t.Juno_Data);
    } else {
        std::copy(std::begin(tone), std::end(tone), t.Tone_Data);
        std::copy(std::begin(patch), std::end(patch), t.Patch_Data);
    }
}

void Undo_Store() {
    auto& t = tones();
    Tone_Copy_Take(t.Tone_Undo, t.Patch_Undo, t.Juno_Undo);
    t.Undo_Valid = true;
    set_undo_enabled(true);
}

void Undo_Restore() {
    auto& t = tones();
    // Never brings back copies that hold no tone of this run.
    if (!t.Undo_Valid)
        return;
    Tone_Copy_Put_Back(t.Tone_Undo, t.Patch_Undo, t.Juno_Undo);
    Tone_Replaced();
    t.Undo_Valid = false;
    set_undo_enabled(false);
    Tone_Send();
}

void Synth_Select() {
    auto& t = tones();
    const Synth synth = synth_from_name(t.Synth_Name.toStdString());
    if (synth == Synth::Unknown)
        return;
    const SysexHeaders h = sysex_headers(synth, midi().MIDI_Channel);
    // Another channel or synthesizer may hold another value: the next edit goes out whatever
    // was sent last.
    t.SysEx_Text.clear();
    t.Hdr_Tone_A = h.Hdr_Tone_A;
    t.Hdr_Tone_A_IPR = h.Hdr_Tone_A_IPR;
    t.Hdr_Patch_IPR = h.Hdr_Patch_IPR;
    emit notifier().synth_selected();
}

void Tone_SysEx_Build() {
    auto& t = tones();
    const SysexHeaders h{t.Hdr_Tone_A, t.Hdr_Tone_A_IPR, t.Hdr_Patch_IPR};
    t.SysEx_String = Hex_To_Bytes(synth_is_juno() ? juno_dump_text(h, t.Juno_Data)
                                                  : jx8p_dump_text(h, t.Tone_Data, t.Patch_Data));
}

void Tone_Send() {
    // The whole tone replaces what single edits sent: an edit back to that value must go out.
    tones().SysEx_Text.clear();
    if (midi().MIDI_Out_Enabled != 1)
        return;
    Tone_SysEx_Build();
    MIDI_Send_SysEx(tones().SysEx_String);
}

void Tone_Random() {
    auto& t = tones();
    Randomize();
    // Always: an undo must bring back the tone that was there, saved or not.
    Undo_Store();
    // The name goes in before the redraw, which shows the name bytes in the name box.
    t.Tone_Name_Text = QStringLiteral("RANDOM");
    Tone_Name_Store();
    if (synth_is_juno()) {
        for (int i = 0; i <= 35; ++i) {
            double scale;
            if (i == 4 || i == 5)
                scale = 6;
            else if (i < 10)
                scale = 4;
            else if (i == 10)
                scale = 1.5;
            else if (i == 35)
                scale = 12;
            else
                scale = 127;
            t.Juno_Data[i] = random_byte(scale);
        }
        store_juno_name("random");
    } else {
        for (int i = 10; i < 59; ++i)
            t.Tone_Data[i] = random_byte(127);
        std::fill(std::begin(t.Patch_Data), std::end(t.Patch_Data), 0);
        t.Patch_Data[6] = 64;
    }
    Tone_Replaced();
    Tone_Send();
    t.Tone_Saved = false;
    Do_Events();
}
