#pragma once
// The locale a test runs under, the previous default given back at its end.

#include <QLocale>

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
