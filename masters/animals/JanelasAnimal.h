#pragma once
// The windows the animal card opens, one opener each. Those that other
// parts of the program have not built yet tell the user so; the pens' card
// opens for real.

#include <QDate>
#include <QString>

class QWidget;

namespace JanelasAnimal {

// The genealogy tree centred on the animal.
void AbrirArvore(const QString& animalBase, QWidget* dono);
// The offspring listing of the animal, as dam or as sire.
void ListarDescendencia(const QString& auricular, QWidget* dono);
// The initial-entry data of an animal entered without a document.
void AbrirDadosEntrada(const QString& auricular, QWidget* dono);
// The retention periods of the animal, without its "Consultar Animal".
void AbrirRetencoes(const QString& auricular, QWidget* dono);
// The animal's daily calculations and postings in that holding.
void AlterarProcessamento(qint32 proprietario, const QString& exploracao, const QString& auricular, QWidget* dono);
// The owner's and the holding's cards, silent when the record is missing.
void AbrirProprietario(qint32 proprietario, QWidget* dono);
void AbrirExploracao(qint32 proprietario, const QString& exploracao, QWidget* dono);
// The pen card over the holding's pens, on that pen.
void AbrirParque(qint32 proprietario, const QString& exploracao, qint32 parque, QWidget* dono);
// The editor of a guide of model 253, 255 or 376.
void EditarGuia(qint32 tipo, const QString& numero, QWidget* dono);

// An occurrence of the animal: a new one (the date and code proposed) or
// the one of that date and code. True when the user saved it.
struct Ocorrencia {
    bool ModoNovo = false;
    QString sAuricular;
    QDate sDtOcorrencia;
    qint32 nOcorrencia = 0;
    qint32 nProprietario = 0;
    QString sExploracao;
};
bool AbrirOcorrencia(const Ocorrencia& ocorrencia, QWidget* dono);

}  // namespace JanelasAnimal
