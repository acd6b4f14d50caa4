/*
 * Runs a function in a forked child and carries its bytes back through a pipe. In the child,
 * Output gathers them and sends them in large pieces; in the parent, read() hands them out from
 * the last block received and calls receive() for the next. The child reports no cause of failure:
 * the parent only sees the stream end or its patience run out.
 */
#include "engine/child_process.h"

#include "platform/error.h"

#include <QDeadlineTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace engine {
namespace {

constexpr qsizetype BlockSize = 64 * 1024;

/// Where the child writes. Not the standard output, on which a library may print.
constexpr int StreamDescriptor = 3;

Error startError()
{
    return {Error::OutOfMemory, "Le système refuse de lancer un processus supplémentaire."};
}

} // namespace

void ChildProcess::Output::write(QByteArrayView bytes)
{
    m_buffer += bytes;
    if (m_buffer.size() >= BlockSize)
        flush();
}

void ChildProcess::Output::flush()
{
    // The pipe may take only part of the bytes, so the rest is offered again. An interrupted call
    // counts as zero bytes written.
    for (QByteArrayView rest = m_buffer; !rest.isEmpty();) {
        const ssize_t written = ::write(StreamDescriptor, rest.data(), rest.size());
        if (written < 0 && errno != EINTR)
            ::_exit(EXIT_FAILURE);
        rest = rest.sliced(std::max<ssize_t>(written, 0));
    }
    m_buffer.resize(0);
}

ChildProcess::ChildProcess(const std::function<void(Output&)>& work, std::chrono::milliseconds patience)
    : m_patience(patience)
    , m_block(BlockSize, Qt::Uninitialized)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw startError();
    const pid_t parent = ::getpid();
    m_child = ::fork();
    if (m_child == 0)
        runChild(work, ends[1], parent);
    ::close(ends[1]);
    m_descriptor = ends[0];
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    if (m_child < 0) {
        ::close(m_descriptor);
        throw startError();
    }
}

ChildProcess::~ChildProcess()
{
    ::close(m_descriptor);
    ::kill(m_child, SIGKILL);
    // Waiting removes the dead child from the process table; a signal must not cut that short.
    while (::waitpid(m_child, nullptr, 0) < 0 && errno == EINTR) {}
}

void ChildProcess::runChild(const std::function<void(Output&)>& work, int descriptor, int parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The request above misses a parent that died just before it.
    if (::getppid() != parent)
        ::_exit(EXIT_FAILURE);

    // A crash is one of the expected ends: it leaves no dump and prints nothing.
    const rlimit noDump = {};
    ::setrlimit(RLIMIT_CORE, &noDump);
    ::dup2(descriptor, StreamDescriptor);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    // The parent's files, and the locks that go with them, are not ours.
    ::closefrom(StreamDescriptor + 1);

    // _exit, because the destructors of the parent's objects must not run here.
    try {
        Output output;
        work(output);
        // Sends the tail that never reached BlockSize.
        output.flush();
    } catch (...) {
        ::_exit(EXIT_FAILURE);
    }
    ::_exit(EXIT_SUCCESS);
}

bool ChildProcess::read(void* target, qsizetype size)
{
    for (auto* next = static_cast<char*>(target); size > 0;) {
        if (m_unread.isEmpty() && !receive())
            return false;
        const qsizetype part = std::min(size, m_unread.size());
        next = std::copy_n(m_unread.data(), part, next);
        m_unread = m_unread.sliced(part);
        size -= part;
    }
    return true;
}

bool ChildProcess::receive()
{
    const QDeadlineTimer deadline(m_patience, Qt::PreciseTimer);
    pollfd stream = {.fd = m_descriptor, .events = POLLIN};
    int ready = 0;
    do
        ready = ::poll(&stream, 1, int(deadline.remainingTime()));
    while (ready < 0 && errno == EINTR);
    // All calls share one allowance: after a wait of 2 seconds out of 5, the next has 3.
    m_patience = deadline.remainingTimeAsDuration();

    // A timeout, an end of stream and a read error all give an empty view, hence false.
    const ssize_t size = ready > 0 ? ::read(m_descriptor, m_block.data(), m_block.size()) : 0;
    m_unread = QByteArrayView(m_block).first(std::max<ssize_t>(size, 0));
    return !m_unread.isEmpty();
}

} // namespace engine
