#pragma once
// The workstation's saved query of the occurrence listing: the criteria
// ticked in the dialog turned into its condition, and the code at the end
// of a listing cell ("Morte [4]"). A view takes no parameters, so each
// value enters it as a literal written here: numbers printed again, text
// with its apostrophes doubled, dates as stored (ISO).

#include <QDate>
#include <QString>

#include <optional>

namespace ConsultaOcorrencias {

struct Criterios {
    std::optional<qint32> ocorrencia;
    std::optional<std::pair<QDate, QDate>> datas;
    std::optional<QChar> sexo;  // 'F' or 'M'
    std::optional<qint32> proprietario;
    std::optional<QString> exploracao;  // only with an owner
};

// The terms of the ticked criteria joined by " and "; empty for none.
QString Condicao(const Criterios& c);
// The query's statement: every occurrence field and the animal's sex.
QString Instrucao(const Criterios& c);
// "_TMP_Q_ListaOcorre_" and this computer's name.
QString NomeConsulta();
// Drops a query of that name and creates it anew; db::Error passes.
QString CriarConsulta(const Criterios& c);

// The whole number between the last "[" and the closing "]"; 0 when there
// is none or it is not a number.
qint32 ExtrairCodigo(const QString& texto);

}  // namespace ConsultaOcorrencias
