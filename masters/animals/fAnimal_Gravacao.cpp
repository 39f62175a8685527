// The animal card: its boxes as plain values and back, and the save.

#include "masters/animals/fAnimal.h"

#include "ui/CursorOcupado.h"
#include "ui/Mod_Geral_Controlos.h"
#include "controls/combo/ComboNum.h"
#include "data/lookups/Relogio.h"
#include "masters/animals/card/RegistoAnimal.h"
#include "masters/animals/card/clsEstatisticaVaca.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

// Pairs each text member of ValoresFicha with its line edit; Recolher and Aplicar walk this same
// list in opposite directions, so a text field added here is both read and written.
QList<std::pair<QString ValoresFicha::*, QLineEdit*>> fAnimal::caixasTexto() const
{
    return {{&ValoresFicha::Auricular, Auricular},
            {&ValoresFicha::NumCasa, NumCasa},
            {&ValoresFicha::Passaporte, Passaporte},
            {&ValoresFicha::AuricularMae, AuricularMae},
            {&ValoresFicha::AuricularPai, AuricularPai},
            {&ValoresFicha::NomePai, NomePai},
            {&ValoresFicha::NomeMae, NomeMae},
            {&ValoresFicha::Nome, Nome},
            {&ValoresFicha::PesoOrigem, PesoOrigem},
            {&ValoresFicha::PesoEntrada, PesoEntrada},
            {&ValoresFicha::PrecoCompra, PrecoCompra},
            {&ValoresFicha::GanhoDiario, GanhoDiario},
            {&ValoresFicha::Sigla, Sigla},
            {&ValoresFicha::Chip, Chip},
            {&ValoresFicha::DadoraSIA, DadoraSIA},
            {&ValoresFicha::DadoraNome, DadoraNome},
            {&ValoresFicha::PropNumero, PropNumero},
            {&ValoresFicha::PropNome, PropNome},
            {&ValoresFicha::ExpMarca, ExpMarca},
            {&ValoresFicha::ExpDesignacao, ExpDesignacao},
            {&ValoresFicha::ParqueNumero, ParqueNumero},
            {&ValoresFicha::ParqueDesignacao, ParqueDesignacao},
            {&ValoresFicha::UltimaGuia, UltimaGuia},
            {&ValoresFicha::DtUltimaGuia, DtUltimaGuia},
            {&ValoresFicha::ModUltimaGuia, ModUltimaGuia},
            {&ValoresFicha::DtEntrada, DtEntrada}};
}

// Same pairing for the coded combo boxes, whose value is the item data as an optional code rather
// than the shown text.
QList<std::pair<std::optional<qint32> ValoresFicha::*, QComboBox*>> fAnimal::listasCodigo() const
{
    return {{&ValoresFicha::Aptidao, Aptidao}, {&ValoresFicha::Cor, Cor}, {&ValoresFicha::Situacao, Situacao}};
}

ValoresFicha fAnimal::Recolher() const
{
    ValoresFicha f;
    // Member-pointer assignment: each entry writes the box's text into its own field of f.
    for (const auto& [campo, caixa] : caixasTexto())
        f.*campo = caixa->text();
    for (const auto& [campo, lista] : listasCodigo()) {
        // With no selection (index -1) the field stays an empty optional, so "nothing chosen"
        // remains distinct from any code, including 0.
        if (lista->currentIndex() >= 0)
            f.*campo = Mod_Geral::ItemDataSeleccionado(lista);
    }
    f.DtNascimento = DtNascimento->date();
    // No selection gives an empty string, not the text of some item.
    f.Sexo = Sexo->currentIndex() < 0 ? QString() : Sexo->currentText();
    f.Raca = Raca->mValorNumero();
    f.Inseminacao = chkInseminacao->isChecked();
    f.Transferencia = chkTransferencia->isChecked();
    f.Obs = Obs->toPlainText();
    // The Tag property travels as a plain QVariant so Aplicar can put back exactly what was read.
    f.ModUltimaGuiaTag = ModUltimaGuia->property("Tag");
    return f;
}

void fAnimal::Aplicar(const ValoresFicha& f)
{
    for (const auto& [campo, caixa] : caixasTexto())
        caixa->setText(f.*campo);
    for (const auto& [campo, lista] : listasCodigo())
        lista->setCurrentIndex((f.*campo) ? Mod_Geral::IndiceItemData(lista, *(f.*campo)) : -1);
    // An invalid birth date is shown as today instead of as an empty date.
    mostrarData(f.DtNascimento.isValid() ? f.DtNascimento : Relogio::Hoje());
    Sexo->setCurrentIndex(Mod_Geral::IndiceTexto(Sexo, f.Sexo));
    Raca->setmValorNumero(f.Raca);
    chkInseminacao->setChecked(f.Inseminacao);
    chkTransferencia->setChecked(f.Transferencia);
    // Runs only after both check boxes hold their new state.
    bloquearDadora();
    Obs->setPlainText(f.Obs);
    ModUltimaGuia->setProperty("Tag", f.ModUltimaGuiaTag);
    // Runs last, once every box shows the new values.
    actualizarValido();
}

void fAnimal::LimparFicha()
{
    // Code of the first item, or no code when the list is empty; e.g. a list whose item 0 has data
    // 3 gives 3.
    auto primeiro = [](const QComboBox* lista) -> std::optional<qint32> {
        if (lista->count() == 0)
            return std::nullopt;
        return lista->itemData(0).toInt();
    };
    ValoresFicha ficha;
    FichaAnimal::LimparFicha(ficha, primeiro(Aptidao), primeiro(Situacao));
    Aplicar(ficha);
    // Overrides whatever Aplicar chose for Sexo: the first item, or no selection if the list is
    // empty.
    Sexo->setCurrentIndex(Sexo->count() > 0 ? 0 : -1);
    // Marks the card as not loaded from a record; GravarFicha receives this flag.
    valoresCarregados_ = false;
}

void fAnimal::Gravar()
{
    // With no recordset there is nowhere to save, so the user only hears a beep.
    if (!DN) {
        msg::Beep();
        return;
    }
    FichaAnimal::Gravacao gravacao;
    {
        // The busy cursor covers only the save and is gone before the card is redrawn.
        CursorOcupado ampulheta;
        gravacao = FichaAnimal::GravarFicha(*DN, Arranque::DBase(), Recolher(), Timer1->isActive(),
                                            valoresCarregados_, mostrado_);
    }
    if (gravacao == FichaAnimal::Gravacao::Recarregar)
        DN->setBookmark(DN->bookmark());  // read afresh
    // Any outcome except NaoGravada redraws the card.
    if (gravacao != FichaAnimal::Gravacao::NaoGravada)
        MostrarRegisto(0, 1);
}
