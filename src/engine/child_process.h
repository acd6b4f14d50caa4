#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>

namespace engine {

/// Runs code that may crash or never end in a process of its own, and hands over the bytes that it writes.
/// The child does not outlive this object, nor the program.
class ChildProcess {
public:
    /// The child's end of the stream.
    class Output {
    public:
        void write(QByteArrayView bytes);

    private:
        friend class ChildProcess;
        void flush();

        QByteArray m_buffer;
    };

    /// `work` runs in a copy of this process without its other threads: it must keep away from windows and open bases.
    /// `patience` is how long read() waits in all; the time that the caller spends on the bytes does not count.
    ChildProcess(const std::function<void(Output&)>& work, std::chrono::milliseconds patience);
    ~ChildProcess();
    Q_DISABLE_COPY_MOVE(ChildProcess)

    /// Fills `target`. False when the child has ended, thrown or died before writing that much, or time is up.
    bool read(void* target, qsizetype size);

private:
    [[noreturn]] static void runChild(const std::function<void(Output&)>& work, int descriptor, int parent);
    bool receive();

    int m_child;
    int m_descriptor;
    std::chrono::nanoseconds m_patience;
    QByteArray m_block;
    QByteArrayView m_unread;
};

} // namespace engine
