// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/hint_area.h"

#include <algorithm>
#include <vector>

namespace {

// A line is a control one pixel high.
TwipsRect Occupied(const ControlRow& row) {
    return {row.left, row.top, row.width, std::max(row.height, TWIPS_PER_PIXEL)};
}

// The strict comparisons let rectangles share an edge: one ending at 1500 and one starting at 1500
// do not overlap, so a candidate built on a control's edge is not rejected by that control.
bool Overlap(const TwipsRect& a, const TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace

// Tries each combination of candidate edges and keeps the best-scoring rectangle clear of the
// grown controls; when none is large enough, the default-constructed best is returned.
TwipsRect HintArea(const ScreenTable& table) {
    std::vector<TwipsRect> occupied;
    for (const ControlRow& row : table.controls) {
        TwipsRect grown = Occupied(row);
        grown.left -= HINT_MARGIN;
        grown.top -= HINT_MARGIN;
        // Twice the margin, because the left edge has already moved out by one.
        grown.width += 2 * HINT_MARGIN;
        grown.height += 2 * HINT_MARGIN;
        occupied.push_back(grown);
    }
    // Each free rectangle as large as it can be has its edges on the
    // controls' edges or on the client area's.
    std::vector<int> lefts{HINT_MARGIN}, rights{CLIENT_WIDTH_TWIPS - HINT_MARGIN};
    std::vector<int> tops{HINT_MARGIN}, bottoms{CLIENT_HEIGHT_TWIPS - HINT_MARGIN};
    for (const TwipsRect& r : occupied) {
        // A control's right side can start a free area and its left side can end one, hence the
        // crossed lists.
        lefts.push_back(r.left + r.width);
        rights.push_back(r.left);
        tops.push_back(r.top + r.height);
        bottoms.push_back(r.top);
    }
    TwipsRect best;
    long bestArea = 0;
    for (const int left : lefts) {
        for (const int right : rights) {
            if (right - left < HINT_WIDTH) continue;
            for (const int top : tops) {
                for (const int bottom : bottoms) {
                    if (bottom - top < HINT_HEIGHT) continue;
                    const TwipsRect candidate{left, top, right - left, bottom - top};
                    // Height beyond twice HINT_HEIGHT scores nothing, so a wider area beats a
                    // narrower, much taller one.
                    const long area = long(candidate.width) * std::min(candidate.height, 2 * HINT_HEIGHT);
                    // On a tie the earlier candidate stays, and the overlap scan is skipped.
                    if (area <= bestArea) continue;
                    if (std::any_of(occupied.begin(), occupied.end(),
                                    [&](const TwipsRect& r) { return Overlap(candidate, r); }))
                        continue;
                    best = candidate;
                    bestArea = area;
                }
            }
        }
    }
    return best;
}
