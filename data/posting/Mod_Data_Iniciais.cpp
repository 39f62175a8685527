/*
 * Posts initial entries with document type 999. CriarGuiaInicial refuses an entry number already
 * held by another animal, then writes the holding's GuiasIniciais row keyed on owner, holding and
 * number. CriarFichaAnimal999 writes the Animais record and AbrirEntradaLivro999 opens the book
 * line. NumeroLivreGuiaInicial picks the number a new entry takes.
 */
#include "data/posting/Mod_Data_Iniciais.h"

#include "core/Partilhados.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/posting/Escrita.h"
#include "data/posting/Livro.h"
#include "platform/db/Connection.h"

namespace Mod_Data {

namespace {

using posting::data;

// Replacing the entry of another animal would lose that animal's entry
// while its record and book line stay: refused.
void recusarOutroAnimal(const DadosGuiaInicial& d)
{
    const QVariant guardado = posting::ligacao().scalar(
        "SELECT Auricular FROM GuiasIniciais WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?",
        {d.Proprietario, d.Exploracao, d.Linha});
    // A free number passes, as does the same ear tag in another case. For example, a stored 'pt1'
    // lets 'PT1' through but refuses 'PT2'.
    if (!guardado.toString().isEmpty()
        && guardado.toString().compare(d.Auricular, Qt::CaseInsensitive) != 0)
        throw db::Error(db::ErrDuplicateKey, "A entrada " + QString::number(d.Linha) + " desta exploração é do animal '"
                                                 + guardado.toString() + "'.");
}

}  // namespace

// For example, with entries 1, 2 and 5, asking for 3 gives 3, while asking for 2 or 0 gives 6. A
// holding with no entries gives 1 through COALESCE.
qint32 NumeroLivreGuiaInicial(qint32 proprietario, const QString& exploracao, qint32 linha)
{
    db::Connection& c = posting::ligacao();
    const QVariantList chave{proprietario, exploracao};
    // A requested number of 0 or less always takes the one after the highest.
    if (linha > 0
        && c.scalar("SELECT 1 FROM GuiasIniciais WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?",
                     chave + QVariantList{linha})
                .isNull())
        return linha;
    return c.scalar("SELECT COALESCE(MAX(Linha), 0) + 1 FROM GuiasIniciais WHERE Proprietario = ? AND Exploracao = ?",
                    chave)
        .toInt();
}

bool CriarGuiaInicial(const DadosGuiaInicial& d)
{
    return posting::comFalha(
        "Criar Guia (999)", [] { return QStringLiteral("Foi impossível gravar estes movimentos iniciais"); },
        [&] {
            // Checked before the write so the Gravacao never replaces another animal's row.
            recusarOutroAnimal(d);
            posting::Gravacao("GuiasIniciais", {"Proprietario", "Exploracao", "Linha"},
                              {"Proprietario", "Exploracao", "Linha", "GuiaEntrada", "DtEntrada", "ExpOrigem",
                               "Auricular", "Sexo", "Raca", "NumCasa", "AuricularMae", "NomeMae", "AuricularPai",
                               "Inseminacao", "NomePai", "Passaporte", "Aptidao", "Parque", "PesoOrigem",
                               "PesoEntrada", "GanhoDiario", "PrecoCompra", "DtNascimento"})
                .gravar({d.Proprietario, d.Exploracao, d.Linha, d.GuiaEntrada, data(d.DtEntrada), d.ExpOrigem,
                         d.Auricular, d.Sexo, d.Raca, d.NumCasa, d.AuricularMae, d.NomeMae, d.AuricularPai,
                         d.Inseminacao, d.NomePai, d.Passaporte, d.Aptidao, d.Parque, d.PesoOrigem, d.PesoEntrada,
                         d.GanhoDiario, d.PrecoCompra, data(d.DtNascimento)});
        });
}

bool CriarFichaAnimal999(const DadosGuiaInicial& d)
{
    posting::Gravacao ficha("Animais", {"Auricular"},
                            {"Auricular", "DtNascimento", "NumCasa", "Sexo", "Raca", "Nome", "AuricularMae",
                             "NomeMae", "AuricularPai", "Inseminacao", "NomePai", "Passaporte", "Aptidao",
                             "Proprietario", "Exploracao", "Parque", "Situacao", "UltimaGuia", "DtUltimaGuia",
                             "UltimaGuiaTipo", "DtEntrada", "DtEntradaParque", "PesoOrigem", "PesoEntrada",
                             "GanhoDiario", "PrecoCompra", "Obs"});
    // An empty ear tag returns before comFalha, so nothing is written and nothing can fail.
    if (d.Auricular.isEmpty())
        return true;
    return posting::comFalha(
        "Criação de Ficha Animal (G.999)",
        [&] { return "Foi impossível criar a ficha do animal '" + Mod_Geral::DuplicarPlicas(d.Auricular) + "'."; },
        [&] {
            // The name is cut to TamanhoNomeAnimal characters, and the entry date fills both
            // DtEntrada and DtEntradaParque. With no guide, UltimaGuia is empty, DtUltimaGuia is
            // Null and UltimaGuiaTipo is 0, while Situacao is 1.
            ficha.gravar({d.Auricular, data(d.DtNascimento), d.NumCasa, d.Sexo, d.Raca, d.Nome.left(TamanhoNomeAnimal),
                          d.AuricularMae, d.NomeMae, d.AuricularPai, d.Inseminacao, d.NomePai, d.Passaporte, d.Aptidao,
                          d.Proprietario, d.Exploracao, d.Parque, 1, QString(""), QVariant(), 0, data(d.DtEntrada),
                          data(d.DtEntrada), d.PesoOrigem, d.PesoEntrada, d.GanhoDiario, d.PrecoCompra,
                          QString("")});
        });
}

bool AbrirEntradaLivro999(const DadosGuiaInicial& d)
{
    return posting::comFalha(
        "Abrir Entrada do Livro (G.999)", [] { return posting::falhaLivro(); },
        [&] {
            posting::AberturaLivro livro(d.Proprietario, d.Exploracao);
            if (d.Auricular.isEmpty())
                return;
            // The entry document's date is Null when there is no entry guide, but the entry date
            // still fills its own column. ExpOrigem takes the place where the Mod.255 posting
            // writes "Nascim.".
            livro.abrir({d.Auricular, d.DtNascimento, d.Sexo, DesignacaoRaca(d.Raca), d.AuricularMae, d.GuiaEntrada,
                         d.GuiaEntrada.isEmpty() ? QDate() : d.DtEntrada, d.DtEntrada, d.EntDocumentoTipo, 0,
                         d.ExpOrigem});
        });
}

}  // namespace Mod_Data
