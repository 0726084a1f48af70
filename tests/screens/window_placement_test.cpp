// SPDX-License-Identifier: GPL-3.0-or-later
// Where a screen's window goes when first opened, on the desktops students
// have: the screen's frame and the windows' frames as openbox draws them.
#include "screens/window_placement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The linear screen's frame (741×527 inside openbox's border and title),
// centred on the desktop as the program first shows it.
QRect CentredScreen(const QRect& desktop) {
    const QSize frame(743, 552);
    return QRect(desktop.center() - QPoint(frame.width() / 2, frame.height() / 2), frame);
}

// The windows' frames at their own size and at their smallest.
const QSize CHARTS(882, 705), CHARTS_MINIMUM(502, 445);
const QSize TESTS(631, 457), TESTS_MINIMUM(362, 285);
const QSize GUIDE(922, 705), GUIDE_MINIMUM(422, 345);

struct Placed {
    QRect screen;
    QRect window;
    std::vector<QRect> others;
};

Placed Place(const QRect& desktop, const QRect& screen, QSize wanted, QSize minimum, bool rightFirst,
             std::vector<QRect> others = {}) {
    PlacementRequest request;
    request.desktop = desktop;
    request.screen = screen;
    request.wanted = wanted;
    request.minimum = minimum;
    request.rightFirst = rightFirst;
    request.others = others;
    request.othersMovable.assign(others.size(), true);
    const WindowPlacement placement = PlaceWindow(request);
    std::vector<QRect> movedOthers;
    for (std::size_t i = 0; i < others.size(); ++i) movedOthers.emplace_back(placement.others[i], others[i].size());
    return {QRect(placement.screen, screen.size()), placement.window, movedOthers};
}

void ExpectClearOfTheScreen(const QRect& desktop, const QRect& original, const Placed& placed, QSize minimum) {
    EXPECT_TRUE(desktop.contains(placed.screen)) << "screen at " << placed.screen.x() << "," << placed.screen.y();
    EXPECT_TRUE(desktop.contains(placed.window)) << "window at " << placed.window.x() << "," << placed.window.y()
                                                 << " " << placed.window.width() << "x" << placed.window.height();
    EXPECT_FALSE(placed.window.intersects(placed.screen));
    // Moved sideways only.
    EXPECT_EQ(placed.screen.top(), original.top());
    EXPECT_GE(placed.window.width(), minimum.width());
    EXPECT_GE(placed.window.height(), minimum.height());
}

TEST(PlaceWindow, EachWindowAloneCoversNothingOnTheSmallestDesktopsThatHoldBoth) {
    struct Case {
        const char* name;
        QSize wanted, minimum;
        bool rightFirst;
    };
    const Case windows[] = {{"Gráficas", CHARTS, CHARTS_MINIMUM, false},
                            {"Pruebas adicionales", TESTS, TESTS_MINIMUM, true},
                            {"Guía", GUIDE, GUIDE_MINIMUM, true}};
    for (const QRect desktop : {QRect(0, 0, 1366, 768), QRect(0, 0, 1920, 1080), QRect(0, 0, 1280, 1024)}) {
        for (const Case& window : windows) {
            SCOPED_TRACE(std::string(window.name) + " on " + std::to_string(desktop.width()));
            const QRect screen = CentredScreen(desktop);
            const Placed placed = Place(desktop, screen, window.wanted, window.minimum, window.rightFirst);
            ExpectClearOfTheScreen(desktop, screen, placed, window.minimum);
        }
    }
    // 1366×768: the charts take all the width beside the screen, 1366 − 743 − 8.
    const QRect small(0, 0, 1366, 768);
    const Placed charts = Place(small, CentredScreen(small), CHARTS, CHARTS_MINIMUM, false);
    EXPECT_EQ(charts.window.width(), 1366 - 743 - 8);
    EXPECT_EQ(charts.window.height(), CHARTS.height());
    // The screen goes to an edge, just far enough for the most room beside it.
    EXPECT_TRUE(charts.screen.left() == small.left() || charts.screen.right() == small.right());
    // 1920×1080: room for the charts at full size once the screen moves just enough.
    const QRect wide(0, 0, 1920, 1080);
    const Placed full = Place(wide, CentredScreen(wide), CHARTS, CHARTS_MINIMUM, false);
    EXPECT_EQ(full.window.size(), CHARTS);
    EXPECT_EQ(std::abs(full.screen.left() - CentredScreen(wide).left()),
              std::min(std::abs(CHARTS.width() + 8 - CentredScreen(wide).left()),
                       std::abs(1920 - 8 - CHARTS.width() - 743 - CentredScreen(wide).left())));
}

TEST(PlaceWindow, BesideTheScreenAsItIsWhenThereIsRoom) {
    const QRect desktop(0, 0, 2560, 1440);
    const QRect screen = CentredScreen(desktop);
    const Placed tests = Place(desktop, screen, TESTS, TESTS_MINIMUM, true);
    EXPECT_EQ(tests.screen, screen);
    EXPECT_EQ(tests.window, QRect(QPoint(screen.right() + 1 + 8, screen.top()), TESTS));
    const Placed charts = Place(desktop, screen, CHARTS, CHARTS_MINIMUM, false);
    EXPECT_EQ(charts.screen, screen);
    EXPECT_EQ(charts.window, QRect(QPoint(screen.left() - 8 - CHARTS.width(), screen.top()), CHARTS));
}

TEST(PlaceWindow, ASecondWindowSharesTheFreeSideAndBothCoverNothingOn1920By1080) {
    const QRect desktop(0, 0, 1920, 1080);
    for (const bool chartsFirst : {true, false}) {
        SCOPED_TRACE(chartsFirst ? "charts first" : "tests first");
        QRect screen = CentredScreen(desktop);
        const auto [firstSize, firstMinimum, firstRight] =
            chartsFirst ? std::tuple{CHARTS, CHARTS_MINIMUM, false} : std::tuple{TESTS, TESTS_MINIMUM, true};
        const auto [secondSize, secondMinimum, secondRight] =
            chartsFirst ? std::tuple{TESTS, TESTS_MINIMUM, true} : std::tuple{CHARTS, CHARTS_MINIMUM, false};
        const Placed first = Place(desktop, screen, firstSize, firstMinimum, firstRight);
        const Placed second = Place(desktop, first.screen, secondSize, secondMinimum, secondRight, {first.window});
        EXPECT_TRUE(desktop.contains(second.window));
        EXPECT_TRUE(desktop.contains(second.screen));
        EXPECT_FALSE(second.window.intersects(second.screen));
        // The first window may have moved up or down its side to make room.
        const QRect firstNow = second.others.front();
        EXPECT_EQ(firstNow.left(), first.window.left());
        EXPECT_TRUE(desktop.contains(firstNow));
        EXPECT_FALSE(second.window.intersects(firstNow));
        EXPECT_FALSE(firstNow.intersects(second.screen));
        EXPECT_GE(second.window.width(), secondMinimum.width());
        EXPECT_GE(second.window.height(), secondMinimum.height());
    }
}

// With «Período y retícula» taking the free side of 1920×1080, the guide
// has no clear place: it covers that window rather than the screen's own
// frame, even by a few pixels of its border.
// The companion, narrowed to 568 pixels beside the screen moved to x = 227,
// leaves 219 pixels on the left and 1920 − 1554 = 366 on the right of 1920:
// the screen and the companion move left together, the least that frees
// room, to x = 0 and 743 + 8 = 751, and the window goes on the companion's
// right at 751 + 568 + 8 = 1327, level with the screen's top, 264.
TEST(PlaceWindow, TheScreenAndTheWindowsBesideItMoveSidewaysTogetherToMakeRoom) {
    const QRect desktop(0, 0, 1920, 1080);
    const QRect screen(QPoint(227, 264), QSize(743, 552));
    const QRect companion(QPoint(978, 0), QSize(568, 1000));
    const Placed placed = Place(desktop, screen, CHARTS_MINIMUM, CHARTS_MINIMUM, false, {companion});
    EXPECT_EQ(placed.screen, QRect(QPoint(0, 264), screen.size()));
    ASSERT_EQ(placed.others.size(), 1u);
    EXPECT_EQ(placed.others[0], QRect(QPoint(751, 0), companion.size()));
    EXPECT_EQ(placed.window, QRect(QPoint(1327, 264), CHARTS_MINIMUM));
}

TEST(PlaceWindow, WithNoClearPlaceAnotherWindowIsCoveredBeforeTheScreensFrame) {
    const QRect desktop(0, 0, 1920, 1080);
    const QRect screen(287, 264, 743, 552);
    const QRect lattice(1038, 160, 882, 920);
    PlacementRequest request;
    request.desktop = desktop;
    request.screen = screen;
    request.wanted = GUIDE;
    request.minimum = GUIDE_MINIMUM;
    request.others = {lattice};
    request.othersMovable = {false};
    // The screen's right column of boxes, 92 pixels wide, ending 29 pixels
    // inside its frame.
    for (int row = 0; row < 11; ++row) request.controls.push_back(QRect(908, 290 + 44 * row, 92, 22));
    const WindowPlacement guide = PlaceWindow(request);
    EXPECT_EQ(guide.screen, screen.topLeft());
    EXPECT_TRUE(desktop.contains(guide.window));
    for (const QRect& control : request.controls) EXPECT_FALSE(guide.window.intersects(control));
    EXPECT_FALSE(guide.window.intersects(screen))
        << "guide at " << guide.window.x() << "," << guide.window.y() << ", screen's right edge at "
        << screen.right();
}

TEST(PlaceWindow, OnADesktopTooSmallItCoversTheFewestControlsAndNoKeyOneWhereItCan) {
    const QRect desktop(0, 0, 800, 600);
    const QRect screen(28, 24, 743, 552);
    PlacementRequest request;
    request.desktop = desktop;
    request.screen = screen;
    request.wanted = QSize(400, 300);
    request.minimum = QSize(300, 200);
    // The list and the parameter boxes on the left, the checks on the right.
    request.keyControls = {QRect(44, 200, 120, 25), QRect(44, 240, 120, 25), QRect(260, 420, 120, 30)};
    request.controls = request.keyControls;
    request.controls.push_back(QRect(44, 40, 250, 140));
    for (int row = 0; row < 8; ++row) request.controls.push_back(QRect(600, 60 + 60 * row, 120, 25));
    const WindowPlacement placement = PlaceWindow(request);
    EXPECT_EQ(placement.screen, screen.topLeft());
    EXPECT_TRUE(desktop.contains(placement.window));
    for (const QRect& key : request.keyControls) EXPECT_FALSE(placement.window.intersects(key));
}

}  // namespace
