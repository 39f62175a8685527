/*
 * Reads the data behind the owners tree and its panel. LerArvore loads holdings and pens into
 * hashes first, then walks the owners by number and emits a flat node list in display order, with
 * levels 0 to 3 and the keys each row carries. The panel figures take their scope from AmbitoDe:
 * ContarEfectivos counts valid animals into Contagens by sex and aptitude, and ValorEstimado adds
 * up accumulated costs, both filtering through the same condicaoAmbito clauses. CalcularArea picks
 * an area lookup by scope.
 */
#include "masters/owners/fProprietarioLDados.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "platform/db/Statement.h"

#include <QHash>

namespace ProprietarioL {

namespace {

// Holding marks compare without regard to case, as their key does.
QString chaveExploracao(qint32 proprietario, const QString& marca)
{
    // Owner number and upper-cased mark joined by the 0x1f separator. For example, owner 12 with
    // mark "ab" gives 12, the separator, then AB, the same key as mark "AB".
    return QString::number(proprietario) + u'\x1f' + marca.toUpper();
}

// The conditions that place an animal in the scope, with their values.
struct Condicao {
    QString sql;
    QVariantList valores;
};

Condicao condicaoAmbito(qint32 nProp, const QString& sExplora, qint32 nParque)
{
    // Each scope narrows the previous one, and the values are appended in placeholder order. Geral
    // adds nothing, Proprietario adds the owner, Exploracao the owner and holding, and Parque also
    // the pen.
    Condicao c;
    const Ambito ambito = AmbitoDe(nProp, sExplora, nParque);
    if (ambito == Ambito::Geral)
        return c;
    c.sql += QStringLiteral(" AND Animais.Proprietario = ?");
    c.valores << nProp;
    if (ambito == Ambito::Proprietario)
        return c;
    c.sql += QStringLiteral(" AND Animais.Exploracao = ?");
    c.valores << sExplora;
    if (ambito == Ambito::Parque) {
        c.sql += QStringLiteral(" AND Animais.Parque = ?");
        c.valores << nParque;
    }
    return c;
}

double soma(const QString& sql, const QVariantList& valores)
{
    // Only the first row is read, and all its columns are added, so a query with two sums yields
    // their total; with no row the result is 0.
    const auto linha = Consulta::primeiraLinha(sql, valores);
    double total = 0;
    for (int i = 0; linha && i < linha->size(); ++i)
        total += Leitura::medida(linha->at(i));
    return total;
}

int indiceSexo(const QString& sexo)
{
    // Case-insensitive: M is row 0 and F row 1. Any other value returns -1 and is then counted
    // only in the all-animals row.
    if (sexo.compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0)
        return 0;
    if (sexo.compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0)
        return 1;
    return -1;
}

}  // namespace

Arvore LerArvore()
{
    // Marks per owner, in query order. totalExploracoes also counts holdings whose owner is
    // missing and is used only to size the node list.
    QHash<qint32, std::vector<QString>> exploracoes;
    int totalExploracoes = 0;
    Consulta::cadaLinha(QStringLiteral("SELECT Proprietario, Exploracao FROM Exploracoes "
                                       "ORDER BY Proprietario, Exploracao"),
                        {}, [&](const db::Statement& s) {
                            exploracoes[Leitura::numeroGuardado(s.value(0))].push_back(
                                Leitura::textoTestado(s.value(1)));
                            ++totalExploracoes;
                            return true;
                        });
    // The pens come by holding: the holding's key is made once per run of
    // its pens, not for every pen.
    struct Parque {
        QString designacao;
        qint32 numero;
    };
    QHash<QString, std::vector<Parque>> parques;
    std::vector<Parque>* doRamo = nullptr;
    qint32 propRamo = 0;
    QString marcaRamo;
    int totalParques = 0;
    Consulta::cadaLinha(QStringLiteral("SELECT Proprietario, Exploracao, Numero, Designacao FROM Parques "
                                       "ORDER BY Proprietario, Exploracao, Numero"),
                        {}, [&](const db::Statement& s) {
                            const qint32 prop = Leitura::numeroGuardado(s.value(0));
                            const QString marca = Leitura::textoTestado(s.value(1));
                            // The key is rebuilt only when the owner or mark differs from the
                            // previous pen row; the ORDER BY keeps each holding's pens together.
                            if (!doRamo || prop != propRamo || marca != marcaRamo) {
                                doRamo = &parques[chaveExploracao(prop, marca)];
                                propRamo = prop;
                                marcaRamo = marca;
                            }
                            doRamo->push_back({Leitura::textoTestado(s.value(3)), Leitura::numeroGuardado(s.value(2))});
                            ++totalParques;
                            return true;
                        });

    Arvore arvore;
    // Room for the nodes known so far, owners without holdings aside.
    arvore.nos.reserve(static_cast<size_t>(1 + exploracoes.size() + totalExploracoes + totalParques));
    // Node fields are level, designation, owner, mark and pen; the root comes first, with zero and
    // empty keys.
    arvore.nos.push_back({0, QStringLiteral("Geral"), 0, QString(), 0});
    // Owners come in number order. Each owner row is followed by its holdings and each holding by
    // its pens, which is the order the grid shows.
    Consulta::cadaLinha(QStringLiteral("SELECT Numero, Nome FROM Proprietarios ORDER BY Numero"), {},
                        [&](const db::Statement& s) {
                            const qint32 prop = Leitura::numeroGuardado(s.value(0));
                            arvore.nos.push_back({1, Leitura::textoTestado(s.value(1)), prop, QString(), 0});
                            ++arvore.proprietarios;
                            const auto proprias = exploracoes.constFind(prop);
                            // An owner with no holdings becomes a node with no children.
                            if (proprias == exploracoes.cend())
                                return true;
                            for (const QString& marca : *proprias) {
                                arvore.nos.push_back({2, marca, prop, marca, 0});
                                ++arvore.exploracoes;
                                const auto it = parques.constFind(chaveExploracao(prop, marca));
                                // A holding with no pens adds no rows. The pen count covers only
                                // pens placed under an owner and holding that exist.
                                if (it == parques.cend())
                                    continue;
                                for (const Parque& parque : *it)
                                    arvore.nos.push_back({3, parque.designacao, prop, marca, parque.numero});
                                arvore.parques += static_cast<int>(it->size());
                            }
                            return true;
                        });
    return arvore;
}

Ambito AmbitoDe(qint32 nProp, const QString& sExplora, qint32 nParque)
{
    // The scope is set by the first missing key. For example, (5, " ", 3) is Proprietario because
    // a blank mark stops before the pen is checked, and (5, "AB", 0) is Exploracao.
    if (nProp <= 0)
        return Ambito::Geral;
    if (sExplora.trimmed().isEmpty())
        return Ambito::Proprietario;
    return nParque > 0 ? Ambito::Parque : Ambito::Exploracao;
}

void Contagens::somar(const QString& sexo, const QVariant& aptidao, qint32 quantos)
{
    const int s = indiceSexo(sexo);
    // A null aptitude counts as 0, so such animals land only in column 0, the total.
    const int a = aptidao.isNull() ? 0 : Leitura::numeroGuardado(aptidao);
    const bool comAptidao = a >= 1 && a <= 3;
    // Each group is added to its sex row and to row 2, the all-animals row. For example, sex F,
    // aptitude 2 and 7 animals add 7 to v_[1][0], v_[1][2], v_[2][0] and v_[2][2].
    for (int linha : {s, 2}) {
        if (linha < 0)
            continue;
        v_[linha][0] += quantos;
        if (comAptidao)
            v_[linha][a] += quantos;
    }
}

qint32 Contagens::ContarAnimais(int aptidao) const
{
    // An aptitude outside 0 to 3 returns 0.
    return aptidao >= 0 && aptidao <= 3 ? v_[2][aptidao] : 0;
}

qint32 Contagens::ContarAnimaisSexo(const QString& sexo, int aptidao) const
{
    const int s = indiceSexo(sexo);
    return s >= 0 && aptidao >= 0 && aptidao <= 3 ? v_[s][aptidao] : 0;
}

Contagens ContarEfectivos(qint32 nProp, const QString& sExplora, qint32 nParque)
{
    const Condicao ambito = condicaoAmbito(nProp, sExplora, nParque);
    Contagens contagens;
    // Only animals whose situation is marked valid are counted; the WHERE on TbSituacoes.Valido
    // drops animals with no matching situation despite the LEFT JOIN. Sex is upper-cased in SQL so
    // that m and M form one group.
    Consulta::cadaLinha(QStringLiteral("SELECT upper(Animais.Sexo), Animais.Aptidao, Count(Animais.Auricular) "
                                       "FROM Animais LEFT JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo "
                                       "WHERE TbSituacoes.Valido = 1")
                            + ambito.sql + QStringLiteral(" GROUP BY upper(Animais.Sexo), Animais.Aptidao"),
                        ambito.valores, [&](const db::Statement& s) {
                            contagens.somar(Leitura::textoTestado(s.value(0)), s.value(1),
                                            Leitura::numeroGuardado(s.value(2)));
                            return true;
                        });
    return contagens;
}

double CalcularArea(qint32 nProp, const QString& sExplora, qint32 nParque)
{
    // A pen has no area of its own here and shows 0.
    if (nParque > 0)
        return 0;
    switch (AmbitoDe(nProp, sExplora, nParque)) {
    case Ambito::Proprietario:
        return Mod_Data::AreaDoProprietario(nProp);
    case Ambito::Exploracao:
        return Mod_Data::AreaDaExploracao(nProp, sExplora);
    // Only Geral reaches the default, since a pen scope has already returned above; the result is
    // the sum of every holding's area.
    default:
        return soma(QStringLiteral("SELECT Sum(Exploracoes.Area) FROM Exploracoes"), {});
    }
}

double ValorEstimado(qint32 nProp, const QString& sExplora, qint32 nParque)
{
    const Condicao ambito = condicaoAmbito(nProp, sExplora, nParque);
    const QString validos = QStringLiteral("FROM (Animais LEFT JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo) ");
    const QString onde = QStringLiteral(" WHERE TbSituacoes.Valido = 1") + ambito.sql;
    // Administrative costs join on Auricular, owner and holding. The second query also matches the
    // pen, and soma adds both of its columns, extras and feeding, into one figure.
    const double admin =
        soma(QStringLiteral("SELECT Sum(AnimaisAcumAuto.CustoAdmin) ") + validos
                 + QStringLiteral("LEFT JOIN AnimaisAcumAuto ON Animais.Auricular = AnimaisAcumAuto.Auricular "
                                  "AND Animais.Proprietario = AnimaisAcumAuto.Proprietario "
                                  "AND Animais.Exploracao = AnimaisAcumAuto.Exploracao")
                 + onde,
             ambito.valores);
    const double lancamentos =
        soma(QStringLiteral("SELECT Sum(AnimaisAcumLanc.CustoExtras), Sum(AnimaisAcumLanc.CustoAlimentacao) ")
                 + validos
                 + QStringLiteral("LEFT JOIN AnimaisAcumLanc ON Animais.Auricular = AnimaisAcumLanc.Auricular "
                                  "AND Animais.Proprietario = AnimaisAcumLanc.Proprietario "
                                  "AND Animais.Exploracao = AnimaisAcumLanc.Exploracao "
                                  "AND Animais.Parque = AnimaisAcumLanc.Parque")
                 + onde,
             ambito.valores);
    return admin + lancamentos;
}

}  // namespace ProprietarioL
