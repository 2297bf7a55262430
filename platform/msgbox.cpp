/*
 * Shows a message box numbered the old toolkit's way. MsgBox counts a box as open for as long as
 * it runs, then answers through a test presenter when one is set and otherwise through
 * show_msgbox. show_msgbox turns the style number into an icon, a set of buttons and a default
 * button, runs a modal Strict_Box, and maps the clicked button back to an answer number.
 * Display_Text only changes how line breaks look on screen.
 */
#include "platform/msgbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

// An empty presenter tests false, so MsgBox falls back to show_msgbox.
MsgBox_Presenter& presenter() {
    static MsgBox_Presenter p;
    return p;
}

// The old box ignored Esc and the close box when it had no Cancel button: No must be chosen.
class Strict_Box : public QMessageBox {
  public:
    bool esc_allowed = true;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!esc_allowed && e->key() == Qt::Key_Escape) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (!esc_allowed) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
};

} // namespace

QString Display_Text(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // Each CR becomes a line feed and swallows one following LF: "a\r\nb" and "a\rb" both give
        // "a\nb", and a lone LF is copied as it is.
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

int show_msgbox(const MsgBox_Call& call) {
    Strict_Box box;
    box.setWindowTitle(call.title.isEmpty() ? QStringLiteral("Polvane") : call.title);
    box.setText(Display_Text(call.text));
    // Bits 16 to 64 pick the icon: vbYesNo + vbQuestion = 36 masks to 32, a Question icon; any
    // other value shows no icon.
    switch (call.style & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    std::vector<Choice> choices;
    // The low three bits pick the buttons; 6 and 7 fall back to OK alone.
    switch (call.style & 7) {
    case vbOKCancel:
        choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbAbortRetryIgnore:
        choices = {{QMessageBox::Abort, vbAbort},
                   {QMessageBox::Retry, vbRetry},
                   {QMessageBox::Ignore, vbIgnore}};
        box.esc_allowed = false;
        break;
    case vbYesNoCancel:
        choices = {
            {QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo:
        choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        box.esc_allowed = false;
        break;
    case vbRetryCancel:
        choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        break;
    default:
        choices = {{QMessageBox::Ok, vbOK}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const auto& c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    // Second and third buttons are defaults when the style asks for them.
    const int default_index = (call.style / vbDefaultButton2) & 3;
    if (default_index < int(choices.size()))
        box.setDefaultButton(choices[default_index].button);
    if (!box.esc_allowed)
        box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& c : choices)
        if (c.button == clicked)
            return c.answer;
    // Nothing matched: a one-button box answers vbOK, any other vbCancel.
    return choices.size() == 1 ? vbOK : vbCancel;
}

namespace {
int open_boxes = 0;
}

int MsgBox(const QString& text, int style, const QString& title) {
    const MsgBox_Call call{text, style, title.isEmpty() ? QStringLiteral("Polvane") : title};
    // A guard, so the count drops again even when the presenter throws, and msgbox_open is true
    // while a presenter answers too.
    struct Open {
        Open() { ++open_boxes; }
        ~Open() { --open_boxes; }
    } open;
    if (presenter())
        return presenter()(call);
    return show_msgbox(call);
}

bool msgbox_open() {
    return open_boxes > 0;
}

void set_msgbox_presenter(MsgBox_Presenter p) {
    presenter() = std::move(p);
}
