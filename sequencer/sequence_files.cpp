#include "sequencer/sequence_files.h"

#include "core/dialog_scheme.h"
#include "core/file_dialog_state.h"
#include "core/notifier.h"
#include "core/playback.h"
#include "core/recent_files.h"
#include "core/sequence_state.h"
#include "platform/file_errors.h"
#include "platform/msgbox.h"
#include "platform/vb_timer.h"
#include "platform/whole_file.h"
#include "sequencer/sequence_file.h"
#include "sequencer/sequencer_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString Seq_File_Name(const QString& path) {
    QString dir = fd_state().Sequences_Dir.trimmed();
    if (!dir.isEmpty() && !dir.endsWith('/') && !dir.endsWith('\\'))
        dir += QDir::separator();
    // A file outside the sequence folder keeps its whole path rather than losing a random head.
    if (!dir.isEmpty() && path.startsWith(dir, Qt::CaseInsensitive))
        return path.mid(dir.size());
    return path;
}

bool SEQ_Load(const QString& path, const QString& mode) {
    auto& s = seq();
    const bool open = mode.compare(QStringLiteral("Open"), Qt::CaseInsensitive) == 0;
    if (!QFileInfo(path).isFile()) {
        MsgBox(QStringLiteral("File not found: ") + path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MsgBox(File_Error_Text(Err_Access, file.errorString()), vbCritical);
        return false;
    }
    const QByteArray bytes = file.read(Seq_File_Size);
    if (file.error() != QFileDevice::NoError) {
        MsgBox(File_Error_Text(Err_Access, file.errorString()), vbCritical);
        return false;
    }
    const auto image =
        Seq_Parse(reinterpret_cast<const uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    if (!image) {
        if (open)
            MsgBox(QStringLiteral("Wrong SEQUENCE format!"), vbCritical);
        return false;
    }

    // Only a file that was read names the sequence: a failed open keeps the name of what is held.
    s.Seq_File = Seq_File_Name(path);
    // A foreign file may hold any byte: tempo, range and base note stay within what the window
    // can show, so the file plays alike whether the window is open now or loads later.
    s.Seq_Tempo_Value = static_cast<int16_t>(Seq_Tempo_From_Byte(image->tempo));
    s.Seq_Range_Index = static_cast<int16_t>(Seq_Range_From_Base(image->base_note));
    s.Seq_Base_Note = static_cast<uint8_t>(
        Seq_Base_From(s.Seq_Range_Index, Seq_Trans_From_Base(image->base_note)));
    Seq_Set_Interval(s.Seq_Tempo_Value);
    // A preview replaces the held sequence too: the open window shows what now plays and edits.
    Sequencer* window = s.Seq_Window_Open == Flag_On ? loaded_form<Sequencer>() : nullptr;
    if (window)
        window->Show_File_Settings();
    for (int i = 0; i < Seq_Cell_Count; ++i)
        s.Seq_Data[i] = image->cells[std::size_t(i)];
    if (window)
        window->Seq_Redraw();
    s.Seq_File_Loaded = Flag_On;
    if (!open)
        return true;

    emit notifier().sequence_savable(true);
    Recent_Seq_Add(path);
    s.Seq_Path = path;
    fd_state().File_OK = Flag_On;
    s.Seq_Saved = Flag_On;
    emit notifier().sequence_playable(true);
    return true;
}

bool SEQ_Save(QString* error) {
    auto& s = seq();
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        else
            MsgBox(text, vbCritical);
        return false;
    };
    const QFileInfo info(s.Seq_Path);
    if (s.Seq_Path.isEmpty() || info.fileName().isEmpty() || info.isDir())
        return fail(QStringLiteral("Wrong filename!"));

    Seq_File_Image image;
    image.tempo = static_cast<uint8_t>(s.Seq_Tempo_Value);
    image.base_note = s.Seq_Base_Note;
    for (int i = 0; i < Seq_Cell_Count; ++i)
        image.cells[std::size_t(i)] = static_cast<uint8_t>(s.Seq_Data[i]);
    const auto built = Seq_Build(image);
    const QByteArray content(reinterpret_cast<const char*>(built.data()), int(built.size()));
    // The old writer overwrote from the first byte without shortening: keep a longer file's tail.
    if (const auto failure = Write_Head_Keeping_Tail(s.Seq_Path, content))
        return fail(failure->numbered);

    Recent_Seq_Add(s.Seq_Path);
    s.Seq_File = Seq_File_Name(s.Seq_Path);
    if (Sequencer* window = loaded_form<Sequencer>())
        window->Set_Caption();
    emit notifier().sequence_savable(true);
    s.Seq_Saved = Flag_On;
    return true;
}

void SEQ_SaveAs() {
    fd_state().FD_Mode = QStringLiteral("SaveAs_SEQ");
    emit notifier().file_dialog_asked();
    Dialog_Wait();
}

int Seq_Ask_Save() {
    auto& s = seq();
    if (s.Seq_Saved != 0)
        return 0;
    const int answer =
        MsgBox(QStringLiteral("Save actual SEQUENCE first?"), vbYesNoCancel + vbQuestion);
    if (answer == vbNo)
        s.Seq_Saved = Flag_On;
    else if (answer == vbYes)
        SEQ_SaveAs();
    return answer;
}

void Seq_Clear() {
    auto& s = seq();
    // A cleared sequence counts as stopped, so the clock stops with it and the notes end.
    if (Seq_Tmr().isEnabled())
        Seq_Playback_Stop(Seq_Output::Keep_Open);
    for (auto& cell : s.Seq_Data)
        cell = 0;
    s.Seq_Saved = Flag_On;
    s.Seq_File.clear();
    s.Seq_Range_Index = 2;
    s.Seq_Tempo_Value = 30;
    s.Seq_File_Loaded = 0;
    emit notifier().sequence_savable(false);
    if (Sequencer* window = loaded_form<Sequencer>()) {
        window->Seq_Redraw();
        // The window shows what a new sequence holds, so a save writes what the user sees.
        window->Show_New_Settings();
    }
    // Also with the window open: a preview may have set another tempo behind its bar's back.
    Seq_Set_Interval(s.Seq_Tempo_Value);
    emit notifier().sequence_playable(false);
}
