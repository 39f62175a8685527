#pragma once
// Shows one picture inside the control: fitted with its proportions kept,
// never enlarged unless asked, centred in each direction on request; or at
// its own size, dragged with the left button when larger than the control.
// The right button offers those choices and the picture's file name.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;

class ImageView : public QWidget {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int estilo);
    QImage mPicture() const { return imagem_; }
    void setmPicture(const QImage& imagem);
    bool AumentarIndef() const { return aumentar_; }
    void setAumentarIndef(bool aumentar) { aumentar_ = aumentar; }
    QString FileName() const { return fileName_; }
    void setFileName(const QString& nome) { fileName_ = nome; }
    bool CentrarVertical() const { return centrarV_; }
    void setCentrarVertical(bool centrar);
    bool CentrarHorizontal() const { return centrarH_; }
    void setCentrarHorizontal(bool centrar);
    bool TamanhoOriginal() const { return original_; }
    void setTamanhoOriginal(bool original) { original_ = original; }
    bool Menus() const { return menus_; }
    void setMenus(bool menus) { menus_ = menus; }
    void Refresh() {}

    // Where a picture of that size (twips) is drawn fitted in a control of
    // that size: an empty rectangle for a picture without width or height.
    static QRect Ajustar(QSize imagem, QSize controlo, bool aumentar, bool centrarV, bool centrarH);
    // The left (or top) of the picture at its own size, moved to novo: a
    // picture no larger than the control stays at 0; a larger one keeps its
    // far edge at or beyond the control's.
    static int Limitar(int novo, int tamanho, int limite);

    // Redraws: fitted, or the picture at its own size placed again.
    void DesenharImagem();

    QLabel* ImgSpan() const { return imgSpan_; }
    QMenu* menu() const { return mnu_; }
    QRect desenho() const { return desenho_; }  // the fitted picture, pixels

signals:
    void Click();
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    void criarMenu();
    bool rato(QWidget* origem, QMouseEvent* event);
    void abrirMenu(const QPoint& global);

    QLabel* imgSpan_;
    QMenu* mnu_;
    QAction* mnuCentrarV_;
    QAction* mnuCentrarH_;
    QAction* mnuAumentar_;
    QAction* mnuOriginal_;
    QAction* mnuSep2_;
    QAction* mnuFileName_;
    QImage imagem_;
    QRect desenho_;
    QString fileName_;
    QPointF inicioArrasto_;
    int borderStyle_ = 0;
    bool aumentar_ = false;
    bool centrarV_ = true;
    bool centrarH_ = true;
    bool original_ = false;
    bool menus_ = true;
};
