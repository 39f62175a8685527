#pragma once
// The filter dialog: up to six rows of field, operator and value, one join
// word for all, turned into an SQL condition when the user confirms. The
// rows are kept in the control's state file for its next use, the window's
// place and width in the per-user settings under "KVCrivador".

#include "filter/SessaoFiltro.h"

#include <QDate>
#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Crivex1 {

// Through the host's handler when it set one (setBeepHandler).
void Beep();
// Through the host's clock when it set one (setClock).
QDate Hoje();

class fFiltro : public QDialog {
    Q_OBJECT

public:
    static constexpr int kLinhas = 6;

    // The session gives the field table, join, mode and state file, and
    // takes the condition, the action and the join the user left.
    explicit fFiltro(SessaoFiltro& sessao, QWidget* parent = nullptr);

    void done(int resultado) override;
    void reject() override;  // Esc is "Cancelar"

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criarControlos();
    void criarLinha(int i);
    void carregarListas();
    void dispor();
    void restaurarPosicao();
    void gravarPosicao() const;
    void restaurarLinhas();
    void restaurarLinha(int i);
    void gravarLinhas() const;
    void limparLinhas() const;

    void escolherCampo(int i);
    void acertarLike(int i, bool comLike);
    void aplicarInclusao(int i);
    void activarLinha(int i, bool activa);
    void mudarJuncao();
    void arrumarNumero(int i);
    QString tipoCampo(int i) const;
    FilterRow linha(int i) const;

    void bConfirmar_Click();
    void terminar(modAccao accao, bool guardar);

    SessaoFiltro& sessao_;
    bool primeiraActivacao_ = true;
    bool guardar_ = false;
    bool descarregado_ = false;
    std::array<RowKind, kLinhas> tipoLinha_{};

    std::array<QLabel*, 3> Label2{};
    std::array<QCheckBox*, kLinhas> cOper{};
    std::array<QComboBox*, kLinhas> Campo{};
    std::array<QComboBox*, kLinhas> Operador{};
    std::array<QLineEdit*, kLinhas> vTexto{};
    std::array<QComboBox*, kLinhas> vLista{};
    std::array<QDateEdit*, kLinhas> vData{};
    QLabel* Label1 = nullptr;
    QComboBox* Oper = nullptr;
    QPushButton* bConfirmar = nullptr;
    QPushButton* bLimparFiltro = nullptr;
    QPushButton* bCancelar = nullptr;
};

}  // namespace Crivex1
