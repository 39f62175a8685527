/*
 * Runs the picker window modally with the four values copied into it, turning its Confirmou into
 * MarcouAnimais and closing it afterwards. Marcar wraps this to hand back the tags directly.
 */
#include "documents/picker/clsGuiasSelAnimais.h"

#include "documents/picker/fGuiasSelAnimais.h"

void clsGuiasSelAnimais::Executar(QWidget* dono)
{
    fGuiasSelAnimais janela(dono);
    janela.nProprietario = Proprietario;
    janela.sExploracao = Exploracao;
    janela.nParque = Parque;
    janela.nMarcacoes = MaximoMarcas;
    connect(&janela, &fGuiasSelAnimais::Confirmou, this, [this, &janela](const QStringList& marcados) {
        // An empty list raises nothing, yet the window still closes. Handlers run before accept,
        // while the window is still shown.
        if (!marcados.isEmpty())
            emit MarcouAnimais(marcados);
        janela.accept();
    });
    janela.exec();
}

QStringList clsGuiasSelAnimais::Marcar(QWidget* dono, qint32 proprietario, const QString& exploracao, qint32 parque,
                                       qint32 maximo)
{
    clsGuiasSelAnimais cSel;
    cSel.Proprietario = proprietario;
    cSel.Exploracao = exploracao;
    cSel.Parque = parque;
    cSel.MaximoMarcas = maximo;
    QStringList marcados;
    // The list stays empty unless MarcouAnimais fires before Executar returns.
    connect(&cSel, &clsGuiasSelAnimais::MarcouAnimais, [&marcados](const QStringList& m) { marcados = m; });
    cSel.Executar(dono);
    return marcados;
}
