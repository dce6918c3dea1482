#pragma once

#include <string_view>

#include "Ajustes.h"

inline constexpr std::string_view VersionPrograma = "v6.6.5.1";
inline constexpr std::string_view SitioWeb = ajustes::SitioWeb;
inline constexpr std::string_view CorreoAutor = ajustes::CorreoAutor;
