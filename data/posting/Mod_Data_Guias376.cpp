/*
 * Posts a Mod.376-B record. CriarGuia376 writes the record and then its death as occurrence code
 * 4. EliminarMorteAnterior376 removes a death left on an older date, GravarMortoExploracao376
 * marks the animal dead and GravarSaidaLivro376 closes its book line. Each runs its writes inside
 * posting::comFalha with its own title and message.
 */
#include "data/posting/Mod_Data_Guias376.h"

#include "data/lookups/Mod_Data_Situacoes.h"
#include "data/posting/Escrita.h"
#include "data/posting/Livro.h"
#include "data/posting/Mod_Data_Guias255.h"
#include "platform/db/Connection.h"

namespace Mod_Data {

namespace {

using posting::data;
using posting::hora;

}  // namespace

bool CriarGuia376(const DadosGuia376& d)
{
    return posting::comFalha(
        "Criar Guia 376", [&] { return "Foi impossível gravar a Guia '" + d.Numero + "'."; },
        [&] {
            // NumAlternativo is kept only when IdAlternativo is 1, and Motivo only when Passaporte
            // is 1. Otherwise each is stored as an empty string.
            posting::Gravacao("Guias376", {"Numero"},
                              {"Numero", "Proprietario", "Exploracao", "DtComunicacao", "HrComunicacao",
                               "CodINGA", "DtMorte", "HrMorte", "Auricular", "LocalCarga", "IdAlternativo",
                               "NumAlternativo", "Passaporte", "Motivo", "DtCarga", "HrCarga", "Matricula",
                               "DestinoCarga", "Obs"})
                .gravar({d.Numero, d.Proprietario, d.Exploracao, data(d.DtComunicacao), hora(d.HrComunicacao),
                         d.CodINGA, data(d.DtMorte), hora(d.HrMorte), d.Auricular, d.LocalCarga, d.IdAlternativo,
                         d.IdAlternativo == 1 ? d.NumAlternativo : QString(""), d.Passaporte,
                         d.Passaporte == 1 ? d.Motivo : QString(""), data(d.DtCarga), hora(d.HrCarga),
                         d.Matricula, d.DestinoCarga, d.Obs});
            // The load date serves as the occurrence's guide date, and an invalid death date puts
            // the death on today.
            GravarOcorrencia(d.Auricular, d.DtMorte, 4, d.Numero, d.DtCarga, d.Proprietario, d.Exploracao,
                             "Guia Mod.376-B");
        });
}

bool ExisteGuia376(const QString& numero)
{
    return posting::ligacao().scalar("SELECT 1 FROM Guias376 WHERE Numero = ?", {numero}).isValid();
}

// Compares against the record as saved, so it has to run before CriarGuia376 rewrites DtMorte. Run
// afterwards, the saved and new dates match and nothing is deleted.
bool EliminarMorteAnterior376(const DadosGuia376& d)
{
    return posting::comFalha(
        "Criar Guia 376", [&] { return "Foi impossível gravar a Guia '" + d.Numero + "'."; },
        [&] {
            // For example, a saved death on day 3 edited to day 5 removes this number's code-4
            // occurrence on day 3. Because the test is IS NOT, a Null new date still counts as
            // different.
            posting::ligacao().execute(
                "DELETE FROM AnimaisOcorrencias WHERE Ocorrencia = 4 AND NumGuia = ? AND EXISTS (SELECT 1 FROM"
                " Guias376 g WHERE g.Numero = ? AND g.Auricular = AnimaisOcorrencias.Auricular"
                " AND g.DtMorte = AnimaisOcorrencias.DtOcorrencia AND g.DtMorte IS NOT ?)",
                {d.Numero, d.Numero, data(d.DtMorte)});
        });
}

bool GravarMortoExploracao376(const DadosGuia376& d)
{
    posting::Repetida actualizar("UPDATE Animais SET DtSituacao = ?, Situacao = ?, UltimaGuia = ?, UltimaGuiaTipo = ?,"
                                 " DtUltimaGuia = ? WHERE Auricular = ?");
    return posting::comFalha(
        "Gravação de Mortos na Exploração (G.376)",
        [&] { return "Foi impossível alterar a ficha do animal '" + d.Auricular + "'."; },
        [&] {
            // The animal's situation date is the death date, while its last-guide date is the load
            // date.
            actualizar.executar({data(d.DtMorte), SituacaoMorto(), d.Numero, d.TipoDocumento, data(d.DtCarga),
                                 d.Auricular});
        });
}

bool GravarSaidaLivro376(const DadosGuia376& d)
{
    return posting::comFalha(
        "Gravar Saída do Livro (G.376)", [] { return posting::falhaLivro(); },
        [&] {
            QStringList colunas = {"SaiDocumento", "SaiDocumentoData"};
            QVariantList valores = {d.Numero, data(d.DtCarga)};
            // Without a valid death date, the two date columns are left out of the close.
            if (d.DtMorte.isValid()) {
                colunas << "MorteData" << "SaiDataSaida";
                valores << d.DtMorte << d.DtMorte;
            }
            colunas << "MortoExploracao" << "SaiDocumentoTipo" << "SaiInterno";
            valores << 1 << d.TipoDocumento << 0;
            posting::FechoLivro(d.Proprietario, d.Exploracao, colunas).fechar(d.Auricular, valores);
        });
}

}  // namespace Mod_Data
