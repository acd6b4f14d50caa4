#pragma once

#include "platform/files.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

/// Writes whole files, as writeFile() does, one after another in a thread of its own, so that making the next one
/// need not wait for the file system. The first failure stops the writing: the next call throws it.
class FileQueue {
public:
    explicit FileQueue(Durability durability);
    /// Writes what is queued, unless a write has failed, and stops.
    ~FileQueue();
    Q_DISABLE_COPY_MOVE(FileQueue)

    /// Queues a file. Waits while much is queued already.
    void write(QString path, QByteArray content);
    /// Waits until every queued file is written.
    void finish();

private:
    void run();
    void throwFailure() const;

    Durability m_durability;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<QString, QByteArray>> m_queue;
    qsizetype m_queuedBytes = 0; ///< the one being written included
    bool m_writing = false;
    bool m_stopping = false;
    std::optional<Error> m_failure;
    std::thread m_thread; // last: it starts once the rest is ready
};
