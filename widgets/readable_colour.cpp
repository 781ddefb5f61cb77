// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace orvadel {
namespace {

// One sRGB channel (0…1) to linear light (0…1).
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

// `from` moved by `share` (0…1) of the way to `to`, channel by channel.
QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](float a, float b) {
        return static_cast<float>(a + (b - a) * share);
    };
    const QColor f = from.toRgb();
    const QColor t = to.toRgb();
    return QColor::fromRgbF(channel(f.redF(), t.redF()), channel(f.greenF(), t.greenF()),
                            channel(f.blueF(), t.blueF()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& wanted, const QColor& background) {
    if (ContrastRatio(wanted, background) >= kReadableContrast) return wanted;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor target = ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    // Small steps keep as much of the wanted hue as the contrast allows.
    constexpr int kSteps = 100;
    for (int step = 1; step < kSteps; ++step) {
        const QColor candidate = Mix(wanted, target, static_cast<double>(step) / kSteps);
        if (ContrastRatio(candidate, background) >= kReadableContrast) return candidate;
    }
    return target;
}

}  // namespace orvadel
