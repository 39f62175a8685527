/*
 * Binds the list window to TbTouros with seven columns under the rights of
 * Animais_TourosInseminacao, opening in SIA order. Birth dates are shown through DateText::dashed
 * after the first ten characters are read as an ISO date. OrdemDoCampo maps a clicked header to
 * that column's own field.
 */
#include "masters/reference/fTbTouros.h"

#include "core/DateText.h"
#include "masters/reference/fTbTouros1.h"

#include <QDate>

namespace {

fTbLista::Descricao descricaoTouros()
{
    const auto data = [](const QVariant& v) {
        // Only the first ten characters are parsed, so a value with a time part keeps just its
        // date; a null or unreadable value gives an invalid QDate.
        const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        return DateText::dashed(d);
    };
    fTbLista::Descricao d{"fTbTouros",
                          "Tabela de Touros de Inseminação",
                          "TbTouros",
                          "Animais_TourosInseminacao",
                          {{"S.I.A.", "SIA"},
                           {"Nome", "Nome"},
                           {"Nº Casa", "NumCasa"},
                           {"Origem", "Origem"},
                           {"Data Nasc.", "DtNascimento", {}, data},
                           {"Criador", "Criador"},
                           {"Observações", "Obs"}}};
    // Both the opening order and its caption move from Codigo to SIA, since this table has no
    // Codigo column.
    d.campoInicial = "SIA";
    d.legendaInicial = "S.I.A.";
    return d;
}

}  // namespace

fTbTouros::fTbTouros(QWidget* parent) : fTbLista(descricaoTouros(), parent) {}

std::unique_ptr<fTbDialogoBase> fTbTouros::NovoDialogo()
{
    return std::make_unique<fTbTouros1>(this);
}

std::pair<QString, QString> fTbTouros::OrdemDoCampo(const QString& campo) const
{
    // The first column whose field matches gives both the order and its caption; any other field
    // falls back to the opening SIA order.
    for (const ColunaLista& coluna : descricao().colunas) {
        if (coluna.campo == campo)
            return {campo, coluna.titulo};
    }
    return {descricao().campoInicial, descricao().legendaInicial};
}
