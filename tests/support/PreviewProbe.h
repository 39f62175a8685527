#pragma once
// Watches for the print preview while it lives: once the preview shows the
// document's pages, it notes how many and closes it, so that a test can
// run a printout to the preview offscreen.

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

class PreviewProbe {
public:
    PreviewProbe()
    {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QPrintPreviewDialog*>(widget);
                auto* preview = dialog ? dialog->findChild<QPrintPreviewWidget*>() : nullptr;
                if (preview && dialog->isVisible() && preview->pageCount() > 0) {
                    pages_ = preview->pageCount();
                    dialog->reject();
                }
            }
        });
        poll_.start();
    }

    // -1 until a preview showed.
    int pages() const { return pages_; }

private:
    QTimer poll_;
    int pages_ = -1;
};
