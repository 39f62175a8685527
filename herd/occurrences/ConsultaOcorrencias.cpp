/*
 * Turns the dialog's Criterios into SQL text and saves it as a view named after this computer,
 * dropping any earlier one first. Condicao builds the terms, and Instrucao adds the SELECT with
 * its optional WHERE. CriarConsulta replaces the view. ExtrairCodigo reads the numeric code back
 * from a listing cell.
 */
#include "herd/occurrences/ConsultaOcorrencias.h"

#include "core/Mod_DataGeral.h"
#include "core/Mod_Geral_Texto.h"
#include "core/Partilhados.h"
#include "core/ProgramState.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

#include <QStringList>

namespace ConsultaOcorrencias {

namespace {

QString texto(const QString& valor)
{
    // Doubled apostrophes keep the literal closed: O'Neil becomes 'O''Neil'.
    return '\'' + Mod_Geral::DuplicarPlicas(valor) + '\'';
}

QString data(const QDate& dia)
{
    return texto(db::dateToText(dia));
}

}  // namespace

QString Condicao(const Criterios& c)
{
    QStringList termos;
    if (c.ocorrencia)
        termos << "(AnimaisOcorrencias.Ocorrencia=" + QString::number(*c.ocorrencia) + ")";
    if (c.datas)
        termos << "(AnimaisOcorrencias.DtOcorrencia BETWEEN " + data(c.datas->first) + " AND "
                      + data(c.datas->second) + ")";
    if (c.sexo)
        termos << "(Animais.Sexo=" + texto(QString(c.sexo->toUpper())) + ")";
    // The holding is used only together with an owner; a holding alone adds no term.
    if (c.proprietario) {
        termos << "(AnimaisOcorrencias.Proprietario=" + QString::number(*c.proprietario) + ")";
        if (c.exploracao)
            termos << "(AnimaisOcorrencias.Exploracao=" + texto(*c.exploracao) + ")";
    }
    // An empty list joins to an empty string, and Instrucao then leaves out the WHERE.
    return termos.join(QStringLiteral(" and "));
}

QString Instrucao(const Criterios& c)
{
    QString sql = QStringLiteral(
        "SELECT AnimaisOcorrencias.*, Animais.Sexo "
        "FROM AnimaisOcorrencias LEFT JOIN Animais ON AnimaisOcorrencias.Auricular = Animais.Auricular");
    const QString condicao = Condicao(c);
    if (!condicao.isEmpty())
        sql += " WHERE (" + condicao + ")";
    return sql;
}

QString NomeConsulta()
{
    return "_TMP_Q_ListaOcorre_" + Mod_Geral::NomeComputador();
}

QString CriarConsulta(const Criterios& c)
{
    const QString nome = NomeConsulta();
    // The old view is dropped first, so each call leaves only the view for the current criteria.
    Mod_DataGeral::EliminarConsulta(Arranque::DBase(), nome);
    db::createView(Arranque::DBase(), nome, Instrucao(c));
    return nome;
}

qint32 ExtrairCodigo(const QString& texto)
{
    const qsizetype abre = texto.lastIndexOf(u'[');
    if (abre < 0)
        return 0;
    bool numero = false;
    // This takes the characters between "[" and the last character. For "Morte [4]", abre is 6 and
    // the size is 9, so one character, "4", is read. The last character is dropped whether or not
    // it is "]".
    const qint32 codigo = texto.mid(abre + 1, texto.size() - abre - 2).trimmed().toInt(&numero);
    return numero ? codigo : 0;
}

}  // namespace ConsultaOcorrencias
