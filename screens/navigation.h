// SPDX-License-Identifier: GPL-3.0-or-later
// The ten screens of the program and the one way between them.
#pragma once

#include <QObject>
#include <QRect>
#include <array>
#include <memory>
#include <optional>

#include "screens/control_table.h"
#include "screens/method_state.h"

class QWidget;

// Each screen is created the first time it is wanted and then lives, shown
// or hidden, as long as the registry does.
class ScreenRegistry {
public:
    ScreenRegistry();
    ~ScreenRegistry();
    ScreenRegistry(const ScreenRegistry&) = delete;
    ScreenRegistry& operator=(const ScreenRegistry&) = delete;

    // The start of the program: the title screen as an ordinary window.
    void ShowTitleScreen();

    // Hides the current screen, creates the target on first use and shows
    // it as an application-modal window.
    void SwitchScreen(QWidget& current, ScreenId target);

    // The screen, created hidden if it does not exist yet.
    QWidget& Screen(ScreenId id);
    // The screen if it has been created, else nullptr.
    QWidget* Existing(ScreenId id) const;
    // A method screen's state, nullptr for the title screen and the menu.
    const MethodState* State(ScreenId id) const;

private:
    struct Slot {
        std::unique_ptr<MethodState> state;
        std::unique_ptr<QWidget> window;
        // Where the window was, inside its frame, when the screen was last
        // left; empty until it is first left.
        std::optional<QRect> leftAt;
    };

    Slot& SlotOf(ScreenId id);
    // The screen that the window is, if it is one of the registry's.
    std::optional<ScreenId> IdOf(const QWidget& window) const;
    void Create(ScreenId id, Slot& slot);
    void BindNavigation(QWidget& window, const ScreenTable& table);
    void Show(Slot& slot);
    // To the target screen, or out of the program without one.
    void Leave(QWidget& current, std::optional<ScreenId> target);
    void CloseByFrame(QWidget& window);

    // Declared first so that it outlives the windows it watches.
    std::unique_ptr<QObject> frameCloseFilter_;
    std::array<Slot, SCREEN_COUNT> slots_;
};
