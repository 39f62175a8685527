/*
 * Builds a Familia for a centre animal: first the centre panel, then the fourteen ancestor slots
 * in Lugar order, each read through the already filled panel of its child, then up to MaximoFilhos
 * offspring. One Fichas cache serves the whole call and holds each register row and
 * ancestors-table record once; the offspring query also fills it with the rows it returns. Whether
 * a slot reads the register or the ancestors table follows the child panel's TipoAscendente, an
 * embryo transfer's donor or an insemination.
 */
#include "herd/genealogy/FamiliaArvore.h"

#include "core/DateText.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "platform/db/Statement.h"

#include <QHash>

namespace FamiliaArvore {

namespace {

struct Definicao {
    const char* nome;
    Lugar filho;
    bool mae;        // the dam slot of its child, else the sire slot
    bool soNome;     // the great-grandparents show the name alone
};

// The roster, in the order of Lugar.
constexpr std::array<Definicao, NumLugares> definicoes = {{
    {"Animal", Animal, false, false},
    {"Mae", Animal, true, false},
    {"Pai", Animal, false, false},
    {"MaeAvoF", Mae, true, false},
    {"MaeAvoM", Mae, false, false},
    {"PaiAvoF", Pai, true, false},
    {"PaiAvoM", Pai, false, false},
    {"MaeAFM", MaeAvoF, true, true},
    {"PaiAFM", MaeAvoF, false, true},
    {"MaeAMM", MaeAvoM, true, true},
    {"PaiAMM", MaeAvoM, false, true},
    {"MaeAFP", PaiAvoF, true, true},
    {"PaiAFP", PaiAvoF, false, true},
    {"MaeAMP", PaiAvoM, true, true},
    {"PaiAMP", PaiAvoM, false, true},
}};

// The third line of every panel read from the ancestors table, except the centre's embryo donor.
const QString ascendenteGen = QStringLiteral("(Ascendente Gen.)");

// The fields of an animal's row that the panels show or follow.
const QString camposAnimal = QStringLiteral("Sexo, DtNascimento, Nome, Exploracao, NumCasa, AuricularMae, "
                                            "AuricularPai, Inseminacao, Transferencia, Dadora");

// An animal's row, each field turned as its own lookup turns it; the
// defaults when no animal has the tag.
struct Registo {
    // When no row exists for the tag, every text stays empty and the date null. Inseminacao false
    // and transferencia 0 then send an unknown animal's parents to the register branch.
    QString sexo;
    QDate nascimento;
    QString nome;
    QString exploracao;
    QString numCasa;
    QString mae;
    QString pai;
    bool inseminacao = false;
    qint16 transferencia = 0;
    QString dadora;
};

// The fields of camposAnimal from column `primeira` on.
Registo registoDe(const db::Statement& st, int primeira)
{
    // Columns count from primeira, so one reader serves both the single-row query (from 0) and the
    // offspring query, whose column 0 is the tag (from 1).
    auto v = [&st, primeira](int i) { return st.value(primeira + i); };
    Registo r;
    r.sexo = Mod_Data::SexoDoValor(v(0));
    r.nascimento = Leitura::data(v(1));
    r.nome = Leitura::textoTestado(v(2));
    r.exploracao = Leitura::textoGuardado(v(3));
    r.numCasa = Leitura::textoTestado(v(4));
    r.mae = Leitura::textoTestado(v(5));
    r.pai = Leitura::textoTestado(v(6));
    r.inseminacao = Leitura::marca(v(7));
    r.transferencia = Leitura::integerPorTexto(v(8));
    r.dadora = Leitura::textoTestado(v(9));
    return r;
}

// Each row read once per tree, the offspring's in one query: a lookup per
// field and panel read some rows ten times, most of the tree's time.
class Fichas {
public:
    Registo animal(const QString& tag)
    {
        // A tag already read returns its cached row without a query, whether or not that row was
        // found.
        const auto lido = animais_.constFind(tag);
        if (lido != animais_.constEnd())
            return *lido;
        Registo r;
        // LIMIT 1 gives at most one row. A tag with no row leaves r at its defaults, and those
        // defaults are cached too.
        Consulta::cadaLinha(QStringLiteral("SELECT ") + camposAnimal
                                + QStringLiteral(" FROM Animais WHERE Auricular = ? LIMIT 1"),
                            {tag}, [&r](const db::Statement& st) {
                                r = registoDe(st, 0);
                                return false;
                            });
        animais_.insert(tag, r);
        return r;
    }

    Mod_Data::DadosAscendente ascendente(const QString& sia)
    {
        const auto lido = ascendentes_.constFind(sia);
        if (lido != ascendentes_.constEnd())
            return *lido;
        // A miss is read through Mod_Data::LerAscendente and stored, so each ancestor identifier
        // costs one read per tree.
        return *ascendentes_.insert(sia, Mod_Data::LerAscendente(sia));
    }

    // The first offspring in order of birth, by dam or by sire.
    QStringList filhos(const QString& progenitor, bool porPai)
    {
        // Example: for a sire the query filters on AuricularPai and takes at most 23 rows, oldest
        // birth first, with ties ordered by tag.
        const QString sql = QStringLiteral("SELECT Auricular, ") + camposAnimal
                            + QStringLiteral(" FROM Animais WHERE %1 = ? ORDER BY DtNascimento, Auricular LIMIT %2")
                                  .arg(porPai ? QStringLiteral("AuricularPai") : QStringLiteral("AuricularMae"))
                                  .arg(MaximoFilhos);
        QStringList tags;
        Consulta::cadaLinha(sql, {progenitor}, [this, &tags](const db::Statement& st) {
            const QString tag = st.value(0).toString();
            tags.append(tag);
            // Each returned row is cached under its tag, so the later filho() calls need no
            // further reads.
            animais_.insert(tag, registoDe(st, 1));
            return true;
        });
        return tags;
    }

private:
    QHash<QString, Registo> animais_;
    QHash<QString, Mod_Data::DadosAscendente> ascendentes_;
};

QString palavraSexo(const QString& sexo)
{
    // The test ignores case: "f" and "F" both give "Fêmea", and anything else gives an empty word.
    const QString s = sexo.toUpper();
    if (s == QLatin1String("F"))
        return QStringLiteral("Fêmea");
    if (s == QLatin1String("M"))
        return QStringLiteral("Macho");
    return QString();
}

QString entreParenteses(const QString& numCasa)
{
    // Example: "12" gives "[12]" and an empty number gives an empty text.
    return numCasa.isEmpty() ? QString() : '[' + numCasa + ']';
}

QString exploracaoECasa(const Registo& r)
{
    // The space is added even when the house number is empty, which leaves a trailing space.
    return r.exploracao + ' ' + entreParenteses(r.numCasa);
}

void textosRegisto(Painel& p, bool soNome, Fichas& fichas)
{
    const Registo r = fichas.animal(p.Auricular);
    // TipoAscendente 0 marks the slot as read from the register, so the slots read through it also
    // start from the register.
    p.TipoAscendente = 0;
    if (soNome) {
        // A name-only great-grandparent fills Parametro1 alone; Sexo and the other lines stay
        // empty.
        p.Parametro1 = r.nome;
        return;
    }
    p.Sexo = r.sexo;
    p.Parametro1 = DateText::shortDate(r.nascimento);
    p.Parametro2 = r.nome;
    p.Parametro3 = exploracaoECasa(r);
}

void textosAscendente(Painel& p, bool soNome, const QString& terceira, Fichas& fichas)
{
    const Mod_Data::DadosAscendente r = fichas.ascendente(p.Auricular);
    // TipoAscendente 1 makes every slot read through this panel come from the ancestors table as
    // well.
    p.TipoAscendente = 1;
    if (soNome) {
        p.Parametro1 = r.Nome;
        return;
    }
    p.Sexo = r.Sexo;
    p.Parametro1 = DateText::shortDate(r.DtNascimento);
    p.Parametro2 = r.Nome;
    p.Parametro3 = terceira;
}

// One parent slot read through its child panel.
Painel progenitor(const Definicao& d, const Painel& filho, Fichas& fichas)
{
    Painel p;
    // The narrow vertical panels are exactly the name-only great-grandparent slots.
    p.Parentesco = d.mae ? QStringLiteral("[Mãe]") : QStringLiteral("[Pai]");
    p.Vertical = d.soNome;
    // A child read from the ancestors table takes the dam's or sire's identifier, by slot, from
    // its own record there.
    if (filho.TipoAscendente != 0) {
        const Mod_Data::DadosAscendente r1 = fichas.ascendente(filho.Auricular);
        p.Auricular = d.mae ? r1.Mae : r1.Pai;
        textosAscendente(p, d.soNome, ascendenteGen, fichas);
        return p;
    }
    const Registo c = fichas.animal(filho.Auricular);
    // An embryo-transfer child (transferencia 1) shows its donor in the dam slot, read from the
    // ancestors table, not its register dam.
    if (d.mae && c.transferencia == 1) {
        p.Auricular = c.dadora;
        // The centre's own donor says what she is.
        textosAscendente(p, d.soNome, d.filho == Animal ? QStringLiteral("(Dadora Emb.)") : ascendenteGen, fichas);
    } else if (d.mae) {
        p.Auricular = c.mae;
        textosRegisto(p, d.soNome, fichas);
    } else {
        p.Auricular = c.pai;
        // An inseminated child's sire is read from the ancestors table; any other sire comes from
        // the register.
        if (c.inseminacao)
            textosAscendente(p, d.soNome, ascendenteGen, fichas);
        else
            textosRegisto(p, d.soNome, fichas);
    }
    return p;
}

Painel centro(const QString& animalBase, Fichas& fichas)
{
    const Registo r = fichas.animal(animalBase);
    Painel p;
    p.Auricular = animalBase;
    p.Parentesco = QStringLiteral("[Animal]");
    p.Sexo = r.sexo;
    // The centre's first line is the date followed by the sex word in brackets, for example "
    // [Fêmea]" after the date.
    p.Parametro1 = DateText::shortDate(r.nascimento) + QStringLiteral(" [") + palavraSexo(p.Sexo) + ']';
    p.Parametro2 = r.nome;
    p.Parametro3 = exploracaoECasa(r);
    return p;
}

QStringList tagsDosFilhos(const QString& animalBase, Fichas& fichas)
{
    // A blank tag is no parent of anything, though many animals have no
    // dam recorded.
    if (animalBase.trimmed().isEmpty())
        return {};
    // The centre is searched as a sire when its sex is exactly "M", and otherwise as a dam. This
    // test, unlike palavraSexo, is case-sensitive.
    return fichas.filhos(animalBase, fichas.animal(animalBase).sexo == QLatin1String("M"));
}

Painel filho(const QString& tag, bool curto, Fichas& fichas)
{
    const Registo r = fichas.animal(tag);
    Painel p;
    p.Auricular = tag;
    p.Parentesco = QStringLiteral("[Filho]");
    p.Sexo = r.sexo;
    p.Vertical = curto;
    // The short form writes the two lower lines empty, so that a panel
    // never keeps an earlier centre's offspring.
    if (curto) {
        // To fit the narrow panel, the short form keeps the raw sex letter in brackets instead of
        // the word.
        p.Parametro1 = DateText::shortDate(r.nascimento) + QStringLiteral(" [") + p.Sexo + ']';
        return p;
    }
    p.Parametro1 = DateText::shortDate(r.nascimento) + QStringLiteral(" [") + palavraSexo(p.Sexo) + ']';
    p.Parametro2 = r.nome;
    p.Parametro3 = exploracaoECasa(r);
    return p;
}

}  // namespace

// Indexes the roster directly, so lugar must lie in 0..NumLugares-1; the centre's entry names
// itself as its child.
Lugar Filho(Lugar lugar)
{
    return definicoes[lugar].filho;
}

const char* Nome(Lugar lugar)
{
    return definicoes[lugar].nome;
}

QString TextoNumCasa(const QString& auricular)
{
    return entreParenteses(Mod_Data::NumCasaDoAnimal(auricular));
}

Familia Ler(const QString& animalBase)
{
    // The cache lives for one call only, so each later call reads the database afresh.
    Fichas fichas;
    Familia f;
    f.ascendencia[Animal] = centro(animalBase, fichas);
    // Filling the slots in rising Lugar order works because every slot's child has a smaller index
    // and is already filled: MaeAFM reads through MaeAvoF, which reads through Mae.
    for (int i = Mae; i < NumLugares; ++i) {
        const Definicao& d = definicoes[i];
        f.ascendencia[i] = progenitor(d, f.ascendencia[d.filho], fichas);
    }
    const QStringList tags = tagsDosFilhos(animalBase, fichas);
    // Example: 6 or more offspring all get the short narrow form, while 5 get the full texts.
    const bool curto = tags.size() >= FilhosEstreitos;
    for (const QString& tag : tags)
        f.filhos.append(filho(tag, curto, fichas));
    return f;
}

}  // namespace FamiliaArvore
