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
    queue({Item::Whole, std::move(path), std::move(content)}, true);
}

void FileQueue::begin(QString path)
{
    queue({Item::Begin, std::move(path), {}}, false);
}

void FileQueue::append(QByteArray part)
{
    queue({Item::Part, {}, std::move(part)}, true);
}

void FileQueue::end()
{
    queue({Item::End, {}, {}}, false);
}

void FileQueue::drop() noexcept
{
    {
        const std::scoped_lock lock(m_mutex);
        m_queue.push_back({Item::Drop, {}, {}});
    }
    m_changed.notify_all();
}

void FileQueue::queue(Item item, bool mayWait)
{
    // Enough to keep the thread busy, and little beside a large base.
    constexpr qsizetype MostQueued = 16 * 1024 * 1024;
    std::unique_lock lock(m_mutex);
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
        if (m_queue.empty() || m_failure)
            return;
        Item item = std::move(m_queue.front());
        m_queue.pop_front();
        m_writing = true;
        lock.unlock();
        std::optional<Error> failure = attempt([&] { handle(item, begun); });
        lock.lock();
        m_writing = false;
        m_queuedBytes -= item.bytes.size();
        m_failure = std::move(failure);
        m_changed.notify_all();
    }
}

void FileQueue::handle(Item& item, std::optional<FileWriter>& begun) const
{
    Q_ASSERT((item.kind == Item::Whole || item.kind == Item::Begin) != begun.has_value());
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
