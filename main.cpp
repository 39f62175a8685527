#include "app/start/Aplicacao.h"
#include "app/start/Arranque.h"
#include "app/start/RegistoJanelas.h"
#include "data/lookups/Relogio.h"
#include "filter/Crivador.h"
#include "platform/msg/MsgBox.h"
#include "platform/msgbox/MessageBoxHandler.h"

// The application keeps the program file's name: the shared settings file
// of the data folder is named after it.
int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    msgbox::installMessageBoxes();
    Crivex1::setBeepHandler(msg::Beep);  // the filter dialog's beeps as the program's own
    Crivex1::setClock(Relogio::Hoje);
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    Arranque::Main();
    return QApplication::exec();
}
