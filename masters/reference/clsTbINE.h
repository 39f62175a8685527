#pragma once
// The territorial division picker: shows fTbINE on a place, with or without
// its copy button, and hands back the district, municipality and parish the
// user copied. Each use takes a new object.

#include <QObject>

class QWidget;

class clsTbINE : public QObject {
    Q_OBJECT

public:
    explicit clsTbINE(QWidget* dono = nullptr) : dono_(dono) {}

    // Shows the tree modally on the place (a code below 1 clears it and
    // every level below it), with bCopiar only when devolver; true when the
    // user copied a place.
    bool Executar(int Distrito, int Concelho, int Freguesia, bool Devolver);

    int CopiaDistrito() const { return distrito_; }
    int CopiaConcelho() const { return concelho_; }
    int CopiaFreguesia() const { return freguesia_; }

private:
    QWidget* dono_;
    bool copiou_ = false;
    int distrito_ = 0;
    int concelho_ = 0;
    int freguesia_ = 0;
};
