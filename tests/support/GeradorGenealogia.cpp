// The generator's pedigrees: AI bulls and ancestors, a dam and a sire for
// the calves born on the holdings, and new births declared on Mod.255-B
// with the deaths and ear-tag losses declared after them, each written as
// the postings write it (animal, book line, declaration, occurrence).
#include "tests/support/GeradorComum.h"

#include "platform/db/Connection.h"

#include <QHash>
#include <QSet>
#include <QTime>

#include <vector>

namespace gerador::detalhe {

namespace {

// Cycled by index: an animal numbered i takes the name at i modulo the list size, with i + 1 after
// it.
const QStringList nomesTouros = {"Bravo", "Éden", "Ícaro", "Zé d'Ouro", "Trovão", "Farol", "Sansão", "Galã"};
const QStringList nomesVacas = {"Mimosa", "Estrela", "Açucena", "Pérola", "Graciosa", "Malhada", "Bonita", "Alegria"};
// Kept in step with origens: the same index gives the SIA prefix and the Origem of that country,
// and both lookups use i modulo four.
const QStringList paises = {"FR", "ES", "DE", "PT"};
const QStringList origens = {"França", "Espanha", "Alemanha", "Portugal"};

// An animal as lerEfectivo reads it from Animais, in the SELECT's column order; situacao 1 is what
// this code treats as present.
struct Bicho {
    QString auricular;
    QString sexo;
    QString nome;
    QDate nascimento;
    int raca = 0;
    qint32 proprietario = 0;
    QString exploracao;
    int parque = 0;
    int situacao = 0;
};

// One stay of an animal on a holding, as its book line gives it.
struct Permanencia {
    // Position in bichos_, not a tag.
    int animal;
    QDate entrada;
    QDate saida;  // invalid while there
};

// A holding's stays split by sex: dams come from femeas and holding sires from machos. History
// lines count too, so one animal can stand here more than once.
struct Efectivo {
    std::vector<Permanencia> femeas;
    std::vector<Permanencia> machos;
};

struct Reprodutor {
    QString sia;
    QString nome;
    QDate nascimento;
};

// Father of a calf: an AI bull, a male of the holding, or nobody known.
struct Pai {
    QString auricular;
    QString nome;
    // 1 for an AI bull, 0 otherwise; written to Animais.Inseminacao.
    int inseminacao = 0;
};

// mae is a position in bichos_; te is 1 for a calf from an embryo transfer; dadora is a position
// in dadoras_, -1 when there is none.
struct Vitelo {
    QString auricular;
    QString sexo;
    QDate nascimento;
    int mae;
    Pai pai;
    int te = 0;
    int dadora = -1;
};

// Owner and holding joined by the control character U+001F, so owner 12 with holding "3A" and
// owner 123 with holding "A" give different keys.
QString chave(qint32 proprietario, const QString& exploracao)
{
    return QString::number(proprietario) + QChar(0x1f) + exploracao;
}

// The first or last day of d's month as ISO text, for a declaration's period: 2026-02-14 gives
// 2026-02-01 or 2026-02-28.
QString mes(const QDate& d, bool fim)
{
    return (fim ? QDate(d.year(), d.month(), d.daysInMonth()) : QDate(d.year(), d.month(), 1)).toString(Qt::ISODate);
}

class Genealogia {
public:
    // Stream 1 of fluxo, so this part's draws stay the same when other parts draw more or fewer
    // numbers.
    explicit Genealogia(const Ampliacao& a) : c_(a.c), a_(fluxo(a.semente, 1)), hoje_(a.hoje), escala_(a.escala) {}

    // The order is needed: sires need the bulls; every later step reads the herd, stays and last
    // line numbers that lerEfectivo loads; maesDosNascidos fills nascidos_ and partos_, which
    // paisDosComprados and the new births then respect.
    void correr()
    {
        reprodutores();
        lerEfectivo();
        maesDosNascidos();
        paisDosComprados();
        nascimentos255B();
        perdasDeBrinco();
    }

private:
    // --- bulls, donors and ancestors ------------------------------------

    Reprodutor reprodutor(const QString& sia, const QStringList& nomes, int i, int anoDe, int anoAte)
    {
        // Days stop at 28 so every month gives a valid date. i = 9 with nomesVacas gives "Estrela
        // 10".
        return {sia, nomes[i % nomes.size()] + ' ' + QString::number(i + 1),
                QDate(a_.entre(anoDe, anoAte), a_.entre(1, 12), a_.entre(1, 28))};
    }

    static QString sia(const QString& prefixo, qint64 numero)
    {
        // The number padded to ten digits: ("PT96", 1000) gives PT960000001000.
        return prefixo + QString::number(numero).rightJustified(10, '0');
    }

    // Three generations: the eldest without parents, the bulls and the
    // ancestor cows with parents among them.
    void reprodutores()
    {
        // The counts grow with escala_, in thousands of animals: escala 1 gives 4 eldest of each
        // sex, 6 bulls and 10 ancestor cows; escala 100 gives 9, 31 and 60.
        const int avos = 4 + escala_ / 20, touros = 6 + escala_ / 4, vacas = 10 + escala_ / 2;
        std::vector<Reprodutor> avoF, avoM;
        // The eldest are made first so that the bulls and cows written after them can name them as
        // parents.
        for (int i = 0; i < avos; ++i) {
            avoF.push_back(reprodutor(sia("PT96", 1000 + i), nomesVacas, i, 1994, 2000));
            avoM.push_back(reprodutor(sia(paises[i % paises.size()], 9100000 + i), nomesTouros, i + 50, 1994, 2000));
        }
        Insercao touro(c_, "TbTouros", {"SIA", "Nome", "NumCasa", "Origem", "DtNascimento", "Criador", "Obs"});
        Insercao ascendente(c_, "TbAscendentes", {"SIA", "Nome", "Sexo", "NumCasa", "Origem", "DtNascimento", "Criador",
                                                  "Obs", "Mae", "Pai", "MaeNome", "PaiNome"});
        // Writes one TbAscendentes row with NumCasa 100 + i and a Criador of the next country in
        // the list; a missing parent leaves Mae, Pai and their names as empty strings, not Null.
        auto escrever = [&](const Reprodutor& r, const QString& sexo, int i, const Reprodutor* mae,
                            const Reprodutor* pai) {
            ascendente({r.sia, r.nome, sexo, QString::number(100 + i), origens[i % origens.size()], r.nascimento,
                        "Criador d'" + origens[(i + 1) % origens.size()], QString(), mae ? mae->sia : "",
                        pai ? pai->sia : "", mae ? mae->nome : "", pai ? pai->nome : ""});
        };
        for (int i = 0; i < avos; ++i) {
            escrever(avoF[i], "F", i, nullptr, nullptr);
            escrever(avoM[i], "M", i, nullptr, nullptr);
        }
        for (int i = 0; i < touros; ++i) {
            // Numbers step by 37: i = 2 gives 7000074. Bulls are born 2003–2009, at least three
            // years after any eldest parent (1994–2000).
            const Reprodutor r = reprodutor(sia(paises[i % paises.size()], 7000000 + i * 37), nomesTouros, i, 2003, 2009);
            touro({r.sia, r.nome, QString::number(i + 1), origens[i % origens.size()], r.nascimento,
                   "Centro de Inseminação " + QString::number(1 + i % 3), "Sémen importado"});
            // The bull's parents are drawn from the eldest generation; its TbTouros row and its
            // TbAscendentes row carry the same SIA.
            escrever(r, "M", i, &avoF[a_.ate(avos)], &avoM[a_.ate(avos)]);
            touros_.push_back(r);
        }
        for (int i = 0; i < vacas; ++i) {
            const Reprodutor r = reprodutor(sia("PT95", 2000 + i), nomesVacas, i, 2003, 2010);
            // The ancestor cows, born 2003–2010, take random eldest parents in the same way.
            escrever(r, "F", i, &avoF[a_.ate(avos)], &avoM[a_.ate(avos)]);
            vacas_.push_back(r);
        }
        Insercao dadora(c_, "TbDadorasEmbrioes", {"SIA", "Nome", "NumCasa", "Origem", "DtNascimento", "Criador"});
        // Exactly three donors, positions 0 to 2, which Vitelo::dadora indexes.
        for (int i = 0; i < 3; ++i) {
            const Reprodutor r = reprodutor(sia("PT97", 3000 + i), nomesVacas, i + 3, 2010, 2016);
            dadora({r.sia, r.nome, QString::number(i + 1), "Portugal", r.nascimento, "Estação Zootécnica"});
            // The embryo donors are ancestors of the calves they give, with
            // parents of the eldest generation: the tree follows them there.
            escrever(r, "F", 200 + i, &avoF[i % avos], &avoM[(i + 1) % avos]);
            dadoras_.push_back(r);
        }
    }

    // --- the herd as the books hold it ----------------------------------

    void lerEfectivo()
    {
        // Animals come in tag order; indice_ maps each tag to its place in bichos_, the number
        // every later step uses.
        cadaLinha(c_,
                  "SELECT Auricular, Sexo, Nome, DtNascimento, Raca, Proprietario, Exploracao, Parque, Situacao"
                  " FROM Animais ORDER BY Auricular",
                  [&](const db::Statement& st) {
                      indice_.insert(st.value(0).toString(), static_cast<int>(bichos_.size()));
                      bichos_.push_back({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                                         dataDe(st.value(3)), st.value(4).toInt(), st.value(5).toInt(),
                                         st.value(6).toString(), st.value(7).toInt(), st.value(8).toInt()});
                  });
        // Deleted lines are left out. The current book and its history are merged, so ended stays
        // count toward a holding's herd as well.
        const QString linhas = "SELECT Proprietario, Exploracao, Auricular, EntDataEntrada, SaiDataSaida FROM %1"
                               " WHERE LinhaEliminada = 0";
        cadaLinha(c_,
                  linhas.arg("Livros") + " UNION ALL " + linhas.arg("LivrosHST") + " ORDER BY 1, 2, 3, 4",
                  [&](const db::Statement& st) {
                      const auto i = indice_.constFind(st.value(2).toString());
                      // Lines whose tag has no row in Animais are ignored.
                      if (i == indice_.constEnd())
                          return;
                      // The holding's entry is made on its first line.
                      Efectivo& e = efectivos_[chave(st.value(0).toInt(), st.value(1).toString())];
                      (bichos_[*i].sexo == "F" ? e.femeas : e.machos)
                          .push_back({*i, dataDe(st.value(3)), dataDe(st.value(4))});
                  });
        // The highest line number per holding over both books, deleted lines included, so the
        // lines added later continue the numbering and repeat no number of the book or its
        // history.
        cadaLinha(c_, "SELECT Proprietario, Exploracao, MAX(Linha) FROM (SELECT Proprietario, Exploracao, Linha"
                      " FROM Livros UNION ALL SELECT Proprietario, Exploracao, Linha FROM LivrosHST)"
                      " GROUP BY Proprietario, Exploracao",
                  [&](const db::Statement& st) {
                      ultimaLinha_[chave(st.value(0).toInt(), st.value(1).toString())] = st.value(2).toInt();
                  });
        // Three lists in this order, birth kinds, calving kinds, coats, which codigo(0), (1) and
        // (2) read.
        for (const char* t : {"TbTipoNascimento", "TbTipoParto", "TbCores"}) {
            std::vector<int> codigos;
            cadaLinha(c_, QString("SELECT Codigo FROM %1 ORDER BY Codigo").arg(t),
                      [&](const db::Statement& st) { codigos.push_back(st.value(0).toInt()); });
            codigos_.push_back(codigos);
        }
    }

    // No other calving of hers within the calving interval.
    bool podeParir(int mae, const QDate& dia) const
    {
        // A female with no calving yet is always free.
        const auto p = partos_.constFind(mae);
        if (p == partos_.constEnd())
            return true;
        // Calvings less than 300 days away on either side block her: one on day 0 blocks days -299
        // to 299.
        for (const QDate& d : *p)
            if (qAbs(d.daysTo(dia)) < 300)
                return false;
        return true;
    }

    // An animal of the holding on that day, aged two or more; a dam also
    // free of another calving near it.
    int escolher(const std::vector<Permanencia>& ps, const QDate& dia, bool mae)
    {
        std::vector<int> candidatos;
        for (const Permanencia& p : ps) {
            // The stay must cover the day: entered on or before it and, if it ended, left on or
            // after it.
            if (p.entrada > dia || (p.saida.isValid() && p.saida < dia))
                continue;
            const Bicho& b = bichos_[p.animal];
            // Born on or before the day two years earlier; an unknown birth date excludes the
            // animal.
            if (!b.nascimento.isValid() || b.nascimento > dia.addYears(-2) || (mae && !podeParir(p.animal, dia)))
                continue;
            candidatos.push_back(p.animal);
        }
        // -1 when nobody qualifies; the callers then skip the calf.
        return candidatos.empty() ? -1 : candidatos[a_.ate(static_cast<int>(candidatos.size()))];
    }

    Pai pai(const Efectivo& e, const QDate& dia)
    {
        // One draw from 0 to 99: below 35 an AI bull, 35 to 79 a male of the holding aged two or
        // more, otherwise, or when no male qualifies, no known sire.
        const int r = a_.ate(100);
        if (r < 35) {
            const Reprodutor& t = touros_[a_.ate(static_cast<int>(touros_.size()))];
            return {t.sia, t.nome, 1};
        }
        if (r < 80) {
            const int m = escolher(e.machos, dia, false);
            if (m >= 0)
                return {bichos_[m].auricular, bichos_[m].nome, 0};
        }
        return {};
    }

    // --- parents of the animals already there ---------------------------

    void escreverPais(const QString& auricular, const QString& mae, const QString& nomeMae, const Pai& p)
    {
        // Prepared on first use and kept. The dam's tag goes to Animais and to every line of the
        // animal in both books, so all three say the same.
        if (!pais_) {
            pais_ = std::make_unique<Repetida>(c_, "UPDATE Animais SET AuricularMae = ?, NomeMae = ?, AuricularPai = ?,"
                                                   " NomePai = ?, Inseminacao = ? WHERE Auricular = ?");
            livro_ = std::make_unique<Repetida>(c_, "UPDATE Livros SET AuricularMae = ? WHERE Auricular = ?");
            historico_ = std::make_unique<Repetida>(c_, "UPDATE LivrosHST SET AuricularMae = ? WHERE Auricular = ?");
        }
        (*pais_)({mae, nomeMae, p.auricular, p.nome, p.inseminacao, auricular});
        (*livro_)({mae, auricular});
        (*historico_)({mae, auricular});
    }

    // Every calf declared born on a holding gets a dam of that holding and
    // often a sire; the declaration's line says the same.
    void maesDosNascidos()
    {
        // Only birth lines (TipoMovimento 0), found by declaration number and line.
        Repetida linha(c_, "UPDATE Guias255L SET AuricularMae = ?, AuricularPai = ? WHERE Numero = ?"
                           " AND TipoMovimento = 0 AND Linha = ?");
        cadaLinha(c_,
                  "SELECT l.Numero, l.Linha, l.Auricular, g.Proprietario, g.Exploracao, l.DtNascimento"
                  " FROM Guias255L l JOIN Guias255 g ON g.Numero = l.Numero WHERE l.TipoMovimento = 0"
                  " ORDER BY l.Numero, l.Linha",
                  [&](const db::Statement& st) {
                      const auto e = efectivos_.constFind(chave(st.value(3).toInt(), st.value(4).toString()));
                      const QDate dia = dataDe(st.value(5));
                      // Marked even when no dam is found, so paisDosComprados never gives a
                      // declared calf ancestor parents.
                      nascidos_.insert(st.value(2).toString());
                      if (e == efectivos_.constEnd())
                          return;
                      const int mae = escolher(e->femeas, dia, true);
                      if (mae < 0)
                          return;
                      // Recorded at once, so no later calf of the same run gives her another
                      // calving within 300 days.
                      partos_[mae].push_back(dia);
                      const Pai p = pai(*e, dia);
                      escreverPais(st.value(2).toString(), bichos_[mae].auricular, bichos_[mae].nome, p);
                      linha({bichos_[mae].auricular, p.auricular, st.value(0), st.value(1)});
                  });
    }

    // A quarter of the bought animals come with a dam of the ancestors
    // table and a quarter with an AI bull for sire.
    void paisDosComprados()
    {
        // Draws are taken per animal in tag order, so the outcome depends on which animals were
        // read and in what order.
        for (const Bicho& b : bichos_) {
            if (nascidos_.contains(b.auricular) || !b.nascimento.isValid())
                continue;
            const bool comMae = a_.chance(25), comPai = a_.chance(25);
            if (!comMae && !comPai)
                continue;
            // The cow and the bull are both drawn whenever either chance hits, even if only one is
            // used.
            const Reprodutor& v = vacas_[a_.ate(static_cast<int>(vacas_.size()))];
            const Reprodutor& t = touros_[a_.ate(static_cast<int>(touros_.size()))];
            // The ancestor cow serves only if born at least two years before the animal; if not,
            // the animal gets just the sire, when one was drawn.
            const bool maeServe = comMae && v.nascimento <= b.nascimento.addYears(-2);
            const Pai p = comPai ? Pai{t.sia, t.nome, 1} : Pai{};
            if (maeServe || comPai)
                escreverPais(b.auricular, maeServe ? v.sia : QString(), maeServe ? v.nome : QString(), p);
        }
    }

    // --- new births on Mod.255-B ----------------------------------------

    int codigo(int tabela)
    {
        const std::vector<int>& c = codigos_[tabela];
        // An empty code table gives 0.
        return c.empty() ? 0 : c[a_.ate(static_cast<int>(c.size()))];
    }

    // Letter plus the incremented counter in six digits: the first call gives, say, R000001. 'P'
    // and 'R' share guias255_, so their numbers never repeat a count.
    QString numero(QChar letra, int& contador) { return letra + QString::number(++contador).rightJustified(6, '0'); }

    // Present females, in tag order, with the holding they stand on.
    std::vector<int> presentes(QChar sexo) const
    {
        std::vector<int> r;
        for (int i = 0; i < static_cast<int>(bichos_.size()); ++i)
            if (bichos_[i].situacao == 1 && bichos_[i].sexo == sexo)
                r.push_back(i);
        return r;
    }

    void nascimentos255B()
    {
        const std::vector<int> femeas = presentes('F');
        if (femeas.empty() || touros_.empty())
            return;
        // 20 births per thousand animals, with at most four times as many attempts so that a herd
        // with few free dams still ends: escala 1 aims at 20 calves in at most 80 attempts.
        const int alvo = 20 * escala_;
        int feitos = 0;
        for (int tentativa = 0; feitos < alvo && tentativa < alvo * 4; ++tentativa) {
            // A random present female only picks the holding; the dams are then chosen among that
            // holding's females on each birth day.
            const Bicho& f = bichos_[femeas[a_.ate(static_cast<int>(femeas.size()))]];
            const QString h = chave(f.proprietario, f.exploracao);
            const auto e = efectivos_.constFind(h);
            if (e == efectivos_.constEnd())
                continue;
            // The declaration day falls 2 to 75 days before hoje_, and each calf is born 0 to 9
            // days before it.
            const QDate dia = hoje_.addDays(-a_.entre(2, 75));
            std::vector<Vitelo> vitelos;
            const int quantos = a_.entre(1, 4);
            for (int k = 0; k < quantos && feitos + static_cast<int>(vitelos.size()) < alvo; ++k) {
                const QDate nascido = dia.addDays(-a_.ate(10));
                const int mae = escolher(e->femeas, nascido, true);
                // The dam must also be present now; a female that stood there on the birth day but
                // has since left is skipped.
                if (mae < 0 || bichos_[mae].situacao != 1)
                    continue;
                partos_[mae].push_back(nascido);
                // New tags start at group 20 and move to 21 after a million calves: the first calf
                // gets group 20, number 000000, which no earlier calf of this run can share.
                Vitelo v{auricularGerado(20 + novos_ / 1000000, novos_ % 1000000), a_.chance(50) ? "M" : "F",
                         nascido, mae, pai(*e, nascido)};
                ++novos_;
                // Every tenth calf, besides the 3 % drawn, comes from a
                // transfer, so that a small folder holds some.
                const bool sorteada = a_.chance(3);
                // After the increment, novos_ % 10 == 1 hits the 1st, 11th, 21st calf; those take
                // the donors in turn by novos_ % 3, while the drawn ones take a random donor.
                if (sorteada || novos_ % 10 == 1) {
                    v.te = 1;
                    v.dadora = sorteada ? a_.ate(static_cast<int>(dadoras_.size()))
                                        : static_cast<int>(novos_ % static_cast<int>(dadoras_.size()));
                }
                vitelos.push_back(v);
            }
            if (vitelos.empty())
                continue;
            declararNascimentos(f.proprietario, f.exploracao, vitelos);
            feitos += static_cast<int>(vitelos.size());
        }
    }

    void declararNascimentos(qint32 proprietario, const QString& exploracao, const std::vector<Vitelo>& vitelos)
    {
        if (!animal_) {
            animal_ = std::make_unique<Insercao>(
                c_, "Animais",
                QStringList{"Auricular", "DtNascimento", "NumCasa", "Nome", "Sexo", "Raca", "AuricularMae", "NomeMae",
                            "AuricularPai", "NomePai", "Inseminacao", "Passaporte", "Transferencia", "Dadora",
                            "DadoraNome", "Aptidao", "Proprietario", "Exploracao", "Parque", "Situacao", "DtSituacao",
                            "UltimaGuia", "DtUltimaGuia", "UltimaGuiaTipo", "DtEntrada", "DtEntradaParque",
                            "PesoOrigem", "PesoEntrada", "GanhoDiario", "PrecoCompra", "Cor", "Obs"});
            cabecalho_ = std::make_unique<Insercao>(c_, "Guias255",
                                                    QStringList{"Numero", "DtEmissao", "Proprietario", "Exploracao",
                                                                "DtPeriodoInf", "DtPeriodoSup", "Impressa", "TipoB"});
            nascimento_ = std::make_unique<Insercao>(
                c_, "Guias255L",
                QStringList{"Numero", "TipoMovimento", "Linha", "Auricular", "DtNascimento", "Sexo", "Raca",
                            "AuricularMae", "AuricularPai", "Aptidao", "TipoNascimento", "TipoParto", "Cor", "Obs",
                            "Peso", "TE", "Dadora"});
            linhaLivro_ = std::make_unique<Insercao>(
                c_, "Livros",
                QStringList{"Proprietario", "Exploracao", "Linha", "Auricular", "DtNascimento", "Sexo", "Raca",
                            "AuricularMae", "EntDocumento", "EntDocumentoData", "EntDataEntrada", "EntDocumentoTipo",
                            "EntFornecedor", "EntExploracao", "DtControlo", "SaiDocumentoTipo", "LinhaEliminada"});
            cadaLinha(c_, "SELECT Codigo, Designacao FROM TbRacas", [&](const db::Statement& st) {
                racas_.insert(st.value(0).toInt(), st.value(1).toString());
            });
        }
        // Issued on the latest birth day plus 0 or 1 day, but never later than the day before
        // hoje_.
        QDate emissao = vitelos.front().nascimento;
        for (const Vitelo& v : vitelos)
            emissao = std::max(emissao, v.nascimento);
        emissao = std::min(emissao.addDays(a_.ate(2)), hoje_.addDays(-1));
        const QString doc = numero('R', guias255_);
        (*cabecalho_)({doc, emissao, proprietario, exploracao, mes(emissao, false), mes(emissao, true), 1, 1});
        // A reference into ultimaLinha_, so each new line takes the next number and later
        // declarations on this holding continue from it.
        int& linha = ultimaLinha_[chave(proprietario, exploracao)];
        int n = 0;
        for (const Vitelo& v : vitelos) {
            const Bicho& mae = bichos_[v.mae];
            // One weight per calf, 25.0 to 50.0 in steps of 0.1, written both as PesoEntrada and
            // as the declaration line's Peso.
            const double peso = a_.valor(25, 50, 1);
            // Donor SIA only on transfer calves, an empty string otherwise, agreeing with the TE
            // flag.
            const QString dadora = v.te ? dadoras_[v.dadora].sia : QString();
            (*animal_)({v.auricular, v.nascimento, QString::number(a_.ate(9999)), a_.chance(10) ? "Estrela d'Alva" : "",
                        v.sexo, mae.raca, mae.auricular, mae.nome, v.pai.auricular, v.pai.nome, v.pai.inseminacao, "",
                        v.te, dadora, v.te ? dadoras_[v.dadora].nome : QString(), 2, proprietario, exploracao,
                        chave(mae.proprietario, mae.exploracao) == chave(proprietario, exploracao) ? mae.parque : 1, 1, QVariant(), doc, emissao, 255, v.nascimento, v.nascimento, 0.0, peso,
                        a_.valor(0.6, 1.2), a_.valor(50, 150), codigo(2), QString()});
            (*nascimento_)({doc, 0, ++n, v.auricular, v.nascimento, v.sexo, mae.raca, mae.auricular, v.pai.auricular, 2,
                            codigo(0), codigo(1), codigo(2), QString(), peso, v.te, dadora});
            (*linhaLivro_)({proprietario, exploracao, ++linha, v.auricular, v.nascimento, v.sexo,
                            racas_.value(mae.raca), mae.auricular, doc, emissao, v.nascimento, 255, 0, "Nascim.",
                            hoje_, 0, 0});
            // 8 % of calves die later; the death updates rows written just above, so it has to
            // follow the three inserts.
            if (a_.chance(8))
                morte(v, proprietario, exploracao);
        }
    }

    // A calf that died after its declaration: on Mod.255 or collected on
    // Mod.376-B, posted as those documents post it.
    void morte(const Vitelo& v, qint32 proprietario, const QString& exploracao)
    {
        // A day strictly between birth and hoje_. Births are at least two days before hoje_, so
        // the range is never empty: a calf born two days ago dies on the next day.
        const QDate dia = v.nascimento.addDays(a_.entre(1, static_cast<int>(v.nascimento.daysTo(hoje_)) - 1));
        const bool mod376 = a_.chance(50);
        // Mod.376-B deaths are numbered T, Mod.255 ones P on the Mod.255 counter; the collection
        // document is dated the day after the death.
        const QString doc = mod376 ? numero('T', guias376_) : numero('P', guias255_);
        const QDate dtDoc = mod376 ? dia.addDays(1) : dia;
        if (mod376) {
            // Times are stored as date-times on this base day, with only the clock time carrying
            // the value.
            const QDate diaDeHora(1899, 12, 30);
            Insercao(c_, "Guias376",
                     {"Numero", "Proprietario", "Exploracao", "DtComunicacao", "HrComunicacao", "CodINGA", "DtMorte",
                      "HrMorte", "Auricular", "LocalCarga", "IdAlternativo", "NumAlternativo", "Passaporte", "Motivo",
                      "DtCarga", "HrCarga", "Matricula", "DestinoCarga", "Obs"})(
                {doc, proprietario, exploracao, dia, QDateTime(diaDeHora, QTime(8, 45)), QString::number(500000 + novos_),
                 dia, QDateTime(diaDeHora, QTime(5, 30)), v.auricular, "Estábulo", 0, QString(), 0, QString(), dtDoc,
                 QDateTime(diaDeHora, QTime(15, 0)), "BB-22-33", "Unidade de Transformação", QString()});
        } else {
            // TipoB 0 here against 1 on birth declarations.
            Insercao(c_, "Guias255",
                     {"Numero", "DtEmissao", "Proprietario", "Exploracao", "DtPeriodoInf", "DtPeriodoSup", "Impressa",
                      "TipoB"})({doc, dia, proprietario, exploracao, mes(dia, false), mes(dia, true), 1, 0});
            Insercao(c_, "Guias255L", {"Numero", "TipoMovimento", "Linha", "Auricular", "DtOcorrencia", "Ocorrencia"})(
                {doc, 1, 1, v.auricular, dia, 2});
        }
        // Occurrence code 4 for the death, against 1 for the ear-tag losses below.
        ocorrencia({v.auricular, dia, 4, doc, dtDoc, proprietario, exploracao,
                    mod376 ? "Guia Mod.376-B" : "Guia Mod.255"});
        const int tipo = mod376 ? 376 : 255;
        // The animal leaves with Situacao 4 and the document it left by, so the generator's own
        // check finds no open book line for it.
        c_.execute("UPDATE Animais SET Situacao = 4, DtSituacao = ?, UltimaGuia = ?, UltimaGuiaTipo = ?,"
                   " DtUltimaGuia = ? WHERE Auricular = ?",
                   {dia, doc, tipo, dtDoc, v.auricular});
        // The book line is closed with the death day as exit and the document's date as its
        // SaiDocumentoData.
        c_.execute("UPDATE Livros SET SaiDocumento = ?, SaiDocumentoData = ?, MorteData = ?, SaiDataSaida = ?,"
                   " MortoExploracao = 1, SaiDocumentoTipo = ?, SaiInterno = 0 WHERE Auricular = ?",
                   {doc, dtDoc, dia, dia, tipo, v.auricular});
    }

    void ocorrencia(const QVariantList& valores)
    {
        // Prepared on first use, shared by deaths and ear-tag losses.
        if (!ocorrencia_)
            ocorrencia_ = std::make_unique<Insercao>(c_, "AnimaisOcorrencias",
                                                     QStringList{"Auricular", "DtOcorrencia", "Ocorrencia", "NumGuia",
                                                                 "DtGuia", "Proprietario", "Exploracao", "Obs"});
        (*ocorrencia_)(valores);
    }

    // On its present holding since before that day.
    bool estavaLa(int animal, const QDate& dia) const
    {
        // Only an open stay on the animal's current holding, begun strictly before the day,
        // counts.
        const Bicho& b = bichos_[animal];
        const auto e = efectivos_.constFind(chave(b.proprietario, b.exploracao));
        if (e == efectivos_.constEnd())
            return false;
        for (const Permanencia& p : b.sexo == "F" ? e->femeas : e->machos)
            if (p.animal == animal && !p.saida.isValid() && p.entrada < dia)
                return true;
        return false;
    }

    // Lost ear tags of present animals, declared on Mod.255.
    void perdasDeBrinco()
    {
        // Tag plus ISO day of each loss already in the file, so no animal gets two losses on one
        // day.
        QSet<QString> jaPerdidos;
        cadaLinha(c_, "SELECT Auricular, DtOcorrencia FROM AnimaisOcorrencias WHERE Ocorrencia = 1",
                  [&](const db::Statement& st) {
                      jaPerdidos.insert(st.value(0).toString() + dataDe(st.value(1)).toString(Qt::ISODate));
                  });
        std::vector<int> todos;
        for (int i = 0; i < static_cast<int>(bichos_.size()); ++i)
            if (bichos_[i].situacao == 1)
                todos.push_back(i);
        if (todos.empty())
            return;
        Insercao cabecalho(c_, "Guias255", {"Numero", "DtEmissao", "Proprietario", "Exploracao", "DtPeriodoInf",
                                            "DtPeriodoSup", "Impressa", "TipoB"});
        Insercao linha(c_, "Guias255L", {"Numero", "TipoMovimento", "Linha", "Auricular", "DtOcorrencia", "Ocorrencia"});
        // 3 attempts per thousand animals; a refused day is not retried, so fewer documents can
        // result.
        for (int k = 0; k < 3 * escala_; ++k) {
            const int i = todos[a_.ate(static_cast<int>(todos.size()))];
            const Bicho& b = bichos_[i];
            const QDate dia = hoje_.addDays(-a_.entre(1, 60));
            if (jaPerdidos.contains(b.auricular + dia.toString(Qt::ISODate)) || !estavaLa(i, dia))
                continue;
            jaPerdidos.insert(b.auricular + dia.toString(Qt::ISODate));
            const QString doc = numero('P', guias255_);
            cabecalho({doc, dia, b.proprietario, b.exploracao, mes(dia, false), mes(dia, true), 1, 0});
            // The line's Ocorrencia is drawn as 0 or 1, while the occurrence row below always
            // takes code 1.
            linha({doc, 1, 1, b.auricular, dia, a_.ate(2)});
            ocorrencia({b.auricular, dia, 1, doc, dia, b.proprietario, b.exploracao, "Guia Mod.255"});
        }
    }

    db::Connection& c_;
    Aleatorio a_;
    QDate hoje_;
    int escala_;
    // Filled by reprodutores and read by every sire and donor drawn after it.
    std::vector<Reprodutor> touros_, vacas_, dadoras_;
    std::vector<Bicho> bichos_;
    QHash<QString, int> indice_;
    QHash<QString, Efectivo> efectivos_;
    QHash<QString, int> ultimaLinha_;
    // Calving days per dam, by position in bichos_, from both the existing calves and the new
    // births.
    QHash<int, QList<QDate>> partos_;
    QSet<QString> nascidos_;
    QHash<int, QString> racas_;
    std::vector<std::vector<int>> codigos_;  // birth kinds, calving kinds, coats
    // Made on first use by escreverPais, declararNascimentos and ocorrencia, and kept for later
    // rows.
    std::unique_ptr<Repetida> pais_, livro_, historico_;
    std::unique_ptr<Insercao> animal_, cabecalho_, nascimento_, linhaLivro_, ocorrencia_;
    // Counts of new calves and of documents, starting at 0 each run, so the first number of each
    // series ends in 000001.
    int novos_ = 0, guias255_ = 0, guias376_ = 0;
};

}  // namespace

void genealogia(const Ampliacao& a)
{
    Genealogia(a).correr();
}

}  // namespace gerador::detalhe
