#pragma once
// The pupil's choice "Ajustar a la pantalla" (fit the windows to the screen), remembered per user
// for both programs. On until switched off.
namespace kin {

bool fitToScreenChosen();
void rememberFitToScreen(bool on);

}  // namespace kin
