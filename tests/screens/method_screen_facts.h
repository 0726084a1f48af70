// SPDX-License-Identifier: GPL-3.0-or-later
// What the layout and the role tables say about each method screen, written
// out here on their own so that the screens' tables are checked against them.
#pragma once

#include <stdexcept>
#include <vector>

#include "screens/control_table.h"

// Writes down the expected layout and box roles of the eight method screens as plain data, and
// looks up the entry of one screen. An entry holds its input rows as a nested list, so a screen
// with one input and a screen with six share the same shape. MethodScreenFacts owns the table, and
// FactsOf searches it and hands back a reference into it. The boxes with the same name on all
// eight screens stay out of the entries and are constants at the end. The initialisers are
// positional, so the order of the fields is part of the data.
struct InputFacts {
    const char* box;
    const char* caption;
    const char* spokenName;  // what a screen reader calls the box
    int labelLeft;  // twips
    // At 1440 twips to the inch, a width of 1935 is 129 pixels at 96 dpi.
    int labelWidth;
    // Stored for each row because the spacing varies: rows are 720 twips apart on Form3 but 1080
    // on Form9.
    int top;
};

struct MethodFacts {
    ScreenId id;
    // The three role boxes that are not the same on every screen.
    const char* periodBox;
    // Takes a typed value, such as 1.96, while the other two role boxes are written by the screen.
    // A name cannot be carried over between screens: Text17 has this role on Form5 but holds the
    // mean result on Form6.
    const char* acceptanceBox;
    const char* meanResultBox;
    int listLeft, listTop;           // twips
    std::vector<InputFacts> inputs;  // top to bottom
    // One left edge serves all input boxes of a screen. On Form3 a label ends at 360 + 1935 =
    // 2295, which leaves 465 twips before the box at 2760.
    int boxLeft;
    // Kept apart from boxLeft because the two differ on Form6, 3600 against 2640.
    int exportLeft, exportTop;
    int returnLeft, returnTop;
    const char* periodCaption;
    const char* exportCaption;
};

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. As the function is inline, all source files that include it share one table.
inline const std::vector<MethodFacts>& MethodScreenFacts() {
    // The five numbers after the inputs are boxLeft, exportLeft, exportTop, returnLeft and
    // returnTop, so Form3 reads 2760, 2760, 5640, 1200, 6720. Swapping two of them still compiles.
    static const std::vector<MethodFacts> facts{
        {ScreenId::Form3,
         "Text6",
         "Text8",
         "Text7",
         600,
         240,
         {{"Text5", "Introducir Semilla:", "Semilla", 360, 1935, 2760},
          {"Text1", "Valor de a", "Valor de a", 360, 1935, 3480},
          {"Text2", "Valor de c", "Valor de c", 360, 1935, 4200},
          {"Text3", "Valor de m", "Valor de m", 360, 1935, 4920}},
         2760,
         2760,
         5640,
         1200,
         6720,
         "Encontrar el Período",
         "Exportar Datos"},
        {ScreenId::Form4,
         "Text6",
         "Text8",
         "Text7",
         240,
         120,
         {{"Text5", "Introducir Semilla:", "Semilla", 120, 1935, 2520},
          {"Text1", "Valor de a", "Valor de a", 120, 1935, 3240},
          {"Text3", "Valor de m", "Valor de m", 120, 1935, 3960}},
         2520,
         2520,
         4680,
         1320,
         6480,
         "Encontrar el Período",
         "Exportar"},
        {ScreenId::Form5,
         "Text8",
         "Text17",
         "Text18",
         240,
         120,
         {{"Text5", "Introducir Priemer Semilla:", "Primera semilla", 240, 2775, 2520},
          {"Text2", "Introducir Segunda Semilla:", "Segunda semilla", 120, 3015, 3240},
          {"Text1", "IntroducirTercer Semilla:", "Tercera semilla", 240, 2775, 3960},
          {"Text3", "Introducir Cuarta Semilla:", "Cuarta semilla", 120, 3015, 4680},
          {"Text6", "Introducir Quinta Semilla:", "Quinta semilla", 120, 3015, 5400},
          {"Text7", "Valor de m:", "Valor de m", 120, 3015, 6120}},
         3840,
         3840,
         6840,
         600,
         6840,
         "Encontrar el Períìodo",
         "Exportar Datos"},
        {ScreenId::Form6,
         "Text7",
         "Text8",
         "Text17",
         240,
         120,
         {{"Text5", "Introducir Semilla:", "Semilla", 240, 1935, 2520},
          {"Text1", "Valor de a:", "Valor de a", 240, 1935, 3240},
          {"Text6", "Valor de b:", "Valor de b", 240, 1935, 3960},
          {"Text2", "Valor de c:", "Valor de c", 240, 1935, 4680},
          {"Text3", "Valor de m:", "Valor de m", 240, 1935, 5400}},
         2640,
         3600,
         6720,
         480,
         6600,
         "Encontrar el Período",
         "Exportar"},
        {ScreenId::Form7,
         "Text7",
         "Text8",
         "Text1",
         240,
         120,
         {{"Text5", "Introducir Semilla:", "Semilla", 120, 1935, 2640}},
         2400,
         2400,
         3480,
         1080,
         6480,
         "Encontrar el Período",
         "Exportar Datos"},
        {ScreenId::Form8,
         "Text7",
         "Text8",
         "Text1",
         120,
         120,
         {{"Text5", "Introducir Priemer Semilla:", "Primera semilla", 480, 2535, 2640},
          {"Text2", "Introducir Segunda Semilla:", "Segunda semilla", 480, 2415, 3360}},
         3720,
         3720,
         4080,
         1080,
         6600,
         "Encontrar el Peíìodo",
         "Exportar Datos"},
        {ScreenId::Form9,
         "Text7",
         "Text8",
         "Text2",
         120,
         120,
         {{"Text5", "Introducir Semilla:", "Semilla", 360, 1935, 2520},
          {"Text1", "Introducir Constante:", "Constante", 120, 2295, 3600}},
         2760,
         2760,
         4560,
         1200,
         6480,
         "Encontrar el Perìodo",
         "Exportar Datos"},
        {ScreenId::Form10,
         "Text7",
         "Text8",
         "Text2",
         240,
         240,
         {{"Text5", "Introducir Semilla:", "Semilla", 120, 1935, 2760},
          {"Text3", "Valor de m:", "Valor de m", 120, 1935, 3720}},
         2520,
         2520,
         4560,
         1200,
         6120,
         "Encontrar el Período",
         "Exportar Datos"},
    };
    return facts;
}

// The facts of the method screen id; throws std::logic_error for another screen.
inline const MethodFacts& FactsOf(ScreenId id) {
    for (const MethodFacts& facts : MethodScreenFacts()) {
        if (facts.id == id) return facts;
    }
    // Form1 and Form2 end up here, since they have no entry in the table.
    throw std::logic_error("not a method screen");
}

// The boxes that are the same controls on all eight screens.
inline constexpr const char* MEAN_BOX = "Text13";
inline constexpr const char* VARIANCE_BOX = "Text14";
// Typed before the checks run, together with the upper limit; the tests use 31.555 and 70.222.
inline constexpr const char* LOWER_LIMIT_BOX = "Text10";
inline constexpr const char* UPPER_LIMIT_BOX = "Text15";
inline constexpr const char* VARIANCE_RESULT_BOX = "Text11";
inline constexpr const char* CHI_THEORETICAL_BOX = "Text9";
// Written by Command6 along with CHI_RESULT_BOX, whereas CHI_THEORETICAL_BOX is typed.
inline constexpr const char* CHI_COMPUTED_BOX = "Text16";
inline constexpr const char* CHI_RESULT_BOX = "Text12";
