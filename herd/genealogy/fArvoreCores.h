#pragma once
// "Cores da Árvore": the user changes the four colours of his genealogy
// tree on working copies, stored only by "Confirmar".

#include "herd/genealogy/CoresArvore.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

class fArvoreCores : public QDialog {
    Q_OBJECT

public:
    explicit fArvoreCores(QWidget* parent = nullptr);

    // The platform's colour dialog, offered the colour being edited;
    // nothing when the user cancels it. Tests put their own in its place.
    using Escolha = std::function<std::optional<QColor>(const QColor& actual, QWidget* dono)>;
    static Escolha EscolherCor;

    // The working copies.
    CoresArvore Cores;

    void LerCores();
    void MostrarCores();

    QLabel* pCorFundo;
    QLabel* pCorLinhaAsc;
    QLabel* pCorLinhaDesc;
    QLabel* pCorCentro;
    QToolButton* bCorFundo;
    QToolButton* bCorLinhaAsc;
    QToolButton* bCorLinhaDesc;
    QToolButton* bCorCentro;
    QPushButton* bDefault;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;

private:
    QToolButton* linha(int topo, const char* rotulo, QLabel*& amostra, const char* nomeAmostra, const char* nomeBotao,
                       CorGuardada CoresArvore::*cor);

    bool primeiraActivacao_ = true;
};
