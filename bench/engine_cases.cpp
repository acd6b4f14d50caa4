/*
 * Times the engine's ordered walk, keyed reads and inserts on Vues, each beside a floor that does
 * the like with bare SQLite. Opening the base and finding the last keys stay outside the timed
 * part. Seeks and inserts draw their keys from scattered() on both sides, so that both touch the
 * same rows in the same order.
 */
#include "bench.h"

#include <sqlite3.h>

namespace bench {
namespace {

constexpr int Seeks = 200'000;
constexpr int Inserts = 200'000;

/// Keys scattered over a table of so many rows.
int scattered(int step, int rows)
{
    // Gives 1 to `rows`, which must be above 0: step 3 over 1000 rows gives 1 + 23757 % 1000 =
    // 758. As 7919 is prime, a key comes back only after `rows` steps, unless 7919 divides `rows`.
    return 1 + int(qint64(step) * 7919 % rows);
}

int lastKey(BareBase& bare, const char* sql)
{
    sqlite3_stmt* last = bare.prepare(sql);
    sqlite3_step(last);
    const int key = sqlite3_column_int(last, 0);
    sqlite3_reset(last);
    return key;
}

void scan(Run& run)
{
    const Base& base = run.open();
    run.time([&] {
        for ([[maybe_unused]] const Vue& vue : base.Table_Vues.walk(IDX_VUE_REGISTRE_ANDEBUT_NOVUE)) {}
    });
}

void scanFloor(Run& run)
{
    BareBase bare(run.basePath);
    run.time([&] { bare.readAll(bare.prepare("SELECT * FROM Vues ORDER BY NO_REGISTRE, AN_DEBUT, NO_VUE_DEBUT")); });
}

void seek(Run& run)
{
    const Base& base = run.open();
    // Serves as the number of rows because buildBase() numbers the ranges from 1 without gaps.
    const int rows = base.Table_Vues.nextKey() - 1;
    run.time([&] {
        for (int step = 0; step < Seeks; ++step)
            base.Table_Vues.get(scattered(step, rows));
    });
}

void seekFloor(Run& run)
{
    BareBase bare(run.basePath);
    const int rows = lastKey(bare, "SELECT max(NO_VUE) FROM Vues");
    sqlite3_stmt* select = bare.prepare("SELECT * FROM Vues WHERE NO_VUE = ?");
    run.time([&] {
        for (int step = 0; step < Seeks; ++step) {
            sqlite3_bind_int(select, 1, scattered(step, rows));
            bare.readAll(select);
        }
    });
}

void insert(Run& run)
{
    Base& base = run.open();
    const int registers = base.Table_Registres.nextKey() - 1;
    Vue vue = base.Table_Vues.get(base.Table_Vues.nextKey() - 1);
    run.time([&] {
        // One transaction for all the rows, as in insertFloor(), so that both sides pay for a
        // single commit.
        base.transaction([&] {
            for (int step = 0; step < Inserts; ++step) {
                ++vue.NO_VUE;
                vue.NO_REGISTRE = scattered(step, registers);
                base.Table_Vues.insert(vue);
            }
        });
    });
}

void insertFloor(Run& run)
{
    BareBase bare(run.basePath);
    const int registers = lastKey(bare, "SELECT max(NO_REGISTRE) FROM Registres");
    const int last = lastKey(bare, "SELECT max(NO_VUE) FROM Vues");
    sqlite3_stmt* add = bare.prepare("INSERT INTO Vues VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    sqlite3_stmt* model = bare.prepare("SELECT * FROM Vues ORDER BY NO_VUE DESC LIMIT 1");
    sqlite3_step(model);
    // Columns count from 0 and parameters from 1. The bound values are copies, so they survive the
    // reset of `model`.
    for (int position = 0; position < sqlite3_column_count(model); ++position)
        sqlite3_bind_value(add, position + 1, sqlite3_column_value(model, position));
    sqlite3_reset(model);

    run.time([&] {
        bare.execute("BEGIN");
        for (int step = 0; step < Inserts; ++step) {
            // The other parameters keep the model's values, since run() does not clear the
            // bindings.
            sqlite3_bind_int(add, 1, last + 1 + step);
            sqlite3_bind_int(add, 2, scattered(step, registers));
            bare.run(add);
        }
        bare.execute("COMMIT");
    });
}

const Registration scanCase({.name = "scan", .measure = scan, .floor = scanFloor});
const Registration seekCase({.name = "seek", .measure = seek, .floor = seekFloor});
const Registration insertCase({.name = "insert", .measure = insert, .floor = insertFloor});

} // namespace
} // namespace bench
