/*
 * Shows fLivro1 modally for the given owner and holding, then processes pending events before
 * returning.
 */
#include "book/window/clsLivrosVer.h"

#include "book/window/fLivro1.h"

#include <QApplication>

void clsLivrosVer::Executar(QWidget* dono)
{
    fLivro1 janela(dono);
    janela.nProprietario = Proprietario;
    janela.sExploracao = Exploracao;
    janela.exec();
    QApplication::processEvents();
}
