#pragma once
// The number cases every typed grid and box runs: the locales they run
// under, weights typed in each locale's form, and hostile texts.

#include <QLocale>
#include <QString>

// The locale a test runs under, the previous default given back at its end.
class LocalTeste {
public:
    explicit LocalTeste(const QLocale& local) : anterior_(QLocale()) { QLocale::setDefault(local); }
    explicit LocalTeste(const char* nome) : LocalTeste(QLocale(QString::fromLatin1(nome))) {}
    ~LocalTeste() { QLocale::setDefault(anterior_); }
    LocalTeste(const LocalTeste&) = delete;
    LocalTeste& operator=(const LocalTeste&) = delete;

private:
    QLocale anterior_;
};

// The two locales every number case runs under: the user's and the plain one.
inline const char* const LocaisDosNumeros[] = {"pt_PT", "C"};

// A weight as the user types it under a decimal comma or a full stop.
struct PesoDigitado {
    const char* virgula;
    const char* ponto;
    double valor;
    // The form of the locale in use.
    QString texto() const { return QString::fromUtf8(QLocale().decimalPoint() == u',' ? virgula : ponto); }
};
inline const PesoDigitado PesosDigitados[] = {{"999,5", "999.5", 999.5},
                                              {"1234,5", "1234.5", 1234.5},
                                              {"12345,5", "12345.5", 12345.5},
                                              {"1 234,5", "1,234.5", 1234.5}};

// A text no number field takes: too large (refused with a message) or no
// number at all.
struct NumeroHostil {
    const char* texto;
    bool grande;
};
inline const NumeroHostil NumerosHostis[] = {{"1e308", true}, {"-1e308", true}, {"1e400", true},
                                             {"10000000000000", true}, {"inf", false}, {"-inf", false},
                                             {"nan", false}, {"1.234,5", false}, {"7 kg", false}};
inline const char* const MensagemNumeroGrande = "O valor indicado é demasiado grande para este campo.";

// An amount as lists, grids and papers show it (FormatoNumero::Agrupado, two
// decimals): every thousand grouped, 1 234 too, which Qt's pt_PT reading
// refuses. `virgula` writes the grouping with plain spaces, as a user types it.
struct NumeroMostrado {
    const char* virgula;
    const char* ponto;
    double valor;
    // As the locale in use shows it: its own group separator.
    QString texto() const
    {
        if (QLocale().decimalPoint() != u',')
            return QString::fromUtf8(ponto);
        return QString::fromUtf8(virgula).replace(u' ', QLocale().groupSeparator());
    }
    // As the user types it in the locale in use.
    QString digitado() const { return QString::fromUtf8(QLocale().decimalPoint() == u',' ? virgula : ponto); }
};
inline const NumeroMostrado NumerosMostrados[] = {{"999,99", "999.99", 999.99},
                                                  {"1 234,56", "1,234.56", 1234.56},
                                                  {"12 345,67", "12,345.67", 12345.67},
                                                  {"1 234 567,89", "1,234,567.89", 1234567.89}};
