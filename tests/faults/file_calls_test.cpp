// The calls with which the program writes a file, each failing as a disc or a file system can make it fail: what the
// program tells must agree with what the folder holds, after a power cut too.

#include "faults/file_changes.h"
#include "platform/files.h"
#include "platform/guard.h"
#include "support/SessionTest.h"

#include <cerrno>

namespace {

using fileChanges::Call;

class FileCalls : public FolderTest {
protected:
    /// Writes "f.txt" whole, over an earlier file when `replacing`, with `failing` armed, and returns the failure.
    std::optional<Error> write(bool replacing, const std::function<void()>& failing)
    {
        QFile::remove(path("f.txt"));
        if (replacing)
            writeFile("f.txt", "ancien");
        failing();
        const auto failure = attempt([&] { ::writeFile(path("f.txt"), "nouveau"); });
        fileChanges::stop();
        return failure;
    }
};

TEST_F(FileCalls, AFailedCloseIsHeard)
{
    // Before the file takes its name, the close of a copy of its descriptor tells what the close would: a failure
    // there leaves the earlier file, and a work file is checked so twice, once written and before its rename. Once a
    // file made without a name bears one, the close of its descriptor is the disc's error. The descriptor of a work
    // file that bears its name is closed once its close has been checked.
    for (const bool replacing : {false, true}) {
        int heard = 0;
        for (qint64 close = 1;; ++close) {
            SCOPED_TRACE(compose("close %1 fails%2", close, replacing ? ", over an earlier file" : "").toStdString());
            const auto failure = write(replacing, [&] { fileChanges::failCall(Call::Close, close, EIO); });
            if (!fileChanges::callFailed())
                break;
            const QByteArray held = QFile::exists(path("f.txt")) ? readFile(path("f.txt")) : QByteArray();
            if (!failure || inPlace(*failure))
                EXPECT_EQ(held, "nouveau");
            else
                EXPECT_EQ(held, replacing ? "ancien" : "");
            EXPECT_TRUE(!failure || failure->text().contains("Erreur de lecture ou d'écriture"))
                << failure->text().toStdString();
            heard += failure.has_value();
        }
        EXPECT_EQ(heard, 2);
        EXPECT_EQ(files(), QStringList{"f.txt"});
    }
}

TEST_F(FileCalls, AFolderThatCannotBeSyncedKeepsTheFileAndOneThatFailsWarns)
{
    for (const auto& [code, number] : {std::pair{EINVAL, 0}, {EIO, int(Error::Unsynced)}}) {
        for (const bool replacing : {false, true}) {
            SCOPED_TRACE(compose("the sync of the folder fails with %1%2", strerror(code),
                                 replacing ? ", over an earlier file" : "")
                             .toStdString());
            const auto failure = write(replacing, [&] { fileChanges::failCall(Call::FolderSync, 1, code); });
            ASSERT_TRUE(fileChanges::callFailed());
            EXPECT_EQ(failure ? failure->number() : 0, number);
            EXPECT_EQ(readFile(path("f.txt")), "nouveau");
        }
    }
}

TEST_F(FileCalls, TheSweepKeepsAnEarlierFileUnderANameOfItsOwnThroughAPowerCut)
{
    // A file system that cannot rename without replacing gets a second name, then loses the first.
    for (const int renaming : {0, EINVAL}) {
        SCOPED_TRACE(renaming ? "renameat2() refuses its flag" : "renameat2() works");
        for (const QString& name : files())
            QFile::remove(path(name));
        const QString aside = asideName(path("rapport.txt"));
        ::writeFile(aside, "ancien");
        fileChanges::trackSyncs();
        renaming ? fileChanges::failCall(Call::Rename, 1, renaming) : fileChanges::start();
        removeStaleWorkFiles(folder());
        EXPECT_EQ(fileChanges::callFailed(), renaming != 0);
        fileChanges::stop();
        fileChanges::dropUnsynced();
        EXPECT_EQ(files(), QStringList{"rapport (ancien).txt"});
        EXPECT_EQ(readFile(path("rapport (ancien).txt")), "ancien");
    }
}

} // namespace
