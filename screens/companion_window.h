// SPDX-License-Identifier: GPL-3.0-or-later
// The one window beside a method screen that holds the views looking further
// into its run («Pruebas adicionales», «Gráficas», «Período y retícula»…) as
// tabs, so that they never pile up over one another; each view is a row of a
// table.
#pragma once

#include <QKeySequence>
#include <QSize>
#include <QTabWidget>
#include <functional>
#include <span>
#include <vector>

class ScreenRun;

// One view of the companion.
struct CompanionView {
    const char* name;          // its tab, its entry in the screen's menu, and its title: «Gráficas — Lineal»
    QKeySequence shortcut;     // opens the companion at its tab, from the screen and from the companion
    const char* guideSection;  // the guide's heading F1 opens while it is selected
    QSize minimum;             // the smallest it stays legible at
    // The view, a plain widget that follows run; the companion takes it as its tab.
    std::function<QWidget*(QWidget& screen, ScreenRun& run)> make;
};

// The companion of a screen: one of its child windows (InstallChildWindow)
// with a tab per view, made all at once; its title is the selected view's,
// F1 opens the guide at the selected view's section. Where the desktop has
// room beside the screen, a tab's context menu «Separar en otra ventana»
// moves its view to a window of its own (a child window too), which
// «Volver a la pestaña» or closing it puts back.
class CompanionWindow : public QTabWidget {
    Q_OBJECT
public:
    // views must outlive the window.
    CompanionWindow(QWidget& screen, ScreenRun& run, std::span<const CompanionView> views);

    // Shows the row's view in front: in its own window where it was
    // detached, else at its tab, selected.
    void Open(std::size_t row);
    // The view the row made, wherever it is shown.
    QWidget& View(std::size_t row) const { return *views_[row]; }
    // The selected tab's row.
    std::size_t SelectedRow() const;
    // Whether the row's view may have a window of its own now: the desktop
    // holds it beside the screen, clear of the screen and its shown windows,
    // this one narrowed to its minimum width (Detach narrows it then).
    bool CanDetach(std::size_t row) const;
    // Moves the row's view to its own window, shown, or back to its tab;
    // the companion hides when no tab is left and shows again for one put back.
    void Detach(std::size_t row);
    void Attach(std::size_t row);
    bool Detached(std::size_t row) const;

private:
    void ShowTabMenu(const QPoint& at);
    void FollowSelection();

    QWidget& screen_;
    ScreenRun& run_;
    std::span<const CompanionView> rows_;
    std::vector<QWidget*> views_;    // by row
    std::vector<QWidget*> windows_;  // by row: its own window, made when first detached
};

// Gives a method screen its companion: an action per view in its menu (the
// view's name and shortcut) that opens the companion, made when first asked
// for, at the view. views must outlive the screen.
void InstallCompanion(QWidget& screen, ScreenRun& run, std::span<const CompanionView> views);
