#include "platform/whole_file.h"

#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// Bytes that never run to zero, and differ along the file so a shifted copy shows.
QByteArray pattern(qsizetype size, int seed) {
    QByteArray b(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char(1 + (i * 7 + seed) % 251);
    return b;
}

// Long enough to hold whole pieces of zeros wherever a copy cuts its pieces.
const QByteArray zeros(700001, '\0');

} // namespace

TEST(WholeFile, HeadKeepsTheOldFilesTailByteForByte) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.seq");
    const QByteArray head = pattern(110, 3);
    const struct {
        const char* what;
        QByteArray old; // empty: no file
    } cases[] = {
        {"no old file", {}},
        {"shorter old file", pattern(50, 1)},
        {"as long", pattern(110, 1)},
        {"one byte longer", pattern(111, 1)},
        {"a tail of several megabytes", pattern(3 * 1024 * 1024 + 5, 1)},
        {"zeros inside the tail", pattern(1000, 1) + zeros + pattern(300000, 2)},
        {"a tail ending in zeros", pattern(1000, 1) + zeros},
        {"a tail of zeros only", pattern(110, 1) + zeros},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        if (!c.old.isEmpty())
            write(path, c.old);
        const auto failure = Write_Head_Keeping_Tail(path, head);
        EXPECT_FALSE(failure) << failure->numbered.toStdString();
        const QByteArray expected = head + c.old.mid(head.size());
        const QByteArray now = read(path);
        EXPECT_EQ(now.size(), expected.size());
        EXPECT_TRUE(now == expected);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.seq"});
}

// A write that only partly fits (a short write, then the system's error) is reported in the
// system's words, as one of which nothing fits: the limit stands in for the disk, and the system
// says "File too large" where a full disk says "No space left on device".
TEST(WholeFile, TailThatDoesNotFitIsReportedAndTheOldFileStaysWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.seq");
    const QString cause = QString::fromLocal8Bit(std::strerror(EFBIG));
    const struct {
        const char* what;
        QByteArray old;
        rlim_t room;
    } cases[] = {
        {"bytes past the room left", pattern(1000, 1) + zeros + pattern(5000, 2), 64 * 1024},
        {"only zeros past the room left", pattern(1000, 1) + zeros, 64 * 1024},
        {"part of the new bytes fits", pattern(1000, 1), 40},
        {"nothing fits", pattern(1000, 1), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(path, c.old);
        std::optional<Write_Failure> failure;
        {
            File_Size_Limit full_disk(c.room);
            failure = Write_Head_Keeping_Tail(path, pattern(110, 3));
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->numbered.toStdString(), "Error 61: " + cause.toStdString());
        EXPECT_EQ(failure->description.toStdString(), cause.toStdString());
        EXPECT_TRUE(read(path) == c.old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.seq"});
    }
}

TEST(WholeFile, AWholeFileThatDoesNotFitIsReportedInTheSystemsWords) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Polvane.INI");
    const QString cause = QString::fromLocal8Bit(std::strerror(EFBIG));
    write(path, "old");
    for (rlim_t room : {rlim_t(0), rlim_t(40)}) {
        SCOPED_TRACE(room);
        std::optional<Write_Failure> failure;
        {
            File_Size_Limit full_disk(room);
            failure = Write_Whole_File(path, pattern(110, 3));
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->numbered.toStdString(), "Error 61: " + cause.toStdString());
        EXPECT_EQ(read(path), "old");
    }
}
