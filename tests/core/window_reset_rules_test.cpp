/*
 * Checks Reset_Main_Window_Size, which maps a version number, a pixels-per-inch value and a screen
 * height to the main window's reset width and height in pixels. The inputs and expected sizes are
 * given as a table of cases.
 */
#include "core/window_reset_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

struct Reset_Case {
    double version;
    int ppi;
    int screen_height;
    int width;
    int height;
};

void PrintTo(const Reset_Case& c, std::ostream* os) {
    *os << "version " << c.version << ", " << c.ppi << " ppi, screen height " << c.screen_height;
}

// A name made of the case's inputs, the same in every build.
std::string case_name(const testing::TestParamInfo<Reset_Case>& info) {
    // The version is multiplied by 100 and rounded, so 3.95 gives "Version395_96ppi_Height768".
    // Rounding keeps the name free of floating-point digits.
    const Reset_Case& c = info.param;
    return "Version" + std::to_string(std::lround(c.version * 100)) + "_" + std::to_string(c.ppi) +
           "ppi_Height" + std::to_string(c.screen_height);
}

class ResetMainWindowSize : public testing::TestWithParam<Reset_Case> {};

TEST_P(ResetMainWindowSize, FollowsVersionResolutionAndScreenHeight) {
    const auto& c = GetParam();
    const Reset_Size size = Reset_Main_Window_Size(c.version, c.ppi, c.screen_height);
    EXPECT_EQ(size.width_px, c.width);
    EXPECT_EQ(size.height_px, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ResetMainWindowSize,
    testing::Values(Reset_Case{4.00, 96, 768, 540, 506}, Reset_Case{3.95, 96, 768, 540, 506},
                    Reset_Case{3.10, 96, 768, 536, 502}, Reset_Case{4.00, 120, 768, 540, 516},
                    Reset_Case{3.10, 120, 768, 540, 516}, Reset_Case{4.00, 96, 479, 556, 440},
                    Reset_Case{4.00, 120, 400, 556, 440}, Reset_Case{4.00, 96, 480, 540, 506}),
    case_name);

} // namespace
