#pragma once
// What the liquid window writes at run time, exactly as the pupil reads it.
#include "PropertyTextClock.h"

namespace kin::liquid_text {

inline constexpr const char* kFreezeDesign = "Congelar imatge";
inline constexpr const char* kFreeze = "Congelar Imatge";
inline constexpr const char* kUnfreeze = "Descongelar Imatge";
inline constexpr const char* kCountPrefix = "Nombre de partícules presents:";

// The pair shown when PropertyTextToggle is set, and the one shown when it is clear.
inline TextPair movingPair() {
    return {"Les partícules d'un líquid es mouen lliurement, tot i que no es poden separar unes de les altres.",
            "Quanta més temperatura tingui un líquid, més ràpidament es mouran les seves partícules."};
}
inline TextPair shapePair() {
    return {"Els líquids tenen la forma del recipient que els conté i mantenen el volum aproximadament constant.",
            "Pot haver un efecte de dilatació degut a l'augment de temperatura, que també afectarà al recipient."};
}

}  // namespace kin::liquid_text
