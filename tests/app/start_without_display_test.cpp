#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

// A machine without a reachable display gets one clear line and a failing exit status, not the
// window system's several lines and an abort.
TEST(Start, WithoutADisplayTheProgramSaysSoInOneLineAndFails) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    // The program makes its MIDI client before it finds no display, and that exit leaves the
    // client for the server to clear: it keeps to a server that is not there, so the client name
    // stays free for the MIDI tests that may run meanwhile.
    env.insert("JACK_DEFAULT_SERVER", "polvane-no-such-server");
    env.insert("JACK_NO_START_SERVER", "1");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationDirPath() + "/polvane");
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList lines =
        QString::fromLocal8Bit(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains("display")) << lines[0].toStdString();
}
