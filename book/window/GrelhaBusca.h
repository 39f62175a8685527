#pragma once
// What the search of a value needs of a grid: its rows, heading rows and
// cell texts, and a way to make a cell current and visible. The book grid
// and the annex book's grid each hand one to fLivro1Busca.

#include <QString>

class GrelhaFlex;

class GrelhaBusca {
public:
    virtual ~GrelhaBusca() = default;
    virtual int Linhas() const = 0;
    virtual int LinhasFixas() const = 0;
    virtual QString Texto(int row, int col) const = 0;
    virtual void TornarActual(int row, int col) = 0;
};

// The first row from inicio down whose cell in col matches the value: the
// whole text with exacto, else its beginning; case counts only with caso.
// -1 when none; it never goes on from the top.
int ProcurarLinha(const GrelhaBusca& grelha, const QString& valor, int inicio, int col, bool caso, bool exacto);

// The program's grid as a GrelhaBusca.
class BuscaGrelhaFlex : public GrelhaBusca {
public:
    explicit BuscaGrelhaFlex(GrelhaFlex* grelha) : grelha_(grelha) {}
    int Linhas() const override;
    int LinhasFixas() const override;
    QString Texto(int row, int col) const override;
    void TornarActual(int row, int col) override;

private:
    GrelhaFlex* grelha_;
};
