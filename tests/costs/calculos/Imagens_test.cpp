// Each window of the daily calculations paints with its data.
#include "app/start/Arranque_BasesDados.h"
#include "core/ProgramState.h"
#include "costs/calculos/Permanencias.h"
#include "costs/calculos/fCalculosAuto.h"
#include "costs/calculos/fCalculosFaltas.h"
#include "costs/calculos/fListaPerman.h"
#include "costs/calculos/fListaPerman1.h"
#include "costs/calculos/fTbProc.h"
#include "data/lookups/Mod_Data_CalculosAuto.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Statement.h"
#include "tests/costs/JanelasCalculosTeste.h"
#include "tests/support/Fotografia.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Receives the temporary table the calculation run prepares and, rather than opening the prompt
// and the review, paints each over that table into an image named after its class.
struct AbreJanelas : JanelasCalculosTeste {
    void pedirCalculos(const QString& tabela) override
    {
        fCalculosAuto pedido;
        pedido.sTabelaTMP = tabela;
        guardarImagem(pedido, QStringLiteral("fCalculosAuto"));
        fCalculosFaltas revisao;
        revisao.sTabelaTMP = tabela;
        // A fixed size gives the review's grid room for the tree of owners, holdings and pens.
        revisao.resize(900, 420);
        guardarImagem(revisao, QStringLiteral("fCalculosFaltas"));
    }
};

TEST(ImagensCalculos, EveryWindowPaints)
{
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    // The default locale is process-wide, so the Portuguese form used for painting is set back to
    // C at the end.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    // Closes the open data connection so that AbrirBasesDados opens the test folder's databases
    // instead.
    Arranque::Dados().close();
    ASSERT_TRUE(Arranque::AbrirBasesDados(pasta.local()));
    // Today's date as text anchors every relative date below, so the day counts painted do not
    // depend on the day the test runs.
    const QString hoje = db::dateToText(Relogio::Hoje());
    pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1)");
    pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Herdade do Montado, Lda.'), (2, 'João Ção')");
    pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, CustoDiario, LivroNumero, TipoProducao, "
               "LocProducao) VALUES (1, 'PTAB12', 'Monte Novo', 12.5, 'L-1204', 2, 'Évora'), "
               "(2, 'PTCD34', 'Vale de Ção', 8, 'L-88', 1, 'Beja')");
    pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES "
               "(1, 'PTAB12', 1, 'Engorda'), (1, 'PTAB12', 2, 'Recria'), (2, 'PTCD34', 1, 'Pastagem')");
    // Both holdings are marked to be processed, so their animals can appear among those missing
    // calculations.
    pasta.exec("INSERT INTO TbProcessar (Proprietario, Exploracao, Processar) VALUES (1, 'PTAB12', 1), (2, 'PTCD34', 1)");
    const struct {
        const char* auricular;
        int prop;
        const char* exp;
        int parque;
        const char* sexo;
        int entrou;
    } animais[] = {{"PT512345671", 1, "PTAB12", 1, "M", 70}, {"PT512345682", 1, "PTAB12", 1, "F", 90},
                   {"PT512345693", 1, "PTAB12", 2, "M", 65}, {"PT612345604", 2, "PTCD34", 1, "F", 120},
                   {"PT612345615", 2, "PTCD34", 1, "M", 3}};
    // Each animal is born 400 days before today and enters the given number of days before it; 70
    // becomes date(today, '-70 days'), and NumCasa takes the tag's last four characters, "5671"
    // for PT512345671.
    for (const auto& a : animais)
        pasta.exec("INSERT INTO Animais (Auricular, NumCasa, Sexo, Raca, Aptidao, Situacao, Proprietario, Exploracao, "
                   "Parque, DtNascimento, DtEntrada, GanhoDiario, PesoEntrada, PrecoCompra) "
                   "VALUES (?, ?, ?, 1, 1, 90, ?, ?, ?, date(?, '-400 days'), date(?, '-' || ? || ' days'), 0.85, "
                   "310.5, 720)",
                   {QString::fromLatin1(a.auricular), QString::fromLatin1(a.auricular).right(4),
                    QString::fromLatin1(a.sexo), a.prop, QString::fromLatin1(a.exp), a.parque, hoje, hoje, a.entrou});
    // Only owner 1's three animals get a calculation five days back, so they show fewer missing
    // days than owner 2's.
    pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo, Peso, "
               "CustoAdmin) SELECT Proprietario, Exploracao, Parque, Auricular, date(?, '-5 days'), 0.85, 4.17 "
               "FROM Animais WHERE Proprietario = 1",
               {hoje});

    AbreJanelas janelas;
    Mod_Data::ExecutarCalculosAutomaticos(janelas);

    fTbProc processamentos;
    processamentos.resize(760, 360);
    guardarImagem(processamentos, QStringLiteral("fTbProc"));
    fListaPerman criterios;
    guardarImagem(criterios, QStringLiteral("fListaPerman"));
    // One day of life and no days of stay let each valid animal with dates pass, so the stay
    // listing has rows to paint.
    Permanencias::Criterios c;
    c.DtRef = Relogio::Hoje();
    c.DiasVida = 1;
    c.DiasPerm = 0;
    const auto tabela = Permanencias::Construir(c);
    fListaPerman1 resultado;
    resultado.sTabela = tabela->Nome();
    resultado.resize(1100, 360);
    guardarImagem(resultado, QStringLiteral("fListaPerman1"));
    QLocale::setDefault(QLocale::c());
}

}  // namespace
