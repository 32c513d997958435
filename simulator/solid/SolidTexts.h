#pragma once
// The texts the solid scene's core writes into its controls.
#include "PropertyTextClock.h"

namespace kin::solid_text {

// The freeze item's design caption has a small "i"; the captions written at run time a capital "I".
inline constexpr const char* kFreezeDesign = "Congelar imatge";
inline constexpr const char* kFreeze = "Congelar Imatge";
inline constexpr const char* kUnfreeze = "Descongelar Imatge";

inline constexpr const char* kCountPrefix = "Nombre de partícules presents:";

inline TextPair firstPair() {
    return {"Els sòlids tenen forma fixa i mantenen el volum constant, excepte un petit efecte de dilatació amb "
            "la temperatura.",
            "Les partícules d'un sòlid es mouen vibrant al voltant de la seva posició d'equilibri, dins "
            "l'estructura."};
}

inline TextPair secondPair() {
    return {"Quanta més temperatura tingui un sòlid, més ràpidament vibren les seves partícules.",
            "A la màxima temperatura, fusió, es desfà l'estructura. A la mínima temperatura possible, zero "
            "absolut, deixen de vibrar."};
}

}  // namespace kin::solid_text
