#pragma once
// The values of the configuration dialog: read from section Configuracao of
// the shared settings file with their defaults, corrected as its boxes
// correct them, and saved with the work location.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A check box's state as stored: 0 unticked, 1 ticked, 2 greyed. A list's
// choice is the position of its item, -1 for none.
struct ValoresConfigura {
    QString LocDados;  // the location as shown, one trailing separator
    int cValidarCD = 1;
    int ColDesaparecidos = 1;
    int MargemEsq = 0;
    int MargemTop = 0;
    int cModelo = 0;
    int cModeloINGA = 0;
    int cLivroPaginas = 1;
    int cPartosInvalidos = 1;
    QString IntPartos = QStringLiteral("280");
    int cControloProducao = 0;
    QString IdadeParir = QStringLiteral("15");
    int cManterNumCasa = 0;
    int cVerSangue = 0;
    QString NivelSangue = QStringLiteral("4");
    int LocalSangue = 0;
    int cPremios = 1;
};

namespace ConfiguraValores {

const QStringList& itensColDesaparecidos();
const QStringList& itensMargem();
const QStringList& itensLocalSangue();

// The location as the dialog shows it: one trailing separator, initial
// capitals for drives and shares.
QString LocalizacaoMostrada(const QString& drive);

// Everything from the settings file of the current work drive.
ValoresConfigura LerConfigura();

// The sixteen keys and their texts, in the order they are written.
QList<std::pair<QString, QString>> ChavesConfigura(const ValoresConfigura& valores);

// Opens the data files at the location shown (replacing the open ones), then
// makes it the work drive, stores it for this workstation and writes the
// sixteen keys into its settings file. False, nothing written, after telling
// the user that the files could not be opened: the caller ends the program.
bool GravarConfigura(const ValoresConfigura& valores);

// Whether the location holds a work file; what bDados accepts.
bool TemFicheiroDados(const QString& raiz);

// What the number boxes show when the focus leaves them.
QString SairIdadeParir(const QString& texto);
QString SairIntPartos(const QString& texto);
QString SairNivelSangue(const QString& texto);

}  // namespace ConfiguraValores
