#include "documents/picker/LeituraAnimais.h"

#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Producao.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace {

QString texto(const db::Statement& consulta, int coluna)
{
    return coluna < 0 || consulta.isNull(coluna) ? QString() : consulta.value(coluna).toString();
}

// Older data files lack some fields of Animais (Sigla, Chip): their cells
// stay empty.
int colunaDe(const db::Statement& consulta, const QString& nome)
{
    for (int c = 0; c < consulta.columnCount(); ++c)
        if (consulta.columnName(c).compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

}  // namespace

LeituraAnimais::LeituraAnimais(qint32 proprietario, const QString& exploracao, qint32 parque,
                               const QString& mascara)
    : proprietario_(proprietario), exploracao_(exploracao)
{
    // The book line is sought by the ear tag's index: without the unary +
    // the engine walks the holding's whole book for every animal.
    QString sql = QStringLiteral(
        "SELECT Animais.*, TbRacas.Designacao AS Raca1, Parques.Designacao AS Parque1, "
        "(SELECT Max(Livros.Linha) FROM Livros WHERE +Livros.Proprietario = ?1 AND +Livros.Exploracao = ?2 "
        "AND Livros.Auricular = Animais.Auricular) AS Ultimo "
        "FROM ((Animais LEFT JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo) "
        "LEFT JOIN TbRacas ON Animais.Raca = TbRacas.Codigo) "
        "LEFT JOIN Parques ON Animais.Parque = Parques.Numero AND Animais.Exploracao = Parques.Exploracao "
        "AND Animais.Proprietario = Parques.Proprietario "
        "WHERE Animais.Proprietario = ?1 AND Animais.Exploracao = ?2 AND TbSituacoes.Valido = 1");
    QVariantList valores{proprietario, exploracao};
    if (parque != 0) {
        sql += QStringLiteral(" AND Animais.Parque = ?3");
        valores.append(parque);
    }
    if (ComMascara(mascara)) {
        sql += QStringLiteral(" AND Animais.Auricular LIKE ?%1 ESCAPE '\\'").arg(valores.size() + 1);
        valores.append(PadraoLike(mascara));
    }
    db::Statement consulta(Arranque::DBase().connection(), sql);
    consulta.bindAll(valores);
    const int auricular = colunaDe(consulta, QStringLiteral("Auricular"));
    const int ultimo = colunaDe(consulta, QStringLiteral("Ultimo"));
    const int numCasa = colunaDe(consulta, QStringLiteral("NumCasa"));
    const int sexo = colunaDe(consulta, QStringLiteral("Sexo"));
    const int nascimento = colunaDe(consulta, QStringLiteral("DtNascimento"));
    const int raca = colunaDe(consulta, QStringLiteral("Raca1"));
    const int sigla = colunaDe(consulta, QStringLiteral("Sigla"));
    const int chip = colunaDe(consulta, QStringLiteral("Chip"));
    const int nomeParque = colunaDe(consulta, QStringLiteral("Parque1"));
    while (consulta.step()) {
        registos_.push_back({texto(consulta, auricular), consulta.value(ultimo).toInt(), texto(consulta, numCasa),
                             Sexo(consulta.value(sexo)), consulta.value(nascimento), texto(consulta, raca),
                             texto(consulta, sigla), texto(consulta, chip), texto(consulta, nomeParque)});
    }
}

AnimalSeleccao LeituraAnimais::Seguinte()
{
    const Registo& r = registos_.at(static_cast<size_t>(lidos_));
    AnimalSeleccao a;
    a.Auricular = r.auricular;
    a.NumLinha = r.numLinha;
    a.NumCasa = r.numCasa;
    a.Sexo = r.sexo;
    a.DtNascimento = db::textToDateTime(r.dtNascimento.toString()).date();
    a.Idade = a.DtNascimento.isValid() ? Mod_Data::TempoDecorrido(a.DtNascimento, QStringLiteral("m")) : 0;
    a.Raca = r.raca;
    a.Sigla = r.sigla;
    a.Chip = r.chip;
    a.Parque = r.parque;
    a.Peso = Mod_Data::PesoEstimadoDoAnimal(a.Auricular, proprietario_, exploracao_);
    ++lidos_;
    return a;
}

bool LeituraAnimais::ComMascara(const QString& mascara)
{
    return !mascara.isEmpty() && mascara != QStringLiteral("*");
}

QString LeituraAnimais::PadraoLike(const QString& mascara)
{
    QString padrao;
    padrao.reserve(mascara.size() + 4);
    for (const QChar c : mascara) {
        if (c == u'*')
            padrao += u'%';
        else if (c == u'?')
            padrao += u'_';
        else {
            if (c == u'%' || c == u'_' || c == u'\\')
                padrao += u'\\';
            padrao += c;
        }
    }
    return padrao;
}

QString LeituraAnimais::Sexo(const QVariant& sexo)
{
    return sexo.toString().toUpper() == QStringLiteral("F") ? QStringLiteral("Fêmea") : QStringLiteral("Macho");
}
