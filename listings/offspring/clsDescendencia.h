#pragma once
// Opens the offspring listing of an animal, modal over the caller.

#include <QString>

class QWidget;

class clsDescendencia {
public:
    // Kept as given; Listar takes its own tag.
    QString Auricular;

    void Listar(const QString& auricular, QWidget* dono = nullptr);
};
