#pragma once
// The pens of a holding as the pen card and list see them: numbers counted
// per holding, the checks, the feed price as the user types and sees it,
// and the save, without widgets.

#include "masters/partners/GravacaoFicha.h"

#include <QString>

namespace db {
class Recordset;
}

namespace Parques {

// What the pen card's boxes hold, as typed.
struct Ficha {
    qint32 proprietario = 0;
    QString exploracao;
    QString numero;
    QString telefone;
    QString designacao;
    QString localizacao;
    QString responsavel;
    QString obs;
    QString precoRacao;
};

// "Numero" when the number is not above 0, "Designacao" when the name is
// blank; empty when both hold.
QString CaixaEmFalta(const Ficha& f);

// The feed price as typed: a number in the user's locale, anything else 0.
double LerPreco(const QString& texto);
// "0.00" in the user's locale.
QString MostrarPreco(double preco);
// The plain number for editing (only the decimals it needs), "0" for text
// that is no number.
QString PrecoParaEditar(const QString& texto);

// Owner, holding, number, the trimmed texts and the price, in this order.
GravacaoFicha::Campos CamposAGravar(const Ficha& f);

qint32 ProximoNumero(const db::Database& DBase, qint32 proprietario, const QString& exploracao);

GravacaoFicha::Resultado GravarRegisto(db::Recordset& DN, const db::Database& DBase, const Ficha& f,
                                       const GravacaoFicha::Modo& modo);

// What keeps a pen from being deleted, as the card and the list tell it: an
// animal record that names it. db::Error passes.
std::optional<GravacaoFicha::Aviso> ImpedimentoEliminar(qint32 proprietario, const QString& exploracao,
                                                        qint32 numero);

// Every pen of the holding, by number, editable.
db::Recordset AbrirParques(const db::Database& DBase, qint32 proprietario, const QString& exploracao);

}  // namespace Parques
