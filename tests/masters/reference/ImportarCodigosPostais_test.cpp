/*
 * Drives the postal-code import two ways: by calling Importar directly on the file's bytes and
 * reading the summary it returns, and by clicking the import button of a shown postal-code window
 * whose file picker is swapped for one that returns a file written to the temp folder. The cases
 * cover finding the code and name columns, comma or semicolon separators, Windows-1252 text, how
 * lines are counted as added, kept or refused, a cancel from the progress callback, the progress
 * never running inside a transaction, and a file of 200000 codes.
 */
#include "masters/reference/ImportarCodigosPostais.h"

#include "masters/reference/fTbCodPostal.h"
#include "platform/db/Statement.h"
#include "platform/sys/FilePicker.h"
#include "tests/masters/reference/CodeTableFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using ImportarCodigosPostais::Importar;

class Importacao : public CodeTableFixture {
protected:
    void TearDown() override
    {
        // Drop the scripted picker so no later test gets this test's path.
        sys::setFilePicker({});
        CodeTableFixture::TearDown();
    }
    QString ficheiro(const QByteArray& bytes)
    {
        // The counter gives every call its own name (cp1.csv, cp2.csv, ...), so the loop over bad
        // files never writes into a file an earlier case used.
        const QString caminho = temp.filePath(QString("cp%1.csv").arg(++ficheiros_));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return caminho;
    }
    // The user picks the file in the real window.
    void importarNaJanela(fTbCodPostal& lista, const QString& caminho)
    {
        // The picker ignores its two string arguments and always answers with the prepared path.
        sys::setFilePicker([caminho](const QString&, const QString&) { return caminho; });
        lista.bImportar->click();
    }
    // Rows as "code|name" in numeric code order, for example "1000001|LISBOA".
    static QStringList tabela() { return linhas("SELECT Codigo || '|' || Designacao FROM TbCPO ORDER BY Codigo"); }
    int ficheiros_ = 0;
};

TEST_F(Importacao, AddsNewCodesKeepsExistingOnesAndNamesTheFirstRefusedLine)
{
    execute("INSERT INTO TbCPO VALUES (4620001, 'MINHA LOUSADA')");
    ScriptedMessages messages;
    fTbCodPostal lista;
    lista.show();
    messages.expect("Códigos postais adicionados: 2\r\nJá existentes (mantidos): 2\r\nLinhas recusadas: 3\r\n\r\n"
                    "Primeira linha recusada: 4 (código \"999-001\" não é da forma 1234-567).")
        .exactly()
        .withTitle("Importar Códigos Postais")
        .withStyle(msg::Information);
    importarNaJanela(lista, ficheiro("Codigo,Localidade\r\n"
                                     "1000-001,LISBOA\r\n"
                                     "4620001,LOUSADA\r\n"
                                     "999-001,CURTO\r\n"
                                     "4620-001,OUTRA LOUSADA\r\n"
                                     "2400-000,\"LEIRIA, CENTRO\"\r\n"
                                     "abcd-efg,LETRAS\r\n"
                                     "3000-001," + QByteArray(61, 'X') + "\r\n"));
    EXPECT_EQ(tabela(), QStringList({"1000001|LISBOA", "2400000|LEIRIA, CENTRO", "4620001|MINHA LOUSADA"}));
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 3");
}

TEST_F(Importacao, ReadsSemicolonsWindows1252AndCodesInTwoColumns)
{
    ScriptedMessages messages;
    const auto resumo = Importar(Arranque::DBase(), QByteArray("CP4;CP3;Designa\xE7\xE3o\r\n"
                                                               "4620;1;S\xC3O MIGUEL\r\n"
                                                               "4620;-5;NEGATIVO\r\n"
                                                               "4620;002;NOG\xD5\x45S\r\n"));
    EXPECT_EQ(resumo.adicionados, 2);
    EXPECT_EQ(resumo.recusados, 1);
    EXPECT_EQ(resumo.primeiraRecusada, 3);
    EXPECT_EQ(tabela(), QStringList({"4620001|SÃO MIGUEL", "4620002|NOGÕES"}));
    // The column names of the postal operator's list.
    const auto operador = Importar(Arranque::DBase(), QByteArray("cod_distrito;num_cod_postal;ext_cod_postal;desig_postal\r\n"
                                                                 "13;4620;479;LOUSADA\r\n"));
    EXPECT_EQ(operador.adicionados, 1);
}

TEST_F(Importacao, AFileWithoutTheColumnsIsToldAndAddsNothing)
{
    // Each case is a file Importar cannot use at all. The window shows an exclamation message
    // containing the given text, and no row is written.
    const struct {
        QByteArray bytes;
        QString mensagem;
    } casos[] = {{"Numero,Localidade\r\n1000-001,LISBOA\r\n", "não tem uma coluna de código postal"},
                 {"Codigo,Outra\r\n1000-001,LISBOA\r\n", "não tem uma coluna de designação"},
                 {"", "O ficheiro está vazio."},
                 {"Codigo,Localidade\r\n\"1000-001,LISBOA\r\n", "não se lê como texto separado"}};
    for (const auto& c : casos) {
        ScriptedMessages messages;
        fTbCodPostal lista;
        lista.show();
        messages.expect(c.mensagem).withTitle("Importar Códigos Postais").withStyle(msg::Exclamation);
        importarNaJanela(lista, ficheiro(c.bytes));
    }
    EXPECT_TRUE(tabela().isEmpty());
}

TEST_F(Importacao, ACancelAddsNothing)
{
    QByteArray bytes = "Codigo,Designacao\r\n";
    for (int i = 0; i < 3000; ++i)
        bytes += QByteArray::number(1000000 + i) + ",X\r\n";
    int chamadas = 0;
    // The callback answers true twice and false on its third call. The import stops, nothing of
    // the 3000 rows stays in the table, and no transaction is left open.
    const auto resumo = Importar(Arranque::DBase(), bytes, [&](int, int) { return ++chamadas < 3; });
    EXPECT_TRUE(resumo.cancelado);
    EXPECT_EQ(resumo.adicionados, 0);
    EXPECT_TRUE(tabela().isEmpty());
    EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
}

// The progress is shown, and may cancel, with no write lock held.
TEST_F(Importacao, TheProgressNeverRunsUnderTheWriteLock)
{
    QByteArray bytes = "Codigo,Designacao\r\n";
    for (int i = 0; i < 3000; ++i)
        bytes += QByteArray::number(1000000 + i) + ",X\r\n";
    int chamadas = 0;
    // Each progress call checks that no transaction is open at that moment, so a slow or
    // cancelling callback never holds the write lock.
    const auto resumo = Importar(Arranque::DBase(), bytes, [&](int, int) {
        ++chamadas;
        EXPECT_FALSE(Arranque::DBase().connection().inTransaction());
        return true;
    });
    // More than one call for 3000 rows shows that progress is reported in steps and not only once
    // at the end.
    EXPECT_GT(chamadas, 1);
    EXPECT_EQ(resumo.adicionados, 3000);
}

TEST_F(Importacao, TwoHundredThousandCodesThroughTheWindow)
{
    QByteArray bytes = "Codigo;Designacao\r\n";
    bytes.reserve(200000 * 20);
    for (int i = 0; i < 200000; ++i)
        bytes += QByteArray::number(1000000 + i * 40) + ";LOCALIDADE " + QByteArray::number(i % 997) + "\r\n";
    ScriptedMessages messages;
    fTbCodPostal lista;
    lista.show();
    messages.expect("Códigos postais adicionados: 200000\r\n").withTitle("Importar Códigos Postais");
    importarNaJanela(lista, ficheiro(bytes));
    EXPECT_EQ(scalar("SELECT count(*) FROM TbCPO").toInt(), 200000);
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 200000");
    EXPECT_EQ(lista.Grelha->model()->index(199999, 0).data().toString(), "8999-960");
}

}  // namespace
