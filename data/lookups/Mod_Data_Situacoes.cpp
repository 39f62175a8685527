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
    return valido && Leitura::numeroPorTexto(*valido) == 1;
}

bool AnimalValido(const QString& auricular, bool avisar)
{
    const auto situacao = Consulta::procurarCampo(QStringLiteral("Animais"), {QStringLiteral("Auricular")},
                                                  {auricular}, QStringLiteral("Situacao"));
    if (!situacao) {
        if (avisar)
            msg::MsgBox(QStringLiteral("Não existe um animal com a marca < ") + auricular + QStringLiteral(" >..."),
                        msg::Exclamation, QStringLiteral("Animal Não Existe"));
        return false;
    }
    const qint16 codigo = Leitura::integerPorTexto(*situacao);
    if (SituacaoValida(codigo))
        return true;
    if (avisar)
        msg::MsgBox(QStringLiteral("O animal < ") + auricular + QStringLiteral(" > está numa situação inválida...") +
                        QStringLiteral("\r\n\r\nSituação Actual: ") + DesignacaoSituacao(codigo),
                    msg::Exclamation, QStringLiteral("Animal Inválido"));
    return false;
}

}  // namespace Mod_Data
