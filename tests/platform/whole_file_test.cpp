#include "platform/whole_file.h"

#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST(WholeFile, TailThatDoesNotFitIsReportedAndTheOldFileStaysWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.seq");
    const struct {
        const char* what;
        QByteArray old;
    } cases[] = {
        {"bytes past the room left", pattern(1000, 1) + zeros + pattern(5000, 2)},
        {"only zeros past the room left", pattern(1000, 1) + zeros},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(path, c.old);
        std::optional<Write_Failure> failure;
        {
            File_Size_Limit full_disk(64 * 1024);
            failure = Write_Head_Keeping_Tail(path, pattern(110, 3));
        }
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->numbered.startsWith("Error 61: ")) << failure->numbered.toStdString();
        EXPECT_TRUE(read(path) == c.old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.seq"});
    }
}
