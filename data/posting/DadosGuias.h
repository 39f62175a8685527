#pragma once
// The records in which the document windows hand a whole document to the
// posting procedures. The windows fill them; the procedures only read them.
// Dates are QDate: an invalid date stands for an empty box or a text that
// is not a date, and is stored as Null.

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace Mod_Data {

// One animal of a Mod.253 guide. An empty Auricular marks a free entry.
struct DadosGuia253Linha {
    qint32 Linha = 0;
    QString Auricular;
    QDate DtNascimento;
    QString Sexo;
    QString AuricularMae;
    QString NomeMae;
    QString AuricularPai;
    qint16 Inseminacao = 0;
    QString NomePai;
    qint16 Raca = 0;
    qint16 Aptidao = 0;
    QString Passaporte;
    QString NumCasa;
    double PesoOrigem = 0;
    double PesoEntrada = 0;
    double GanhoDiario = 0;
    double PrecoCompra = 0;
    qint32 Parque = 0;
    qint32 ParqueSaida = 0;  // exit guides
    double PesoVivo = 0;     // exit guides
    double PrecoKg = 0;      // exit guides
    QDate DtMorte;           // exits to slaughter
};

// The lines that the guide windows fill; the postings walk every line the
// record holds, so a record may carry more (a whole lot in one save).
constexpr int LinhasGuia253 = 24;

struct DadosGuia253 {
    QString Numero;
    qint32 TipoDocumento = 253;
    QDate DtGuia;
    qint32 Sentido = 0;  // 0 entry, 1 exit
    qint32 Pais = 0;
    QString Certificado;
    QDate DtCertificado;
    qint32 SaiPara = 0;  // 0 slaughterhouse, 1 client, 2 internal holding
    qint32 OrigemProp = 0;
    QString OrigemExp;
    QDate DtSaida;
    qint32 DestinoProp = 0;
    QString DestinoExp;
    QString DestinoMatadouro;
    qint32 SaiCliente = 0;
    QString SaiClienteMarca;
    QDate EntDataEntrada;
    qint32 TranspNumero = 0;
    QList<DadosGuia253Linha> Linhas = QList<DadosGuia253Linha>(LinhasGuia253);
};

// One calf of a declaration.
struct DadosGuia255Nascimento {
    qint32 Linha = 0;
    QString Auricular;
    QDate DtNascimento;
    QString Nome;
    QString Sexo;
    QString AuricularMae;
    QString AuricularPai;
    qint16 Inseminacao = 0;
    QString NomePai;
    qint16 Raca = 0;
    qint16 Aptidao = 0;
    QString Passaporte;
    QString NumCasa;
    double PesoOrigem = 0;
    double PesoEntrada = 0;
    double GanhoDiario = 0;
    double PrecoCompra = 0;
    qint32 Parque = 0;
    qint16 TipoNascimento = 0;
    qint16 TipoParto = 0;
    qint16 Cor = 0;
    QString Obs;
    qint16 TE = 0;
    QString Dadora;
    QString DadoraNome;
};

// Kinds of an exit line of a declaration.
enum OcorrenciaSaida : qint32 { PerdaBrinco1 = 0, PerdaBrinco2 = 1, Morte = 2, Desaparecimento = 3 };

// One ear-tag loss, death or disappearance of a declaration.
struct DadosGuia255Saida {
    qint32 Linha = 0;
    QString Auricular;
    QDate DtOcorrencia;
    qint32 Ocorrencia = 0;
};

constexpr int NascimentosGuia255 = 19;
constexpr int SaidasGuia255 = 18;

struct DadosGuia255 {
    QString Numero;
    QDate DtEmissao;
    QDate DtPeriodoInf;
    QDate DtPeriodoSup;
    qint32 Proprietario = 0;
    QString Exploracao;
    QList<DadosGuia255Nascimento> Nascimentos = QList<DadosGuia255Nascimento>(NascimentosGuia255);
    QList<DadosGuia255Saida> Saidas = QList<DadosGuia255Saida>(SaidasGuia255);
    qint32 TipoDocumento = 255;
    qint16 TipoB = 0;  // 1 for a Mod.255-B
};

// A carcass-collection record (Mod.376-B). The Hr members count only by
// their time of day.
struct DadosGuia376 {
    qint32 TipoDocumento = 376;
    QString Numero;
    qint32 Proprietario = 0;
    QString Exploracao;
    QDate DtComunicacao;
    QTime HrComunicacao;
    QString CodINGA;
    QDate DtMorte;
    QTime HrMorte;
    QString Auricular;
    QString LocalCarga;
    qint16 IdAlternativo = 0;
    QString NumAlternativo;
    qint16 Passaporte = 0;  // 0 collected, 1 not collected
    QString Motivo;
    QDate DtCarga;
    QTime HrCarga;
    QString Matricula;
    QString Obs;
    QString DestinoCarga;
};

// One animal entering a holding without a document.
struct DadosGuiaInicial {
    qint32 Proprietario = 0;
    QString Exploracao;
    qint32 Linha = 0;  // the entry's number among the holding's initial entries
    qint32 EntDocumentoTipo = 999;
    QString Auricular;
    QDate DtNascimento;
    QString Sexo;
    QString AuricularMae;
    QString NomeMae;
    QString AuricularPai;
    qint16 Inseminacao = 0;
    QString NomePai;
    qint16 Raca = 0;
    QString Nome;
    qint16 Aptidao = 0;
    QString Passaporte;
    QString NumCasa;
    qint32 Parque = 0;
    double PesoOrigem = 0;
    double PesoEntrada = 0;
    double GanhoDiario = 0;
    double PrecoCompra = 0;
    QString GuiaEntrada;
    QDate DtEntrada;
    QString ExpOrigem;
};

}  // namespace Mod_Data
