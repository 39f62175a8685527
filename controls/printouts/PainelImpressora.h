#pragma once
// The "impressora" panel of a listing window's status bar: it shows which
// printer the listing goes to, and a click on it, or on the window's
// "Conf.Impressora" button, opens the print set-up and shows the result.

#include "platform/print/Printer.h"

#include <QObject>

class QAbstractButton;
class QLabel;
class QWidget;

class PainelImpressora : public QObject {
    Q_OBJECT

public:
    // The panel is written at once; the orientation is shown when asked.
    PainelImpressora(QLabel* painel, QWidget* janela, bool comOrientacao = true,
                     prn::Printer& impressora = prn::currentPrinter());

    // "Conf.Impressora" does what a click on the panel does.
    void ligarBotao(QAbstractButton* botao);
    void Actualizar();
    void Configurar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* painel_;
    QWidget* janela_;
    bool comOrientacao_;
    prn::Printer& impressora_;
};
