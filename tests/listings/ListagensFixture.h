/*
 * Gives each listing test a base fixture: after the printer fixture's own SetUp, every request to
 * open an animal, supplier, client, slaughterhouse, owner, holding or guide window is recorded as
 * a line in aberturas, so a test can compare what was asked in call order. The data helpers insert
 * rows into the test folder through pasta with bound values, storing dates as ISO text and unset
 * values as SQL NULL. The grid helpers read cells by column key, find data or subtotal rows, and
 * trigger a window's menu action by name. Tests insert their rows first, then open the window they
 * check.
 */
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
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QWidget>

class ListagensTest : public PrinterTest {
protected:
    // The base SetUp runs first. Each registration then appends a prefix plus the keys it was
    // given, so opening the holding of owner 12 with mark PT'B adds "Exploracao 12 PT'B".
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
        // The guide type goes before the number, so a births row's declaration is recorded as
        // "Guia 255 N1".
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

    // Fields of one guide row. sentido starts at 1, and the QVariant fields stay null unless a
    // test sets them. Each entry of auriculares becomes one line of the guide.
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
    // Inserts the header into Guias253 and then one Guias253L row per ear tag, numbered from 1 in
    // list order. Invalid dates are stored as NULL and valid ones as ISO text such as 2024-06-01.
    void guia(const Guia& g)
    {
        // Only the holding and slaughterhouse texts pass through nulo. numero is stored as given,
        // even when it is empty.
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

    struct LinhaLivro {
        qint32 proprietario = 1;
        QString exploracao = "PT1";
        qint32 linha = 0;
        QString auricular;
        QDate nascimento;
        QString sexo;
        QString raca;
        QString mae;
        QDate entrada;
        QString entDocumento;
        QVariant entTipo;
        QString entExploracao;
        QDate saida;
        QString saiDocumento;
        QVariant saiTipo;
        QString saiExploracao;
        QVariant saiMatadouro;
        QVariant eliminada = 0;
    };
    // tabela is spliced into the SQL text, so the caller must pass a table with the Livros
    // columns. All other values are bound.
    void livro(const LinhaLivro& l, const QString& tabela = "Livros")
    {
        // Unlike guia, only a null string becomes NULL here. A string that is empty but not null
        // is stored as empty text.
        const auto texto = [](const QString& s) { return s.isNull() ? QVariant() : QVariant(s); };
        const auto data = [](const QDate& d) { return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(); };
        pasta.exec("INSERT INTO " + tabela
                       + " (Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo, Raca, AuricularMae, "
                         "EntDataEntrada, EntDocumento, EntDocumentoTipo, EntExploracao, SaiDataSaida, SaiDocumento, "
                         "SaiDocumentoTipo, SaiExploracao, SaiMatadouro, LinhaEliminada) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {l.proprietario, l.exploracao, l.linha, texto(l.auricular), data(l.nascimento), texto(l.sexo),
                    texto(l.raca), texto(l.mae), data(l.entrada), texto(l.entDocumento), l.entTipo,
                    texto(l.entExploracao), data(l.saida), texto(l.saiDocumento), l.saiTipo, texto(l.saiExploracao),
                    l.saiMatadouro, l.eliminada});
    }
    // Inserts an animal with only ear tag, situation, house number and birth date. An empty house
    // number and an invalid date become NULL.
    void animal(const QString& auricular, const QVariant& situacao, const QString& numCasa = {},
                const QDate& nascimento = {})
    {
        pasta.exec("INSERT INTO Animais (Auricular, Situacao, NumCasa, DtNascimento) VALUES (?, ?, ?, ?)",
                   {auricular, situacao, numCasa.isEmpty() ? QVariant() : QVariant(numCasa),
                    nascimento.isValid() ? QVariant(nascimento.toString(Qt::ISODate)) : QVariant()});
    }
    // A valid situation and one that is not.
    static constexpr int situacaoValida = 91;
    static constexpr int situacaoInvalida = 92;
    // Gives tests one code with Valido set and one without, so a filter on validity has something
    // to tell apart.
    void situacoes()
    {
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (91, 'Presente', 1), "
                   "(92, 'Vendido', 0)");
    }

    // Fields an older folder gains at the structure upgrade, where missing.
    void camposDaActualizacao()
    {
        const struct {
            const char* tabela;
            const char* campo;
            const char* tipo;
        } campos[] = {{"Animais", "Sigla", "TEXT"}, {"Animais", "Nome", "TEXT"}, {"Animais", "Cor", "INTEGER"},
                      {"Guias255L", "TipoMovimento", "INTEGER"}};
        for (const auto& c : campos)
            if (!pasta.valor(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE name = '%2'")
                                 .arg(c.tabela, c.campo))
                     .toInt())
                pasta.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(c.tabela, c.campo, c.tipo));
    }

    // --- the grid
    static QString celula(const FlexGrid& f, int row, const QString& chave) { return f.TextMatrix(row, f.ColIndex(chave)); }
    // dado reads the cell's CellData where celula reads its shown TextMatrix. Both resolve the
    // column through ColIndex, so they follow the key wherever the column sits.
    static QVariant dado(const FlexGrid& f, int row, const QString& chave) { return f.CellData(row, f.ColIndex(chave)); }
    // The data row whose cell under `chave` reads `texto`; -1 when none.
    static int linhaCom(const FlexGrid& f, const QString& chave, const QString& texto)
    {
        // Starts below the fixed heading rows, skips subtotal rows, and returns the first match
        // from the top.
        for (int r = f.FixedRows(); r < f.Rows(); ++r)
            if (!f.IsSubtotal(r) && celula(f, r, chave) == texto)
                return r;
        return -1;
    }
    // The group row whose label starts with `texto`; -1 when none.
    static int linhaComNo(const FlexGrid& f, const QString& texto)
    {
        // Checks every column of each subtotal row, so the label may sit in any column. The
        // topmost matching row wins.
        for (int r = f.FixedRows(); r < f.Rows(); ++r)
            if (f.IsSubtotal(r))
                for (int c = 0; c < f.Cols(); ++c)
                    if (f.TextMatrix(r, c).startsWith(texto))
                        return r;
        return -1;
    }
    // A menu item of the window, triggered as the user would.
    static void escolher(QWidget& janela, const char* item)
    {
        // The action is looked up by objectName, so item must match the name given to the QAction.
        auto* accao = janela.findChild<QAction*>(QString::fromLatin1(item));
        // ASSERT_NE returns from this helper only, not from the calling test. The test goes on
        // after reporting a missing item.
        ASSERT_NE(accao, nullptr) << item;
        accao->trigger();
    }

    // The test's data folder, written to by every data helper and queried with valor.
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    // Filled by the SetUp handlers in the order the windows asked to open something.
    QStringList aberturas;

private:
    // Holds the registrations made in SetUp for as long as the fixture lives.
    ui::RegistoAbridores registo_;
};
