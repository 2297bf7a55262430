/*
 * Checks how env_lines turns the seven envelope bytes of a 49-byte tone into five chained line
 * segments, and where the two axes lie. The traced numbers fit a simple rule. Each time step adds
 * half a pixel from x 5. Each level step rises one pixel above the baseline at y 130. The sustain
 * is a fixed 50 pixels. Tone writes its list from byte 26 on and leaves every other byte zero.
 */
#include "editors/juno_envelope.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace juno;

namespace {

struct Tone {
    uint8_t bytes[49] = {};
    // Bytes 26..32: T1 L1 T2 L2 T3 L3 T4.
    Tone(std::initializer_list<int> env = {}) {
        // Starting at 26 lands the list order T1 L1 T2 L2 T3 L3 T4 on bytes 26 to 32.
        int i = 26;
        for (int b : env)
            bytes[i++] = static_cast<uint8_t>(b);
    }
};

void expect_point(const Env_Point& p, float x, float y) {
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
}

// Each segment must start where the one before it ends, so the graph is one unbroken line.
void expect_chained(const std::array<Env_Line, 5>& lines) {
    for (int i = 1; i < 5; ++i) {
        EXPECT_FLOAT_EQ(lines[i].from.x, lines[i - 1].to.x) << i;
        EXPECT_FLOAT_EQ(lines[i].from.y, lines[i - 1].to.y) << i;
    }
}

} // namespace

TEST(JunoEnvelope, AllZeroIsAPointASustainOfFiftyPixelsAndAPoint) {
    const auto lines = env_lines(Tone().bytes);
    for (int i = 0; i < 3; ++i) {
        expect_point(lines[i].from, 5, 130);
        expect_point(lines[i].to, 5, 130);
    }
    expect_point(lines[3].from, 5, 130);
    expect_point(lines[3].to, 55, 130);
    expect_point(lines[4].from, 55, 130);
    expect_point(lines[4].to, 55, 130);
}

TEST(JunoEnvelope, FullAttackEndsAtHalfPixelsAndFullEnvelopeStaysInsideTheAxis) {
    const auto attack = env_lines(Tone({127, 127}).bytes);
    expect_point(attack[0].from, 5, 130);
    expect_point(attack[0].to, 68.5f, 3);

    const auto full = env_lines(Tone({127, 127, 127, 127, 127, 127, 127}).bytes);
    expect_chained(full);
    // 5 + 4 × 127 / 2 + 50 = 309, still left of the x axis end at 373.
    expect_point(full[4].to, 309, 130);
    EXPECT_LT(full[4].to.x, Env_X_Axis.to.x);
}

TEST(JunoEnvelope, EachSegmentEndsAtItsTimeSumAndLevel) {
    const auto lines = env_lines(Tone({10, 100, 20, 50, 31, 40, 60}).bytes);
    expect_chained(lines);
    expect_point(lines[0].to, 10, 30);
    expect_point(lines[1].to, 20, 80);
    // A T3 of 31 adds 15.5 to x 20, and an L3 of 40 puts y at 130 − 40 = 90.
    expect_point(lines[2].to, 35.5f, 90);
    expect_point(lines[3].to, 85.5f, 90);
    expect_point(lines[4].to, 115.5f, 130);
}

TEST(JunoEnvelope, KeyfollowDrawsNothingAndForeignBytesStayInTheBox) {
    Tone keyed({10, 100, 20, 50, 31, 40, 60});
    keyed.bytes[33] = 127;
    const auto plain = env_lines(Tone({10, 100, 20, 50, 31, 40, 60}).bytes);
    const auto with_key = env_lines(keyed.bytes);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(with_key[i].to.x, plain[i].to.x);
        EXPECT_FLOAT_EQ(with_key[i].to.y, plain[i].to.y);
    }

    // Bytes above 127 land where 127 would, so the attack ends at 68.5, 3 and the release at 309.
    const auto foreign = env_lines(Tone({255, 255, 200, 255, 128, 255, 255}).bytes);
    expect_point(foreign[0].to, 68.5f, 3);
    expect_point(foreign[4].to, 309, 130);
}

TEST(JunoEnvelope, AxesRunAlongTheLeftAndTheBaseline) {
    expect_point(Env_Y_Axis.from, 5, 5);
    expect_point(Env_Y_Axis.to, 5, 130);
    expect_point(Env_X_Axis.from, 5, 130);
    expect_point(Env_X_Axis.to, 373, 130);
}
