/*
 * Tests the book line numbering: the last line of the current book, the last over book and history
 * together, and the next number. Lines are counted per owner and holding mark, marks ignore letter
 * case, and the next number is only given inside a write transaction. A threaded test shows two
 * connections never get the same number.
 */
#include "data/lookups/Mod_Data_Livros.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "tests/data/lookups/PastaConsultas.h"

#include <QSet>

#include <gtest/gtest.h>

#include <thread>

using namespace Mod_Data;

namespace {

class Livros : public ::testing::Test {
protected:
    PastaConsultas pasta;

    void linha(const QString& tabela, qint32 proprietario, const QString& exploracao, qint32 numero)
    {
        pasta.exec(QStringLiteral("INSERT INTO %1 (Proprietario, Exploracao, Linha, Auricular) VALUES (?, ?, ?, 'PT1')")
                       .arg(tabela),
                   {proprietario, exploracao, numero});
    }
};

TEST_F(Livros, LastLineOverBookAndHistory)
{
    linha("Livros", 1, "A'B", 40);
    linha("Livros", 1, "A'B", 12);
    linha("LivrosHST", 1, "A'B", 57);
    linha("Livros", 1, "C", 90);
    linha("Livros", 2, "A'B", 91);
    // 57 from the history beats 40 in the current book; 90 is under another mark and 91 under
    // another owner, so neither counts.
    EXPECT_EQ(UltimaLinhaComHistorico(1, "A'B"), 57);
    EXPECT_EQ(UltimaLinhaLivro(1, "A'B"), 40);
    EXPECT_EQ(UltimaLinhaComHistorico(1, "a'b"), 57);  // marks compare without regard to case
    EXPECT_EQ(UltimaLinhaComHistorico(3, "A'B"), 0);
    EXPECT_EQ(UltimaLinhaLivro(3, "A'B"), 0);
    linha("Livros", 1, "A'B", 60);
    EXPECT_EQ(UltimaLinhaComHistorico(1, "A'B"), 60);
}

TEST_F(Livros, NextLineOnlyInsideAWriteTransaction)
{
    linha("LivrosHST", 1, "A", 7);
    try {
        ProximaLinhaLivro(1, "A");
        FAIL() << "no transaction, no number";
    } catch (const db::Error& e) {
        // The error number must be ErrNoTransaction, not just any database error.
        EXPECT_EQ(e.number(), db::ErrNoTransaction);
    }
    db::Transaction t(Arranque::DBase().connection());
    // The highest line is 7, in the history, so the next is 8; owner 2 has no lines and starts at
    // 1.
    EXPECT_EQ(ProximaLinhaLivro(1, "A"), 8);
    EXPECT_EQ(ProximaLinhaLivro(2, "A"), 1);
}

// Two workstations opening lines in one book at once: each number is taken
// once and none is skipped.
TEST_F(Livros, TwoConnectionsTakeDistinctConsecutiveNumbers)
{
    const QString ficheiro = Arranque::DBase().path();
    QList<qint32> numeros[2];
    // Each thread opens its own connection to the same file and takes its number and inserts that
    // line inside one transaction, so the other cannot read the same maximum before the commit.
    auto posto = [&](int i) {
        db::Connection ligacao;
        ligacao.open(ficheiro);
        const db::Database base(ligacao);
        for (int n = 0; n < 200; ++n) {
            db::Transaction t(ligacao);
            const qint32 numero = ProximaLinhaLivro(5, "X", base);
            ligacao.execute("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular) VALUES (5, 'X', ?, ?)",
                            {numero, QString("PT%1-%2").arg(i).arg(n)});
            t.commit();
            numeros[i] << numero;
        }
    };
    std::thread a(posto, 0);
    std::thread b(posto, 1);
    a.join();
    b.join();
    QSet<qint32> todos;
    for (const auto& lista : numeros)
        for (qint32 n : lista)
            todos.insert(n);
    // 400 distinct numbers that cover 1 to 400 mean none repeated and none skipped.
    ASSERT_EQ(todos.size(), 400);
    for (qint32 n = 1; n <= 400; ++n)
        EXPECT_TRUE(todos.contains(n)) << n;
}

}  // namespace
