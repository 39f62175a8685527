#include "tests/support/Gerador.h"

#include "core/Mod_Geral_Auricular.h"
#include "data/schema/DataFolderSetup.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Gerada {
    QTemporaryDir dir;
    gerador::Resumo resumo;
    db::Connection ligacao;

    explicit Gerada(quint64 semente)
    {
        gerador::Pedido p;
        p.semente = semente;
        resumo = gerador::gerar(dir.path(), p);
        ligacao.open(datafolder::dataFolder(dir.path()) + "/HXR.db");
    }
    qint64 contar(const QString& sql) { return ligacao.scalar(sql).toLongLong(); }
};

// The tables and columns the generator filled before it filled the tables
// of the herd's management, genealogy and annex: their rows must stay as
// they were for a seed, so that benchmark figures stay comparable.
struct Anterior {
    const char* tabela;
    const char* colunas;
};

const Anterior anteriores[] = {
    {"TbRacas", "Codigo, Designacao"},
    {"Proprietarios", "Numero, Nome, Morada, Localidade"},
    {"Exploracoes", "Proprietario, Exploracao, CustoDiario, Designacao, Localidade"},
    {"Parques", "Proprietario, Exploracao, Numero, Designacao"},
    {"TbProcessar", "Proprietario, Exploracao, Processar"},
    {"Fornecedores", "Numero, Nome, Marca, Localidade"},
    {"Clientes", "Numero, Nome, Marca, Localidade"},
    {"Matadouros", "Codigo, Nome, Localidade"},
    {"Transportadores", "Numero, Nome, Matricula"},
    {"Animais", "Auricular, DtNascimento, NumCasa, Sexo, Raca, Proprietario, Exploracao, Parque, Situacao,"
                " DtSituacao, UltimaGuia, DtUltimaGuia, UltimaGuiaTipo, DtEntrada, DtEntradaParque, PesoEntrada,"
                " PrecoCompra, GanhoDiario, Nome, Obs"},
    {"Livros", "Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo, Raca, EntDocumento,"
               " EntDocumentoData, EntDataEntrada, EntDocumentoTipo, EntFornecedor, EntExploracao, SaiDocumento,"
               " SaiDocumentoData, SaiDataSaida, SaiDocumentoTipo, SaiCliente, SaiInterno, SaiExploracao,"
               " SaiMatadouro, MorteData, Desaparecido, MortoExploracao, DtControlo, LinhaEliminada,"
               " LinhaEliminadaMotivo, LinhaEliminadaUser, LinhaEliminadaDt"},
    {"LivrosHST", "Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo, Raca, EntDocumento,"
                  " EntDocumentoData, EntDataEntrada, EntDocumentoTipo, EntFornecedor, EntExploracao, SaiDocumento,"
                  " SaiDocumentoData, SaiDataSaida, SaiDocumentoTipo, SaiCliente, SaiInterno, SaiExploracao,"
                  " SaiMatadouro, MorteData, Desaparecido, MortoExploracao, DtControlo, LinhaEliminada,"
                  " LinhaEliminadaMotivo, LinhaEliminadaUser, LinhaEliminadaDt"},
    {"LivrosAlt", "ID, Proprietario, Exploracao, Linha, Campo, DtAlteracao, ValorAnt, ValorPos, Utilizador, Obs"},
    {"Guias253", "Numero, Sentido, Pais, SaiPara, OrigemProp, OrigemExp, DtSaida, DestinoProp, DestinoExp,"
                 " DestinoMatadouro, DtEntrada, TranspNumero, Impressa"},
    {"Guias253L", "Numero, Linha, Auricular, DtMorte, PesoVivo, PrecoKg, ParqueSaida"},
    {"Guias255", "Numero, DtEmissao, Proprietario, Exploracao, DtPeriodoInf, DtPeriodoSup, Impressa, TipoB"},
    {"Guias255L", "Numero, TipoMovimento, Linha, Auricular, DtNascimento, Sexo, Raca, Aptidao, Peso, DtOcorrencia,"
                  " Ocorrencia"},
    {"GuiasIniciais", "Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo, Raca, GuiaEntrada,"
                      " DtEntrada, ExpOrigem, Parque, PrecoCompra"},
    {"Guias376", "Numero, Proprietario, Exploracao, DtComunicacao, HrComunicacao, CodINGA, DtMorte, HrMorte,"
                 " Auricular, LocalCarga, IdAlternativo, NumAlternativo, Passaporte, Motivo, DtCarga, HrCarga,"
                 " Matricula, DestinoCarga, Obs"},
    {"AnimaisOcorrencias", "Auricular, DtOcorrencia, Ocorrencia, NumGuia, DtGuia, Proprietario, Exploracao, Obs"},
    {"AnimaisCalculosAutomaticos", "Proprietario, Exploracao, DtCalculo, Auricular, Parque, Peso, CustoAdmin"},
    {"AnimaisLancamentosDiarios", "Proprietario, Exploracao, Parque, DtLancamento, Auricular, CustoExtras,"
                                  " CustoAlimentacao, PrecoTotal"},
};

// Those tables' rows, in those columns, as one digest.
QString digestoAnterior(db::Connection& c)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const Anterior& a : anteriores) {
        const QString colunas = QString::fromUtf8(a.colunas);
        const int n = static_cast<int>(colunas.count(u',')) + 1;
        QStringList ordem;
        for (int i = 1; i <= n; ++i)
            ordem << QString::number(i);
        db::Statement st(c, "SELECT " + colunas + " FROM " + a.tabela + " ORDER BY " + ordem.join(", "));
        h.addData(QByteArray("== ") + a.tabela + '\n');
        while (st.step()) {
            QStringList v;
            for (int i = 0; i < n; ++i)
                v << (st.isNull(i) ? QStringLiteral("<null>") : st.value(i).toString());
            h.addData(v.join(u'|').toUtf8() + '\n');
        }
    }
    return QString::fromLatin1(h.result().toHex());
}

// Recorded from the small preset, seed 1; a change here changes every
// benchmark's data set.
const char* const digestoSemente1 = "7ba30a6630ee9d8852aab0a793bd63f97e592c75b011249031bd2ef2d8e67825";

TEST(Gerador, TheRowsOfTheEarlierTablesStayTheSameForTheSameSeed)
{
    Gerada g(1);
    EXPECT_EQ(digestoAnterior(g.ligacao).toStdString(), digestoSemente1)
        << "the generator changed the rows it makes for seed 1";
}

TEST(Gerador, TheSameSeedMakesTheSameFilesAndAnotherSeedOthers)
{
    Gerada a(7), b(7), c(8);
    const QString despejo = gerador::despejar(a.ligacao);
    EXPECT_EQ(despejo, gerador::despejar(b.ligacao));
    EXPECT_NE(despejo, gerador::despejar(c.ligacao));
}

TEST(Gerador, TheSmallPresetIsCoherentAndHoldsEveryKindOfRow)
{
    Gerada g(1);
    EXPECT_EQ(gerador::verificar(g.ligacao), QStringList());
    EXPECT_EQ(g.resumo.animais, 1000);
    EXPECT_EQ(g.contar("SELECT COUNT(*) FROM Animais"), 1000);
    EXPECT_EQ(g.contar("SELECT COUNT(*) FROM Animais WHERE Situacao = 1"), g.resumo.presentes);
    // Open, closed and deleted lines, in the book and in its history.
    for (const QString& livro : {QString("Livros"), QString("LivrosHST")}) {
        EXPECT_GT(g.contar("SELECT COUNT(*) FROM " + livro + " WHERE SaiDocumentoTipo <> 0"), 0) << livro.toStdString();
        EXPECT_GT(g.contar("SELECT COUNT(*) FROM " + livro + " WHERE LinhaEliminada <> 0"), 0) << livro.toStdString();
    }
    EXPECT_GT(g.contar("SELECT COUNT(*) FROM Livros WHERE SaiDocumentoTipo = 0 AND LinhaEliminada = 0"), 0);
    for (const QString tabela :
         {"Guias253", "Guias253L", "Guias255", "Guias255L", "Guias376", "AnimaisOcorrencias", "GuiasIniciais",
          "LivrosAlt", "AnimaisCalculosAutomaticos", "AnimaisLancamentosDiarios", "Parques"})
        EXPECT_GT(g.contar("SELECT COUNT(*) FROM " + tabela), 0) << tabela.toStdString();
    db::Statement tags(g.ligacao, "SELECT Auricular FROM Animais");
    while (tags.step())
        ASSERT_TRUE(Mod_Geral::ValidarCDAuricular(tags.value(0).toString())) << tags.value(0).toString().toStdString();
    // Accents and apostrophes in names and marks.
    EXPECT_GT(g.contar("SELECT COUNT(*) FROM Exploracoes WHERE Exploracao LIKE '%''%'"), 0);
    EXPECT_GT(g.contar("SELECT COUNT(*) FROM Proprietarios WHERE Nome LIKE '%ç%' OR Nome LIKE '%ã%'"), 0);
}

// Accented keys of each kind the program folds, so that key checks and
// benchmarks meet them.
TEST(Gerador, KeysCarryAccents)
{
    Gerada g(1);
    for (const QString& sql :
         {QString("SELECT COUNT(*) FROM Exploracoes WHERE Exploracao GLOB '*[ÁÇ]*'"),
          QString("SELECT COUNT(*) FROM Exploracoes WHERE Exploracao GLOB '*ã*'"),
          QString("SELECT COUNT(*) FROM Matadouros WHERE Codigo GLOB '*[ÁÉç]*'"),
          QString("SELECT COUNT(*) FROM Livros WHERE SaiMatadouro GLOB '*[ÁÉç]*'"),
          QString("SELECT COUNT(*) FROM LivrosAlt WHERE Utilizador GLOB '*[ãçÁê]*'")})
        EXPECT_GT(g.contar(sql), 0) << sql.toStdString();
    db::Connection users;
    users.open(datafolder::dataFolder(g.dir.path()) + "/Users.db");
    EXPECT_EQ(users.scalar("SELECT COUNT(*) FROM Utilizadores WHERE Nome IN ('Conceição', 'João Ção', 'ÁGUEDA')")
                  .toInt(),
              3);
}

TEST(Gerador, TheCheckFindsABrokenFile)
{
    Gerada g(1);
    g.ligacao.execute("UPDATE Livros SET SaiDocumentoTipo = 253 WHERE rowid = (SELECT MIN(l.rowid) FROM Livros l"
                      " JOIN Animais a ON a.Auricular = l.Auricular WHERE a.Situacao = 1"
                      " AND l.SaiDocumentoTipo = 0 AND l.LinhaEliminada = 0)");
    g.ligacao.execute("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES ('Z999999', 1, 'PT0')");
    const QStringList falhas = gerador::verificar(g.ligacao);
    ASSERT_EQ(falhas.size(), 2) << falhas.join('\n').toStdString();
    EXPECT_TRUE(falhas[0].startsWith("present animal without exactly one open line"));
    EXPECT_TRUE(falhas[1].startsWith("Mod.253 line without header"));
}

}  // namespace
