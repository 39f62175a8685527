#include "masters/animals/clsFicAnimais.h"

#include "core/ProgramState.h"
#include "masters/animals/fAnimal.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"

#include <optional>

QString clsFicAnimais::ConsultaAnimais(bool animaisValidos)
{
    // An animal whose situation is missing from TbSituacoes is not valid.
    if (animaisValidos)
        return QStringLiteral("SELECT Animais.* FROM Animais LEFT JOIN TbSituacoes ON Animais.Situacao = "
                              "TbSituacoes.Codigo WHERE TbSituacoes.Valido = 1 ORDER BY Animais.Auricular");
    return QStringLiteral("SELECT Animais.* FROM Animais ORDER BY Animais.Auricular");
}

bool clsFicAnimais::Posicionar(db::Recordset& DN, const QString& auricular)
{
    const QString marca = auricular.trimmed();
    if (marca.isEmpty()) {
        DN.moveFirst();
        return true;
    }
    // Bound, so an apostrophe in the tag is just a character.
    return DN.findFirst(QStringLiteral("Auricular = ?"), {marca});
}

void clsFicAnimais::Executar(bool nMensagemBusca, QWidget* dono)
{
    fAnimal ficha(dono);
    std::optional<db::Recordset> proprio;
    db::Recordset* DN = Tabela;
    if (Metodo == 0) {
        // Keyed: only the tags are read on opening, a whole herd costs little.
        proprio.emplace(db::Recordset::openKeyed(Arranque::DBase(), "Animais", ConsultaAnimais(AnimaisValidos)));
        DN = &*proprio;
    }
    if (!DN || DN->recordCount() <= 0) {
        ModoNovo = true;
    } else if (!Posicionar(*DN, BuscaAuricular) && nMensagemBusca) {
        msg::MsgBox("Não foi encontrado o Animal:\r\n\r\n" + BuscaAuricular, msg::OKOnly | msg::Information,
                    "Não Encontrado");
    }
    ficha.DN = DN;
    ficha.ModoNovo = ModoNovo;
    ficha.exec();
}
