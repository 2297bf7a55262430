/*
 * Lets the user rename the current tone and writes the new name back into it. The constructor
 * builds a fixed-size panel and routes every control's events through eventFilter, so Enter and
 * Esc reach Cmd_OK_Click or Cmd_Cancel_Click whichever control has the focus. Form_Load fills the
 * box from Tone_Name_Text and calls Dialog_Begin, which Form_Unload matches with Dialog_End.
 * TName_Open shows the dialog only while app().Open_Dialog is empty. OK stores the cleaned name as
 * text and in Juno_Data, marks the tone unsaved, tells the editors, and sends the name as SysEx
 * when auto-send and MIDI out are both on.
 */
#include "dialogs/tone_name_dialog.h"

#include "core/app_state.h"
#include "core/dialog_scheme.h"
#include "core/juno_name.h"
#include "core/midi_output.h"
#include "core/notifier.h"
#include "core/sysex_codec.h"
#include "core/tone_commands.h"
#include "core/tone_name_rules.h"
#include "core/tone_store.h"
#include "panel/panel_style.h"
#include "platform/screen.h"
#include "platform/system.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>

TName::TName() {
    setObjectName("TName");
    setWindowTitle("Tone Name");
    setFixedSize(twips_to_pixels(2535), twips_to_pixels(1170));
    const QFont f = panel_style::Dialog_Font();

    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(0, 0, twips_to_pixels(2532), twips_to_pixels(1200));
    Picture1->setAutoFillBackground(true);
    QPalette pal = Picture1->palette();
    // The panel takes the active button colour as its background, so the dialog face matches its
    // buttons.
    pal.setColor(QPalette::Window, pal.color(QPalette::Active, QPalette::Button));
    Picture1->setPalette(pal);
    Picture1->setFocusPolicy(Qt::NoFocus);

    Label1 = new QLabel("Please enter a name for the Tone:", Picture1);
    Label1->setObjectName("Label1");
    Label1->setGeometry(twips_rect(48, 36, 2412, 252));
    Label1->setStyleSheet("background: transparent;");

    Tone_Name = new QLineEdit(Picture1);
    Tone_Name->setObjectName("Tone_Name");
    Tone_Name->setGeometry(twips_rect(270, 345, 1920, 285));
    Tone_Name->setAlignment(Qt::AlignCenter);
    // At most Tone_Name_Length characters can be typed; Cmd_OK_Click writes exactly that many name
    // positions.
    Tone_Name->setMaxLength(int(Tone_Name_Length));
    // Only what the synthesizers can show may be typed or pasted.
    Tone_Name->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x20-\\x7E]*")), Tone_Name));

    Cmd_OK = new QPushButton("&OK", Picture1);
    Cmd_OK->setObjectName("Cmd_OK");
    Cmd_OK->setGeometry(twips_rect(1410, 780, 1050, 330));
    Cmd_OK->setDefault(true);

    Cmd_Cancel = new QPushButton("&Cancel", Picture1);
    Cmd_Cancel->setObjectName("Cmd_Cancel");
    Cmd_Cancel->setGeometry(twips_rect(90, 780, 1050, 330));

    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Tone_Name),
                       static_cast<QWidget*>(Cmd_OK), static_cast<QWidget*>(Cmd_Cancel)})
        w->setFont(f);
    setTabOrder(Tone_Name, Cmd_OK);
    setTabOrder(Cmd_OK, Cmd_Cancel);
    // Focusing the dialog itself puts the cursor in the name box.
    setFocusProxy(Tone_Name);

    connect(Cmd_OK, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { Cmd_Cancel_Click(); });

    // Key preview: the window sees Enter and Esc before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // This runs after every control is made, because findChildren only finds widgets that already
    // exist. The form's own filter catches keys that arrive while no child holds them.
    installEventFilter(this);
}

void TName::Form_Load() {
    // sub_window() can be null; only an MDI child gets the dialog frame with a title and a close
    // box.
    if (sub_window())
        sub_window()->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    frame()->adjustSize();
    frame()->move(150, 150);
    // Pre-filled with the current name, so OK without an edit keeps that name after cleaning.
    Tone_Name->setText(tones().Tone_Name_Text);
    Dialog_Begin(this, "TName");
}

void TName::Form_Unload(int&) {
    Dialog_End();
}

void TName::Cmd_OK_Click() {
    auto& t = tones();
    const std::string name = TName_Clean(Tone_Name->text().toStdString());
    t.Tone_Name_Text = QString::fromStdString(name);
    Tone_Name_Store();
    // The name is part of the tone: closing or opening another tone must ask before it is lost.
    t.Tone_Saved = false;
    // The editors' name boxes listen for this and reload Tone_Name_Text.
    emit notifier().tone_renamed();
    const auto codes = TName_Codes(name);
    // Every position from byte 36 onward is written, so codes must hold at least Tone_Name_Length
    // entries.
    for (std::size_t i = 0; i < Tone_Name_Length; ++i)
        t.Juno_Data[36 + i] = Juno_Char_From_Ascii(codes[i]);

    // Both flags must be exactly 1.
    if (t.Autosend == 1 && midi().MIDI_Out_Enabled == 1) {
        const bool juno = synth_is_juno();
        std::array<std::uint8_t, Tone_Name_Length> values;
        // For the Juno the bytes just written at offset 36 are sent; otherwise the first bytes of
        // Tone_Data, read after Tone_Name_Store has run.
        const std::uint8_t* from = juno ? t.Juno_Data + 36 : t.Tone_Data;
        std::copy(from, from + Tone_Name_Length, values.begin());
        t.SysEx_Text = TName_Message_Text(t.Hdr_Tone_A_IPR, juno, values);
        // The message is kept as hex text in SysEx_Text and converted to bytes only for sending.
        MIDI_Send_SysEx(Hex_To_Bytes(t.SysEx_Text));
    }
    unload();
}

void TName::Cmd_Cancel_Click() {
    unload();
}

bool TName::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            Cmd_Cancel_Click();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A focused button is the one Enter presses, as with any dialog.
            if (watched == Cmd_Cancel)
                Cmd_Cancel_Click();
            else
                Cmd_OK_Click();
            // The key is consumed, so the control under the focus does not also handle it.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == Picture1) {
        // The panel never takes the focus, so a click on its background returns the cursor to the
        // name box.
        Tone_Name->setFocus();
    }
    return Form::eventFilter(watched, event);
}

void TName_Open() {
    // Another of the program's dialogs is open, so nothing is shown.
    if (!app().Open_Dialog.isEmpty())
        return;
    TName& dlg = form<TName>();
    dlg.show_in_front();
    // The focus goes to the box after the dialog shows, so typing starts there at once.
    dlg.Tone_Name->setFocus();
}
