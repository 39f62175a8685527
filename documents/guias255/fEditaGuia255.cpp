/*
 * Edits one saved Mod.255 declaration. The constructor builds the shared window with a title, a
 * renumbering button and a footer of line buttons, but the declaration is only read at its first
 * show: showEvent calls Activar, which loads the header and then both grids while
 * PrimeiraActivacao is set. After a save the window clears itself and sets that flag again, so the
 * stored lines are reloaded. The line buttons follow the current row of the shown tab, and
 * carregando_ holds them still while the grids fill. NumeroGuia is the key for every read,
 * annulment and reload, and a renumbering changes it.
 */
#include "documents/guias255/fEditaGuia255.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Guias.h"
#include "data/lookups/Relogio.h"
#include "documents/comum/MarcasEdicao.h"
#include "documents/editarguia/JanelasCorreccao.h"
#include "documents/guias253/LinhasEntrada253.h"
#include "documents/guias255/JanelasGuia255.h"
#include "masters/animals/JanelasAnimal.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"

#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using ui::named;

namespace {

using Mod_Geral::CrLf;

// The grid's current row, already moved when its change is told.
int linhaActual(const GrelhaGuia253* g)
{
    // The model index is zero-based and the grid model is one-based, so the first row gives 1 and
    // no current row (-1) gives 0.
    return g->currentIndex().row() + 1;
}

// Birth lines only (TipoMovimento 0), in line order, so each one goes to its own grid row.
const char* const Nascimentos = "SELECT Linha, Auricular, DtNascimento, Sexo, AuricularMae, AuricularPai, Raca,"
                                " Aptidao FROM Guias255L WHERE Numero = ? AND TipoMovimento = 0 ORDER BY Linha";

}  // namespace

fEditaGuia255::fEditaGuia255(const QString& numero, QWidget* parent)
    : JanelaGuia255(parent, "fEditaGuia255", true), NumeroGuia(numero)
{
    // The number changes only through CorrigirNumGuia, and the owner and holding stay those of the
    // stored declaration.
    Guia->setReadOnly(true);
    Guia->setStyleSheet("background-color: palette(button);");
    Proprietario->setLocked(true);
    Exploracao->setLocked(true);
    bCorrigirNumGuia = named<QPushButton>(this, "bCorrigirNumGuia", "Corrigir Num.Guia");
    bCorrigirNumGuia->setAutoDefault(false);
    montar(novoTitulo(), {bCorrigirNumGuia}, novoRodape());
    // Placed at the size its limits and its layout allow.
    LimitarTamanho();
    layout()->activate();
    LugarJanela::Restaurar(this);
    CarregarProprietarios();
    ligarBotoes();
}

QWidget* fEditaGuia255::novoTitulo()
{
    Titulo = MarcasEdicao::Titulo(this, pImpressa);
    return Titulo;
}

QWidget* fEditaGuia255::novoRodape()
{
    auto* rodape = new QWidget(this);
    auto* l = new QHBoxLayout(rodape);
    l->setContentsMargins(0, 0, 0, 0);
    MarcasEdicao::Legenda(rodape, l, Image1, Image2);
    l->addStretch();
    bFichaAnimal = named<QPushButton>(rodape, "bFichaAnimal", "Ficha Animal");
    bGuiaSeguinte = named<QPushButton>(rodape, "bGuiaSeguinte", "Guia Seguinte");
    bEliminarLinha = named<QPushButton>(rodape, "bEliminarLinha", "Eliminar Linha");
    bEliminarGuia = named<QPushButton>(rodape, "bEliminarGuia", "Eliminar Guia");
    // Auto-default is off, so none of these buttons becomes the dialog's default button when it
    // takes the focus.
    for (QPushButton* b : {bFichaAnimal, bGuiaSeguinte, bEliminarLinha, bEliminarGuia}) {
        b->setToolTip("Limpar linhas da Guia");
        b->setAutoDefault(false);
        l->addWidget(b);
    }
    for (QPushButton* b : {bFichaAnimal, bGuiaSeguinte, bEliminarLinha})
        b->setEnabled(false);
    return rodape;
}

void fEditaGuia255::ligarBotoes()
{
    connect(bGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(bLimpar, &QPushButton::clicked, this, [this] { Limpar(); });
    connect(bEliminarGuia, &QPushButton::clicked, this, [this] { EliminarGuia(); });
    connect(bEliminarLinha, &QPushButton::clicked, this, [this] { EliminarLinha(); });
    connect(bGuiaSeguinte, &QPushButton::clicked, this, [this] { GuiaSeguinte(); });
    connect(bFichaAnimal, &QPushButton::clicked, this, [this] { FichaAnimal(); });
    connect(bCorrigirNumGuia, &QPushButton::clicked, this, [this] { CorrigirNumGuia(); });
    // Both grids report row changes to the same update, and so does a tab change, since the shown
    // grid decides the state.
    for (GrelhaGuia253* g : {static_cast<GrelhaGuia253*>(Grelha), static_cast<GrelhaGuia253*>(gMortes)})
        connect(g, &GrelhaFlex::RowColChange, this, [this] { actualizarBotoes(); });
    connect(Tb1, &QTabBar::currentChanged, this, [this] { actualizarBotoes(); });
}

void fEditaGuia255::showEvent(QShowEvent* evento)
{
    JanelaGuia255::showEvent(evento);
    Activar();
}

void fEditaGuia255::Activar()
{
    if (!PrimeiraActivacao)
        return;
    CarregarGuia();
    PrimeiraActivacao = false;
}

bool fEditaGuia255::impressa() const
{
    return Mod_Data::GuiaImpressa255(NumeroGuia);
}

void fEditaGuia255::CarregarGuia()
{
    Guia->setText(NumeroGuia);
    LerCabecalhoGuia(NumeroGuia);
}

void fEditaGuia255::LerCabecalhoGuia(const QString& numero)
{
    CursorOcupado cursor;
    db::Statement s(Arranque::DBase().connection(),
                    "SELECT DtEmissao, Proprietario, Exploracao, DtPeriodoInf, DtPeriodoSup FROM Guias255"
                    " WHERE Numero = ?");
    s.bind(1, numero);
    // With no header row the boxes keep their values, and the lines are still read.
    if (s.step()) {
        const QDate emissao = Leitura::data(s.value(0));
        DtGuia->setDate(emissao.isValid() ? emissao : Relogio::Hoje());
        Proprietario->setmValorNumero(s.value(1).toInt());
        Exploracao->setmValorCodigo(s.value(2).toString());
        // Each period box is set only from a valid date; otherwise it keeps what it had.
        for (const auto& [caixa, valor] : {std::pair{DtOcorreInf, s.value(3)}, std::pair{DtOcorreSup, s.value(4)}}) {
            if (const QDate d = Leitura::data(valor); d.isValid())
                caixa->setDate(d);
        }
        pImpressa->setVisible(Mod_Data::GuiaImpressa255(numero));
        bEliminarLinha->setEnabled(false);
    }
    LerLinhasGuia(numero);
}

void fEditaGuia255::LerLinhasGuia(const QString& numero)
{
    CursorOcupado cursor;
    // carregando_ keeps actualizarBotoes idle while the grids fill and fire row changes. The
    // counters run only after it is cleared.
    carregando_ = true;
    lerNascimentos(numero);
    lerOcorrencias(numero);
    carregando_ = false;
    Grelha->ContarNascimentos();
    gMortes->ContarMortos();
    gMortes->ContarDesaparecidos();
    gMortes->ContarQuedas();
}

void fEditaGuia255::lerNascimentos(const QString& numero)
{
    // The grid is reset and the parks of the declaration's owner and holding are loaded before any
    // row is filled.
    Grelha->PrepararGrelhaNascimentos();
    CarregarParques(Proprietario->mValorNumero(), Exploracao->mValorCodigo());
    QApplication::processEvents();
    ModeloGrelhaGuia253& m = *Grelha->modelo();
    db::Statement s(Arranque::DBase().connection(), Nascimentos);
    s.bind(1, numero);
    while (s.step()) {
        const int linha = s.value(0).toInt();
        if (linha < 1 || linha > m.linhas())
            continue;
        const QString t = s.value(1).toString();
        m.setValor(linha, "Auricular", t);
        const QDate nascimento = Leitura::data(s.value(2));
        m.setValor(linha, "DtNascimento", nascimento.isValid() ? QVariant(nascimento) : QVariant());
        // Only "F", in either case, gives female; anything else, including empty, is shown as
        // male.
        const bool femea = s.value(3).toString().toUpper() == QLatin1String("F");
        m.setValor(linha, "Sexo", femea ? LinhasEntrada253::Femea : LinhasEntrada253::Macho);
        m.setValor(linha, "AuricularMae", s.value(4).toString());
        m.setValor(linha, "AuricularPai", s.value(5).toString());
        m.setValor(linha, "Raca", s.value(6).toInt());
        m.setValor(linha, "Aptidao", s.value(7).toInt());
        // Park, house number, entry weight, daily gain and price come from the animal record only
        // while the animal still belongs to this owner and holding. The holding is compared
        // without case.
        if (Mod_Data::ProprietarioDoAnimal(t) == Proprietario->mValorNumero()
            && Mod_Data::ExploracaoDoAnimal(t).compare(Exploracao->mValorCodigo(), Qt::CaseInsensitive) == 0) {
            m.setValor(linha, "Parque", Mod_Data::ParqueDoAnimal(t));
            m.setValor(linha, "NumCasa", Mod_Data::NumCasaDoAnimal(t));
            m.setValor(linha, "PesoEntrada", Mod_Data::PesoEntradaDoAnimal(t));
            m.setValor(linha, "GanhoDiario", Mod_Data::GanhoDiarioDoAnimal(t));
            m.setValor(linha, "ValorInicial", Mod_Data::PrecoCompraDoAnimal(t));
        }
        MarcasEdicao::MarcarPosterior(m, linha, NumeroGuia, t);
    }
}

void fEditaGuia255::lerOcorrencias(const QString& numero)
{
    gMortes->CarregarOcorrencias(numero);
}

int fEditaGuia255::ContarOcorrencias() const
{
    return gMortes->ContarLinhasMortes();
}

GrelhaGuia253* fEditaGuia255::grelhaActual() const
{
    // Tab 0 holds the births and tab 1 the occurrences. Any other tab has no grid, and callers
    // then beep or do nothing.
    switch (Tb1->currentIndex()) {
    case 0:
        return Grelha;
    case 1:
        return gMortes;
    default:
        return nullptr;
    }
}

void fEditaGuia255::actualizarBotoes()
{
    GrelhaGuia253* g = grelhaActual();
    if (carregando_ || !g)
        return;
    const int linha = linhaActual(g);
    // An unsaved or empty row disables the three line buttons.
    if (!g->modelo()->gravada(linha)) {
        for (QPushButton* b : {bEliminarLinha, bFichaAnimal, bGuiaSeguinte})
            b->setEnabled(false);
        return;
    }
    bFichaAnimal->setEnabled(true);
    // A saved line whose Posterior mark is set can open that later document but cannot be
    // annulled. Annulment also needs the declaration not to be printed.
    const bool posterior = !g->modelo()->dado(linha, "Posterior").isEmpty();
    bGuiaSeguinte->setEnabled(posterior);
    bEliminarLinha->setEnabled(!posterior && pImpressa->isHidden());
}

bool fEditaGuia255::GravarGuia()
{
    GravacaoGuia255::Foco foco = GravacaoGuia255::Foco::Nenhum;
    // MontarGuia checks the header and both grids and returns nothing on an error, telling through
    // foco whether the number box should take the focus. The saved occurrence count is passed as
    // well.
    auto d = GravacaoGuia255::MontarGuia(cabecalho(), Grelha->linhasParaGravar(true), gMortes->linhasParaGravar(true),
                                         foco, ContarOcorrencias());
    if (!d) {
        if (foco == GravacaoGuia255::Foco::Guia)
            focoEm(Guia);
        return false;
    }
    // The lines go under the number the declaration is stored with.
    d->Numero = Guia->text().trimmed().toUpper();
    CursorOcupado cursor;
    return GravacaoGuia255::Gravar(*d, false);
}

void fEditaGuia255::Gravar()
{
    if (!GravarGuia())
        return;
    Grelha->LimparGrelhaNascimentos();
    gMortes->EsvaziarGrelhaMortes();
    LimparGuia();
    // This is set before Activar, which otherwise returns without loading. The reload puts back
    // NumeroGuia and the stored lines, replacing the "A000000" that LimparGuia set.
    PrimeiraActivacao = true;
    Activar();
}

void fEditaGuia255::LimparGuia()
{
    Guia->setText("A000000");
    Proprietario->setmValorNumero(0);
    Exploracao->setmValorCodigo(QString());
    Grelha->PrepararGrelhaNascimentos();
}

void fEditaGuia255::Limpar()
{
    if (!grelhaActual() || !confirmarLimpeza())
        return;
    // On the births tab only the new lines are dropped; the occurrence grid is emptied with true.
    if (Tb1->currentIndex() == 0)
        Grelha->LimparNovosNascimentos();
    else
        gMortes->EsvaziarGrelhaMortes(true);
}

void fEditaGuia255::EliminarGuia()
{
    if (msg::MsgBox("Confirma a eliminação da Guia?", msg::YesNo | msg::Question | msg::DefaultButton2,
                    "Eliminar Guia")
        != msg::Answer::Yes)
        return;
    // The busy cursor ends before accept, which closes the window only when the annulment
    // succeeded.
    bool anulada = false;
    {
        CursorOcupado cursor;
        anulada = JanelasGuia255::AnularGuia255(NumeroGuia, this);
    }
    if (anulada)
        accept();
}

void fEditaGuia255::EliminarLinha()
{
    GrelhaGuia253* g = grelhaActual();
    if (!g) {
        msg::Beep();
        return;
    }
    // Saved lines only: a line typed here and not saved keeps no
    // declaration alive.
    int gravadas = 0;
    for (GrelhaGuia253* grelha : {static_cast<GrelhaGuia253*>(Grelha), static_cast<GrelhaGuia253*>(gMortes)}) {
        for (int l = 1; l <= grelha->modelo()->linhas(); ++l) {
            if (grelha->modelo()->gravada(l))
                ++gravadas;
        }
    }
    // The count covers both grids: one saved birth and no saved occurrence gives 1, so the last
    // line is refused and the whole declaration must be deleted instead.
    if (gravadas <= 1) {
        msg::MsgBox("Não poderá anular a última linha da Guia..." + CrLf + "Se ainda pretender anular a linha, deverá"
                        + CrLf + "apagar a Guia na sua totalidade...",
                    msg::OKOnly | msg::Exclamation, "Anulação de Linhas");
        return;
    }
    const int linha = linhaActual(g);
    // A current row outside the grid (0 when there is none) annuls nothing, but the grids are
    // still reloaded.
    if (linha >= 1 && linha <= g->modelo()->linhas()) {
        if (msg::MsgBox("Confirma a eliminação da Linha seleccionada?", msg::YesNo | msg::Question | msg::DefaultButton2,
                        "Eliminar Guia")
            != msg::Answer::Yes)
            return;
        CursorOcupado cursor;
        // The third argument is 0 for the births grid, as in the Nascimentos query, and 1 for the
        // occurrences grid.
        JanelasGuia255::AnularLinhaGuia255(NumeroGuia, g->modelo()->numeroDaLinha(linha), g == Grelha ? 0 : 1, this);
    }
    LerLinhasGuia(NumeroGuia);
}

void fEditaGuia255::GuiaSeguinte()
{
    GrelhaGuia253* g = grelhaActual();
    if (!g) {
        msg::Beep();
        return;
    }
    const int linha = linhaActual(g);
    const QString dado = g->modelo()->dado(linha, "Posterior");
    // Posterior holds text, a bar, then a number: "ABC|7" calls EditarGuia(7, "ABC"). With no bar
    // nothing opens, but the grid is still reloaded.
    if (const qsizetype barra = dado.indexOf('|'); barra >= 0)
        JanelasAnimal::EditarGuia(dado.mid(barra + 1).toInt(), dado.left(barra), this);
    LerLinhasGuia(NumeroGuia);
    // Events are processed before moving back, so the reloaded grid is in place when the same
    // row's tag cell takes the cursor.
    QApplication::processEvents();
    g->irPara(linha, "Auricular");
}

void fEditaGuia255::FichaAnimal()
{
    GrelhaGuia253* g = grelhaActual();
    if (!g) {
        msg::Beep();
        return;
    }
    const int linha = linhaActual(g);
    if (g->modelo()->gravada(linha))
        MarcasEdicao::AbrirFicha(g->modelo()->auricular(linha), this);
}

void fEditaGuia255::CorrigirNumGuia()
{
    const QString novo = JanelasCorreccao::CorrigirNumGuia255(Guia->text(), this).toUpper();
    // An empty answer changes nothing. Otherwise both the box and NumeroGuia change, so every
    // later reload, save and annulment uses the new number.
    if (novo.isEmpty())
        return;
    Guia->setText(novo);
    NumeroGuia = novo;
}
