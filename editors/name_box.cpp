#include "editors/name_box.h"

#include "core/notifier.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "editors/editor_window.h"
#include "panel/editor_artwork.h"
#include "panel/focus_marking.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Keys that type a character, Enter, Esc and Backspace among them, open the dialog; Tab moves on,
// and arrows, paging and function keys, which type nothing, leave the box alone.
bool types_a_character(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab &&
           key.key() != Qt::Key_Delete;
}

// Asks for the tone-name dialog on a click or a typed key in a name box; the box takes the focus
// without marking anything, and gives the mark up when it loses it.
class Name_Box_Events : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The box only shows the name: the main window's Ctrl shortcuts stay in force on it.
        if (event->type() == QEvent::ShortcutOverride) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            emit notifier().tone_name_asked();
        } else if (event->type() == QEvent::KeyPress &&
                   types_a_character(*static_cast<QKeyEvent*>(event))) {
            emit notifier().tone_name_asked();
        } else if (event->type() == QEvent::FocusOut) {
            Focus_Off();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QLineEdit* Make_Name_Box(QWidget* editor) {
    auto* box = new QLineEdit(editor);
    box->setObjectName(QStringLiteral("Tone_Name"));
    box->setReadOnly(true);
    box->setMaxLength(10);
    // 8.25 points at 96 ppi, in pixels so the panel looks the same at 120 ppi.
    QFont f = box->font();
    f.setPixelSize(11);
    f.setBold(true);
    box->setFont(f);
    box->setAlignment(Qt::AlignCenter);
    box->setFrame(false);
    box->setCursor(Qt::IBeamCursor);
    Use_Display_Look(*box);
    box->installEventFilter(new Name_Box_Events(box));
    return box;
}

void Show_Value(QLineEdit* box, const QString& text) {
    if (tones().Display_Lock != 0)
        return;
    if (!text.isEmpty())
        box->setText(text);
    Timer_Display_Restart();
}

void Show_Value_In_Editor(const QString& text) {
    Show_Value(form<Editor>().Tone_Name, text);
}
