#pragma once
// A short-date picker with a tick box: unticked stands for no date (Null),
// the picker then greyed on the date it would take.

#include <QDate>
#include <QWidget>

class QCheckBox;
class QDateEdit;

class DataComVisto : public QWidget {
    Q_OBJECT

public:
    explicit DataComVisto(QWidget* parent = nullptr);

    QCheckBox* Visto;
    QDateEdit* Data;

    // The date when ticked; invalid when not.
    QDate Valor() const;
    // A date shows ticked; none shows `seNenhuma` unticked.
    void Mostrar(const QDate& dia, const QDate& seNenhuma);
};
