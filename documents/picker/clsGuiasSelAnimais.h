#pragma once
// Lets a document window take animals of one holding from a list: set the
// four values, connect MarcouAnimais, call Executar. The picker is shown
// modally; when the user confirms, MarcouAnimais carries the marked ear
// tags (trimmed, never empty, in the grid's order) while the picker is
// still on screen, and the picker closes after the handler returns. Leaving
// with "Sair" or the close box raises nothing. Nothing is written.
//
//   clsGuiasSelAnimais cSel;
//   cSel.Proprietario = 12; cSel.Exploracao = "ABC1"; cSel.Parque = 0; cSel.MaximoMarcas = 24 - n;
//   connect(&cSel, &clsGuiasSelAnimais::MarcouAnimais, this, &fSaida253::cSel_MarcouAnimais);
//   cSel.Executar(this);

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

class clsGuiasSelAnimais : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    qint32 Proprietario = 0;
    QString Exploracao;
    // The pen to start with; 0 lists every pen.
    qint32 Parque = 0;
    // The most animals a confirmation may carry.
    qint32 MaximoMarcas = 0;

    // Returns when the picker has closed.
    void Executar(QWidget* dono = nullptr);

    // The picker run once for its answer: the marked tags, or none.
    static QStringList Marcar(QWidget* dono, qint32 proprietario, const QString& exploracao, qint32 parque,
                              qint32 maximo);

signals:
    void MarcouAnimais(const QStringList& Marcados);
};
