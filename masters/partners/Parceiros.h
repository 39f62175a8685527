#pragma once
// The four partner tables (clients, suppliers, transporters, slaughter-
// houses) as their record cards see them: one description per kind (table,
// key, captions, boxes in tab order, required boxes, search fields), and the
// rules of the save on the values the boxes hold, without widgets.

#include "masters/partners/GravacaoFicha.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Recordset;
}

namespace Parceiros {

enum class Tipo { Cliente, Fornecedor, Transportador, Matadouro };

// A box of a card: its control and field name, its label (empty: none, or
// the row's first label), its input limit; bold, right-aligned.
struct Caixa {
    QString nome;
    QString rotulo;
    int limite = 0;
    bool negrito = false;
    bool direita = false;
};

struct CampoBusca {
    QString legenda;
    QString campo;
    QString tipo;  // "N" number, "S" text
};

struct Descricao {
    Tipo tipo;
    QString tabela;
    QString chave;  // "Numero" or "Codigo"
    bool chaveTexto = false;
    bool temPais = false;
    QString comando;        // the menu command whose level rules the buttons
    QString janela;         // the card's window name: "fCliente"
    QString legenda;        // "Ficha de Cliente"
    QString jaExiste;       // "Já existe um Cliente com este Número..."
    QString botaoMovimentos;  // "bMovimentos" or "bHistorico"
    QString legendaMovimentos;
    QString janelaMovimentos;  // the analysis window the button opens
    // The boxes row by row, in tab order; "cbbPais" is the country list and
    // "Cpo" the postal code (with CpoInt in its place abroad).
    QList<QList<Caixa>> linhas;
    QStringList obrigatorios;  // checked after the key, in this order
    QStringList campos;        // written after the key, in this order
    QList<CampoBusca> busca;
};

const Descricao& descricao(Tipo tipo);

// What a card's boxes hold, as typed.
struct Ficha {
    QString chave;
    QHash<QString, QString> textos;  // by field name
    qint32 pais = 0;                 // the selected country, 0 with none
    qint32 cpo = 0;                  // the postal-code box's code
    QString cpoDesignacao;           // and the place it shows
    QString cpoInt;                  // the foreign postal code box
};

// The box of the first check that fails, in order: the key (a number above
// 0, or a text not blank), then the required boxes not blank; empty when
// every check holds.
QString CaixaEmFalta(const Descricao& d, const Ficha& f);

// The key as stored: the leading number, or the trimmed text.
QVariant Chave(const Descricao& d, const Ficha& f);

// "0000-000" of a 7-digit postal code.
QString CodigoPostal(qint32 cpo);
// What CpoInt shows when the postal code changes under Portugal: the code,
// two blanks and the place.
QString CpoIntAoMudar(qint32 cpo, const QString& designacao);

// The fields written, in order: texts trimmed (an empty box gives ""),
// Pais the selected country (0 with none), CPO whatever the country, and
// CPOInt the code, one blank and the place for Portugal or the foreign text
// as typed.
GravacaoFicha::Campos CamposAGravar(const Descricao& d, const Ficha& f);

qint32 ProximoNumero(const db::Database& DBase, const Descricao& d);
bool ExisteRegisto(const db::Database& DBase, const Descricao& d, const QVariant& chave);

// The save of a card whose checks hold (see GravacaoFicha::Gravar).
GravacaoFicha::Resultado GravarRegisto(db::Recordset& DN, const db::Database& DBase, const Descricao& d,
                                       const Ficha& f, const GravacaoFicha::Modo& modo);

// The card's recordset as its opener opens it: every record in key order.
db::Recordset AbrirTabela(const db::Database& DBase, const Descricao& d);

}  // namespace Parceiros
