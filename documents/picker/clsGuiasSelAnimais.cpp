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
        if (!marcados.isEmpty())
            emit MarcouAnimais(marcados);
        janela.accept();
    });
    janela.exec();
}
