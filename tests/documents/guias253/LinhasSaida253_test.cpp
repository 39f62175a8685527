// The checks of an exit guide's ear tag and what a line works out.
#include "documents/guias253/LinhasSaida253.h"

#include "core/Mod_Geral_Auricular.h"
#include "core/Settings.h"
#include "documents/comum/AnimalDaExploracao.h"
#include "tests/documents/guias253/Guias253Fixture.h"

using namespace LinhasSaida253;
using msg::Answer;

namespace {

// Fails Mod_Geral::AuricularValido, so its cases reach the check-digit question. Its lower-case
// form shows that the first two letters come back upper-case.
const QString cdErrado = QStringLiteral("PT1123456789");

class LinhasSaida : public Guias253Fixture {
protected:
    // The date 2026-06-30 lies inside the retention added for AN09, which is why the retention
    // cases ask. Owner 8 and DES name the book that NumCasaProposto reads.
    Contexto origem{7, "ORI", QDate(2026, 6, 30), 0, 8, "DES"};
    // inicio and fim are ISO dates written to Inicio and DtRetencao for owner 7 in 2026.
    void retencao(const QString& t, const char* inicio, const char* fim)
    {
        pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, Inicio, DtRetencao) VALUES (7, ?, 2026, ?, ?)",
                   {t, inicio, fim});
    }
};

// One row of the order test: the text typed, the tags of the guide's other lines, whether the
// check-digit setting is on, the questions expected, the result, and the text left in t
// afterwards.
struct Caso {
    const char* nome;
    QString digitado;
    QStringList outras;
    bool validarCD;
    QList<QPair<QString, Answer>> perguntas;  // titles, in order, with the answer
    LinhasSaida253::Resultado resultado;
    const char* guardado;
};

TEST_F(LinhasSaida, TagChecksRunInOrderEachWithItsMessage)
{
    // If this tag passed the check digit, the check-digit cases would ask nothing and fail for the
    // wrong reason.
    ASSERT_FALSE(Mod_Geral::AuricularValido(cdErrado));
    // Registered in owner 7's holding ORI, so only the check digit can refuse it. "PT1123456780"
    // is not registered, so after a No it also meets "Animal Não Existe".
    animal(cdErrado, 7, "ORI", 1);
    retencao(tag(9), "2026-06-01", "2026-09-30");
    // Typed text comes back trimmed with its first two characters upper-cased: "  an01 " gives
    // "AN01" and "nada" gives "NAda". The check-digit question comes first. A No leaves the line
    // Recusado but does not stop later checks. A tag repeated among outras, compared without case,
    // gives Repetido.
    const QList<Caso> casos = {
        {"present here", "  an01 ", {}, true, {}, LinhasSaida253::Resultado::Aceite, "AN01"},
        {"elsewhere", "OUT1", {}, true, {{"Fora de Efectivo", Answer::OK}}, LinhasSaida253::Resultado::Recusado, "OUT1"},
        {"unknown", "nada", {}, true, {{"Animal Não Existe", Answer::OK}}, LinhasSaida253::Resultado::Recusado, "NAda"},
        {"slaughtered", "ABA1", {}, true, {{"Animal Inválido", Answer::OK}}, LinhasSaida253::Resultado::Recusado, "ABA1"},
        {"repeated in other case", "an02", {"", "AN02"}, true, {{"Auricular Repetido", Answer::OK}},
         LinhasSaida253::Resultado::Repetido, "AN02"},
        {"check digit, No: the rest still runs", cdErrado.toLower(), {}, true, {{"Auricular Inválido", Answer::No}},
         LinhasSaida253::Resultado::Recusado, "PT1123456789"},
        {"check digit, Yes", cdErrado, {}, true, {{"Auricular Inválido", Answer::Yes}}, LinhasSaida253::Resultado::Aceite, "PT1123456789"},
        {"check digit not tested", cdErrado, {}, false, {}, LinhasSaida253::Resultado::Aceite, "PT1123456789"},
        {"retention, No", tag(9), {}, true, {{"Período de Retenção", Answer::No}}, LinhasSaida253::Resultado::Recusado, "AN09"},
        {"retention, Yes", tag(9), {}, true, {{"Período de Retenção", Answer::Yes}}, LinhasSaida253::Resultado::Aceite, "AN09"},
        {"check digit No, then elsewhere", "PT1123456780", {}, true,
         {{"Auricular Inválido", Answer::No}, {"Animal Não Existe", Answer::OK}}, LinhasSaida253::Resultado::Recusado, "PT1123456780"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case writes ValidarCD itself, so a case that turns it off does not carry over to
        // the next.
        GravarIni("Configuracao", "ValidarCD", c.validarCD ? "1" : "0");
        ScriptedMessages m;
        for (const auto& [titulo, resposta] : c.perguntas)
            m.expect("", resposta).withTitle(titulo);
        QString t = c.digitado;
        // The normalised tag is written back into t even when the tag is refused.
        EXPECT_EQ(ValidarAuricular(t, c.outras, origem), c.resultado);
        EXPECT_EQ(t, QString::fromUtf8(c.guardado));
    }
}

TEST_F(LinhasSaida, MessagesNameTheAnimalsPlace)
{
    mensagens.expect("Existe um animal 'OUT1' mas está registado\r\nno Proprietário: Bruno [8]\r\nna Exploração: "
                     "Destino [DES]\r\n\r\nSituação do Animal: Activo\r\n")
        .exactly().withStyle(msg::OKOnly | msg::Exclamation);
    mensagens.expect("A marca auricular < AN03 > já foi utilizada nesta guia...").exactly();
    EXPECT_FALSE(AnimalDaExploracao::VerificarAnimal("OUT1", 7, "ori", true));
    QString t = "AN03";
    // "an03" on another line repeats "AN03" despite the case, which gives Repetido and the message
    // expected above.
    EXPECT_EQ(ValidarAuricular(t, {"an03"}, origem), LinhasSaida253::Resultado::Repetido);
    EXPECT_TRUE(AnimalDaExploracao::VerificarAnimal("AN03", 7, "ori", false));  // the holding compared without case
}

TEST_F(LinhasSaida, RetentionAsksOnlyInsideThePeriodBothEndsIncluded)
{
    retencao(tag(4), "2026-06-01", "2026-09-30");
    struct Dia {
        QDate dia;
        bool pergunta;
    };
    // The two ends ask; the day before the start and the day after the end do not.
    for (const Dia d : {Dia{QDate(2026, 3, 15), false}, Dia{QDate(2026, 6, 1), true}, Dia{QDate(2026, 9, 30), true},
                        Dia{QDate(2026, 10, 1), false}, Dia{QDate(2026, 5, 31), false}}) {
        SCOPED_TRACE(d.dia.toString(Qt::ISODate).toStdString());
        ScriptedMessages m;
        if (d.pergunta)
            m.expect("O animal < AN04 > encontra-se em período de retenção\r\ndesde ", Answer::No)
                .withTitle("Período de Retenção").withStyle(msg::YesNo | msg::Information | msg::DefaultButton2);
        // True when nothing is asked, false after a No; both values of the last argument agree for
        // this period.
        EXPECT_EQ(VerificarRetencao(7, tag(4), d.dia, true), !d.pergunta);
        EXPECT_EQ(VerificarRetencao(7, tag(4), d.dia, false), !d.pergunta);
    }
}

TEST_F(LinhasSaida, HouseNumbersFollowTheDestinationBook)
{
    livro("Livros", 8, "DES", 120, "OUT1");
    livro("LivrosHST", 8, "DES", 300, "VELHO");  // history lines do not count here
    EXPECT_EQ(NumCasaProposto(tag(1), origem, 3), "123");
    pasta.exec("UPDATE Animais SET NumCasa = '77' WHERE Auricular = 'AN01'");
    GravarIni("Configuracao", "ManterNumCasa", "1");
    EXPECT_EQ(NumCasaProposto(tag(1), origem, 3), "77");
}

TEST_F(LinhasSaida, ALineIsStillValidOnlyInItsOriginAndPresent)
{
    // AN01 is present in ORI; ABA1 is slaughtered, OUT1 lies elsewhere and NADA is unknown.
    EXPECT_TRUE(LinhaAindaValida(tag(1), origem));
    for (const char* t : {"ABA1", "OUT1", "NADA"})
        EXPECT_FALSE(LinhaAindaValida(t, origem)) << t;
}

}  // namespace
