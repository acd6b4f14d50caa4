/*
 * Callers queue items under m_mutex, and the thread in run() takes them out one by one and writes
 * them with the mutex released; both sides wait on m_changed. The first failure stays in
 * m_failure, from where queue() and finish() throw it. A File sends its content as separate items,
 * which all reach the one FileWriter that run() holds.
 */
#include "platform/file_queue.h"

#include "platform/guard.h"
#include "platform/text.h"

FileQueue::FileQueue(Durability durability)
    : m_durability(durability)
    , m_thread([this] { run(); })
{
}

FileQueue::~FileQueue()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void FileQueue::write(QString path, QByteArray content)
{
    queue({Item::Whole, std::move(path), std::move(content)}, true);
}

void FileQueue::queue(Item item, bool mayWait)
{
    // Enough to keep the thread busy, and little beside a large base.
    constexpr qsizetype MostQueued = 16 * 1024 * 1024;
    std::unique_lock lock(m_mutex);
    // Tested before the item is added, so one item may pass the limit: with 15 MiB queued, a part
    // of 10 MiB enters at once. A failure ends the wait too, since nothing will empty the queue
    // any more.
    if (mayWait)
        m_changed.wait(lock, [&] { return m_failure || m_queuedBytes < MostQueued; });
    throwFailure();
    m_queuedBytes += item.bytes.size();
    m_queue.push_back(std::move(item));
    lock.unlock();
    m_changed.notify_all();
}

void FileQueue::finish()
{
    std::unique_lock lock(m_mutex);
    // An item being written has already left the queue, hence m_writing.
    m_changed.wait(lock, [&] { return m_failure || (m_queue.empty() && !m_writing); });
    throwFailure();
}

void FileQueue::throwFailure() const
{
    if (m_failure)
        throw *m_failure;
}

void FileQueue::run()
{
    std::optional<FileWriter> begun; // unnamed until its end, and forever if the queue stops first
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        // An empty queue here means that the destructor is stopping the thread: what was queued
        // before is written first.
        if (m_queue.empty() || m_failure)
            return;
        Item item = std::move(m_queue.front());
        m_queue.pop_front();
        m_writing = true;
        lock.unlock();
        std::optional<Error> failure = attempt([&] { handle(item, begun); });
        lock.lock();
        m_writing = false;
        // Relies on handle() leaving the bytes in the item, as their size was added in queue().
        m_queuedBytes -= item.bytes.size();
        m_failure = std::move(failure);
        m_changed.notify_all();
    }
}

void FileQueue::handle(Item& item, std::optional<FileWriter>& begun) const
{
    // A File sees that the parts of one file come between its Begin and its End or Drop.
    switch (item.kind) {
    case Item::Whole:
        writeFile(item.path, item.bytes, m_durability);
        break;
    case Item::Begin:
        begun.emplace(item.path);
        break;
    case Item::Part:
        begun->write(item.bytes);
        break;
    case Item::End:
        begun->commit(m_durability);
        begun.reset();
        break;
    case Item::Drop:
        begun.reset();
        break;
    }
}

FileQueue::File::File(FileQueue& queue, QString path)
    : m_queue(queue)
{
    if (queue.m_inParts) {
        throw Error(Error::Internal,
                    compose("Erreur interne : le fichier %1 est commencé avant la fin du précédent.", path));
    }
    // The flag is set only after this call: if it throws, no destructor runs to clear it.
    queue.queue({Item::Begin, std::move(path), {}}, false);
    queue.m_inParts = true;
}

FileQueue::File::~File()
{
    if (m_ended)
        return;
    m_queue.m_inParts = false;
    {
        const std::scoped_lock lock(m_queue.m_mutex);
        // Not through queue(), which would throw a stored failure out of a destructor.
        m_queue.m_queue.push_back({Item::Drop, {}, {}});
    }
    m_queue.m_changed.notify_all();
}

void FileQueue::File::append(QByteArray part)
{
    throwIfEnded();
    m_queue.queue({Item::Part, {}, std::move(part)}, true);
}

void FileQueue::File::end()
{
    throwIfEnded();
    // If this throws, m_ended stays false, and the destructor drops the file and frees the queue
    // for another.
    m_queue.queue({Item::End, {}, {}}, false);
    m_ended = true;
    m_queue.m_inParts = false;
}

void FileQueue::File::throwIfEnded() const
{
    if (m_ended)
        throw Error(Error::Internal, "Erreur interne : ce fichier est déjà terminé.");
}
