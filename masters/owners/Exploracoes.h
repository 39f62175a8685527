#pragma once
// The holdings as their record card keeps them, without widgets: the number
// boxes as typed and shown, the checks of a save, the save (existence test,
// book-parameter log and write in one write transaction), the delete guards
// and the card's twelve search fields.

#include "masters/owners/AlteracoesLivro.h"
#include "masters/partners/GravacaoFicha.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace Crivex1 {
struct FilterField;
}

namespace db {
class Recordset;
}

namespace Exploracoes {

// What the holding card's boxes hold. Dates are invalid when their box is
// unticked; list choices are the codes they carry, 0 for none.
struct Ficha {
    qint32 proprietario = 0;
    QString marca;  // as typed
    qint32 tipoProducao = 0;
    QString custo;
    QString designacao;
    QString morada;
    QString localidade;
    qint32 codPostal = 0;
    qint32 distrito = 0;
    qint32 concelho = 0;
    qint32 freguesia = 0;
    QString locProducao;
    QDate inicio;
    QString mod256;
    QString livroNumero;
    QString livroAnexo;
    QDate livroDtAbertura;
    QString livroAutorizacao;
    qint32 livroDRA = 0;
    QString livroEmissor;
    QString livroObs;
    QString obs;
    QString area;
};

// The mark as stored: blanks off both ends, upper case.
QString MarcaAGravar(const QString& marca);

enum class Falta { Nada, Proprietario, Marca };
Falta CampoEmFalta(const Ficha& f);

// The cost as saved: a number in the user's locale, anything else 0.
double LerCusto(const QString& texto);
// The area as saved: a number in the user's locale, else the number it
// begins with ("12abc" is 12), 0 without one.
double LerArea(const QString& texto);
// The cost and the area as shown when their box is left ("0.00", "0.000"
// in the user's locale), both from the number the text begins with.
QString MostrarCusto(const QString& texto);
QString MostrarArea(const QString& texto);
QString FormatarCusto(double custo);
QString FormatarArea(double area);
// The plain number to edit when a box gets the focus; the cost gives "0"
// for text that is not a number.
QString CustoParaEditar(const QString& texto);
QString AreaParaEditar(const QString& texto);

// The fields written, in their order.
GravacaoFicha::Campos CamposAGravar(const Ficha& f);
AlteracoesLivro::Novos ParametrosLivro(const Ficha& f);

bool ExploracaoExiste(const db::Database& DBase, qint32 proprietario, const QString& exploracao);

// Adds or changes DN's current record (see GravacaoFicha::Gravar). A change
// first logs the book parameters it alters against their stored values, in
// the same write transaction as the existence test and the write, so a
// failed write leaves no log row and no change goes unlogged.
GravacaoFicha::Resultado GravarRegisto(db::Recordset& DN, const db::Database& DBase, const Ficha& f,
                                       const GravacaoFicha::Modo& modo, const QString& utilizador,
                                       const QDateTime& momento);

// What keeps a holding from being deleted, as the card tells it: its animals
// (any situation) first, then its pens.
std::optional<GravacaoFicha::Aviso> ImpedimentoEliminar(qint32 proprietario, const QString& exploracao);

// The owner's holdings by mark, editable.
db::Recordset AbrirExploracoes(const db::Database& DBase, qint32 proprietario);

// The twelve fields the card searches on, with the value lists of the
// production types and the territory.
QList<Crivex1::FilterField> CamposBusca(const db::Database& DBase);

}  // namespace Exploracoes
