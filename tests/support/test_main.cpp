#include "app/state_reset.h"
#include "platform/screen.h"
#include "platform/vb_timer.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// Every test starts from the program's initial state, with the program's timers held: a tick
// comes only when the test fires it, or in real time where the test lets the timers run.
class Reset_Listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        VbTimer::hold_all(true);
        reset_all_state();
    }
};
} // namespace

int main(int argc, char** argv) {
    // Offscreen, on the screen a test run may give it (the 120 ppi renders), scaled as the
    // program scales.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    use_whole_step_scaling();
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Reset_Listener);
    return RUN_ALL_TESTS();
}
