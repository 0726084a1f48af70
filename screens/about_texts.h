// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of «Acerca de Generación de Velmora», Qt-free, so that the
// desktop's window and the page's panel say the same.
#pragma once

#include <string_view>

inline constexpr std::string_view ABOUT_TITLE = "Acerca de Generación de Velmora";
// Followed by a blank and the version: «Generación de Velmora 1.0».
inline constexpr std::string_view ABOUT_PROGRAM = "Generación de Velmora";
inline constexpr std::string_view ABOUT_LICENCE =
    "Licencia: GPL-3.0-or-later (GNU General Public License, versión 3 o posterior). Se puede copiar, cambiar y "
    "repartir bajo esa licencia; no tiene garantía.";
inline constexpr std::string_view ABOUT_LIBRARIES_HEADING = "Bibliotecas:";

// What the program is built from, with the licence each is used under;
// each written «name (licence): use».
struct AboutLibrary {
    std::string_view name;
    std::string_view licence;
    std::string_view use;
};

inline constexpr AboutLibrary ABOUT_LIBRARIES[] = {
    {"Qt 6", "LGPL-3.0 (o GPL-2.0)", "las ventanas"},
    {"Boost.Math", "BSL-1.0", "las distribuciones de las pruebas"},
    {"CLI11", "BSD-3-Clause", "los argumentos de velmora-lab"},
    {"JSON for Modern C++ (nlohmann-json)", "MIT", "la salida json de velmora-lab"},
};

// Followed by the guide's file and a point, or by ABOUT_INSTALLED_GUIDE where it cannot be found.
inline constexpr std::string_view ABOUT_GUIDE_FILE = "Guía del estudiante: F1 en cada pantalla, o el archivo ";
inline constexpr std::string_view ABOUT_INSTALLED_GUIDE = "share/velmora/guia.md de la instalación";
// The page carries the guide inside.
inline constexpr std::string_view ABOUT_GUIDE_INSIDE =
    "Guía del estudiante: F1 en cada pantalla, o «Guía del estudiante» en el menú.";
