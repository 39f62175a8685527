#pragma once
// Opens the register book of one owner's holding in a new fLivro1 and
// returns when the user has closed it.
//
//   clsLivrosVer livro;
//   livro.Proprietario = 12;
//   livro.Exploracao = "PT01";
//   livro.Executar(this);

#include <QString>

class QWidget;

class clsLivrosVer {
public:
    qint32 Proprietario = 0;
    QString Exploracao;

    void Executar(QWidget* dono = nullptr);
};
