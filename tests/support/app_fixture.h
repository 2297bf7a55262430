#pragma once
#include "app/main_window.h"
#include "tests/support/msgbox_recorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A main window started as the program starts it, with its program folder in a fresh temporary
// folder and every message box answered by the recorder.
class App_Fixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs the start-up; the font message of a folder without the font file is expected.
    void start(int ppi = 96);
    // Deletes the main window and every window in it, as the program's end does.
    void destroy_window();

    QTemporaryDir folder;
    MsgBox_Recorder boxes;
};
