#include "documents/picker/LeituraAnimais.h"

#include "core/ProgramState.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "platform/db/Database.h"
#include "platform/db/LikePrefix.h"
#include "platform/db/Statement.h"

#include <QHash>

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
{
    // The book line is sought by the ear tag's index: without the unary +
    // the engine walks the holding's whole book for every animal. The
    // estimated weight is the entry weight plus the gain the calculations
    // kept for the animal in this holding, read with the rest, not with two
    // lookups per row.
    QString sql = QStringLiteral(
        "SELECT Animais.*, TbRacas.Designacao AS Raca1, Parques.Designacao AS Parque1, "
        "(SELECT Max(Livros.Linha) FROM Livros WHERE +Livros.Proprietario = ?1 AND +Livros.Exploracao = ?2 "
        "AND Livros.Auricular = Animais.Auricular) AS Ultimo, AnimaisAcumAuto.PesoEstimado AS Ganho1 "
        "FROM (((Animais LEFT JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo) "
        "LEFT JOIN TbRacas ON Animais.Raca = TbRacas.Codigo) "
        "LEFT JOIN Parques ON Animais.Parque = Parques.Numero AND Animais.Exploracao = Parques.Exploracao "
        "AND Animais.Proprietario = Parques.Proprietario) "
        "LEFT JOIN AnimaisAcumAuto ON AnimaisAcumAuto.Auricular = Animais.Auricular "
        "AND AnimaisAcumAuto.Proprietario = ?1 AND AnimaisAcumAuto.Exploracao = ?2 "
        "WHERE Animais.Proprietario = ?1 AND Animais.Exploracao = ?2 AND TbSituacoes.Valido = 1");
    QVariantList valores{proprietario, exploracao};
    if (parque != 0) {
        sql += QStringLiteral(" AND Animais.Parque = ?3");
        valores.append(parque);
    }
    if (ComMascara(mascara)) {
        // Each "?" takes the number after the highest one so far.
        const db::LikeCondition like = db::likeCondition(QStringLiteral("Animais.Auricular"), db::likePattern(mascara));
        sql += QStringLiteral(" AND ") + like.sql;
        valores.append(like.values);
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
    const int pesoEntrada = colunaDe(consulta, QStringLiteral("PesoEntrada"));
    const int ganho = colunaDe(consulta, QStringLiteral("Ganho1"));
    // Breeds and pens repeat from row to row: each row shares its text
    // instead of keeping a copy (a long list then costs far less memory).
    QHash<QString, QString> racas;
    QHash<QString, QString> parques;
    const auto partilhado = [](QHash<QString, QString>& vistos, const QString& t) {
        const auto visto = vistos.constFind(t);
        return visto != vistos.cend() ? *visto : *vistos.insert(t, t);
    };
    const QDate hoje = Relogio::Hoje();
    while (consulta.step()) {
        AnimalSeleccao& a = animais_.emplace_back();
        a.Auricular = texto(consulta, auricular);
        a.NumLinha = consulta.value(ultimo).toInt();
        a.NumCasa = texto(consulta, numCasa);
        a.Sexo = Sexo(consulta.value(sexo));
        a.DtNascimento = db::textToDate(texto(consulta, nascimento));
        a.Idade = a.DtNascimento.isValid() ? Mod_Data::TempoDecorrido(a.DtNascimento, QStringLiteral("m"), hoje) : 0;
        a.Raca = partilhado(racas, texto(consulta, raca));
        a.Sigla = texto(consulta, sigla);
        a.Chip = texto(consulta, chip);
        a.Parque = partilhado(parques, texto(consulta, nomeParque));
        a.Peso = Leitura::medida(consulta.value(pesoEntrada)) + Leitura::medida(consulta.value(ganho));
    }
}

const AnimalSeleccao& LeituraAnimais::Seguinte()
{
    return animais_.at(static_cast<size_t>(lidos_++));
}

std::vector<AnimalSeleccao> LeituraAnimais::Tomar()
{
    std::vector<AnimalSeleccao> todos;
    todos.swap(animais_);
    lidos_ = 0;
    return todos;
}

bool LeituraAnimais::ComMascara(const QString& mascara)
{
    return !mascara.isEmpty() && mascara != QStringLiteral("*");
}

QString LeituraAnimais::Sexo(const QVariant& sexo)
{
    return sexo.toString().toUpper() == QStringLiteral("F") ? QStringLiteral("Fêmea") : QStringLiteral("Macho");
}
