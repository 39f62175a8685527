#pragma once
// The genealogy tree's drawing surface: its background, the lines that
// join the panels and the legend, drawn behind the panels it holds. It
// keeps the last drawing and repaints it until the next layout.

#include "herd/genealogy/CoresArvore.h"
#include "herd/genealogy/DesenhoArvore.h"

#include <QWidget>

class SuperficieArvore : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    void Desenhar(const DesenhoArvore::Desenho& desenho, const CoresArvore& cores);
    const DesenhoArvore::Desenho& desenho() const { return desenho_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DesenhoArvore::Desenho desenho_;
    CoresArvore cores_;
};
