#include "core/state_reset.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// Every test starts from the program's initial state.
class Reset_Listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { reset_all_state(); }
};
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Reset_Listener);
    return RUN_ALL_TESTS();
}
