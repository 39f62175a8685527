#include "documents/correccoes/RenumeracaoGuias.h"

#include "platform/db/Connection.h"
#include "tests/documents/correccoes/CorreccoesFixture.h"
#include "tests/support/OutroPosto.h"

namespace {

const QString kGuiaNumero = QStringLiteral("S000001");
const QString kNovoNumero = QStringLiteral("B000012");

class RenumeracaoGuias : public CorreccoesFixture {
protected:
    QString obs(const QString& de = kGuiaNumero, const QString& para = kNovoNumero)
    {
        return "Correcção do Número da Guia " + de + " para " + para + ".";
    }
    QString linhaRegisto(const QString& lado, int linha, const QString& campo, const QString& de = kGuiaNumero)
    {
        return QString("%1|%2|%3|%4|%5|").arg(lado).arg(linha).arg(campo, de, kNovoNumero) + Arranque::NomeUtilizador + "|" +
               obs(de);
    }
    // Another workstation holds the write lock while it does its work, and
    // lets it go while this one waits for it.
    void outroPosto(const QString& sql, const QVariantList& valores, const std::function<void()>& entretanto)
    {
        OutroPosto::EscreverEntretanto([&](db::Connection& outro) { outro.execute(sql, valores); }, entretanto);
    }
};

}  // namespace

TEST(ValidarNumeroGuia, ALetterAndAWholeNumberUpToSixDigits)
{
    const struct {
        const char* texto;
        const char* numero;  // "" refused
    } casos[] = {{"b12", "B000012"},   {"A999999", "A999999"}, {"z1", "Z000001"},   {"a 12 ", "A000012"},
                 {"A12.5", "A000012"}, {"A13.5", "A000014"},   {"A1e3", "A001000"}, {"A0", ""},
                 {"A", ""},            {"12345", ""},          {"A-5", ""},         {"A1000000", ""},
                 {"", ""},             {"Ç12", ""},            {"A12x", ""},        {"A1e99", ""},
                 {"-12", ""},          {"AB12", ""}};
    for (const auto& c : casos) {
        const auto r = Correccoes::ValidarNumeroGuia(QString::fromUtf8(c.texto));
        EXPECT_EQ(r.value_or(QString()), QString::fromLatin1(c.numero)) << c.texto;
    }
}

// Each kind of guide renumbers the sides of the book it wrote on, origin
// first, and nothing of other holdings or other document types.
TEST_F(RenumeracaoGuias, EachKindOfGuideRenumbersItsOwnSidesInOrder)
{
    for (const TipoGuia& c : kTiposGuia) {
        limparGuias();
        guia253(kGuiaNumero, c.sentido, c.saiPara);
        livros253(kGuiaNumero);
        linha(1, "ORIG", 3, animal(1), false, kGuiaNumero, 253);   // the other side of the origin
        linha(3, "OUTRA", 1, animal(1), true, kGuiaNumero, 253);    // another holding
        linha(2, "DEST", 20, animal(2), false, kGuiaNumero, 255);   // another kind of document
        // An annulled line is renumbered like the others.
        pasta.exec("UPDATE Livros SET LinhaEliminada = 1 WHERE Exploracao IN ('ORIG', 'DEST') AND Linha IN (2, 12)");

        ASSERT_TRUE(Correccoes::AlterarNumeroGuia253(kGuiaNumero, kNovoNumero, true)) << c.sentido << c.saiPara;

        QStringList esperado;
        if (c.origem)
            esperado << linhaRegisto("1|ORIG", 1, "SaiDocumento") << linhaRegisto("1|ORIG", 2, "SaiDocumento");
        if (c.destino)
            esperado << linhaRegisto("2|DEST", 11, "EntDocumento") << linhaRegisto("2|DEST", 12, "EntDocumento");
        EXPECT_EQ(registo(), esperado) << c.sentido << c.saiPara;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM Livros WHERE (SaiDocumento = ?1 OR EntDocumento = ?1)"
                         " AND DtControlo = ?2",
                         {kNovoNumero, hoje()}),
                  esperado.size());
        QStringList intactas{"DEST|20", "ORIG|3", "OUTRA|1"};
        if (!c.origem)
            intactas << "ORIG|1" << "ORIG|2";
        if (!c.destino)
            intactas << "DEST|11" << "DEST|12";
        intactas.sort();
        EXPECT_EQ(pasta.linhas("SELECT Exploracao, Linha FROM Livros WHERE (SaiDocumento = ?1 OR EntDocumento = ?1)"
                               " AND DtControlo = '2026-01-01' ORDER BY Exploracao, Linha",
                               {kGuiaNumero}),
                  intactas)
            << c.sentido << c.saiPara;
        EXPECT_EQ(pasta.linhas("SELECT Numero FROM Guias253 UNION ALL SELECT DISTINCT Numero FROM Guias253L"),
                  (QStringList{kNovoNumero, kNovoNumero}));
        // The animals' last guide follows the number.
        EXPECT_EQ(pasta.linhas("SELECT DISTINCT UltimaGuia FROM Animais"), QStringList{kNovoNumero});
    }
}

TEST_F(RenumeracaoGuias, WithoutTheLogTheLinesAreRenumberedAndNothingIsLogged)
{
    guia253(kGuiaNumero, 1, 2);
    livros253(kGuiaNumero);
    ASSERT_TRUE(Correccoes::AlterarNumeroGuia253(kGuiaNumero.toLower(), kNovoNumero, false));
    EXPECT_EQ(registo(), QStringList{});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Livros WHERE (SaiDocumento = ?1 OR EntDocumento = ?1) AND DtControlo = ?2",
                     {kNovoNumero, hoje()}),
              4);
    EXPECT_EQ(mensagens.shown().size(), 0);
}

// A movement in the book's history refuses the renumbering before anything
// changes: at the third of five lines, and with every line in the history
// (then no current line would have told).
TEST_F(RenumeracaoGuias, AMovementInTheHistoryRefusesItAndChangesNothing)
{
    const QString historico = QStringLiteral("Esta Guia tem movimentos em histórico, pelo que\r\nnão pode ser alterada!...");
    guia253(kGuiaNumero, 1, 0, 5);
    for (int i = 1; i <= 5; ++i)
        linha(1, "ORIG", i, animal(i), true, kGuiaNumero, 253);
    linha(1, "ORIG", 50, animal(3), true, kGuiaNumero, 253, 0, "LivrosHST");
    QString antes = despejo();
    mensagens.expect(historico).exactly().withTitle("Alterar Num.Guia").withStyle(msg::OKOnly | msg::Information);
    EXPECT_FALSE(Correccoes::AlterarNumeroGuia253(kGuiaNumero, kNovoNumero, true));
    EXPECT_EQ(despejo(), antes);

    passarAHistorico();
    antes = despejo();
    mensagens.expect(historico).exactly().withTitle("Alterar Num.Guia");
    EXPECT_FALSE(Correccoes::AlterarNumeroGuia253(kGuiaNumero, kNovoNumero, true));
    EXPECT_EQ(despejo(), antes);
}

// Only a guide of the same model holds a number; a second try with a free
// number goes through.
TEST_F(RenumeracaoGuias, ANumberTakenRefusesAndAFreeOneWorksAfter)
{
    guia253(kGuiaNumero, 1, 0);
    livros253(kGuiaNumero);
    pasta.exec("INSERT INTO Guias253 (Numero, Sentido) VALUES (?, 0)", {kNovoNumero});
    pasta.exec("INSERT INTO Guias255 (Numero, Proprietario, Exploracao) VALUES ('C000003', 1, 'ORIG')");
    const QString antes = despejo();
    mensagens.expect("Já existe uma guia com este número: " + kNovoNumero + ".")
        .exactly()
        .withTitle("Alterar Num.Guia")
        .withStyle(msg::OKOnly | msg::Exclamation);
    EXPECT_FALSE(Correccoes::AlterarNumeroGuia253(kGuiaNumero, kNovoNumero, true));
    EXPECT_EQ(despejo(), antes);
    EXPECT_TRUE(Correccoes::AlterarNumeroGuia253(kGuiaNumero, "C000003", true));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253L WHERE Numero = 'C000003'"), 2);
}

// A failure at the last log row undoes everything, and is told with the
// write lock free; so is a guide that is no longer there.
TEST_F(RenumeracaoGuias, AFailureUndoesEverythingAndIsToldWithTheLockFree)
{
    guia253(kGuiaNumero, 1, 2);
    livros253(kGuiaNumero);
    pasta.exec("CREATE TRIGGER falha BEFORE INSERT ON LivrosAlt WHEN NEW.Linha = 12"
               " BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    const QString antes = despejo();
    mensagens.expect("recusado").withTitle("Gravar Alteração no Livro");
    {
        OutroPosto::SalvaAoMostrar outro;
        EXPECT_FALSE(Correccoes::AlterarNumeroGuia253(kGuiaNumero, kNovoNumero, true));
        EXPECT_EQ(outro.vistas(), 1);
    }
    EXPECT_EQ(despejo(), antes);

    mensagens.expect("Ocorreu o Erro: 3021\r\nNão existe registo actual.\r\n\r\nNão foi possível alterar o número da guia!...")
        .exactly()
        .withTitle("Alterar Num. Guia")
        .withStyle(msg::OKOnly | msg::Exclamation);
    EXPECT_FALSE(Correccoes::AlterarNumeroGuia253("S000009", kNovoNumero, true));
}

// A declaration renumbers its own holding's entry lines, then its exit
// lines (a line with both is logged once for each), its lines of both
// kinds, and the occurrences and last guides it gave its animals.
TEST_F(RenumeracaoGuias, ADeclarationRenumbersItsHoldingEntriesThenExits)
{
    const QString kDecl = QStringLiteral("D000007");
    pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao, TipoB) VALUES (?, ?, 1, 'ORIG', 1)",
               {kDecl, kDia});
    pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular) VALUES (?1, 0, 1, ?2), (?1, 1, 1, ?3),"
               " (?1, 1, 2, ?2)",
               {kDecl, animal(1), animal(2)});
    pasta.exec("INSERT INTO Animais (Auricular, UltimaGuia, UltimaGuiaTipo) VALUES (?1, ?2, 255), (?3, ?2, 255),"
               " (?4, ?2, 253)",
               {animal(1), kDecl, animal(2), animal(3)});
    pasta.exec("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, NumGuia) VALUES"
               " (?1, '2026-03-01', 4, ?2), (?3, '2026-03-02', 3, ?2), (?4, '2026-03-03', 4, ?2)",
               {animal(2), kDecl, animal(1), animal(5)});
    linha(1, "ORIG", 1, animal(1), false, kDecl, 255);
    // Born and dead on the declaration.
    pasta.exec("UPDATE Livros SET SaiDocumento = ?, SaiDocumentoTipo = 255 WHERE Linha = 1", {kDecl});
    linha(1, "ORIG", 2, animal(2), true, kDecl, 255);
    linha(2, "DEST", 1, animal(2), true, kDecl, 255);  // another holding
    linha(1, "ORIG", 3, animal(3), true, kDecl, 253);  // a guide of the other model
    pasta.exec("INSERT INTO Guias253 (Numero, Sentido) VALUES (?, 0)", {kNovoNumero});

    ASSERT_TRUE(Correccoes::AlterarNumeroGuia255(kDecl, kNovoNumero, true));
    EXPECT_EQ(registo(), (QStringList{linhaRegisto("1|ORIG", 1, "EntDocumento", kDecl),
                                      linhaRegisto("1|ORIG", 1, "SaiDocumento", kDecl),
                                      linhaRegisto("1|ORIG", 2, "SaiDocumento", kDecl)}));
    EXPECT_EQ(pasta.linhas("SELECT Exploracao, Linha, EntDocumento, SaiDocumento FROM Livros ORDER BY Exploracao, Linha"),
              (QStringList{"DEST|1|<null>|" + kDecl, "ORIG|1|" + kNovoNumero + "|" + kNovoNumero,
                           "ORIG|2|<null>|" + kNovoNumero, "ORIG|3|<null>|" + kDecl}));
    EXPECT_EQ(pasta.linhas("SELECT Numero FROM Guias255 UNION ALL SELECT Numero FROM Guias255L"),
              (QStringList{kNovoNumero, kNovoNumero, kNovoNumero, kNovoNumero}));
    EXPECT_EQ(pasta.linhas("SELECT Auricular, UltimaGuia FROM Animais ORDER BY Auricular"),
              (QStringList{animal(1) + "|" + kNovoNumero, animal(2) + "|" + kNovoNumero, animal(3) + "|" + kDecl}));
    // The occurrences of its occurrence lines' animals, not of an animal it
    // does not list.
    EXPECT_EQ(pasta.linhas("SELECT Auricular, NumGuia FROM AnimaisOcorrencias ORDER BY Auricular"),
              (QStringList{animal(1) + "|" + kNovoNumero, animal(2) + "|" + kNovoNumero, animal(5) + "|" + kDecl}));

    mensagens.expect("Já existe uma guia com este número: " + kNovoNumero + ".").withTitle("Alterar Num.Guia");
    pasta.exec("INSERT INTO Guias255 (Numero) VALUES ('D000008')");
    EXPECT_FALSE(Correccoes::AlterarNumeroGuia255("D000008", kNovoNumero, true));
}

// Another workstation takes the new number, or renumbers the guide first,
// while this one waits for the lock: it sees the change and refuses, with
// nothing half done.
TEST_F(RenumeracaoGuias, WhoeverTakesTheLockFirstWins)
{
    guia253(kGuiaNumero, 1, 0);
    livros253(kGuiaNumero);
    const QString antes = despejo();
    mensagens.expect("Já existe uma guia com este número: " + kNovoNumero + ".").withTitle("Alterar Num.Guia");
    outroPosto("INSERT INTO Guias253 (Numero, Sentido) VALUES (?, 0)", {kNovoNumero},
               [&] { EXPECT_FALSE(Correccoes::AlterarNumeroGuia253(kGuiaNumero, kNovoNumero, true)); });
    pasta.exec("DELETE FROM Guias253 WHERE Numero = ?", {kNovoNumero});
    EXPECT_EQ(despejo(), antes);

    mensagens.expect("Não foi possível alterar o número da guia!...").withTitle("Alterar Num. Guia");
    outroPosto("UPDATE Guias253 SET Numero = 'C000001' WHERE Numero = ?", {kGuiaNumero},
               [&] { EXPECT_FALSE(Correccoes::AlterarNumeroGuia253(kGuiaNumero, kNovoNumero, true)); });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Livros WHERE SaiDocumento = ?", {kNovoNumero}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253L WHERE Numero = ?", {kNovoNumero}), 0);
}
