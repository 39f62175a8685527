#include "herd/genealogy/FamiliaArvore.h"

#include "core/DateText.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "platform/db/Statement.h"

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

const QString ascendenteGen = QStringLiteral("(Ascendente Gen.)");

QString palavraSexo(const QString& sexo)
{
    const QString s = sexo.toUpper();
    if (s == QLatin1String("F"))
        return QStringLiteral("Fêmea");
    if (s == QLatin1String("M"))
        return QStringLiteral("Macho");
    return QString();
}

QString data(const QString& auricular)
{
    return DateText::shortDate(Mod_Data::DtNascimentoDoAnimal(auricular));
}

QString exploracaoECasa(const QString& auricular)
{
    return Mod_Data::ExploracaoDoAnimal(auricular) + ' ' + TextoNumCasa(auricular);
}

void textosRegisto(Painel& p, bool soNome)
{
    p.TipoAscendente = 0;
    if (soNome) {
        p.Parametro1 = Mod_Data::NomeDoAnimal(p.Auricular);
        return;
    }
    p.Sexo = Mod_Data::SexoDoAnimal(p.Auricular);
    p.Parametro1 = data(p.Auricular);
    p.Parametro2 = Mod_Data::NomeDoAnimal(p.Auricular);
    p.Parametro3 = exploracaoECasa(p.Auricular);
}

void textosAscendente(Painel& p, bool soNome, const QString& terceira)
{
    const Mod_Data::DadosAscendente r = Mod_Data::LerAscendente(p.Auricular);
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
Painel progenitor(const Definicao& d, const Painel& filho)
{
    Painel p;
    p.Parentesco = d.mae ? QStringLiteral("[Mãe]") : QStringLiteral("[Pai]");
    p.Vertical = d.soNome;
    const QString& c = filho.Auricular;
    if (filho.TipoAscendente != 0) {
        const Mod_Data::DadosAscendente r1 = Mod_Data::LerAscendente(c);
        p.Auricular = d.mae ? r1.Mae : r1.Pai;
        textosAscendente(p, d.soNome, ascendenteGen);
    } else if (d.mae && Mod_Data::TransferenciaDoAnimal(c) == 1) {
        p.Auricular = Mod_Data::DadoraDoAnimal(c);
        // The centre's own donor says what she is.
        textosAscendente(p, d.soNome, d.filho == Animal ? QStringLiteral("(Dadora Emb.)") : ascendenteGen);
    } else if (d.mae) {
        p.Auricular = Mod_Data::AuricularDaMae(c);
        textosRegisto(p, d.soNome);
    } else {
        p.Auricular = Mod_Data::AuricularDoPai(c);
        if (Mod_Data::InseminacaoDoAnimal(c))
            textosAscendente(p, d.soNome, ascendenteGen);
        else
            textosRegisto(p, d.soNome);
    }
    return p;
}

Painel centro(const QString& animalBase)
{
    Painel p;
    p.Auricular = animalBase;
    p.Parentesco = QStringLiteral("[Animal]");
    p.Sexo = Mod_Data::SexoDoAnimal(animalBase);
    p.Parametro1 = data(animalBase) + QStringLiteral(" [") + palavraSexo(p.Sexo) + ']';
    p.Parametro2 = Mod_Data::NomeDoAnimal(animalBase);
    p.Parametro3 = exploracaoECasa(animalBase);
    return p;
}

QStringList tagsDosFilhos(const QString& animalBase)
{
    // A blank tag is no parent of anything, though many animals have no
    // dam recorded.
    if (animalBase.trimmed().isEmpty())
        return {};
    const bool macho = Mod_Data::SexoDoAnimal(animalBase) == QLatin1String("M");
    const QString sql = QStringLiteral("SELECT Auricular FROM Animais WHERE %1 = ? ORDER BY DtNascimento, Auricular"
                                       " LIMIT %2")
                            .arg(macho ? QStringLiteral("AuricularPai") : QStringLiteral("AuricularMae"))
                            .arg(MaximoFilhos);
    QStringList tags;
    Consulta::cadaLinha(sql, {animalBase}, [&tags](const db::Statement& st) {
        tags.append(st.value(0).toString());
        return true;
    });
    return tags;
}

Painel filho(const QString& tag, bool curto)
{
    Painel p;
    p.Auricular = tag;
    p.Parentesco = QStringLiteral("[Filho]");
    p.Sexo = Mod_Data::SexoDoAnimal(tag);
    p.Vertical = curto;
    // The short form writes the two lower lines empty, so that a panel
    // never keeps an earlier centre's offspring.
    if (curto) {
        p.Parametro1 = data(tag) + QStringLiteral(" [") + p.Sexo + ']';
        return p;
    }
    p.Parametro1 = data(tag) + QStringLiteral(" [") + palavraSexo(p.Sexo) + ']';
    p.Parametro2 = Mod_Data::NomeDoAnimal(tag);
    p.Parametro3 = exploracaoECasa(tag);
    return p;
}

}  // namespace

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
    const QString numCasa = Mod_Data::NumCasaDoAnimal(auricular);
    return numCasa.isEmpty() ? QString() : '[' + numCasa + ']';
}

Familia Ler(const QString& animalBase)
{
    Familia f;
    f.ascendencia[Animal] = centro(animalBase);
    for (int i = Mae; i < NumLugares; ++i) {
        const Definicao& d = definicoes[i];
        f.ascendencia[i] = progenitor(d, f.ascendencia[d.filho]);
    }
    const QStringList tags = tagsDosFilhos(animalBase);
    const bool curto = tags.size() >= FilhosEstreitos;
    for (const QString& tag : tags)
        f.filhos.append(filho(tag, curto));
    return f;
}

}  // namespace FamiliaArvore
