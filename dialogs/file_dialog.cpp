/*
 * Builds the file dialog from its design table and runs each opening. build makes every control in
 * its container, looks them up by object name into members and wires their handlers once.
 * Form_Load resets the per-opening state, places the window, fills the filter, drive and
 * sound-check lists from fd_state and picks a start folder; Form_QueryUnload writes those values
 * back and turns the menus on again. The mode is read from fd_state().FD_Mode whenever it is
 * needed, so a caller sets it before the dialog opens, and eventFilter sees every control's keys
 * first.
 */
#include "dialogs/file_dialog.h"

#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/file_dialog_state.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/notifier.h"
#include "core/sequence_state.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "dialogs/file_dialog_art.h"
#include "dialogs/file_dialog_design.h"
#include "dialogs/file_dialog_rules.h"
#include "dialogs/file_dialog_strings.h"
#include "panel/focus_marking.h"
#include "panel/panel_style.h"
#include "panel/picture_buttons.h"
#include "panel/picture_store.h"
#include "platform/key_codes.h"
#include "platform/pic_box.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/vb_timer.h"
#include "platform/virtual_keys.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <map>

using fd::q;
using fd::s;

namespace {

// The mount table, for the drive list's mounted volumes; empty where the system has none.
QString Read_Mounts() {
    QFile f(QStringLiteral("/proc/mounts"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.readAll());
}

// None gives an empty path; Form_Load only asks for a kind other than None.
QString Folder_For(fd::Kind_Dir kind) {
    File_Dialog_State& set = fd_state();
    switch (kind) {
    case fd::Kind_Dir::Tones:
        return set.Tones_Dir;
    case fd::Kind_Dir::Sequences:
        return set.Sequences_Dir;
    case fd::Kind_Dir::Oscillators:
        return set.Oscillators_Dir;
    case fd::Kind_Dir::None:
        break;
    }
    return {};
}

// For None nothing is stored, so the folder of a dialog whose pattern has no kind is not
// remembered.
void Store_Folder(fd::Kind_Dir kind, const QString& folder) {
    File_Dialog_State& set = fd_state();
    switch (kind) {
    case fd::Kind_Dir::Tones:
        set.Tones_Dir = folder;
        break;
    case fd::Kind_Dir::Sequences:
        set.Sequences_Dir = folder;
        break;
    case fd::Kind_Dir::Oscillators:
        set.Oscillators_Dir = folder;
        break;
    case fd::Kind_Dir::None:
        break;
    }
}

// The caption as the label shows it: the dialog handles its Alt keys itself, so the label only
// underlines the letter that "&" marks.
QString Marked(const char* caption) {
    QString text = QString::fromLatin1(caption);
    // Only the first "&" is marked: "&Name" becomes "<u>N</u>ame", and a "&" at the very end is
    // left as it is.
    const int mark = text.indexOf(QLatin1Char('&'));
    if (mark >= 0 && mark + 1 < text.size())
        text.replace(mark, 2, QStringLiteral("<u>%1</u>").arg(text.at(mark + 1)));
    return text;
}

// A control of the design, in its container at its place.
QWidget* Make(const fd::Control_Design& d, QWidget& container) {
    // The design's name becomes the object name, and build later finds each control by it.
    const QString name = QLatin1String(d.name);
    QWidget* w = nullptr;
    switch (d.kind) {
    case fd::Control_Kind::Label: {
        auto* label = new QLabel(Marked(d.caption), &container);
        label->setTextFormat(Qt::RichText);
        w = label;
        break;
    }
    case fd::Control_Kind::Name_Box: {
        auto* box = new QLineEdit(&container);
        box->setFrame(false);
        w = box;
        break;
    }
    case fd::Control_Kind::List:
        w = new QListWidget(&container);
        break;
    case fd::Control_Kind::Drop_Down:
        w = new QComboBox(&container);
        break;
    case fd::Control_Kind::Panel:
        w = new QWidget(&container);
        // A panel laid out in pixels keeps its lettering at its pixel size too.
        if (fd::In_Pixels(fd::Panel_Container(d)))
            w->setFont(toolkit_pixel_font());
        break;
    case fd::Control_Kind::Button_3D:
    case fd::Control_Kind::Button_Dlg: {
        // A face with a child picture named after it plus "_Pic"; build fetches both by those
        // names.
        auto* face = new Pic_Box(&container, name);
        face->setBorder(true);
        // The label is drawn only: a press on it goes to the face.
        auto* label = new Pic_Box(face, name + "_Pic");
        label->setEnabled(false);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        FD_Place_Label(*label, d.kind);
        face->Labels = {label};
        w = face;
        break;
    }
    case fd::Control_Kind::Led_Box:
        w = new Pic_Box(&container, name, QStringLiteral("0"), d.index);
        break;
    case fd::Control_Kind::Picture: {
        auto* picture = new Pic_Box(&container, name);
        picture->setBorder(true);
        w = picture;
        break;
    }
    case fd::Control_Kind::Drawing:
        w = new QLabel(&container);
        break;
    }
    w->setObjectName(name);
    FD_Place(*w, d);
    return w;
}

} // namespace

// All controls are made here, once; each opening only resets their state in Form_Load.
File_Dlg::File_Dlg() {
    setObjectName(QStringLiteral("File_Dlg"));
    build();
}

void File_Dlg::build() {
    setFixedSize(twips_to_pixels(6240), twips_to_pixels(4095));
    panel_style::Use_Dialog_Look(*this);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    // Each panel registers itself under its container key as it is made, so the design must list a
    // panel before the controls inside it: containers.at throws for a container not yet made.
    std::map<fd::Container, QWidget*> containers = {{fd::Container::Dialog, this}};
    for (const fd::Control_Design& d : fd::Dialog_Design()) {
        QWidget* w = Make(d, *containers.at(d.container));
        if (d.kind == fd::Control_Kind::Panel)
            containers[fd::Panel_Container(d)] = w;
    }
    // findChild gives null when no control has that name.
    const auto picture = [this](const char* name) {
        return findChild<Pic_Box*>(QLatin1String(name));
    };
    FD_Label_FileName = findChild<QLabel*>("FD_Label_FileName");
    FD_FileName = findChild<QLineEdit*>("FD_FileName");
    FD_List_Files = findChild<QListWidget*>("FD_List_Files");
    FD_Label_FileType = findChild<QLabel*>("FD_Label_FileType");
    FD_List_Filter = findChild<QComboBox*>("FD_List_Filter");
    FD_Label_Dir = findChild<QLabel*>("FD_Label_Dir");
    FD_List_Dirs = findChild<QListWidget*>("FD_List_Dirs");
    FD_Label_Drives = findChild<QLabel*>("FD_Label_Drives");
    FD_List_Drives = findChild<QComboBox*>("FD_List_Drives");
    FD_Button_Newdir = picture("FD_Button_Newdir");
    FD_Button_Newdir_Pic = picture("FD_Button_Newdir_Pic");
    FD_Button_Updir = picture("FD_Button_Updir");
    FD_Button_Updir_Pic = picture("FD_Button_Updir_Pic");
    FD_Button_Delete = picture("FD_Button_Delete");
    FD_Button_Delete_Pic = picture("FD_Button_Delete_Pic");
    FD_Button_Ok = picture("FD_Button_Ok");
    FD_Button_Ok_Pic = picture("FD_Button_Ok_Pic");
    FD_Button_Cancel = picture("FD_Button_Cancel");
    FD_Button_Cancel_Pic = picture("FD_Button_Cancel_Pic");

    FD_SYX = containers.at(fd::Container::Tone_Panel);
    FD_SYX_CB_Autosend = picture("FD_SYX_CB_Autosend");
    FD_SYX_CB_Autoplay = picture("FD_SYX_CB_Autoplay");
    // The sound-check option buttons share one object name and form one group; the handlers below
    // treat the group as exactly two members, indexes 0 and 1.
    for (Pic_Box* member : findChildren<Pic_Box*>("FD_SYX_OB_Soundcheck"))
        FD_SYX_OB_Soundcheck.add(member);
    FD_SYX_SoundCheck_Note_List = findChild<QComboBox*>("FD_SYX_SoundCheck_Note_List");
    FD_SYX_SoundCheck_Velocity_List = findChild<QComboBox*>("FD_SYX_SoundCheck_Velocity_List");
    FD_SYX_Button_Start = picture("FD_SYX_Button_Start");
    FD_SYX_Button_Start_Pic = picture("FD_SYX_Button_Start_Pic");
    FD_SYX_Button_Stop = picture("FD_SYX_Button_Stop");
    FD_SYX_Button_Stop_Pic = picture("FD_SYX_Button_Stop_Pic");

    FD_SEQ = containers.at(fd::Container::Sequence_Panel);
    FD_SEQ_CB_Autoplay = picture("FD_SEQ_CB_Autoplay");
    FD_SEQ_Preview = picture("FD_SEQ_Preview");
    FD_SEQ_Button_Start = picture("FD_SEQ_Button_Start");
    FD_SEQ_Button_Start_Pic = picture("FD_SEQ_Button_Start_Pic");
    FD_SEQ_Button_Stop = picture("FD_SEQ_Button_Stop");
    FD_SEQ_Button_Stop_Pic = picture("FD_SEQ_Button_Stop_Pic");

    FD_OSC = containers.at(fd::Container::Oscillator_Panel);
    auto* osc = findChild<QLabel*>("FD_OSC_Preview");
    osc->setPixmap(dialog_art().Osc_Grid);
    FD_OSC_Preview = osc;

    FD_Button_Newdir_Pic->setPicture(dialog_art().Newdir);
    FD_Button_Updir_Pic->setPicture(dialog_art().Updir);
    FD_Button_Delete_Pic->setPicture(dialog_art().Delete);

    // Handlers.
    FD_Button_Ok->MouseDown = [this](int, int, float, float) { Button_Dlg_Down(*FD_Button_Ok); };
    FD_Button_Ok->MouseUp = [this](int, int, float, float) { Button_Dlg_Up(*FD_Button_Ok); };
    FD_Button_Ok->Click = [this] { FD_Button_Ok_Click(); };
    FD_Button_Cancel->MouseDown = [this](int, int, float, float) {
        Button_Dlg_Down(*FD_Button_Cancel);
    };
    FD_Button_Cancel->MouseUp = [this](int, int, float, float) {
        Button_Dlg_Up(*FD_Button_Cancel);
    };
    FD_Button_Cancel->Click = [this] { FD_Button_Cancel_Click(); };
    FD_Button_Updir->MouseDown = [this](int, int, float, float) { FD_Button_Updir_MouseDown(); };
    FD_Button_Updir->MouseUp = [this](int, int, float, float) { Button_Up(*FD_Button_Updir); };
    FD_Button_Delete->MouseDown = [this](int, int, float, float) { FD_Button_Delete_MouseDown(); };
    FD_Button_Delete->MouseUp = [this](int, int, float, float) { Button_Up(*FD_Button_Delete); };
    FD_Button_Newdir->MouseDown = [this](int, int, float, float) { FD_Button_Newdir_MouseDown(); };
    FD_Button_Newdir->MouseUp = [this](int, int, float, float) { Button_Up(*FD_Button_Newdir); };

    FD_SYX_CB_Autosend->Click = [this] { FD_SYX_CB_Autosend_Click(); };
    FD_SYX_CB_Autoplay->Click = [this] { FD_SYX_CB_Autoplay_Click(); };
    FD_SEQ_CB_Autoplay->Click = [this] { FD_SEQ_CB_Autoplay_Click(); };
    for (int i = 0; i < 2; ++i)
        FD_SYX_OB_Soundcheck(i).Click = [this, i] { FD_SYX_OB_Soundcheck_Click(i); };
    connect(FD_SYX_SoundCheck_Note_List, QOverload<int>::of(&QComboBox::activated), this,
            [this] { FD_SYX_SoundCheck_Note_List_Click(); });
    connect(FD_SYX_SoundCheck_Velocity_List, QOverload<int>::of(&QComboBox::activated), this,
            [this] { FD_SYX_SoundCheck_Velocity_List_Click(); });

    // The tone and sequence panels get the same Start and Stop wiring; Start's MouseUp passes
    // whether a click follows that release, and Stop's MouseUp is also given its Start button.
    for (auto [start, stop] : {std::pair{FD_SYX_Button_Start, FD_SYX_Button_Stop},
                               std::pair{FD_SEQ_Button_Start, FD_SEQ_Button_Stop}}) {
        start->MouseDown = [start](int, int, float, float) { Button_Down(*start); };
        start->MouseUp = [this, start](int button, int, float x, float y) {
            FD_Start_MouseUp(*start, start->Click_Follows(button, x, y));
        };
        start->Click = [this, start] { FD_Start_Click(start); };
        stop->MouseDown = [stop](int, int, float, float) { Button_Down(*stop); };
        stop->Click = [this] { FD_Stop_Click(); };
        stop->MouseUp = [this, stop, start](int, int, float, float) {
            FD_Stop_MouseUp(stop, start);
        };
    }

    // Playback stopped anywhere (the editors, the Sequencer, a menu, a new sequence) leaves
    // nothing for the Start faces to show pressed.
    connect(&notifier(), &Notifier::playback_stopped, this, [this] {
        Button_Up(*FD_SYX_Button_Start);
        Button_Up(*FD_SEQ_Button_Start);
    });

    // activated fires only for a choice the user makes, not for setCurrentIndex, which is why
    // FD_Setup calls FD_List_Filter_Click itself.
    connect(FD_List_Filter, QOverload<int>::of(&QComboBox::activated), this,
            [this] { FD_List_Filter_Click(); });
    connect(FD_List_Drives, QOverload<int>::of(&QComboBox::activated), this,
            [this] { FD_List_Drives_Change(); });
    // The lists' own mouse handling runs after the dialog's, through their viewports.
    FD_List_Files->viewport()->installEventFilter(this);
    FD_List_Dirs->viewport()->installEventFilter(this);
    // The dirs list itself, not only its viewport, so that its Space key reaches the filter.
    FD_List_Dirs->installEventFilter(this);
    // The window sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void File_Dlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    FD_Paint_Background(p, *this);
}

// Returns true when the event is used up here, which keeps it from the control. Key presses go
// first to Form_KeyDown, then Enter in the name box and Space in the dirs list are handled; of the
// mouse, only presses and double clicks on the two lists are taken.
bool File_Dlg::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (Form_KeyDown(vk_from_qt(*key), shift_state(key->modifiers())))
            return true;
        // Enter is the name box's own key: handled here, before the box, so an OK that closes the
        // dialog never returns into the deleted box's key handling.
        if (watched == FD_FileName && vk_from_qt(*key) == vk::Enter) {
            FD_Button_Ok_Click();
            return true;
        }
        if (watched == FD_List_Dirs && vk_from_qt(*key) == vk::Space) {
            if (QListWidgetItem* item = FD_List_Dirs->currentItem())
                Set_Dirs_Folder(item->data(Qt::UserRole).toString());
            return true;
        }
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // Esc and the Alt keys belong to the dialog even inside a combo box or a text box.
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes the key arrive as an ordinary key press, which this filter
        // then hands to Form_KeyDown; returning false lets the override go on.
        if (key->key() == Qt::Key_Escape || shift_state(key->modifiers()) == vk::Alt_Held) {
            event->accept();
            return false;
        }
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Both kinds of press are used up here, so the files list's own mouse handling never sees them
    // and the current item comes from setCurrentItem below; a press on empty space still reaches
    // FD_List_Files_MouseDown, with a null item.
    if (watched == FD_List_Files->viewport()) {
        QListWidgetItem* item = FD_List_Files->itemAt(mouse->position().toPoint());
        if (item)
            FD_List_Files->setCurrentItem(item);
        if (type == QEvent::MouseButtonDblClick) {
            // The press of a double click already previewed; this is the open.
            if (item)
                FD_List_Files_DblClick();
            return true;
        }
        FD_List_Files_MouseDown(item);
        return true;
    }
    if (watched == FD_List_Dirs->viewport()) {
        QListWidgetItem* item = FD_List_Dirs->itemAt(mouse->position().toPoint());
        // A press beside the items goes on to the list.
        if (!item)
            return false;
        FD_List_Dirs->setCurrentItem(item);
        if (type == QEvent::MouseButtonDblClick)
            Set_Dirs_Folder(item->data(Qt::UserRole).toString());
        else
            FD_List_Dirs_MouseDown(item);
        return true;
    }
    return false;
}

// ---- Set-up, load and close ----

fd::Mode File_Dlg::Current_Mode() const {
    // Read afresh on each call, so the mode is whatever FD_Mode holds now, such as the
    // "SaveAs_SYX" that SYX_SaveAs sets before asking for the dialog.
    return fd::Mode_From_Name(s(fd_state().FD_Mode));
}

void File_Dlg::FD_List_Filter_Click() {
    const QString entry = FD_List_Filter->currentText();
    const std::string ext = fd::Ext_For_Filter(s(entry));
    // An empty result leaves FD_Ext as it was, so the pattern below uses the extension already
    // set.
    if (!ext.empty())
        fd_state().FD_Ext = q(ext);
    // All Files lists every file and keeps the dialog's task: a mode without an OK action would
    // leave an open or a save that nothing can finish but Cancel.
    files_pattern_ = entry == fd::All_Files_Filter ? QStringLiteral("*") : "*" + fd_state().FD_Ext;
    Files_Refresh();
}

// Runs on each opening: the filter list is emptied and refilled, so All Files is always the last
// entry and, for a known mode, the mode's filter is entry 0.
void File_Dlg::FD_Setup() {
    FD_List_Filter->clear();
    const fd::Mode_Setup m = fd::Setup_For_Mode(Current_Mode());
    if (m.known) {
        if (m.backup)
            Tone_Backup();
        FD_List_Filter->addItem(q(m.filter));
        setWindowTitle(q(m.caption));
        if (sub_window())
            sub_window()->setWindowTitle(q(m.caption));
        // Exactly one of the three panels shows for a known mode; an unknown mode leaves the
        // panels, the title and the files pattern as they were.
        FD_SYX->setVisible(m.panel == fd::Panel::Syx);
        FD_SEQ->setVisible(m.panel == fd::Panel::Seq);
        FD_OSC->setVisible(m.panel == fd::Panel::Osc);
        FD_List_Filter->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the click handler is called directly to set
        // the pattern and list the files.
        FD_List_Filter_Click();
        // Set after the click, so the mode's extension holds whatever Ext_For_Filter gave for its
        // filter.
        fd_state().FD_Ext = q(m.ext);
    }
    FD_List_Filter->addItem(fd::All_Files_Filter);
}

void File_Dlg::Form_Load() {
    File_Dialog_State& st = fd_state();
    // The serial also goes up at close, so a value taken during one opening no longer matches once
    // that opening has ended.
    ++opening_serial_;
    // Each opening starts with no chosen path, no backup taken and no preview made.
    st.FD_Path.clear();
    st.FD_Kind = Pick_Kind::None;
    st.Backup_Taken = false;
    previewed_tone_ = false;
    previewed_seq_ = false;
    Focus_Off();
    use_dialog_border();
    const File_Dialog_State& set = fd_state();
    // A place remembered in a larger main window, or a value from a hand-edited settings file,
    // would open the dialog out of sight while it holds the menus.
    if (app().Save_Positions)
        frame()->move(visible_place(
            *frame(), {twips_to_pixels(set.FD_Left), twips_to_pixels(set.FD_Top)}, {0, 0}));
    else
        frame()->move(0, 0);
    // The menus stay off while the dialog is open; Form_QueryUnload turns them on again.
    Menus_Disable();
    Dialog_Begin(this, "File_Dlg");
    FD_Pics();
    FD_Setup();

    FD_List_Drives->clear();
    // Each entry carries its path as item data; the first entry added becomes current, so FD_Drive
    // starts as its path, or empty when no drive was listed.
    for (const fd::Drive& d : fd::List_Drives(s(QDir::homePath()), s(Read_Mounts())))
        FD_List_Drives->addItem(q(d.label), q(d.path));
    st.FD_Drive = FD_List_Drives->currentData().toString();

    // Sound-check controls; values from the settings file are brought into the lists' range.
    File_Dialog_State& cfg = fd_state();
    OB_Click(FD_SYX_OB_Soundcheck, 0);
    FD_SYX_SoundCheck_Note_List->clear();
    FD_SYX_SoundCheck_Velocity_List->clear();
    if (cfg.Autoplay == 1)
        CB_Click(*FD_SYX_CB_Autoplay);
    if (tones().Autosend == 1)
        CB_Click(*FD_SYX_CB_Autosend);
    // Notes C0 to C4; index times 12 plus 24 is the note number, so C2 at index 2 is 48.
    for (int i = 0; i < 5; ++i)
        FD_SYX_SoundCheck_Note_List->addItem(QStringLiteral("C%1").arg(i));
    // Velocities 0 to 127, the index being the value itself.
    for (int i = 0; i < 128; ++i)
        FD_SYX_SoundCheck_Velocity_List->addItem(QStringLiteral(" %1").arg(i));
    FD_SYX_SoundCheck_Note_List->setCurrentIndex(fd::Note_Index(cfg.Soundcheck_Note));
    FD_SYX_SoundCheck_Velocity_List->setCurrentIndex(fd::Velocity_Index(cfg.Soundcheck_Velocity));
    // The values go on as the lists show them, whatever the settings file held.
    cfg.Soundcheck_Note =
        static_cast<uint8_t>(FD_SYX_SoundCheck_Note_List->currentIndex() * 12 + 24);
    cfg.Soundcheck_Velocity = static_cast<uint8_t>(FD_SYX_SoundCheck_Velocity_List->currentIndex());
    cfg.Soundcheck = static_cast<uint8_t>(fd::Soundcheck_Choice(cfg.Soundcheck));
    OB_Click(FD_SYX_OB_Soundcheck, cfg.Soundcheck);
    // Without MIDI output nothing can be sent or played: the boxes are greyed for this opening,
    // while the user's settings stay as they are for the next run with a device.
    midi_off_ = midi().MIDI_Out_Enabled == 0;
    if (midi_off_) {
        CB_Disable(*FD_SYX_CB_Autoplay);
        CB_Disable(*FD_SYX_CB_Autosend);
        CB_Disable(*FD_SEQ_CB_Autoplay);
        OB_Disable(FD_SYX_OB_Soundcheck(0));
        OB_Disable(FD_SYX_OB_Soundcheck(1));
        FD_SYX_SoundCheck_Note_List->setEnabled(false);
        FD_SYX_SoundCheck_Velocity_List->setEnabled(false);
    }
    const Sequence_State& sq = seq();
    // With no sequence file loaded and nothing unsaved, the sequence choice is greyed and choice 0
    // forced, and Start and Stop show their disabled pictures.
    if (sq.Seq_File_Loaded == 0 && sq.Seq_Saved == Flag_On) {
        OB_Disable(FD_SYX_OB_Soundcheck(1));
        OB_Click(FD_SYX_OB_Soundcheck, 0);
        FD_SYX_Button_Start_Pic->setPicture(Start_Disabled());
        FD_SYX_Button_Stop_Pic->setPicture(Stop_Disabled());
    } else {
        CB_Enable(FD_SYX_OB_Soundcheck(1));
        FD_SYX_Button_Start_Pic->setPicture(Start_Enabled());
        FD_SYX_Button_Stop_Pic->setPicture(Stop_Enabled());
    }
    FD_Autoplay_Refresh();

    // Start folder: the kind's folder, or the home folder when that is gone.
    const fd::Kind_Dir kind = fd::Kind_For_Pattern(s(files_pattern_));
    if (kind != fd::Kind_Dir::None) {
        QString start = Folder_For(kind);
        if (!fd::Folder_Exists(s(start)))
            start = QDir::homePath();
        Set_Files_Folder(start);
        Set_Dirs_Folder(start);
        // The drive list follows the folder the dirs list was set to.
        Drive_To(dirs_folder_);
    }
    Select_Name();
    // Set last: while it is true, Timer_Display_Timer only flips Display_Tick instead of emitting
    // display_expired.
    app().FD_Open = true;
}

void File_Dlg::Form_QueryUnload(int&) {
    Timer_Display().setEnabled(false);
    // Set rather than flipped, so its value after the close does not depend on how many ticks came
    // during the opening.
    app().Display_Tick = 1;
    MIDI_All_Notes_Off();
    File_Dialog_State& cfg = fd_state();
    // The lists' current entries are stored back with the same formula Form_Load uses on them.
    cfg.Soundcheck_Note =
        static_cast<uint8_t>(FD_SYX_SoundCheck_Note_List->currentIndex() * 12 + 24);
    cfg.Soundcheck_Velocity = static_cast<uint8_t>(FD_SYX_SoundCheck_Velocity_List->currentIndex());
    // The folder is remembered under the kind of the files pattern; for a pattern of no kind
    // Store_Folder keeps nothing.
    Store_Folder(fd::Kind_For_Pattern(s(files_pattern_)), files_folder_);
    Menus_Enable();
    if (app().Save_Positions) {
        cfg.FD_Left = pixels_to_twips(frame()->x());
        cfg.FD_Top = pixels_to_twips(frame()->y());
    }
    // A tone or sequence that a preview left current no longer belongs to the file it replaced:
    // a later Save must not write it over that file.
    if (previewed_tone_) {
        tones().Tone_Path.clear();
        emit notifier().tone_file_shown(QString());
    }
    if (previewed_seq_) {
        seq().Seq_Path.clear();
        emit notifier().sequence_savable(false);
    }
    // Cleared whatever a load made under the dialog left it at.
    tones().Display_Lock = 0;
    Dialog_End();
    app().FD_Open = false;
    ++opening_serial_;
}

void File_Dlg::FD_Button_Cancel_Click() {
    unload();
}

// Returns true when the key was used. Esc cancels with or without Alt; any other key needs the Alt
// state, and then every key but a bare Alt is used up, known letter or not, so no Alt key reaches
// a control.
bool File_Dlg::Form_KeyDown(int key_code, int shift) {
    if (key_code == vk::Esc) {
        FD_Button_Cancel_Click();
        return true;
    }
    if (shift != vk::Alt_Held || key_code == 0 || key_code == vk::Alt)
        return false;
    const bool tone_panel = !FD_SYX->isHidden();
    switch (key_code) {
    case 'C':
        if (tone_panel && FD_SYX_OB_Soundcheck(0).isEnabled()) {
            FD_SYX_OB_Soundcheck(0).setFocus();
            FD_SYX_OB_Soundcheck_Click(0);
        }
        break;
    case 'Q':
        // Alt+Q also needs a loaded sequence file, beyond its option being enabled.
        if (tone_panel && seq().Seq_File_Loaded == Flag_On && FD_SYX_OB_Soundcheck(1).isEnabled()) {
            FD_SYX_OB_Soundcheck(1).setFocus();
            FD_SYX_OB_Soundcheck_Click(1);
        }
        break;
    case 'P':
        if (tone_panel) {
            FD_SYX_CB_Autoplay->setFocus();
            FD_SYX_CB_Autoplay_Click();
        } else if (!FD_SEQ->isHidden()) {
            FD_SEQ_CB_Autoplay->setFocus();
            FD_SEQ_CB_Autoplay_Click();
        }
        break;
    case 'S':
        if (tone_panel) {
            FD_SYX_CB_Autosend->setFocus();
            FD_SYX_CB_Autosend_Click();
        }
        break;
    case 'N':
        FD_FileName->setFocus();
        break;
    case 'F':
        FD_List_Files->setFocus();
        break;
    case 'D':
        FD_List_Dirs->setFocus();
        break;
    case 'T':
        FD_List_Filter->setFocus();
        break;
    case 'V':
        FD_List_Drives->setFocus();
        break;
    default:
        break;
    }
    // Do_Events may run other events, among them a close, so the pointer and is_loaded are checked
    // before any control is touched.
    QPointer<File_Dlg> self(this);
    Do_Events();
    if (!self || !is_loaded())
        return true;
    // Alt+F, D, T and V leave the focus on their list; the others go back to the name box.
    if (key_code != 'F' && key_code != 'D' && key_code != 'T' && key_code != 'V') {
        FD_FileName->setFocus();
        Select_Name();
    }
    return true;
}

void File_Dlg::Select_Name() {
    // Selects the whole name, so typing replaces it.
    FD_FileName->setSelection(0, FD_FileName->text().length());
}

// Shows and raises the frame that holds the dialog, not the dialog widget itself.
void File_Dlg_Show() {
    File_Dlg& dlg = form<File_Dlg>();
    dlg.frame()->show();
    dlg.frame()->raise();
}
