#pragma once
// The postal codes table "Tabela de Códigos Postais": filled at its first
// activation, ordered by the clicked column's own field, and "Importar..."
// to add the codes of a file the user has (ImportarCodigosPostais).

#include "masters/reference/fTbLista.h"

class fTbCodPostal : public fTbLista {
    Q_OBJECT

public:
    explicit fTbCodPostal(QWidget* parent = nullptr);

    QPushButton* bImportar;

    void Importar();

protected:
    std::unique_ptr<fTbDialogoBase> NovoDialogo() override;
    std::pair<QString, QString> OrdemDoCampo(const QString& campo) const override;
    void resizeEvent(QResizeEvent* event) override;
};
