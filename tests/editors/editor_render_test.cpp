// Renders the JX-8P editor as the program shows it, checks where every control stands and
// leaves PNG pictures of it in the build folder for anyone to look at.
#include "core/tone_store.h"
#include "editors/editor_layout.h"
#include "editors/editor_window.h"
#include "panel/picture_store.h"
#include "platform/pic_box.h"
#include "tests/editors/editor_panel_table.h"
#include "tests/support/app_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>

#include <algorithm>
#include <map>

namespace {

// Pointer offsets from the knob centre (Left - 12, Top - 10), by display value.
QPoint coarse_offset(int semitones) {
    // The map has one entry for each whole semitone from -12 to 12, and `at` throws
    // `std::out_of_range` for any other key, so a `semitones` result outside that range stops the
    // test rather than placing the pointer at a made-up spot.
    static const std::map<int, QPoint> table = {
        {-12, {-3, 4}}, {-11, {-4, 3}}, {-10, {-4, 2}}, {-9, {-5, 2}},  {-8, {-5, 1}},
        {-7, {-5, -1}}, {-6, {-5, -2}}, {-5, {-4, -2}}, {-4, {-4, -3}}, {-3, {-3, -4}},
        {-2, {-2, -5}}, {-1, {-1, -5}}, {0, {0, -5}},   {1, {1, -5}},   {2, {2, -5}},
        {3, {3, -4}},   {4, {4, -3}},   {5, {4, -2}},   {6, {5, -2}},   {7, {5, -1}},
        {8, {5, 1}},    {9, {5, 2}},    {10, {4, 3}},   {11, {4, 3}},   {12, {3, 4}}};
    return table.at(semitones);
}

// Walks the bands in order and returns the offset of the first band whose closed range holds the
// value. Values outside -50..50 fall through to a zero offset. For example, `fine(63)` is 0, which
// lands in the -1..1 band and gives (0, -5).
QPoint fine_offset(int value) {
    struct Band {
        int from, to;
        QPoint offset;
    };
    static const Band bands[] = {
        {-50, -46, {-3, 4}},  {-45, -45, {-4, 4}},  {-44, -41, {-4, 3}},  {-40, -39, {-4, 2}},
        {-38, -36, {-5, 2}},  {-35, -32, {-5, 1}},  {-31, -29, {-5, 0}},  {-28, -25, {-5, -1}},
        {-24, -22, {-5, -2}}, {-21, -20, {-4, -2}}, {-19, -16, {-4, -3}}, {-15, -15, {-4, -4}},
        {-14, -10, {-3, -4}}, {-9, -9, {-2, -4}},   {-8, -6, {-2, -5}},   {-5, -2, {-1, -5}},
        {-1, 1, {0, -5}},     {2, 5, {1, -5}},      {6, 8, {2, -5}},      {9, 10, {2, -4}},
        {11, 14, {3, -4}},    {15, 15, {4, -4}},    {16, 19, {4, -3}},    {20, 21, {4, -2}},
        {22, 24, {5, -2}},    {25, 28, {5, -1}},    {29, 31, {5, 0}},     {32, 35, {5, 1}},
        {36, 38, {5, 2}},     {39, 39, {4, 2}},     {40, 44, {4, 3}},     {45, 45, {4, 4}},
        {46, 50, {3, 4}}};
    for (const Band& b : bands)
        if (value >= b.from && value <= b.to)
            return b.offset;
    return {};
}

// The display values of the tune bytes, by their bands.
int semitones(int v) {
    // These are the lowest byte of each of the 25 semitone bands, in rising order. The loop keeps
    // the last band whose low is at or below `v`. For 60, entries up to 56 (index 12) qualify and
    // 72 does not, so the result is 0; any byte of 120 or more gives 12.
    static const int lows[] = {0,  8,  12, 16, 20, 24, 32, 36,  40,  44,  48,  52, 56,
                               72, 76, 80, 84, 88, 92, 96, 104, 108, 112, 116, 120};
    int s = -12;
    for (int i = 0; i < 25; ++i)
        if (v >= lows[i])
            s = i - 12;
    return s;
}

// The table is indexed directly by the byte, so `v` must be within 0..127. Byte 0 shows -50, byte
// 63 shows 0 and byte 127 shows 50.
int fine(int v) {
    static const int values[128] = {
        -50, -49, -48, -47, -46, -46, -45, -44, -43, -43, -42, -41, -40, -39, -39, -38,
        -37, -36, -35, -35, -34, -33, -32, -31, -31, -30, -29, -28, -28, -27, -26, -25,
        -24, -24, -23, -22, -21, -20, -20, -19, -18, -17, -17, -16, -15, -14, -14, -13,
        -12, -11, -10, -10, -9,  -8,  -7,  -6,  -6,  -5,  -4,  -3,  -3,  -2,  -1,  0,
        0,   1,   2,   3,   3,   4,   5,   6,   6,   7,   8,   9,   10,  10,  11,  12,
        13,  14,  14,  15,  16,  17,  17,  18,  19,  20,  20,  21,  22,  23,  24,  24,
        25,  26,  27,  28,  28,  29,  30,  31,  31,  32,  33,  34,  35,  35,  36,  37,
        38,  39,  39,  40,  41,  42,  43,  43,  44,  45,  46,  46,  47,  48,  49,  50};
    return values[v];
}

// Only the first 67 bytes of the bank are read. A file that fails to open gives an empty array,
// and the caller's size check then stops the test.
QByteArray first_factory_tone() {
    QFile f(QStringLiteral(POLVANE_FIXTURES "/jx8p-factory-bank.syx"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(67);
}

class Editor_Render : public App_Fixture {
  protected:
    void start_with_font(int ppi = 96) {
        // `QFile::copy` refuses to overwrite an existing file, so any copy left from an earlier
        // run is removed first.
        QFile::remove(folder.path() + "/JX8P.FNT");
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/JX8P.FNT",
                                folder.path() + "/JX8P.FNT"));
        start(ppi);
        // The fixture's `boxes` record must still be empty after start-up; otherwise the editor
        // would be drawn over whatever `start` reported.
        ASSERT_TRUE(boxes.calls.empty());
        Editor_Show_Controls();
    }

    // Every control where the design puts it for the bytes in Tone_Data.
    void expect_positions() {
        Editor& e = form<Editor>();
        const uint8_t* t = tones().Tone_Data;
        // Each panel row names a 16x16 cap whose top comes from `top_for` applied to that row's
        // own byte. A miss here therefore points at either the cap's placement or the row table.
        for (const Panel_Row& r : panel_rows()) {
            SCOPED_TRACE(r.name);
            auto* c = e.findChild<Pic_Box*>(r.name);
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->Visible());
            EXPECT_EQ(QRect(c->Left(), c->Top(), c->Width(), c->Height()),
                      QRect(r.left, r.top_for(t[r.p]), 16, 16))
                << "byte " << int(t[r.p]);
        }
        for (const Fixed_Control& f : fixed_controls()) {
            SCOPED_TRACE(f.name);
            QWidget* w = e.findChild<QWidget*>(f.name);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->geometry(), f.shown);
        }
        struct Knob {
            Pic_Box* pointer;
            QPoint offset;
        };
        // The three pointers are checked against the same byte-to-display-to-offset chain the
        // tables above encode. With `t[13]` = 60, the chain gives semitone 0, offset (0, -5), so
        // the pointer sits at (12, 5).
        for (const Knob& k : {Knob{e.DCO1_Tune_Knopf, coarse_offset(semitones(t[13]))},
                              Knob{e.DCO2_Tune_Knopf, coarse_offset(semitones(t[19]))},
                              Knob{e.DCO2_FTune_Knopf, fine_offset(fine(t[20]))}}) {
            SCOPED_TRACE(k.pointer->Name().toStdString());
            EXPECT_EQ(QPoint(k.pointer->Left(), k.pointer->Top()), QPoint(12, 10) + k.offset);
            EXPECT_EQ(k.pointer->size(), QSize(4, 4));
        }
    }

    // The picture as shown, saved beside the test program's folder; every cap shows on it
    // where its control stands, in its normal or highlighted look.
    void render(const QString& file) {
        Editor& e = form<Editor>();
        // Converting to RGB32 puts the grab in the same format as the button pictures below, so
        // `==` compares pixels only.
        const QImage shot = e.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), QSize(528, 456));
        const QString path =
            QDir(QCoreApplication::applicationDirPath() + "/..").absoluteFilePath(file);
        // The file goes one folder above the test binary. A failed save stops `render` here, and
        // the helper returns without checking the caps.
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
        for (const Panel_Row& r : panel_rows()) {
            SCOPED_TRACE(r.name);
            auto* c = e.findChild<Pic_Box*>(r.name);
            const QImage seen = shot.copy(c->geometry());
            // The tag picks a pair of pictures: "bl" uses 0 and 1, "br" uses 2 and 3, and every
            // other tag uses 6 and 7. The second of each pair is the highlighted look that the
            // blinker may be showing when the grab is taken.
            const int n = c->Tag == "bl" ? 0 : c->Tag == "br" ? 2 : 6;
            const QImage normal = Buttons(n).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage lit = Buttons(n + 1).toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(seen == normal || seen == lit);
        }
    }
};

} // namespace

TEST_F(Editor_Render, TheNewToneShowsEveryControlInPlace) {
    // The window is torn down and started again for each density, so the 96 ppi pass does not
    // inherit anything laid out at 120 ppi.
    for (int ppi : {120, 96}) {
        SCOPED_TRACE(ppi);
        destroy_window();
        start_with_font(ppi);
        expect_positions();
        EXPECT_EQ(form<Editor>().Tone_Name->text(), tones().Tone_Name_Text);
        EXPECT_EQ(form<Editor>().Tone_Name->font().family(), "JX8P");
        render(QString("editor_new_tone_%1ppi.png").arg(ppi));
    }
}

TEST_F(Editor_Render, AFactoryToneShowsEveryControlInPlace) {
    const QByteArray tone = first_factory_tone();
    ASSERT_EQ(tone.size(), 67);
    start_with_font();
    // Bytes 7..65 of the file are the 59 tone bytes. Each one is clamped to 127 so that no value
    // outside a control's range reaches the layout.
    for (int i = 0; i < 59; ++i)
        tones().Tone_Data[i] = std::min<uint8_t>(static_cast<uint8_t>(tone[7 + i]), 127);
    Editor_Redraw();
    EXPECT_EQ(form<Editor>().Tone_Name->text(), "PIANO 1");
    expect_positions();
    render("editor_factory_tone.png");
}

// The far ends of every control's travel, so a slot too short for its control shows.
TEST_F(Editor_Render, BytesAtTheEndsOfTheRangeStayOnThePanel) {
    start_with_font();
    for (uint8_t v : {uint8_t(0), uint8_t(127)}) {
        SCOPED_TRACE(int(v));
        // Only bytes from index 11 onwards are overwritten; the bytes below index 11 keep their
        // new-tone values in both passes.
        std::fill(std::begin(tones().Tone_Data) + 11, std::end(tones().Tone_Data), v);
        Editor_Redraw();
        expect_positions();
        render(QString("editor_all_%1.png").arg(v));
    }
}
