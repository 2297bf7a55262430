#pragma once

#include "dialogs/file_dialog_rules.h"
#include "platform/forms.h"
#include "platform/pic_box.h"

#include <QString>

#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// The program's own file chooser: a caller stores a mode in FD_Mode and shows the window; the
// dialog makes itself modal in the program's own way, loads or writes the chosen file itself
// and closes when that succeeded or the user cancels.
class File_Dlg : public Form {
    Q_OBJECT
  public:
    File_Dlg();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel) override;

    QLabel* FD_Label_FileName;
    QLineEdit* FD_FileName;
    QListWidget* FD_List_Files;
    QLabel* FD_Label_FileType;
    QComboBox* FD_List_Filter;
    QLabel* FD_Label_Dir;
    QListWidget* FD_List_Dirs;
    QLabel* FD_Label_Drives;
    QComboBox* FD_List_Drives;
    Pic_Box* FD_Button_Newdir;
    Pic_Box* FD_Button_Newdir_Pic;
    Pic_Box* FD_Button_Updir;
    Pic_Box* FD_Button_Updir_Pic;
    Pic_Box* FD_Button_Delete;
    Pic_Box* FD_Button_Delete_Pic;
    Pic_Box* FD_Button_Ok;
    Pic_Box* FD_Button_Ok_Pic;
    Pic_Box* FD_Button_Cancel;
    Pic_Box* FD_Button_Cancel_Pic;

    QWidget* FD_SYX;
    Pic_Box* FD_SYX_CB_Autosend;
    Pic_Box* FD_SYX_CB_Autoplay;
    Pic_Array FD_SYX_OB_Soundcheck;
    QComboBox* FD_SYX_SoundCheck_Note_List;
    QComboBox* FD_SYX_SoundCheck_Velocity_List;
    Pic_Box* FD_SYX_Button_Start;
    Pic_Box* FD_SYX_Button_Start_Pic;
    Pic_Box* FD_SYX_Button_Stop;
    Pic_Box* FD_SYX_Button_Stop_Pic;

    QWidget* FD_SEQ;
    Pic_Box* FD_SEQ_CB_Autoplay;
    Pic_Box* FD_SEQ_Button_Start;
    Pic_Box* FD_SEQ_Button_Start_Pic;
    Pic_Box* FD_SEQ_Button_Stop;
    Pic_Box* FD_SEQ_Button_Stop_Pic;
    Pic_Box* FD_SEQ_Preview;

    QWidget* FD_OSC;
    QWidget* FD_OSC_Preview;

    // The lists' folders and the file list's pattern.
    QString Dirs_Folder() const { return dirs_folder_; }
    QString Files_Pattern() const { return files_pattern_; }
    // Opens a folder in the folder list; the file list follows.
    void Set_Dirs_Folder(const QString& folder);

    void FD_Setup();
    void FD_List_Filter_Click();
    void FD_Button_Ok_Click();
    void FD_Button_Cancel_Click();
    void FD_List_Files_MouseDown(QListWidgetItem* item);
    void FD_List_Files_DblClick();
    void FD_List_Dirs_MouseDown(QListWidgetItem* item);
    void FD_List_Drives_Change();
    void FD_Button_Updir_MouseDown();
    void FD_Button_Delete_MouseDown();
    void FD_Button_Newdir_MouseDown();
    void FD_Delete();
    void FD_NewDir();

    void FD_SYX_CB_Autoplay_Click();
    void FD_SEQ_CB_Autoplay_Click();
    void FD_SYX_CB_Autosend_Click();
    void FD_SYX_OB_Soundcheck_Click(int index);
    void FD_SYX_SoundCheck_Note_List_Click();
    void FD_SYX_SoundCheck_Velocity_List_Click();
    void FD_Autoplay_Refresh();
    void FD_Start_Click(Pic_Box* start);
    // `click_follows`: a left-button release over the button, which clicks it.
    void FD_Start_MouseUp(Pic_Box& start, bool click_follows);
    void FD_Stop_Click();
    void FD_Stop_MouseUp(Pic_Box* stop, Pic_Box* start);

    // Draws the current sequence into the sequence preview.
    void Draw_Seq_Preview();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void build();
    bool Form_KeyDown(int key_code, int shift);
    void Files_Refresh();
    void Dirs_Refresh();
    void Set_Files_Folder(const QString& folder);
    void Drive_To(const QString& folder);
    void Select_Name();
    // Gives the file list the name box's text: a folder part moves it, a pattern becomes its
    // pattern. The name without its folder part, or none after a reported error.
    std::optional<QString> Give_Name(const QString& name);
    // The named file in the folder the file list shows, which the preview read from: the folder
    // list may show another folder, where a file of the same name would be another file.
    QString In_File_List(const QString& file) const;
    // The task FD_Mode names now: a Save As asked for from within an opening changes it.
    fd::Mode Current_Mode() const;
    // Opens the chosen tone (Open_SYX) or sequence file, when the name is no pattern and the file
    // is there.
    void Open_Chosen(fd::Mode mode, const QString& name, const QString& path);
    // Saves the tone or sequence under the name as the Open modes read one: the name goes to the
    // file list, the folder list follows it, and the file is written into the folder both show,
    // which the close then keeps as the kind's folder. A pattern is only listed; a folder that
    // is no longer there is reported, and nothing is written.
    void Save_Chosen(fd::Mode mode, const QString& name);
    void Tone_Save(const QString& target);
    void Seq_Save(const QString& target);
    void Sound_Check();
    void Report_Error(const QString& text);
    // Autoplay as this opening works with it: off while there is no MIDI output.
    uint8_t Opening_Autoplay() const;

    // Counts the dialog's openings, so a sound check that outlives its opening stays silent.
    static inline int opening_serial_ = 0;
    QString dirs_folder_;
    QString files_folder_;
    QString files_pattern_ = QStringLiteral("*.syx");
    // What this opening's previews left current, to be detached from its old file at close.
    bool previewed_tone_ = false;
    bool previewed_seq_ = false;
    // This opening found no MIDI output: its Auto Send and Auto Play are greyed.
    bool midi_off_ = false;
};

// Program-wide procedures of the dialog's module.
void FD_Seq_Start();
void FD_Seq_Stop();
void Tone_Backup();
void Tone_Restore();

// Shows the dialog for the mode in FD_Mode, without waiting; the Save As callers then wait for
// Open_Dialog to empty.
void File_Dlg_Show();
