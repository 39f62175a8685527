/*
 * Opens a partner card modally over one recordset: the caller's Tabela when Metodo is not 0,
 * otherwise the kind's own table, in new-record mode when that table is empty.
 */
#include "masters/partners/AbridorParceiro.h"

#include "core/ProgramState.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"

void AbridorParceiro::executar(FichaParceiro& janela, const QVariant& chave)
{
    const Parceiros::Descricao& d = janela.descricao();
    std::optional<db::Recordset> rs;
    try {
        if (Metodo != 0 && Tabela)
            rs.emplace(std::move(*Tabela));
        else
            rs.emplace(Parceiros::AbrirTabela(Arranque::DBase(), d));
        if (rs->recordCount() == 0) {
            ModoNovo = true;
        } else {
            // The key is bound, never spliced into the criterion.
            if (chave.isNull() || !rs->findFirst(db::Database::quote(d.chave) + " = ?", {chave}))
                rs->moveFirst();
        }
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    // The card reads and writes through DN while exec runs, so the recordset is closed only after
    // it returns.
    janela.DN = &*rs;
    janela.ModoNovo = ModoNovo;
    janela.exec();
    rs->close();
    Tabela.reset();
}
