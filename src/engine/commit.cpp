// How a commit is judged when its COMMIT fails: whether the transaction is in the file, is not, or cannot be known.

#include "engine/base_file.h"
#include "engine/connection.h"
#include "engine/failure_watch.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QtEndian>

#include <sqlite3.h>

namespace engine {

std::optional<Error> Connection::commit()
{
    if (m_depth > 1) {
        execute("RELEASE nested");
        --m_depth;
        return std::nullopt;
    }
    // SQLite looks for this only when it opens a journal, which it keeps open in exclusive mode: what it wrote after
    // that into a file that has lost its name would vanish at the close.
    int moved = 0;
    if (sqlite3_file_control(m_handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        throw movedError();
    // The header's user version, which nothing else uses, numbers the transactions that write. A number is never
    // given twice, since one whose commit may have gone through may be in the file. It wraps within the 31 bits that
    // the header's signed field keeps as they are.
    const bool writes = sqlite3_txn_state(m_handle, "main") == SQLITE_TXN_WRITE;
    const qint64 number = (m_lastGiven + 1) & MaxCommitNumber;
    // A statement of its own each time, which is not kept.
    if (writes
        && sqlite3_exec(m_handle, ("PRAGMA user_version = " + std::to_string(number)).c_str(), nullptr, nullptr,
                        nullptr)
            != SQLITE_OK)
        throw lastError();
    if (writes)
        m_lastGiven = number;
    const FailureWatch watch;
    try {
        execute("COMMIT");
    } catch (const Error& reported) {
        if (!writes)
            throw;
        const int code = sqlite3_extended_errcode(m_handle);
        // The cause of the call that failed, which SQLite's report after its rollback may have lost.
        const bool disc = (code & 0xFF) == SQLITE_IOERR || (code & 0xFF) == SQLITE_FULL;
        const Error failure = disc && watch.cause() != 0 ? fileError(m_path, watch.cause()) : reported;
        // What the file holds decides, once SQLite has undone what it could.
        if (!sqlite3_get_autocommit(m_handle))
            sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        const std::optional<bool> held = holds(number, code == SQLITE_IOERR_FSYNC);
        if (!held) {
            throw Error(Error::Uncertain,
                        compose("%1\nLa base %2 n'a pas pu être relue : on ne sait pas si ces modifications y sont "
                                "enregistrées. Vérifiez le disque, puis rouvrez la base pour voir ce qu'elle contient.",
                                failure.text(), m_path));
        }
        if (!*held)
            throw failure;
        --m_depth;
        m_commitNumber = number;
        return failure;
    }
    --m_depth;
    if (writes)
        m_commitNumber = number;
    return std::nullopt;
}

bool Connection::isEarlier(qint64 stored) const
{
    const qint64 behind = (m_lastGiven - stored) & MaxCommitNumber;
    return behind > 0 && behind <= ((m_lastGiven - m_commitNumber) & MaxCommitNumber);
}

std::optional<bool> Connection::holds(qint64 number, bool syncFailed) noexcept
{
    playBackJournal();
    // SQLite writes the pages of a commit into the file in the order of their numbers, and page 1, which holds the
    // header and so the number, is among them: a header that still holds an earlier number proves that nothing of the
    // commit reached the file, whatever the journal holds, since a journal can only undo. The header is read from the
    // file, as SQLite may answer from the pages that it keeps after a failure.
    const std::optional<qint64> stored = headerCommitNumber();
    if (!stored)
        return std::nullopt;
    if (*stored != number) {
        if (!isEarlier(*stored))
            return std::nullopt;
        m_commitNumber = *stored;
        return false;
    }
    // The file holds the transaction, which a journal that still tells of it will undo once SQLite can play it back.
    // A cleared one proves nothing more, since SQLite writes a new one cleared until its first sync, unless its header
    // is on the disc: once the sync of the cleared header, SQLite's commit point, has failed, the system may have
    // dropped its page without writing it, though reads still show it.
    const std::optional<bool> pending = journalTellsOfATransaction(m_journal);
    if (!pending)
        return std::nullopt;
    // A journal that the disc may not know of undoes nothing after a power cut.
    if (*pending)
        return journalIsNamed() ? std::optional(false) : std::nullopt;
    if (syncFailed && !syncCommitPoint())
        return std::nullopt;
    return true;
}

bool Connection::journalIsNamed() const noexcept
{
    sqlite3_file* journal = openFile(SQLITE_FCNTL_JOURNAL_POINTER);
    return journal && nameIsOnDisc(journal);
}

bool Connection::syncCommitPoint() const noexcept
{
    // As SQLite clears it: the first 28 bytes, whose first is what tells of a transaction.
    static constexpr char Cleared[28] = {};
    sqlite3_file* journal = openFile(SQLITE_FCNTL_JOURNAL_POINTER);
    return journal && journal->pMethods->xWrite(journal, Cleared, sizeof(Cleared), 0) == SQLITE_OK
        && journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL) == SQLITE_OK;
}

std::optional<qint64> Connection::headerCommitNumber() const noexcept
{
    unsigned char header[4] = {};
    constexpr int UserVersionOffset = 60;
    sqlite3_file* file = openFile(SQLITE_FCNTL_FILE_POINTER);
    if (!file || file->pMethods->xRead(file, header, sizeof(header), UserVersionOffset) != SQLITE_OK)
        return std::nullopt;
    return qFromBigEndian<quint32>(header);
}

void Connection::playBackJournal() noexcept
{
    (void)storedCommitNumber();
}

std::optional<qint64> Connection::storedCommitNumber() noexcept
{
    sqlite3_stmt* statement = nullptr;
    std::optional<qint64> number;
    if (sqlite3_prepare_v2(m_handle, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        number = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return number;
}

} // namespace engine
