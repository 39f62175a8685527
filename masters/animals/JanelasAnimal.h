#pragma once
// The windows the animal card opens, one opener each, reached through the
// table of openers: the program registers those that exist at start, and
// the others tell the user they are not available yet.

#include "ui/Abridores.h"

#include <QDate>
#include <QString>

class QWidget;

namespace JanelasAnimal {

// The genealogy tree centred on the animal.
inline const ui::Abridor<void(const QString& animalBase, QWidget* dono)> AbrirArvore{
    QStringLiteral("AbrirArvore"), QStringLiteral("Árvore Genealógica")};
// The offspring listing of the animal, as dam or as sire.
inline const ui::Abridor<void(const QString& auricular, QWidget* dono)> ListarDescendencia{
    QStringLiteral("ListarDescendencia"), QStringLiteral("Descendência")};
// The initial-entry data of an animal entered without a document.
inline const ui::Abridor<void(const QString& auricular, QWidget* dono)> AbrirDadosEntrada{
    QStringLiteral("AbrirDadosEntrada"), QStringLiteral("Dados de Entrada")};
// The retention periods of the animal, without its "Consultar Animal".
inline const ui::Abridor<void(const QString& auricular, QWidget* dono)> AbrirRetencoes{
    QStringLiteral("AbrirRetencoes"), QStringLiteral("Retenções do Animal")};
// The animal's daily calculations and postings in that holding.
inline const ui::Abridor<void(qint32 proprietario, const QString& exploracao, const QString& auricular, QWidget* dono)>
    AlterarProcessamento{QStringLiteral("AlterarProcessamento"), QStringLiteral("Processamentos")};
// The owner's and the holding's cards, silent when the record is missing.
inline const ui::Abridor<void(qint32 proprietario, QWidget* dono)> AbrirProprietario{
    QStringLiteral("AbrirProprietario"), QStringLiteral("Ficha de Proprietário")};
inline const ui::Abridor<void(qint32 proprietario, const QString& exploracao, QWidget* dono)> AbrirExploracao{
    QStringLiteral("AbrirExploracao"), QStringLiteral("Ficha de Exploração")};
// The pen card over the holding's pens, on that pen.
inline const ui::Abridor<void(qint32 proprietario, const QString& exploracao, qint32 parque, QWidget* dono)>
    AbrirParque{QStringLiteral("AbrirParque"), QStringLiteral("Ficha de Parque")};
// The editor of a guide of model 253, 255 or 376.
inline const ui::Abridor<void(qint32 tipo, const QString& numero, QWidget* dono)> EditarGuia{
    QStringLiteral("EditarGuia"), QStringLiteral("Editar a Guia")};

// An occurrence of the animal: a new one (the date and code proposed) or
// the one of that date and code. True when the user saved it. A new one
// is asked for with the caption "NOVA Ocorrência".
struct Ocorrencia {
    bool ModoNovo = false;
    QString sAuricular;
    QDate sDtOcorrencia;
    qint32 nOcorrencia = 0;
    qint32 nProprietario = 0;
    QString sExploracao;
};
inline const ui::Abridor<bool(const Ocorrencia& ocorrencia, QWidget* dono)> AbrirOcorrencia{
    QStringLiteral("AbrirOcorrencia"), QStringLiteral("Ocorrência")};

}  // namespace JanelasAnimal
