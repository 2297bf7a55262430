#include "core/tone_files.h"

#include "core/dialog_scheme.h"
#include "core/file_dialog_state.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/notifier.h"
#include "core/recent_files.h"
#include "core/sysex_codec.h"
#include "core/syx_format.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "platform/msgbox.h"
#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

bool is_open_mode(const QString& mode) {
    return mode.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0;
}

// False when the file cannot be read. A file too large to be a tone file is left unread: its
// empty content holds no tone, and the readers say so as for any other file without one.
bool read_file(const QString& path, QByteArray& bytes) {
    QFile f(path);
    if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly))
        return false;
    // Read with a bound, not by the reported size: a device reports 0 and may never end. Small
    // pieces, so a tone file does not cost a buffer of the largest size.
    bytes.clear();
    while (bytes.size() <= qsizetype(Syx_Max_File_Size)) {
        const QByteArray piece = f.read(64 * 1024);
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > qsizetype(Syx_Max_File_Size))
        bytes.clear();
    return true;
}

const uint8_t* data_of(const QByteArray& bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.constData());
}

// Takes the file's tones and patch in order; a No to "Load it?" stops reading. Returns how many
// tones were taken.
int load_jx8p(const QByteArray& bytes, bool open) {
    auto& t = tones();
    int tones_taken = 0;
    // The panels show what was taken once the file has been read, not once for each message: a
    // file of many patch messages would redraw them as often. Before a question they show the
    // tone it asks about.
    bool taken_unshown = false;
    auto show_taken = [&] {
        if (taken_unshown)
            Tone_Replaced();
        taken_unshown = false;
    };
    for (const SyxMessage& m : scan_jx8p_file(data_of(bytes), size_t(bytes.size()))) {
        if (m.kind == SyxMessage::Kind::Tone) {
            if (tones_taken > 0) {
                show_taken();
                if (open) {
                    if (MsgBox(QStringLiteral("File contains another TONE. Save old TONE first?"),
                               vbYesNo + vbQuestion) == vbYes)
                        SYX_SaveAs();
                } else if (MsgBox(QStringLiteral("File contains another TONE. Load it?"),
                                  vbYesNo + vbQuestion) != vbYes) {
                    return tones_taken;
                }
            }
            std::copy(m.tone.begin(), m.tone.end(), t.Tone_Data);
            t.Tone_Found = Flag_On;
            taken_unshown = true;
            ++tones_taken;
        } else if (m.kind == SyxMessage::Kind::Patch) {
            std::copy(m.patch.begin(), m.patch.end(), t.Patch_Data);
            // In a preview too: the previewed patch is the current one, and an open patch
            // window must not go on showing the bytes from before the file.
            taken_unshown = true;
        }
        // Only a taken message changed what the instrument holds: a bank of other messages would
        // otherwise send the unchanged tone once for each of them.
        if (m.kind != SyxMessage::Kind::Other && tones().Autosend == 1)
            Tone_Send();
    }
    show_taken();
    return tones_taken;
}

// False after one of the reader's own messages, which end the load.
bool load_juno(const QByteArray& bytes) {
    auto& t = tones();
    const JunoFile file = read_juno_file(data_of(bytes), size_t(bytes.size()));
    const QString title = QStringLiteral("Load Alpha Juno SYX file");
    if (file.status == JunoFile::Status::WrongLength) {
        MsgBox(QStringLiteral("Wrong file length!"), vbCritical, title);
        return false;
    }
    if (file.status == JunoFile::Status::WrongHeader) {
        MsgBox(QStringLiteral("Wrong file header!"), vbCritical, title);
        return false;
    }
    std::copy(file.tone.begin(), file.tone.end(), t.Juno_Data);
    t.Tone_Found = Flag_On;
    if (tones().Autosend == 1)
        Tone_Send();
    Tone_Replaced();
    return true;
}

} // namespace

bool File_Exists(const QString& path) {
    QString p = path;
    if (p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/')))
        p.chop(1);
    if (p.isEmpty())
        return true;
    // Only a plain file: the open of a named pipe would wait for a writer, and a device or a
    // folder holds no tone.
    if (!QFileInfo(p).isFile())
        return false;
    QFile f(p);
    return f.open(QIODevice::ReadOnly);
}

void SYX_Load(const QString& path, const QString& mode) {
    auto& t = tones();
    fd_state().File_OK = 0;
    t.Tone_Found = 0;
    if (!File_Exists(path))
        return;
    QByteArray bytes;
    if (!read_file(path, bytes))
        return;
    const bool open = is_open_mode(mode);
    t.Display_Lock = Flag_On;
    int tones_taken = 1;
    if (synth_is_juno()) {
        const bool loaded = load_juno(bytes);
        if (!loaded) {
            // The value display must go on working after a refused file.
            t.Display_Lock = 0;
            return;
        }
    } else {
        tones_taken = load_jx8p(bytes, open);
    }
    if (open) {
        if (t.Tone_Found == Flag_On) {
            // A file of several tones is a bank: saving the one tone shown under its name would
            // replace the whole bank, so the tone is kept without a file, as a new one is.
            const bool bank = tones_taken > 1;
            emit notifier().tone_file_shown(bank ? QString() : path);
            // The undo copy belongs to the tone before the file: undoing would put it under
            // this file's name.
            emit notifier().undo_available(false);
            t.Undo_Valid = false;
            Recent_Tone_Add(path);
            t.Tone_Path = bank ? QString() : path;
            fd_state().File_OK = Flag_On;
        } else {
            MsgBox(QStringLiteral("Wrong MIDI system exclusive data!"), vbCritical);
        }
    }
    t.Display_Lock = 0;
}

int SYX_Build() {
    auto& t = tones();
    std::vector<uint8_t> image;
    if (synth_is_juno())
        image = Hex_To_Bytes(
            juno_dump_text(sysex_headers(Synth::AlphaJuno, midi().MIDI_Channel), t.Juno_Data));
    else
        // The JX-8P's model byte, also for the MKS-70: what the files have always carried.
        image = Hex_To_Bytes(
            jx8p_dump_text(jx8p_file_headers(midi().MIDI_Channel), t.Tone_Data, t.Patch_Data));
    std::copy(image.begin(), image.end(), t.SysEx_Buffer);
    return int(image.size());
}

bool SYX_Save() {
    auto& t = tones();
    Synth_Select();
    const int n = SYX_Build();
    const QFileInfo info(t.Tone_Path);
    if (t.Tone_Path.isEmpty() || info.fileName().isEmpty() || info.isDir()) {
        MsgBox(QStringLiteral("Wrong filename!"), vbCritical);
        return false;
    }
    if (const auto failure = Write_Whole_File(
            t.Tone_Path, QByteArray(reinterpret_cast<const char*>(t.SysEx_Buffer), n))) {
        MsgBox(failure->numbered, vbCritical);
        return false;
    }
    Recent_Tone_Add(t.Tone_Path);
    t.Tone_Saved = true;
    t.Undo_Valid = false;
    emit notifier().undo_available(false);
    return true;
}

bool Unsaved_Tone_Settled() {
    auto& t = tones();
    if (t.Tone_Saved)
        return true;
    const int answer =
        MsgBox(QStringLiteral("Save actual TONE first?"), vbYesNoCancel + vbQuestion);
    if (answer == vbCancel)
        return false;
    if (answer == vbYes)
        SYX_SaveAs();
    else
        t.Tone_Saved = true;
    return t.Tone_Saved;
}

void SYX_SaveAs() {
    fd_state().FD_Mode = QStringLiteral("SaveAs_SYX");
    emit notifier().file_dialog_asked();
    Dialog_Wait();
}
