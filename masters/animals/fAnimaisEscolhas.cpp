/*
 * Fills the three location choosers of the animal list from the code tables: the owners, the
 * holdings of one owner and the pens of one owner's holding, each ordered by name or designation
 * under the PT collation.
 */
#include "masters/animals/fAnimaisEscolhas.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/ProgramState.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"

namespace EscolhasAnimais {

// Unlike the other two, a db::Error here is not caught and reaches the caller, which fAnimais's
// constructor catches.
void PreencherProprietarios(ComboNum& proprietario)
{
    proprietario.setmRecordSet(ModeloCodigos::daConsulta(
        Arranque::DBase().connection(), "SELECT Numero, Nome FROM Proprietarios ORDER BY Nome COLLATE PT"));
    proprietario.setmCampoNumero("Numero");
    proprietario.setmCampoLista("Nome");
}

void PreencherExploracoes(ComboText& exploracao, qint32 nProprietario)
{
    try {
        exploracao.setmRecordSet(ModeloCodigos::daConsulta(
            Arranque::DBase().connection(),
            "SELECT Exploracao, Designacao FROM Exploracoes WHERE Proprietario = ? ORDER BY Designacao COLLATE PT",
            {nProprietario}));
        exploracao.setmCampoCodigo("Exploracao");
        exploracao.setmCampoLista("Designacao");
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

// Pens are keyed by both owner and holding, so the caller must pass the owner still chosen; both
// values are bound parameters.
void PreencherParques(ComboNum& parque, qint32 nProprietario, const QString& sExploracao)
{
    try {
        parque.setmRecordSet(ModeloCodigos::daConsulta(
            Arranque::DBase().connection(),
            "SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ?"
            " ORDER BY Designacao COLLATE PT",
            {nProprietario, sExploracao}));
        parque.setmCampoNumero("Numero");
        parque.setmCampoLista("Designacao");
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

}  // namespace EscolhasAnimais
