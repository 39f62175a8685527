/*
 * Runs the editing window of one saved Mod.255-B declaration, whose number comes from the
 * controller in cClasse. The constructor builds the extra buttons, locks owner and holding, lays
 * everything out through montar, disables the line commands, wires the clicks and loads the lists.
 * Loading follows one path: showEvent, Activar, MostrarGuia, LerCabecalhoGuia for the header from
 * Guias255, then CarregarGuia for the birth line, the occurrence grid, the counters and the button
 * states. A save goes through GravacaoGuia255b::MontarEdicao and GravarEdicao, then empties the
 * window and reloads the same declaration. Annulments use a throwaway controller from
 * declaracao(), and each line command reloads with CarregarGuia afterwards.
 */
#include "documents/guias255b/fEditaGuia255b.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Guias.h"
#include "data/lookups/Relogio.h"
#include "documents/comum/MarcasEdicao.h"
#include "documents/editarguia/JanelasCorreccao.h"
#include "documents/editarguia/clsEditarGuia.h"
#include "documents/guias255b/GravacaoGuia255b.h"
#include "documents/guias255b/PainelNascimento.h"
#include "documents/guideprint/clsImprimirGuia.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using ui::named;

namespace {

using Mod_Geral::CrLf;

// Turns auto-default off so that a button with the focus does not become the dialog's default
// button and get pressed by Enter in the window.
QPushButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = named<QPushButton>(pai, nome, texto);
    b->setAutoDefault(false);
    return b;
}

// True only for an explicit Yes; DefaultButton2 makes No the default, so a bare Enter refuses.
bool confirmado(const QString& pergunta, const QString& titulo)
{
    return msg::MsgBox(pergunta, msg::YesNo | msg::Question | msg::DefaultButton2, titulo) == msg::Answer::Yes;
}

}  // namespace

fEditaGuia255b::fEditaGuia255b(QWidget* parent) : JanelaGuia255b(parent, "fEditaGuia255b", true)
{
    CursorOcupado ampulheta;
    Guia->setReadOnly(true);
    Guia->setStyleSheet("background-color: palette(button);");
    // The new lines go to the declaration's own owner and holding.
    Proprietario->setLocked(true);
    Exploracao->setLocked(true);
    QWidget* titulo = MarcasEdicao::Titulo(this, pImpressa);
    bCorrigirNumGuia = botao(this, "bCorrigirNumGuia", "Corrigir Num.Guia");
    bImprimirGuia = botao(this, "bImprimirGuia", "Imprimir Guia");
    bEliminarGuia = botao(this, "bEliminarGuia", "Eliminar Guia");
    bFichaAnimal = botao(Fr[1], "bFichaAnimal", "Ficha Animal");
    bGuiaSeguinte = botao(Fr[1], "bGuiaSeguinte", "Guia Seguinte");
    bEliminarLinha = botao(Fr[1], "bEliminarLinha", "Eliminar Linha");
    montar({.titulo = titulo,
            .botoes = {bCorrigirNumGuia, bImprimirGuia, bEliminarGuia},
            .nascimento = montarNascimento(),
            .ocorrencias = {bFichaAnimal, bGuiaSeguinte, bEliminarLinha},
            .legenda = montarLegenda()});
    // All six line commands start disabled; carregarNascimento, CarregarGuia and actualizarBotoes
    // enable them once a declaration is loaded and a saved row is current.
    for (QPushButton* b : {bGuiaSeguinteN, bFichaAnimalN, bEliminarLinhaN, bGuiaSeguinte, bFichaAnimal, bEliminarLinha})
        b->setEnabled(false);
    LugarJanela::Restaurar(this);
    ligar();
    CarregarListas();
}

fEditaGuia255b::~fEditaGuia255b() = default;

// Builds the strip under the birth panel: two "Guia Seguinte" labels (the bold one later gets the
// number and model), the Posterior mark and the three birth commands; the labels and the mark stay
// hidden until carregarNascimento shows them.
QWidget* fEditaGuia255b::montarNascimento()
{
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    lGuiaSeguinte[0] = named<QLabel>(w, "lGuiaSeguinte(0)", "Guia Seguinte:");
    lGuiaSeguinte[1] = named<QLabel>(w, "lGuiaSeguinte(1)", "Guia Seguinte:");
    QFont negrito = lGuiaSeguinte[1]->font();
    negrito.setBold(true);
    lGuiaSeguinte[1]->setFont(negrito);
    Posterior = named<QLabel>(w, "Posterior");
    bGuiaSeguinteN = botao(w, "bGuiaSeguinteN", "Guia Seguinte");
    bFichaAnimalN = botao(w, "bFichaAnimalN", "Ficha Animal");
    bEliminarLinhaN = botao(w, "bEliminarLinhaN", "Eliminar Nasc.");
    for (QLabel* e : {lGuiaSeguinte[0], lGuiaSeguinte[1], Posterior}) {
        e->hide();
        l->addWidget(e);
    }
    l->addStretch();
    for (QPushButton* b : {bGuiaSeguinteN, bFichaAnimalN, bEliminarLinhaN})
        l->addWidget(b);
    return w;
}

QWidget* fEditaGuia255b::montarLegenda()
{
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    MarcasEdicao::Legenda(w, l, Image1, Image2);
    return w;
}

void fEditaGuia255b::ligar()
{
    // Pairs each button with its handler; each lambda captures its own copy of the member pointer,
    // so nothing depends on the loop variable after the loop ends.
    const std::pair<QPushButton*, void (fEditaGuia255b::*)()> comandos[] = {
        {bEliminarGuia, &fEditaGuia255b::bEliminarGuia_Click},
        {bEliminarLinha, &fEditaGuia255b::bEliminarLinha_Click},
        {bEliminarLinhaN, &fEditaGuia255b::bEliminarLinhaN_Click},
        {bGuiaSeguinteN, &fEditaGuia255b::bGuiaSeguinteN_Click},
        {bGuiaSeguinte, &fEditaGuia255b::bGuiaSeguinte_Click},
        {bFichaAnimal, &fEditaGuia255b::bFichaAnimal_Click},
        {bFichaAnimalN, &fEditaGuia255b::bFichaAnimalN_Click},
        {bCorrigirNumGuia, &fEditaGuia255b::bCorrigirNumGuia_Click},
        {bImprimirGuia, &fEditaGuia255b::bImprimirGuia_Click},
        {bGravar, &fEditaGuia255b::bGravar_Click}};
    for (const auto& [b, comando] : comandos)
        connect(b, &QPushButton::clicked, this, [this, c = comando] { (this->*c)(); });
    // The row commands follow the grid's current row, so every move re-evaluates them.
    connect(gMortes, &GrelhaFlex::RowColChange, this, [this] { actualizarBotoes(); });
}

void fEditaGuia255b::showEvent(QShowEvent* evento)
{
    JanelaGuia255b::showEvent(evento);
    // Runs on every show, but Activar does work only while a load is pending.
    Activar();
}

bool fEditaGuia255b::NascimentoCarregado() const
{
    return Painel->NascimentoCarregado;
}

QString fEditaGuia255b::numero() const
{
    // Empty when the window has no controller; the queries then match no declaration.
    return cClasse ? cClasse->NumeroGuia : QString();
}

clsEditarGuia fEditaGuia255b::declaracao() const
{
    // A fresh controller carrying only the number and type 255, used for the annulments so the
    // window's own controller is not touched.
    clsEditarGuia c;
    c.NumeroGuia = numero();
    c.TipoGuia = 255;
    return c;
}

// --- loading -----------------------------------------------------------------

void fEditaGuia255b::Activar()
{
    // Needs both a pending load and a controller; without cClasse the flag stays true, so a later
    // show tries again.
    if (!PrimeiraActivacao || !cClasse)
        return;
    MostrarGuia();
    PrimeiraActivacao = false;
}

void fEditaGuia255b::MostrarGuia()
{
    Guia->setText(numero());
    LerCabecalhoGuia(numero());
}

void fEditaGuia255b::LerCabecalhoGuia(const QString& numero)
{
    // With no header row the date, owner and holding keep their current values, but CarregarGuia
    // still runs.
    CursorOcupado ampulheta;
    {
        // The inner scope ends this statement before CarregarGuia runs its own queries.
        db::Statement s(Arranque::DBase().connection(),
                        "SELECT DtEmissao, Proprietario, Exploracao FROM Guias255 WHERE Numero = ?");
        s.bind(1, numero);
        if (s.step()) {
            const QDate emissao = Leitura::data(s.value(0));
            // An unreadable stored date falls back to today.
            DtDeclaracao->setDate(emissao.isValid() ? emissao : Relogio::Hoje());
            Proprietario->setmValorNumero(Leitura::numeroGuardado(s.value(1)));
            Exploracao->setmValorCodigo(s.value(2).toString());
            pImpressa->setVisible(Mod_Data::GuiaImpressa255(numero));
        }
    }
    CarregarGuia(numero);
}

void fEditaGuia255b::carregarNascimento(const QString& numero)
{
    db::Statement s(Arranque::DBase().connection(),
                    "SELECT Auricular, Sexo, DtNascimento, TipoNascimento, TipoParto, Raca, Aptidao, Peso, Cor, Obs,"
                    " AuricularMae, AuricularPai, TE, Dadora FROM Guias255L"
                    " WHERE Numero = ? AND TipoMovimento = 0 ORDER BY Linha LIMIT 1");
    s.bind(1, numero);
    if (!s.step())
        return;
    Mod_Data::DadosGuia255Nascimento n;
    n.Auricular = s.value(0).toString();
    n.Sexo = s.value(1).toString();
    n.DtNascimento = Leitura::data(s.value(2));
    n.TipoNascimento = qint16(Leitura::numeroGuardado(s.value(3)));
    n.TipoParto = qint16(Leitura::numeroGuardado(s.value(4)));
    n.Raca = qint16(Leitura::numeroGuardado(s.value(5)));
    n.Aptidao = qint16(Leitura::numeroGuardado(s.value(6)));
    n.PesoEntrada = s.value(7).toDouble();
    n.Cor = qint16(Leitura::numeroGuardado(s.value(8)));
    n.Obs = s.value(9).toString();
    n.AuricularMae = s.value(10).toString();
    n.AuricularPai = s.value(11).toString();
    n.TE = qint16(Leitura::numeroGuardado(s.value(12)));
    n.Dadora = s.value(13).toString();
    // The second argument tells whether a weight was stored at all, so a null weight is not shown
    // as 0.
    Painel->MostrarNascimento(n, !s.value(7).isNull());

    Posterior->show();
    // PosteriorTag is "number|model", non-empty only when a later document took the calf out; it
    // then enables "Guia Seguinte" and shows the later mark instead of the final one.
    PosteriorTag = MarcasEdicao::Posterior(numero, n.Auricular);
    const bool saiu = !PosteriorTag.isEmpty();
    Posterior->setPixmap(saiu ? MarcasEdicao::ImagemPosterior() : MarcasEdicao::ImagemFinal());
    bGuiaSeguinteN->setEnabled(saiu);
    for (QLabel* e : lGuiaSeguinte)
        e->setVisible(saiu);
    // Every later model by its own name: a Mod.376-B is no Mod.253.
    const qsizetype barra = PosteriorTag.indexOf('|');
    // For example "B123456|376" becomes "B123456  Mod.376".
    lGuiaSeguinte[1]->setText(saiu ? PosteriorTag.left(barra) + "  Mod." + PosteriorTag.mid(barra + 1) : QString());
    // The birth can be deleted only when the calf has not left, and never once the declaration is
    // printed.
    bEliminarLinhaN->setEnabled(!saiu);
    Painel->NascimentoCarregado = true;
    bFichaAnimalN->setEnabled(true);
    if (Mod_Data::GuiaImpressa255(this->numero()))
        bEliminarLinhaN->setEnabled(false);
}

void fEditaGuia255b::CarregarGuia(const QString& numero)
{
    // Resets the birth state and the buttons first, so a declaration without a birth shows nothing
    // left over from the previous load.
    CursorOcupado ampulheta;
    for (QPushButton* b : {bFichaAnimalN, bEliminarLinhaN, bCorrigirNumGuia, bGuiaSeguinte})
        b->setEnabled(false);
    Posterior->hide();
    Painel->NascimentoCarregado = false;
    carregarNascimento(numero);
    // Locks the panel when a birth was loaded; otherwise it stays open so a calf can be added.
    Painel->BloquearNascimento(Painel->NascimentoCarregado);
    gMortes->CarregarOcorrencias(numero);
    QApplication::processEvents();
    gMortes->alargarColunas(Twips::px(100));
    gMortes->setColumnWidth(0, Twips::px(450));
    gMortes->MostrarTotalAnimais();
    gMortes->ContarMortos();
    gMortes->ContarDesaparecidos();
    gMortes->ContarQuedas();
    // A printed declaration can be neither renumbered nor have its birth deleted.
    const bool impressa = Mod_Data::GuiaImpressa255(this->numero());
    if (impressa)
        bEliminarLinhaN->setEnabled(false);
    bCorrigirNumGuia->setEnabled(!impressa);
    actualizarBotoes();
}

void fEditaGuia255b::NovaGuia()
{
    // Placeholder state; bGravar_Click calls Activar right after, which reloads from cClasse.
    Guia->setText("A000000");
    Proprietario->setmValorNumero(0);
    Exploracao->setmValorCodigo(QString());
    DtDeclaracao->setDate(Relogio::Hoje());
    gMortes->PrepararGrelhaMortes();
}

void fEditaGuia255b::actualizarBotoes()
{
    const int linha = gMortes->currentIndex().row() + 1;
    const ModeloGrelhaGuia253& m = *gMortes->modelo();
    const bool gravada = linha >= 1 && linha <= m.linhas() && m.gravada(linha);
    const bool posterior = gravada && !m.dado(linha, "Posterior").isEmpty();
    bFichaAnimal->setEnabled(gravada);
    bGuiaSeguinte->setEnabled(posterior);
    // A line can be deleted only when it is saved, no later document took it out, and the
    // declaration is not printed (pImpressa hidden).
    bEliminarLinha->setEnabled(gravada && !posterior && pImpressa->isHidden());
}

// --- saving ------------------------------------------------------------------

bool fEditaGuia255b::GravarGuia()
{
    // A refused number stops the save: the box is back at its value.
    if (!Painel->NumeroEmEdicaoAceite())
        return false;
    // The header goes in exactly as the locked fields show it.
    const GravacaoGuia255b::Cabecalho c{Guia->text(), DtDeclaracao->date(), Proprietario->mValorNumero(),
                                        Exploracao->mValorCodigo()};
    // A loaded birth is never posted again, whatever the panel shows.
    Mod_Data::DadosGuia255Nascimento vitelo;
    if (!NascimentoCarregado()) {
        vitelo = Painel->Nascimento();
        // These fields are cleared before the birth is handed to MontarEdicao.
        vitelo.Nome.clear();
        vitelo.Inseminacao = 0;
        vitelo.NomePai.clear();
        vitelo.DadoraNome.clear();
    }
    // An empty tag counts as complete because there is no birth to check.
    const bool completo = vitelo.Auricular.isEmpty() || Painel->NascimentoCompleto();
    // Every row, saved or new, counts as an animal of the declaration.
    const bool temAnimais = !Painel->Auricular->text().trimmed().isEmpty() || gMortes->ContarLinhasMortes() > 0;
    GravacaoGuia255b::Foco foco = GravacaoGuia255b::Foco::Nenhum;
    // An empty result means MontarEdicao refused the data, and nothing is written.
    const std::optional<Mod_Data::DadosGuia255> d = GravacaoGuia255b::MontarEdicao(
        c, temAnimais, vitelo, completo, gMortes->linhasParaGravar(true), foco);
    if (!d)
        return false;
    return GravacaoGuia255b::GravarEdicao(*d);
}

// After a save, PrimeiraActivacao plus Activar re-reads the same declaration, so the lines just
// saved come back locked with their marks.
void fEditaGuia255b::bGravar_Click()
{
    if (!GravarGuia())
        return;
    Painel->LimparPainelNascimento();
    gMortes->EsvaziarGrelhaMortes();
    NovaGuia();
    PrimeiraActivacao = true;
    Activar();
}

// --- commands ----------------------------------------------------------------

void fEditaGuia255b::bEliminarGuia_Click()
{
    if (!confirmado("Confirma a eliminação da Guia?", "Eliminar Guia"))
        return;
    bool anulada = false;
    {
        CursorOcupado ampulheta;
        // The window closes only when the annulment reports success.
        anulada = declaracao().Eliminar();
    }
    if (anulada)
        accept();
}

void fEditaGuia255b::bEliminarLinha_Click()
{
    // Refuses when no birth is loaded and at most one occurrence row exists; for example, a single
    // occurrence row would be the declaration's last line.
    if (gMortes->ContarLinhasMortes() <= 1 && !NascimentoCarregado()) {
        msg::MsgBox("Não poderá anular a última linha da Guia..." + CrLf + "Se ainda pretender anular a linha, deverá"
                        + CrLf + "apagar a Guia na sua totalidade...",
                    msg::OKOnly | msg::Exclamation, "Anulação de Linhas");
        return;
    }
    // Confirmation and deletion happen only for a valid current row, but the reload runs in every
    // case.
    const int linha = gMortes->currentIndex().row() + 1;
    if (linha >= 1 && linha <= gMortes->modelo()->linhas()) {
        if (!confirmado("Confirma a eliminação da Linha seleccionada?", "Eliminar Linha"))
            return;
        CursorOcupado ampulheta;
        // The model turns the grid position into the line's stored number.
        declaracao().EliminarLinha(gMortes->modelo()->numeroDaLinha(linha), 1);
    }
    CarregarGuia(numero());
}

void fEditaGuia255b::bEliminarLinhaN_Click()
{
    // Beeps unless a loaded birth with a tag exists and no later document took the calf.
    if (!NascimentoCarregado() || Painel->Auricular->text().isEmpty() || !PosteriorTag.isEmpty()) {
        msg::Beep();
        return;
    }
    // With no occurrence rows the birth is the declaration's only line, so the whole declaration
    // must be annulled instead.
    if (gMortes->ContarLinhasMortes() == 0) {
        msg::MsgBox("Não poderá eliminar a última linha desta Guia." + CrLf + CrLf
                        + "Deverá anular a totalidade da Guia!...",
                    msg::OKOnly | msg::Information, "Eliminar Linha");
        return;
    }
    if (!confirmado("Confirma a eliminação do nascimento?", "Eliminar Nascimento"))
        return;
    {
        CursorOcupado ampulheta;
        declaracao().EliminarLinha(1, 0);
    }
    CarregarGuia(numero());
}

// Opens the declaration named by "number|model" with its own controller; for example "B123456|376"
// opens B123456 as type 376, and an empty reference or one without a bar does nothing.
void fEditaGuia255b::editarPosterior(const QString& referencia, QWidget* dono)
{
    const qsizetype barra = referencia.indexOf('|');
    if (referencia.isEmpty() || barra < 0)
        return;
    clsEditarGuia c;
    c.NumeroGuia = referencia.left(barra);
    c.TipoGuia = referencia.mid(barra + 1).toInt();
    c.Editar(dono);
}

void fEditaGuia255b::bGuiaSeguinteN_Click()
{
    if (!NascimentoCarregado()) {
        msg::Beep();
        return;
    }
    editarPosterior(PosteriorTag, this);
    // Reloads afterwards so that changes made in the later document show here.
    CarregarGuia(numero());
    QApplication::processEvents();
}

void fEditaGuia255b::bGuiaSeguinte_Click()
{
    const int linha = gMortes->currentIndex().row() + 1;
    // Beeps when there is no valid saved row.
    if (linha < 1 || linha > gMortes->modelo()->linhas() || !gMortes->modelo()->gravada(linha)) {
        msg::Beep();
        return;
    }
    editarPosterior(gMortes->modelo()->dado(linha, "Posterior"), this);
    CarregarGuia(numero());
    QApplication::processEvents();
    // Returns the cursor to the same line after the reload.
    gMortes->irPara(linha, "Auricular");
}

void fEditaGuia255b::bFichaAnimal_Click()
{
    const int linha = gMortes->currentIndex().row() + 1;
    if (linha >= 1 && linha <= gMortes->modelo()->linhas() && gMortes->modelo()->gravada(linha))
        MarcasEdicao::AbrirFicha(gMortes->modelo()->auricular(linha), this);
}

void fEditaGuia255b::bFichaAnimalN_Click()
{
    // Acts only while the first tab is active.
    if (Tb->currentIndex() == 0)
        MarcasEdicao::AbrirFicha(Painel->Auricular->text(), this);
}

void fEditaGuia255b::bCorrigirNumGuia_Click()
{
    // The new number is upper-cased; an empty result means nothing changes.
    const QString novo = JanelasCorreccao::CorrigirNumGuia255(Guia->text(), this).toUpper();
    if (novo.isEmpty())
        return;
    Guia->setText(novo);
    // The reloads and annulments that follow go to the renumbered declaration.
    if (cClasse)
        cClasse->NumeroGuia = novo;
}

void fEditaGuia255b::bImprimirGuia_Click()
{
    clsImprimirGuia c;
    c.setTipoGuia(255);
    c.setNumero(Guia->text());
    c.Executar();
    // The print mark is refreshed from the database after the print, whatever its outcome.
    pImpressa->setVisible(Mod_Data::GuiaImpressa255(Guia->text()));
}
