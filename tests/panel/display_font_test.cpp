/*
 * Checks the segment display font from end to end. It confirms that the face built by
 * segment_font::Build_Font matches the JX8P.FNT copied beside the program, and that its TrueType
 * table directory and checksums hold. It checks that Qt loads it as family JX8P with one
 * fixed-width glyph per printable ASCII character, and that the builder's contours are clockwise
 * and stay inside the cell. Fixture tests then start the app with a file in its folder and check
 * both tone name boxes, the font database and the message boxes, at start and after unload. The
 * helpers read big-endian fields and sum 32-bit words the way the format does.
 */
#include "editors/editor_juno_window.h"
#include "editors/editor_window.h"
#include "panel/panel_state.h"
#include "panel/segment_font.h"
#include "tests/support/app_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainterPath>
#include <QRawFont>

#include <gtest/gtest.h>

namespace {

// Copies the builder's byte vector into a QByteArray so it can be compared with file contents and
// handed to Qt.
QByteArray built_font() {
    const auto bytes = segment_font::Build_Font("JX8P");
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

// Reads four bytes as one big-endian word, most significant first: bytes 00 01 00 00 give
// 0x00010000; at+3 must lie inside b.
uint32_t be32(const QByteArray& b, int at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

uint16_t be16(const QByteArray& b, int at) {
    return static_cast<uint16_t>((static_cast<uint8_t>(b[at]) << 8) |
                                 static_cast<uint8_t>(b[at + 1]));
}

// Sums len bytes from from as big-endian 32-bit words, letting the total wrap modulo 2^32; a short
// tail is padded with zeros, so bytes 01 02 03 04 05 06 sum to 0x01020304 + 0x05060000.
uint32_t checksum(const QByteArray& b, int from, int len) {
    uint32_t sum = 0;
    for (int i = 0; i < len; i += 4) {
        uint32_t word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < len ? static_cast<uint8_t>(b[from + i + k]) : 0u);
        sum += word;
    }
    return sum;
}

// Turns a glyph's outline points, each rounded to one decimal, into text, so two characters give
// the same key exactly when drawn the same; an unmapped character gives an empty key.
QString glyph_outline_key(const QRawFont& font, QChar c) {
    const auto glyphs = font.glyphIndexesForString(QString(c));
    if (glyphs.isEmpty())
        return {};
    const QPainterPath path = font.pathForGlyph(glyphs[0]);
    QString key;
    for (int i = 0; i < path.elementCount(); ++i)
        key += QString("%1,%2 ")
                   .arg(path.elementAt(i).x, 0, 'f', 1)
                   .arg(path.elementAt(i).y, 0, 'f', 1);
    return key;
}

} // namespace

// Fails when the copy written beside the test binary is stale against the current builder.
TEST(DisplayFontFile, TheBuildPutsTheCurrentFaceBesideTheProgram) {
    QFile file(QCoreApplication::applicationDirPath() + "/JX8P.FNT");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_EQ(file.readAll(), built_font());
}

// Windows refuses a TrueType file whose checksums are wrong, even where FreeType does not mind.
TEST(DisplayFontFile, EveryTableAndTheWholeFileCarryValidChecksums) {
    const QByteArray font = built_font();
    // Tables start on 4-byte boundaries and are padded, so the whole file is a multiple of four.
    ASSERT_EQ(font.size() % 4, 0);
    // numTables sits at byte 4; table records start at byte 12, 16 bytes each: tag, checksum,
    // offset, length.
    const int tables = be16(font, 4);
    ASSERT_GE(tables, 9);
    QStringList tags;
    for (int i = 0; i < tables; ++i) {
        const int rec = 12 + 16 * i;
        const QString tag = QString::fromLatin1(font.mid(rec, 4));
        tags << tag;
        const uint32_t sum = be32(font, rec + 4), offset = be32(font, rec + 8),
                       length = be32(font, rec + 12);
        SCOPED_TRACE(tag.toStdString());
        ASSERT_EQ(offset % 4, 0u);
        ASSERT_LE(offset + length, static_cast<uint32_t>(font.size()));
        if (tag == "head") {
            // The head checksum counts its checkSumAdjustment field, bytes 8 to 11, as zero,
            // because that field is filled in afterwards from the whole-file sum.
            QByteArray head = font.mid(static_cast<int>(offset), static_cast<int>(length));
            head.replace(8, 4, QByteArray(4, '\0'));
            EXPECT_EQ(checksum(head, 0, head.size()), sum);
        } else {
            EXPECT_EQ(checksum(font, static_cast<int>(offset), static_cast<int>(length)), sum);
        }
    }
    for (const char* required :
         {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name", "post"})
        EXPECT_TRUE(tags.contains(required)) << required;
    // The format wants records in ascending tag order; for these ASCII tags QString order is byte
    // order.
    EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end()));
    // Once checkSumAdjustment is set, the whole file must sum to this fixed TrueType value.
    EXPECT_EQ(checksum(font, 0, font.size()), 0xB1B0AFBAu);
}

TEST(DisplayFontFile, LoadsAsTheFaceJX8PWithAnEvenGlyphForEveryPrintableCharacter) {
    const QByteArray data = built_font();
    const int id = QFontDatabase::addApplicationFontFromData(data);
    ASSERT_GE(id, 0);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"JX8P"});
    QFontDatabase::removeApplicationFont(id);

    // At 100 pixels the test can read indexes, advances and paths directly; the advance of 60
    // below is measured at this size.
    const QRawFont raw(data, 100);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), "JX8P");
    QStringList digits, letters;
    for (char16_t c = 32; c <= 126; ++c) {
        SCOPED_TRACE(static_cast<int>(c));
        const auto glyphs = raw.glyphIndexesForString(QString(QChar(c)));
        ASSERT_EQ(glyphs.size(), 1);
        // Glyph 0 is the missing-glyph slot, so a nonzero index means the character is really
        // mapped.
        EXPECT_NE(glyphs[0], 0u);
        // A display face: every character takes the same width, so values line up.
        EXPECT_NEAR(raw.advancesForGlyphIndexes(glyphs)[0].x(), 60.0, 0.1);
        const bool blank = c == ' ';
        EXPECT_EQ(raw.pathForGlyph(glyphs[0]).isEmpty(), blank);
        // Lower case must reuse the capital's outline; c - 32 is the matching capital.
        if (c >= 'a' && c <= 'z')
            EXPECT_EQ(glyph_outline_key(raw, QChar(c)), glyph_outline_key(raw, QChar(c - 32)));
        if (c >= '0' && c <= '9')
            digits << glyph_outline_key(raw, QChar(c));
        if (c >= 'A' && c <= 'Z')
            letters << glyph_outline_key(raw, QChar(c));
    }
    // Every digit and every letter can be told from the others of its kind.
    EXPECT_EQ(QSet<QString>(digits.begin(), digits.end()).size(), 10);
    EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), 26);
}

TEST(DisplayFontFile, SegmentsAreClockwiseAndStayInsideTheCell) {
    for (char32_t c = segment_font::First_Char; c <= segment_font::Last_Char; ++c) {
        SCOPED_TRACE(static_cast<int>(c));
        for (const auto& contour : segment_font::Glyph_Outline(c)) {
            long long area2 = 0;
            for (size_t i = 0; i < contour.size(); ++i) {
                const auto& a = contour[i];
                const auto& b = contour[(i + 1) % contour.size()];
                // Shoelace term: the sum is twice the signed area. The square
                // (0,0),(0,1),(1,1),(1,0) gives -2, clockwise with y up.
                area2 += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
                EXPECT_GE(a.x, 0);
                EXPECT_LE(a.x, segment_font::Advance);
                EXPECT_GE(a.y, 0);
                EXPECT_LE(a.y, segment_font::Ascender);
            }
            EXPECT_LT(area2, 0); // clockwise with y up
        }
    }
}

using Display_Font = App_Fixture;

// The fixture starts the program from folder, so this copy is what it finds.
TEST_F(Display_Font, BesideTheProgramItDressesBothNameBoxesAndIsRemovedAtExit) {
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/JX8P.FNT",
                            folder.path() + "/JX8P.FNT"));
    start();
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_TRUE(panel().Font_Loaded);
    for (QLineEdit* box : {form<Editor>().Tone_Name, form<Editor_Juno>().Tone_Name}) {
        EXPECT_EQ(box->font().family(), "JX8P");
        // QFontInfo reports the face Qt actually resolved, catching a family name that is set
        // while another face is drawn.
        EXPECT_EQ(QFontInfo(box->font()).family(), "JX8P");
        // Only the face changes: the box keeps its designed size and weight.
        EXPECT_EQ(box->font().pixelSize(), 11);
        EXPECT_TRUE(box->font().bold());
    }
    EXPECT_TRUE(QFontDatabase::families().contains("JX8P"));

    // Unloading the main form must clear Font_Loaded and take JX8P out of the font database, again
    // without any message box.
    polvane().MDIForm_Unload();
    EXPECT_FALSE(panel().Font_Loaded);
    EXPECT_FALSE(QFontDatabase::families().contains("JX8P"));
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(Display_Font, AFileThatIsNoFontIsReportedAndTheBoxesKeepTheirFont) {
    QFile junk(folder.path() + "/JX8P.FNT");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a font at all");
    junk.close();
    start();
    // A failed load shows exactly one error box, with style 16, and the program keeps running.
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith("Error: Could not load font "));
    EXPECT_EQ(boxes.calls[0].style, 16);
    EXPECT_FALSE(panel().Font_Loaded);
    EXPECT_NE(form<Editor>().Tone_Name->font().family(), "JX8P");
    EXPECT_FALSE(polvane().is_unloaded());
    polvane().MDIForm_Unload();
    EXPECT_EQ(boxes.calls.size(), 1u); // nothing to remove, nothing to report
}
