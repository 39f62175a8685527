/*
 * Decides whether placing an animal at a destination (owner, holding, park) risks consanguinity.
 * The first test is whether a valid animal there of the sought sex shares its mother or father. If
 * not, it walks up the sought sex's parent line looking for an ancestor at the destination. If
 * that also fails, it walks down through valid children looking for a descendant of the sought sex
 * there. The settings are read once into a Destino, whose contem tests owner, holding and, unless
 * every park counts, park. Both walks stop at the configured number of generations, counted from
 * the caller's depth.
 */
#include "data/lookups/Mod_Data_Consanguinidade.h"

#include "core/ProgramState.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "platform/db/Statement.h"

#include <QHash>
#include <QSet>

namespace Mod_Data {

namespace {

// One check's destination and settings, read once for all its steps.
struct Destino {
    qint32 proprietario;
    QString exploracao;
    qint32 parque;
    // True drops the park from every test.
    bool todosParques;
    // 0 stops both walks before their first step.
    qint32 geracoes;

    // caixa differs by caller: the ancestor walk compares holdings case-sensitively, the children
    // scan ignores case.
    bool contem(const QVariant& dono, const QVariant& marca, const QVariant& parqueDoAnimal,
                Qt::CaseSensitivity caixa) const
    {
        return Leitura::longPorTexto(dono) == proprietario &&
               Leitura::textoGuardado(marca).compare(exploracao, caixa) == 0 &&
               (todosParques || Leitura::longPorTexto(parqueDoAnimal) == parque);
    }
};

Destino destino(qint32 proprietario, const QString& exploracao, qint32 parque)
{
    // Both settings are read here, once per public call, not once per generation.
    return {proprietario, exploracao, parque, ConsanguinidadeTodosParques() != 0, GeracoesConsanguinidade()};
}

QString sexoDe(const QVariant& valor)
{
    const QString sexo = Leitura::textoFormatado(valor).toUpper();
    // Same rule as SexoDoValor: an empty sex counts as male.
    return sexo.isEmpty() ? QStringLiteral("M") : sexo;
}

bool irmaoNoDestino(const QString& campoProgenitor, const QString& progenitor, const QString& sexo,
                    const Destino& d)
{
    // The WHERE test on TbSituacoes.Valido makes the LEFT JOIN drop animals whose situation has no
    // row, exactly as an inner join would.
    QString sql = QStringLiteral("SELECT 1 FROM Animais LEFT JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo "
                                 "WHERE Animais.Proprietario = ? AND Animais.Exploracao = ? AND TbSituacoes.Valido = 1 "
                                 "AND Animais.%1 = ? AND Animais.Sexo = ?")
                      .arg(campoProgenitor);
    QVariantList valores{d.proprietario, d.exploracao, progenitor, sexo};
    if (!d.todosParques) {
        // Without the all-parks setting the destination's park joins the filter.
        sql += QStringLiteral(" AND Animais.Parque = ?");
        valores << d.parque;
    }
    // Only existence matters, so one row is enough.
    return Consulta::temLinhas(sql + QStringLiteral(" LIMIT 1"), valores);
}

bool ascendente(const QString& auricular, const QString& sexoProcurado, qint32 profundidade, const Destino& d)
{
    const QString sexo = sexoProcurado.toUpper();
    // Any sex other than M or F, after upper-casing, searches nothing.
    if (sexo != u"M" && sexo != u"F")
        return false;
    // M follows fathers and F follows mothers. For example, M with geracoes 4 and depth 0 checks
    // the father, his father and so on, four generations in all.
    const QString campo = sexo == u"M" ? QStringLiteral("AuricularPai") : QStringLiteral("AuricularMae");
    QSet<QString> vistos;  // a parentage loop ends at the first animal seen again
    QString animal = auricular;
    for (; profundidade < d.geracoes; ++profundidade) {
        const auto linha = Consulta::procurarCampo(QStringLiteral("Animais"), {QStringLiteral("Auricular")},
                                                   {animal}, campo);
        const QString progenitor = linha ? Leitura::textoTestado(*linha) : QString();
        // A missing parent ends the walk, and so does a tag seen before, which stops a parentage
        // loop.
        if (progenitor.isEmpty() || vistos.contains(progenitor.toUpper()))
            return false;
        vistos.insert(progenitor.toUpper());
        const auto lugar = Consulta::procurar(QStringLiteral("Animais"), {QStringLiteral("Auricular")}, {progenitor},
                                              {QStringLiteral("Proprietario"), QStringLiteral("Exploracao"),
                                               QStringLiteral("Parque")});
        // A parent with no row of its own is tested as owner 0, an empty holding and park 0.
        if (d.contem(lugar ? lugar->at(0) : QVariant(0), lugar ? lugar->at(1) : QVariant(QString()),
                     lugar ? lugar->at(2) : QVariant(0), Qt::CaseSensitive))
            return true;
        animal = progenitor;
    }
    return false;
}

struct Cria {
    QString auricular;
    QString sexo;
    bool noDestino;
};

QList<Cria> criasPresentes(const QString& auricular, const QString& sexoDoAnimal, const QString& sexoProcurado,
                           const Destino& d)
{
    // Children are found by the parent's own sex: a male's through AuricularPai, any other
    // parent's through AuricularMae.
    const QString campo = sexoDoAnimal == u"M" ? QStringLiteral("AuricularPai") : QStringLiteral("AuricularMae");
    db::Statement linhas(Arranque::DBase().connection(),
                         QStringLiteral("SELECT Animais.Auricular, Animais.Sexo, Animais.Proprietario, "
                                        "Animais.Exploracao, Animais.Parque FROM Animais LEFT JOIN TbSituacoes "
                                        "ON Animais.Situacao = TbSituacoes.Codigo "
                                        "WHERE Animais.%1 = ? AND TbSituacoes.Valido = 1")
                             .arg(campo));
    linhas.bind(1, auricular);
    QList<Cria> crias;
    while (linhas.step()) {
        const QString cria = Leitura::textoTestado(linhas.value(0));
        // Rows with an empty tag are skipped, so they are neither matched nor walked.
        if (cria.isEmpty())
            continue;
        const QString sexo = sexoDe(linhas.value(1));
        // A child matches only when it has the sought sex and is at the destination; children of
        // other sexes are still walked further down.
        crias.append({cria, sexo,
                      sexo == sexoProcurado &&
                          d.contem(linhas.value(2), linhas.value(3), linhas.value(4), Qt::CaseInsensitive)});
    }
    return crias;
}

// Expanded animals with the smallest depth at which each was expanded: an
// animal is expanded again only when reached higher up, where more
// generations remain below it.
using Expandidos = QHash<QString, qint32>;

bool descendente(const QString& auricular, const QString& sexoDoAnimal, const QString& sexoProcurado,
                 qint32 profundidade, const Destino& d, Expandidos& expandidos)
{
    // An animal whose own sex is neither M nor F has no child field to follow.
    if (profundidade >= d.geracoes || (sexoDoAnimal != u"M" && sexoDoAnimal != u"F"))
        return false;
    const QString chave = auricular.toUpper();
    const auto antes = expandidos.constFind(chave);
    // An animal first reached at depth 3 and later at depth 1 is expanded again, because two more
    // generations now remain below it. Reached again at depth 3 or deeper, it is skipped.
    if (antes != expandidos.constEnd() && *antes <= profundidade)
        return false;
    expandidos.insert(chave, profundidade);
    const QList<Cria> crias = criasPresentes(auricular, sexoDoAnimal, sexoProcurado, d);
    // Every child of this animal is tested before any is walked, so a match in the nearer
    // generation is found without deeper queries.
    for (const Cria& cria : crias)
        if (cria.noDestino)
            return true;
    for (const Cria& cria : crias)
        if (descendente(cria.auricular, cria.sexo, sexoProcurado, profundidade + 1, d, expandidos))
            return true;
    return false;
}

bool descendenteDe(const QString& auricular, const QString& sexoProcurado, qint32 profundidade, const Destino& d)
{
    if (profundidade >= d.geracoes)
        return false;
    Expandidos expandidos;
    // The start uses the animal's own stored sex to pick its child field; an animal with no row
    // gives empty text and finds nothing.
    return descendente(auricular, SexoDoAnimal(auricular), sexoProcurado.toUpper(), profundidade, d, expandidos);
}

}  // namespace

bool RiscoConsanguinidade(const QString& auricular, qint32 proprietario, const QString& exploracao, qint32 parque,
                          const QString& sexo, const QString& mae, const QString& pai, qint16 profundidade)
{
    // The stored parents are read only when the caller passes none.
    const QString dam = mae.isEmpty() ? AuricularDaMae(auricular) : mae;
    const QString sire = pai.isEmpty() ? AuricularDoPai(auricular) : pai;
    const Destino d = destino(proprietario, exploracao, parque);
    QString procurado = sexo;
    // With no sex given, the search looks for the opposite of the animal's own sex: a male looks
    // for females.
    if (procurado.isEmpty()) {
        const QString proprio = SexoDoAnimal(auricular).toUpper();
        if (proprio != u"M" && proprio != u"F")
            return false;
        procurado = proprio == u"M" ? QStringLiteral("F") : QStringLiteral("M");
    }
    if (!dam.isEmpty() && irmaoNoDestino(QStringLiteral("AuricularMae"), dam, procurado, d))
        return true;
    if (!sire.isEmpty() && irmaoNoDestino(QStringLiteral("AuricularPai"), sire, procurado, d))
        return true;
    // Sibling queries run first. The ancestor walk then short-circuits the more costly descendant
    // walk.
    return ascendente(auricular, procurado, profundidade, d) || descendenteDe(auricular, procurado, profundidade, d);
}

bool AscendenteNoDestino(const QString& auricular, qint32 proprietario, const QString& exploracao, qint32 parque,
                         const QString& sexo, qint16 profundidade)
{
    // No default sex here: an empty sex makes the ancestor walk return false at once.
    return ascendente(auricular, sexo, profundidade, destino(proprietario, exploracao, parque));
}

bool DescendenteNoDestino(const QString& auricular, qint32 proprietario, const QString& exploracao, qint32 parque,
                          const QString& sexo, qint16 profundidade)
{
    return descendenteDe(auricular, sexo, profundidade, destino(proprietario, exploracao, parque));
}

}  // namespace Mod_Data
