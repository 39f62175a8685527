// The animal card: its buttons' commands and what the boxes do when left.

#include "masters/animals/fAnimal.h"

#include "ui/CursorOcupado.h"
#include "ui/Mod_Geral_Controlos.h"
#include "controls/combo/ComboNum.h"
#include "data/lookups/Relogio.h"
#include "filter/Crivador.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "masters/animals/card/GuiasAnimal.h"
#include "masters/animals/card/OcorrenciasAnimal.h"
#include "masters/animals/card/RegistoAnimal.h"
#include "masters/animals/card/clsEstatisticaVaca.h"
#include "masters/animals/RegrasFicha.h"
#include "masters/reference/TabelaCodigos.h"
#include "masters/reference/fTbCores.h"
#include "masters/reference/fTbRacas.h"
#include "platform/msg/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace {

// Shows a code table's window, then fills the card's list of it again.
template <typename Tabela>
void editarTabela(QWidget* dono, const std::function<void()>& preencher)
{
    {
        // The inner block destroys the table window before the list is filled again.
        Tabela tabela(dono);
        tabela.exec();
    }
    // A database error during the refill is shown, and the caller still goes on to restore its
    // selection.
    CursorOcupado ampulheta;
    try {
        preencher();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

}  // namespace

void fAnimal::Buscas()
{
    // The search fields are read from the database first; if that fails, no filter window is
    // opened.
    Crivex1::FilterFields campos;
    try {
        campos = RegrasFicha::CamposBusca(Arranque::DBase());
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    // An empty result, a missing DN or a failed lookup leaves the card on the record it was
    // showing.
    const std::optional<QString> condicao = Crivador->Buscar(campos);
    if (condicao && DN && FichaAnimal::ProcurarRegisto(*DN, *condicao))
        MostrarRegisto(0, 1);
}

void fAnimal::EditarGuiaUltima()
{
    // The Tag is the guide model's code that mostrarCampos stored. Code 0 or an empty guide number
    // means there is no guide to open, so the card only beeps.
    const qint32 tipo = GravacaoFicha::NumeroInicial(ModUltimaGuia->property("Tag").toString());
    if (tipo == 0 || UltimaGuia->text().isEmpty()) {
        msg::Beep();
        return;
    }
    JanelasAnimal::EditarGuia(tipo, UltimaGuia->text(), this);
}

void fAnimal::EditarGuiaDaLinha()
{
    const FichaAnimal::GuiaSeleccionada guia = FichaAnimal::GuiaDaLinha(*mGuias_);
    // A model of 0 means there is no guide on the selected row, and nothing opens.
    if (guia.Modelo != 0)
        JanelasAnimal::EditarGuia(guia.Modelo, guia.Numero, this);
}

void fAnimal::AdicionarOcorrencia()
{
    // A new occurrence is prefilled with today's date and the card's owner and holding.
    JanelasAnimal::Ocorrencia o;
    o.ModoNovo = true;
    o.sAuricular = Auricular->text();
    o.sDtOcorrencia = Relogio::Hoje();
    o.nProprietario = GravacaoFicha::NumeroInicial(PropNumero->text());
    o.sExploracao = ExpMarca->text();
    // comLegenda sets the window caption. The grid is reloaded only when the window returns true.
    if (JanelasAnimal::AbrirOcorrencia.comLegenda(QStringLiteral("NOVA Ocorrência"))(o, this))
        recarregarOcorrencias();
}

void fAnimal::EditarOcorrencia()
{
    // The key is the date and number of the grid's selected occurrence; with no selection the card
    // beeps.
    const std::optional<FichaAnimal::ChaveOcorrencia> chave = FichaAnimal::OcorrenciaSeleccionada(*mOcorrencias_);
    if (!chave) {
        msg::Beep();
        return;
    }
    JanelasAnimal::Ocorrencia o;
    o.sAuricular = Auricular->text();
    o.sDtOcorrencia = chave->DtOcorrencia;
    o.nOcorrencia = chave->Ocorrencia;
    if (JanelasAnimal::AbrirOcorrencia(o, this))
        recarregarOcorrencias();
}

void fAnimal::EliminarOcorrencia()
{
    FichaAnimal::EliminarOcorrencia(*mOcorrencias_, Arranque::DBase(), Auricular->text().trimmed());
}

void fAnimal::recarregarOcorrencias()
{
    CursorOcupado ampulheta;
    // The row is taken before the reload, because the model reset moves the grid to row 0. For
    // example, if the user was on row 5 and the reload returns 4 rows, no row is selected again.
    const int linha = gOcorrencias->currentIndex().row();
    try {
        FichaAnimal::CarregarOcorrencias(*mOcorrencias_, Arranque::DBase(), Auricular->text().trimmed());
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    // The row it was on, when the grid still has it.
    if (linha >= 0 && linha < mOcorrencias_->rowCount())
        gOcorrencias->setCurrentIndex(mOcorrencias_->index(linha, 0));
}

void fAnimal::Processamentos()
{
    JanelasAnimal::AlterarProcessamento(GravacaoFicha::NumeroInicial(PropNumero->text()), ExpMarca->text(),
                                        Auricular->text(), this);
    // The current values are recomputed after the processing window, whether or not anything
    // changed.
    try {
        carregarValores();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fAnimal::TabelaCores()
{
    // The colour code is remembered before the refill, which can reorder the list. For example,
    // code 7 at index 3 is found again at its new index; -1 is used if no colour was selected.
    const qint32 codigo = Mod_Geral::ItemDataSeleccionado(Cor);
    const bool escolhido = Cor->currentIndex() >= 0;
    editarTabela<fTbCores>(this, [this] { FichaAnimal::PreencherCores(*Cor, Arranque::DBase()); });
    Cor->setCurrentIndex(escolhido ? Mod_Geral::IndiceItemData(Cor, codigo) : -1);
}

void fAnimal::TabelaRacas()
{
    // The breed is remembered by code and set again after the refill.
    const qint32 codigo = Raca->mValorNumero();
    editarTabela<fTbRacas>(this, [this] { FichaAnimal::PreencherRacas(*Raca, Arranque::DBase()); });
    Raca->setmValorNumero(codigo);
}

// --- Field events -----------------------------------------------------------

void fAnimal::aoSairMae()
{
    // A name the user has typed or the record already holds is never replaced.
    if (!NomeMae->text().isEmpty())
        return;
    if (const std::optional<QString> nome = RegrasFicha::NomeDaMae(AuricularMae->text()))
        NomeMae->setText(*nome);
}

void fAnimal::aoSairPai()
{
    if (!NomePai->text().isEmpty())
        return;
    // The insemination flag is passed along, so the father's name lookup can depend on it.
    if (const std::optional<QString> nome = RegrasFicha::NomeDoPai(AuricularPai->text(), chkInseminacao->isChecked()))
        NomePai->setText(*nome);
}

void fAnimal::aoSairDadora()
{
    const RegrasFicha::Dadora dadora = RegrasFicha::NomeDaDadora(DadoraSIA->text(), DadoraNome->text());
    // A male found under the donor's SIA only triggers a message, and the donor's name stays as it
    // is.
    if (dadora.macho)
        msg::MsgBox("Existe um animal com o SIA da Dadora mas é Macho!...", msg::OKOnly | msg::Information,
                    "Nome da Dadora");
    else if (dadora.nome)
        DadoraNome->setText(*dadora.nome);
}

bool fAnimal::eventFilter(QObject* objecto, QEvent* event)
{
    const bool entra = event->type() == QEvent::FocusIn;
    const bool sai = event->type() == QEvent::FocusOut;
    // Only focus-in and focus-out are handled; every other event goes straight to QDialog.
    if (!entra && !sai)
        return QDialog::eventFilter(objecto, event);
    // A lookup error is shown, and the number formatting below still runs.
    try {
        if (sai && objecto == AuricularMae)
            aoSairMae();
        else if (sai && objecto == AuricularPai)
            aoSairPai();
        else if (sai && objecto == DadoraSIA)
            aoSairDadora();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    auto* caixa = qobject_cast<QLineEdit*>(objecto);
    // The purchase price keeps 2 decimals, and the weights and daily gain keep 3.
    const int decimais = caixa == PrecoCompra ? 2 : 3;
    if (caixa && QList<QLineEdit*>{PesoOrigem, PesoEntrada, PrecoCompra, GanhoDiario}.contains(caixa)) {
        if (entra) {
            if (const std::optional<QString> simples = RegrasFicha::TextoParaEditar(caixa->text())) {
                caixa->setText(*simples);
                // The select-all is queued, so it runs after the focus event has been handled.
                QTimer::singleShot(0, caixa, [caixa] { Mod_Geral::SeleccionarTexto(caixa); });
            }
        } else if (const std::optional<QString> formatado = RegrasFicha::TextoFormatado(caixa->text(), decimais)) {
            // A text that TextoFormatado cannot format is left as typed.
            caixa->setText(*formatado);
        }
    }
    // The event is never consumed, so the boxes still get their normal focus handling.
    return QDialog::eventFilter(objecto, event);
}
