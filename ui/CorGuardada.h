#pragma once
// A colour kept in the shared settings file, as the decimal text of a
// signed 32-bit value: 0x00BBGGRR for a fixed colour (red in the low byte),
// or 0x80000000 plus an index for a system colour (so a negative number),
// which takes the colour of the current palette whenever it is drawn.
//
//   const CorGuardada fundo = CorGuardada::Ler(utilizador, "CorFundo", CorGuardada::DoValor(0xE0E0E0),
//                                              CorGuardada::Leitura::TextoInteiro);
//   pintor.fillRect(area, fundo.cor());
//   CorGuardada::Fixa(escolhida).Gravar(utilizador, "CorFundo");

#include <QColor>
#include <QString>

class QPalette;

class CorGuardada {
public:
    // How a stored text reads. Either way a missing key gives the default,
    // a number is rounded to a whole one (halves to even), and a number
    // outside the 32-bit range, which only a hand-edited file holds, gives
    // the default too.
    enum class Leitura {
        // The number the text begins with; black (0) when it begins with none.
        InicioDoTexto,
        // The text when it is a number as a whole; otherwise (letters, an
        // empty value) the default.
        TextoInteiro,
    };

    constexpr CorGuardada() = default;
    static constexpr CorGuardada DoValor(qint32 valor) { return CorGuardada(valor); }
    static constexpr CorGuardada DoSistema(int indice) { return CorGuardada(qint32(0x80000000u | quint32(indice))); }
    // A colour chosen by the user: always a fixed one.
    static CorGuardada Fixa(const QColor& cor);

    constexpr qint32 valor() const { return valor_; }
    constexpr bool doSistema() const { return (quint32(valor_) & 0xFF000000u) == 0x80000000u; }
    constexpr int indiceSistema() const { return int(quint32(valor_) & 0x00FFFFFFu); }

    // The colour to draw: a fixed one as it is, a system one from the
    // palette (black for an index the system does not have).
    QColor cor(const QPalette& paleta) const;
    QColor cor() const;  // from the application's palette

    // The stored text, and the colour a stored text gives.
    QString texto() const { return QString::number(valor_); }
    static CorGuardada DoTexto(const QString& texto, CorGuardada omissao, Leitura leitura);

    // Read and written through the shared settings file (LerIni, GravarIni;
    // a failed write shows GravarIni's message).
    static CorGuardada Ler(const QString& seccao, const QString& chave, CorGuardada omissao, Leitura leitura);
    void Gravar(const QString& seccao, const QString& chave) const;

    friend constexpr bool operator==(CorGuardada a, CorGuardada b) { return a.valor_ == b.valor_; }

private:
    explicit constexpr CorGuardada(qint32 valor) : valor_(valor) {}

    qint32 valor_ = 0;
};
