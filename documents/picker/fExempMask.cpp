/*
 * Fixed-size help dialog that lists five example ear-tag masks beside their meaning in a read-only
 * two-column table. Its place on screen is restored when it is built and saved in done. Sair, Esc
 * and the close box all end through done.
 */
#include "documents/picker/fExempMask.h"

#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "masters/reference/TabelaCodigos.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

fExempMask::fExempMask(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fExempMask"));
    setWindowTitle(QStringLiteral("Exemplos de Máscaras"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Sizes are given in twips and converted to pixels.
    setFixedSize(Twips::px(6360), Twips::px(4170));
    Grelha = ui::placed<QTableWidget>(this, "Grelha", Twips::rect(360, 225, 5640, 3255));
    bSair = ui::placed<QPushButton>(this, "bSair", Twips::rect(4680, 3600, 1320, 330), QStringLiteral("Sair"));
    bSair->setAutoDefault(false);
    // Sair only rejects, because the dialog gives no answer back.
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);

    static const QList<QPair<QString, QString>> exemplos = {
        {"PT123*", "Auriculares iniciados por PT123 com quaisquer caracteres a seguir..."},
        {"PT*4567",
         "Auriculares iniciados por PT, em que os últimos 4 dígitos são 4567, com quaisquer caracteres no meio..."},
        {"*4567", "Auriculares em que os últimos 4 dígitos são 4567, sejam quais forem os anteriores..."},
        {"PT?63*", "Auriculares iniciados por PT, em que o quarto dígito é um 6, o quinto é um 3, com quaisquer "
                   "caracteres na terminação..."},
        {"*", "Todas as marcas auriculares (sem filtro)..."},
    };
    Grelha->setColumnCount(2);
    Grelha->setHorizontalHeaderLabels({QStringLiteral("Máscara"), QStringLiteral("Significado")});
    Grelha->verticalHeader()->hide();
    for (const auto& [mascara, significado] : exemplos) {
        const int linha = Grelha->rowCount();
        Grelha->insertRow(linha);
        Grelha->setItem(linha, 0, new QTableWidgetItem(mascara));
        Grelha->setItem(linha, 1, new QTableWidgetItem(significado));
    }
    // Cells can be selected in ranges but never edited.
    Grelha->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grelha->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grelha->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Fitted once, after every row is in, so the longest meaning sets the second column's width.
    Grelha->resizeColumnsToContents();
    TabelaCodigos::RestaurarLugar(this);
}

void fExempMask::done(int resultado)
{
    TabelaCodigos::GravarLugar(this);
    QDialog::done(resultado);
}
