#pragma once
// The status bar of the book's record windows: the record count and the
// printer's name; while a run goes, a progress bar takes the printer's
// panel. The windows hold its controls as their own members.

class QLabel;
class QProgressBar;
class QStatusBar;
class QWidget;

struct BarraRegistos {
    QStatusBar* Estado;
    QLabel* registos;
    QLabel* impressora;
    QProgressBar* Fita;

    // The bar and the hidden progress bar, in the window; the window lays
    // the bar out.
    static BarraRegistos Criar(QWidget* janela);
    void MostrarFita(bool mostrar) const;
};
