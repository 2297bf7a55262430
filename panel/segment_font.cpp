/*
 * Draws a sixteen-segment display face as polygons and packs them into a complete TrueType file in
 * memory. Segment_Table lists the segment names each character lights; Glyph_Outline splits that
 * list, fetches each polygon from Segment and orients it clockwise. Build_Font puts a full-cell
 * .notdef first, then one glyph per character 32..126, and encodes each glyph with Glyf_Entry. It
 * builds the other tables with Writer, then writes the directory, the per-table checksums and,
 * last, the head checksum adjustment, which needs every other byte in place.
 */
#include "panel/segment_font.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace segment_font {
namespace {

// Character cell in font units: the lit segments stay inside X0..X1 and 0..Top.
constexpr int X0 = 70;
constexpr int X1 = 530;
constexpr int Top = 700;
constexpr int T = 76;   // stroke
constexpr int Gap = 14; // dark gap between neighbouring segments
// These are the centre lines of the outer strokes and of the middle row and column: L 108, R 492,
// YT 662, YB 38, YM 350, XC 300.
constexpr int L = X0 + T / 2;
constexpr int R = X1 - T / 2;
constexpr int YT = Top - T / 2;
constexpr int YB = T / 2;
constexpr int YM = (YT + YB) / 2;
constexpr int XC = (L + R) / 2;

// A flat hexagon pointed at both ends, T thick and centred on y, with each end pulled in by Gap:
// Horizontal(L, XC, YT) runs over x 122..286 and y 624..700.
Contour Horizontal(int xa, int xb, int y) {
    const int h = T / 2;
    return {{xa + Gap, y}, {xa + Gap + h, y + h}, {xb - Gap - h, y + h},
            {xb - Gap, y}, {xb - Gap - h, y - h}, {xa + Gap + h, y - h}};
}

// The same hexagon standing upright on x; Vertical(L, YB, YM) spans y 52..336.
Contour Vertical(int x, int ya, int yb) {
    const int h = T / 2;
    return {{x, ya + Gap}, {x - h, ya + Gap + h}, {x - h, yb - Gap - h},
            {x, yb - Gap}, {x + h, yb - Gap - h}, {x + h, ya + Gap + h}};
}

// A slanted bar between the inner corners of one quarter of the cell.
Contour Diagonal(int x_outer, int y_outer, int x_inner, int y_inner) {
    const int h = T / 2;
    const int sx = x_inner > x_outer ? 1 : -1;
    const int sy = y_inner > y_outer ? 1 : -1;
    // Both ends move inward along each axis by half a stroke plus the gap, and the bar becomes a
    // parallelogram 57 wide in x: Diagonal(L, YT, XC, YM) gives (160,610), (217,610), (248,402),
    // (191,402).
    const int xo = x_outer + sx * (h + Gap);
    const int yo = y_outer + sy * (h + Gap);
    const int xi = x_inner - sx * (h + Gap);
    const int yi = y_inner - sy * (h + Gap);
    const int w = T * 3 / 4;
    return {{xo, yo}, {xo + sx * w, yo}, {xi, yi}, {xi - sx * w, yi}};
}

// A T by T square centred on cx with its bottom at y0, so DOT, COLLO and COLHI start at heights 0,
// 170 and 450.
Contour Square(int cx, int y0) {
    const int h = T / 2;
    return {{cx - h, y0}, {cx - h, y0 + T}, {cx + h, y0 + T}, {cx + h, y0}};
}

Contour Segment(const std::string& name) {
    // The map is built once, on the first call; at() throws std::out_of_range for a name that is
    // not in it.
    static const std::map<std::string, Contour> segments = {
        {"T1", Horizontal(L, XC, YT)},    {"T2", Horizontal(XC, R, YT)},
        {"M1", Horizontal(L, XC, YM)},    {"M2", Horizontal(XC, R, YM)},
        {"B1", Horizontal(L, XC, YB)},    {"B2", Horizontal(XC, R, YB)},
        {"UL", Vertical(L, YM, YT)},      {"UR", Vertical(R, YM, YT)},
        {"LL", Vertical(L, YB, YM)},      {"LR", Vertical(R, YB, YM)},
        {"UC", Vertical(XC, YM, YT)},     {"LC", Vertical(XC, YB, YM)},
        {"DUL", Diagonal(L, YT, XC, YM)}, {"DUR", Diagonal(R, YT, XC, YM)},
        {"DLL", Diagonal(L, YB, XC, YM)}, {"DLR", Diagonal(R, YB, XC, YM)},
        {"DOT", Square(XC, 0)},           {"COLLO", Square(XC, 170)},
        {"COLHI", Square(XC, 450)},
    };
    return segments.at(name);
}

const std::map<char32_t, std::string>& Segment_Table() {
    // Each character maps to the space-separated segment names it lights, and space maps to none.
    // Lowercase letters are absent because Glyph_Outline folds them to uppercase first.
    static const std::map<char32_t, std::string> table = {
        {'0', "T1 T2 UR LR B1 B2 LL UL DUR DLL"},
        {'1', "UR LR"},
        {'2', "T1 T2 UR M1 M2 LL B1 B2"},
        {'3', "T1 T2 UR M1 M2 LR B1 B2"},
        {'4', "UL M1 M2 UR LR"},
        {'5', "T1 T2 UL M1 M2 LR B1 B2"},
        {'6', "T1 T2 UL LL B1 B2 LR M1 M2"},
        {'7', "T1 T2 UR LR"},
        {'8', "T1 T2 UR LR B1 B2 LL UL M1 M2"},
        {'9', "T1 T2 UL UR M1 M2 LR B1 B2"},
        {'A', "T1 T2 UL UR M1 M2 LL LR"},
        {'B', "T1 T2 UR LR B1 B2 UC LC M2"},
        {'C', "T1 T2 UL LL B1 B2"},
        {'D', "T1 T2 UR LR B1 B2 UC LC"},
        {'E', "T1 T2 UL LL B1 B2 M1"},
        {'F', "T1 T2 UL LL M1"},
        {'G', "T1 T2 UL LL B1 B2 LR M2"},
        {'H', "UL LL UR LR M1 M2"},
        {'I', "T1 T2 UC LC B1 B2"},
        {'J', "UR LR B1 B2 LL"},
        {'K', "UL LL M1 DUR DLR"},
        {'L', "UL LL B1 B2"},
        {'M', "UL LL UR LR DUL DUR"},
        {'N', "UL LL UR LR DUL DLR"},
        {'O', "T1 T2 UR LR B1 B2 LL UL"},
        {'P', "T1 T2 UL UR M1 M2 LL"},
        {'Q', "T1 T2 UR LR B1 B2 LL UL DLR"},
        {'R', "T1 T2 UL UR M1 M2 LL DLR"},
        {'S', "T1 T2 UL M1 M2 LR B1 B2"},
        {'T', "T1 T2 UC LC"},
        {'U', "UL LL UR LR B1 B2"},
        {'V', "UL LL DLL DUR"},
        {'W', "UL LL UR LR DLL DLR"},
        {'X', "DUL DUR DLL DLR"},
        {'Y', "DUL DUR LC"},
        {'Z', "T1 T2 DUR DLL B1 B2"},
        {' ', ""},
        {'-', "M1 M2"},
        {'+', "M1 M2 UC LC"},
        {'*', "M1 M2 UC LC DUL DUR DLL DLR"},
        {'/', "DUR DLL"},
        {'\\', "DUL DLR"},
        {'_', "B1 B2"},
        {'=', "M1 M2 B1 B2"},
        {'.', "DOT"},
        {',', "DLL"},
        {':', "COLLO COLHI"},
        {';', "COLHI DLL"},
        {'!', "UC DOT"},
        {'?', "T1 T2 UR M2 LC"},
        {'"', "UL UC"},
        {'\'', "UC"},
        {'`', "DUL"},
        {'(', "DUR DLR"},
        {')', "DUL DLL"},
        {'<', "DUR DLR"},
        {'>', "DUL DLL"},
        {'[', "T2 UC LC B2"},
        {']', "T1 UC LC B1"},
        {'{', "T2 UC LC B2 M1"},
        {'}', "T1 UC LC B1 M2"},
        {'|', "UC LC"},
        {'#', "UC LC UR LR M1 M2 B1 B2"},
        {'$', "T1 T2 UL M1 M2 LR B1 B2 UC LC"},
        {'%', "T1 UL UC M1 DUR DLL M2 LC LR B2"},
        {'&', "T1 UL UC M1 LL B1 B2 DLR DUR"},
        {'@', "T1 T2 UL UR LL B1 B2 UC M2"},
        {'^', "DLL DLR"},
        {'~', "UL T1 UC"},
    };
    return table;
}

// TrueType wants outer contours clockwise with y up.
void Make_Clockwise(Contour& c) {
    // This is twice the signed shoelace area; with y up, a positive sum means counter-clockwise,
    // so the points are reversed. Square(300, 0) sums to -11552 and stays as it is.
    long long area2 = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const Point& a = c[i];
        const Point& b = c[(i + 1) % c.size()];
        area2 += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    if (area2 > 0)
        std::reverse(c.begin(), c.end());
}

// Appends fields big-endian, the byte order TrueType uses; put32 overwrites a four-byte field that
// has already been written.
class Writer {
  public:
    std::vector<std::uint8_t> bytes;
    void u8(unsigned v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v) {
        u8(v >> 8);
        u8(v);
    }
    void s16(int v) { u16(static_cast<unsigned>(v) & 0xFFFF); }
    void u32(std::uint32_t v) {
        u16(v >> 16);
        u16(v & 0xFFFF);
    }
    void tag(const char* t) {
        for (int i = 0; i < 4; ++i)
            u8(static_cast<unsigned char>(t[i]));
    }
    void zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
    void pad4() {
        while (bytes.size() % 4)
            u8(0);
    }
    void put32(size_t at, std::uint32_t v) {
        bytes[at] = static_cast<std::uint8_t>(v >> 24);
        bytes[at + 1] = static_cast<std::uint8_t>(v >> 16);
        bytes[at + 2] = static_cast<std::uint8_t>(v >> 8);
        bytes[at + 3] = static_cast<std::uint8_t>(v);
    }
};

// Adds big-endian 32-bit words, wrapping modulo 2^32; a tail shorter than four bytes is
// zero-filled, so bytes 01 02 03 count as 0x01020300.
std::uint32_t Checksum(const std::vector<std::uint8_t>& b, size_t from, size_t len) {
    std::uint32_t sum = 0;
    for (size_t i = 0; i < (len + 3) / 4; ++i) {
        std::uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k) {
            const size_t at = from + i * 4 + k;
            word = (word << 8) | (at < from + len ? b[at] : 0);
        }
        sum += word;
    }
    return sum;
}

struct Bounds {
    int x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

Bounds Box(const std::vector<Contour>& contours) {
    Bounds b{32767, 32767, -32768, -32768};
    for (const auto& c : contours)
        for (const auto& p : c) {
            b.x_min = std::min(b.x_min, p.x);
            b.y_min = std::min(b.y_min, p.y);
            b.x_max = std::max(b.x_max, p.x);
            b.y_max = std::max(b.y_max, p.y);
        }
    // Without this check an empty list would return the sentinels, so it gives all zeros instead.
    return contours.empty() ? Bounds{} : b;
}

// Follows the simple-glyph layout: contour count, bounding box, the last-point index of each
// contour, the instruction length, one flag per point, all x deltas, then all y deltas.
std::vector<std::uint8_t> Glyf_Entry(const std::vector<Contour>& contours) {
    Writer w;
    // A blank glyph has no bytes, so its two loca offsets are equal.
    if (contours.empty())
        return w.bytes;
    const Bounds b = Box(contours);
    w.s16(static_cast<int>(contours.size()));
    w.s16(b.x_min);
    w.s16(b.y_min);
    w.s16(b.x_max);
    w.s16(b.y_max);
    int last = -1;
    for (const auto& c : contours) {
        // This is the running index of each contour's last point: two six-point contours give 5
        // and 11.
        last += static_cast<int>(c.size());
        w.u16(static_cast<unsigned>(last));
    }
    w.u16(0); // no instructions
    for (const auto& c : contours)
        for (size_t i = 0; i < c.size(); ++i)
            w.u8(0x01); // on-curve point, both coordinates as 16-bit deltas
    // Each delta runs from the previous point across all contours, starting at the origin; prev.y
    // is still 0 when the y pass begins.
    Point prev{0, 0};
    for (const auto& c : contours)
        for (const auto& p : c) {
            w.s16(p.x - prev.x);
            prev.x = p.x;
        }
    for (const auto& c : contours)
        for (const auto& p : c) {
            w.s16(p.y - prev.y);
            prev.y = p.y;
        }
    w.pad4();
    return w.bytes;
}

// Writes every name twice, as Macintosh Roman (1, 0, 0) and as Windows Unicode BMP (3, 1, 0x409).
// Both sets point into one string store that follows the records.
std::vector<std::uint8_t> Name_Table(const std::string& family) {
    const std::vector<std::pair<int, std::string>> names = {
        {1, family}, {2, "Regular"},     {3, "Polvane " + family + " Regular"},
        {4, family}, {5, "Version 1.0"}, {6, family}};
    Writer strings;
    Writer w;
    const unsigned count = static_cast<unsigned>(names.size() * 2);
    w.u16(0);
    w.u16(count);
    // The strings start after the 6-byte header and the 12-byte records, at 150 for the 12 records
    // here.
    w.u16(6 + 12 * count);
    // Macintosh Roman records first, then Windows Unicode ones, as the table must be sorted.
    for (const auto& [id, text] : names) {
        w.u16(1);
        w.u16(0);
        w.u16(0);
        w.u16(static_cast<unsigned>(id));
        w.u16(static_cast<unsigned>(text.size()));
        w.u16(static_cast<unsigned>(strings.bytes.size()));
        for (char ch : text)
            strings.u8(static_cast<unsigned char>(ch));
    }
    for (const auto& [id, text] : names) {
        w.u16(3);
        w.u16(1);
        w.u16(0x409);
        w.u16(static_cast<unsigned>(id));
        w.u16(static_cast<unsigned>(text.size() * 2));
        w.u16(static_cast<unsigned>(strings.bytes.size()));
        for (char ch : text)
            strings.u16(static_cast<unsigned char>(ch));
    }
    w.bytes.insert(w.bytes.end(), strings.bytes.begin(), strings.bytes.end());
    return w.bytes;
}

} // namespace

std::vector<Contour> Glyph_Outline(char32_t c) {
    if (c >= 'a' && c <= 'z')
        c = c - 'a' + 'A'; // a segment display has one case
    const auto& table = Segment_Table();
    const auto it = table.find(c);
    if (it == table.end())
        return {};
    std::vector<Contour> contours;
    std::string name;
    // The loop runs one step past the end so the last name is flushed; repeated spaces yield no
    // empty name.
    for (size_t i = 0; i <= it->second.size(); ++i) {
        if (i == it->second.size() || it->second[i] == ' ') {
            if (!name.empty())
                contours.push_back(Segment(name));
            name.clear();
        } else {
            name += it->second[i];
        }
    }
    for (auto& contour : contours)
        Make_Clockwise(contour);
    return contours;
}

std::vector<std::uint8_t> Build_Font(const std::string& family) {
    // Glyph 0 is .notdef (a full block), then one glyph per character First_Char..Last_Char.
    std::vector<std::vector<Contour>> glyphs;
    // .notdef covers the whole lit area X0..X1 by 0..Top and is already clockwise, so it skips
    // Make_Clockwise.
    glyphs.push_back({{{X0, 0}, {X0, Top}, {X1, Top}, {X1, 0}}});
    // This makes 96 glyphs in all, so character c becomes glyph c - 31, the mapping the cmap delta
    // encodes.
    for (char32_t c = First_Char; c <= Last_Char; ++c)
        glyphs.push_back(Glyph_Outline(c));
    const unsigned num_glyphs = static_cast<unsigned>(glyphs.size());

    Writer glyf, loca;
    unsigned max_points = 0, max_contours = 0;
    Bounds all{32767, 32767, -32768, -32768};
    for (const auto& g : glyphs) {
        // The loca offsets are long: each glyph's start offset, then after the loop the end
        // offset, giving num_glyphs + 1 entries.
        loca.u32(static_cast<std::uint32_t>(glyf.bytes.size()));
        const auto entry = Glyf_Entry(g);
        glyf.bytes.insert(glyf.bytes.end(), entry.begin(), entry.end());
        unsigned points = 0;
        for (const auto& c : g)
            points += static_cast<unsigned>(c.size());
        max_points = std::max(max_points, points);
        max_contours = std::max(max_contours, static_cast<unsigned>(g.size()));
        if (!g.empty()) {
            const Bounds b = Box(g);
            all.x_min = std::min(all.x_min, b.x_min);
            all.y_min = std::min(all.y_min, b.y_min);
            all.x_max = std::max(all.x_max, b.x_max);
            all.y_max = std::max(all.y_max, b.y_max);
        }
    }
    loca.u32(static_cast<std::uint32_t>(glyf.bytes.size()));

    Writer head;
    // The head fields in order are version, font revision, checksum adjustment, magic number,
    // flags, units per em, two dates, font box, style, smallest readable size, direction hint,
    // loca format and glyph data format.
    head.u32(0x00010000);
    head.u32(0x00010000);
    head.u32(0); // checksum adjustment, filled in at the end
    head.u32(0x5F0F3CF5);
    head.u16(0x000B);
    head.u16(Units_Per_Em);
    head.zeros(16); // created, modified
    head.s16(all.x_min);
    head.s16(all.y_min);
    head.s16(all.x_max);
    head.s16(all.y_max);
    head.u16(0);
    head.u16(8);
    head.s16(2);
    head.s16(1); // long loca offsets
    head.s16(0);

    Writer hhea;
    hhea.u32(0x00010000);
    hhea.s16(Ascender);
    hhea.s16(Descender);
    hhea.s16(0);
    hhea.u16(Advance);
    hhea.s16(all.x_min);
    // The smallest right side bearing is 600 - 530 = 70, since every glyph shares one advance.
    hhea.s16(Advance - all.x_max);
    hhea.s16(all.x_max);
    hhea.s16(1);
    hhea.s16(0);
    hhea.s16(0);
    hhea.zeros(8);
    hhea.s16(0);
    hhea.u16(num_glyphs);

    Writer hmtx;
    for (const auto& g : glyphs) {
        hmtx.u16(Advance);
        hmtx.s16(g.empty() ? 0 : Box(g).x_min);
    }

    Writer maxp;
    maxp.u32(0x00010000);
    maxp.u16(num_glyphs);
    maxp.u16(max_points);
    maxp.u16(max_contours);
    maxp.u16(0);
    maxp.u16(0);
    maxp.u16(2);
    maxp.zeros(16);

    Writer os2;
    os2.u16(4);
    os2.s16(Advance);
    os2.u16(400);
    os2.u16(5);
    os2.u16(0); // installable without restriction
    for (int v : {300, 300, 0, 75, 300, 300, 0, 350})
        os2.s16(v);
    os2.s16(50);
    os2.s16(300);
    os2.s16(0);
    os2.zeros(10); // panose
    os2.u32(1);    // Basic Latin
    os2.zeros(12);
    os2.tag("PLVN");
    os2.u16(0x40); // regular
    os2.u16(First_Char);
    os2.u16(Last_Char);
    os2.s16(Ascender);
    os2.s16(Descender);
    os2.s16(0);
    os2.u16(Ascender);
    os2.u16(-Descender);
    os2.u32(1); // Latin 1 code page
    os2.u32(0);
    os2.s16(Top);
    os2.s16(Top);
    os2.u16(0);
    os2.u16(' ');
    os2.u16(1);

    Writer cmap;
    // There is one encoding record, platform 3 encoding 1, whose subtable starts at byte 12, after
    // the 4-byte header and the 8-byte record.
    cmap.u16(0);
    cmap.u16(1);
    cmap.u16(3);
    cmap.u16(1);
    cmap.u32(12);
    // Format 4 with one run of characters mapped by a fixed delta, and the closing segment.
    cmap.u16(4);
    // The length is 32: 14 header bytes, four arrays of two entries and the pad word.
    cmap.u16(32);
    cmap.u16(0);
    cmap.u16(4); // two segments
    cmap.u16(4);
    cmap.u16(1);
    cmap.u16(0);
    cmap.u16(Last_Char);
    cmap.u16(0xFFFF);
    cmap.u16(0);
    cmap.u16(First_Char);
    cmap.u16(0xFFFF);
    // The run 32..126 adds -31, so 'A' (65) becomes glyph 34; the closing segment adds 1, taking
    // 0xFFFF to glyph 0 modulo 65536.
    cmap.s16(1 - static_cast<int>(First_Char));
    cmap.s16(1);
    cmap.u16(0);
    cmap.u16(0);

    Writer post;
    post.u32(0x00030000);
    post.u32(0);
    post.s16(-100);
    post.s16(50);
    post.u32(1); // fixed pitch
    post.zeros(16);

    // The directory must be sorted by tag in byte order, which puts the uppercase OS/2 before the
    // lowercase tags.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> tables = {
        {"OS/2", os2.bytes},  {"cmap", cmap.bytes}, {"glyf", glyf.bytes},
        {"head", head.bytes}, {"hhea", hhea.bytes}, {"hmtx", hmtx.bytes},
        {"loca", loca.bytes}, {"maxp", maxp.bytes}, {"name", Name_Table(family)},
        {"post", post.bytes}};

    Writer font;
    const unsigned n = static_cast<unsigned>(tables.size());
    // This finds the largest power of two not above n: with 10 tables that is power 8 and log2 3,
    // so the search range is 128 and the range shift 32.
    unsigned power = 1, log2 = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log2;
    }
    font.u32(0x00010000);
    font.u16(n);
    font.u16(power * 16);
    font.u16(log2);
    font.u16(n * 16 - power * 16);
    // Table data starts after the 12-byte header and the 16-byte records (172 here), and each
    // table is rounded up to four bytes.
    size_t offset = 12 + 16 * tables.size();
    size_t head_offset = 0;
    for (const auto& [tag, data] : tables) {
        font.tag(tag);
        // Checksums of the unpadded data equal those of the padded copy, since Checksum
        // zero-fills. The head checksum is taken while its adjustment field is still 0, as the
        // format requires.
        font.u32(Checksum(data, 0, data.size()));
        font.u32(static_cast<std::uint32_t>(offset));
        font.u32(static_cast<std::uint32_t>(data.size()));
        if (std::string(tag) == "head")
            head_offset = offset;
        offset += (data.size() + 3) / 4 * 4;
    }
    for (const auto& entry : tables) {
        font.bytes.insert(font.bytes.end(), entry.second.begin(), entry.second.end());
        font.pad4();
    }
    // The adjustment sits 8 bytes into head, after version and revision, and makes the whole file
    // sum to 0xB1B0AFBA.
    font.put32(head_offset + 8, 0xB1B0AFBA - Checksum(font.bytes, 0, font.bytes.size()));
    return font.bytes;
}

} // namespace segment_font
