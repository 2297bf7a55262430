/*
 * Gives each test a fresh temporary program folder holding a MIDI settings file, so start-up asks
 * for no setup, and deletes the main window after the test.
 */
#include "tests/support/app_fixture.h"

#include "platform/screen.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QFile>

void App_Fixture::SetUp() {
    ASSERT_TRUE(folder.isValid());
    set_program_folder(folder.path());
    // A machine whose MIDI devices are set up, so start-up asks for no setup.
    QFile settings(folder.filePath("Polvane.INI"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[MIDI]\nOutput=Recorder Out\nInput=Recorder In\n");
}

void App_Fixture::destroy_window() {
    delete polvane_if_exists();
    // Carries out pending deleteLater deletions now, so closed windows are gone before the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void App_Fixture::TearDown() {
    destroy_window();
    set_program_folder({});
}

void App_Fixture::start(int ppi) {
    set_screen_ppi_override(ppi);
    polvane().MDIForm_Load();
}
