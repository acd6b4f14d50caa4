#pragma once

#include "platform/files.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

/// Writes files whole or not at all, as FileWriter does, one after another in a thread of its own, so that making the
/// next one need not wait for the file system. A file may come in parts, so that no one holds all of it. The first
/// failure stops the writing: the next call throws it.
class FileQueue {
public:
    explicit FileQueue(Durability durability);
    /// Writes what is queued, unless a write has failed, and stops.
    ~FileQueue();
    Q_DISABLE_COPY_MOVE(FileQueue)

    /// Queues a file. Waits while much is queued already.
    void write(QString path, QByteArray content);

    /// Starts a file whose content follows in parts. Files are written in the order in which they come, so every part
    /// until end() or drop() is this file's, and no other file may begin meanwhile.
    void begin(QString path);
    /// Queues the next part of the file begun. Waits while much is queued already.
    void append(QByteArray part);
    /// Gives the file begun its name, once all its parts are written.
    void end();
    /// Gives up the file begun: it never takes its name. For a file whose making failed, while the stack unwinds.
    void drop() noexcept;
    /// Waits until every queued file is written.
    void finish();

private:
    struct Item {
        enum Kind { Whole, Begin, Part, End, Drop };

        Kind kind;
        QString path; ///< of a whole file or of one begun
        QByteArray bytes;
    };

    void queue(Item item, bool mayWait);
    void run();
    void handle(Item& item, std::optional<FileWriter>& begun) const;
    void throwFailure() const;

    Durability m_durability;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Item> m_queue;
    qsizetype m_queuedBytes = 0; ///< the one being written included
    bool m_writing = false;
    bool m_stopping = false;
    std::optional<Error> m_failure;
    std::thread m_thread; // last: it starts once the rest is ready
};
