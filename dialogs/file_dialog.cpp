#include "dialogs/file_dialog.h"

#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "dialogs/file_dialog_state.h"
#include "sequencer/sequence_files.h"
#include "sequencer/sequence_state.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

File_Dlg::File_Dlg() {
    setObjectName(QStringLiteral("File_Dlg"));
    FD_FileName = new QLineEdit(this);
    FD_FileName->setObjectName(QStringLiteral("FD_FileName"));
    FD_Button_Ok = new QPushButton(QStringLiteral("OK"), this);
    FD_Button_Ok->setObjectName(QStringLiteral("FD_Button_Ok"));
    FD_Button_Ok->setDefault(true);
    FD_Button_Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    FD_Button_Cancel->setObjectName(QStringLiteral("FD_Button_Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FD_Button_Ok);
    buttons->addWidget(FD_Button_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FD_FileName);
    layout->addLayout(buttons);
    resize(480, 90);
    connect(FD_Button_Ok, &QPushButton::clicked, this, [this] { FD_Button_Ok_Click(); });
    connect(FD_Button_Cancel, &QPushButton::clicked, this, [this] { FD_Button_Cancel_Click(); });
}

void File_Dlg::Form_Load() {
    Dialog_Begin(this, QStringLiteral("File_Dlg"));
    app().FD_Open = true;
}

void File_Dlg::Form_Unload(int&) {
    app().FD_Open = false;
    Dialog_End();
}

void File_Dlg::FD_Setup() {
    const QString& mode = fd_state().FD_Mode;
    setWindowTitle(mode);
    if (mode == QLatin1String("SaveAs_SYX"))
        FD_FileName->setText(tones().Tone_Path);
    else if (mode == QLatin1String("SaveAs_SEQ"))
        FD_FileName->setText(seq().Seq_Path);
}

void File_Dlg::FD_Button_Ok_Click() {
    auto& fd = fd_state();
    const QString path = FD_FileName->text().trimmed();
    if (path.isEmpty())
        return;
    // A second tone in the file may run a Save As in this same dialog, which closes it.
    QPointer<File_Dlg> self(this);
    if (fd.FD_Mode == QLatin1String("Open_SYX")) {
        SYX_Load(path, QStringLiteral("Open"));
        if (!self)
            return;
    } else if (fd.FD_Mode == QLatin1String("SaveAs_SYX")) {
        auto& t = tones();
        const QString old_path = t.Tone_Path;
        t.Tone_Path = path;
        if (SYX_Save()) {
            fd.File_OK = 255;
        } else {
            // A failed save leaves the tone with its old file.
            t.Tone_Path = old_path;
        }
    } else if (fd.FD_Mode == QLatin1String("Open_SEQ")) {
        SEQ_Load(path, QStringLiteral("Open"));
    } else if (fd.FD_Mode == QLatin1String("SaveAs_SEQ")) {
        auto& s = seq();
        const QString old_path = s.Seq_Path;
        s.Seq_Path = path;
        if (SEQ_Save())
            fd.File_OK = 255;
        else
            s.Seq_Path = old_path;
    }
    if (fd.File_OK == 255 && is_loaded())
        unload();
}

void File_Dlg::FD_Button_Cancel_Click() {
    unload();
}

void File_Dlg_Show() {
    File_Dlg& dialog = form<File_Dlg>();
    dialog.FD_Setup();
    dialog.frame()->show();
}
