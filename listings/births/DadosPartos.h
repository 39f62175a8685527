#pragma once
// The births a births selection found and the choices that found them, as
// plain values: the selection window fills them and the births listing
// shows and prints them. Each birth carries its dam's and calf's house
// numbers, the dam's mark and the calf's sex, joined in the one query.

#include <QDate>
#include <QList>
#include <QString>

namespace db {
class Database;
}

namespace DadosPartos {

struct LinhaParto {
    QString AuricularMae;
    QString NumCasaMae;
    QString SiglaMae;
    QDate DtNascimento;
    QString Auricular;
    QString NumCasaVitelo;
    QString SexoVitelo;  // as the calf's record holds it
    QString Guia;
    qint32 Proprietario = 0;
    QString Exploracao;
    QString Proprietario1;  // the owner's name
    QString AuricularPai;
};

struct SeleccaoPartos {
    QDate DtNascInf;
    QDate DtNascSup;
    bool cProp = false;  // restricted to one owner and holding
    qint32 Proprietario = 0;
    QString Exploracao;        // the mark chosen
    QString NomeProprietario;  // as the owner box shows it
};

// The birth lines of the Mod.255 and Mod.255-B declarations born in the
// period (whole days), of the owner and holding when restricted; only
// declarations whose holding and owner exist; equal rows once; by the
// dam's ear tag and the birth date. db::Error passes.
QList<LinhaParto> LerPartos(const db::Database& DBase, const SeleccaoPartos& s);

}  // namespace DadosPartos
