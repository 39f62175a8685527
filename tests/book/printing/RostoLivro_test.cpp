// The register book's cover: its lookups, the page element by element as
// golden dumps, and the variants that change what it prints.
#include "book/printing/RostoLivro.h"

#include "core/Settings.h"
#include "platform/print/Printer.h"
#include "platform/print/PageDump.h"
#include "tests/book/printing/LivroImpresso.h"
#include "tests/support/TestFiles.h"

#include <QFileInfo>

#include <functional>
#include <optional>

namespace {

// Fixture for the cover: the postal-code and territory tables are emptied and given two codes and
// two parishes of district 7, council 6, both in agrarian region 6 and zone 3, so the lookups have
// known answers.
class RostoImpresso : public LivroImpresso {
protected:
    void SetUp() override
    {
        LivroImpresso::SetUp();
        pasta.exec("DELETE FROM TbCPO");
        pasta.exec("DELETE FROM TbTerritorio");
        pasta.exec("INSERT INTO TbCPO (Codigo, Designacao) VALUES (1000, 'LISBOA'), (7050123, 'MONTEMOR-O-NOVO')");
        pasta.exec("INSERT INTO TbTerritorio (Distrito, Concelho, Freguesia, DesRA, RegiaoAgraria, DesZA, ZonaAgraria) "
                   "VALUES (7, 6, 1, 'Alentejo', 6, 'Montemor', 3), (7, 6, 2, 'Alentejo', 6, 'Montemor', 3)");
    }

    // Fills the owner's address and every exploration's book fields, since the Exploracoes update
    // has no WHERE; the opening date 2003-02-01 becomes the term's 01, Fevereiro and 2003.
    void holdingCompleta()
    {
        pasta.exec("UPDATE Proprietarios SET Morada = 'Monte da Azinheira', Localidade = 'Ciborro', CPO = 7050123 "
                   "WHERE Numero = ?",
                   {dono});
        pasta.exec("UPDATE Exploracoes SET Distrito = 7, Concelho = 6, Freguesia = 1, LivroAnexo = 'A-9', LivroDRA = 6, "
                   "LivroAutorizacao = 'AUT/123', LivroObs = 'Livro aberto em substituição do anterior.', "
                   "LivroDtAbertura = '2003-02-01', LivroEmissor = 'Director de Serviços'");
    }

    // Prints the cover of a default book and returns its one page, or an empty record when none
    // came out, so the caller's checks fail without indexing an empty vector.
    prn::PageRecord rosto()
    {
        clsLivroExistencias l = livro();
        EXPECT_TRUE(l.ImprimirRostoLivro());
        EXPECT_EQ(paginas().size(), 1u);
        return paginas().empty() ? prn::PageRecord{} : paginas()[0];
    }

    // Returns the first text item equal to texto, or null; the texts are copied into a
    // function-static vector, which is what the returned pointer points into.
    static const prn::TextItem* item(const prn::PageRecord& p, const QString& texto)
    {
        static std::vector<prn::TextItem> textos;
        textos = p.texts();
        for (const prn::TextItem& t : textos)
            if (t.text == texto)
                return &t;
        return nullptr;
    }

    // Counts box items, which on the cover are the mark's character boxes.
    static int caixas(const prn::PageRecord& p)
    {
        int n = 0;
        for (const prn::Item& i : p.items)
            n += std::holds_alternative<prn::BoxItem>(i) ? 1 : 0;
        return n;
    }
};

TEST_F(RostoImpresso, LookupsAnswerTheCoverTexts)
{
    holdingCompleta();
    // The address is Morada, Localidade and the postal code joined by three spaces; the code
    // splits as four digits, a point and three, zero-padded, then its designation: 7050123 gives
    // 7050.123 MONTEMOR-O-NOVO, 1000 gives 0001.000 LISBOA.
    EXPECT_EQ(clsLivroExistencias::MoradaProprietario(dono), "Monte da Azinheira   Ciborro   7050.123 MONTEMOR-O-NOVO");
    pasta.exec("UPDATE Proprietarios SET CPO = 1000 WHERE Numero = ?", {dono});
    EXPECT_EQ(clsLivroExistencias::MoradaProprietario(dono), "Monte da Azinheira   Ciborro   0001.000 LISBOA");
    pasta.exec("UPDATE Proprietarios SET CPO = 0, Morada = NULL WHERE Numero = ?", {dono});
    // A null street and code 0 still keep the separators and give 0000.000 with an empty
    // designation; an unknown owner gives an empty string.
    EXPECT_EQ(clsLivroExistencias::MoradaProprietario(dono), "   Ciborro   0000.000 ");
    EXPECT_EQ(clsLivroExistencias::MoradaProprietario(99), "");
    EXPECT_EQ(clsLivroExistencias::ContribuinteProprietario(dono), "123456789");
    EXPECT_EQ(clsLivroExistencias::ContribuinteProprietario(99), "");
    struct Caso {
        QVariant distrito, concelho, freguesia;
        QString codigo;
    };
    // The code is district, council and parish, two digits each: 7, 6, 1 gives 070601 and 12, 13,
    // 45 gives 121345. The mark is passed in lower case and still matches; an unknown mark gives
    // an empty string.
    for (const Caso& c : {Caso{7, 6, 1, "070601"}, Caso{0, 0, 0, "000000"}, Caso{12, 13, 45, "121345"}}) {
        pasta.exec("UPDATE Exploracoes SET Distrito = ?, Concelho = ?, Freguesia = ?",
                   {c.distrito, c.concelho, c.freguesia});
        EXPECT_EQ(clsLivroExistencias::CodigoDivisaoAdministrativa(dono, "mt d'ouro"), c.codigo);
    }
    EXPECT_EQ(clsLivroExistencias::CodigoDivisaoAdministrativa(dono, "OUTRA"), "");
    // Region 5, and zone 4 of region 6, are not in TbTerritorio, so they answer empty strings.
    EXPECT_EQ(clsLivroExistencias::DescricaoRegiaoAgraria(6), "Alentejo");
    EXPECT_EQ(clsLivroExistencias::DescricaoRegiaoAgraria(5), "");
    EXPECT_EQ(clsLivroExistencias::DescricaoZonaAgraria(6, 3), "Montemor");
    EXPECT_EQ(clsLivroExistencias::DescricaoZonaAgraria(6, 4), "");
}

TEST_F(RostoImpresso, FullCoverIsOnePortraitPage)
{
    holdingCompleta();
    // 22 rows make two book pages at 21 a page, hence the total of 2 checked below; landscape is
    // set beforehand to see the cover switch to portrait and give the old orientation back.
    linhasSimples(1, 22);
    impressora_->setOrientation(prn::Landscape);
    const prn::PageRecord p = rosto();
    EXPECT_EQ(p.orientation(), prn::Portrait);
    EXPECT_EQ(impressora_->Orientation(), prn::Landscape) << "the orientation found is put back";
    for (const char* t : {"REGISTO DE EXISTÊNCIAS E DESLOCAÇÕES DE BOVINOS", "Dono Sete",
                          "Monte da Azinheira   Ciborro   7050.123 MONTEMOR-O-NOVO", "Alentejo", "AUT/123", "L-1",
                          "A-9", "TERMO DE ABERTURA", "01", "Fevereiro", "2003", "Director de Serviços",
                          "Total de Páginas do Livro (excluindo esta): 2"})
        EXPECT_NE(item(p, QString::fromUtf8(t)), nullptr) << t;
    // 9 + 7 + 5 character boxes.
    EXPECT_EQ(caixas(p), 21);
    // The value stands on the label's line.
    const prn::TextItem* rotulo = item(p, "Nome do detentor:");
    const prn::TextItem* nome = item(p, "Dono Sete");
    ASSERT_TRUE(rotulo && nome);
    EXPECT_LT(nome->pos.y(), rotulo->pos.y());
    testfiles::compareWithGolden(prn::dumpPages({p}), "tests/book/printing/golden/rosto_completo.txt");
}

TEST_F(RostoImpresso, MarkCharactersPastTheFifthGoOnUnboxed)
{
    const prn::PageRecord p = rosto();
    // "MT D'OURO": nine characters a box apart, boxes for the first five only.
    std::vector<double> xs;
    // Picks the mark's characters as bold 9-point single characters right of x 149: nine of them,
    // first and last 8 boxes of 3.5 apart, so 28 within 1. The box count stays at the full cover's
    // 21, so the four characters past the fifth add no box.
    for (const prn::TextItem& t : p.texts())
        if (t.font.size == 9 && t.font.bold && t.text.size() == 1 && t.pos.x() > 149)
            xs.push_back(t.pos.x());
    ASSERT_EQ(xs.size(), 9u);
    EXPECT_NEAR(xs[8] - xs[0], 8 * 3.5, 1.0);
    EXPECT_EQ(caixas(p), 21);
}

// The cases share one work file and one settings store and run in order: each but the last calls
// holdingCompleta again, but the TotalPaginas of 0 written for sem total stays for dono
// desconhecido, so reordering changes what the later dumps see.
TEST_F(RostoImpresso, VariantsOfTheCover)
{
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        const char* golden;
    };
    // 200 repetitions of the word run far past the 255 characters the update below passes on.
    const QString longa = QString("palavra ").repeated(200).trimmed();
    const std::vector<Caso> casos{
        {"sem data",
         [this] {
             holdingCompleta();
             // No opening date, and an emitter made of spaces only.
             pasta.exec("UPDATE Exploracoes SET LivroDtAbertura = NULL, LivroEmissor = '   '");
         },
         "rosto_sem_data.txt"},
        {"observacoes longas",
         [this, longa] {
             holdingCompleta();
             pasta.exec("UPDATE Exploracoes SET LivroObs = ?", {longa.left(255)});
         },
         "rosto_observacoes_longas.txt"},
        {"sem total",
         [this] {
             holdingCompleta();
             GravarIni("Configuracao", "TotalPaginas", "0");
         },
         "rosto_sem_total.txt"},
        {"dono desconhecido",
         [this] { pasta.exec("UPDATE Proprietarios SET Numero = 98");
         },
         "rosto_dono_desconhecido.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        testfiles::compareWithGolden(prn::dumpPages({rosto()}),
                                     QStringLiteral("tests/book/printing/golden/") + c.golden);
    }
}

TEST_F(RostoImpresso, TermBlanksWithoutADate)
{
    // An invalid date gives 00, an empty month and 0000; a valid one pads the day to two digits
    // and the year to four and spells the month in Portuguese, so 9 December 987 gives 09,
    // Dezembro, 0987.
    const RostoLivro::DataTermo sem = RostoLivro::PartesData(QDate());
    EXPECT_EQ(sem.dia, "00");
    EXPECT_EQ(sem.mes, "");
    EXPECT_EQ(sem.ano, "0000");
    const RostoLivro::DataTermo com = RostoLivro::PartesData(QDate(987, 12, 9));
    EXPECT_EQ(com.dia, "09");
    EXPECT_EQ(com.mes, "Dezembro");
    EXPECT_EQ(com.ano, "0987");
}

TEST_F(RostoImpresso, ObservationsStopAtTheFrameAndTheFrameFollows)
{
    // Longer than the field holds, as a changed field size could bring.
    RostoLivro::Dados d;
    d.observacoes = QString("palavras ").repeated(200).trimmed();
    // Prints the register model directly with only the observations filled; EndDoc ends the
    // document so lastDocument holds the page.
    RostoLivro::Imprimir(*impressora_, RostoLivro::ModeloRegisto(), d);
    impressora_->EndDoc();
    const prn::PageRecord p = paginas().at(0);
    std::optional<double> yT;
    double yB = 0, ultima = 0;
    int palavras = 0;
    bool depoisDoTitulo = false;
    // Horizontal lines from x 28 to 193 that come after the OBSERVAÇÕES title are the frame's: the
    // first sets its top yT, the last its bottom yB. Every word must lie above yT + 41 and the
    // bottom at or below it, so fewer than the 200 words get printed.
    for (const prn::Item& i : p.items) {
        if (const auto* t = std::get_if<prn::TextItem>(&i)) {
            depoisDoTitulo = depoisDoTitulo || t->text == QStringLiteral("OBSERVAÇÕES");
            if (t->text.startsWith("palavras")) {
                ultima = std::max(ultima, t->pos.y());
                ++palavras;
            }
        }
        const auto* l = std::get_if<prn::LineItem>(&i);
        if (depoisDoTitulo && l && l->from.x() == 28 && l->to.x() == 193 && l->from.y() == l->to.y()) {
            if (!yT)
                yT = l->from.y();
            yB = l->from.y();
        }
    }
    ASSERT_TRUE(yT);
    EXPECT_GT(palavras, 0);
    EXPECT_LT(palavras, 200) << "the words past the frame are left out";
    EXPECT_LT(ultima, *yT + 41);
    EXPECT_GE(yB, *yT + 41);
}

TEST_F(RostoImpresso, TheBookPrintsItsCoverFirstOnlyWithRostos)
{
    linhasSimples(1, 3);
    for (bool rostos : {true, false}) {
        // A fresh redirect each pass, so the titles start empty and the printer is back to keeping
        // pages when the pass ends.
        DocumentosEmPdf documentos(*impressora_, pasta.local());
        clsLivroExistencias l = livro();
        l.Rostos = rostos;
        EXPECT_TRUE(l.ImprimirLivro());
        const std::vector<QString> esperados =
            rostos ? std::vector<QString>{"Rosto do Livro MT D'OURO", "Livro de Registo MT D'OURO"}
                   : std::vector<QString>{"Livro de Registo MT D'OURO"};
        EXPECT_EQ(documentos.titulos, esperados);
    }
}

}  // namespace
