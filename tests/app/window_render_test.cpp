// Renders every window on the screen the test runs on (96 ppi, and 120 ppi in the run CTest
// gives a screen of that resolution), leaves the pictures in the build folder's renders/ for
// anyone to look at, and checks that every caption, list entry and box shows its text whole.
#include "core/file_dialog_state.h"
#include "core/midi_state.h"
#include "core/tone_commands.h"
#include "core/tone_store.h"
#include "core/value_display.h"
#include "dialogs/file_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/input_dialog.h"
#include "dialogs/midi_setup_dialog.h"
#include "dialogs/tone_name_dialog.h"
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "editors/patch_mks70_window.h"
#include "editors/patch_window.h"
#include "oscillator/oscillator_window.h"
#include "panel/panel_style.h"
#include "platform/screen.h"
#include "platform/vb_timer.h"
#include "sequencer/sequencer_window.h"
#include "tests/support/app_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

// A caption as the user reads it: without rich-text tags and access-key marks.
QString shown(QString text) {
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

std::string where(const QWidget& w) {
    return w.objectName().toStdString() + " \"" + w.property("shown").toString().toStdString() +
           "\"";
}

// Every text of the window in the room its control gives it.
void expect_text_fits(QWidget& window) {
    for (QLabel* l : window.findChildren<QLabel*>()) {
        const QString text = shown(l->text());
        if (!l->isVisibleTo(&window) || text.isEmpty())
            continue;
        l->setProperty("shown", text);
        const QRect room = l->contentsRect();
        const QFontMetrics fm(l->font());
        const QSize need =
            l->wordWrap() ? fm.boundingRect(room, Qt::TextWordWrap | l->alignment(), text).size()
                          : QSize(fm.horizontalAdvance(text), fm.height());
        EXPECT_LE(need.width(), room.width()) << where(*l);
        EXPECT_LE(need.height(), room.height()) << where(*l);
    }
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        const QString text = shown(b->text());
        if (!b->isVisibleTo(&window) || text.isEmpty())
            continue;
        b->setProperty("shown", text);
        // The room the style leaves the caption beside a check box's box or inside a face.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QStyle::SubElement contents =
            qobject_cast<QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
            : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                             : QStyle::SE_PushButtonContents;
        const QRect room = b->style()->subElementRect(contents, &opt, b);
        const QFontMetrics fm(b->font());
        EXPECT_LE(fm.horizontalAdvance(text), room.width()) << where(*b);
        EXPECT_LE(fm.height(), room.height()) << where(*b);
    }
    for (QComboBox* c : window.findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(&window))
            continue;
        // The drives are this machine's mount points, of any length; the list drops down as
        // wide as the longest.
        const bool machine_entries = c->objectName() == QLatin1String("FD_List_Drives");
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        const QRect field =
            c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const QFontMetrics fm(c->font());
        for (int i = 0; i < (machine_entries ? 0 : c->count()); ++i) {
            c->setProperty("shown", c->itemText(i));
            EXPECT_LE(fm.horizontalAdvance(c->itemText(i)), field.width()) << where(*c);
        }
        EXPECT_LE(fm.height(), field.height()) << where(*c);
    }
    for (QLineEdit* e : window.findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(&window) || e->parent() && qobject_cast<QComboBox*>(e->parent()))
            continue;
        e->setProperty("shown", e->text());
        const QFontMetrics fm(e->font());
        EXPECT_LE(fm.height(), e->height() - (e->hasFrame() ? 4 : 0)) << where(*e);
        EXPECT_LE(fm.horizontalAdvance(e->text()), e->width()) << where(*e);
    }
}

// The dotted slot runs one pixel outside the control's top and left edges, as far as the
// control reaches, wherever the screen's twips have put the control.
void expect_slot_around(const QImage& dialog, const QWidget& control) {
    const QRect r = control.geometry();
    int top = 0, left = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        top += dialog.pixelColor(x, r.top() - 1) == panel_style::Slot_Dark;
    for (int y = r.top(); y <= r.bottom(); ++y)
        left += dialog.pixelColor(r.left() - 1, y) == panel_style::Slot_Dark;
    EXPECT_GE(top, r.width() / 4) << where(control);
    EXPECT_GE(left, r.height() / 4) << where(control);
}

class WindowRender : public App_Fixture {
  protected:
    void SetUp() override {
        App_Fixture::SetUp();
        ppi = screen_logical_ppi();
        ASSERT_TRUE(ppi == 96 || ppi == 120) << ppi;
        ASSERT_TRUE(QDir().mkpath(folder_of_renders()));
        // The display font beside the program, as it is installed.
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/JX8P.FNT",
                                folder.filePath("JX8P.FNT")));
        start(ppi);
        ASSERT_TRUE(boxes.calls.empty());
        tones().Tone_Name_Text = "PIANO 1";
        Timer_Display_Timer();
        boxes.calls.clear();
    }

    static QString folder_of_renders() {
        return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../renders");
    }

    // The window as the user sees it (with its title bar where it has one), saved as
    // <name>_<ppi>ppi.png, then its texts checked.
    void render(QWidget& window, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        QWidget* shown = &window;
        if (auto* form = qobject_cast<Form*>(&window); form && form->sub_window())
            shown = form->sub_window();
        const QString path =
            QStringLiteral("%1/%2_%3ppi.png").arg(folder_of_renders(), name).arg(ppi);
        EXPECT_TRUE(shown->grab().save(path)) << path.toStdString();
        expect_text_fits(window);
    }

    int ppi = 96;
};

} // namespace

TEST_F(WindowRender, MainWindowAndEditors) {
    Polvane& main = polvane();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    render(main, "Polvane");
    render(form<Editor>(), "Editor");
    tones().Synth_Name = "Alpha Juno";
    Synth_Select();
    render(form<Editor_Juno>(), "Editor_Juno");
}

TEST_F(WindowRender, Sequencer) {
    polvane().show();
    Sequencer_Show();
    render(form<Sequencer>(), "Sequencer");
}

TEST_F(WindowRender, PatchWindows) {
    polvane().show();
    Patch_Show();
    render(form<Patch>(), "Patch");
    render(form<Patch_MKS70>(), "Patch_MKS70");
}

TEST_F(WindowRender, OscillatorWithAPresetDrawn) {
    polvane().show();
    Oscillator_Show();
    Oscillator& w = form<Oscillator>();
    w.Osc_Wave_Click(4); // Sine 1
    render(w, "Oscillator");
}

TEST_F(WindowRender, FileDialogInEachMode) {
    polvane().show();
    midi().MIDI_Out_Enabled = 1;
    for (const char* mode : {"Open_SYX", "SaveAs_SYX", "Open_SEQ", "SaveAs_SEQ", "Open_OSC"}) {
        fd_state().FD_Mode = mode;
        File_Dlg_Show();
        File_Dlg* d = loaded_form<File_Dlg>();
        ASSERT_NE(d, nullptr);
        render(*d, QStringLiteral("File_Dlg_%1").arg(mode));
        const QImage shot = d->grab().toImage();
        expect_slot_around(shot, *d->FD_List_Files);
        expect_slot_around(shot, *d->FD_List_Dirs);
        d->FD_Button_Cancel_Click();
        ASSERT_EQ(loaded_form<File_Dlg>(), nullptr);
    }
}

TEST_F(WindowRender, Dialogs) {
    polvane().show();
    MIDI_Setup_Open();
    ASSERT_NE(loaded_form<MIDI_Setup>(), nullptr);
    render(*loaded_form<MIDI_Setup>(), "MIDI_Setup");
    unload_form<MIDI_Setup>();

    tones().Tone_Name_Text = "PIANO 1";
    TName_Open();
    ASSERT_NE(loaded_form<TName>(), nullptr);
    render(*loaded_form<TName>(), "TName");
    unload_form<TName>();

    Input_Dlg input;
    input.Set_Prompt("Please enter a name for the new folder in:\r/home/user/tones");
    input.Input_Textbox->setText("NEW FOLDER");
    input.setWindowTitle("New Folder");
    render(input, "Input_Dlg");
}

TEST_F(WindowRender, HelpOnEachPage) {
    polvane().show();
    const std::pair<const char*, void (*)()> pages[] = {
        {"About", Help_About_Open}, {"Search", Help_Search_Open}, {"Howto", Help_Howto_Open}};
    for (const auto& [page, open] : pages) {
        open();
        Help* h = loaded_form<Help>();
        ASSERT_NE(h, nullptr);
        render(*h, QStringLiteral("Help_%1").arg(page));
        // Each credited name's reason fits the one line under the list.
        for (int row = 0; row < h->Credits->count(); ++row) {
            h->Credits->setCurrentRow(row);
            expect_text_fits(*h);
        }
        h->unload();
        ASSERT_EQ(loaded_form<Help>(), nullptr);
    }
}
