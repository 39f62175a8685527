#pragma once
// The long steps of the start shown as a user expects: the busy pointer,
// and at the right of the main window's status bar the step's text and a
// bar of the share done. Nothing shows until a step tells how far it has
// gone; both go with the object.

#include "ui/CursorOcupado.h"

#include <QPointer>
#include <QString>

#include <optional>

class QLabel;
class QProgressBar;

class ProgressoArranque {
public:
    ProgressoArranque() = default;
    ~ProgressoArranque();
    ProgressoArranque(const ProgressoArranque&) = delete;
    ProgressoArranque& operator=(const ProgressoArranque&) = delete;

    // Shows the text and the share, then lets the screen repaint; the
    // user's clicks and keys wait until the start ends, since the step
    // holds the files' write lock.
    void Mostrar(const QString& texto, int percentagem);

private:
    void criar();

    std::optional<CursorOcupado> cursor_;
    QPointer<QLabel> texto_;
    QPointer<QProgressBar> fita_;
};
