// SPDX-License-Identifier: GPL-3.0-or-later
// The ten screens, control by control, in twips. Rows stand in keyboard
// order: a screen's controls take the focus in the order they are created.
#include "screens/control_table.h"


namespace {

// The title, the menu and seven of the method screens take this size; the additive screen passes
// 12.0 to MethodScreen instead.
constexpr double DEFAULT_POINTS = 8.25;

// The size has no default here, so each label states one, 0 included. The buddy is the name of the
// box the label belongs to; left empty, ForEachReference passes the label over and nothing is
// checked for it.
constexpr ControlRow Label(std::string_view name, std::string_view caption, int left, int top,
                           int width, int height, double points, std::string_view buddy = {}) {
    // The buddy is held by name and not by position, so it may stand on either side of its label:
    // on Form3 Text5 comes after Label4, but Text8 comes before Label5.
    return {.name = name, .kind = ControlKind::Label, .caption = caption, .left = left, .top = top,
            .width = width, .height = height, .points = points, .buddy = buddy};
}

// A box has no caption, so its row carries a name for screen readers, which stays with it even
// where no label stands beside it, as with the test results. The index comes last: a row that
// needs one must also write out the size before it, as Form8's "0, 1" does.
constexpr ControlRow Box(std::string_view name, int left, int top, int width, int height,
                         std::string_view accessibleName, double points = 0.0, int index = 0) {
    return {.name = name, .kind = ControlKind::TextBox, .left = left, .top = top, .width = width,
            .height = height, .points = points, .accessibleName = accessibleName, .index = index};
}

// Unlike Box it takes no index. Its kind also sets it apart in the checks: an output list passes
// as a label's buddy or as the screen's list, but not as an input or a result box.
constexpr ControlRow List(std::string_view name, int left, int top, int width, int height,
                          std::string_view accessibleName, double points = 0.0) {
    return {.name = name, .kind = ControlKind::OutputList, .left = left, .top = top, .width = width,
            .height = height, .points = points, .accessibleName = accessibleName};
}

constexpr ControlRow Button(std::string_view name, std::string_view caption, int left, int top,
                            int width, int height, double points = 0.0) {
    return {.name = name, .kind = ControlKind::Button, .caption = caption, .left = left, .top = top,
            .width = width, .height = height, .points = points};
}

// Takes both ends instead of a width. Line("Line1", 6000, 10800, 1320) gives left 6000, width
// 4800, top 1320 and height 0. The lines are all horizontal, and fromX must be the left end or the
// width turns negative.
constexpr ControlRow Line(std::string_view name, int fromX, int toX, int y) {
    return {.name = name, .kind = ControlKind::Line, .left = fromX, .top = y, .width = toX - fromX,
            .height = 0};
}

// The title picture, named for screen readers by what it shows.
constexpr ControlRow Picture(std::string_view name, int left, int top, int width, int height) {
    return {.name = name, .kind = ControlKind::Picture, .left = left, .top = top, .width = width,
            .height = height,
            .accessibleName = "Pares de valores pseudoaleatorios sobre el histograma de sus clases"};
}

// The title screen. "Continuar" comes first so that it holds the focus.
constexpr ControlRow FORM2_CONTROLS[] = {
    Picture("Image1", 4680, 120, 2040, 1800),
    Label("Label1", "Laboratorio de Simulación y Métodos Numéricos", 2760, 2160, 5775, 1455, 18),
    {.name = "Label2", .kind = ControlKind::Label, .caption = "\"Generación de Velmora\"",
     .left = 1680, .top = 3960, .width = 7935, .height = 615, .points = 24, .blue = true},
    Label("Label3", "Números pseudoaleatorios", 2640, 4920, 6135, 615, 18),
    Button("Command2", "Continuar", 6720, 5880, 3495, 975, 12),
    Button("Command1", "Salir", 1080, 5880, 3495, 975, 12),
};
// Without a target a button leads to no screen, and the check of targets passes over it. Each name
// must be a button of FORM2_CONTROLS, or the build stops.
constexpr NavigationButton FORM2_NAVIGATION[] = {
    {.button = "Command2", .opens = ScreenId::Form1},
    {.button = "Command1", .opens = std::nullopt},
};

// A method's button on the menu bears the caption its row of METHOD_ROWS gives.
constexpr std::string_view MenuCaption(Method method) { return WordsOf(method).menuCaption; }

// The method menu: down the left column, then down the right one.
constexpr ControlRow FORM1_CONTROLS[] = {
    Picture("Image1", 4560, 240, 2040, 1800),
    Button("Command1", MenuCaption(Method::MiddleSquare), 960, 2280, 3135, 615),
    Button("Command2", MenuCaption(Method::MiddleProduct), 960, 3360, 3135, 615),
    Button("Command3", MenuCaption(Method::ConstantMultiplier), 960, 4440, 3135, 615),
    Button("Command4", MenuCaption(Method::Linear), 960, 5520, 3135, 615),
    Button("Command5", MenuCaption(Method::Multiplicative), 7080, 2280, 3135, 615),
    Button("Command6", MenuCaption(Method::Additive), 7080, 3360, 3135, 615),
    Button("Command7", MenuCaption(Method::Quadratic), 7080, 4440, 3135, 615),
    Button("Command8", MenuCaption(Method::BlumBlumShub), 7080, 5520, 3135, 615),
    Button("Command9", "Regresar", 4320, 6600, 2535, 735, 12),
};
// The screens' numbers do not follow the menu's order: the first button opens Form7 and the fourth
// opens Form3. This pairing must agree with the captions in FORM1_CONTROLS. If two targets are
// swapped, both methods still have one button each, but the captions no longer match and
// MENU_PROBLEM stops the build.
constexpr NavigationButton FORM1_NAVIGATION[] = {
    {.button = "Command1", .opens = ScreenId::Form7},
    {.button = "Command2", .opens = ScreenId::Form8},
    {.button = "Command3", .opens = ScreenId::Form9},
    {.button = "Command4", .opens = ScreenId::Form3},
    {.button = "Command5", .opens = ScreenId::Form4},
    {.button = "Command6", .opens = ScreenId::Form5},
    {.button = "Command7", .opens = ScreenId::Form6},
    {.button = "Command8", .opens = ScreenId::Form10},
    {.button = "Command9", .opens = ScreenId::Form2},
};

// The focus is named here as well as being given by the order of the rows, so renaming Command2
// means changing it in the controls, in the navigation and here. As nothing is set for closesTo,
// closing this window leads to no other screen.
constexpr ScreenTable TITLE_SCREEN{.id = ScreenId::Form2,
                                   .name = "Form2",
                                   .caption = "Bienvenida",
                                   .defaultPoints = DEFAULT_POINTS,
                                   .minMaxButtons = false,
                                   .initialFocus = "Command2",
                                   .controls = FORM2_CONTROLS,
                                   .navigation = FORM2_NAVIGATION,
                                   .closesTo = std::nullopt};
// Closing the frame leads to the title screen, the same place as the "Regresar" button Command9. A
// change to one of the two targets usually needs the other changed as well.
constexpr ScreenTable MENU{.id = ScreenId::Form1,
                           .name = "Form1",
                           .caption = "Generación de Velmora.",
                           .defaultPoints = DEFAULT_POINTS,
                           .minMaxButtons = true,
                           .initialFocus = "Command1",
                           .controls = FORM1_CONTROLS,
                           .navigation = FORM1_NAVIGATION,
                           .closesTo = ScreenId::Form2};

// Method screens: the list and the inputs, the right column (generation and
// period, mean, variance, chi-square), then the export and return buttons,
// so that Tab after the last input reaches «Generar Números».
// The additive screen's own default is 12 pt; Form7 has a line along its top
// edge; Form8's seed boxes are the members 1 and 2 of their control arrays.
constexpr ControlRow FORM3_CONTROLS[] = {
    List("Text4", 600, 240, 3855, 2055, "Números generados"),
    Label("Label4", "Introducir Semilla:", 360, 2760, 1935, 375, 12, "Text5"),
    Box("Text5", 2760, 2760, 1815, 375, "Semilla"),
    Label("Label1", "Valor de a", 360, 3480, 1935, 375, 12, "Text1"),
    Box("Text1", 2760, 3480, 1815, 375, "Valor de a"),
    Label("Label2", "Valor de c", 360, 4200, 1935, 375, 12, "Text2"),
    Box("Text2", 2760, 4200, 1815, 375, "Valor de c"),
    Label("Label3", "Valor de m", 360, 4920, 1935, 375, 12, "Text3"),
    Box("Text3", 2760, 4920, 1815, 375, "Valor de m"),
    Button("Command2", "Generar Números", 6360, 120, 1815, 375),
    Button("Command3", "Encontrar el Período", 6360, 720, 1815, 375),
    Box("Text6", 8760, 720, 1815, 375, "Período"),
    Line("Line1", 6000, 10800, 1320),
    Box("Text8", 8760, 1560, 1815, 375, "Nivel de Aceptación"),
    Label("Label5", "Nivel de Aceptación", 6240, 1680, 1935, 255, 9.75, "Text8"),
    Box("Text13", 8760, 2160, 1815, 375, "Promedio"),
    Label("Label8", "Promedio", 6240, 2280, 1935, 255, 9.75, "Text13"),
    Button("Command4", "Prueba de Medias", 6360, 2880, 1815, 375),
    Box("Text7", 8760, 2880, 1815, 375, "Resultado de la prueba de medias"),
    Line("Line2", 6000, 10800, 3480),
    Label("Label9", "Varianza", 6360, 3720, 1935, 255, 9.75, "Text14"),
    Box("Text14", 8760, 3720, 1815, 375, "Varianza"),
    Label("Label7", "Límite Inferior", 6360, 4320, 1935, 375, 9.75, "Text10"),
    Box("Text10", 8760, 4320, 1815, 375, "Límite Inferior"),
    Label("Label10", "Límite Superior", 6360, 4920, 1935, 375, 9.75, "Text15"),
    Box("Text15", 8760, 4920, 1815, 375, "Límite Superior"),
    Button("Command5", "Prueba de Varianza", 6480, 5520, 1815, 375),
    Box("Text11", 8760, 5520, 1815, 375, "Resultado de la prueba de varianza"),
    Line("Line3", 6000, 10800, 6120),
    Label("Label6", "Chi-Cuadrada Teórica", 6120, 6360, 2415, 255, 9.75, "Text9"),
    Box("Text9", 8760, 6360, 1815, 375, "Chi-Cuadrada Teórica"),
    Label("Label11", "Chi-Cuadrada Exp", 6120, 6840, 2415, 255, 9.75, "Text16"),
    Box("Text16", 8760, 6840, 1815, 375, "Chi-Cuadrada calculada"),
    Button("Command6", "Prueba Chi-cuadrada", 6480, 7320, 1815, 375),
    Box("Text12", 8760, 7320, 1815, 375, "Resultado de la prueba chi-cuadrada"),
    Button("Command7", "Exportar Datos", 2760, 5640, 1815, 495),
    Button("Command1", "Regresar", 1200, 6720, 2175, 735, 12),
};
// The order carries meaning. ScreenRun keeps the typed texts in this order and pairs them by
// position with the method's parameter names: seed, a, c, m. Swapping two entries would give one
// parameter's text the other's name, and the compile-time check would not notice, because it
// compares only the number of inputs.
constexpr std::string_view FORM3_INPUTS[] = {"Text5", "Text1", "Text2", "Text3"};

// The linear screen's inputs without c: Label2 and Text2 are left out and the other names are not
// moved up, so Text1 is still a and Text3 is still m. The names of the result boxes are those of
// Form3 as well, which is why both screens pass the same three names to Roles.
constexpr ControlRow FORM4_CONTROLS[] = {
    List("Text4", 240, 120, 3855, 2055, "Números generados"),
    Label("Label4", "Introducir Semilla:", 120, 2520, 1935, 375, 12, "Text5"),
    Box("Text5", 2520, 2520, 1815, 375, "Semilla"),
    Label("Label1", "Valor de a", 120, 3240, 1935, 375, 12, "Text1"),
    Box("Text1", 2520, 3240, 1815, 375, "Valor de a"),
    Label("Label3", "Valor de m", 120, 3960, 1935, 375, 12, "Text3"),
    Box("Text3", 2520, 3960, 1815, 375, "Valor de m"),
    Button("Command2", "Generar Números", 6480, 120, 1815, 375),
    Button("Command3", "Encontrar el Período", 6480, 720, 1815, 375),
    Box("Text6", 8760, 720, 1815, 375, "Período"),
    Line("Line1", 6000, 10800, 1320),
    Box("Text8", 8760, 1560, 1815, 375, "Nivel de Aceptación"),
    Label("Label5", "Nivel de Aceptación", 6240, 1680, 1935, 255, 9.75, "Text8"),
    Box("Text13", 8760, 2160, 1815, 375, "Promedio"),
    Label("Label8", "Promedio", 6240, 2280, 1935, 255, 9.75, "Text13"),
    Button("Command4", "Prueba de Medias", 6480, 2880, 1815, 375),
    Box("Text7", 8760, 2880, 1815, 375, "Resultado de la prueba de medias"),
    Line("Line2", 6000, 10800, 3480),
    Label("Label9", "Varianza", 6360, 3720, 1935, 255, 9.75, "Text14"),
    Box("Text14", 8760, 3720, 1815, 375, "Varianza"),
    Label("Label7", "Límite Inferior", 6360, 4320, 1935, 375, 9.75, "Text10"),
    Box("Text10", 8760, 4320, 1815, 375, "Límite Inferior"),
    Label("Label10", "Límite Superior", 6360, 4920, 1935, 375, 9.75, "Text15"),
    Box("Text15", 8760, 4920, 1815, 375, "Límite Superior"),
    Button("Command5", "Prueba de Varianza", 6480, 5520, 1815, 375),
    Box("Text11", 8760, 5520, 1815, 375, "Resultado de la prueba de varianza"),
    Line("Line3", 6000, 10800, 6120),
    Label("Label6", "Chi-Cuadrada Teórica", 6120, 6360, 2415, 255, 9.75, "Text9"),
    Box("Text9", 8760, 6360, 1815, 375, "Chi-Cuadrada Teórica"),
    Label("Label11", "Chi-Cuadrada Exp", 6120, 6840, 2415, 255, 9.75, "Text16"),
    Box("Text16", 8760, 6840, 1815, 375, "Chi-Cuadrada calculada"),
    Button("Command6", "Prueba Chi-cuadrada", 6480, 7320, 1815, 375),
    Box("Text12", 8760, 7320, 1815, 375, "Resultado de la prueba chi-cuadrada"),
    Button("Command7", "Exportar", 2520, 4680, 1815, 495),
    Button("Command1", "Regresar", 1320, 6480, 2175, 735, 12),
};
// Three texts, for seed, a and m. Text2 must not appear here, as this screen has no such control
// and MISSING_CONTROL would stop the build.
constexpr std::string_view FORM4_INPUTS[] = {"Text5", "Text1", "Text3"};

// Six inputs use up names that mean something else on other screens: Text6 is the fifth seed here
// but the period on Form3, and Text7 is m here but the result of the mean test there. The period,
// the acceptance level and that result therefore move to Text8, Text17 and Text18. With a default
// of 12 points, the controls that are to be smaller say so, such as the seed boxes at 8.25.
constexpr ControlRow FORM5_CONTROLS[] = {
    List("Text4", 240, 120, 3855, 2055, "Números generados", 8.25),
    Label("Label4", "Introducir Priemer Semilla:", 240, 2520, 2775, 375, 0, "Text5"),
    Box("Text5", 3840, 2520, 1815, 375, "Primera semilla", 8.25),
    Label("Label2", "Introducir Segunda Semilla:", 120, 3240, 3015, 375, 0, "Text2"),
    Box("Text2", 3840, 3240, 1815, 375, "Segunda semilla", 8.25),
    Label("Label1", "IntroducirTercer Semilla:", 240, 3960, 2775, 375, 0, "Text1"),
    Box("Text1", 3840, 3960, 1815, 375, "Tercera semilla", 8.25),
    Label("Label3", "Introducir Cuarta Semilla:", 120, 4680, 3015, 375, 0, "Text3"),
    Box("Text3", 3840, 4680, 1815, 375, "Cuarta semilla", 8.25),
    Label("Label5", "Introducir Quinta Semilla:", 120, 5400, 3015, 375, 0, "Text6"),
    Box("Text6", 3840, 5400, 1815, 375, "Quinta semilla", 8.25),
    Label("Label6", "Valor de m:", 120, 6120, 3015, 375, 0, "Text7"),
    Box("Text7", 3840, 6120, 1815, 375, "Valor de m", 8.25),
    Button("Command2", "Generar Números", 6600, 120, 1815, 375, 8.25),
    Button("Command3", "Encontrar el Períìodo", 6600, 720, 1815, 375, 8.25),
    Box("Text8", 8760, 720, 1815, 375, "Período"),
    Line("Line1", 6120, 10920, 1320),
    Box("Text17", 8880, 1560, 1815, 375, "Nivel de Aceptación"),
    Label("Label7", "Nivel de Aceptación", 6360, 1680, 1935, 255, 9.75, "Text17"),
    Box("Text13", 8880, 2160, 1815, 375, "Promedio"),
    Label("Label10", "Promedio", 6360, 2280, 1935, 255, 9.75, "Text13"),
    Button("Command4", "Prueba de Medias", 6600, 2880, 1815, 375, 9.75),
    Box("Text18", 8880, 2880, 1815, 375, "Resultado de la prueba de medias"),
    Line("Line2", 6120, 10920, 3480),
    Label("Label11", "Varianza", 6480, 3720, 1935, 255, 9.75, "Text14"),
    Box("Text14", 8880, 3720, 1815, 375, "Varianza"),
    Label("Label9", "Límite Inferior", 6480, 4320, 1935, 375, 9.75, "Text10"),
    Box("Text10", 8880, 4320, 1815, 375, "Límite Inferior"),
    Label("Label12", "Límite Superior", 6480, 4920, 1935, 375, 9.75, "Text15"),
    Box("Text15", 8880, 4920, 1815, 375, "Límite Superior"),
    Button("Command5", "Prueba de Varianza", 6360, 5520, 2055, 375, 9.75),
    Box("Text11", 8880, 5520, 1815, 375, "Resultado de la prueba de varianza"),
    Line("Line3", 6120, 10920, 6120),
    Label("Label8", "Chi-Cuadrada Teórica", 6240, 6360, 2415, 255, 9.75, "Text9"),
    Box("Text9", 8880, 6360, 1815, 375, "Chi-Cuadrada Teórica"),
    Label("Label13", "Chi-Cuadrada Exp", 6240, 6840, 2415, 255, 9.75, "Text16"),
    Box("Text16", 8880, 6840, 1815, 375, "Chi-Cuadrada calculada"),
    Button("Command6", "Prueba Chi-cuadrada", 6360, 7320, 2055, 375, 9.75),
    Box("Text12", 8880, 7320, 1815, 375, "Resultado de la prueba chi-cuadrada"),
    Button("Command7", "Exportar Datos", 3840, 6840, 1815, 495, 8.25),
    Button("Command1", "Regresar", 600, 6840, 2175, 735, 12),
};
// The boxes go down the screen, not up in number: the second seed is Text2 and the third is Text1.
// Sorting this list by name would hand the seeds over in another order.
constexpr std::string_view FORM5_INPUTS[] = {"Text5", "Text2", "Text1", "Text3", "Text6", "Text7"};

// The coefficient b takes Text6, which moves the period to Text7 and the mean test's result to
// Text17. From the first line down, the right column stands 120 twips higher than on Form3: Line1
// is at 1200 instead of 1320, Text12 at 7200 instead of 7320.
constexpr ControlRow FORM6_CONTROLS[] = {
    List("Text4", 240, 120, 3855, 2055, "Números generados"),
    Label("Label4", "Introducir Semilla:", 240, 2520, 1935, 375, 12, "Text5"),
    Box("Text5", 2640, 2520, 1815, 375, "Semilla"),
    Label("Label1", "Valor de a:", 240, 3240, 1935, 375, 12, "Text1"),
    Box("Text1", 2640, 3240, 1815, 375, "Valor de a"),
    Label("Label5", "Valor de b:", 240, 3960, 1935, 375, 12, "Text6"),
    Box("Text6", 2640, 3960, 1815, 375, "Valor de b"),
    Label("Label2", "Valor de c:", 240, 4680, 1935, 375, 12, "Text2"),
    Box("Text2", 2640, 4680, 1815, 375, "Valor de c"),
    Label("Label3", "Valor de m:", 240, 5400, 1935, 375, 12, "Text3"),
    Box("Text3", 2640, 5400, 1815, 375, "Valor de m"),
    Button("Command2", "Generar Números", 6360, 120, 1815, 375),
    Button("Command3", "Encontrar el Período", 6360, 720, 1815, 375),
    Box("Text7", 8760, 720, 1815, 375, "Período"),
    Line("Line1", 6000, 10800, 1200),
    Box("Text8", 8760, 1440, 1815, 375, "Nivel de Aceptación"),
    Label("Label6", "Nivel de Aceptación", 6240, 1560, 1935, 255, 9.75, "Text8"),
    Box("Text13", 8760, 2040, 1815, 375, "Promedio"),
    Label("Label9", "Promedio", 6240, 2160, 1935, 255, 9.75, "Text13"),
    Button("Command4", "Prueba de Medias", 6360, 2760, 1815, 375),
    Box("Text17", 8760, 2760, 1815, 375, "Resultado de la prueba de medias"),
    Line("Line2", 6000, 10800, 3360),
    Label("Label10", "Varianza", 6360, 3600, 1935, 255, 9.75, "Text14"),
    Box("Text14", 8760, 3600, 1815, 375, "Varianza"),
    Label("Label8", "Límite Inferior", 6360, 4200, 1935, 375, 9.75, "Text10"),
    Box("Text10", 8760, 4200, 1815, 375, "Límite Inferior"),
    Label("Label11", "Límite Superior", 6360, 4800, 1935, 375, 9.75, "Text15"),
    Box("Text15", 8760, 4800, 1815, 375, "Límite Superior"),
    Button("Command5", "Prueba de Varianza", 6360, 5400, 1815, 375),
    Box("Text11", 8760, 5400, 1815, 375, "Resultado de la prueba de varianza"),
    Line("Line3", 6000, 10800, 6000),
    Label("Label7", "Chi-Cuadrada Teórica", 6120, 6240, 2415, 255, 9.75, "Text9"),
    Box("Text9", 8760, 6240, 1815, 375, "Chi-Cuadrada Teórica"),
    Label("Label12", "Chi-Cuadrada Exp", 6120, 6720, 2415, 255, 9.75, "Text16"),
    Box("Text16", 8760, 6720, 1815, 375, "Chi-Cuadrada calculada"),
    Button("Command6", "Prueba Chi-cuadrada", 6360, 7200, 1815, 375),
    Box("Text12", 8760, 7200, 1815, 375, "Resultado de la prueba chi-cuadrada"),
    Button("Command7", "Exportar", 3600, 6720, 1815, 495),
    Button("Command1", "Regresar", 480, 6600, 2175, 735, 12),
};
// Again the order on the screen and not that of the names: seed, a, b, c, m. Text6 for b stands
// between Text1 and Text2.
constexpr std::string_view FORM6_INPUTS[] = {"Text5", "Text1", "Text6", "Text2", "Text3"};

// The seed is the only input, so Text1 is free to be the mean test's result box. The right column
// lies 120 twips lower than on Form3, from "Generar Números" at 240 down to Text12 at 7440. A
// control moved on its own would break that even spacing.
constexpr ControlRow FORM7_CONTROLS[] = {
    Line("Line4", 0, 4800, 0),  // along the top edge
    List("Text4", 240, 120, 3855, 2055, "Números generados"),
    Label("Label4", "Introducir Semilla:", 120, 2640, 1935, 375, 12, "Text5"),
    Box("Text5", 2400, 2640, 1815, 375, "Semilla"),
    Button("Command2", "Generar Números", 6480, 240, 1815, 375),
    Button("Command3", "Encontrar el Período", 6480, 840, 1815, 375),
    Box("Text7", 8760, 840, 1815, 375, "Período"),
    Line("Line1", 6000, 10800, 1440),
    Box("Text8", 8760, 1680, 1815, 375, "Nivel de Aceptación"),
    Label("Label5", "Nivel de Aceptación", 6240, 1800, 1935, 255, 9.75, "Text8"),
    Box("Text13", 8760, 2280, 1815, 375, "Promedio"),
    Label("Label8", "Promedio", 6240, 2400, 1935, 255, 9.75, "Text13"),
    Button("Command4", "Prueba de Medias", 6480, 3000, 1815, 375),
    Box("Text1", 8760, 3000, 1815, 375, "Resultado de la prueba de medias"),
    Line("Line2", 6000, 10800, 3600),
    Label("Label9", "Varianza", 6360, 3840, 1935, 255, 9.75, "Text14"),
    Box("Text14", 8760, 3840, 1815, 375, "Varianza"),
    Label("Label7", "Límite Inferior", 6360, 4440, 1935, 375, 9.75, "Text10"),
    Box("Text10", 8760, 4440, 1815, 375, "Límite Inferior"),
    Label("Label10", "Límite Superior", 6360, 5040, 1935, 375, 9.75, "Text15"),
    Box("Text15", 8760, 5040, 1815, 375, "Límite Superior"),
    Button("Command5", "Prueba de Varianza", 6480, 5640, 1815, 375),
    Box("Text11", 8760, 5640, 1815, 375, "Resultado de la prueba de varianza"),
    Line("Line3", 6000, 10800, 6240),
    Label("Label6", "Chi-Cuadrada Teórica", 6120, 6480, 2415, 255, 9.75, "Text9"),
    Box("Text9", 8760, 6480, 1815, 375, "Chi-Cuadrada Teórica"),
    Label("Label11", "Chi-Cuadrada Exp", 6120, 6960, 2415, 255, 9.75, "Text16"),
    Box("Text16", 8760, 6960, 1815, 375, "Chi-Cuadrada calculada"),
    Button("Command6", "Prueba Chi-cuadrada", 6480, 7440, 1815, 375),
    Box("Text12", 8760, 7440, 1815, 375, "Resultado de la prueba chi-cuadrada"),
    Button("Command7", "Exportar Datos", 2400, 3480, 1815, 495),
    Button("Command1", "Regresar", 1080, 6480, 2175, 735, 12),
};
// A single entry: Record() expects one text for this screen, and any second input would make the
// count differ from InputCount and stop the build.
constexpr std::string_view FORM7_INPUTS[] = {"Text5"};

// The seed boxes have the indexes 1 and 2 but also different names, Text5 and Text2. The names are
// what count for lookups and for REPEATED_NAME, so the index does not excuse two rows from having
// distinct names.
constexpr ControlRow FORM8_CONTROLS[] = {
    List("Text4", 120, 120, 3855, 2055, "Números generados"),
    Label("Label4", "Introducir Priemer Semilla:", 480, 2640, 2535, 375, 0, "Text5"),
    Box("Text5", 3720, 2640, 1815, 375, "Primera semilla", 0, 1),
    Label("Label2", "Introducir Segunda Semilla:", 480, 3360, 2415, 375, 0, "Text2"),
    Box("Text2", 3720, 3360, 1815, 375, "Segunda semilla", 0, 2),
    Button("Command2", "Generar Números", 6600, 120, 1815, 375),
    Button("Command3", "Encontrar el Peíìodo", 6600, 720, 1815, 375),
    Box("Text7", 8880, 720, 1815, 375, "Período"),
    Line("Line1", 6120, 10920, 1320),
    Box("Text8", 8880, 1560, 1815, 375, "Nivel de Aceptación"),
    Label("Label5", "Nivel de Aceptación", 6360, 1680, 1935, 255, 9.75, "Text8"),
    Box("Text13", 8880, 2160, 1815, 375, "Promedio"),
    Label("Label8", "Promedio", 6360, 2280, 1935, 255, 9.75, "Text13"),
    Button("Command4", "Prueba de Medias", 6600, 2880, 1815, 375),
    Box("Text1", 8880, 2880, 1815, 375, "Resultado de la prueba de medias"),
    Line("Line2", 6120, 10920, 3480),
    Label("Label9", "Varianza", 6480, 3720, 1935, 255, 9.75, "Text14"),
    Box("Text14", 8880, 3720, 1815, 375, "Varianza"),
    Label("Label7", "Límite Inferior", 6480, 4320, 1935, 375, 9.75, "Text10"),
    Box("Text10", 8880, 4320, 1815, 375, "Límite Inferior"),
    Label("Label10", "Límite Superior", 6480, 4920, 1935, 375, 9.75, "Text15"),
    Box("Text15", 8880, 4920, 1815, 375, "Límite Superior"),
    Button("Command5", "Prueba de Varianza", 6600, 5520, 1815, 375),
    Box("Text11", 8880, 5520, 1815, 375, "Resultado de la prueba de varianza"),
    Line("Line3", 6120, 10920, 6120),
    Label("Label6", "Chi-Cuadrada Teórica", 6240, 6360, 2415, 255, 9.75, "Text9"),
    Box("Text9", 8880, 6360, 1815, 375, "Chi-Cuadrada Teórica"),
    Label("Label11", "Chi-Cuadrada Exp", 6240, 6840, 2415, 255, 9.75, "Text16"),
    Box("Text16", 8880, 6840, 1815, 375, "Chi-Cuadrada calculada"),
    Button("Command6", "Prueba Chi-cuadrada", 6600, 7320, 1815, 375),
    Box("Text12", 8880, 7320, 1815, 375, "Resultado de la prueba chi-cuadrada"),
    Button("Command7", "Exportar Datos", 3720, 4080, 1815, 495),
    Button("Command1", "Regresar", 1080, 6600, 2175, 735, 12),
};
// First seed, then second, in the order in which their rows take the focus. Text2 is an input
// here, while on Form9 and Form10 the same name is the mean test's result.
constexpr std::string_view FORM8_INPUTS[] = {"Text5", "Text2"};

// The constant is in Text1, which leaves Text2 for the mean test's result. The boxes, labels and
// lines of the right column stand 480 twips further left than on Form3: the boxes at 8280 instead
// of 8760, the lines from 5520 to 10320 instead of 6000 to 10800.
constexpr ControlRow FORM9_CONTROLS[] = {
    List("Text4", 120, 120, 3855, 2055, "Números generados"),
    Label("Label4", "Introducir Semilla:", 360, 2520, 1935, 375, 12, "Text5"),
    Box("Text5", 2760, 2520, 1815, 375, "Semilla"),
    Label("Label1", "Introducir Constante:", 120, 3600, 2295, 375, 12, "Text1"),
    Box("Text1", 2760, 3600, 1815, 375, "Constante"),
    Button("Command2", "Generar Números", 6000, 120, 1815, 375),
    Button("Command3", "Encontrar el Perìodo", 6000, 720, 1815, 375),
    Box("Text7", 8280, 720, 1815, 375, "Período"),
    Line("Line1", 5520, 10320, 1320),
    Box("Text8", 8280, 1560, 1815, 375, "Nivel de Aceptación"),
    Label("Label5", "Nivel de Aceptación", 5760, 1680, 1935, 255, 9.75, "Text8"),
    Box("Text13", 8280, 2160, 1815, 375, "Promedio"),
    Label("Label8", "Promedio", 5760, 2280, 1935, 255, 9.75, "Text13"),
    Button("Command4", "Prueba de Medias", 6000, 2880, 1815, 375),
    Box("Text2", 8280, 2880, 1815, 375, "Resultado de la prueba de medias"),
    Line("Line2", 5520, 10320, 3480),
    Label("Label9", "Varianza", 5880, 3720, 1935, 255, 9.75, "Text14"),
    Box("Text14", 8280, 3720, 1815, 375, "Varianza"),
    Label("Label7", "Límite Inferior", 5880, 4320, 1935, 375, 9.75, "Text10"),
    Box("Text10", 8280, 4320, 1815, 375, "Límite Inferior"),
    Label("Label10", "Límite Superior", 5880, 4920, 1935, 375, 9.75, "Text15"),
    Box("Text15", 8280, 4920, 1815, 375, "Límite Superior"),
    Button("Command5", "Prueba de Varianza", 6000, 5520, 1815, 375),
    Box("Text11", 8280, 5520, 1815, 375, "Resultado de la prueba de varianza"),
    Line("Line3", 5520, 10320, 6120),
    Label("Label6", "Chi-Cuadrada Teórica", 5640, 6360, 2415, 255, 9.75, "Text9"),
    Box("Text9", 8280, 6360, 1815, 375, "Chi-Cuadrada Teórica"),
    Label("Label11", "Chi-Cuadrada Exp", 5640, 6840, 2415, 255, 9.75, "Text16"),
    Box("Text16", 8280, 6840, 1815, 375, "Chi-Cuadrada calculada"),
    Button("Command6", "Prueba Chi-cuadrada", 6000, 7320, 1815, 375),
    Box("Text12", 8280, 7320, 1815, 375, "Resultado de la prueba chi-cuadrada"),
    Button("Command7", "Exportar Datos", 2760, 4560, 1815, 495),
    Button("Command1", "Regresar", 1200, 6480, 2175, 735, 12),
};
// Seed, then constant. Text2 would also pass the check of kinds, being a text box, so nothing at
// build time would catch the result box being listed here in place of Text1.
constexpr std::string_view FORM9_INPUTS[] = {"Text5", "Text1"};

// The modulus keeps the name Text3 that it has on Form3, though this screen has no a or c. Text2
// is the mean test's result, as on Form9, and the right column starts 600 twips further left than
// on Form3, with its boxes at 8160.
constexpr ControlRow FORM10_CONTROLS[] = {
    List("Text4", 240, 240, 3855, 2055, "Números generados"),
    Label("Label4", "Introducir Semilla:", 120, 2760, 1935, 375, 12, "Text5"),
    Box("Text5", 2520, 2760, 1815, 375, "Semilla"),
    Label("Label3", "Valor de m:", 120, 3720, 1935, 375, 12, "Text3"),
    Box("Text3", 2520, 3720, 1815, 375, "Valor de m"),
    Button("Command2", "Generar Números", 5880, 120, 1815, 375),
    Button("Command3", "Encontrar el Período", 5880, 720, 1815, 375),
    Box("Text7", 8160, 720, 1815, 375, "Período"),
    Line("Line1", 5400, 10200, 1320),
    Box("Text8", 8160, 1560, 1815, 375, "Nivel de Aceptación"),
    Label("Label5", "Nivel de Aceptación", 5640, 1680, 1935, 255, 9.75, "Text8"),
    Box("Text13", 8160, 2160, 1815, 375, "Promedio"),
    Label("Label8", "Promedio", 5640, 2280, 1935, 255, 9.75, "Text13"),
    Button("Command4", "Prueba de Medias", 5880, 2880, 1815, 375),
    Box("Text2", 8160, 2880, 1815, 375, "Resultado de la prueba de medias"),
    Line("Line2", 5400, 10200, 3480),
    Label("Label9", "Varianza", 5760, 3720, 1935, 255, 9.75, "Text14"),
    Box("Text14", 8160, 3720, 1815, 375, "Varianza"),
    Label("Label7", "Límite Inferior", 5760, 4320, 1935, 375, 9.75, "Text10"),
    Box("Text10", 8160, 4320, 1815, 375, "Límite Inferior"),
    Label("Label10", "Límite Superior", 5760, 4920, 1935, 375, 9.75, "Text15"),
    Box("Text15", 8160, 4920, 1815, 375, "Límite Superior"),
    Button("Command5", "Prueba de Varianza", 5880, 5520, 1815, 375),
    Box("Text11", 8160, 5520, 1815, 375, "Resultado de la prueba de varianza"),
    Line("Line3", 5400, 10200, 6120),
    Label("Label6", "Chi-Cuadrada Teórica", 5520, 6360, 2415, 255, 9.75, "Text9"),
    Box("Text9", 8160, 6360, 1815, 375, "Chi-Cuadrada Teórica"),
    Label("Label11", "Chi-Cuadrada Exp", 5520, 6840, 2415, 255, 9.75, "Text16"),
    Box("Text16", 8160, 6840, 1815, 375, "Chi-Cuadrada calculada"),
    Button("Command6", "Prueba Chi-cuadrada", 5880, 7320, 1815, 375),
    Box("Text12", 8160, 7320, 1815, 375, "Resultado de la prueba chi-cuadrada"),
    Button("Command7", "Exportar Datos", 2520, 4560, 1815, 495),
    Button("Command1", "Regresar", 1200, 6120, 2175, 735, 12),
};
// Seed, then m. Neither the kind nor the count would reveal a swap of the two, since both are text
// boxes.
constexpr std::string_view FORM10_INPUTS[] = {"Text5", "Text3"};


// One row serves all eight method screens through MethodScreen, so each of them must have a button
// of this name. The check of navigation buttons covers it, which is why RETURN_BUTTON is absent
// from the list of method buttons further down.
constexpr NavigationButton METHOD_NAVIGATION[] = {{.button = RETURN_BUTTON, .opens = ScreenId::Form1}};

// The list and the boxes of the variance and chi-square tests are the same
// controls on all eight screens; the period box, the acceptance box and the
// mean test's result box differ.
constexpr RoleTable Roles(std::string_view periodBox, std::string_view acceptanceBox,
                          std::string_view meanResultBox) {
    // Nine names are fixed and three are passed in. They are all plain string views, so the order
    // of the arguments is the only thing that tells them apart: Roles("Text8", "Text17", "Text18")
    // is period, acceptance, mean result. Two names exchanged would still be text boxes of the
    // screen and would compile.
    return {.outputList = "Text4",
            .periodBox = periodBox,
            .acceptanceBox = acceptanceBox,
            .meanBox = "Text13",
            .meanResultBox = meanResultBox,
            .varianceBox = "Text14",
            .lowerLimitBox = "Text10",
            .upperLimitBox = "Text15",
            .varianceResultBox = "Text11",
            .chiTheoreticalBox = "Text9",
            .chiComputedBox = "Text16",
            .chiResultBox = "Text12"};
}

// Titled as its method's row of METHOD_ROWS says.
constexpr ScreenTable MethodScreen(ScreenId id, std::string_view name, Method method, double defaultPoints,
                                   std::span<const ControlRow> controls) {
    // The caption comes from the method passed here, while the method that runs comes from the
    // .method field of the row in METHOD_TABLES. WRONG_TITLE makes sure that the two agree. Text5
    // can be the first focus everywhere because it is the seed box, or the first seed's, on each
    // of the eight screens.
    return {.id = id,
            .name = name,
            .caption = WordsOf(method).screenTitle,
            .defaultPoints = defaultPoints,
            .minMaxButtons = true,
            .initialFocus = "Text5",
            .controls = controls,
            .navigation = METHOD_NAVIGATION,
            .closesTo = ScreenId::Form1};
}

// Each row names its method twice, once for the title and once for what runs. A ScreenRun holds a
// reference to its table and not a copy, so these rows need to outlive the screens; as constants
// of the namespace they last as long as the program. Middle square is the one row that counts its
// period PerRow. A new method needs a row here, a button on the menu and an entry in
// FORM1_NAVIGATION.
constexpr MethodTable METHOD_TABLES[] = {
    {.screen = MethodScreen(ScreenId::Form3, "Form3", Method::Linear, DEFAULT_POINTS, FORM3_CONTROLS),
     .roles = Roles("Text6", "Text8", "Text7"),
     .inputs = FORM3_INPUTS,
     .periodCounting = PeriodCounting::AcrossRows,
     .method = Method::Linear},
    {.screen = MethodScreen(ScreenId::Form4, "Form4", Method::Multiplicative, DEFAULT_POINTS, FORM4_CONTROLS),
     .roles = Roles("Text6", "Text8", "Text7"),
     .inputs = FORM4_INPUTS,
     .periodCounting = PeriodCounting::AcrossRows,
     .method = Method::Multiplicative},
    {.screen = MethodScreen(ScreenId::Form5, "Form5", Method::Additive, 12.0, FORM5_CONTROLS),
     .roles = Roles("Text8", "Text17", "Text18"),
     .inputs = FORM5_INPUTS,
     .periodCounting = PeriodCounting::AcrossRows,
     .method = Method::Additive},
    {.screen = MethodScreen(ScreenId::Form6, "Form6", Method::Quadratic, DEFAULT_POINTS, FORM6_CONTROLS),
     .roles = Roles("Text7", "Text8", "Text17"),
     .inputs = FORM6_INPUTS,
     .periodCounting = PeriodCounting::AcrossRows,
     .method = Method::Quadratic},
    {.screen = MethodScreen(ScreenId::Form7, "Form7", Method::MiddleSquare, DEFAULT_POINTS, FORM7_CONTROLS),
     .roles = Roles("Text7", "Text8", "Text1"),
     .inputs = FORM7_INPUTS,
     .periodCounting = PeriodCounting::PerRow,
     .method = Method::MiddleSquare},
    {.screen = MethodScreen(ScreenId::Form8, "Form8", Method::MiddleProduct, DEFAULT_POINTS, FORM8_CONTROLS),
     .roles = Roles("Text7", "Text8", "Text1"),
     .inputs = FORM8_INPUTS,
     .periodCounting = PeriodCounting::AcrossRows,
     .method = Method::MiddleProduct},
    {.screen = MethodScreen(ScreenId::Form9, "Form9", Method::ConstantMultiplier, DEFAULT_POINTS, FORM9_CONTROLS),
     .roles = Roles("Text7", "Text8", "Text2"),
     .inputs = FORM9_INPUTS,
     .periodCounting = PeriodCounting::AcrossRows,
     .method = Method::ConstantMultiplier},
    {.screen = MethodScreen(ScreenId::Form10, "Form10", Method::BlumBlumShub, DEFAULT_POINTS, FORM10_CONTROLS),
     .roles = Roles("Text7", "Text8", "Text2"),
     .inputs = FORM10_INPUTS,
     .periodCounting = PeriodCounting::AcrossRows,
     .method = Method::BlumBlumShub},
};

// Constexpr so that the checks below can call it during the build. The pointer leads into
// METHOD_TABLES itself and never goes stale. The title screen and the menu have no row there, so
// for Form2 and Form1 it gives null.
constexpr const MethodTable* MethodTableFor(ScreenId id) {
    for (const MethodTable& table : METHOD_TABLES) {
        if (table.screen.id == id) return &table;
    }
    return nullptr;
}

}  // namespace

// The same lookup for code outside this namespace. Null is an ordinary answer, meaning that the
// screen is not a method's, and callers have to test for it unless they know the id.
const MethodTable* FindMethodTable(ScreenId id) { return MethodTableFor(id); }

// The menu and the title screen are answered first because they have no method table.
const ScreenTable& ScreenTableOf(ScreenId id) {
    if (id == ScreenId::Form1) return MENU;
    if (id == ScreenId::Form2) return TITLE_SCREEN;
    // Any other id must have a row in METHOD_TABLES, since the result is used without a test for
    // null. MISSING_TARGET ensures this for each screen that a button or the closing of a frame
    // leads to. A new ScreenId needs its table before anything asks for it.
    return FindMethodTable(id)->screen;
}

// ------------------------------------------------ checked by the compiler
// Every name a table gives must be a control of its screen, of the kind its
// use needs, and each method screen must have as many inputs as its method
// reads. A failure stops the build at one of the templates below, whose
// argument names the screen and the control, e.g.
//   control_missing_on_screen<ProblemText{"Form3: the buddy of Label4, Text55", 34}>
namespace {

// A short text built at compile time; as a template argument the compiler
// prints it.
struct ProblemText {
    // All members are public and hold no pointers, as a type used as a template argument requires.
    // The array starts as zeros, so whatever has not been written ends the text.
    char text[120]{};
    std::size_t size = 0;

    constexpr bool empty() const { return size == 0; }
    constexpr ProblemText& operator<<(std::string_view part) {
        // The last byte is never written, which leaves at most 119 characters and a closing zero.
        // What no longer fits is dropped in silence. A check still fails then, because it only
        // asks whether the text is empty.
        for (char c : part) {
            if (size + 1 < sizeof text) text[size++] = c;
        }
        return *this;
    }
    constexpr ProblemText& operator<<(std::size_t number) {
        // Twenty digits are enough for the largest 64-bit number, 18446744073709551615.
        char digits[20]{};
        std::size_t count = 0;
        // The digits come out last one first: 305 is stored as 5, 0, 3 and read back from the end
        // as 3, 0, 5. The loop tests at its foot so that 0 still yields one digit. Each digit goes
        // through the overload for text, which keeps the limit on length in one place.
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number != 0);
        while (count > 0) *this << std::string_view(&digits[--count], 1);
        return *this;
    }
};

// The assertion depends on the template argument, so it is judged only when the template is
// instantiated, at the end of this namespace. The struct has no other content: its name and
// argument are there to be read in the compiler's message.
template <ProblemText Problem>
struct control_missing_on_screen {
    static_assert(Problem.empty(), "a screen table names a control its screen does not have");
};
// Kept apart from the missing controls, since the remedy differs: here the name exists but belongs
// to another kind of control, such as a button given as an input.
template <ProblemText Problem>
struct control_of_wrong_kind_on_screen {
    static_assert(Problem.empty(), "a screen table uses a control as what it is not");
};
// A repeated name would make the lookups by name ambiguous, both FindRow here and FindControl on
// the built window.
template <ProblemText Problem>
struct control_name_repeated_on_screen {
    static_assert(Problem.empty(), "two controls of a screen have the same name");
};
// This compares numbers only. The order of the inputs stays the responsibility of whoever edits
// the INPUTS lists.
template <ProblemText Problem>
struct input_count_differs_from_method {
    static_assert(Problem.empty(), "a method screen's inputs are not those its method reads");
};
template <ProblemText Problem>
struct target_screen_without_table {
    static_assert(Problem.empty(), "a screen leads to a screen that has no table");
};
template <ProblemText Problem>
struct screen_titled_for_another_method {
    static_assert(Problem.empty(), "a method screen bears the title of another method than the one it runs");
};
template <ProblemText Problem>
struct menu_differs_from_the_methods {
    static_assert(Problem.empty(), "the menu does not open every method's screen once, under the method's caption");
};

// Gives the first row of that name and its address in the table, not a copy. REPEATED_NAME relies
// on both. Names are compared exactly, so "text5" would not find "Text5".
constexpr const ControlRow* FindRow(const ScreenTable& screen, std::string_view name) {
    for (const ControlRow& row : screen.controls) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// One name a table gives: what it is for and whether a control's kind fits
// that use.
struct Reference {
    // Where an owner follows, this text ends in a blank, as in "the buddy of ", because Describe
    // puts the two together with nothing between them. Where there is no owner it ends without
    // one.
    std::string_view use;
    std::string_view owner;  // the row that gives the name, if any
    std::string_view name;
    // A plain function pointer, so that one type of reference can carry any of the tests below,
    // during the build as well.
    bool (*fits)(ControlKind);
};

// For the first focus, where it is enough that the control exists; the title screen and the menu
// name a button, the method screens a box.
constexpr bool AnyKind(ControlKind) { return true; }
constexpr bool IsTextBox(ControlKind kind) { return kind == ControlKind::TextBox; }
constexpr bool IsList(ControlKind kind) { return kind == ControlKind::OutputList; }
constexpr bool IsButton(ControlKind kind) { return kind == ControlKind::Button; }
// For buddies, which may be a text box or the list. The roles and inputs are stricter and take
// IsTextBox.
constexpr bool IsBox(ControlKind kind) { return IsTextBox(kind) || IsList(kind); }

// Every name a screen's own table gives, then those of its method table.
template <typename Visit>
constexpr void ForEachReference(const ScreenTable& screen, const MethodTable* method,
                                Visit visit) {
    // Only labels are ever given a buddy by the helpers above, and many rows have none. The row's
    // own name goes along as owner, so that the message can say which label is at fault.
    for (const ControlRow& row : screen.controls) {
        if (!row.buddy.empty()) visit(Reference{"the buddy of ", row.name, row.buddy, IsBox});
    }
    visit(Reference{"the first focus", {}, screen.initialFocus, AnyKind});
    for (const NavigationButton& navigation : screen.navigation) {
        visit(Reference{"a navigation button", {}, navigation.button, IsButton});
    }
    // The title screen and the menu are passed with a null method and end here. What follows needs
    // the roles and inputs that only a method screen has.
    if (method == nullptr) return;
    const RoleTable& roles = method->roles;
    visit(Reference{"the output list", {}, roles.outputList, IsList});
    // A role added to RoleTable must be added here too, since nothing else would check its name.
    // The list is visited separately above because it needs IsList instead of IsTextBox.
    const Reference roleBoxes[] = {
        {"the period box", {}, roles.periodBox, IsTextBox},
        {"the acceptance box", {}, roles.acceptanceBox, IsTextBox},
        {"the mean box", {}, roles.meanBox, IsTextBox},
        {"the mean test's result box", {}, roles.meanResultBox, IsTextBox},
        {"the variance box", {}, roles.varianceBox, IsTextBox},
        {"the lower limit box", {}, roles.lowerLimitBox, IsTextBox},
        {"the upper limit box", {}, roles.upperLimitBox, IsTextBox},
        {"the variance test's result box", {}, roles.varianceResultBox, IsTextBox},
        {"the theoretical chi-square box", {}, roles.chiTheoreticalBox, IsTextBox},
        {"the computed chi-square box", {}, roles.chiComputedBox, IsTextBox},
        {"the chi-square test's result box", {}, roles.chiResultBox, IsTextBox},
    };
    for (const Reference& role : roleBoxes) visit(role);
    for (std::string_view input : method->inputs) visit(Reference{"an input", {}, input, IsTextBox});
    // These names are shared constants and not fields of a table, so every method screen has to
    // use them for its buttons. A screen that gave one of them another name would stop the build
    // here.
    const std::string_view buttons[] = {GENERATE_BUTTON,      PERIOD_BUTTON,     MEAN_TEST_BUTTON,
                                        VARIANCE_TEST_BUTTON, CHI_SQUARE_BUTTON, EXPORT_BUTTON};
    for (std::string_view button : buttons) {
        visit(Reference{"a method button", {}, button, IsButton});
    }
}

// The first screen whose table fails the check, or an empty text. The check
// writes what it finds wrong with one screen into the text it is given.
template <typename Check>
constexpr ProblemText FirstProblem(Check check) {
    // Keeps the first finding only. Once the text is filled, the remaining screens are skipped, so
    // a build reports one problem per check and the next appears after that one is mended.
    ProblemText problem;
    // No method table goes with these two screens, hence the null. Each check has to cope with it.
    check(TITLE_SCREEN, nullptr, problem);
    if (problem.empty()) check(MENU, nullptr, problem);
    for (const MethodTable& method : METHOD_TABLES) {
        if (problem.empty()) check(method.screen, &method, problem);
    }
    return problem;
}

constexpr void Describe(ProblemText& problem, const ScreenTable& screen,
                        const Reference& reference) {
    // For a label on Form3 whose buddy is misspelt this writes "Form3", ": ", "the buddy of ",
    // "Label4", ", " and "Text55", together the 34 characters of the example above. For a role the
    // owner is empty: "Form3: the mean box, Text13".
    problem << screen.name << ": " << reference.use << reference.owner << ", " << reference.name;
}

// Worked out entirely by the compiler. An empty text means that every name was found.
constexpr ProblemText MISSING_CONTROL = FirstProblem(
    [](const ScreenTable& screen, const MethodTable* method, ProblemText& problem) {
        ForEachReference(screen, method, [&](const Reference& reference) {
            // ForEachReference cannot be stopped halfway and goes on after a finding. The test for
            // an empty text keeps later findings from being appended to the first.
            if (problem.empty() && FindRow(screen, reference.name) == nullptr)
                Describe(problem, screen, reference);
        });
    });

// A period box given as "Command3" on Form3 would be found by name but fail IsTextBox, and the
// text would read "Form3: the period box, Command3".
constexpr ProblemText WRONG_KIND = FirstProblem(
    [](const ScreenTable& screen, const MethodTable* method, ProblemText& problem) {
        ForEachReference(screen, method, [&](const Reference& reference) {
            const ControlRow* row = FindRow(screen, reference.name);
            // A name without a row is left to MISSING_CONTROL, so that one mistake is not reported
            // twice and the null is not followed.
            if (problem.empty() && row != nullptr && !reference.fits(row->kind))
                Describe(problem, screen, reference);
        });
    });

constexpr ProblemText REPEATED_NAME = FirstProblem(
    [](const ScreenTable& screen, const MethodTable*, ProblemText& problem) {
        for (const ControlRow& row : screen.controls) {
            // The addresses are compared, not the names. A row with a unique name finds itself. If
            // two rows are both called "Text1", the second finds the first, the addresses differ
            // and the name is reported.
            if (problem.empty() && FindRow(screen, row.name) != &row)
                problem << screen.name << ": " << row.name;
        }
    });

constexpr ProblemText WRONG_INPUT_COUNT = FirstProblem(
    [](const ScreenTable& screen, const MethodTable* method, ProblemText& problem) {
        // Only method screens have inputs to count.
        if (method == nullptr) return;
        // Converted so that it compares with size() as the same type and is written by the
        // overload for numbers. If Form4 listed a fourth box while its method reads three texts,
        // the message would be "Form4: 4 inputs, its method reads 3".
        const auto expected = static_cast<std::size_t>(InputCount(method->method));
        if (method->inputs.size() != expected) {
            problem << screen.name << ": " << method->inputs.size() << " inputs, its method reads "
                    << expected;
        }
    });

// Answers for the same ids as ScreenTableOf, but without following a null. The two must stay in
// step: a third screen without a method would need a line in each, and one in FirstProblem to have
// its own names checked.
constexpr bool HasTable(ScreenId id) {
    return id == TITLE_SCREEN.id || id == MENU.id || MethodTableFor(id) != nullptr;
}

constexpr ProblemText MISSING_TARGET = FirstProblem(
    [](const ScreenTable& screen, const MethodTable*, ProblemText& problem) {
        for (const NavigationButton& navigation : screen.navigation) {
            // A button without a target, such as "Salir" on the title screen, is in order and
            // skipped. The target is read only after that test.
            if (problem.empty() && navigation.opens && !HasTable(*navigation.opens))
                problem << screen.name << ": the target of " << navigation.button;
        }
        // Closing the frame is a way to another screen that no button stands for, so it is looked
        // at separately. The title screen sets no target here and passes.
        if (problem.empty() && screen.closesTo && !HasTable(*screen.closesTo))
            problem << screen.name << ": where closing the frame leads";
    });

constexpr ProblemText WRONG_TITLE = FirstProblem(
    [](const ScreenTable& screen, const MethodTable* method, ProblemText& problem) {
        // At most one line is written for each screen, and FirstProblem calls the check only while
        // the text is still empty, so no test for that is needed here. The method looked at is the
        // one the table runs, compared with the caption MethodScreen took from its own argument.
        if (method != nullptr && screen.caption != WordsOf(method->method).screenTitle)
            problem << screen.name << ": titled " << screen.caption;
    });

// Every row of METHOD_ROWS has one menu button, which opens its screen and
// bears its menu caption.
constexpr ProblemText MENU_PROBLEM = [] {
    // Built by a lambda that is called on the spot, without FirstProblem, because it concerns the
    // menu alone and goes through the methods instead of the screens.
    ProblemText problem;
    for (const MethodWords& words : METHOD_WORDS) {
        // Starts again for each method. For the linear one, Command4 opens Form3, whose table runs
        // Method::Linear, and no other button leads there, so the count ends at 1.
        std::size_t buttons = 0;
        for (const NavigationButton& navigation : MENU.navigation) {
            // Command9 leads back to the title screen, which has no method table, so it comes out
            // as null here and counts for no method.
            const MethodTable* opened = navigation.opens ? MethodTableFor(*navigation.opens) : nullptr;
            if (opened == nullptr || opened->method != words.method) continue;
            // Counted before the caption is looked at: a button with the wrong words still opens
            // the method's screen, and should be reported for its words and not as absent.
            ++buttons;
            // If the menu had no control of this name, the row would be null and the caption would
            // go unchecked here; MISSING_CONTROL reports that case.
            const ControlRow* row = FindRow(MENU, navigation.button);
            if (problem.empty() && row != nullptr && row->caption != words.menuCaption)
                problem << MENU.name << ": " << navigation.button << " opens " << words.labName << " as "
                        << row->caption;
        }
        // Catches both a method that cannot be reached, with 0 buttons, and one that is offered
        // twice, with 2. A method newly added to METHOD_WORDS without a button on the menu stops
        // the build here.
        if (problem.empty() && buttons != 1)
            problem << MENU.name << ": " << buttons << " buttons open " << words.labName;
    }
    return problem;
}();

// These lines are what makes the checks take effect: a template that nobody instantiates never has
// its assertion judged. A new check needs its own line here, or its finding would be worked out
// and then ignored.
template struct control_missing_on_screen<MISSING_CONTROL>;
template struct control_of_wrong_kind_on_screen<WRONG_KIND>;
template struct control_name_repeated_on_screen<REPEATED_NAME>;
template struct input_count_differs_from_method<WRONG_INPUT_COUNT>;
template struct target_screen_without_table<MISSING_TARGET>;
template struct screen_titled_for_another_method<WRONG_TITLE>;
template struct menu_differs_from_the_methods<MENU_PROBLEM>;

}  // namespace
