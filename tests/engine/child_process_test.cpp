/*
 * Checks that a child process's output arrives whole, and that a child that fails, aborts or hangs
 * makes read() return false and is reaped.
 */
#include "engine/child_process.h"
#include "support/printers.h"

#include <sys/wait.h>

#include <thread>

namespace {

using engine::ChildProcess;
using namespace std::chrono_literals;

TEST(ChildProcess, HandsOverAllThatItWroteAndNoMore)
{
    // 700,000 bytes in a seven-byte pattern, so that a lost or repeated power-of-two block shows.
    const QByteArray sent = QByteArray("0123456").repeated(100'000);
    ChildProcess child([&](ChildProcess::Output& output) { output.write(sent); }, 60s);
    QByteArray received(sent.size(), 0);
    EXPECT_TRUE(child.read(received.data(), received.size()));
    EXPECT_TRUE(received == sent);
    EXPECT_FALSE(child.read(received.data(), 1));
}

TEST(ChildProcess, SurvivesWhateverBecomesOfTheChild)
{
    const std::function<void(ChildProcess::Output&)> ends[] = {
        [](auto&) { throw std::runtime_error("failed"); },
        [](auto&) { std::abort(); },
        [](auto&) { std::this_thread::sleep_for(1h); },
    };
    for (const auto& end : ends) {
        char byte = 0;
        EXPECT_FALSE(ChildProcess(end, 100ms).read(&byte, 1));
        // The temporary is already destroyed here; waitpid gives -1 without children, 0 if one
        // still runs.
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is left";
    }
}

} // namespace
