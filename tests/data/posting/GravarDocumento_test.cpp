#include "data/posting/GravarDocumento.h"

#include "core/ProgramState.h"
#include "data/posting/Mod_Data_Distribuicao.h"
#include "platform/db/Transaction.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

const QDate dia(2026, 6, 10);

DadosGuia253 guia(int sentido, int saiPara, int animais, const QString& numero = "S000001")
{
    DadosGuia253 d;
    d.Numero = numero;
    d.DtGuia = dia;
    d.DtSaida = dia;
    d.Sentido = sentido;
    d.SaiPara = saiPara;
    d.OrigemProp = 1;
    d.OrigemExp = "ORIG";
    d.DestinoProp = 2;
    d.DestinoExp = "DEST";
    d.EntDataEntrada = dia;
    d.Linhas.resize(std::max<qsizetype>(animais, LinhasGuia253));
    for (int i = 0; i < animais; ++i) {
        d.Linhas[i].Linha = i + 1;
        d.Linhas[i].Auricular = QString("PT%1").arg(i + 1, 9, 10, QChar('0'));
        d.Linhas[i].Parque = 1;
    }
    return d;
}

class GravarDocumento : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    QString despejo() { return gerador::despejar(Arranque::Dados().connection()); }
    int contar(const QString& sql) { return pasta.valor(sql).toInt(); }
    // The animals of a guide present in the origin, each with its open line.
    void presentes(const DadosGuia253& d)
    {
        db::Transaction t(Arranque::Dados().connection());
        int linha = 0;
        for (const DadosGuia253Linha& l : d.Linhas) {
            if (l.Auricular.isEmpty())
                continue;
            pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao) VALUES (?, 1, 'ORIG', 1)",
                       {l.Auricular});
            pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, SaiDocumentoTipo,"
                       " LinhaEliminada) VALUES (1, 'ORIG', ?, ?, 0, 0)",
                       {++linha, l.Auricular});
        }
        t.commit();
    }
};

TEST_F(GravarDocumento, AnInternalExitOf500AnimalsIsOneSave)
{
    const DadosGuia253 d = guia(1, 2, 500);
    presentes(d);
    EXPECT_EQ(GravarGuia253(d, true), ResultadoGravacao::Gravado);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253L"), 500);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Livros WHERE Exploracao = 'ORIG' AND SaiDocumentoTipo = 253"
                     " AND SaiInterno = 1 AND SaiExploracao = 'DEST'"),
              500);
    EXPECT_EQ(pasta.linhas("SELECT MIN(Linha), MAX(Linha), COUNT(*) FROM Livros WHERE Exploracao = 'DEST'"
                           " AND SaiDocumentoTipo = 0 AND LinhaEliminada = 0"),
              QStringList{"1|500|500"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animais WHERE Exploracao = 'DEST' AND Proprietario = 2 AND Situacao = 1"),
              500);
}

struct Sequencia {
    int sentido;
    int saiPara;
    QString animais;  // situation and holding afterwards
    QString livros;   // the book lines afterwards
};

class SequenciaDaGuia : public GravarDocumento, public ::testing::WithParamInterface<Sequencia> {};

TEST_P(SequenciaDaGuia, PostsWhatItsKindPosts)
{
    const Sequencia& s = GetParam();
    DadosGuia253 d = guia(s.sentido, s.saiPara, 1);
    if (s.sentido == 0)
        d.Linhas[0].Auricular = "PTNOVO";
    else
        presentes(d);
    ASSERT_EQ(GravarGuia253(d, true), ResultadoGravacao::Gravado);
    EXPECT_EQ(pasta.linhas("SELECT Situacao, Exploracao FROM Animais"), QStringList{s.animais});
    EXPECT_EQ(pasta.linhas("SELECT Exploracao, Linha, SaiDocumentoTipo FROM Livros ORDER BY Exploracao"),
              s.livros.split(','));
}

INSTANTIATE_TEST_SUITE_P(Tipos, SequenciaDaGuia,
                         ::testing::Values(Sequencia{0, 0, "1|DEST", "DEST|1|0"},
                                           Sequencia{1, 0, "3|ORIG", "ORIG|1|253"},
                                           Sequencia{1, 1, "2|ORIG", "ORIG|1|253"},
                                           Sequencia{1, 2, "1|DEST", "DEST|1|0,ORIG|1|253"}));

TEST_F(GravarDocumento, ANumberTakenMeanwhileInAnyCaseIsRefusedAndNothingChanges)
{
    pasta.exec("INSERT INTO Guias253 (Numero) VALUES ('s000001')");
    const DadosGuia253 d = guia(1, 0, 3);
    presentes(d);
    const QString antes = despejo();
    EXPECT_EQ(GravarGuia253(d, true), ResultadoGravacao::NumeroOcupado);
    EXPECT_EQ(despejo(), antes);
    // Lines added to a saved guide need no free number.
    EXPECT_EQ(GravarGuia253(d, false), ResultadoGravacao::Gravado);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253L WHERE Numero = 'S000001'"), 3);
}

TEST_F(GravarDocumento, LinesAddedToAGuideNoLongerThereAreRefused)
{
    const QString antes = despejo();
    EXPECT_EQ(GravarGuia253(guia(0, 0, 2), false), ResultadoGravacao::GuiaInexistente);
    DadosGuia255 d;
    d.Numero = "N000001";
    d.Saidas[0] = {1, "PTA", QDate(2026, 6, 1), PerdaBrinco1};
    EXPECT_EQ(GravarGuia255(d, false), ResultadoGravacao::GuiaInexistente);
    EXPECT_EQ(despejo(), antes);
}

TEST_F(GravarDocumento, AFailureAtTheLastAnimalLeavesEveryTableUnchanged)
{
    DadosGuia253 d = guia(1, 2, 30);
    presentes(d);
    d.Linhas[29].NumCasa = "12345678901";  // longer than the record's field
    const QString antes = despejo();
    mensagens.expect("Foi impossível criar a ficha do animal 'PT000000030'.\r\n\r\nErro: ")
        .withTitle("Criação de Ficha Animal (G.253)");
    EXPECT_EQ(GravarGuia253(d, true), ResultadoGravacao::Falhou);
    EXPECT_EQ(despejo(), antes);
}

TEST_F(GravarDocumento, AFailureThatNoPostingReportsIsToldAndUndoesTheSave)
{
    pasta.exec("ALTER TABLE Animais RENAME TO AnimaisAntigos");
    mensagens.expect("Foi impossível gravar o documento.\r\n\r\nErro: ").withTitle("E R R O");
    EXPECT_EQ(GravarGuia253(guia(0, 0, 2), true), ResultadoGravacao::Falhou);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253") + contar("SELECT COUNT(*) FROM Guias253L"), 0);
}

TEST_F(GravarDocumento, TheHookRunsInsideTheSaveAndCanCancelIt)
{
    const DadosGuia253 d = guia(0, 0, 2);
    const QString antes = despejo();
    int visto = -1;
    EXPECT_EQ(GravarGuia253(d, true,
                            [&] {
                                visto = contar("SELECT COUNT(*) FROM Guias253L");
                                return false;
                            }),
              ResultadoGravacao::Cancelado);
    EXPECT_EQ(visto, 2);
    EXPECT_EQ(despejo(), antes);
    EXPECT_EQ(GravarGuia253(d, true, [] { return true; }), ResultadoGravacao::Gravado);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253L"), 2);
}

}  // namespace
