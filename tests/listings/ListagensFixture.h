#pragma once
// What the listings' tests share: a fresh data folder, scripted messages,
// kept printouts, the cards and editors behind a row replaced by a record
// of what was asked, and small builders of guides, book lines and masters.

#include "controls/grid/FlexGrid.h"
#include "listings/comum/FichasListagem.h"
#include "masters/animals/JanelasAnimal.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/PrinterFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QMenu>
#include <QStringList>
#include <QWidget>

class ListagensTest : public PrinterTest {
protected:
    void SetUp() override
    {
        PrinterTest::SetUp();
        registo_.registar(FichasListagem::AbrirAnimal,
                          [this](const QString& a, QWidget*) { aberturas << "Animal " + a; });
        registo_.registar(FichasListagem::AbrirFornecedor,
                          [this](qint32 n, QWidget*) { aberturas << "Fornecedor " + QString::number(n); });
        registo_.registar(FichasListagem::AbrirCliente,
                          [this](qint32 n, QWidget*) { aberturas << "Cliente " + QString::number(n); });
        registo_.registar(FichasListagem::AbrirMatadouro,
                          [this](const QString& c, QWidget*) { aberturas << "Matadouro " + c; });
        registo_.registar(JanelasAnimal::AbrirProprietario,
                          [this](qint32 n, QWidget*) { aberturas << "Proprietario " + QString::number(n); });
        registo_.registar(JanelasAnimal::AbrirExploracao, [this](qint32 n, const QString& e, QWidget*) {
            aberturas << "Exploracao " + QString::number(n) + " " + e;
        });
        registo_.registar(JanelasAnimal::EditarGuia, [this](qint32 tipo, const QString& numero, QWidget*) {
            aberturas << "Guia " + QString::number(tipo) + " " + numero;
        });
    }

    // --- data
    void proprietario(qint32 numero, const QString& nome) { pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (?, ?)", {numero, nome}); }
    void exploracao(qint32 proprietario, const QString& marca, const QString& designacao)
    {
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (?, ?, ?)",
                   {proprietario, marca, designacao});
    }

    struct Guia {
        QString numero;
        int sentido = 1;
        QVariant saiPara;
        QDate dtSaida;
        QVariant origemProp;
        QString origemExp;
        QVariant destinoProp;
        QString destinoExp;
        QString destinoMatadouro;
        QDate dtEntrada;
        QVariant transportador;
        QStringList auriculares;
    };
    void guia(const Guia& g)
    {
        const auto nulo = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        const auto data = [](const QDate& d) { return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(); };
        pasta.exec("INSERT INTO Guias253 (Numero, Sentido, SaiPara, DtSaida, OrigemProp, OrigemExp, DestinoProp, "
                   "DestinoExp, DestinoMatadouro, DtEntrada, TranspNumero) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {g.numero, g.sentido, g.saiPara, data(g.dtSaida), g.origemProp, nulo(g.origemExp), g.destinoProp,
                    nulo(g.destinoExp), nulo(g.destinoMatadouro), data(g.dtEntrada), g.transportador});
        for (int i = 0; i < g.auriculares.size(); ++i)
            pasta.exec("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES (?, ?, ?)",
                       {g.numero, i + 1, g.auriculares[i]});
    }

    // --- the grid
    static QString celula(const FlexGrid& f, int row, const QString& chave) { return f.TextMatrix(row, f.ColIndex(chave)); }
    static QVariant dado(const FlexGrid& f, int row, const QString& chave) { return f.CellData(row, f.ColIndex(chave)); }
    // The data row whose cell under `chave` reads `texto`; -1 when none.
    static int linhaCom(const FlexGrid& f, const QString& chave, const QString& texto)
    {
        for (int r = f.FixedRows(); r < f.Rows(); ++r)
            if (!f.IsSubtotal(r) && celula(f, r, chave) == texto)
                return r;
        return -1;
    }
    // A menu item of the window, triggered as the user would.
    static void escolher(QWidget& janela, const char* item)
    {
        auto* accao = janela.findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(accao, nullptr) << item;
        accao->trigger();
    }

    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    QStringList aberturas;

private:
    ui::RegistoAbridores registo_;
};
