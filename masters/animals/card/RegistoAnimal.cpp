/*
 * Serves the animal card's record: fills the four code lists, resets the card's values for a new
 * record, and moves the card's recordset to a record found by a condition. It also tells whether a
 * tag has an initial entry and saves the card's editable fields. The three plain lists share
 * preencherCodigos, which stores each code as item data. GravarFicha runs verificar first, then
 * the optional birth-date question, then builds the field list with camposAGravar. It hands that
 * list to GravacaoFicha::Gravar and loops again only when the user chooses to overwrite another
 * workstation's change.
 */
#include "masters/animals/card/RegistoAnimal.h"

#include "ui/AlteradoNoutroPosto.h"
#include "ui/Mod_ComboBox.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/Mod_DataGeral.h"
#include "masters/animals/RegrasFicha.h"
#include "masters/partners/GravacaoFicha.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "data/lookups/Relogio.h"

#include <QComboBox>
#include <QLocale>


namespace FichaAnimal {

namespace {

// Title shared by the save's check and error messages.
const QString tituloGravar = QStringLiteral("Gravar Ficha Animal");

// "<code> - <designation>" items in code order, or designations in their order.
void preencherCodigos(QComboBox& lista, const db::Database& DBase, const QString& tabela, bool pelaDesignacao)
{
    lista.clear();
    // Codes sort numerically; designations sort with the PT collation.
    const QString ordem = pelaDesignacao ? "Designacao COLLATE PT" : "Codigo";
    db::Statement consulta(DBase.connection(),
                           "SELECT Codigo, Designacao FROM " + DBase.qualify(tabela) + " ORDER BY " + ordem);
    while (consulta.step()) {
        const qint32 codigo = consulta.value(0).toInt();
        const QString designacao = consulta.value(1).toString();
        // For example, code 3 with designation "X" shows "3 - X" in code order and just "X" by
        // designation; the item data is 3 either way.
        lista.addItem(pelaDesignacao ? designacao : QString::number(codigo) + " - " + designacao, codigo);
    }
    // The record display selects; the list alone would take its first item.
    lista.setCurrentIndex(-1);
}

void registoInvalido()
{
    msg::MsgBox("O registo já não é válido...", msg::OKOnly | msg::Exclamation, "Registo Inválido");
}

// Checks 1 to 5 of the save, in order; false after the message of the one
// that fails.
bool verificar(const db::Recordset& DN, const ValoresFicha& ficha)
{
    if (!Mod_DataGeral::TemRegistoActual(DN)) {
        registoInvalido();
        return false;
    }
    QString guardado;
    try {
        guardado = DN.value("Auricular").toString();
    } catch (const db::Error&) {
        registoInvalido();
        return false;
    }
    // The tag is compared without case, so "pt1" matches "PT1". A missing record, an unreadable
    // tag and a different tag all show the same invalid-record message.
    if (guardado.toUpper() != ficha.Auricular.toUpper()) {
        registoInvalido();
        return false;
    }
    if (!ficha.DtNascimento.isValid()) {
        msg::MsgBox("Data de Nascimento Inválida!...", msg::OKOnly | msg::Exclamation, tituloGravar);
        return false;
    }
    // Below 1 means no breed was chosen; LimparFicha sets 0.
    if (ficha.Raca < 1) {
        msg::MsgBox("É obrigatório indicar a Raça do animal !...", msg::OKOnly | msg::Exclamation, tituloGravar);
        return false;
    }
    // The mother's tag is required only for births on or after 1 October 1998, and it counts as
    // missing when Aparar leaves it empty.
    if (GravacaoFicha::Aparar(ficha.AuricularMae).isEmpty() && ficha.DtNascimento >= QDate(1998, 10, 1)) {
        msg::MsgBox("Marca auricular da Mãe obrigatória para animais com\r\n"
                    "data de nascimento posterior ou igual a 01-10-1998 !...",
                    msg::OKOnly | msg::Exclamation, tituloGravar);
        return false;
    }
    return true;
}

// Builds the fields in writing order. With comData false, DtNascimento is left out, so the stored
// birth date stays. With valoresEntrada, each of the four number boxes is added only when it reads
// as a number; a box that does not read keeps its stored value.
GravacaoFicha::Campos camposAGravar(const ValoresFicha& ficha, bool comData, bool valoresEntrada)
{
    using GravacaoFicha::Aparar;
    GravacaoFicha::Campos campos;
    if (comData)
        campos.append({"DtNascimento", ficha.DtNascimento});
    // Sexo stores its first letter uppercased, so "Macho" becomes "M". An unset aptitude or colour
    // is stored as 0.
    campos += GravacaoFicha::Campos{{"Sexo", ficha.Sexo.left(1).toUpper()},
                                    {"Raca", ficha.Raca},
                                    {"Aptidao", ficha.Aptidao.value_or(0)},
                                    {"NumCasa", Aparar(ficha.NumCasa)},
                                    {"Passaporte", Aparar(ficha.Passaporte)},
                                    {"AuricularMae", Aparar(ficha.AuricularMae)},
                                    {"AuricularPai", Aparar(ficha.AuricularPai)},
                                    {"Inseminacao", ficha.Inseminacao ? 1 : 0},
                                    {"NomePai", Aparar(ficha.NomePai)},
                                    {"NomeMae", Aparar(ficha.NomeMae)},
                                    {"Cor", ficha.Cor.value_or(0)},
                                    {"Nome", Aparar(ficha.Nome)}};
    if (valoresEntrada) {
        const std::pair<const char*, const QString*> numeros[] = {{"PesoOrigem", &ficha.PesoOrigem},
                                                                  {"PesoEntrada", &ficha.PesoEntrada},
                                                                  {"PrecoCompra", &ficha.PrecoCompra},
                                                                  {"GanhoDiario", &ficha.GanhoDiario}};
        for (const auto& [campo, texto] : numeros) {
            // LerNumero gives no value for text that does not read as a number, and then that
            // field is skipped.
            if (const auto valor = RegrasFicha::LerNumero(*texto))
                campos.append({campo, *valor});
        }
    }
    campos += GravacaoFicha::Campos{{"Obs", Aparar(ficha.Obs)},
                                    {"Sigla", Aparar(ficha.Sigla)},
                                    {"Chip", Aparar(ficha.Chip)},
                                    {"Transferencia", ficha.Transferencia ? 1 : 0},
                                    {"Dadora", Aparar(ficha.DadoraSIA)},
                                    {"DadoraNome", Aparar(ficha.DadoraNome)}};
    return campos;
}

}  // namespace

void PreencherAptidoes(QComboBox& Aptidao, const db::Database& DBase)
{
    preencherCodigos(Aptidao, DBase, "TbAptidao", false);
}

void PreencherCores(QComboBox& Cor, const db::Database& DBase)
{
    preencherCodigos(Cor, DBase, "TbCores", true);
    Mod_ComboBox::mComboAdjustWidth(&Cor);
}

void PreencherSituacoes(QComboBox& Situacao, const db::Database& DBase)
{
    preencherCodigos(Situacao, DBase, "TbSituacoes", false);
    Mod_ComboBox::mComboAdjustWidth(&Situacao);
}

// The combo gets a model from the query and finds items by Codigo while listing Designacao.
void PreencherRacas(ComboNum& Raca, const db::Database& DBase)
{
    Raca.setmRecordSet(ModeloCodigos::daConsulta(
        DBase.connection(),
        "SELECT Codigo, Designacao FROM " + DBase.qualify("TbRacas") + " ORDER BY Designacao COLLATE PT"));
    Raca.setmCampoNumero("Codigo");
    Raca.setmCampoLista("Designacao");
}

void LimparFicha(ValoresFicha& ficha, std::optional<qint32> primeiraAptidao, std::optional<qint32> primeiraSituacao)
{
    ficha.Auricular.clear();
    ficha.NumCasa.clear();
    // A new card starts as a male born today.
    ficha.DtNascimento = Relogio::Hoje();
    ficha.Sexo = QStringLiteral("Macho");
    ficha.Raca = 0;
    ficha.Aptidao = primeiraAptidao;
    ficha.Passaporte.clear();
    ficha.AuricularMae.clear();
    ficha.AuricularPai.clear();
    ficha.Situacao = primeiraSituacao;
    // The owner and park numbers are reset to the text "0", not to empty.
    ficha.PropNumero = QStringLiteral("0");
    ficha.PropNome.clear();
    ficha.ExpMarca.clear();
    ficha.ExpDesignacao.clear();
    ficha.ParqueNumero = QStringLiteral("0");
    ficha.ParqueDesignacao.clear();
    ficha.Nome.clear();
    ficha.Cor.reset();
    ficha.UltimaGuia.clear();
    ficha.DtUltimaGuia.clear();
    ficha.ModUltimaGuia.clear();
    ficha.ModUltimaGuiaTag = QVariant();
    ficha.DtEntrada.clear();
    // The zeros are formatted in the default locale, so the decimal separator matches the user's,
    // for example "0,000" where the comma is the separator.
    const QLocale local;
    const QString zero3 = local.toString(0.0, 'f', 3);
    ficha.PesoOrigem = zero3;
    ficha.PesoEntrada = zero3;
    ficha.GanhoDiario = zero3;
    ficha.PrecoCompra = local.toString(0.0, 'f', 2);
}

bool ProcurarRegisto(db::Recordset& DN, const QString& criterio)
{
    // The position is saved before the find, so a failed find can put DN back.
    const db::Recordset::Bookmark guardado = DN.bookmark();
    bool achou = false;
    try {
        // Bracketed, so that an "or" inside cannot escape the condition.
        achou = DN.findFirst("(" + criterio + ")");
    } catch (const db::Error&) {
        achou = false;
    }
    if (achou)
        return true;
    msg::MsgBox("Não foi encontrada nenhum correspondência\r\nno conjunto actual de registos...",
                msg::OKOnly | msg::Exclamation, "Registo Não Existe");
    // DN is restored only when a valid bookmark was taken.
    if (guardado.isValid())
        DN.setBookmark(guardado);
    return false;
}

// True when the LIMIT 1 select yields a non-null value, that is, when GuiasIniciais has any row
// for the tag.
bool TemEntradaInicial(const db::Database& DBase, const QString& sAuricular)
{
    return !DBase.connection()
                .scalar("SELECT 1 FROM " + DBase.qualify("GuiasIniciais") + " WHERE Auricular = ? LIMIT 1",
                        {sAuricular})
                .isNull();
}

Gravacao GravarFicha(db::Recordset& DN, const db::Database& DBase, const ValoresFicha& ficha, bool aviso,
                     bool valoresEntrada, const GravacaoFicha::Modo& mostrado)
{
    if (!verificar(DN, ficha))
        return Gravacao::NaoGravada;
    // Without the warning the date is written. With it, Yes writes the shown date, No keeps the
    // stored one, and Cancel, the default button, saves nothing.
    bool comData = true;
    if (aviso) {
        const msg::Answer resposta = msg::MsgBox(
            "Aparentemente, a data de nascimento apresentada não\r\n"
            "é uma data de nascimento registada correctamente.\r\n\r\n"
            "Pretende gravar a data de nascimento apresentada?",
            msg::YesNoCancel | msg::Question | msg::DefaultButton3, "Data de Nascimento");
        if (resposta == msg::Answer::Cancel)
            return Gravacao::NaoGravada;
        comData = resposta == msg::Answer::Yes;
    }
    // The key comes from the record, not the card; verificar made sure the two match ignoring
    // case, so the stored spelling is what finds the row.
    const GravacaoFicha::Campos chave = {{"Auricular", DN.value("Auricular").toString()}};
    const GravacaoFicha::Campos campos = camposAGravar(ficha, comData, valoresEntrada);
    // Starts from the state taken when the record was shown; novo is forced false because the save
    // updates the current record.
    GravacaoFicha::Modo modo = mostrado;
    modo.novo = false;
    // The loop repeats only when the user chooses to replace another workstation's change, and the
    // next pass runs with substituir set.
    for (;;) {
        GravacaoFicha::Resultado resultado;
        try {
            resultado = GravacaoFicha::Gravar(DN, DBase, "Animais", chave, campos, modo);
        } catch (const db::Error& erro) {
            // The transaction is rolled back before the message shows.
            msg::MsgBox("Ocorreu o Erro: " + QString::number(erro.number()) + "\r\n" + erro.description()
                            + "\r\n\r\nDados não gravados...",
                        msg::OKOnly | msg::Exclamation, "Gravar Dados");
            return Gravacao::NaoGravada;
        }
        switch (resultado) {
        case GravacaoFicha::Resultado::Gravado:
            return Gravacao::Gravada;
        case GravacaoFicha::Resultado::AlteradoNoutroPosto:
            // Declining the overwrite returns Recarregar, so the caller shows the stored values.
            if (!ui::SubstituirAlteracoes(QStringLiteral("Este animal")))
                return Gravacao::Recarregar;
            modo.substituir = true;
            break;
        default:
            // Another workstation deleted the animal since it was shown.
            registoInvalido();
            return Gravacao::NaoGravada;
        }
    }
}

}  // namespace FichaAnimal
