/*
 * Reads and writes the program's settings file through one held Profile_File, created at first
 * access and created again whenever app().INI_Path no longer matches it. Reads are trimmed of
 * blanks and cut at the first NUL, and INI_Read also keeps only 63 characters. Each INI_Write
 * saves the file at once unless an INI_Write_Batch is alive; then only the last batch to close
 * saves. Settings_Load fills the shared state objects: window places, MIDI options, recent files
 * and start folders. Settings_Save writes them all back under one batch. Places are stored in the
 * file as pixels but held in memory as twips.
 */
#include "core/settings.h"

#include "core/app_state.h"
#include "core/blanks.h"
#include "core/editor_state.h"
#include "core/file_dialog_state.h"
#include "core/leading_number.h"
#include "core/midi_state.h"
#include "core/recent_files.h"
#include "core/sequence_state.h"
#include "core/tone_store.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "platform/screen.h"
#include "platform/system.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace {

// INI_Read keeps this many characters.
constexpr int READ_LIMIT = 63;

// The settings file as start-up read it; every read and write goes to this copy.
std::optional<Profile_File>& held_file() {
    // Empty until the first access, and again after settings_reset.
    static std::optional<Profile_File> file;
    return file;
}

Profile_File& settings_file() {
    auto& file = held_file();
    // A changed INI_Path opens the file at the new path instead of writing to the old one.
    if (!file || file->path() != app().INI_Path)
        file.emplace(app().INI_Path);
    return *file;
}

int& open_batches() {
    // How many INI_Write_Batch objects are alive. Writes made while it is above zero are held in
    // memory.
    static int depth = 0;
    return depth;
}

void report_unwritable(const QString& error) {
    MsgBox(QStringLiteral("The settings could not be saved to ") + app().INI_Path +
               QStringLiteral(": ") + error,
           vbExclamation);
}

double number(const QString& text) {
    return Leading_Number(text.toStdString());
}

std::optional<int> twips(const QString& text) {
    // A pixel count from the file, scaled to twips and rounded to 16 bits: with 15 twips per
    // pixel, "100" gives 1500. An empty result leaves the caller's value as it was.
    return Round_To_Int16(number(text) * twips_per_pixel());
}

std::optional<int> byte_value(const QString& text) {
    return Round_To_Byte(number(text));
}

QString pixels(int twip_value) {
    // Turns twips back into pixels with up to ten significant digits. At 15 twips per pixel, 1500
    // gives "100" and 1510 gives "100.6666667".
    return QString::number(double(twip_value) / twips_per_pixel(), 'g', 10);
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Synthesizer names the rest of the program knows, in their own spelling.
QString known_synth(const QString& name) {
    // The match ignores case and returns the canonical spelling, so "alpha juno" becomes "Alpha
    // Juno". Any other name becomes the JX-8P.
    for (const char* known : {"JX-8P", "MKS-70", "Alpha Juno"})
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return QLatin1String(known);
    return QStringLiteral("JX-8P");
}

// A start folder from the file: kept when it holds a plain file, else the current folder.
QString start_folder(const QString& key) {
    const QString current = QDir::toNativeSeparators(QDir::currentPath());
    QString folder = INI_Read_Whole("Recent Files", key, current);
    // Only a folder taken from the file gets the separator. The current-folder fallback is
    // returned without one.
    Add_Backslash(folder);
    const QDir dir(folder);
    const bool has_file =
        !folder.isEmpty() && dir.exists() &&
        !dir.entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty(); // hidden and system left out
    return has_file ? folder : current;
}

void load_main_window(QWidget& w) {
    QRect frame = w.frameGeometry();
    // The window decoration's size. The file holds frame sizes, so it is subtracted again before
    // the resize.
    const int extra_w = frame.width() - w.width();
    const int extra_h = frame.height() - w.height();
    const int factor = twips_per_pixel();
    const QString width_default = Windows_Version() < 3.95 ? "536" : "541";
    const QString height_default = Windows_Version() < 3.95 ? "502" : "508";
    // The current frame in twips stands in for any key whose value cannot be used.
    int left = frame.x() * factor, top = frame.y() * factor;
    int width = frame.width() * factor, height = frame.height() * factor;
    if (const auto v = twips(INI_Read("Main Window", "Left", "0")))
        left = *v;
    if (const auto v = twips(INI_Read("Main Window", "Top", "0")))
        top = *v;
    // A width or height of zero or less is ignored.
    if (const auto v = twips(INI_Read("Main Window", "Width", width_default)); v && *v > 0)
        width = *v;
    if (const auto v = twips(INI_Read("Main Window", "Height", height_default)); v && *v > 0)
        height = *v;
    std::optional<int> state = Round_To_Int16(number(INI_Read("Main Window", "State", "0")));
    // A state outside 0..2 counts as unknown, and the place is then clamped as for a normal
    // window.
    if (state && (*state < 0 || *state > 2))
        state.reset();
    // A minimized or maximized window keeps its place.
    if (!state || *state == 0) {
        left = std::max(left, 0);
        top = std::max(top, 0);
    }
    // Twips back to pixels by integer division: a width of 8115 twips at 15 per pixel is 541
    // pixels of frame, less the decoration.
    w.resize(width / factor - extra_w, height / factor - extra_h);
    // A place on a screen that is gone (or far off the desktop) would open the program unseen.
    w.move(visible_place(w, {left / factor, top / factor}, {0, 0}));
    if (state == 1)
        w.setWindowState(Qt::WindowMinimized);
    else if (state == 2)
        w.setWindowState(Qt::WindowMaximized);
}

int window_state(const QWidget& w) {
    // Minimized is tested first, so a window that is both minimized and maximized is saved as 1.
    if (w.windowState() & Qt::WindowMinimized)
        return 1;
    if (w.windowState() & Qt::WindowMaximized)
        return 2;
    return 0;
}

} // namespace

QString INI_Read_Whole(const QString& section, const QString& key, const QString& fallback) {
    return Trim_Null(settings_file().read(section, key, fallback));
}

QString INI_Read(const QString& section, const QString& key, const QString& fallback) {
    // The cut comes before the NUL and blank trimming. A 70-character value keeps its first 63
    // characters, less any blanks at their ends.
    return Trim_Null(settings_file().read(section, key, fallback).left(READ_LIMIT));
}

void INI_Write(const QString& section, const QString& key, const QString& value) {
    settings_file().write(section, key, Trim_Blanks(value));
    // Inside a batch only the held copy changes. The batch's end saves the file.
    if (open_batches() > 0)
        return;
    QString error;
    // Outside a batch, each write that fails shows its own message.
    if (!settings_file().save(&error))
        report_unwritable(error);
}

INI_Write_Batch::INI_Write_Batch() {
    ++open_batches();
}

INI_Write_Batch::~INI_Write_Batch() {
    // A nested batch only counts down. The outermost one saves.
    if (--open_batches() > 0)
        return;
    QString error;
    if (!settings_file().save(&error))
        report_unwritable(error);
}

void settings_reset() {
    // The next access reads the file again, and the batch count starts from zero.
    held_file().reset();
    open_batches() = 0;
}

QString& Add_Backslash(QString& path) {
    QString trimmed = path;
    // Trailing spaces are ignored when looking for a separator. If one comes before them, the path
    // is returned as it was, blanks included.
    while (trimmed.endsWith(QLatin1Char(' ')))
        trimmed.chop(1);
    if (!trimmed.endsWith(QDir::separator()) && !trimmed.endsWith(QLatin1Char('/')))
        path = Trim_Blanks(path) + QDir::separator();
    return path;
}

QString Trim_Blanks(const QString& text) {
    const auto [first, last] = Blank_Trimmed_Span(text);
    // Blank_Trimmed_Span gives the first kept index and the index past the last one.
    return text.mid(qsizetype(first), qsizetype(last - first));
}

QString Trim_Null(const QString& text) {
    const int nul = text.indexOf(QChar(0));
    return Trim_Blanks(nul < 0 ? text : text.left(nul));
}

double Windows_Version() {
    const unsigned v = GetVersion();
    // Low byte is the major number, the next byte hundredths: bytes 3 and 95 give 3.95.
    return double(v & 0xFF) + double((v >> 8) & 0xFF) / 100.0;
}

void Settings_Load() {
    if (QWidget* w = app().Main_Window)
        load_main_window(*w);

    // The flag is always read. The other windows' places are loaded only when it is "1"; otherwise
    // they keep their current values.
    const bool save_positions = INI_Read("Windows", "Save Positions", "0") == "1";
    app().Save_Positions = save_positions;
    if (save_positions) {
        auto& fd = fd_state();
        auto& ed = editors();
        auto& sq = seq();
        const std::pair<const char*, int16_t*> positions[] = {
            {"File Dialog Left", &fd.FD_Left}, {"File Dialog Top", &fd.FD_Top},
            {"Patch Left", &ed.Patch_Left},    {"Patch Top", &ed.Patch_Top},
            {"Sequencer Left", &sq.Seq_Left},  {"Sequencer Top", &sq.Seq_Top},
        };
        for (const auto& [key, target] : positions)
            if (const auto v = twips(INI_Read("Windows", key, "0")))
                *target = static_cast<int16_t>(*v);
    }

    auto& fd = fd_state();
    tones().Synth_Name = known_synth(INI_Read("MIDI", "Synthesizer", "JX-8P"));
    // Only "1" turns Autoplay and Autosend on. Soundcheck, by contrast, is on for anything but
    // "0".
    fd.Autoplay = INI_Read("MIDI", "Autoplay", "1") == "1" ? 1 : 0;
    tones().Autosend = INI_Read("MIDI", "Autosend", "1") == "1" ? 1 : 0;
    app().Sequence_Preload = INI_Read("MIDI", "Sequence Preload", "0") == "1";
    fd.Soundcheck = INI_Read("MIDI", "Soundcheck", "0") == "0" ? 0 : 1;
    // Both reach the wire as data bytes.
    if (const auto v = byte_value(INI_Read("MIDI", "Soundcheck Note", "24")))
        fd.Soundcheck_Note = static_cast<uint8_t>(std::min(*v, 127));
    if (const auto v = byte_value(INI_Read("MIDI", "Soundcheck Velocity", "80")))
        fd.Soundcheck_Velocity = static_cast<uint8_t>(std::min(*v, 127));

    // Paths keep their case: on a case-sensitive file system an upper-cased path is another file.
    auto& r = recent();
    for (int i = 0; i < 4; ++i) {
        // Read whole, because a path can exceed the 63-character cut.
        r.Recent_Tone[i] = INI_Read_Whole("Recent Files", QStringLiteral("Tone%1").arg(i + 1), "");
        r.Recent_Seq[i] =
            INI_Read_Whole("Recent Files", QStringLiteral("Sequence%1").arg(i + 1), "");
    }

    fd.Tones_Dir = start_folder("Tones");
    fd.Sequences_Dir = start_folder("Sequences");
    fd.Oscillators_Dir = start_folder("Oscillators");
    // Runs only after both recent lists are filled from the file.
    Recent_Files_Startup();
}

namespace {

void write_settings() {
    const int factor = twips_per_pixel();
    if (const QWidget* w = app().Main_Window) {
        const QRect frame = w->frameGeometry();
        const int state = window_state(*w);
        // Minimized or maximized, the frame is not the size to come back to.
        const QRect normal = state == 0 ? frame : w->normalGeometry();
        // The left and top come from the normal geometry whatever the state.
        INI_Write("Main Window", "Left", pixels(normal.x() * factor));
        INI_Write("Main Window", "Top", pixels(normal.y() * factor));
        // Width and height are written only for a normal window. Otherwise the file keeps the size
        // saved earlier.
        if (state == 0) {
            INI_Write("Main Window", "Width", pixels(frame.width() * factor));
            INI_Write("Main Window", "Height", pixels(frame.height() * factor));
        }
        INI_Write("Main Window", "State", QString::number(state));
    }
    const auto& fd = fd_state();
    INI_Write("MIDI", "Autoplay", QString::number(fd.Autoplay));
    INI_Write("MIDI", "Autosend", QString::number(tones().Autosend));
    INI_Write("MIDI", "Sequence Preload", flag(app().Sequence_Preload));
    INI_Write("MIDI", "Soundcheck", QString::number(fd.Soundcheck));
    INI_Write("MIDI", "Soundcheck Note", QString::number(fd.Soundcheck_Note));
    INI_Write("MIDI", "Soundcheck Velocity", QString::number(fd.Soundcheck_Velocity));
    INI_Write("MIDI", "Channel", QString::number(midi().MIDI_Channel));
    INI_Write("MIDI", "Control Channel", "[Not used]");
    INI_Write("MIDI", "Synthesizer", tones().Synth_Name);

    // Written even when Save Positions is off, though they are loaded only when it is on.
    INI_Write("Windows", "File Dialog Left", pixels(fd.FD_Left));
    INI_Write("Windows", "File Dialog Top", pixels(fd.FD_Top));
    INI_Write("Windows", "Patch Left", pixels(editors().Patch_Left));
    INI_Write("Windows", "Patch Top", pixels(editors().Patch_Top));
    INI_Write("Windows", "Save Positions", flag(app().Save_Positions));
    INI_Write("Windows", "Sequencer Left", pixels(seq().Seq_Left));
    INI_Write("Windows", "Sequencer Top", pixels(seq().Seq_Top));

    for (const auto& [key, folder] : {std::pair<const char*, QString>{"Tones", fd.Tones_Dir},
                                      {"Sequences", fd.Sequences_Dir},
                                      {"Oscillators", fd.Oscillators_Dir}}) {
        // A copy, because Add_Backslash changes its argument; the folders in the state stay as
        // they are.
        QString path = folder;
        INI_Write("Recent Files", key, Add_Backslash(path));
    }
    for (int i = 0; i < 4; ++i)
        INI_Write("Recent Files", QStringLiteral("Tone%1").arg(i + 1), recent().Recent_Tone[i]);
    for (int i = 0; i < 4; ++i)
        INI_Write("Recent Files", QStringLiteral("Sequence%1").arg(i + 1), recent().Recent_Seq[i]);
}

} // namespace

void Settings_Save() {
    {
        // The batch closes at the end of this block, so the file is saved once, and any failure is
        // shown, before Do_Events runs.
        INI_Write_Batch batch;
        write_settings();
    }
    Do_Events();
}
