/*
 * Sets up printing on top of the guide data fixture. Each test gets a fixed catalogue of three
 * printers in place of the program's device list, the program's printer keeps its output, the form
 * settings are erased, and the stored owner, farm, carrier and slaughterhouse get the fields the
 * documents print. Tests add guides with guia(), change the form set-up with definir(), print,
 * then read the kept pages through paginas() or compare them with golden dumps. TearDown restores
 * the previous catalogue and printer name.
 */
#pragma once
// The guide herd with three printers installed (a laser that reports high
// quality, a dot matrix that reports none, an ink-jet that reports dots per
// inch), the program's printer on the laser keeping what it prints,
// Portuguese number formats and nothing stored for the forms.

#include "platform/print/Devices.h"
#include "platform/print/PageDump.h"
#include "platform/print/Printer.h"
#include "tests/documents/guias253/Guias253Fixture.h"
#include "tests/support/TestFiles.h"

#include <QSettings>

#include <optional>

class ImpressaoFixture : public Guias253Fixture {
protected:
    // A device with 5 mm margins on every side and the given quality.
    static prn::DeviceInfo impressora(const QString& nome, int qualidade)
    {
        prn::DeviceInfo d;
        d.name = nome;
        d.margins = QMarginsF(5, 5, 5, 5);
        d.printQuality = qualidade;
        return d;
    }

    void SetUp() override
    {
        Guias253Fixture::SetUp();
        // Portuguese formats are set before anything formats a number.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // Settings left by earlier tests are removed.
        QSettings registo(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR"));
        registo.remove(QStringLiteral("PrnGuias253"));
        registo.remove(QStringLiteral("OldPrinter"));
        catalogo.emplace(std::vector<prn::DeviceInfo>{impressora("Laser Escritorio", -4),
                                                      impressora("Matricial Armazem", 0),
                                                      impressora("Jacto Cor", 600)},
                         QStringLiteral("Laser Escritorio"));
        // The previous catalogue is kept for TearDown.
        anterior = prn::setDeviceCatalogue(&*catalogo);
        prn::currentPrinter().setDeviceName(QStringLiteral("Laser Escritorio"));
        prn::currentPrinter().setOutput(prn::Output::Keep);
        prn::currentPrinter().setOrientation(prn::Portrait);
        prn::currentPrinter().setCopies(1);
        // Rows the guides refer to: owner 7, farm ORI, carrier 3, slaughterhouse MAT1.
        pasta.exec("UPDATE Proprietarios SET Contribuinte = '123456789', CPO = 4700123, Morada = 'Rua Um',"
                   " Localidade = 'Braga' WHERE Numero = 7");
        pasta.exec("UPDATE Exploracoes SET Morada = 'Quinta da Origem', Localidade = 'Vila', CodPostal = 4700123"
                   " WHERE Exploracao = 'ORI'");
        pasta.exec("UPDATE Transportadores SET Matricula = '12-AB-34', Contribuinte = '501234567',"
                   " Aprovacao = 'PT-T-99' WHERE Numero = 3");
        pasta.exec("UPDATE Matadouros SET Contribuinte = '509876543', Morada = 'Zona Industrial', Localidade = 'Porto',"
                   " CPO = 4000 WHERE Codigo = 'MAT1'");
    }

    void TearDown() override
    {
        prn::setDeviceCatalogue(anterior);
        prn::currentPrinter().setDeviceName(QStringLiteral("Impressora de Testes"));
        prn::currentPrinter().setOutput(prn::Output::Keep);
        Guias253Fixture::TearDown();
    }

    // A saved guide: sentido 1 exit (saiPara) or 0 entry, with these tags.
    void guia(const QString& numero, int sentido, int saiPara, const QStringList& tags, qint32 transportador = 3)
    {
        // Entry guides use owner 5 and no origin farm; exit guides use owner 7 at ORI. The
        // destination is owner 8 at DES for entry or saiPara 2, client 9 at CLI9 for saiPara 1,
        // and none otherwise. MAT1 is set whenever saiPara is 0, and the country is always 0.
        const bool entrada = sentido == 0;
        pasta.exec("INSERT INTO Guias253 (Numero, Sentido, Pais, SaiPara, Certificado, DtCertificado, OrigemProp,"
                   " OrigemExp, DtSaida, DestinoProp, DestinoExp, DestinoMatadouro, TranspNumero) VALUES"
                   " (?, ?, 0, ?, 'CERT-77', '2026-06-29', ?, ?, '2026-06-30', ?, ?, ?, ?)",
                   {numero, sentido, saiPara, entrada ? 5 : 7, entrada ? "" : "ORI",
                    entrada || saiPara == 2 ? 8 : (saiPara == 1 ? 9 : 0),
                    entrada || saiPara == 2 ? "DES" : (saiPara == 1 ? "CLI9" : ""), saiPara == 0 ? "MAT1" : "",
                    transportador});
        // Tag i becomes line i+1 weighing 400+10i kg at 2.5, so three tags weigh 400, 410 and 420.
        for (int i = 0; i < tags.size(); ++i)
            pasta.exec("INSERT INTO Guias253L (Numero, Linha, Auricular, ParqueSaida, PesoVivo, PrecoKg)"
                       " VALUES (?, ?, ?, 1, ?, 2.5)",
                       {numero, i + 1, tags[i], 400 + 10 * i});
    }

    // Pages of the program printer's last document.
    const std::vector<prn::PageRecord>& paginas() const { return prn::currentPrinter().lastDocument().pages; }
    void golden(const QString& nome)
    {
        // The golden file path is relative to the tests' golden folder.
        testfiles::compareWithGolden(prn::dumpPages(paginas()), "tests/documents/guideprint/golden/" + nome);
    }
    // Writes a key under PrnGuias253 in the user's native settings.
    void definir(const QString& chave, const QString& valor)
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR"))
            .setValue(QStringLiteral("PrnGuias253/") + chave, valor);
    }
    // Reads a key from any section of the same settings.
    QString definido(const QString& seccao, const QString& chave)
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR"))
            .value(seccao + "/" + chave)
            .toString();
    }

    // Optional so it can be built in SetUp. Its address stays fixed while it is installed.
    std::optional<prn::FixedDeviceCatalogue> catalogo;
    // The catalogue that was active before SetUp, restored in TearDown.
    prn::DeviceCatalogue* anterior = nullptr;
};
