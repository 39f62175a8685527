/*
 * Sets up the generic code-table list for TbAscendentes by filling a Descricao with the window's
 * name, the caption, the table and query, and the columns. The base class drives the grid and
 * calls NovoDialogo for the edit window and OrdemDoCampo when a header is clicked.
 */
#include "herd/ancestors/fTbAscendentes.h"

#include "core/DateText.h"
#include "herd/ancestors/fTbAscendentes1.h"

#include <QDate>

namespace {

fTbLista::Descricao descricaoAscendentes()
{
    // Only the first ten characters, the ISO yyyy-MM-dd part, are parsed, so any time part is
    // dropped.
    const auto data = [](const QVariant& v) {
        return DateText::shortDate(QDate::fromString(v.toString().left(10), Qt::ISODate));
    };
    fTbLista::Descricao d{"fTbAscendentes",
                          "Tabela de Ascendentes Genealógicos",
                          "TbAscendentes",
                          "Animais_Ascendentes",
                          {{"S.I.A.", "SIA"},
                           {"Nome", "Nome"},
                           {"Sexo", "Sexo"},
                           {"Num.Casa", "NumCasa"},
                           {"Origem", "Origem"},
                           {"Dt.Nascimento", "DtNascimento", {}, data},
                           {"Criador", "Criador"},
                           {"Observações", "Obs"}}};
    d.alturaMinima = 2265;
    d.espacoBotoes = 850;
    // The starting order and its caption are the pair OrdemDoCampo always returns, so every read
    // goes by SIA.
    d.campoInicial = "SIA";
    d.legendaInicial = "S.I.A.";
    return d;
}

}  // namespace

fTbAscendentes::fTbAscendentes(QWidget* parent) : fTbLista(descricaoAscendentes(), parent) {}

std::unique_ptr<fTbDialogoBase> fTbAscendentes::NovoDialogo()
{
    return std::make_unique<fTbAscendentes1>(this);
}

std::pair<QString, QString> fTbAscendentes::OrdemDoCampo(const QString&) const
{
    // A header click reads the table again, still by identifier.
    return {descricao().campoInicial, descricao().legendaInicial};
}
