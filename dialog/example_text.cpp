// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/example_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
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

}  // namespace

bool FitsWrapped(const QString& text, const QFontMetrics& metrics, QSize area) {
    constexpr int kUnbounded = std::numeric_limits<int>::max() / 4;
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), kUnbounded),
                                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

namespace {

// A cut: `length` clusters taken out from cluster `start` on.
struct Cut {
    qsizetype start;
    qsizetype length;
};

QString Shown(const QString& text, const std::vector<qsizetype>& boundaries, Cut cut) {
    const qsizetype head = boundaries[static_cast<std::size_t>(cut.start)];
    const qsizetype tail = boundaries[static_cast<std::size_t>(cut.start + cut.length)];
    return text.left(head) + kEllipsis + text.mid(tail);
}

// Texts of more clusters than this are first cut down to their two ends: two
// lines of a label show far fewer, so a fitting cut takes the middle anyway.
constexpr qsizetype kEndClusters = 1000;

// FitExample for a text of at most a few thousand clusters that does not fit
// whole. A longer cut leaves less text, so whether a cut of a given length
// fits, with its start placed by the same rule, is taken to change once over
// the lengths: the shortest that fits is found by bisection, with a number
// of measurements that grows with the logarithm of the text's length.
QString FitCut(const QString& text, const std::vector<qsizetype>& boundaries, qsizetype dateStart,
               qsizetype dateEnd, const QFontMetrics& metrics, QSize area) {
    const auto clusters = static_cast<qsizetype>(boundaries.size()) - 1;
    const qsizetype firstOfDate = ClusterAt(boundaries, dateStart);
    const qsizetype lastOfDate = ClusterAt(boundaries, dateEnd - 1);
    const auto middle = [clusters](qsizetype length) { return (clusters - length + 1) / 2; };

    // First every cut that leaves the whole date, then those that leave its end.
    for (const bool wholeDate : {true, false}) {
        // The cuts before the date (not taking the first character), and after it.
        const qsizetype beforeBound = wholeDate ? firstOfDate : lastOfDate;
        std::optional<Cut> best;
        for (const bool afterDate : {false, true}) {
            const auto starts = [&](qsizetype length) {
                return afterDate ? Starts{lastOfDate + 1, clusters - length} : Starts{1, beforeBound - length};
            };
            const auto cutOf = [&](qsizetype length) {
                const Starts range = starts(length);
                return Cut{std::clamp(middle(length), range.first, range.last), length};
            };
            const auto fits = [&](qsizetype length) {
                return FitsWrapped(Shown(text, boundaries, cutOf(length)), metrics, area);
            };
            // The longest cut this side allows, then down to the shortest that fits.
            qsizetype longest = std::min(clusters - 1, starts(1).last - starts(1).first + 1);
            if (longest < 1 || !fits(longest)) continue;
            qsizetype tooShort = 0;
            while (longest - tooShort > 1) {
                const qsizetype length = tooShort + (longest - tooShort) / 2;
                (fits(length) ? longest : tooShort) = length;
            }
            const Cut found = cutOf(longest);
            // The shorter cut wins; of two as short, the one nearer the middle,
            // and of two as near, the one before the date.
            const auto distance = [&](const Cut& cut) { return std::llabs(cut.start - middle(cut.length)); };
            if (!best || found.length < best->length ||
                (found.length == best->length && distance(found) < distance(*best)))
                best = found;
        }
        if (best) return Shown(text, boundaries, *best);
    }
    return metrics.elidedText(text, Qt::ElideMiddle, area.width());
}

}  // namespace

QString FitExample(const QString& text, qsizetype dateStart, qsizetype dateEnd, const QFontMetrics& metrics,
                   QSize area) {
    const std::vector<qsizetype> boundaries = ClusterBoundaries(text);
    const auto clusters = static_cast<qsizetype>(boundaries.size()) - 1;
    if (clusters <= 4 * kEndClusters) {
        if (FitsWrapped(text, metrics, area)) return text;
        return FitCut(text, boundaries, dateStart, dateEnd, metrics, area);
    }
    // A stored prefix or suffix may be any length. Its first and last
    // clusters stand for it: the middle dropped between them is inside any
    // cut that fits.
    const qsizetype headEnd = boundaries[static_cast<std::size_t>(kEndClusters)];
    const qsizetype tailStart = boundaries[static_cast<std::size_t>(clusters - kEndClusters)];
    const QString ends = text.left(headEnd) + text.mid(tailStart);
    const qsizetype dropped = tailStart - headEnd;
    // Only characters that take no room let the two ends fit whole; the text
    // is still cut, and the ellipsis says where.
    if (FitsWrapped(ends, metrics, area)) return text.left(headEnd) + kEllipsis + text.mid(tailStart);
    // Where the date's last character stands decides what may be cut; one
    // in the dropped middle leaves whole text on both sides of it, and no
    // cut that fits.
    const qsizetype lastOfDate = dateEnd - 1;
    if (lastOfDate >= headEnd && lastOfDate < tailStart) return metrics.elidedText(ends, Qt::ElideMiddle, area.width());
    // A date that begins in the dropped middle begins, for the cut, where
    // the kept end does.
    const auto kept = [=](qsizetype offset) {
        return offset < headEnd ? offset : offset >= tailStart ? offset - dropped : headEnd;
    };
    return FitCut(ends, ClusterBoundaries(ends), kept(dateStart), kept(lastOfDate) + 1, metrics, area);
}

}  // namespace orvadel
