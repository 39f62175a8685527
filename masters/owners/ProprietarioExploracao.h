#pragma once
// The owner and holding pair of the selection and document windows: the
// owner box lists every owner by name (CarregarProprietarios), the holding
// box the chosen owner's holdings (CarregarExploracoes); a new owner empties
// the holding and lists the new owner's; the two card buttons open the owner
// card and the holding card on the choice, without a not-found message, and
// where the window asks for it the list is read again when the card closes,
// the box keeping its code.

#include <QObject>

class ComboNum;
class ComboText;
class QToolButton;
class QWidget;

class ProprietarioExploracao : public QObject {
    Q_OBJECT

public:
    struct Opcoes {
        // The card's list read again after it closes.
        bool recarregarAposFicha = false;
        // The holding button's tip names the owner chosen.
        bool dicaComProprietario = false;
    };

    // The buttons may be null (a window without cards). The owners are not
    // listed yet: the window does it in its own order of loading.
    ProprietarioExploracao(QWidget* janela, ComboNum* proprietario, ComboText* exploracao,
                           QToolButton* bProprietarios, QToolButton* bExploracoes, Opcoes opcoes);

    // db::Error passes.
    void CarregarProprietarios();
    void CarregarExploracoes();
    static void CarregarProprietarios(ComboNum* proprietario);
    static void CarregarExploracoes(ComboText* exploracao, qint32 proprietario);

    // When the owner table holds exactly one owner, it is chosen (and its
    // holdings listed).
    void EscolherUnico();

signals:
    // The holding box emptied and holding the new owner's holdings.
    void ProprietarioMudou(qint32 novo);
    // A card closed, the list read again where asked.
    void FichaFechou();

private:
    void proprietarioAlterou(qint32 novo, qint32 ultimo);
    void abrirProprietario();
    void abrirExploracao();

    QWidget* janela_;
    ComboNum* proprietario_;
    ComboText* exploracao_;
    QToolButton* bExploracoes_;
    Opcoes opcoes_;
};
