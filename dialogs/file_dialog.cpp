#include "dialogs/file_dialog.h"

#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/file_dialog_state.h"
#include "core/midi_output.h"
#include "core/midi_state.h"
#include "core/notifier.h"
#include "core/playback.h"
#include "core/sequence_state.h"
#include "core/tone_commands.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "dialogs/file_dialog_art.h"
#include "dialogs/file_dialog_rules.h"
#include "dialogs/input_dialog.h"
#include "panel/focus_marking.h"
#include "panel/panel_style.h"
#include "panel/picture_buttons.h"
#include "panel/picture_store.h"
#include "platform/key_codes.h"
#include "platform/msgbox.h"
#include "platform/pic_box.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/vb_timer.h"
#include "platform/virtual_keys.h"
#include "sequencer/sequence_files.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

std::string s(const QString& q) {
    return q.toStdString();
}
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Counts the dialog's openings, so a sound check that outlives its opening stays silent.
int opening_serial = 0;

// The mount table, for the drive list's mounted volumes; empty where the system has none.
QString Read_Mounts() {
    QFile f(QStringLiteral("/proc/mounts"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.readAll());
}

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

// Whether a name given to the file list, without its folder part, is one a save may write. A
// pattern only lists files. An empty name box becomes the bare default extension: that names no
// file the user chose, and written it would be a hidden file the list never shows.
bool Names_A_File(const QString& file) {
    return !file.isEmpty() && !fd::Has_Wildcard(file.toStdString()) &&
           file.compare(fd_state().FD_Ext, Qt::CaseInsensitive) != 0;
}

} // namespace

File_Dlg::File_Dlg() {
    setObjectName(QStringLiteral("File_Dlg"));
    build();
}

Pic_Box* File_Dlg::picture(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* box = new Pic_Box(parent, QString::fromLatin1(name));
    box->resize(w, h);
    box->setLeft(x);
    box->setTop(y);
    return box;
}

void File_Dlg::build() {
    setFixedSize(twips_to_pixels(6240), twips_to_pixels(4095));
    panel_style::Use_Dialog_Look(*this);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto label = [this](const char* name, const QString& text, int l, int tp, int w, int h) {
        auto* lb = new QLabel(text, this);
        lb->setObjectName(QString::fromLatin1(name));
        lb->setTextFormat(Qt::RichText);
        lb->setGeometry(twips_rect(l, tp, w, h));
        return lb;
    };
    // The access letters are the dialog's own Alt shortcuts, so the labels only show them.
    FD_Label_FileName = label("FD_Label_FileName", "File <u>N</u>ame:", 60, 45, 1890, 195);
    FD_FileName = new QLineEdit(this);
    FD_FileName->setObjectName("FD_FileName");
    FD_FileName->setFrame(false);
    FD_FileName->setGeometry(twips_rect(135, 300, 1710, 225));
    FD_List_Files = new QListWidget(this);
    FD_List_Files->setObjectName("FD_List_Files");
    FD_List_Files->setGeometry(twips_rect(60, 645, 1860, 2760));
    FD_Label_FileType =
        label("FD_Label_FileType", "List Files of <u>T</u>ype:", 60, 3495, 1545, 195);
    FD_List_Filter = new QComboBox(this);
    FD_List_Filter->setObjectName("FD_List_Filter");
    FD_List_Filter->setGeometry(twips_rect(60, 3720, 1875, 315));
    FD_Label_Dir = label("FD_Label_Dir", "<u>D</u>irectory:", 2010, 45, 1815, 195);
    FD_List_Dirs = new QListWidget(this);
    FD_List_Dirs->setObjectName("FD_List_Dirs");
    FD_List_Dirs->setGeometry(twips_rect(2010, 285, 1785, 2565));
    FD_Label_Drives = label("FD_Label_Drives", "Dri<u>v</u>es:", 2010, 3495, 825, 195);
    FD_List_Drives = new QComboBox(this);
    FD_List_Drives->setObjectName("FD_List_Drives");
    FD_List_Drives->setGeometry(twips_rect(2010, 3720, 1800, 315));

    auto button3d = [this](QWidget* parent, const char* name, const char* pic_name, int l, int tp,
                           Pic_Box*& face, Pic_Box*& pic) {
        face = picture(parent, name, l, tp, 22, 22);
        face->setBorder(true);
        pic = picture(face, pic_name, 3, 3, 14, 14);
        pic->setEnabled(false);
        pic->setAttribute(Qt::WA_TransparentForMouseEvents);
    };
    button3d(this, "FD_Button_Newdir", "FD_Button_Newdir_Pic", twips_to_pixels(2730),
             twips_to_pixels(3060), FD_Button_Newdir, FD_Button_Newdir_Pic);
    button3d(this, "FD_Button_Updir", "FD_Button_Updir_Pic", twips_to_pixels(2100),
             twips_to_pixels(3060), FD_Button_Updir, FD_Button_Updir_Pic);
    button3d(this, "FD_Button_Delete", "FD_Button_Delete_Pic", twips_to_pixels(3360),
             twips_to_pixels(3060), FD_Button_Delete, FD_Button_Delete_Pic);
    FD_Button_Newdir_Pic->setPicture(dialog_art().Newdir);
    FD_Button_Updir_Pic->setPicture(dialog_art().Updir);
    FD_Button_Delete_Pic->setPicture(dialog_art().Delete);

    auto big_button = [this](const char* name, const char* pic_name, int l, Pic_Box*& face,
                             Pic_Box*& pic) {
        face = picture(this, name, twips_to_pixels(l), twips_to_pixels(240), 65, 34);
        face->setBorder(true);
        pic = picture(face, pic_name, 6, 5, 51, 20);
        pic->setEnabled(false);
        pic->setAttribute(Qt::WA_TransparentForMouseEvents);
    };
    big_button("FD_Button_Ok", "FD_Button_Ok_Pic", 3990, FD_Button_Ok, FD_Button_Ok_Pic);
    big_button("FD_Button_Cancel", "FD_Button_Cancel_Pic", 5130, FD_Button_Cancel,
               FD_Button_Cancel_Pic);

    // Tone panel.
    FD_SYX = new QWidget(this);
    FD_SYX->setObjectName("FD_SYX");
    FD_SYX->setGeometry(twips_rect(3900, 1155, 2250, 2475));
    // The preview panels are laid out in pixels: their text keeps its pixel size too.
    FD_SYX->setFont(toolkit_pixel_font());
    auto panel_label = [](QWidget* parent, const QString& text, int x, int y, int w) {
        auto* lb = new QLabel(text, parent);
        lb->setTextFormat(Qt::RichText);
        lb->setGeometry(x, y, w, 14);
        return lb;
    };
    FD_SYX_CB_Autosend = picture(FD_SYX, "FD_SYX_CB_Autosend", 6, 7, 14, 14);
    panel_label(FD_SYX, "Auto <u>S</u>end", 26, 7, 110);
    FD_SYX_CB_Autoplay = picture(FD_SYX, "FD_SYX_CB_Autoplay", 6, 27, 14, 14);
    panel_label(FD_SYX, "Auto <u>P</u>lay", 26, 27, 110);
    for (int i = 0; i < 2; ++i) {
        auto* box = new Pic_Box(FD_SYX, "FD_SYX_OB_Soundcheck", "0", i);
        box->setGeometry(16, 49 + 20 * i, 14, 14);
        FD_SYX_OB_Soundcheck.add(box);
    }
    panel_label(FD_SYX, "Sound <u>C</u>heck", 36, 49, 100);
    panel_label(FD_SYX, "Se<u>q</u>uence", 36, 69, 100);
    panel_label(FD_SYX, "Note", 6, 92, 60);
    panel_label(FD_SYX, "Velocity", 76, 92, 68);
    FD_SYX_SoundCheck_Note_List = new QComboBox(FD_SYX);
    FD_SYX_SoundCheck_Note_List->setObjectName("FD_SYX_SoundCheck_Note_List");
    FD_SYX_SoundCheck_Note_List->setGeometry(6, 108, 64, 21);
    FD_SYX_SoundCheck_Velocity_List = new QComboBox(FD_SYX);
    FD_SYX_SoundCheck_Velocity_List->setObjectName("FD_SYX_SoundCheck_Velocity_List");
    FD_SYX_SoundCheck_Velocity_List->setGeometry(76, 108, 68, 21);
    button3d(FD_SYX, "FD_SYX_Button_Start", "FD_SYX_Button_Start_Pic", 6, 138, FD_SYX_Button_Start,
             FD_SYX_Button_Start_Pic);
    button3d(FD_SYX, "FD_SYX_Button_Stop", "FD_SYX_Button_Stop_Pic", 32, 138, FD_SYX_Button_Stop,
             FD_SYX_Button_Stop_Pic);

    // Sequence panel.
    FD_SEQ = new QWidget(this);
    FD_SEQ->setObjectName("FD_SEQ");
    FD_SEQ->setGeometry(twips_rect(3900, 1170, 2250, 2475));
    FD_SEQ->setFont(toolkit_pixel_font());
    FD_SEQ_CB_Autoplay = picture(FD_SEQ, "FD_SEQ_CB_Autoplay", 6, 10, 14, 14);
    panel_label(FD_SEQ, "Auto <u>P</u>lay", 26, 10, 110);
    panel_label(FD_SEQ, "Preview", 7, 34, 70);
    FD_SEQ_Preview = picture(FD_SEQ, "FD_SEQ_Preview", 7, 51, 65, 105);
    FD_SEQ_Preview->setBorder(true);
    button3d(FD_SEQ, "FD_SEQ_Button_Start", "FD_SEQ_Button_Start_Pic", 84, 51, FD_SEQ_Button_Start,
             FD_SEQ_Button_Start_Pic);
    button3d(FD_SEQ, "FD_SEQ_Button_Stop", "FD_SEQ_Button_Stop_Pic", 84, 77, FD_SEQ_Button_Stop,
             FD_SEQ_Button_Stop_Pic);

    // Oscillator panel: a fixed drawing, nothing draws into it.
    FD_OSC = new QWidget(this);
    FD_OSC->setObjectName("FD_OSC");
    FD_OSC->setGeometry(twips_rect(3900, 1170, 2250, 2475));
    auto* osc = new QLabel(FD_OSC);
    osc->setObjectName("FD_OSC_Preview");
    osc->setGeometry(twips_rect(75, 330, 1980, 1980));
    osc->setPixmap(dialog_art().Osc_Grid);
    FD_OSC_Preview = osc;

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

    for (Pic_Box* box : {FD_SYX_CB_Autosend, FD_SYX_CB_Autoplay, FD_SEQ_CB_Autoplay})
        box->Tag = "0";
    FD_SYX_CB_Autosend->Click = [this] { FD_SYX_CB_Autosend_Click(); };
    FD_SYX_CB_Autoplay->Click = [this] { FD_SYX_CB_Autoplay_Click(); };
    FD_SEQ_CB_Autoplay->Click = [this] { FD_SEQ_CB_Autoplay_Click(); };
    for (int i = 0; i < 2; ++i)
        FD_SYX_OB_Soundcheck(i).Click = [this, i] { FD_SYX_OB_Soundcheck_Click(i); };
    connect(FD_SYX_SoundCheck_Note_List, QOverload<int>::of(&QComboBox::activated), this,
            [this] { FD_SYX_SoundCheck_Note_List_Click(); });
    connect(FD_SYX_SoundCheck_Velocity_List, QOverload<int>::of(&QComboBox::activated), this,
            [this] { FD_SYX_SoundCheck_Velocity_List_Click(); });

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

    connect(FD_List_Filter, QOverload<int>::of(&QComboBox::activated), this,
            [this] { FD_List_Filter_Click(); });
    connect(FD_List_Drives, QOverload<int>::of(&QComboBox::activated), this,
            [this] { FD_List_Drives_Change(); });
    // The lists' own mouse handling runs after the dialog's, through their viewports.
    FD_List_Files->viewport()->installEventFilter(this);
    FD_List_Dirs->viewport()->installEventFilter(this);
    FD_List_Dirs->installEventFilter(this);
    // The window sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void File_Dlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    FD_Paint_Background(p, *this);
}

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
        if (key->key() == Qt::Key_Escape || shift_state(key->modifiers()) == vk::Alt_Held) {
            event->accept();
            return false;
        }
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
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

// ---- Folders, files and drives ----

void File_Dlg::Files_Refresh() {
    FD_List_Files->clear();
    for (const std::string& name : fd::List_Files(s(files_folder_), s(files_pattern_)))
        FD_List_Files->addItem(q(name));
}

void File_Dlg::Dirs_Refresh() {
    FD_List_Dirs->clear();
    for (const fd::Folder_Entry& e : fd::List_Folders(s(dirs_folder_))) {
        auto* item = new QListWidgetItem(QString(e.level * 2, ' ') + q(e.name));
        item->setData(Qt::UserRole, q(e.path));
        FD_List_Dirs->addItem(item);
        if (e.open)
            FD_List_Dirs->setCurrentItem(item);
    }
}

void File_Dlg::Set_Files_Folder(const QString& folder) {
    // A file picked in the list no longer shown must not be what Delete acts on.
    if (folder != files_folder_ && fd_state().FD_Kind == QLatin1String("File")) {
        fd_state().FD_Path.clear();
        fd_state().FD_Kind.clear();
    }
    files_folder_ = folder;
    Files_Refresh();
}

void File_Dlg::Set_Dirs_Folder(const QString& folder) {
    QString f = QDir::cleanPath(folder);
    if (!fd::Folder_Exists(s(f))) {
        // A folder that has vanished gives way to the nearest one above it that exists.
        while (!fd::Folder_Exists(s(f)) && f != "/")
            f = QDir::cleanPath(q(fd::Path_Up(s(f))));
    }
    const bool changed = f != dirs_folder_;
    dirs_folder_ = f;
    if (changed) {
        fd_state().FD_Path.clear();
        fd_state().FD_Kind.clear();
    }
    Dirs_Refresh();
    Set_Files_Folder(dirs_folder_);
}

void File_Dlg::Drive_To(const QString& folder) {
    const int index = fd::Drive_Index(
        [this] {
            std::vector<fd::Drive> d;
            for (int i = 0; i < FD_List_Drives->count(); ++i)
                d.push_back(
                    {s(FD_List_Drives->itemText(i)), s(FD_List_Drives->itemData(i).toString())});
            return d;
        }(),
        s(folder));
    if (index >= 0)
        FD_List_Drives->setCurrentIndex(index);
    fd_state().FD_Drive = FD_List_Drives->currentData().toString();
}

void File_Dlg::FD_List_Drives_Change() {
    // The drive list offers places that exist now; a vanished one says so and goes back.
    const QString drive = FD_List_Drives->currentData().toString();
    const QPointer<File_Dlg> self(this);
    while (!fd::Folder_Exists(s(drive))) {
        const int answer = MsgBox("Drive not ready or unavailable.", vbRetryCancel + vbCritical);
        if (!self || !is_loaded())
            return;
        if (answer != vbRetry) {
            const int back = FD_List_Drives->findData(fd_state().FD_Drive);
            if (back >= 0)
                FD_List_Drives->setCurrentIndex(back);
            return;
        }
    }
    Set_Dirs_Folder(drive);
    fd_state().FD_Drive = drive;
}

void File_Dlg::FD_List_Dirs_MouseDown(QListWidgetItem* item) {
    fd_state().FD_Path = item->data(Qt::UserRole).toString();
    fd_state().FD_Kind = "Dir";
}

void File_Dlg::FD_Button_Updir_MouseDown() {
    Button_Down(*FD_Button_Updir);
    if (fd_state().FD_Path.isEmpty()) {
        click_sound();
        return;
    }
    QListWidgetItem* item = FD_List_Dirs->currentItem();
    const QString from = item ? item->data(Qt::UserRole).toString() : dirs_folder_;
    const QString kind = fd_state().FD_Kind;
    Set_Dirs_Folder(q(fd::Path_Up(s(from))));
    fd_state().FD_Path = dirs_folder_;
    fd_state().FD_Kind = kind;
}

void File_Dlg::FD_Button_Delete_MouseDown() {
    const QPointer<File_Dlg> self(this);
    Button_Down(*FD_Button_Delete);
    if (fd_state().FD_Path.isEmpty())
        click_sound();
    else
        FD_Delete();
    if (self)
        Button_Up(*FD_Button_Delete);
}

void File_Dlg::FD_Button_Newdir_MouseDown() {
    const QPointer<File_Dlg> self(this);
    Button_Down(*FD_Button_Newdir);
    if (fd_state().FD_Path.isEmpty())
        click_sound();
    else
        FD_NewDir();
    if (self)
        Button_Up(*FD_Button_Newdir);
}

void File_Dlg::FD_Delete() {
    File_Dialog_State& st = fd_state();
    // The question shows the name as picked; the path acted on is the kept full path.
    const QString shown =
        st.FD_Kind == "File" ? QFileInfo(st.FD_Path).fileName().toUpper() : st.FD_Path.toUpper();
    const QPointer<File_Dlg> self(this);
    const int answer = MsgBox("Delete " + shown + " ?", vbYesNo);
    if (!self || !is_loaded())
        return;
    if (st.FD_Kind == "File") {
        bool failed = false;
        if (answer == vbYes)
            failed = !QFileInfo(st.FD_Path).isFile() || !QFile::remove(st.FD_Path);
        if (failed)
            MsgBox(shown + " could not be deleted.", vbOKOnly);
        else
            Files_Refresh();
    } else if (st.FD_Kind == "Dir" && answer == vbYes) {
        const QString path = st.FD_Path;
        if (!QDir().rmdir(path)) {
            MsgBox(shown + " could not be removed. The directory is not empty.", vbOKOnly);
        } else {
            // Removing the open folder itself moves the lists to the folder above it.
            Set_Dirs_Folder(dirs_folder_);
            st.FD_Path = dirs_folder_;
            st.FD_Kind = "Dir";
        }
    }
}

void File_Dlg::FD_NewDir() {
    File_Dialog_State& st = fd_state();
    // A folder pick is where the new folder goes; after a file pick, the open folder.
    const QString parent = st.FD_Kind == "Dir" ? st.FD_Path : dirs_folder_;
    auto create = [&](const QString& name) {
        if (name.contains('/') || name == "." || name == "..")
            return false;
        return QDir(parent).mkdir(name);
    };
    // The input box runs events while it waits: the dialog may be closed meanwhile.
    const QPointer<File_Dlg> self(this);
    QString name = Input_Box("Please enter a name for the new folder in:\r" + parent,
                             "Create new folder", "folder")
                       .trimmed();
    bool made = !name.isEmpty() && create(name);
    while (self && !name.isEmpty() && !made) {
        name = Input_Box("A folder or file of the given name already exists!!\n\nPlease enter "
                         "another name:",
                         "Create new directory", name)
                   .trimmed();
        made = !name.isEmpty() && create(name);
    }
    if (self && is_loaded())
        Dirs_Refresh();
}

// ---- Set-up, load and close ----

fd::Mode File_Dlg::Current_Mode() const {
    return fd::Mode_From_Name(s(fd_state().FD_Mode));
}

void File_Dlg::FD_List_Filter_Click() {
    const QString entry = FD_List_Filter->currentText();
    const std::string ext = fd::Ext_For_Filter(s(entry));
    if (!ext.empty())
        fd_state().FD_Ext = q(ext);
    // All Files lists every file and keeps the dialog's task: a mode without an OK action would
    // leave an open or a save that nothing can finish but Cancel.
    files_pattern_ = entry == fd::All_Files_Filter ? QStringLiteral("*") : "*" + fd_state().FD_Ext;
    Files_Refresh();
}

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
        FD_SYX->setVisible(m.panel == fd::Panel::Syx);
        FD_SEQ->setVisible(m.panel == fd::Panel::Seq);
        FD_OSC->setVisible(m.panel == fd::Panel::Osc);
        FD_List_Filter->setCurrentIndex(0);
        FD_List_Filter_Click();
        fd_state().FD_Ext = q(m.ext);
    }
    FD_List_Filter->addItem(fd::All_Files_Filter);
}

void File_Dlg::Form_Load() {
    File_Dialog_State& st = fd_state();
    ++opening_serial;
    st.FD_Path.clear();
    st.FD_Kind.clear();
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
    Menus_Disable();
    Dialog_Begin(this, "File_Dlg");
    FD_Pics();
    FD_Setup();

    FD_List_Drives->clear();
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
    for (int i = 0; i < 5; ++i)
        FD_SYX_SoundCheck_Note_List->addItem(QStringLiteral("C%1").arg(i));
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
        Drive_To(dirs_folder_);
    }
    Select_Name();
    app().FD_Open = true;
}

void File_Dlg::Form_QueryUnload(int&) {
    Timer_Display().setEnabled(false);
    app().Display_Tick = 1;
    MIDI_All_Notes_Off();
    File_Dialog_State& cfg = fd_state();
    cfg.Soundcheck_Note =
        static_cast<uint8_t>(FD_SYX_SoundCheck_Note_List->currentIndex() * 12 + 24);
    cfg.Soundcheck_Velocity = static_cast<uint8_t>(FD_SYX_SoundCheck_Velocity_List->currentIndex());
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
    tones().Display_Lock = 0;
    Dialog_End();
    app().FD_Open = false;
    ++opening_serial;
}

void File_Dlg::FD_Button_Cancel_Click() {
    unload();
}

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
    FD_FileName->setSelection(0, FD_FileName->text().length());
}

// ---- OK and double-click ----

void File_Dlg::Report_Error(const QString& text) {
    MsgBox(FD_FileName->text().trimmed() + " : " + text, vbExclamation);
}

void File_Dlg::FD_Button_Ok_Click() {
    // Loading and saving ask questions and run events: the dialog may be closed and deleted
    // before they return, by a save from this very dialog inside the load among others.
    const QPointer<File_Dlg> self(this);
    File_Dialog_State& st = fd_state();
    st.File_OK = 0;
    FD_FileName->setText(q(fd::Default_Ext(s(FD_FileName->text()), s(st.FD_Ext))));
    const QString name = FD_FileName->text();
    const fd::Mode mode = Current_Mode();
    if (mode == fd::Mode::Open_SYX || mode == fd::Mode::Open_SEQ || mode == fd::Mode::Open_OSC) {
        if (const std::optional<QString> file = Give_Name(name)) {
            if (mode != fd::Mode::Open_SYX)
                Set_Dirs_Folder(files_folder_);
            if (mode != fd::Mode::Open_OSC)
                Open_Chosen(mode, name, In_File_List(*file));
        }
    } else if (mode == fd::Mode::SaveAs_SYX || mode == fd::Mode::SaveAs_SEQ) {
        Save_Chosen(mode, name);
    }
    if (!self || !is_loaded())
        return;
    if (st.File_OK == Flag_On)
        unload();
    else
        Select_Name();
}

void File_Dlg::FD_List_Files_DblClick() {
    // As OK: what it opens or saves may close the dialog before it returns.
    const QPointer<File_Dlg> self(this);
    File_Dialog_State& st = fd_state();
    st.File_OK = 0;
    const fd::Mode mode = Current_Mode();
    const QString name = FD_FileName->text();
    if (mode == fd::Mode::Open_SYX || mode == fd::Mode::Open_SEQ) {
        if (const std::optional<QString> file = Give_Name(name)) {
            Set_Dirs_Folder(files_folder_);
            Open_Chosen(mode, name, In_File_List(*file));
        }
    } else if (mode == fd::Mode::SaveAs_SYX) {
        FD_FileName->setText(q(fd::Default_Ext(s(name), s(st.FD_Ext))));
        Save_Chosen(mode, FD_FileName->text());
    }
    if (!self || !is_loaded())
        return;
    if (st.File_OK == Flag_On) {
        unload();
        return;
    }
    FD_FileName->setText(q(fd::Default_Ext(s(FD_FileName->text()), s(st.FD_Ext))));
    Select_Name();
}

std::optional<QString> File_Dlg::Give_Name(const QString& name) {
    const fd::File_List_Target t = fd::Give_Name(s(files_folder_), s(files_pattern_), s(name));
    if (!t.ok) {
        Report_Error(q(t.error));
        return std::nullopt;
    }
    files_pattern_ = q(t.pattern);
    Set_Files_Folder(q(t.folder));
    return q(t.file);
}

QString File_Dlg::In_File_List(const QString& file) const {
    return q(fd::Chosen_Path(s(files_folder_), s(file)));
}

void File_Dlg::Open_Chosen(fd::Mode mode, const QString& name, const QString& path) {
    if (fd::Has_Wildcard(s(name)) || !fd::File_Exists(s(path)))
        return;
    const bool tone = mode == fd::Mode::Open_SYX;
    const QPointer<File_Dlg> self(this);
    if (tone)
        SYX_Load(path, "Open");
    else
        SEQ_Load(path, "Open");
    if (!self)
        return;
    // What was opened is the current file now: nothing previewed is left to detach.
    if (fd_state().File_OK == Flag_On)
        (tone ? previewed_tone_ : previewed_seq_) = false;
}

void File_Dlg::Save_Chosen(fd::Mode mode, const QString& name) {
    const std::optional<QString> file = Give_Name(name);
    if (!file)
        return;
    Set_Dirs_Folder(files_folder_);
    if (!Names_A_File(*file))
        return;
    // The path keeps the case the user gave it.
    const QString target = In_File_List(*file);
    if (mode == fd::Mode::SaveAs_SYX)
        Tone_Save(target);
    else
        Seq_Save(target);
}

void File_Dlg::Tone_Save(const QString& target) {
    File_Dialog_State& st = fd_state();
    bool write = true;
    if (fd::File_Exists(s(target)))
        write = MsgBox("File exists: " + target + " Overwrite?", vbYesNo + vbCritical,
                       "Write TONE file") == vbYes;
    if (write) {
        Tone_Store& t = tones();
        const QString old_path = t.Tone_Path;
        const bool old_saved = t.Tone_Saved;
        t.Tone_Path = target;
        if (SYX_Save()) {
            st.File_OK = Flag_On;
        } else {
            // A failed write leaves the tone where it was: its old file and its saved flag.
            t.Tone_Path = old_path;
            t.Tone_Saved = old_saved;
        }
    }
    if (st.Backup_Taken)
        Tone_Restore();
}

void File_Dlg::Seq_Save(const QString& target) {
    File_Dialog_State& st = fd_state();
    const QPointer<File_Dlg> self(this);
    if (fd::File_Exists(s(target)) && MsgBox("File exists: " + target + " Overwrite?",
                                             vbYesNo + vbCritical, "Write SEQUENCE file") != vbYes)
        return;
    if (!self || !is_loaded())
        return;
    Sequence_State& sq = seq();
    const QString old_path = sq.Seq_Path;
    sq.Seq_Path = target;
    QString error;
    if (!SEQ_Save(&error)) {
        sq.Seq_Path = old_path;
        Report_Error(error);
        return;
    }
    st.File_OK = Flag_On;
}

// ---- Preview and sound check ----

void File_Dlg::FD_List_Files_MouseDown(QListWidgetItem* item) {
    File_Dialog_State& st = fd_state();
    FD_FileName->setText(item ? item->text() : QString());
    const QString name = FD_FileName->text().trimmed();
    if (name.isEmpty())
        return;
    // The clicked file lies in the file list's folder, whatever the folder list shows.
    const QString path = q(fd::Chosen_Path(s(files_folder_), s(name)));
    st.FD_Path = path;
    st.FD_Kind = "File";
    const File_Dialog_State& cfg = fd_state();
    // The senders and loaders below may report and run events: the dialog may close meanwhile.
    const int serial = opening_serial;
    const QPointer<File_Dlg> self(this);
    const fd::Mode mode = Current_Mode();
    if (mode == fd::Mode::Open_SYX) {
        if (tones().Autosend == 1)
            Seq_SendAllNotesOff();
        SYX_Load(path, "Soundcheck");
        // The loader lets events run: the dialog may have closed meanwhile.
        if (!self || serial != opening_serial || tones().Tone_Found != Flag_On)
            return;
        previewed_tone_ = true;
        if (Opening_Autoplay() != 1)
            return;
        if (cfg.Soundcheck == 0)
            Sound_Check();
        else if (cfg.Soundcheck == 1)
            FD_Start_Click(FD_SYX_Button_Start);
    } else if (mode == fd::Mode::Open_SEQ) {
        const bool loaded = SEQ_Load(path, "Soundcheck");
        if (!self || serial != opening_serial || !loaded)
            return;
        previewed_seq_ = true;
        Draw_Seq_Preview();
        if (Opening_Autoplay() == 1 && seq().Seq_File_Loaded == Flag_On &&
            midi().MIDI_Out_Enabled == 1) {
            FD_Stop_Click();
            if (!self || serial != opening_serial)
                return;
            FD_Stop_MouseUp(FD_SEQ_Button_Stop, FD_SEQ_Button_Start);
            FD_Start_Click(FD_SEQ_Button_Start);
        }
    }
}

void File_Dlg::Sound_Check() {
    const int serial = opening_serial;
    app().Display_Tick = 0;
    Timer_Display().setEnabled(true);
    QPointer<File_Dlg> self(this);
    Wait_Until([serial] { return app().Display_Tick != 0 || serial != opening_serial; });
    if (!self || serial != opening_serial) {
        // The dialog closed during the wait: its all-notes-off has gone out, and a note now
        // would hang.
        return;
    }
    Timer_Display().setEnabled(false);
    const File_Dialog_State& cfg = fd_state();
    MIDI_SendNote(cfg.Soundcheck_Note, cfg.Soundcheck_Velocity);
}

// ---- Settings controls ----

void File_Dlg::FD_SYX_CB_Autoplay_Click() {
    // A disabled box takes no clicks, also through its Alt key.
    if (!FD_SYX_CB_Autoplay->isEnabled())
        return;
    CB_Click(*FD_SYX_CB_Autoplay);
    const bool on = FD_SYX_CB_Autoplay->Tag.toInt() > 0;
    File_Dialog_State& cfg = fd_state();
    if (on) {
        CB_Enable(FD_SYX_OB_Soundcheck(0));
        const Sequence_State& sq = seq();
        if (cfg.Soundcheck == 1 || sq.Seq_File_Loaded == Flag_On || sq.Seq_Saved == 0)
            CB_Enable(FD_SYX_OB_Soundcheck(1));
    } else {
        OB_Disable(FD_SYX_OB_Soundcheck(0));
        OB_Disable(FD_SYX_OB_Soundcheck(1));
    }
    cfg.Autoplay = on ? 1 : 0;
    FD_Autoplay_Refresh();
}

void File_Dlg::FD_SEQ_CB_Autoplay_Click() {
    if (!FD_SEQ_CB_Autoplay->isEnabled())
        return;
    CB_Click(*FD_SEQ_CB_Autoplay);
    fd_state().Autoplay = FD_SEQ_CB_Autoplay->Tag.toInt() > 0 ? 1 : 0;
}

void File_Dlg::FD_SYX_CB_Autosend_Click() {
    if (!FD_SYX_CB_Autosend->isEnabled())
        return;
    CB_Click(*FD_SYX_CB_Autosend);
    tones().Autosend = FD_SYX_CB_Autosend->Tag.toInt() > 0 ? 1 : 0;
}

void File_Dlg::FD_SYX_OB_Soundcheck_Click(int index) {
    OB_Click(FD_SYX_OB_Soundcheck, index);
    if ((index == 0 || index == 1) && FD_SYX_OB_Soundcheck(index).isEnabled())
        fd_state().Soundcheck = static_cast<uint8_t>(index);
}

void File_Dlg::FD_SYX_SoundCheck_Note_List_Click() {
    fd_state().Soundcheck_Note =
        static_cast<uint8_t>(FD_SYX_SoundCheck_Note_List->currentIndex() * 12 + 24);
}

void File_Dlg::FD_SYX_SoundCheck_Velocity_List_Click() {
    fd_state().Soundcheck_Velocity =
        static_cast<uint8_t>(FD_SYX_SoundCheck_Velocity_List->currentIndex());
}

uint8_t File_Dlg::Opening_Autoplay() const {
    return midi_off_ ? 0 : fd_state().Autoplay;
}

void File_Dlg::FD_Autoplay_Refresh() {
    const File_Dialog_State& cfg = fd_state();
    if (Opening_Autoplay() != 0) {
        CB_Set(*FD_SEQ_CB_Autoplay);
        CB_Enable(FD_SYX_OB_Soundcheck(0));
        if (cfg.Soundcheck == 1)
            CB_Enable(FD_SYX_OB_Soundcheck(1));
        FD_SYX_SoundCheck_Note_List->setEnabled(true);
        FD_SYX_SoundCheck_Velocity_List->setEnabled(true);
    } else {
        OB_Disable(FD_SYX_OB_Soundcheck(0));
        OB_Disable(FD_SYX_OB_Soundcheck(1));
        FD_SYX_SoundCheck_Note_List->setEnabled(false);
        FD_SYX_SoundCheck_Velocity_List->setEnabled(false);
        FD_SEQ_Button_Start_Pic->setPicture(Start_Disabled());
        FD_SEQ_Button_Stop_Pic->setPicture(Stop_Disabled());
    }
}

// ---- Start and Stop ----

void File_Dlg::FD_Start_Click(Pic_Box* start) {
    Button_Down(*start);
    if (midi().MIDI_Out_Enabled == 1 && seq().Seq_File_Loaded == Flag_On)
        FD_Seq_Start();
    else
        Button_Up(*start);
}

void File_Dlg::FD_Start_MouseUp(Pic_Box& start, bool click_follows) {
    // Without a click no playback follows, so the button must not stay down.
    if (!click_follows)
        Button_Up(start);
}

void File_Dlg::FD_Stop_Click() {
    FD_Seq_Stop();
}

void File_Dlg::FD_Stop_MouseUp(Pic_Box* stop, Pic_Box* start) {
    Button_Up(*stop);
    Button_Up(*start);
}

void FD_Seq_Start() {
    Seq_Start(0);
}

void FD_Seq_Stop() {
    Seq_Stop(Seq_Output::Close);
}

// ---- Tone backup ----

void Tone_Backup() {
    File_Dialog_State& st = fd_state();
    Tone_Copy_Take(st.Backup_Tone, st.Backup_Patch, st.Backup_Juno);
    st.Backup_Taken = true;
}

void Tone_Restore() {
    const File_Dialog_State& st = fd_state();
    if (!st.Backup_Taken)
        return;
    Tone_Store& t = tones();
    Tone_Copy_Put_Back(st.Backup_Tone, st.Backup_Patch, st.Backup_Juno);
    Tone_Replaced();
    t.Display_Lock = 0;
    if (tones().Autosend == 1)
        Tone_Send();
}

void File_Dlg::Draw_Seq_Preview() {
    FD_SEQ_Preview->setPicture(Seq_Preview_Picture(seq().Seq_Data));
}

void File_Dlg_Show() {
    File_Dlg& dlg = form<File_Dlg>();
    dlg.frame()->show();
    dlg.frame()->raise();
}
