/*
 * Fills a guide's grid cells from animal records and copies the grid lines into the guide data to
 * be saved. On exit guides, most animal details come from the database by ear tag. On entry
 * guides, they come from the grid's own cells. Both copies share cadaLinha, which pairs the lines
 * that have animals with the guide's slots.
 */
#include "documents/guias253/LinhasDaGrelha253.h"

#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Producao.h"
#include "documents/guias253/LinhasEntrada253.h"
#include "documents/guias253/ModeloGrelhaGuia253.h"

#include <functional>

namespace LinhasDaGrelha253 {

namespace {

void cadaLinha(const ModeloGrelhaGuia253& m, Mod_Data::DadosGuia253& d,
               const std::function<void(int, Mod_Data::DadosGuia253Linha&)>& preencher)
{
    int i = 0;
    for (int l = 1; l <= m.linhas() && i < d.Linhas.size(); ++l) {
        if (!m.temAnimal(l))
            continue;
        Mod_Data::DadosGuia253Linha& g = d.Linhas[i++];
        g.Linha = m.numeroDaLinha(l);
        g.Auricular = m.auricular(l);
        preencher(l, g);
    }
}

// Copied from the line above into empty cells of a new entry line.
const char* const copiadas[] = {"Sexo", "Raca", "Aptidao", "Parque", "PesoOrigem", "PesoEntrada", "GanhoDiario",
                                "PrecoCompra", "ValorInicial"};

}  // namespace

void ValoresDaSaida(ModeloGrelhaGuia253& m, int linha, qint32 proprietario, const QString& exploracao)
{
    const QString t = m.auricular(linha);
    double ganho = Mod_Data::GanhoDiarioRegistado(t);
    const qint16 raca = Mod_Data::RacaDoAnimal(t);
    // The breed's daily growth stands in only when production control is on, the breed is known
    // and no gain was registered.
    if (Mod_Data::ControloProducaoActivo() && raca > 0 && ganho == 0)
        ganho = Mod_Data::CrescimentoDiarioDaRaca(raca);
    m.setValor(linha, "GanhoDiario", ganho);
    m.setValor(linha, "PesoCalculado", Mod_Data::PesoEstimadoDoAnimal(t, proprietario, exploracao));
    m.setValor(linha, "ValorProducao", Mod_Data::CustoTotalDoAnimal(t, proprietario, exploracao));
    m.setValor(linha, "Aptidao", qint32(Mod_Data::AptidaoDoAnimal(t)));
}

void CalcularResultado(ModeloGrelhaGuia253& m, int linha, qint32 proprietario, const QString& exploracao)
{
    // For example, a weight of 500 at 2.5 per kg gives 1250, and a total cost of 1400 gives a
    // result of -150, which is marked negative.
    const double final = m.numero(linha, "PesoSaida") * m.numero(linha, "PrecoKg");
    m.setValor(linha, "PrecoFinal", final);
    const double resultado = final - Mod_Data::CustoTotalDoAnimal(m.auricular(linha), proprietario, exploracao);
    m.setValor(linha, "Resultado", resultado);
    m.setNegativo(linha, "Resultado", resultado < 0);
}

void DefeitosDaRaca(ModeloGrelhaGuia253& m, int linha)
{
    const qint16 raca = qint16(m.valor(linha, "Raca").toInt());
    // The aptitude comes from the breed only when the cell is 0 or empty. The breed's gain
    // overwrites any gain already in the cell whenever production control is on and that gain is
    // above 0.
    if (m.valor(linha, "Aptidao").toInt() == 0 && Mod_Data::AptidaoDaRaca(raca) > 0)
        m.setValor(linha, "Aptidao", qint32(Mod_Data::AptidaoDaRaca(raca)));
    if (Mod_Data::ControloProducaoActivo() && Mod_Data::CrescimentoDiarioDaRaca(raca) > 0)
        m.setValor(linha, "GanhoDiario", Mod_Data::CrescimentoDiarioDaRaca(raca));
}

void CopiarLinhaAnterior(ModeloGrelhaGuia253& m, int linha)
{
    // The first line has no line above it.
    if (linha <= 1)
        return;
    for (const char* c : copiadas) {
        // Only empty cells are filled, and an empty cell above is copied as it is.
        if (!m.valor(linha, c).isValid())
            m.setValor(linha, c, m.valor(linha - 1, c));
    }
}

void Saida(const ModeloGrelhaGuia253& m, Mod_Data::DadosGuia253& d)
{
    cadaLinha(m, d, [&](int l, Mod_Data::DadosGuia253Linha& g) {
        const QString& t = g.Auricular;
        g.DtNascimento = Mod_Data::DtNascimentoDoAnimal(t);
        g.Sexo = Mod_Data::SexoDoAnimal(t);
        g.AuricularMae = Mod_Data::AuricularDaMae(t);
        g.NomeMae = Mod_Data::NomeMaeDoAnimal(t);
        g.AuricularPai = Mod_Data::AuricularDoPai(t);
        g.Inseminacao = Mod_Data::InseminacaoDoAnimal(t) ? 1 : 0;
        g.NomePai = Mod_Data::NomePaiDoAnimal(t);
        g.Raca = Mod_Data::RacaDoAnimal(t);
        g.Aptidao = qint16(m.valor(l, "Aptidao").toInt());
        g.Passaporte = Mod_Data::PassaporteDoAnimal(t);
        g.NumCasa = m.valor(l, "NumCasa").toString();
        // The exit weight serves as both origin and live weight, and the final price becomes the
        // purchase price.
        g.PesoOrigem = g.PesoVivo = m.numero(l, "PesoSaida");
        g.PesoEntrada = m.numero(l, "PesoEntrada");
        g.GanhoDiario = m.numero(l, "GanhoDiario");
        g.PrecoCompra = m.numero(l, "PrecoFinal");
        g.Parque = m.valor(l, "ParqueDestino").toInt();
        g.ParqueSaida = Mod_Data::ParqueDoAnimal(t);
        g.PrecoKg = m.numero(l, "PrecoKg");
        g.DtMorte = m.valor(l, "DataMorte").toDate();
    });
}

void Entrada(const ModeloGrelhaGuia253& m, Mod_Data::DadosGuia253& d)
{
    cadaLinha(m, d, [&](int l, Mod_Data::DadosGuia253Linha& g) {
        const auto texto = [&](const char* c) { return m.valor(l, c).toString(); };
        g.DtNascimento = m.valor(l, "DtNascimento").toDate();
        // Any sex code other than Macho is saved as "F".
        g.Sexo = m.valor(l, "Sexo").toInt() == LinhasEntrada253::Macho ? "M" : "F";
        g.AuricularMae = texto("AuricularMae");
        g.NomeMae = texto("NomeMae");
        g.AuricularPai = texto("AuricularPai");
        // A flag of 0 or 1 in the record, whatever the grid's tick states.
        g.Inseminacao = m.valor(l, "Inseminacao").toBool() ? 1 : 0;
        g.NomePai = texto("NomePai");
        g.Raca = qint16(m.valor(l, "Raca").toInt());
        g.Aptidao = qint16(m.valor(l, "Aptidao").toInt());
        g.Passaporte = texto("Passaporte");
        g.NumCasa = texto("NumCasa");
        g.PesoOrigem = m.numero(l, "PesoOrigem");
        g.PesoEntrada = m.numero(l, "PesoEntrada");
        g.GanhoDiario = m.numero(l, "GanhoDiario");
        g.PrecoCompra = m.numero(l, "PrecoCompra");
        g.Parque = m.valor(l, "Parque").toInt();
    });
}

}  // namespace LinhasDaGrelha253
