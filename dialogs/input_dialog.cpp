/*
 * Builds the small text-input dialog and runs it through Input_Box. Input_Box puts the default
 * text in the line edit, selects it, sets prompt and title, and blocks in exec() until the dialog
 * closes. OK copies the line edit's text into Input_Result before accepting, while every other way
 * out goes through the overridden reject, which clears it, so the caller reads one string either
 * way. Sizes and positions are given in twips and converted to pixels.
 */
#include "dialogs/input_dialog.h"

#include "panel/panel_style.h"
#include "platform/msgbox.h"
#include "platform/screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Input_Dlg::Input_Dlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("Input_Dlg");
    setFixedSize(twips_to_pixels(3435), twips_to_pixels(2040));
    panel_style::Use_Dialog_Look(*this, panel_style::Weight::Bold);

    Input_Msg = new QLabel(this);
    Input_Msg->setObjectName("Input_Msg");
    Input_Msg->setGeometry(twips_rect(60, 60, 3315, 1095));
    Input_Msg->setWordWrap(true);
    Input_Msg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A prompt holds folder names: shown as they are, never read as markup.
    Input_Msg->setTextFormat(Qt::PlainText);
    Input_Msg->setStyleSheet("color: rgb(0, 255, 255); background: transparent;");

    Input_Textbox = new QLineEdit(this);
    Input_Textbox->setObjectName("Input_Textbox");
    Input_Textbox->setGeometry(twips_rect(60, 1200, 3315, 300));
    Input_Textbox->setStyleSheet("background: white;");

    Input_OK = new QPushButton("Ok", this);
    Input_OK->setObjectName("Input_OK");
    Input_OK->setGeometry(twips_rect(45, 1590, 1500, 390));
    Input_OK->setDefault(true);

    Input_Cancel = new QPushButton("Cancel", this);
    Input_Cancel->setObjectName("Input_Cancel");
    Input_Cancel->setGeometry(twips_rect(1875, 1590, 1500, 390));

    // The label takes no focus, so the order is text box, OK, Cancel.
    setTabOrder(Input_Textbox, Input_OK);
    setTabOrder(Input_OK, Input_Cancel);

    connect(Input_OK, &QPushButton::clicked, this, &Input_Dlg::Input_OK_Click);
    // Cancel runs the overridden reject, so it also clears Input_Result.
    connect(Input_Cancel, &QPushButton::clicked, this, &Input_Dlg::reject);

    // 150 pixels from the screen's corner whatever its resolution.
    move(150, 150);
}

void Input_Dlg::Set_Prompt(const QString& prompt) {
    // prompt_ keeps the text exactly as passed for Prompt(), while the label shows what
    // Display_Text makes of it.
    prompt_ = prompt;
    Input_Msg->setText(Display_Text(prompt));
}

void Input_Dlg::Input_OK_Click() {
    // Set before accept(), because exec() returns on accept and the caller reads Input_Result
    // right after.
    Input_Result = Input_Textbox->text();
    accept();
}

// Cancel, Esc and the close box all land here.
void Input_Dlg::reject() {
    Input_Result.clear();
    QDialog::reject();
}

QString Input_Box(const QString& prompt, const QString& title, const QString& default_text) {
    Input_Dlg dlg;
    dlg.Input_Textbox->setText(default_text);
    // Selecting from 0 to the full length lets the first keystroke replace the default; an empty
    // default selects nothing.
    dlg.Input_Textbox->setSelection(0, default_text.size());
    dlg.Set_Prompt(prompt);
    dlg.setWindowTitle(title);
    dlg.Input_Textbox->setFocus();
    // exec()'s result is not used: Input_Result alone carries the outcome, and an empty entry
    // confirmed with OK also gives "".
    dlg.exec();
    return dlg.Input_Result;
}
