#pragma once
// "Data de Retenção": the start and end of the period given to the marked
// animals. Confirmou carries both dates as short-date text; a start after
// the end is refused with a warning.

#include <QDialog>

class QDateEdit;
class QPushButton;

class fRetencao1 : public QDialog {
    Q_OBJECT

public:
    explicit fRetencao1(QWidget* parent = nullptr);

    QDateEdit* DtInicio;
    QDateEdit* DtRetencao;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

signals:
    void Confirmou(const QString& sDtInicio, const QString& sDtRetencao);

protected:
    void done(int resultado) override;

private:
    void confirmar();
};
