/*
 * Shows the window, processes events five times so it can paint, grabs it, and expects a non-null
 * picture. If HXR_SCREENSHOTS names a folder, the picture is saved there as a PNG.
 */
#include "tests/support/Fotografia.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

void guardarImagem(QWidget& janela, const QString& nome)
{
    janela.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QPixmap imagem = janela.grab();
    EXPECT_FALSE(imagem.isNull()) << nome.toStdString();
    const QString pasta = qEnvironmentVariable("HXR_SCREENSHOTS");
    if (!pasta.isEmpty())
        imagem.save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
}
