// The generator's herd management: occurrences, premium retention periods,
// weighings, the exit and carcass data of the animals that left, the pens'
// feed prices and days, and the accumulated postings that follow from the
// daily rows.
#include "tests/support/GeradorComum.h"

#include "platform/db/Connection.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace gerador::detalhe {

namespace {

// Added after the existing codes, so the occurrence codes are base + 1 to base + 4.
const QStringList tiposOcorrencia = {"Vacinação", "Desparasitação", "Tratamento d'Úbere", "Coxeira"};
// The empty entry leaves some occurrences with an empty Obs.
const QStringList observacoes = {"Lote d'Outono", "Vacina contra a língua azul", "Revisto pelo veterinário", ""};
const QStringList classes = {"E2", "U3", "U2", "R3", "R2", "O3", "O2", "P1"};

// A present animal (Situacao 1) that entered before today.
struct Presente {
    QString auricular;
    QString sexo;
    QDate nascimento;
    qint32 proprietario;
    QString exploracao;
    QDate entrada;
    double pesoEntrada;
    double ganho;
};

// arredondar(123.456, 1): f = 10, round(1234.56) = 1235, giving 123.5.
double arredondar(double v, int casas)
{
    const double f = std::pow(10.0, casas);
    return std::round(v * f) / f;
}

// Uses stream 2 of the seed. lerPresentes must run first, because occurrences, retention periods
// and weighings are drawn from presentes_.
class Maneio {
public:
    explicit Maneio(const Ampliacao& a) : c_(a.c), a_(fluxo(a.semente, 2)), hoje_(a.hoje) {}

    void correr()
    {
        lerPresentes();
        ocorrencias();
        retencoes();
        pesagens();
        saidasEAbates();
        parques();
        acumulados();
    }

private:
    // Entry is kept only if strictly before today, so daysTo(hoje_) is at least 1 and the stay-day
    // range in diaDaEstadia is never negative.
    void lerPresentes()
    {
        cadaLinha(c_,
                  "SELECT Auricular, Sexo, DtNascimento, Proprietario, Exploracao, DtEntrada, PesoEntrada,"
                  " GanhoDiario FROM Animais WHERE Situacao = 1 ORDER BY Auricular",
                  [&](const db::Statement& st) {
                      const QDate entrada = dataDe(st.value(5));
                      if (entrada.isValid() && entrada < hoje_)
                          presentes_.push_back({st.value(0).toString(), st.value(1).toString(), dataDe(st.value(2)),
                                                st.value(3).toInt(), st.value(4).toString(), entrada,
                                                st.value(6).toDouble(), st.value(7).toDouble()});
                  });
    }

    // A day of the animal's present stay.
    QDate diaDaEstadia(const Presente& p) { return p.entrada.addDays(a_.entre(0, static_cast<int>(p.entrada.daysTo(hoje_)))); }

    void ocorrencias()
    {
        // New occurrence types are numbered after the highest code already there, or from 1 when
        // the table is empty.
        const int base = c_.scalar("SELECT COALESCE(MAX(Codigo), 0) FROM TbOcorrencias").toInt();
        Insercao tipo(c_, "TbOcorrencias", {"Codigo", "Designacao", "Obs"});
        for (int i = 0; i < tiposOcorrencia.size(); ++i)
            tipo({base + 1 + i, tiposOcorrencia[i], QString()});
        Insercao oc(c_, "AnimaisOcorrencias",
                    {"Auricular", "DtOcorrencia", "Ocorrencia", "NumGuia", "DtGuia", "Proprietario", "Exploracao", "Obs"});
        // Counted across all animals, so guide numbers are unique in the run: the 12th becomes
        // V000012.
        int documentos = 0;
        for (const Presente& p : presentes_) {
            if (!a_.chance(15))
                continue;
            // Keyed by day and code, so an animal never gets the same occurrence twice on one day.
            QSet<QString> feitas;
            for (int k = a_.entre(1, 3); k > 0; --k) {
                const QDate dia = diaDaEstadia(p);
                const int codigo = base + 1 + a_.ate(static_cast<int>(tiposOcorrencia.size()));
                const QString chave = dia.toString(Qt::ISODate) + QString::number(codigo);
                // Both draws come before the duplicate check, so a skipped repeat uses as many
                // draws as a kept one.
                const bool comDocumento = a_.chance(30);
                const QString obs = observacoes[a_.ate(static_cast<int>(observacoes.size()))];
                if (feitas.contains(chave))
                    continue;
                feitas.insert(chave);
                oc({p.auricular, dia, codigo,
                    comDocumento ? QVariant("V" + QString::number(++documentos).rightJustified(6, '0')) : QVariant(),
                    comDocumento ? QVariant(dia) : QVariant(), p.proprietario, p.exploracao, obs});
            }
        }
    }

    // Six months for a cow, two for a male, within the present stay.
    void retencoes()
    {
        Insercao ret(c_, "AnimaisRetencoes", {"Proprietario", "Auricular", "Ano", "Sexo", "DtRetencao", "Inicio"});
        for (const Presente& p : presentes_) {
            // Only animals at least 8 months old today qualify, with a 12 chance each.
            if (!p.nascimento.isValid() || p.nascimento.addMonths(8) > hoje_ || !a_.chance(12))
                continue;
            for (int ano = hoje_.year() - 1; ano <= hoje_.year(); ++ano) {
                // Starts no earlier than the day after entry, 1 January of that year and 8 months
                // of age. For example, entered 2023-05-01 and born 2023-01-10 gives 2023-09-10 for
                // 2023.
                const QDate desde = std::max({p.entrada.addDays(1), QDate(ano, 1, 1), p.nascimento.addMonths(8)});
                const QDate inicio = desde.addDays(a_.ate(60));
                // Skipped when the up-to-60-day shift runs into the next year or past today.
                if (inicio.year() != ano || inicio > hoje_)
                    continue;
                const bool femea = p.sexo == "F";
                // DtRetencao ends the period: six months after the start for a cow, two for
                // anything else.
                ret({p.proprietario, p.auricular, ano, femea ? "F" : "M", inicio.addMonths(femea ? 6 : 2), inicio});
            }
        }
    }

    // One to four weighings along the stay, the weight growing by the
    // animal's daily gain.
    void pesagens()
    {
        Insercao pes(c_, "AnimaisPesagens", {"Detentor", "Exploracao", "Auricular", "DtPesagem", "Peso", "Crescimento"});
        for (const Presente& p : presentes_) {
            if (!a_.chance(25))
                continue;
            std::vector<QDate> dias;
            for (int k = a_.entre(1, 4); k > 0; --k)
                dias.push_back(diaDaEstadia(p));
            std::sort(dias.begin(), dias.end());
            // Sorting then removing duplicates leaves at most one weighing per day, in date order.
            dias.erase(std::unique(dias.begin(), dias.end()), dias.end());
            for (const QDate& d : dias) {
                // The gain varies by up to 0.2 either way, with 0.1 as the floor. Weight is entry
                // weight plus gain times days since entry: 250 + 0.9 × 100 = 340.0.
                const double ganho = std::max(0.1, p.ganho + a_.valor(-0.2, 0.2));
                pes({p.proprietario, p.exploracao, p.auricular, d,
                     arredondar(p.pesoEntrada + ganho * static_cast<double>(p.entrada.daysTo(d)), 1),
                     arredondar(ganho, 3)});
            }
        }
    }

    // The exit weight (and for slaughter the price) as the exit guide's
    // posting copies it from the guide line; carcass data for most of the
    // slaughtered.
    void saidasEAbates()
    {
        // A correlated subquery that takes column %1 from the guide line of the animal's last
        // guide for the same tag.
        const QString daLinha = "(SELECT l.%1 FROM Guias253L l WHERE l.Numero = Animais.UltimaGuia"
                                " AND l.Auricular = Animais.Auricular)";
        // Animals in Situacao 2 and 3 get the exit weight; only Situacao 3 gets the price per
        // kilo.
        c_.execute("UPDATE Animais SET PesoSaida = " + daLinha.arg("PesoVivo")
                   + " WHERE Situacao IN (2, 3) AND UltimaGuiaTipo = 253");
        c_.execute("UPDATE Animais SET ValorKilo = " + daLinha.arg("PrecoKg")
                   + " WHERE Situacao = 3 AND UltimaGuiaTipo = 253");
        struct Carcaca {
            QString auricular;
            double peso;
        };
        std::vector<Carcaca> abatidos;
        // Read after the updates, so only the slaughtered whose weight came from a guide line take
        // part.
        cadaLinha(c_, "SELECT Auricular, PesoSaida FROM Animais WHERE Situacao = 3 AND PesoSaida > 0 ORDER BY Auricular",
                  [&](const db::Statement& st) { abatidos.push_back({st.value(0).toString(), st.value(1).toDouble()}); });
        Repetida carcaca(c_, "UPDATE Animais SET PesoCarcaca = ?, ValorKiloCar = ?, ClassCarcaca = ? WHERE Auricular = ?");
        for (const Carcaca& a : abatidos) {
            if (!a_.chance(80))
                continue;
            // Carcass weight is live weight times a 0.52–0.62 yield: 600 × 0.55 gives 330.0.
            const double rendimento = a_.valor(0.52, 0.62);
            const double preco = a_.valor(3.5, 5.5);
            carcaca({arredondar(a.peso * rendimento, 1), preco, classes[a_.ate(static_cast<int>(classes.size()))],
                     a.auricular});
        }
    }

    // Each pen's feed price, and per pen and day the feed that the animals'
    // shares of that day add up to, at that price.
    void parques()
    {
        std::vector<QVariantList> chaves;
        cadaLinha(c_, "SELECT Proprietario, Exploracao, Numero FROM Parques ORDER BY 1, 2, 3",
                  [&](const db::Statement& st) { chaves.push_back({st.value(0), st.value(1), st.value(2)}); });
        Repetida preco(c_, "UPDATE Parques SET PrecoRacao = ? WHERE Proprietario = ? AND Exploracao = ? AND Numero = ?");
        for (const QVariantList& k : chaves)
            preco(QVariantList{a_.valor(0.18, 0.42)} + k);
        // Feed weight is the day's feed cost divided by the pen's price, so weight times price
        // gives back the cost to rounding (12.60 / 0.30 = 42.0 kg). Only pens with daily rows get
        // days, through the inner join.
        c_.execute("INSERT INTO DiarioParque (Proprietario, Exploracao, Parque, Dia, PesoRacao, PrecoRacao, ValorRacao,"
                   " ValorExtras)"
                   " SELECT Proprietario, Exploracao, Parque, DtLancamento, peso, preco, round(peso * preco, 2), extras"
                   " FROM (SELECT l.Proprietario, l.Exploracao, l.Parque, l.DtLancamento,"
                   " round(SUM(l.CustoAlimentacao) / p.PrecoRacao, 1) AS peso, p.PrecoRacao AS preco,"
                   " round(SUM(l.CustoExtras), 2) AS extras"
                   " FROM AnimaisLancamentosDiarios l JOIN Parques p ON p.Proprietario = l.Proprietario"
                   " AND p.Exploracao = l.Exploracao AND p.Numero = l.Parque"
                   " GROUP BY l.Proprietario, l.Exploracao, l.Parque, l.DtLancamento)");
    }

    // What the recalculation of accumulated values would leave.
    void acumulados()
    {
        // One row per animal and pen: the last posting day and the summed costs.
        c_.execute("INSERT INTO AnimaisAcumLanc (Auricular, Proprietario, Exploracao, Parque, DtCalculo,"
                   " CustoAlimentacao, CustoExtras)"
                   " SELECT Auricular, Proprietario, Exploracao, Parque, MAX(DtLancamento), SUM(CustoAlimentacao),"
                   " SUM(CustoExtras) FROM AnimaisLancamentosDiarios GROUP BY Auricular, Proprietario, Exploracao,"
                   " Parque");
        // Admin cost is summed, with 0 when every value is null, and the estimated weight is taken
        // from the latest calculation by date.
        c_.execute("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, DtCalculo, CustoAdmin,"
                   " PesoEstimado)"
                   " SELECT c.Auricular, c.Proprietario, c.Exploracao, MAX(c.DtCalculo), COALESCE(SUM(c.CustoAdmin), 0),"
                   " (SELECT u.Peso FROM AnimaisCalculosAutomaticos u WHERE u.Proprietario = c.Proprietario"
                   " AND u.Exploracao = c.Exploracao AND u.Auricular = c.Auricular ORDER BY u.DtCalculo DESC LIMIT 1)"
                   " FROM AnimaisCalculosAutomaticos c GROUP BY c.Auricular, c.Proprietario, c.Exploracao");
    }

    db::Connection& c_;
    Aleatorio a_;
    QDate hoje_;
    std::vector<Presente> presentes_;
};

}  // namespace

void maneio(const Ampliacao& a)
{
    Maneio(a).correr();
}

}  // namespace gerador::detalhe
