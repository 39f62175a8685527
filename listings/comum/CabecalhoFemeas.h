#pragma once
// The heading the calving map and the female listing share: the owner
// (number, name, tax number), the holding (mark, designation, production
// place) and the birth dates the females were chosen by.

#include <QDate>
#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace CabecalhoFemeas {

struct Caixas {
    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* PropContribuinte;
    QLineEdit* ExpMarca;
    QLineEdit* ExpDesignacao;
    QLineEdit* ExpLocProducao;
    QLineEdit* DtInf;
    QLineEdit* DtSup;
};

// The boxes and their labels in rows 0 to 2 of the grid; a window adds
// its own rows under them.
Caixas Criar(QWidget* pai, QGridLayout* g);
void Mostrar(const Caixas& c, qint32 proprietario, const QString& exploracao, const QDate& dtInf,
             const QDate& dtSup);

}  // namespace CabecalhoFemeas
