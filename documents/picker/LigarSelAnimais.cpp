/*
 * Registers with JanelasPorLigar an opener that runs clsGuiasSelAnimais modally over the active
 * window, with the given owner, holding, pen and limit. The opener returns the tags that were
 * confirmed, or an empty list when the user leaves without confirming.
 */
#include "documents/picker/LigarSelAnimais.h"

#include "documents/picker/clsGuiasSelAnimais.h"
#include "masters/partners/JanelasPorLigar.h"

#include <QApplication>

namespace LigarSelAnimais {

namespace {

QStringList abrir(qint32 proprietario, const QString& exploracao, qint32 parque, qint32 maximo)
{
    clsGuiasSelAnimais cSel;
    cSel.Proprietario = proprietario;
    cSel.Exploracao = exploracao;
    cSel.Parque = parque;
    cSel.MaximoMarcas = maximo;
    QStringList marcados;
    QObject::connect(&cSel, &clsGuiasSelAnimais::MarcouAnimais,
                     [&marcados](const QStringList& tags) { marcados = tags; });
    cSel.Executar(QApplication::activeWindow());
    return marcados;
}

}  // namespace

void Ligar()
{
    JanelasPorLigar::DefinirSelAnimais(abrir);
}

}  // namespace LigarSelAnimais
