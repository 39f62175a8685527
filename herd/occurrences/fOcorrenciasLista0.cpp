/*
 * Holds the criteria form of the occurrence listing. Each tick box enables or locks its own
 * control through aplicar. Criterios turns the ticked boxes into ConsultaOcorrencias criteria.
 * confirmar has ConsultaOcorrencias build the saved query and opens fOcorrenciasLista1 modally on
 * the query's name. The constructor loads the occurrence codes and the owners, and sets the dates
 * to the month so far. It then runs aplicar once, so the controls start out matching the unticked
 * boxes. The window's place is restored on construction and saved in done.
 */
#include "herd/occurrences/fOcorrenciasLista0.h"

#include "controls/Bevel.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "herd/occurrences/fOcorrenciasLista1.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using ui::named;

namespace {

// A locked combo takes the palette's button colour and an editable one the base colour, so the
// user can tell the locked criteria apart.
void bloquear(ComboBase* caixa, bool bloqueada)
{
    caixa->setLocked(bloqueada);
    caixa->setBackColor(QApplication::palette().color(bloqueada ? QPalette::Button : QPalette::Base));
}

}  // namespace

fOcorrenciasLista0::fOcorrenciasLista0(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fOcorrenciasLista0"));
    setWindowTitle(QStringLiteral("Manutenção de Ocorrências"));
    construir();
    // The helper is handed both combos and takes the dialog as parent, so it lives as long as the
    // dialog and needs no member.
    new ProprietarioExploracao(this, Proprietario, Exploracao, nullptr, nullptr, {});
    LugarJanela::Restaurar(this);
    // Both loads share one try, so a failure in the occurrence codes also skips the owners; the
    // error is shown and the dialog still opens.
    try {
        CarregarOcorrencias();
        CarregarProprietarios();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // Default range: if today is the 17th, DtInf becomes the 1st of this month and DtSup the 17th.
    const QDate hoje = Relogio::Hoje();
    DtInf->setDate(QDate(hoje.year(), hoje.month(), 1));
    DtSup->setDate(hoje);
    Sexo->addItems({QStringLiteral("Fêmea"), QStringLiteral("Macho")});
    // No sex is chosen until its box is ticked, when aplicar picks the first item.
    Sexo->setCurrentIndex(-1);
    // Sets each control's enabled or locked state to match its unticked box before the dialog
    // shows.
    aplicar();
}

fOcorrenciasLista0::~fOcorrenciasLista0() = default;

void fOcorrenciasLista0::construir()
{
    cOcorrencia = named<QCheckBox>(this, "cOcorrencia", QStringLiteral("Ocorrência"));
    Ocorrencia = named<ComboNum>(this, "Ocorrencia");
    cDatas = named<QCheckBox>(this, "cDatas", QStringLiteral("Data de Ocorrência:"));
    DtInf = ui::SeletorData(this, "DtInf");
    DtSup = ui::SeletorData(this, "DtSup");
    cSexo = named<QCheckBox>(this, "cSexo", QStringLiteral("Animais do Sexo:"));
    Sexo = named<QComboBox>(this, "Sexo");
    cProprietario = named<QCheckBox>(this, "cProprietario", QStringLiteral("Proprietário:"));
    Proprietario = named<ComboNum>(this, "Proprietario");
    cExploracao = named<QCheckBox>(this, "cExploracao", QStringLiteral("Exploração:"));
    Exploracao = named<ComboText>(this, "Exploracao");
    bConfirmar = named<QPushButton>(this, "bConfirmar", QStringLiteral("&Confirmar"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    // Stops the confirm button from becoming the default button when it takes focus.
    bConfirmar->setAutoDefault(false);

    auto* g = new QGridLayout;
    g->addWidget(cOcorrencia, 0, 0);
    g->addWidget(Ocorrencia, 0, 1, 1, 3);
    g->addWidget(cDatas, 1, 0);
    g->addWidget(DtInf, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("a"), this), 1, 2);
    g->addWidget(DtSup, 1, 3);
    g->addWidget(cSexo, 2, 0);
    g->addWidget(Sexo, 2, 1);
    g->addWidget(cProprietario, 3, 0);
    g->addWidget(Proprietario, 3, 1, 1, 3);
    g->addWidget(cExploracao, 4, 0);
    g->addWidget(Exploracao, 4, 1, 1, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(bConfirmar);
    botoes->addWidget(bSair);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(g);
    raiz->addWidget(named<Bevel>(this, "Bevel1"));
    raiz->addLayout(botoes);
    setFixedSize(560, sizeHint().height());

    // Any box toggled reruns aplicar, so the controls always follow the boxes.
    for (QCheckBox* c : {cOcorrencia, cDatas, cSexo, cProprietario, cExploracao})
        connect(c, &QCheckBox::toggled, this, &fOcorrenciasLista0::aplicar);
    connect(bConfirmar, &QPushButton::clicked, this, &fOcorrenciasLista0::confirmar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
}

void fOcorrenciasLista0::CarregarOcorrencias()
{
    // The combo lists designations sorted with the PT collation, and its numeric value is the
    // matching Codigo.
    Ocorrencia->setmRecordSet(ModeloCodigos::daConsulta(
        Arranque::DBase().connection(), "SELECT Codigo, Designacao FROM TbOcorrencias ORDER BY Designacao COLLATE PT"));
    Ocorrencia->setmCampoNumero("Codigo");
    Ocorrencia->setmCampoLista("Designacao");
}

void fOcorrenciasLista0::CarregarProprietarios()
{
    ProprietarioExploracao::CarregarProprietarios(Proprietario);
}

void fOcorrenciasLista0::CarregarExploracoes(qint32 proprietario)
{
    ProprietarioExploracao::CarregarExploracoes(Exploracao, proprietario);
}

// Each box's state on its control; the holding only with the owner.
void fOcorrenciasLista0::aplicar()
{
    bloquear(Ocorrencia, !cOcorrencia->isChecked());
    DtInf->setEnabled(cDatas->isChecked());
    DtSup->setEnabled(cDatas->isChecked());
    Sexo->setEnabled(cSexo->isChecked());
    // Ticking sex with nothing chosen selects "Fêmea", so Criterios never reads an empty sex while
    // the box is ticked.
    if (cSexo->isChecked() && Sexo->currentIndex() < 0)
        Sexo->setCurrentIndex(0);
    bloquear(Proprietario, !cProprietario->isChecked());
    // The holding criterion only makes sense with an owner, so unticking the owner disables and
    // unticks the holding box.
    cExploracao->setEnabled(cProprietario->isChecked());
    if (!cProprietario->isChecked() && cExploracao->isChecked())
        cExploracao->setChecked(false);  // runs this again
    bloquear(Exploracao, !cExploracao->isChecked());
}

ConsultaOcorrencias::Criterios fOcorrenciasLista0::Criterios() const
{
    ConsultaOcorrencias::Criterios c;
    if (cOcorrencia->isChecked())
        c.ocorrencia = Ocorrencia->mValorNumero();
    if (cDatas->isChecked())
        c.datas = std::make_pair(DtInf->date(), DtSup->date());
    if (cSexo->isChecked())
        c.sexo = Sexo->currentText().isEmpty() ? QChar(u'F') : Sexo->currentText().at(0).toUpper();
    if (cProprietario->isChecked()) {
        c.proprietario = Proprietario->mValorNumero();
        // The holding is read only inside the owner branch, so a holding is never sent without its
        // owner.
        if (cExploracao->isChecked())
            c.exploracao = Exploracao->mValorCodigo();
    }
    return c;
}

// The busy cursor covers only the query build and is gone before the modal listing opens. On a
// database error the message is shown and no listing opens. The listing drops the saved query by
// this name when it closes.
void fOcorrenciasLista0::confirmar()
{
    QString nome;
    {
        CursorOcupado ocupado;
        try {
            nome = ConsultaOcorrencias::CriarConsulta(Criterios());
        } catch (const db::Error& erro) {
            TabelaCodigos::MostrarErro(erro);
            return;
        }
    }
    fOcorrenciasLista1 lista(this);
    lista.sQueryBase = nome;
    lista.exec();
}

void fOcorrenciasLista0::done(int resultado)
{
    // The window's place is saved before the base class closes the dialog.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
