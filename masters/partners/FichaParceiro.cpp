/*
 * Builds the shared partner card from the kind's description and moves values between its boxes
 * and the recordset DN. construir lays out one row per description line and keeps the line edits
 * in caixas_ by field name. mostrarCampos fills the boxes from DN, and Recolher reads them back
 * for the save in GravarRegisto. On country cards the country combo decides whether the Portuguese
 * postal-code combo or the foreign text box is visible. Both reference tables can be edited from
 * the card and are then reloaded with the selection kept.
 */
#include "masters/partners/FichaParceiro.h"

#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "controls/combo/CaixaCodigo.h"
#include "controls/combo/ComboCPO.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/ProgramState.h"
#include "filter/Crivador.h"
#include "masters/partners/JanelasPorLigar.h"
#include "masters/reference/TabelaCodigos.h"
#include "masters/reference/fTbCodPostal.h"
#include "masters/reference/fTbPaises.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using ui::named;

FichaParceiro::FichaParceiro(Parceiros::Tipo tipo, QWidget* parent)
    : FichaRegisto(Parceiros::descricao(tipo).legenda, Parceiros::descricao(tipo).comando, parent),
      d_(Parceiros::descricao(tipo))
{
    setObjectName(d_.janela);
    // construir must run before Carregar, which installs its event filter on caixaChave() and so
    // needs the key box already in caixas_.
    construir();
    Carregar();
    // A failure loading either reference table is only reported; the card still opens.
    try {
        PreencherCodPostais();
        if (d_.temPais)
            PreencherPaises();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void FichaParceiro::construir()
{
    auto* grelha = new QGridLayout;
    int linha = 0;
    for (const QList<Parceiros::Caixa>& caixas : d_.linhas) {
        auto* fila = new QHBoxLayout;
        // The first box's label goes in the grid's left column; the labels of later boxes sit
        // inline, just before their boxes.
        QString rotulo = caixas.first().rotulo;
        grelha->addWidget(named<QLabel>(this, "Label1", rotulo), linha, 0);
        for (int i = 0; i < caixas.size(); ++i) {
            const Parceiros::Caixa& c = caixas[i];
            if (i > 0 && !c.rotulo.isEmpty())
                fila->addWidget(named<QLabel>(this, "Label1", c.rotulo));
            // The country is a combo plus a button that edits the country table, and it gets no
            // entry in caixas_.
            if (c.nome == "cbbPais") {
                cbbPais = named<QComboBox>(this, "cbbPais");
                bTbPaises = named<QPushButton>(this, "bTbPaises", "...");
                bTbPaises->setFixedWidth(24);
                fila->addWidget(cbbPais, 1);
                fila->addWidget(bTbPaises);
                fila->addStretch(1);
                continue;
            }
            if (c.nome == "Cpo") {
                // CpoInt takes the place of the postal-code box abroad.
                Cpo = named<ComboCPO>(this, "Cpo");
                Cpo->setmCampoNumero("Codigo");
                Cpo->setmCampoLista("Designacao");
                CpoInt = named<QLineEdit>(this, "CpoInt");
                CpoInt->setMaxLength(100);
                bTbCPO = named<QPushButton>(this, "bTbCPO", "...");
                bTbCPO->setFixedWidth(24);
                Cpo->setMinimumWidth(300);
                fila->addWidget(Cpo, 1);
                fila->addWidget(CpoInt, 1);
                fila->addWidget(bTbCPO);
                // Cpo and CpoInt share the row and only one is visible at a time, starting with
                // Cpo.
                CpoInt->hide();
                continue;
            }
            if (c.nome == "Obs") {
                Obs = named<QPlainTextEdit>(this, "Obs");
                Obs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                Obs->setFixedHeight(60);
                // Cuts the text back to the description's limit; setPlainText fires this slot once
                // more, which then finds the text within the limit and stops.
                connect(Obs, &QPlainTextEdit::textChanged, this, [this, limite = c.limite] {
                    if (Obs->toPlainText().size() > limite)
                        Obs->setPlainText(Obs->toPlainText().left(limite));
                });
                fila->addWidget(Obs);
                continue;
            }
            // Every other field is a plain line edit named after its field, which is also its key
            // in caixas_ and the column mostrarCampos reads.
            auto* caixa = named<QLineEdit>(this, c.nome.toLatin1().constData());
            caixa->setMaxLength(c.limite);
            if (c.negrito) {
                QFont f = caixa->font();
                f.setBold(true);
                caixa->setFont(f);
            }
            // Alignment and width follow the description: a limit of 8 makes the box eight zeros
            // wide plus 14 pixels, and any limit from 14 to 49 uses fourteen zeros.
            if (c.direita)
                caixa->setAlignment(Qt::AlignRight);
            // Short boxes as wide as the text they take, up to 14 characters.
            if (c.limite < 50)
                caixa->setMinimumWidth(caixa->fontMetrics().horizontalAdvance(QString(std::min(c.limite, 14), u'0')) + 14);
            caixas_.insert(c.nome, caixa);
            // Boxes of 50 characters or more stretch three times as much as the short ones in the
            // same row.
            fila->addWidget(caixa, c.limite >= 50 ? 3 : 1);
        }
        // Each description line takes one grid row, with its boxes in column 1.
        grelha->addLayout(fila, linha++, 1);
    }

    bBuscas = named<QPushButton>(this, "bBuscas", "&Buscas");
    bMovimentos = named<QPushButton>(this, d_.botaoMovimentos.toLatin1().constData(), d_.legendaMovimentos);
    // Both buttons go into the base class's button column, between the record buttons and the
    // stretch that Carregar adds before Sair.
    for (QPushButton* b : {bBuscas, bMovimentos}) {
        b->setAutoDefault(false);
        colunaBotoes()->addWidget(b);
    }
    FM1 = named<Crivex1::Crivador>(this, "FM1");
    FM1->hide();

    auto* topo = new QHBoxLayout(this);
    topo->addLayout(grelha, 1);
    topo->addLayout(colunaBotoes());
    // A numeric key box starts out showing 0; a text key box starts blank.
    if (!d_.chaveTexto)
        caixaChave()->setText("0");

    connect(bBuscas, &QPushButton::clicked, this, &FichaParceiro::Buscas);
    connect(bMovimentos, &QPushButton::clicked, this, &FichaParceiro::Movimentos);
    connect(bTbCPO, &QPushButton::clicked, this, &FichaParceiro::TbCPO);
    // The country signals are connected only on country cards, where cbbPais and bTbPaises exist.
    if (d_.temPais) {
        connect(bTbPaises, &QPushButton::clicked, this, &FichaParceiro::TbPaises);
        connect(cbbPais, &QComboBox::currentIndexChanged, this, [this] { mostrarPais(); });
        connect(Cpo, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32&, const QVariant& lista) {
            // While Portugal is selected, choosing a postal code rewrites the foreign box from the
            // new code and its designation, so the saved CPOInt follows the combo.
            if (paisSeleccionado() == 1)
                CpoInt->setText(Parceiros::CpoIntAoMudar(novo, lista.toString()));
        });
    }
}

void FichaParceiro::PreencherCodPostais()
{
    Cpo->setmRecordSet(ComboCPO::ModeloTbCPO(Arranque::DBase().connection()));
}

void FichaParceiro::PreencherPaises()
{
    cbbPais->clear();
    db::Recordset rs = db::Recordset::openSnapshot(Arranque::DBase(),
                                                   "SELECT Codigo, Designacao FROM TbPaises ORDER BY Codigo");
    for (; !rs.eof(); rs.moveNext())
        cbbPais->addItem(rs.value("Designacao").toString(), rs.value("Codigo").toInt());
}

qint32 FichaParceiro::paisSeleccionado() const
{
    // A card without a country counts as Portugal, code 1, so it keeps the postal-code combo.
    return cbbPais ? Mod_Geral::ItemDataSeleccionado(cbbPais) : 1;
}

void FichaParceiro::seleccionarPais(qint32 codigo)
{
    cbbPais->setCurrentIndex(Mod_Geral::IndiceItemData(cbbPais, codigo));
    mostrarPais();
}

void FichaParceiro::mostrarPais()
{
    // Code 1 is taken as Portugal and shows the postal-code combo; any other country shows the
    // free text box.
    const bool portugal = paisSeleccionado() == 1;
    Cpo->setVisible(portugal);
    CpoInt->setVisible(!portugal);
}

void FichaParceiro::LimparCampos()
{
    for (QLineEdit* c : std::as_const(caixas_))
        c->clear();
    Obs->clear();
    // On a country card, a blank record starts in Portugal with no postal code.
    if (cbbPais)
        seleccionarPais(1);
    Cpo->setmValorNumero(0);
    CpoInt->clear();
}

void FichaParceiro::mostrarCampos()
{
    // A null field reads as an empty text, so no box keeps the previous record's value.
    const auto texto = [this](const QString& campo) { return DN->value(campo).toString(); };
    for (auto it = caixas_.cbegin(); it != caixas_.cend(); ++it)
        it.value()->setText(texto(it.key()));
    Obs->setPlainText(texto("Obs"));
    if (cbbPais)
        seleccionarPais(DN->value("Pais").toInt());
    // For Portugal this rewrites CpoInt, which the stored text then replaces;
    // a record without one shows an empty box, never the previous partner's.
    CpoInt->clear();
    Cpo->setmValorNumero(DN->value("CPO").toInt());
    if (cbbPais && !DN->isNull("CPOInt"))
        CpoInt->setText(texto("CPOInt"));
}

Parceiros::Ficha FichaParceiro::Recolher() const
{
    Parceiros::Ficha f;
    f.chave = caixaChave()->text();
    for (auto it = caixas_.cbegin(); it != caixas_.cend(); ++it)
        f.textos.insert(it.key(), it.value()->text());
    f.textos.insert("Obs", Obs->toPlainText());
    // On cards without a country this is 1, so the save sees Portugal.
    f.pais = paisSeleccionado();
    f.cpo = Cpo->mValorNumero();
    f.cpoDesignacao = Cpo->mValorLista().toString();
    f.cpoInt = CpoInt->text();
    return f;
}

bool FichaParceiro::GravarRegisto()
{
    const Parceiros::Ficha f = Recolher();
    // CaixaEmFalta names a required box left empty, or returns an empty text when nothing is
    // missing; focus then goes to that box.
    const QString falta = Parceiros::CaixaEmFalta(d_, f);
    if (!falta.isEmpty()) {
        msg::Beep();
        caixa(falta)->setFocus();
        return false;
    }
    // gravarComPerguntas runs this save again when the user agrees to save as new or to overwrite
    // a change made elsewhere; d_.jaExiste is the message shown for a key already in use.
    return gravarComPerguntas(
        [&](const GravacaoFicha::Modo& modo) { return Parceiros::GravarRegisto(*DN, Arranque::DBase(), d_, f, modo); },
        d_.jaExiste);
}

void FichaParceiro::aoNovo()
{
    // Text keys are typed by the user; only numeric keys get the next number proposed.
    if (d_.chaveTexto)
        return;
    try {
        caixaChave()->setText(QString::number(Parceiros::ProximoNumero(Arranque::DBase(), d_)));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void FichaParceiro::ProcurarRegisto(const QString& condicao)
{
    // The condition from the search window goes straight to the base class, which keeps the
    // current record when nothing matches.
    BuscarRegisto(condicao);
}

void FichaParceiro::Buscas()
{
    Crivex1::FilterFields campos;
    for (const Parceiros::CampoBusca& c : d_.busca)
        campos.append({c.legenda, c.campo, c.tipo, {}});
    // The search runs only when the filter window returns a condition.
    if (const std::optional<QString> condicao = FM1->Buscar(campos))
        ProcurarRegisto(*condicao);
}

void FichaParceiro::Movimentos()
{
    const QString chave = caixaChave()->text();
    // Text-key kinds pass the key as typed; numeric kinds pass the number
    // GravacaoFicha::NumeroInicial reads from it.
    JanelasPorLigar::Movimentos(d_.janelaMovimentos, d_.legendaMovimentos)(
        d_.chaveTexto ? QVariant(chave) : QVariant(GravacaoFicha::NumeroInicial(chave)));
}

void FichaParceiro::TbCPO()
{
    {
        // The table window is scoped so that it is destroyed before the postal codes are reloaded.
        fTbCodPostal tabela(this);
        tabela.exec();
    }
    // The selected code is kept across the reload, which replaces the combo's list.
    const qint32 codigo = Cpo->mValorNumero();
    PreencherCodPostais();
    Cpo->setmValorNumero(codigo);
}

void FichaParceiro::TbPaises()
{
    // The country is read before the table window opens, because reloading the combo clears its
    // selection.
    const qint32 codigo = paisSeleccionado();
    {
        fTbPaises tabela(this);
        tabela.exec();
    }
    PreencherPaises();
    seleccionarPais(codigo);
}
