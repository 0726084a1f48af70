// SPDX-License-Identifier: GPL-3.0-or-later
// The screens as data: every control of a screen is one row of its table,
// with the position and size in twips as the layout gives them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "checks/checks.h"
#include "generators/generated_sequence.h"
#include "generators/method.h"

enum class ScreenId { Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10 };
inline constexpr int SCREEN_COUNT = 10;

// One pixel at 96 dots per inch.
inline constexpr int TWIPS_PER_PIXEL = 15;
inline constexpr int CLIENT_WIDTH_TWIPS = 11115;
inline constexpr int CLIENT_HEIGHT_TWIPS = 7905;

enum class ControlKind {
    Label,       // static text, centred at the top of its box, wrapping at blanks
    TextBox,     // single-line editable box
    OutputList,  // multi-line editable box with a vertical scroll bar
    Button,
    Line,        // horizontal: from left to left + width at top
    Picture,     // the title picture, stretched to its box
};

struct ControlRow {
    std::string_view name;
    ControlKind kind;
    std::string_view caption = {};
    int left, top, width, height;  // twips
    double points = 0.0;           // 0: the screen's default font size
    // A label: the box it names. A box: its name for screen readers.
    std::string_view buddy = {};
    std::string_view accessibleName = {};
    bool blue = false;
    int index = 0;  // member of a control array with this index; 0: none
};

// A button that leaves the screen for another one; without a target it ends
// the program.
struct NavigationButton {
    std::string_view button;
    std::optional<ScreenId> opens;
};

struct ScreenTable {
    ScreenId id;
    std::string_view name;
    std::string_view caption = {};
    double defaultPoints;
    bool minMaxButtons;
    std::string_view initialFocus;
    std::span<const ControlRow> controls;
    std::span<const NavigationButton> navigation;
    // Where closing the window by its frame leads; none ends the program.
    std::optional<ScreenId> closesTo;
};

// The controls that play each role on a method screen.
struct RoleTable {
    std::string_view outputList;
    std::string_view periodBox;
    std::string_view acceptanceBox;
    std::string_view meanBox;
    std::string_view meanResultBox;
    std::string_view varianceBox;
    std::string_view lowerLimitBox;
    std::string_view upperLimitBox;
    std::string_view varianceResultBox;
    std::string_view chiTheoreticalBox;
    std::string_view chiComputedBox;
    std::string_view chiResultBox;
};

// The buttons are the same controls on all eight method screens.
inline constexpr std::string_view GENERATE_BUTTON = "Command2";
inline constexpr std::string_view PERIOD_BUTTON = "Command3";
inline constexpr std::string_view MEAN_TEST_BUTTON = "Command4";
inline constexpr std::string_view VARIANCE_TEST_BUTTON = "Command5";
inline constexpr std::string_view CHI_SQUARE_BUTTON = "Command6";
inline constexpr std::string_view EXPORT_BUTTON = "Command7";
inline constexpr std::string_view RETURN_BUTTON = "Command1";

struct MethodTable {
    ScreenTable screen;
    RoleTable roles;
    std::span<const std::string_view> inputs;  // the generator's boxes, top to bottom
    PeriodCounting periodCounting;
    Method method;  // what «Generar Números» runs
};

// Form3 to Form10; nullptr for the title screen and the menu.
[[nodiscard]] const MethodTable* FindMethodTable(ScreenId id);
[[nodiscard]] const ScreenTable& ScreenTableOf(ScreenId id);
