// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/lattice_lines.h"

#include <algorithm>
#include <cmath>

#include "numbers/number_text.h"

namespace {

// Corners closer than this are one: a plane through a corner meets its edges there.
constexpr double SAME_POINT = 1e-12;

// The points where s·u = level crosses the edges of [0, 1]^t, each once.
std::vector<UnitPoint> EdgeCrossings(const std::vector<std::int64_t>& s, double level) {
    const int t = static_cast<int>(s.size());
    std::vector<UnitPoint> points;
    // Each edge: coordinate i free, the others at the corner whose bits are `corner`.
    for (int i = 0; i < t; ++i) {
        if (s[i] == 0) continue;
        for (int corner = 0; corner < (1 << t); ++corner) {
            if (corner & (1 << i)) continue;
            UnitPoint point{};
            double rest = level;
            for (int j = 0; j < t; ++j) {
                if (j == i) continue;
                point[j] = (corner >> j) & 1;
                rest -= static_cast<double>(s[j]) * point[j];
            }
            point[i] = rest / static_cast<double>(s[i]);
            if (point[i] < -SAME_POINT || point[i] > 1 + SAME_POINT) continue;
            point[i] = std::clamp(point[i], 0.0, 1.0);
            const bool seen = std::any_of(points.begin(), points.end(), [&](const UnitPoint& p) {
                return std::fabs(p[0] - point[0]) + std::fabs(p[1] - point[1]) + std::fabs(p[2] - point[2]) < SAME_POINT;
            });
            if (!seen) points.push_back(point);
        }
    }
    return points;
}

// The corners of a plane's section in order round their centre: by their
// angle between two directions within the plane.
void OrderRound(std::vector<UnitPoint>& corners, const std::vector<std::int64_t>& s) {
    UnitPoint centre{};
    for (const UnitPoint& p : corners)
        for (int j = 0; j < 3; ++j) centre[j] += p[j] / static_cast<double>(corners.size());
    const UnitPoint normal = {double(s[0]), double(s[1]), double(s[2])};
    // One direction within the plane: the normal crossed with the axis it leans on least.
    const int least = std::fabs(normal[0]) <= std::fabs(normal[1]) && std::fabs(normal[0]) <= std::fabs(normal[2]) ? 0
                      : std::fabs(normal[1]) <= std::fabs(normal[2])                                          ? 1
                                                                                                              : 2;
    UnitPoint axis{};
    axis[least] = 1;
    const auto cross = [](const UnitPoint& a, const UnitPoint& b) {
        return UnitPoint{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    const UnitPoint first = cross(normal, axis), second = cross(normal, first);
    const auto angle = [&](const UnitPoint& p) {
        double x = 0, y = 0;
        for (int j = 0; j < 3; ++j) {
            x += (p[j] - centre[j]) * first[j];
            y += (p[j] - centre[j]) * second[j];
        }
        return std::atan2(y, x);
    };
    std::sort(corners.begin(), corners.end(), [&](const UnitPoint& p, const UnitPoint& q) { return angle(p) < angle(q); });
}

}  // namespace

std::vector<PlaneSection> PlaneSections(const SpectralRow& row) {
    std::vector<PlaneSection> sections;
    if ((row.t != 2 && row.t != 3) || row.planeBound > MOST_DRAWN_PLANES || row.m < 2) return sections;
    // s·X = k·m + r for states X of [0, m − 1]^t is s·u = (k·m + r) / (m − 1) for u = X / (m − 1).
    const double scale = static_cast<double>(row.m - 1);
    for (std::uint64_t n = 0; n < row.planeBound; ++n) {
        PlaneSection section;
        section.k = row.firstPlane + static_cast<std::int64_t>(n);
        const double level = (static_cast<double>(section.k) * static_cast<double>(row.m) + static_cast<double>(row.offset)) / scale;
        section.corners = EdgeCrossings(row.vector, level);
        if (row.t == 3 && section.corners.size() > 2) OrderRound(section.corners, row.vector);
        sections.push_back(std::move(section));
    }
    return sections;
}

std::string PlaneFamilyText(const SpectralRow& row) {
    const bool one = row.planeBound == 1;
    const char* noun = row.t == 2 ? (one ? " recta" : " rectas") : (one ? " plano" : " planos");
    return IntegerToText(static_cast<long long>(row.planeBound)) + noun + " a 1/ν = " + SignificantText(row.distance, 4);
}

std::string PlaneFamiliesCaption(std::span<const SpectralRow> spectral) {
    std::string caption;
    for (const SpectralRow& row : spectral) {
        if (row.t != 2 && row.t != 3) continue;
        if (!caption.empty()) caption += "; ";
        caption += (row.t == 2 ? "pares en " : "tríos en ") + PlaneFamilyText(row);
        if (row.planeBound > MOST_DRAWN_PLANES) caption += row.t == 2 ? " (sin dibujar: demasiado juntas)" : " (sin dibujar: demasiado juntos)";
    }
    return caption;
}
