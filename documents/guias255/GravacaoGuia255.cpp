/*
 * Builds and posts a Mod.255 declaration from the rows of its two grids. NumeroGuia limits the
 * typed number's length, then normalises it. The two line checks and CodigoOcorrencia judge one
 * row at a time. MontarGuia first runs the header check through CabecalhoGuia, then copies each
 * tagged births row and each tagged occurrence row into the record, in grid order, and stops at
 * the first bad row with a message. Gravar passes the finished record to the posting call and
 * reports the outcome through CabecalhoGuia::Gravada.
 */
#include "documents/guias255/GravacaoGuia255.h"

#include "core/Mod_Geral_Texto.h"
#include "data/posting/GravarDocumento.h"
#include "documents/guias253/NumeroGuia253.h"
#include "platform/msg/MsgBox.h"

namespace GravacaoGuia255 {

namespace {

using Mod_Geral::CrLf;

constexpr int TamanhoGuia = 7;

// Shows the row number, the tag and the missing-field text, then ends with "Gravação Cancelada!";
// each caller returns nothing right after it.
void linhaInvalida(qint32 linha, const QString& auricular, const QString& falta)
{
    msg::MsgBox("A linha <" + QString::number(linha) + "> com a marca '" + auricular + "'" + CrLf + falta + CrLf + CrLf
                    + "Gravação Cancelada!",
                msg::OKOnly | msg::Exclamation, "Linha Inválida");
}

}  // namespace

std::optional<QString> NumeroGuia(const QString& texto)
{
    // Text longer than seven characters is refused before Normalizar sees it.
    if (texto.size() > TamanhoGuia)
        return std::nullopt;
    return NumeroGuia253::Normalizar(texto);
}

bool VerificarLinhaNascimento(const LinhaNascimento& l)
{
    // Breed, aptitude and pen must be non-zero codes, and a dam tag that is blank after trimming
    // fails the row.
    return l.DtNascimento.isValid() && !l.Sexo.left(1).isEmpty() && l.Raca != 0 && !l.AuricularMae.trimmed().isEmpty()
           && l.Aptidao != 0 && l.Parque != 0;
}

bool VerificarLinhaOcorrencia(const LinhaOcorrencia& l)
{
    // A date alone is not enough; at least one of the four ticks must be set.
    const bool marcada = l.Morte || l.Desapareceu || l.Queda1 || l.Queda2;
    return marcada && l.DtOcorrencia.isValid();
}

qint32 CodigoOcorrencia(const LinhaOcorrencia& l)
{
    // With no tick the result stays PerdaBrinco1; each later ticked entry overrides the earlier
    // ones, so Morte and Queda2 together give PerdaBrinco2.
    qint32 codigo = Mod_Data::PerdaBrinco1;
    const std::pair<bool, Mod_Data::OcorrenciaSaida> ordem[] = {{l.Morte, Mod_Data::Morte},
                                                                {l.Desapareceu, Mod_Data::Desaparecimento},
                                                                {l.Queda1, Mod_Data::PerdaBrinco1},
                                                                {l.Queda2, Mod_Data::PerdaBrinco2}};
    for (const auto& [marcada, valor] : ordem) {
        if (marcada)
            codigo = valor;
    }
    return codigo;
}

std::optional<Mod_Data::DadosGuia255> MontarGuia(const Cabecalho& c, const QList<LinhaNascimento>& nascimentos,
                                                 const QList<LinhaOcorrencia>& ocorrencias, Foco& foco,
                                                 int ocorrenciasNaGrelha)
{
    const auto comMarca = [](const QString& auricular) { return !auricular.trimmed().isEmpty(); };
    // Occurrence rows counted by the grid count as animals even when neither list passed here
    // holds a tagged row.
    const bool temAnimais = std::any_of(nascimentos.begin(), nascimentos.end(),
                                        [&](const LinhaNascimento& l) { return comMarca(l.Auricular); })
                            || std::any_of(ocorrencias.begin(), ocorrencias.end(),
                                           [&](const LinhaOcorrencia& l) { return comMarca(l.Auricular); })
                            || ocorrenciasNaGrelha > 0;
    std::optional<Mod_Data::DadosGuia255> cabecalho = CabecalhoGuia::VerificarCabecalho(
        {temAnimais, c.guia, NumeroGuia(c.guia), c.dtGuia, c.proprietario, c.exploracao}, foco);
    if (!cabecalho)
        return std::nullopt;

    Mod_Data::DadosGuia255 d = *cabecalho;
    d.DtPeriodoInf = c.dtOcorreInf;
    d.DtPeriodoSup = c.dtOcorreSup;
    // The next free index; entries already in the record from the header check are overwritten
    // first, and the list grows by one only when full.
    qsizetype slot = 0;
    for (const LinhaNascimento& l : nascimentos) {
        if (!comMarca(l.Auricular))
            continue;
        if (!VerificarLinhaNascimento(l)) {
            linhaInvalida(l.Linha, l.Auricular, "tem campo inválidos ou não preenchidos...");
            return std::nullopt;
        }
        if (slot >= d.Nascimentos.size())
            d.Nascimentos.resize(slot + 1);
        Mod_Data::DadosGuia255Nascimento& n = d.Nascimentos[slot++];
        // The whole row is copied, then tags are trimmed, sex is cut to one character and
        // PesoOrigem is taken from PesoEntrada.
        n = l;
        n.Auricular = l.Auricular.trimmed();
        n.AuricularMae = l.AuricularMae.trimmed();
        n.Sexo = l.Sexo.left(1);
        n.PesoOrigem = l.PesoEntrada;
    }
    // The occurrence lines fill Saidas from its own index 0.
    slot = 0;
    for (const LinhaOcorrencia& l : ocorrencias) {
        if (!comMarca(l.Auricular))
            continue;
        if (!VerificarLinhaOcorrencia(l)) {
            linhaInvalida(l.Linha, l.Auricular, "não tem os devidos campos preenchidos...");
            return std::nullopt;
        }
        if (slot >= d.Saidas.size())
            d.Saidas.resize(slot + 1);
        // Each saved line keeps its grid row number in Linha.
        d.Saidas[slot++] = {l.Linha, l.Auricular.trimmed(), l.DtOcorrencia, CodigoOcorrencia(l)};
    }
    return d;
}

bool Gravar(const Mod_Data::DadosGuia255& d, bool nova)
{
    return CabecalhoGuia::Gravada(Mod_Data::GravarGuia255(d, nova), d.Numero);
}

}  // namespace GravacaoGuia255
