#pragma once
// The login window: asks for a user name and a password and checks them
// against the users file of tmpDrive. On success it sets the program-wide
// user and raises Passou; "Cancelar" (or Escape) raises Cancelou. It never
// closes itself: whoever listens closes it.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class fEntrada : public QDialog {
    Q_OBJECT

public:
    explicit fEntrada(QWidget* parent = nullptr);

    // The work drive whose data folder holds the users file.
    QString tmpDrive;

    // "Versão 1.7", with " (Rev.n)" for a revision above 0.
    static QString TextoVersao(int major, int minor, int revision);

    QLabel* Image2;
    QLabel* Image1;
    QFrame* Bevel2;
    QLabel* lVersao;
    QLabel* Label1_0;
    QLineEdit* NomeUser;
    QLabel* Label1_1;
    QLineEdit* Senha;
    QPushButton* bEntrar;
    QPushButton* bCancelar;

signals:
    void Passou(const QString& sUser);
    void Cancelou();

public slots:
    // Escape and "Cancelar" only raise Cancelou.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criarControlos();
    void Activar();
    void bEntrar_Click();
};
