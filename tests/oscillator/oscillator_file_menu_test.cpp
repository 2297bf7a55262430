// File > Oscillator: there is no oscillator file format. Open asks about an unsaved tone and
// shows the file dialog for browsing; Save as only says so.
#include "core/tone_store.h"
#include "dialogs/file_dialog.h"
#include "tests/support/app_fixture.h"
#include "tests/support/main_menu.h"

#include <QAction>
#include <QCoreApplication>

namespace {

class OscillatorFileMenu : public App_Fixture {
  protected:
    void SetUp() override {
        App_Fixture::SetUp();
        start();
        boxes.calls.clear();
    }
};

TEST_F(OscillatorFileMenu, OpenAsksAboutAnUnsavedToneAndNeverMarksItSaved) {
    const struct {
        bool saved;
        int answer; // 0: no question
        bool opens;
        std::vector<QString> boxes;
    } cases[] = {
        {true, 0, true, {}},
        {false, vbNo, true, {"Save actual TONE first?"}},
        {false, vbCancel, false, {"Save actual TONE first?"}},
        // Yes runs the oscillator's Save as, which saves nothing: the dialog stays shut.
        {false, vbYes, false, {"Save actual TONE first?", "OSC SaveAs"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        tones().Tone_Saved = c.saved;
        boxes.calls.clear();
        if (c.answer)
            boxes.answer(c.answer);
        menu_item("Menu_File_Osc_Open")->trigger();
        std::vector<QString> shown;
        for (const auto& call : boxes.calls)
            shown.push_back(call.text);
        EXPECT_EQ(shown, c.boxes);
        if (!c.saved)
            EXPECT_EQ(boxes.calls[0].style, 35);
        File_Dlg* d = loaded_form<File_Dlg>();
        EXPECT_EQ(d != nullptr, c.opens);
        if (d) {
            EXPECT_EQ(d->windowTitle(), "Open Oscillator File");
            d->FD_Button_Cancel_Click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Nothing replaces the tone: its state is what it was.
        EXPECT_EQ(tones().Tone_Saved, c.saved);
    }
}

TEST_F(OscillatorFileMenu, SaveAsOnlySaysSo) {
    tones().Tone_Saved = false;
    menu_item("Menu_File_Osc_SaveAs")->trigger();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "OSC SaveAs");
    EXPECT_EQ(boxes.calls[0].style, 0);
    EXPECT_EQ(loaded_form<File_Dlg>(), nullptr);
    EXPECT_FALSE(tones().Tone_Saved);
}

} // namespace
