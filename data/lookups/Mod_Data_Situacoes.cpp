/*
 * Decides whether an animal is valid: it must exist in Animais, and its situation code must have a
 * TbSituacoes row with Valido 1. AvisoAnimalInvalido builds the message for each failing case, and
 * AnimalValido shows it only when asked, so callers can test quietly or with a warning.
 */
#include "data/lookups/Mod_Data_Situacoes.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "platform/msg/MsgBox.h"

namespace Mod_Data {

bool SituacaoValida(qint16 situacao)
{
    const auto valido = Consulta::procurarCampo(QStringLiteral("TbSituacoes"), {QStringLiteral("Codigo")},
                                                {situacao}, QStringLiteral("Valido"));
    // A missing code row, or any Valido other than 1, counts as invalid.
    return valido && Leitura::numeroPorTexto(*valido) == 1;
}

std::optional<msg::Message> AvisoAnimalInvalido(const QString& auricular)
{
    const auto situacao = Consulta::procurarCampo(QStringLiteral("Animais"), {QStringLiteral("Auricular")},
                                                  {auricular}, QStringLiteral("Situacao"));
    // A missing animal is reported before any situation check.
    if (!situacao)
        return msg::Message{QStringLiteral("Não existe um animal com a marca < ") + auricular + QStringLiteral(" >..."),
                            QStringLiteral("Animal Não Existe"), msg::Exclamation};
    const qint16 codigo = Leitura::integerPorTexto(*situacao);
    if (SituacaoValida(codigo))
        return std::nullopt;
    // The designation of the current code is appended, so the message shows which situation
    // failed.
    return msg::Message{QStringLiteral("O animal < ") + auricular + QStringLiteral(" > está numa situação inválida...")
                            + QStringLiteral("\r\n\r\nSituação Actual: ") + DesignacaoSituacao(codigo),
                        QStringLiteral("Animal Inválido"), msg::Exclamation};
}

bool AnimalValido(const QString& auricular, bool avisar)
{
    const std::optional<msg::Message> aviso = AvisoAnimalInvalido(auricular);
    if (aviso && avisar)
        msg::MsgBox(aviso->text, aviso->style, aviso->title);
    // Validity is the absence of a warning, whether or not it was shown.
    return !aviso;
}

}  // namespace Mod_Data
