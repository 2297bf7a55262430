// Renders the Alpha Juno editor as the program shows it, checks that every control stands in its
// slot for the tone shown, and leaves PNG pictures of it in the build folder for anyone to look
// at, beside the JX-8P editor's.
#include "app/main_window.h"
#include "core/tone_commands.h"
#include "core/tone_files.h"
#include "core/tone_store.h"
#include "editors/editor_juno_window.h"
#include "editors/juno_artwork.h"
#include "editors/juno_panel.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"
#include "platform/vb_timer.h"
#include "tests/support/app_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>

namespace {

// When no groove has the name, this returns a static default slot, so the caller always gets a
// reference.
const Art_Slot& groove_of(const QString& name) {
    for (const Art_Slot& s : Juno_Art_Plan().grooves)
        if (s.control == name)
            return s;
    static const Art_Slot none{};
    return none;
}

class Juno_Render : public App_Fixture {
  protected:
    void start_with_font(int ppi) {
        // Replaces any font file in the fixture folder with the one beside the test binary before
        // start, so Tone_Name can take the JX8P family checked below.
        QFile::remove(folder.filePath("JX8P.FNT"));
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/JX8P.FNT",
                                folder.filePath("JX8P.FNT")));
        start(ppi);
        // Start must not have raised any message box.
        ASSERT_TRUE(boxes.calls.empty());
        tones().Synth_Name = "Alpha Juno";
        Synth_Select();
        Tone_New();
    }

    // Every control where its rule puts it for the byte in Juno_Data, its cap on its slot.
    void expect_in_slots() {
        Editor_Juno& w = form<Editor_Juno>();
        for (const Editor_Juno::Param_Control& row : w.parameter_table()) {
            const juno::Control& c = *row.rule;
            SCOPED_TRACE(c.name);
            const int v = tones().Juno_Data[c.p];
            EXPECT_EQ(row.control->geometry(), QRect(c.left, juno::top(c, v), 16, 16))
                << "byte " << v;
            const Art_Slot& g = groove_of(c.name);
            // A 16-pixel cap at left L has its QRect centre at L + 7; the extra pixel makes it L +
            // 8, the column the groove is drawn in.
            const QPoint centre = row.control->geometry().center() + QPoint(1, 1);
            EXPECT_EQ(centre.x(), g.x);
            EXPECT_GE(centre.y(), g.top);
            EXPECT_LE(centre.y(), g.bottom);
        }
    }

    // The panel as shown, saved in the build folder; every cap shows where its control stands,
    // in its normal or highlighted look.
    void render(const QString& name, int ppi) {
        Editor_Juno& w = form<Editor_Juno>();
        const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), QSize(528, 456));
        const QString path = QDir(QCoreApplication::applicationDirPath() + "/..")
                                 .absoluteFilePath(QString("juno_%1_%2ppi.png").arg(name).arg(ppi));
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
        for (const Editor_Juno::Param_Control& row : w.parameter_table()) {
            SCOPED_TRACE(row.rule->name);
            const QImage seen = shot.copy(row.control->geometry());
            // Levers are compared with Buttons pictures 0 and 1 and sliders with 6 and 7, each
            // pair being the normal and the highlighted cap.
            const int n = row.rule->kind == juno::Kind::Lever ? 0 : 6;
            const QImage normal = Buttons(n).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage lit = Buttons(n + 1).toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(seen == normal || seen == lit);
        }
        EXPECT_EQ(w.Tone_Name->text(), tones().Tone_Name_Text);
    }
};

TEST_F(Juno_Render, EveryToneShowsEveryControlInItsSlot) {
    for (int ppi : {96, 120}) {
        SCOPED_TRACE(ppi);
        // Each pass builds a fresh window at the given ppi, so the second pass does not inherit
        // the first one's layout.
        destroy_window();
        start_with_font(ppi);
        EXPECT_EQ(form<Editor_Juno>().Tone_Name->font().family(), "JX8P");
        expect_in_slots();
        render("new_tone", ppi);

        // The fixture sysex must load and show its tone name, and the panel is then checked again
        // for the loaded bytes.
        SYX_Load(QStringLiteral(POLVANE_FIXTURES "/juno-brass.syx"), "Open");
        EXPECT_EQ(form<Editor_Juno>().Tone_Name->text(), "BRASS-1");
        expect_in_slots();
        render("loaded_tone", ppi);

        // Zeroes only each control's own byte, then redraws the panel from Juno_Data.
        for (const juno::Control& c : juno::controls())
            tones().Juno_Data[c.p] = 0;
        Juno_Update_Panel();
        expect_in_slots();
        render("all_0", ppi);

        for (const juno::Control& c : juno::controls())
            tones().Juno_Data[c.p] = static_cast<uint8_t>(c.maximum);
        Juno_Update_Panel();
        expect_in_slots();
        render("all_maximum", ppi);
    }
}

TEST_F(Juno_Render, TheEnvelopeGraphShowsOverTheFilterRow) {
    start_with_font(96);
    SYX_Load(QStringLiteral(POLVANE_FIXTURES "/juno-brass.syx"), "Open");
    Editor_Juno& w = form<Editor_Juno>();
    // Parameter 26 is ENV_T1; setting it must leave the envelope picture showing.
    w.Set_Param(26, 30);
    ASSERT_FALSE(w.PictureEnv->isHidden());
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.save(QDir(QCoreApplication::applicationDirPath() + "/..")
                  .absoluteFilePath("juno_envelope_96ppi.png"));
    // Black at 200, 200 shows the picture lies over the filter sliders rather than under them.
    EXPECT_EQ(shot.pixelColor(200, 200), QColor(Qt::black)) << "over the filter sliders";
    // Dark green at column 5, row 196, lies on the graph's Y axis.
    EXPECT_EQ(shot.pixelColor(5, 136 + 60), QColor(0, 0x80, 0)) << "its y axis";
}

} // namespace
