/*
 * Lets the user pick a holding's females by birth dates and a span of calving years, then opens
 * the map for them. SeleccaoFemeas::Criar makes the shared selection controls, which are copied
 * into this window's Controlos base; two year lists go on the row it leaves free. Confirmar packs
 * the choice into a Seleccao, builds the tables, and warns when no dam qualifies. Otherwise it
 * runs the map modally on this window's printer with the table names and years. Database errors
 * are shown, and the window's place is saved whenever it closes.
 */
#include "listings/calving/fPartosAno.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "listings/calving/MapaPartos.h"
#include "listings/calving/fPartosAno1.h"
#include "listings/comum/SeleccaoFemeas.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/Printer.h"
#include "ui/CursorOcupado.h"
#include "ui/Mod_Geral_Controlos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using ui::named;

namespace {

const QString tituloMapa = QStringLiteral("Mapa Anual de Partos");

// Twenty-one four-digit years around esteAno: for 2024, 2014 to 2034.
QComboBox* listaAnos(QWidget* pai, const char* nome, int esteAno, int inicial)
{
    auto* lista = named<QComboBox>(pai, nome);
    for (int ano = esteAno - 10; ano <= esteAno + 10; ++ano)
        lista->addItem(QStringLiteral("%1").arg(ano, 4, 10, QLatin1Char('0')));
    lista->setCurrentIndex(Mod_Geral::IndiceTexto(lista, QStringLiteral("%1").arg(inicial, 4, 10, QLatin1Char('0'))));
    return lista;
}

}  // namespace

fPartosAno::fPartosAno(QWidget* parent) : QDialog(parent), impressora_(&prn::currentPrinter())
{
    setObjectName(QStringLiteral("fPartosAno"));
    setWindowTitle(QStringLiteral("Mapa de Parturientes por Ano"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const int esteAno = Relogio::Hoje().year();
    // By default, females born from 1 January five years back, with calvings from that year to
    // this one.
    static_cast<SeleccaoFemeas::Controlos&>(*this) = SeleccaoFemeas::Criar(this, QDate(esteAno - 5, 1, 1));
    AnoI = listaAnos(frFemeas, "AnoI", esteAno, esteAno - 5);
    AnoS = listaAnos(frFemeas, "AnoS", esteAno, esteAno);
    const int linha = SeleccaoFemeas::linhaPropria;
    grelha->addWidget(new QLabel(QStringLiteral("com partos entre:"), frFemeas), linha, 0);
    grelha->addWidget(AnoI, linha, 1);
    grelha->addWidget(new QLabel(QStringLiteral("e"), frFemeas), linha, 2);
    grelha->addWidget(AnoS, linha, 3);

    // activated fires only on a user's choice, not on setCurrentIndex, so the two handlers never
    // trigger each other.
    connect(AnoI, &QComboBox::activated, this, &fPartosAno::AnoIMudou);
    connect(AnoS, &QComboBox::activated, this, &fPartosAno::AnoSMudou);
    connect(bListagem, &QPushButton::clicked, this, &fPartosAno::Confirmar);
    SeleccaoFemeas::Carregar(this, *this, tituloMapa);
}

// The first year never passes the last.
void fPartosAno::AnoIMudou()
{
    // Both lists hold the same years in the same order, so indices compare as years: choosing 2022
    // as first while the last is 2020 moves the last to 2022.
    if (AnoI->currentIndex() >= 0 && AnoS->currentIndex() < AnoI->currentIndex())
        AnoS->setCurrentIndex(AnoI->currentIndex());
}

void fPartosAno::AnoSMudou()
{
    if (AnoS->currentIndex() >= 0 && AnoS->currentIndex() < AnoI->currentIndex())
        AnoI->setCurrentIndex(AnoS->currentIndex());
}

void fPartosAno::Confirmar()
{
    MapaPartos::Seleccao s;
    s.nascidasDe = DtInf->date();
    s.nascidasAte = DtSup->date();
    s.anoI = AnoI->currentText().toInt();
    s.anoS = AnoS->currentText().toInt();
    s.proprietario = Proprietario->mValorNumero();
    s.exploracao = Exploracao->mValorCodigo();
    try {
        // The tables go with this scope: after the map closes, or on an error.
        MapaPartos::Tabelas tabelas = [&] {
            const CursorOcupado cursor;
            return MapaPartos::Construir(Arranque::DBase().connection(), s);
        }();
        // Null when there are no calvings at all; empty when none falls within the chosen years.
        if (!tabelas.maes || tabelas.maes->Registos() == 0) {
            msg::MsgBox(QStringLiteral("Não existem dados para listar dentro destes limites..."),
                        msg::OKOnly | msg::Information, tituloMapa);
            return;
        }
        fPartosAno1 mapa(this, *impressora_);
        // The map reads the owner, holding and birth dates of its heading back from this window.
        mapa.fComandos = this;
        mapa.sTabela = tabelas.partos->Nome();
        mapa.sTabela1 = tabelas.maes->Nome();
        mapa.nAnoI = s.anoI;
        mapa.nAnoS = s.anoS;
        mapa.exec();
    } catch (const db::Error& erro) {
        SeleccaoFemeas::MostrarErro(erro, tituloMapa);
    }
}

void fPartosAno::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
