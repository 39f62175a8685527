#pragma once
// The data generator for tests, harnesses and benchmarks: a data folder made
// as the installer and a first start make it (templates copied, every
// structure step run) and filled with a herd whose every animal has a
// coherent history: the documents that brought it in and took it out, its
// lines in the register books and the rows that those documents leave.
// The same seed, preset and reference date give the same files.

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace gerador {

enum class Predefinicao {
    Vazia,       // structure only, no rows of herd
    Pequena,     // a few holdings, 1,000 animals: quick enough for every test run
    Escritorio,  // 200 owners, 400 holdings, 100,000 animals
};

struct Pedido {
    quint64 semente = 1;
    Predefinicao predefinicao = Predefinicao::Pequena;
    QDate referencia = QDate(2026, 6, 30);  // "today" of the generated herd
    // Also what the herd's management, genealogy and annex read (pedigrees,
    // Mod.255-B births, weighings, pen days, annex and change-log rows); off,
    // only the herd with its documents and books.
    bool ampliado = true;
    // Days of daily calculations and cost postings up to the reference
    // date for every present animal of a processed holding; 0: the preset's.
    int diasDiarios = 0;
};

// What the fill made, for the callers that look for something in it.
struct Resumo {
    int animais = 0;
    int presentes = 0;
    qint32 maiorProprietario = 0;  // the holding with the most book lines
    QString maiorExploracao;
    int linhasDaMaior = 0;     // over both books
    int presentesNaMaior = 0;
};

// Makes <local>/Lumbrexo/HXR with its three files and fills the work file.
// Throws std::runtime_error or db::Error on failure.
Resumo gerar(const QString& local, const Pedido& pedido);

// Fills a work file that already has the program's structure (one
// transaction on the connection, whose main database is the work file).
Resumo preencher(db::Connection& ligacao, const Pedido& pedido);

// The broken invariants, one text each; empty when the file is coherent:
// one open book line per present animal, none for the others; no book
// line number twice over a holding's book and its history; no guide line
// without its header; no change-log ID twice; dams older females, sires
// older males or AI bulls, a birth's declaration and record naming the
// same dam; annex rows on a book line, of the line's sex and stay; no
// weighing of an unknown animal, no retention period ending before it
// starts.
QStringList verificar(db::Connection& ligacao);

// Every table of the main database with its rows in a fixed order, as
// text: two files with the same contents give the same dump.
QString despejar(db::Connection& ligacao);

// "vazia", "pequena", "escritorio".
bool lerPredefinicao(const QString& nome, Predefinicao& predefinicao);

}  // namespace gerador
