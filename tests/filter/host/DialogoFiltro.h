#pragma once
// Drives the filter dialog that a control opens. The test's steps run while
// the dialog is open and end by pressing one of its buttons; a dialog still
// open after them fails the test and is cancelled.

#include "filter/Crivador.h"

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialog;
class QLineEdit;
class QPushButton;

class DialogoFiltro {
public:
    explicit DialogoFiltro(QDialog* janela);

    static void executar(Crivex1::Crivador& crivador, const std::function<void(DialogoFiltro&)>& passos);

    QDialog* janela() const { return janela_; }
    QComboBox* Campo(int i) const;
    QComboBox* Operador(int i) const;
    QLineEdit* vTexto(int i) const;
    QComboBox* vLista(int i) const;
    QDateEdit* vData(int i) const;
    QCheckBox* cOper(int i) const;
    QComboBox* Oper() const;
    QPushButton* botao(const char* nome) const;

    // Ticks row i (it must be available), then picks the field by caption,
    // the operator and the value: a list label, a date "dd-mm-yyyy" or text,
    // by what the row shows.
    void linha(int i, const QString& campo, const QString& operador, const QString& valor);
    void confirmar() const;
    void limpar() const;
    void cancelar() const;

    // The operators row i offers, in order.
    QStringList operadores(int i) const;

private:
    template <typename T>
    T* controlo(const QString& nome) const;

    QDialog* janela_;
};

// Counts the library's beeps while it lives.
class ContadorBeeps {
public:
    ContadorBeeps();
    ~ContadorBeeps();
    ContadorBeeps(const ContadorBeeps&) = delete;
    ContadorBeeps& operator=(const ContadorBeeps&) = delete;

    int beeps() const { return beeps_; }

private:
    int beeps_ = 0;
};
