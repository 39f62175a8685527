#pragma once
// The general module's helpers that touch controls: searching list and
// combo boxes (item data is Qt::UserRole), option groups, etched rules,
// flat buttons, tab pages, a control laid over a status-bar panel, text
// selection and the clipboard.

#include <QFrame>
#include <QList>
#include <QString>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QListWidget;
class QPushButton;
class QWidget;

namespace Mod_Geral {

// Index of the first item whose data equals the value (an item without data
// counts as 0); -1 when none.
int IndiceItemData(const QComboBox* lista, qint32 valor);
int IndiceItemData(const QListWidget* lista, qint32 valor);

// Index of the first item whose text equals the text exactly; with n > 0, of
// the first whose first n characters equal those of the text; -1 when none.
int IndiceTexto(const QComboBox* lista, const QString& texto, int n = 0);
int IndiceTexto(const QListWidget* lista, const QString& texto, int n = 0);

// Data of the selected item; 0 when none is selected or it is no number.
qint32 ItemDataSeleccionado(const QComboBox* lista);
qint32 ItemDataSeleccionado(const QListWidget* lista);

// Index of the first checked button of the group; -1 when none.
int OpcaoSeleccionada(const QList<QAbstractButton*>& opcoes);

// Makes an etched rule of two lines: the second takes the first's place
// moved by pixels (down, or right when vertical), the first in the shadow
// colour and the second in the background colour, or the reverse when
// raised. A pixel count of 0 means 1.
void FormatarLinhas3D(QFrame* linha1, QFrame* linha2, bool vertical = false, bool elevada = false, int pixels = 1);

void FormatarBotaoPlano(QPushButton* botao);

// Shows and enables page indice of a tab strip's pages, hides and disables
// the others, and brings the page shown to the front.
void MostrarSeparador(const QList<QWidget*>& paginas, int indice);

// Lays the control (a progress bar, say) inside the borders of a panel of a
// status bar. Shown, it takes the focus and the panel keeps its bevel;
// hidden, the panel gets the bevel passed in.
void ColocarNoPainel(QWidget* controlo, QWidget* barra, QFrame* painel, QFrame::Shadow bevel, bool mostrar);

// A sunken text panel of a status bar, under the name the window knows it
// by; the caller adds it to the bar.
QLabel* PainelEstado(QWidget* barra, const char* nome, const QString& texto);

void SeleccionarTexto(QLineEdit* caixa);

// The read-only grid of a list window, filling the panel `pGrelha`: whole
// rows, one at a time, rows of 20 pixels.
QTableView* GrelhaDeRegistos(QWidget* pGrelha);

void CopiarParaClipboard(const QString& texto);

}  // namespace Mod_Geral
