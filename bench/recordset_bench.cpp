// 100,000 animals written in one transaction and read back one by one by
// their key: through the recordset (AddNew/Update, Seek on PrimaryKey) and
// through raw prepared statements, so the layer's cost shows beside the
// engine's own.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

// This one count sizes the inserts, the shuffled key list and the items-processed figures.
constexpr int rowCount = 100000;

QString tag(int i)
{
    // The tag is zero-padded to nine digits, so tag(42) gives "PT000000042". Each i from 0 to
    // 99,999 gives a distinct key.
    return QString("PT%1").arg(i, 9, 10, QChar('0'));
}

// The row i as the benchmark writes it.
struct Animal {
    QString tag;
    int owner;
    QString holding;
    QString name;
    QDate born;
    double weight;
};

Animal animal(int i)
{
    // For i = 1234, the row is owner 34, holding EXP2 (1234 % 7 = 2) and weight 100 + 34 = 134.
    // Birth dates cycle over 1,000 days.
    return {tag(i), i % 50, QString("EXP%1").arg(i % 7), QString("Animal %1").arg(i),
            QDate(2020, 1, 1).addDays(i % 1000), 100.0 + i % 300};
}

// This order matches the types and sizes arrays in AnimalsFile and the raw SELECT's column order.
// BM_SeekRaw reads its columns by this list's indexes.
const QStringList fieldNames = {"Auricular", "Proprietario", "Exploracao", "Nome",
                                "DtNascimento", "Peso"};

// A fresh data file with an empty Animais table keyed by Auricular.
class AnimalsFile {
public:
    // The file is created in the temporary directory and opened. Each field is then defined from
    // the three parallel arrays, and only Text fields allow zero length.
    AnimalsFile()
    {
        const QString path = dir_.filePath("HXR.db");
        db::createDatabaseFile(path);
        connection_.open(path);
        db::TableDef def;
        def.name = "Animais";
        const db::FieldType types[] = {db::FieldType::Text, db::FieldType::Long,
                                       db::FieldType::Text, db::FieldType::Text,
                                       db::FieldType::Date, db::FieldType::Double};
        const int sizes[] = {20, 0, 15, 50, 0, 0};
        for (int i = 0; i < fieldNames.size(); ++i) {
            db::Field field;
            field.name = fieldNames[i];
            field.type = types[i];
            field.size = sizes[i];
            field.allowZeroLength = field.type == db::FieldType::Text;
            def.fields << field;
        }
        db::Index key;
        // BM_SeekRecordset selects this index by its name.
        key.name = "PrimaryKey";
        key.fields = {{"Auricular"}};
        key.primary = key.unique = key.required = true;
        def.indexes << key;
        db::createTable(database(), def);
    }

    db::Connection& connection() { return connection_; }
    // A new Database value is built over the same connection on each call.
    db::Database database() { return db::Database(connection_); }

private:
    // The directory is declared before the connection, so it exists when the constructor runs and
    // is destroyed only after the connection.
    QTemporaryDir dir_;
    db::Connection connection_;
};

void insertThroughRecordset(AnimalsFile& file)
{
    // Each row goes through addNew, six named setValue calls and update, all under one transaction
    // committed at the end.
    db::Transaction transaction(file.connection());
    db::Recordset rs = db::Recordset::openTable(file.database(), "Animais");
    for (int i = 0; i < rowCount; ++i) {
        const Animal a = animal(i);
        rs.addNew();
        rs.setValue("Auricular", a.tag);
        rs.setValue("Proprietario", a.owner);
        rs.setValue("Exploracao", a.holding);
        rs.setValue("Nome", a.name);
        rs.setValue("DtNascimento", a.born);
        rs.setValue("Peso", a.weight);
        rs.update();
    }
    transaction.commit();
}

void insertRaw(AnimalsFile& file)
{
    // The statement is prepared once. Each row is bound, executed and reset so the next row can
    // reuse it.
    db::Transaction transaction(file.connection());
    db::Statement insert(file.connection(),
                         "INSERT INTO Animais (Auricular, Proprietario, Exploracao, Nome, "
                         "DtNascimento, Peso) VALUES (?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < rowCount; ++i) {
        const Animal a = animal(i);
        insert.bindAll({a.tag, a.owner, a.holding, a.name, a.born, a.weight});
        insert.execute();
        insert.reset();
    }
    transaction.commit();
}

// The keys in a fixed shuffled order, as lookups come in practice.
const std::vector<QString>& shuffledTags()
{
    // The lambda runs on the first call only. With the fixed seed, a given standard library
    // produces the same order on every run.
    static const std::vector<QString> tags = [] {
        std::vector<QString> all;
        for (int i = 0; i < rowCount; ++i)
            all.push_back(tag(i));
        std::shuffle(all.begin(), all.end(), std::mt19937(253));
        return all;
    }();
    return tags;
}

// One filled file shared by the read benchmarks.
AnimalsFile& filledFile()
{
    // It is filled through the raw path on first use and then shared by both seek benchmarks until
    // exit.
    static std::unique_ptr<AnimalsFile> file = [] {
        auto f = std::make_unique<AnimalsFile>();
        insertRaw(*f);
        return f;
    }();
    return *file;
}

template <typename Insert>
void runInsert(benchmark::State& state, Insert insert)
{
    // Creating and destroying the file is untimed, so only the inserts into a fresh empty table
    // are measured.
    for (auto _ : state) {
        state.PauseTiming();
        auto file = std::make_unique<AnimalsFile>();
        state.ResumeTiming();
        insert(*file);
        state.PauseTiming();
        file.reset();
        state.ResumeTiming();
    }
    // The items figure counts all 100,000 rows for each iteration.
    state.SetItemsProcessed(state.iterations() * rowCount);
}

void BM_InsertRecordset(benchmark::State& state)
{
    runInsert(state, insertThroughRecordset);
}

void BM_InsertRaw(benchmark::State& state)
{
    runInsert(state, insertRaw);
}

void BM_SeekRecordset(benchmark::State& state)
{
    AnimalsFile& file = filledFile();
    for (auto _ : state) {
        // Opening the recordset and choosing the index are timed on every iteration, before the
        // 100,000 seeks.
        db::Recordset rs = db::Recordset::openTable(file.database(), "Animais");
        rs.setIndex("PrimaryKey");
        for (const QString& key : shuffledTags()) {
            if (!rs.seek("=", {key}))
                state.SkipWithError("key not found");
            // All six fields are read by name after each seek.
            for (const QString& name : fieldNames)
                benchmark::DoNotOptimize(rs.value(name));
        }
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}

void BM_SeekRaw(benchmark::State& state)
{
    AnimalsFile& file = filledFile();
    for (auto _ : state) {
        // The statement is prepared once per iteration. For each key it is bound, stepped once,
        // read by column index and reset.
        db::Statement select(file.connection(),
                             "SELECT Auricular, Proprietario, Exploracao, Nome, DtNascimento, "
                             "Peso FROM Animais WHERE Auricular = ?");
        for (const QString& key : shuffledTags()) {
            select.bind(1, key);
            if (!select.step())
                state.SkipWithError("key not found");
            for (int column = 0; column < fieldNames.size(); ++column)
                benchmark::DoNotOptimize(select.value(column));
            select.reset();
        }
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}

// The benchmarks are registered in milliseconds, with the insert and seek pairs side by side.
BENCHMARK(BM_InsertRecordset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeekRecordset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeekRaw)->Unit(benchmark::kMillisecond);

}  // namespace
