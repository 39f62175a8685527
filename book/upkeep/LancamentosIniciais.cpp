/*
 * Supplies the initial entries window with its code lists, each read as code and designation
 * pairs. It also runs checks on plain line values: whether the holding's book already has document
 * lines, whether a tag may be used, and whether a line's required cells are filled.
 * LancamentoInicial turns a line into the record posted as a type 999 entry, and GravarLinha posts
 * it, naming a cancelled line by its position.
 */
#include "book/upkeep/LancamentosIniciais.h"

#include "core/Mod_Geral_Texto.h"
#include "core/ProgramState.h"
#include "data/posting/GravarDocumento.h"
#include "data/posting/LinhasDocumento.h"
#include "documents/guias253/LinhasSaida253.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

namespace LancamentosIniciais {

namespace {

using Mod_Geral::CrLf;

// Column 0 becomes the code and column 1 the designation; no rows gives an empty list.
ListaGuia253 lista(const QString& sql, const QVariantList& valores = {})
{
    ListaGuia253 l;
    db::Statement s(Arranque::DBase().connection(), sql);
    s.bindAll(valores);
    while (s.step())
        l.append({s.value(0).toInt(), s.value(1).toString()});
    return l;
}

}  // namespace

ListaGuia253 ListaRacas()
{
    return lista("SELECT Codigo, Designacao FROM TbRacas ORDER BY Designacao");
}

ListaGuia253 ListaAptidoes()
{
    return lista("SELECT Codigo, Designacao FROM TbAptidao ORDER BY Designacao");
}

ListaGuia253 ListaParques(qint32 proprietario, const QString& exploracao)
{
    return lista("SELECT Numero, Designacao FROM Parques WHERE Proprietario = ? AND Exploracao = ? ORDER BY Numero",
                 {proprietario, exploracao});
}

ListaGuia253 ListaSexos()
{
    // Fixed codes: 1 is male and 2 is female, matching the M/F mapping in LancamentoInicial.
    return {{1, QStringLiteral("Macho")}, {2, QStringLiteral("Fêmea")}};
}

bool LivroTemGuias(qint32 proprietario, const QString& exploracao)
{
    // A NULL type counts as 0 and so as a document line; one such row is enough.
    return !Arranque::DBase()
                .connection()
                .scalar("SELECT 1 FROM Livros WHERE Proprietario = ? AND Exploracao = ?"
                        " AND COALESCE(CAST(EntDocumentoTipo AS INTEGER), 0) <> 999 LIMIT 1",
                        {proprietario, exploracao})
                .isNull();
}

bool AuricularExiste(const QString& auricular, bool bMensagem)
{
    const Mod_Data::Recusa aviso = Mod_Data::AvisoAnimalExiste(auricular);
    if (aviso && bMensagem)
        msg::MsgBox(aviso->text, aviso->style, aviso->title);
    // True whenever a refusal came back, whether or not it was shown.
    return aviso.has_value();
}

bool ValidarAuricular(QString& t, const QStringList& outras)
{
    // t is rewritten in place with the normalised tag, so the caller sees that form even when the
    // tag is refused.
    t = LinhasSaida253::NormalizarAuricular(t);
    // No failed check stops the later ones, so each can show its own message.
    bool aceite = LinhasSaida253::CheckDigitAssumido(t);
    if (LinhasSaida253::RepetidoNaGuia(t, outras))
        aceite = false;
    if (AuricularExiste(t, true))
        aceite = false;
    return aceite;
}

bool VerificarLinha(const Linha& l)
{
    const QList<QPair<bool, QString>> campos = {
        {l.sexo == 0, QStringLiteral("Sexo")},    {!l.dtNascimento.isValid(), QStringLiteral("Dt.Nascimento")},
        {l.raca == 0, QStringLiteral("Raça")},    {l.aptidao == 0, QStringLiteral("Aptidão")},
        {l.parque == 0, QStringLiteral("Parque")},
    };
    bool completa = true;
    // Each missing cell shows its own message in the listed order: a line missing both sex and
    // park gets two boxes.
    for (const auto& [falta, nome] : campos) {
        if (!falta)
            continue;
        completa = false;
        msg::MsgBox("Campo: " + nome + CrLf + "Linha: " + QString::number(l.numero) + CrLf + CrLf
                        + "O campo indicado não está devidamente preenchido...",
                    msg::OKOnly | msg::Exclamation, "Campos Não Preenchidos");
    }
    return completa;
}

Mod_Data::DadosGuiaInicial LancamentoInicial(qint32 proprietario, const QString& exploracao, const Linha& l,
                                             bool comValores)
{
    Mod_Data::DadosGuiaInicial d;
    d.Proprietario = proprietario;
    d.Exploracao = exploracao;
    d.Linha = l.numero;
    d.EntDocumentoTipo = 999;
    d.Auricular = l.auricular.trimmed();
    d.DtNascimento = l.dtNascimento;
    // Any sex other than 1 becomes F, including 0, although VerificarLinha refuses 0.
    d.Sexo = l.sexo == 1 ? QStringLiteral("M") : QStringLiteral("F");
    d.AuricularMae = l.auricularMae;
    d.NomeMae = l.nomeMae;
    d.AuricularPai = l.auricularPai;
    // Insemination is coded 1 for yes and 2 for no.
    d.Inseminacao = l.inseminacao ? 1 : 2;
    d.NomePai = l.nomePai;
    d.Raca = qint16(l.raca);
    d.Nome = l.nomeAnimal;
    d.Aptidao = qint16(l.aptidao);
    d.Passaporte = l.passaporte;
    d.NumCasa = l.numCasa;
    d.Parque = l.parque;
    // Without comValores, the four value fields keep the defaults of DadosGuiaInicial.
    if (comValores) {
        d.PesoOrigem = l.pesoOrigem;
        d.PesoEntrada = l.pesoEntrada;
        d.GanhoDiario = l.ganhoDiario;
        d.PrecoCompra = l.precoCompra;
    }
    d.GuiaEntrada = l.guia;
    d.DtEntrada = l.dtEntrada;
    d.ExpOrigem = l.expOrigem;
    return d;
}

bool GravarLinha(const Mod_Data::DadosGuiaInicial& dados, int posicao, qint32& linhaGravada)
{
    // linhaGravada is handed to GravarGuiaInicial by pointer; any result other than Gravado counts
    // as a cancelled line.
    if (Mod_Data::GravarGuiaInicial(dados, &linhaGravada) == Mod_Data::ResultadoGravacao::Gravado)
        return true;
    // The message names the line by posicao, not by its line number.
    msg::MsgBox("A gravação da Linha " + QString::number(posicao) + " foi Cancelada...",
                msg::OKOnly | msg::Information, "Gravar Mov.Iniciais");
    return false;
}

}  // namespace LancamentosIniciais
