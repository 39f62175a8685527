// Pictures for the docs: the print dialog, and a book page and the cover as
// the recording renders them.
#include "book/printing/fEmiteLivros.h"

#include "core/Settings.h"
#include "platform/print/PageRenderer.h"
#include "tests/book/printing/LivroImpresso.h"
#include "tests/support/Fotografia.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// Fixture that renders recorded book pages into images for the documentation.
class FotografiasLivro : public LivroImpresso {
protected:
    // The page on white at 4 dots a millimetre, in a label of its size.
    static void fotografar(const prn::PageRecord& pagina, const QString& nome)
    {
        // The image is the page's size in millimetres times 4 in pixels, and its resolution is set
        // to 4000 dots per metre to match. A 210 mm wide page, for example, becomes 840 pixels.
        constexpr int pontosPorMm = 4;
        QImage imagem(int(pagina.width() * pontosPorMm), int(pagina.height() * pontosPorMm), QImage::Format_RGB32);
        imagem.setDotsPerMeterX(pontosPorMm * 1000);
        imagem.setDotsPerMeterY(pontosPorMm * 1000);
        imagem.fill(Qt::white);
        {
            // The painter lives in its own scope so painting ends before the image is put in the
            // label.
            QPainter pintor(&imagem);
            prn::renderPage(pintor, pagina);
        }
        QLabel rotulo;
        rotulo.setPixmap(QPixmap::fromImage(imagem));
        // The label is fixed to the image's size so the saved picture holds exactly the page.
        rotulo.setFixedSize(imagem.size());
        guardarImagem(rotulo, nome);
    }
};

TEST_F(FotografiasLivro, PrintDialog)
{
    fEmiteLivros forma;
    // The changes box is clicked before the dialog is saved, so the picture shows it in the
    // clicked state.
    forma.cAlteracoes->click();
    guardarImagem(forma, QStringLiteral("fEmiteLivros"));
}

TEST_F(FotografiasLivro, BookPageAndCover)
{
    // The work file's book fields and template 1 are set so the cover and the page header have
    // content to show.
    pasta.exec("UPDATE Exploracoes SET LivroAnexo = 'A-9', LivroAutorizacao = 'AUT/123', LivroObs = 'Livro aberto "
               "em substituição do anterior.', LivroDtAbertura = '2003-02-01', LivroEmissor = 'Director de Serviços'");
    GravarIni("Configuracao", "Modelo", "1");
    linha(1, "PT0000000001",
          {{"DtNascimento", "2004-03-05"}, {"Sexo", "M"}, {"Raca", "CHAROLÊS"}, {"AuricularMae", "PT1234567890"},
           {"EntDocumento", "N255"}, {"EntDocumentoData", "2004-03-06"}, {"EntExploracao", "nascimento"},
           {"Exploracao", marca()}, {"EntDataEntrada", "2004-03-05"}});
    linha(2, "PT0000000002",
          {{"EntDocumento", "G253123456"}, {"EntExploracao", "PTORIGEM01"}, {"SaiDocumentoTipo", 253},
           {"SaiDocumento", "G253999"}, {"SaiDocumentoData", "2024-05-05"}, {"SaiMatadouro", "MATADOURO1"},
           {"SaiDataSaida", "2024-05-06"}});
    linha(3, "PT0000000003", {{"SaiDocumentoTipo", 255}, {"SaiDocumento", "D256"}, {"MorteData", "2024-04-04"},
                              {"MortoExploracao", 1}});
    linha(4, "PT0000000004", {{"LinhaEliminada", 1}, {"Sexo", "F"}});
    alteracao(1, 1, "Sexo");
    clsLivroExistencias l = livro();
    // The first page of the printed book is saved first, then the cover is printed and its first
    // page saved.
    ASSERT_TRUE(l.ImprimirLivro());
    fotografar(paginas().at(0), QStringLiteral("livro-pagina"));
    ASSERT_TRUE(l.ImprimirRostoLivro());
    fotografar(paginas().at(0), QStringLiteral("livro-rosto"));
}

}  // namespace
