#pragma once
// The main window: the frame of the program for the whole run. It carries
// the menus and the toolbar whose commands open every other window (it only
// routes them, see Comandos), the status bar, the last-processing box, the
// clock and the general timer that starts the due daily calculations.
// Every activation refreshes it, since every command opens its window
// modally and the window is active again when that closes. Closing it ends
// the program through the shutdown.

#include "data/schema/ProgramVersion.h"

#include <QHash>
#include <QMainWindow>

#include <memory>

class Bevel;
class CalculosPrincipal;
class QAction;
class QDateTime;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;

class Principal : public QMainWindow {
    Q_OBJECT

public:
    explicit Principal(QWidget* parent = nullptr);
    ~Principal() override;

    // The menu entry (item or menu) of that name; null when there is none.
    QAction* Item(const QString& nome) const;
    // The toolbar button of that key, compared without regard to case.
    QAction* BotaoBarra(const QString& chave) const;
    // A status panel by key ("versao", "datadia", "utilizador", "drive"), or
    // the first one (the company name) for an empty key.
    QLabel* Painel(const QString& chave) const;

    // Runs a command as its menu item does; a command the profile's rights
    // disabled (its item or a menu above it) is refused with a message.
    void Executar(const QString& comando);
    // Whether the command's item and every menu above it are enabled.
    bool ComandoPermitido(const QString& comando) const;
    // A click on the toolbar button of that key; errors are discarded.
    void BarraClick(const QString& chave);

    // The activation sequence: panels, interval, company details, user,
    // due calculations, last processing, timer, drive, logo, rights, layout.
    void Activar();
    void AplicarBarraAtalhos();
    void ActualizarUltimosProcessamentos();
    // The general timer's check of due calculations.
    void TimerGeral_Timer();

    // "Versão: 2.3.15 "
    static QString TextoVersao(const schema::Version& versao);
    // "Domingo, 07/01/2024 10:30:00 "
    static QString TextoDataHora(const QDateTime& momento);

    Bevel* Bevel1;
    Bevel* BevEstado;
    QLabel* Label2;
    QLabel* Label1_0;
    QLabel* UltProcessamento;
    QLabel* Label1_1;
    QLabel* UltRacao;
    QPushButton* bProcessar;
    QLabel* pProcs;
    QLabel* Logo_fundo;
    QLabel* logo_pers;
    QToolBar* Barra;
    QTimer* Timer1;
    QTimer* TimerGeral;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void primeiroLugar();
    void criarMenus();
    void criarBarra();
    void criarEstado();
    void criarControlos();
    void ajustarCaixaEstado();
    void actualizarBotoes();
    void lerIntervalo();
    void actualizarUtilizador();
    void actualizarDrive();
    void actualizarLogo();
    void Dispor();
    void Timer1_Timer();
    void bProcessar_Click();

    QHash<QString, QAction*> itens_;
    QHash<QString, QString> menuAcima_;  // entry name -> the menu that holds it
    QHash<QString, QString> legendas_;
    QHash<QString, QLabel*> paineis_;
    std::unique_ptr<CalculosPrincipal> calculos_;
    bool activando_ = false;
    bool activacaoDoPrograma_ = true;  // the last deactivation went to a window of ours
};
