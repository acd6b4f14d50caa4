#include "engine/jet.h"

#include "engine/child_process.h"
#include "engine/jet_reader.h"
#include "engine/selection.h"

#include <QFileInfo>

namespace engine {
namespace {

/// What the reading process sends: for each table a Table, its definition, its declared number of rows and a Row
/// before the values of each row; then End, without which the reading has failed.
enum class Mark : char { Null, Number, Text, Table, Row, End };

class Sender {
public:
    explicit Sender(ChildProcess::Output& output)
        : m_output(output)
    {
    }

    void send(Mark mark) { sendBytes(mark); }

    void send(const Value& value)
    {
        send(value.number() ? Mark::Number : value.text() ? Mark::Text : Mark::Null);
        if (const qint64* number = value.number()) {
            sendBytes(*number);
        } else if (const QString* text = value.text()) {
            sendBytes(qint64(text->size()));
            m_output.write({reinterpret_cast<const char*>(text->data()), text->size() * qsizetype(sizeof(QChar))});
        }
    }

private:
    template <class T>
    void sendBytes(T plain)
    {
        m_output.write({reinterpret_cast<const char*>(&plain), sizeof(plain)});
    }

    ChildProcess::Output& m_output;
};

void sendFile(const QString& path, ChildProcess::Output& output)
{
    Sender sender(output);
    const auto sendTable = [&](const TableDefinition& table, qint64 rows) {
        sender.send(Mark::Table);
        sender.send(table.toJson());
        sender.send(rows);
    };
    const auto sendRow = [&](const std::vector<Value>& row) {
        sender.send(Mark::Row);
        for (const Value& value : row)
            sender.send(value);
    };
    readJetFile(path, {sendTable, sendRow});
    sender.send(Mark::End);
}

/// Many times what a sound file needs, even on a slow disc.
std::chrono::seconds patienceFor(qint64 fileSize)
{
    constexpr qint64 BytesPerSecond = 1'000'000;
    return std::chrono::seconds(10 + fileSize / BytesPerSecond);
}

/// Writes into a base what a child process reads in a Jet file. It trusts nothing of what it receives.
class Copier {
public:
    Copier(const QString& path, Database& target)
        : m_path(path)
        , m_fileSize(QFileInfo(path).size())
        , m_target(target)
        , m_reader([&](ChildProcess::Output& output) { sendFile(path, output); }, patienceFor(m_fileSize))
    {
    }

    void copyTables()
    {
        for (m_mark = receive<Mark>(); m_mark == Mark::Table;)
            copyTable();
        require(m_mark == Mark::End);
    }

private:
    void copyTable();
    void copyRows(const TableDefinition& table, qint64 declaredRows);
    Value receiveValue();

    template <class T>
    T receive()
    {
        T plain;
        require(m_reader.read(&plain, sizeof(plain)));
        return plain;
    }

    void require(bool sound) const
    {
        if (!sound)
            throw notABaseError(m_path);
    }

    QString m_path;
    qint64 m_fileSize;
    Database& m_target;
    ChildProcess m_reader;
    Mark m_mark = Mark::End; // the last one received between rows
};

void Copier::copyTable()
{
    const Value json = receiveValue();
    const Value declaredRows = receiveValue();
    require(json.text() && declaredRows.number() && *declaredRows.number() <= m_fileSize);
    const auto table = TableDefinition::fromJson(*json.text());

    // The other indexes are quicker to build once the rows are there.
    TableDefinition bare = table;
    std::erase_if(bare.indexes, [](const IndexDefinition& index) { return !index.primary; });
    m_target.createTable(bare);
    copyRows(table, *declaredRows.number());
    require(Selection(m_target, table.name).count() == *declaredRows.number());
    for (const IndexDefinition& index : table.indexes) {
        if (!index.primary)
            m_target.addIndex(table.name, index);
    }
}

void Copier::copyRows(const TableDefinition& table, qint64 declaredRows)
{
    QStringList names;
    std::vector<ColumnRule> rules;
    for (const ColumnDefinition& column : table.columns) {
        names += column.name;
        rules.emplace_back(table, column.name);
    }
    const std::string sql = insertSql(table.name, names);

    for (qint64 rows = 0; (m_mark = receive<Mark>()) == Mark::Row;) {
        require(++rows <= declaredRows);
        Statement insertion = m_target.connection().prepare(sql);
        for (std::size_t position = 0; position < rules.size(); ++position) {
            Value value = receiveValue();
            // Jet keeps the empty texts that a column held before it came to refuse them.
            if (value.text() && value.text()->isEmpty() && !table.columns[position].allowsEmpty)
                value = {};
            rules[position].check(value);
            insertion.bind(value);
        }
        insertion.step();
    }
}

Value Copier::receiveValue()
{
    const auto mark = receive<Mark>();
    if (mark == Mark::Null)
        return {};
    const auto number = receive<qint64>();
    if (mark == Mark::Number)
        return number;

    require(mark == Mark::Text && number >= 0 && number <= m_fileSize);
    QString text(number, Qt::Uninitialized);
    require(m_reader.read(text.data(), number * qsizetype(sizeof(QChar))));
    return text;
}

bool comesFromMachine(const Error& error)
{
    constexpr std::array numbers{Error::DiscFull, Error::InputOutput, Error::NotAccessible, Error::OutOfMemory};
    return std::ranges::count(numbers, error.number()) > 0;
}

} // namespace

bool isJetFile(const QString& path)
{
    // The signature is followed by the version: 0 for Jet 3, 1 for Jet 4.
    constexpr char Signature[] = "\0\1\0\0Standard Jet DB";
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(sizeof(Signature) + 1) : QByteArray();
    return header.size() > qsizetype(sizeof(Signature))
        && header.startsWith(QByteArrayView(Signature, sizeof(Signature))) && quint8(header.back()) <= 1;
}

void copyJetTables(const QString& path, Database& target)
{
    try {
        // libmdb looks elsewhere for a relative path.
        target.transaction([&] { Copier(QFileInfo(path).absoluteFilePath(), target).copyTables(); });
    } catch (const Error& error) {
        // A name, a key or a value that our engine refuses would have been refused by Jet too.
        throw comesFromMachine(error) ? error : notABaseError(path);
    }
}

} // namespace engine
