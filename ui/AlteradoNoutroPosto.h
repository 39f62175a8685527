#pragma once
// The question a save asks when the stored record differs from the one its
// window showed: another workstation saved it meanwhile. Asked only once
// the save's transaction is rolled back; Yes saves again over those
// changes, No drops the user's and shows the record as stored.

#include <QString>

namespace ui {

// True for Yes. `registo` begins the text ("Este registo").
bool SubstituirAlteracoes(const QString& registo);

}  // namespace ui
