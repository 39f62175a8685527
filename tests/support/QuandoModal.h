#pragma once
// Acts on the next modal window of a class once it is shown, for tests
// that click a button which opens a window with exec().
//
//   QuandoModal<fTbUsers1> editor([](fTbUsers1& w) { w.Nome->setText("Ana"); w.bConfirmar->click(); });
//   janela.bNovo->click();
//   EXPECT_TRUE(editor.visto());

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

template <typename Janela>
class QuandoModal {
public:
    explicit QuandoModal(std::function<void(Janela&)> accao) : accao_(std::move(accao))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* janela = qobject_cast<Janela*>(QApplication::activeModalWidget());
            if (!janela || !janela->isVisible())
                return;
            timer_.stop();
            visto_ = true;
            accao_(*janela);
        });
        timer_.start(5);
    }
    bool visto() const { return visto_; }

private:
    std::function<void(Janela&)> accao_;
    QTimer timer_;
    bool visto_ = false;
};
