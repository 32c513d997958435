#pragma once
// The pupil's choice "Model cinètic real" of the gas window (the measured hard-sphere gas),
// remembered per user. Off until switched on.
namespace kin {

bool measuredModelChosen();
void rememberMeasuredModel(bool on);

}  // namespace kin
