// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/window_placement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr int GAP = 8;

bool MeetsAny(const QRect& rect, const std::vector<QRect>& rects) {
    return std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.intersects(rect); });
}

int CountMet(const QRect& rect, const std::vector<QRect>& rects) {
    return static_cast<int>(std::count_if(rects.begin(), rects.end(), [&](const QRect& r) { return r.intersects(rect); }));
}

// The room a window may take: the desktop, less the screen and the other
// windows with a gap around each. Candidate rooms are spanned by the edges
// of what is in the way; the ones that meet nothing are free.
std::vector<QRect> FreeRooms(const QRect& desktop, const std::vector<QRect>& obstacles) {
    std::vector<int> lefts = {desktop.left()}, rights = {desktop.right()};
    std::vector<int> tops = {desktop.top()}, bottoms = {desktop.bottom()};
    for (const QRect& o : obstacles) {
        lefts.push_back(o.right() + 1 + GAP);
        rights.push_back(o.left() - 1 - GAP);
        tops.push_back(o.bottom() + 1 + GAP);
        bottoms.push_back(o.top() - 1 - GAP);
    }
    std::vector<QRect> rooms;
    for (int left : lefts)
        for (int right : rights)
            for (int top : tops)
                for (int bottom : bottoms) {
                    if (left < desktop.left() || right > desktop.right() || top < desktop.top() ||
                        bottom > desktop.bottom() || right < left || bottom < top)
                        continue;
                    const QRect room(QPoint(left, top), QPoint(right, bottom));
                    if (!MeetsAny(room, obstacles)) rooms.push_back(room);
                }
    return rooms;
}

struct Candidate {
    QRect window;
    long long shrink;  // pixels of area given up
    int moved;         // pixels the screen moved
    int distance;      // from the screen's side and top
};

// The window in a room: as large as the room lets it, up to its own size,
// beside the screen and level with its top where it can be.
std::optional<QRect> InRoom(const QRect& room, const QRect& screen, QSize wanted, QSize minimum) {
    if (room.width() < minimum.width() || room.height() < minimum.height()) return std::nullopt;
    const QSize size = wanted.boundedTo(room.size());
    int x = room.left();
    if (room.right() < screen.left()) x = room.right() + 1 - size.width();
    const int y = std::clamp(screen.top(), room.top(), room.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

// The best place that covers nothing, the other windows where they are
// given; with the screen moved sideways, the movable ones go with it when
// alongside is asked for.
std::optional<WindowPlacement> PlaceClear(const PlacementRequest& request, bool alongside = false) {
    const QRect& desktop = request.desktop;
    const QRect& screen = request.screen;
    // The screen's places: where it is, then moved just enough for the whole
    // window on either side, then as far as it goes each way.
    std::vector<int> screenLefts = {screen.left()};
    const int leftmost = desktop.left();
    const int rightmost = std::max(desktop.left(), desktop.right() + 1 - screen.width());
    for (int left : {desktop.right() + 1 - GAP - request.wanted.width() - screen.width(),
                     desktop.left() + request.wanted.width() + GAP, leftmost, rightmost}) {
        screenLefts.push_back(std::clamp(left, leftmost, rightmost));
    }
    std::optional<Candidate> best;
    std::optional<QPoint> bestScreen;
    std::vector<QRect> bestOthers;
    const auto better = [](const Candidate& a, const Candidate& b) {
        if (a.shrink != b.shrink) return a.shrink < b.shrink;
        if (a.moved != b.moved) return a.moved < b.moved;
        return a.distance < b.distance;
    };
    for (int left : screenLefts) {
        const QRect moved(QPoint(left, screen.top()), screen.size());
        std::vector<QRect> others = request.others;
        bool possible = true;
        for (std::size_t i = 0; alongside && i < others.size(); ++i) {
            if (i >= request.othersMovable.size() || !request.othersMovable[i]) continue;
            others[i].translate(left - screen.left(), 0);
            possible = possible && desktop.contains(others[i]);
        }
        if (!possible || (left != screen.left() && MeetsAny(moved, others))) continue;
        std::vector<QRect> obstacles = others;
        obstacles.push_back(moved);
        for (const QRect& room : FreeRooms(desktop, obstacles)) {
            const std::optional<QRect> window = InRoom(room, moved, request.wanted, request.minimum);
            if (!window) continue;
            const bool onRight = window->left() > moved.right();
            const bool onLeft = window->right() < moved.left();
            const int side = onRight ? window->left() - moved.right() : onLeft ? moved.left() - window->right()
                                                                           : desktop.width();
            // The side tried first wins a tie.
            const int preference = (onRight == request.rightFirst) ? 0 : 1;
            const Candidate candidate{
                *window,
                static_cast<long long>(request.wanted.width()) * request.wanted.height() -
                    static_cast<long long>(window->width()) * window->height(),
                std::abs(left - screen.left()),
                2 * (side + std::abs(window->top() - moved.top())) + preference};
            if (!best || better(candidate, *best)) {
                best = candidate;
                bestScreen = moved.topLeft();
                bestOthers = others;
            }
        }
    }
    if (!best) return std::nullopt;
    std::vector<QPoint> others;
    for (const QRect& other : bestOthers) others.push_back(other.topLeft());
    return WindowPlacement{*bestScreen, best->window, others};
}

}  // namespace

WindowPlacement PlaceWindow(const PlacementRequest& request) {
    if (std::optional<WindowPlacement> clear = PlaceClear(request)) return *clear;
    // Room made by moving the program's own windows to the top or the
    // bottom of the desktop, each in its column.
    const std::size_t count = request.others.size();
    std::size_t combinations = 1;
    for (std::size_t i = 0; i < count; ++i) combinations *= 3;
    for (std::size_t combination = 1; combination < combinations; ++combination) {
        PlacementRequest moved = request;
        bool possible = true;
        std::size_t code = combination;
        for (std::size_t i = 0; i < count; ++i, code /= 3) {
            const std::size_t where = code % 3;
            if (where == 0) continue;
            if (i >= request.othersMovable.size() || !request.othersMovable[i]) {
                possible = false;
                break;
            }
            QRect& other = moved.others[i];
            other.moveTop(where == 1 ? request.desktop.top() : request.desktop.bottom() + 1 - other.height());
        }
        if (!possible) continue;
        if (std::optional<WindowPlacement> clear = PlaceClear(moved)) return *clear;
    }
    // Room made by moving the screen and the program's windows beside it sideways together.
    if (std::optional<WindowPlacement> clear = PlaceClear(request, true)) return *clear;

    const QRect& desktop = request.desktop;
    const QRect& screen = request.screen;
    // No room beside it: the fewest controls covered, the screen where it is;
    // smaller where that covers fewer, never below its minimum.
    const QSize size = request.wanted.boundedTo(desktop.size());
    const QSize smallest = request.minimum.boundedTo(size);
    QRect chosen;
    long long chosenCost = -1;
    constexpr int STEP = 16;
    for (const QSize tried : {size, (size + smallest) / 2, smallest}) {
        const long long shrink =
            500LL - 500LL * tried.width() * tried.height() / std::max(1, size.width() * size.height());
        for (int y = desktop.top(); y + tried.height() <= desktop.bottom() + 1; y += STEP) {
            for (int x = desktop.left(); x + tried.width() <= desktop.right() + 1; x += STEP) {
                const QRect window(QPoint(x, y), tried);
                // The screen's own frame (its border, its title) weighs more
                // than another window of ours, less than any control.
                const long long cost = 1'000'000LL * CountMet(window, request.keyControls) +
                                       1'000LL * CountMet(window, request.controls) +
                                       20LL * window.intersects(screen) +
                                       10LL * CountMet(window, request.others) + shrink +
                                       (std::abs(x - screen.right()) + std::abs(y - screen.top())) / STEP;
                if (chosenCost < 0 || cost < chosenCost) {
                    chosen = window;
                    chosenCost = cost;
                }
            }
        }
    }
    if (chosenCost < 0) chosen = QRect(desktop.topLeft(), size);
    std::vector<QPoint> others;
    for (const QRect& other : request.others) others.push_back(other.topLeft());
    return {screen.topLeft(), chosen, others};
}
