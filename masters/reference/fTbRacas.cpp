/*
 * Binds the list window to TbRacas with five columns, two of them shown through formatters. The
 * aptitude code is turned into its name using TbAptidao, which is read once while the column list
 * is built. The daily growth is shown in the shared decimal format.
 */
#include "masters/reference/fTbRacas.h"

#include "core/ProgramState.h"
#include "masters/reference/TabelaCodigos.h"
#include "masters/reference/fTbRacas1.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <QHash>

#include <memory>

namespace {

// The aptitudes' names; no window changes them while the list is open.
std::shared_ptr<QHash<int, QString>> LerAptidoes()
{
    // If the read fails, the error is shown and the map keeps whatever it holds, possibly nothing;
    // an unknown code then shows as empty text.
    auto nomes = std::make_shared<QHash<int, QString>>();
    try {
        db::Statement s(Arranque::DBase().connection(),
                        "SELECT Codigo, Designacao FROM " + Arranque::DBase().qualify("TbAptidao"));
        while (s.step())
            nomes->insert(s.value(0).toInt(), s.value(1).toString());
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    return nomes;
}

QList<ColunaLista> Colunas()
{
    // The formatter captures the shared pointer, so the names stay alive for as long as the column
    // does, after this function returns.
    const std::shared_ptr<QHash<int, QString>> aptidoes = LerAptidoes();
    const auto numero = Qt::AlignRight | Qt::AlignVCenter;
    // A null aptitude or growth shows as empty text, not as a name looked up for code 0 or a
    // formatted zero.
    return {{"Código", "Codigo", {}, {}, numero},
            {"Designação", "Designacao"},
            {"Aptidão", "Aptidao1", "Aptidao",
             [aptidoes](const QVariant& v) { return v.isNull() ? QString() : aptidoes->value(v.toInt()); }},
            {"Cresc.Diário", "crescimento", "Crescimento",
             [](const QVariant& v) { return v.isNull() ? QString() : TabelaCodigos::FormatarDecimal(v.toDouble()); },
             numero},
            {"Observações", "Obs"}};
}

}  // namespace

fTbRacas::fTbRacas(QWidget* parent)
    : fTbLista({"fTbRacas", "Tabela de Raças", "TbRacas", "Geral_Racas", Colunas()}, parent)
{
}

std::unique_ptr<fTbDialogoBase> fTbRacas::NovoDialogo()
{
    return std::make_unique<fTbRacas1>(this);
}
