#pragma once
// A date picker with a tick box: unticked it holds no date; ticking it
// offers the date it was last given (today, as the guide windows set it).

#include <QDate>
#include <QWidget>

class QCheckBox;
class QDateEdit;

class DataComMarca : public QWidget {
    Q_OBJECT
public:
    explicit DataComMarca(QWidget* parent = nullptr);
    // The date, invalid when unticked.
    QDate data() const;
    // Proposes the date and unticks the box.
    void limpar(const QDate& proposta);
    void setData(const QDate& data);
    QCheckBox* marca() const { return marca_; }
    QDateEdit* editor() const { return editor_; }

private:
    QCheckBox* marca_;
    QDateEdit* editor_;
};
