#pragma once
// The owner, holding and pen pickers of both weighing windows: a new owner
// empties the holding and the pen and lists the owner's holdings; a new
// holding sets the pen to 0 (every pen) and lists its pens by designation;
// the same code again changes nothing. Locking them (with the window's
// other criteria) shades them in the button face colour.

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class ComboNum;
class ComboText;
class ProprietarioExploracao;
class QGridLayout;
class QGroupBox;
class QWidget;

class CriteriosPesagens : public QObject {
    Q_OBJECT

public:
    // The frame "Animais pertencentes a:" of both windows: a label a row,
    // the owner's, holding's and pen's, then the window's own; the three
    // pickers span `colunas` columns. The window lays its own controls.
    struct Quadro {
        QGroupBox* frame;
        QGridLayout* grelha;
        ComboNum* proprietario;
        ComboText* exploracao;
        ComboNum* parque;
    };
    static Quadro CriarQuadro(QWidget* janela, const QStringList& rotulosProprios, int colunas);

    CriteriosPesagens(QWidget* janela, ComboNum* proprietario, ComboText* exploracao, ComboNum* parque);

    // An engine error is told.
    void CarregarProprietarios();
    static void CarregarParques(ComboNum* parque, qint32 proprietario, const QString& exploracao);

    qint32 proprietario() const;
    QString exploracao() const;
    qint32 parque() const;

    // bActivar true: the pickers can change, on the window background;
    // false: locked on the button face. The other controls given are
    // enabled or disabled with them.
    void Activar(bool bActivar, const std::vector<QWidget*>& outros = {});

private:
    void exploracaoAlterou(const QString& nova, const QString& ultima);

    ComboNum* proprietario_;
    ComboText* exploracao_;
    ComboNum* parque_;
    ProprietarioExploracao* par_;
};
