#pragma once

#include "platform/files.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

/// Writes files whole or not at all, as FileWriter does, one after another in a thread of its own, so that making the
/// next one need not wait for the file system. A file may come in parts, through a FileQueue::File, so that no one
/// holds all of it. The first failure stops the writing: the next call throws it.
class FileQueue {
public:
    class File;

    explicit FileQueue(Durability durability);
    /// Writes what is queued, unless a write has failed, and stops.
    ~FileQueue();
    Q_DISABLE_COPY_MOVE(FileQueue)

    /// Queues a file. Waits while much is queued already.
    void write(QString path, QByteArray content);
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
    bool m_inParts = false; ///< a File is begun and neither ended nor dropped; only the queuing thread reads it
    std::thread m_thread; // last: it starts once the rest is ready
};

/// A file that a queue takes in parts. It begins as it is made, and takes its name at end(), once all its parts are
/// written; destroyed before, as when its making fails, it never takes its name. One file at a time comes in parts,
/// since its parts are queued among the other files; whole files may come between them.
class FileQueue::File {
public:
    /// Throws when another file of `queue` is in parts.
    File(FileQueue& queue, QString path);
    ~File();
    Q_DISABLE_COPY_MOVE(File)

    /// Queues the next part. Waits while much is queued already.
    void append(QByteArray part);
    /// Gives the file its name once all its parts are written. Nothing may follow.
    void end();

private:
    void throwIfEnded() const;

    FileQueue& m_queue;
    bool m_ended = false;
};
