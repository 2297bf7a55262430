/*
 * Checks that Display_Text turns each lone carriage return, and each carriage return followed by a
 * line feed, into exactly one line feed, while existing line feeds pass through unchanged.
 */
#include "platform/msgbox.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayText, ACarriageReturnAloneOrWithItsLineFeedBreaksTheLineOnce) {
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"new folder in:\r/home/user", "new folder in:\n/home/user"},
        {"one\r\ntwo", "one\ntwo"},
        {"one\r\rtwo", "one\n\ntwo"},
        {"already exists!!\n\nPlease", "already exists!!\n\nPlease"},
        {"ends\r", "ends\n"},
        {"no break", "no break"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Display_Text(QString::fromLatin1(c.given)), QString::fromLatin1(c.shown))
            << c.given;
}

} // namespace
