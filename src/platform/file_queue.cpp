#include "platform/file_queue.h"

#include "platform/guard.h"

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
    // Enough to keep the thread busy, and little beside a large base.
    constexpr qsizetype MostQueued = 16 * 1024 * 1024;
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_failure || m_queuedBytes < MostQueued; });
    throwFailure();
    m_queuedBytes += content.size();
    m_queue.emplace_back(std::move(path), std::move(content));
    lock.unlock();
    m_changed.notify_all();
}

void FileQueue::finish()
{
    std::unique_lock lock(m_mutex);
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
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty() || m_failure)
            return;
        const std::pair<QString, QByteArray> file = std::move(m_queue.front());
        m_queue.pop_front();
        m_writing = true;
        lock.unlock();
        std::optional<Error> failure = attempt([&] { writeFile(file.first, file.second, m_durability); });
        lock.lock();
        m_writing = false;
        m_queuedBytes -= file.second.size();
        m_failure = std::move(failure);
        m_changed.notify_all();
    }
}
