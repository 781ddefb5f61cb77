// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/example_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace orvadel {
namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// Offsets of the grapheme cluster boundaries, 0 and text.size() included.
std::vector<qsizetype> ClusterBoundaries(const QString& text) {
    std::vector<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
        boundaries.push_back(next);
    if (boundaries.back() != text.size()) boundaries.push_back(text.size());
    return boundaries;
}

// The index of the cluster that holds UTF-16 offset `offset`.
qsizetype ClusterAt(const std::vector<qsizetype>& boundaries, qsizetype offset) {
    const auto after = std::upper_bound(boundaries.begin(), boundaries.end(), offset);
    const auto index = static_cast<qsizetype>(after - boundaries.begin()) - 1;
    return std::clamp<qsizetype>(index, 0, static_cast<qsizetype>(boundaries.size()) - 2);
}

// A range of cluster indexes at which a cut may start, both ends included;
// empty when first > last.
struct Starts {
    qsizetype first;
    qsizetype last;
};

// The start nearest to `middle` in each non-empty range, nearest first.
std::vector<qsizetype> NearestStarts(qsizetype middle, std::initializer_list<Starts> ranges) {
    std::vector<qsizetype> starts;
    for (const Starts& range : ranges)
        if (range.first <= range.last) starts.push_back(std::clamp(middle, range.first, range.last));
    std::stable_sort(starts.begin(), starts.end(), [middle](qsizetype a, qsizetype b) {
        return std::llabs(a - middle) < std::llabs(b - middle);
    });
    return starts;
}

}  // namespace

bool FitsWrapped(const QString& text, const QFontMetrics& metrics, QSize area) {
    constexpr int kUnbounded = std::numeric_limits<int>::max() / 4;
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), kUnbounded),
                                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

QString FitExample(const QString& text, qsizetype dateStart, qsizetype dateEnd, const QFontMetrics& metrics,
                   QSize area) {
    if (FitsWrapped(text, metrics, area)) return text;
    const std::vector<qsizetype> boundaries = ClusterBoundaries(text);
    const auto clusters = static_cast<qsizetype>(boundaries.size()) - 1;
    const qsizetype firstOfDate = ClusterAt(boundaries, dateStart);
    const qsizetype lastOfDate = ClusterAt(boundaries, dateEnd - 1);

    // First every cut that leaves the whole date, then those that leave its end.
    for (const bool wholeDate : {true, false}) {
        for (qsizetype length = 1; length < clusters; ++length) {
            const qsizetype middle = (clusters - length + 1) / 2;
            const Starts before{1, (wholeDate ? firstOfDate : lastOfDate) - length};
            const Starts after{lastOfDate + 1, clusters - length};
            for (const qsizetype start : NearestStarts(middle, {before, after})) {
                const qsizetype head = boundaries[static_cast<std::size_t>(start)];
                const qsizetype tail = boundaries[static_cast<std::size_t>(start + length)];
                const QString shown = text.left(head) + kEllipsis + text.mid(tail);
                if (FitsWrapped(shown, metrics, area)) return shown;
            }
        }
    }
    return metrics.elidedText(text, Qt::ElideMiddle, area.width());
}

}  // namespace orvadel
