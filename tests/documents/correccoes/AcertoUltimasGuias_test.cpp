#include "documents/correccoes/AcertoUltimasGuias.h"
#include "documents/correccoes/fVerUltimaGuia.h"

#include "data/lookups/Mod_Data_UltimaGuia.h"
#include "tests/documents/correccoes/CorreccoesFixture.h"
#include "tests/support/Fotografia.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString kCampos = QStringLiteral("SELECT Auricular, UltimaGuia, UltimaGuiaTipo, DtUltimaGuia FROM Animais"
                                       " ORDER BY Auricular");

// The last guides as the per-animal recomputation writes them.
QStringList umAUm(PastaGerada& pasta)
{
    const QStringList auriculares = pasta.linhas("SELECT Auricular FROM Animais ORDER BY Auricular");
    for (const QString& a : auriculares)
        Mod_Data::ActualizarUltimaGuia(a, true);
    return pasta.linhas(kCampos);
}

void baralhar(PastaGerada& pasta)
{
    pasta.exec("UPDATE Animais SET UltimaGuia = 'X000001', UltimaGuiaTipo = 9, DtUltimaGuia = '2000-01-01'");
}

class UltimasGuias : public CorreccoesFixture {
protected:
    void guia(const QString& tabela, const QString& numero, const QVariant& data, const QStringList& auriculares)
    {
        if (tabela == "Guias376") {
            pasta.exec("INSERT INTO Guias376 (Numero, DtCarga, Auricular) VALUES (?, ?, ?)",
                       {numero, data, auriculares.value(0)});
            return;
        }
        const bool g253 = tabela == "Guias253";
        pasta.exec(QString("INSERT INTO %1 (Numero, %2) VALUES (?, ?)").arg(tabela, g253 ? "DtSaida" : "DtEmissao"),
                   {numero, data});
        // A declaration's lines are occurrence lines.
        for (int i = 0; i < auriculares.size(); ++i)
            pasta.exec(QString("INSERT INTO %1L (Numero, Linha, Auricular%2) VALUES (?, ?, ?%3)")
                           .arg(tabela, g253 ? "" : ", TipoMovimento", g253 ? "" : ", 1"),
                       {numero, i + 1, auriculares[i]});
    }
};

}  // namespace

// On a generated herd the run in batches writes what the per-animal
// recomputation writes, batch edges included.
TEST(UltimasGuiasGeradas, TheRunEqualsThePerAnimalRecomputation)
{
    PastaGerada pasta(gerador::Predefinicao::Pequena);
    const QStringList esperado = umAUm(pasta);
    ASSERT_GT(esperado.size(), 500);
    baralhar(pasta);
    int chamadas = 0;
    int ultima = 0;
    const auto r = Correccoes::AcertarUltimasGuias(
        [&](const QString&, int percentagem) {
            ++chamadas;
            EXPECT_GE(percentagem, ultima);
            ultima = percentagem;
        },
        97);
    EXPECT_TRUE(r.concluido);
    EXPECT_EQ(r.gravados, esperado.size());
    EXPECT_EQ(ultima, 100);
    EXPECT_EQ(chamadas, (esperado.size() + 96) / 97);
    EXPECT_EQ(pasta.linhas(kCampos), esperado);
    // A second run finds nothing to write.
    EXPECT_EQ(Correccoes::AcertarUltimasGuias({}).gravados, 0);
}

// The ties and odd tags, each settled as the per-animal recomputation
// settles it.
TEST_F(UltimasGuias, TiesAndOddTagsAreSettledAsOneByOne)
{
    for (const char* a : {"PT1", "PT2", "PT3", "PT4", "PT'5", "PT6", "PT7"})
        pasta.exec("INSERT INTO Animais (Auricular) VALUES (?)", {QString::fromLatin1(a)});
    // PT1: one date for a guide, a declaration and a record: the record.
    guia("Guias253", "A000001", kDia, {"PT1", "PT2"});
    guia("Guias255", "A000002", kDia, {"PT1"});
    guia("Guias376", "A000003", kDia, {"PT1"});
    // PT2: a later guide listing it twice; PT3: only undated documents, the
    // one gathered last.
    guia("Guias253", "A000004", kDia.addDays(3), {"PT2", "pt2"});
    guia("Guias255", "A000005", QVariant(), {"PT3"});
    guia("Guias253", "A000006", QVariant(), {"PT3"});
    // PT4: a dated one beats an undated one; PT'5 and a tag in other case.
    guia("Guias255", "A000007", QVariant(), {"PT4"});
    guia("Guias255", "A000008", kDia, {"pt4", "PT'5"});
    // PT6: two guides of one date, the higher number; PT7 has none.
    guia("Guias253", "B000009", kDia, {"PT6"});
    guia("Guias253", "A000010", kDia, {"PT6"});
    const QString dia = kDia.toString(Qt::ISODate);
    const QStringList esperado = {"PT'5|A000008|255|" + dia,
                                  "PT1|A000003|376|" + dia,
                                  "PT2|A000004|253|" + kDia.addDays(3).toString(Qt::ISODate),
                                  "PT3|A000005|255|<null>",
                                  "PT4|A000008|255|" + dia,
                                  "PT6|B000009|253|" + dia,
                                  "PT7||0|<null>"};
    EXPECT_EQ(umAUm(pasta), esperado);
    baralhar(pasta);
    EXPECT_TRUE(Correccoes::AcertarUltimasGuias({}, 2).concluido);
    EXPECT_EQ(pasta.linhas(kCampos), esperado);
}

// A batch that fails stops the run there: the batches before it stay
// done, the rest untouched, and the tag reached is told.
TEST_F(UltimasGuias, AFailingBatchStopsTheRunAndTellsWhere)
{
    for (int i = 1; i <= 6; ++i)
        pasta.exec("INSERT INTO Animais (Auricular, UltimaGuia) VALUES (?, 'X000001')", {animal(i)});
    pasta.exec(QString("CREATE TRIGGER falha BEFORE UPDATE ON Animais WHEN NEW.Auricular = '%1'"
                       " BEGIN SELECT RAISE(ABORT, 'recusado'); END")
                   .arg(animal(4)));
    const auto r = Correccoes::AcertarUltimasGuias({}, 2);
    EXPECT_FALSE(r.concluido);
    EXPECT_EQ(r.auricular, animal(3));
    EXPECT_TRUE(r.erro.contains("recusado")) << r.erro.toStdString();
    EXPECT_EQ(pasta.linhas("SELECT UltimaGuia FROM Animais ORDER BY Auricular"),
              (QStringList{"", "", "X000001", "X000001", "X000001", "X000001"}));
}

TEST_F(UltimasGuias, TheWindowAsksRunsAndTellsAFailure)
{
    for (int i = 1; i <= 3; ++i)
        pasta.exec("INSERT INTO Animais (Auricular, UltimaGuia) VALUES (?, 'X000001')", {animal(i)});
    fVerUltimaGuia j;
    j.show();
    guardarImagem(j, "fVerUltimaGuia");
    EXPECT_EQ(j.windowTitle(), "Verificação (acerto) da Última Guia de Movimentação");
    const QString pergunta = QStringLiteral("Confirma a verificação e acerto da última Guia\r\n"
                                            "de Movimentação para todos os animais?\r\n\r\n"
                                            "ATENÇÃO: Dependendo do efectivo total, este\r\n"
                                            "processo pode ser bastante demorado!...");
    // The default answer is No, and No changes nothing.
    mensagens.expect(pergunta, msg::Answer::No)
        .exactly()
        .withTitle("Verificação da Última Guia")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    j.bIniciar->click();
    EXPECT_EQ(pasta.linhas("SELECT DISTINCT UltimaGuia FROM Animais"), QStringList{"X000001"});

    mensagens.expect(pergunta, msg::Answer::Yes);
    j.bIniciar->click();
    EXPECT_EQ(pasta.linhas("SELECT DISTINCT UltimaGuia FROM Animais"), QStringList{""});
    EXPECT_EQ(j.lAuricular->text(), animal(3));
    EXPECT_EQ(j.Fita->value(), 100);
    EXPECT_TRUE(j.bIniciar->isEnabled() && j.bSair->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    pasta.exec("UPDATE Animais SET UltimaGuia = 'X000001'");
    pasta.exec("CREATE TRIGGER falha BEFORE UPDATE ON Animais BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    mensagens.expect(pergunta, msg::Answer::Yes);
    mensagens.expect("A verificação parou no animal " + animal(1) + "!...")
        .withTitle("Verificação da Última Guia")
        .withIcon(msg::Exclamation);
    j.bIniciar->click();
    EXPECT_TRUE(j.bIniciar->isEnabled() && j.bSair->isEnabled());
    j.bSair->click();
    EXPECT_FALSE(j.isVisible());
}
