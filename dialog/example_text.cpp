// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/example_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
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

// The text with each cut replaced by an ellipsis; the cuts are in order and
// apart, and one of no length leaves the text as it is.
QString Shown(const QString& text, const std::vector<qsizetype>& boundaries, std::initializer_list<Cut> cuts) {
    QString shown;
    qsizetype from = 0;
    for (const Cut& cut : cuts) {
        if (cut.length == 0) continue;
        const qsizetype head = boundaries[static_cast<std::size_t>(cut.start)];
        shown += QStringView(text).mid(from, head - from);
        shown += kEllipsis;
        from = boundaries[static_cast<std::size_t>(cut.start + cut.length)];
    }
    shown += QStringView(text).mid(from);
    return shown;
}

// A run of clusters kept from a long text, from `from` up to `to`.
struct Kept {
    qsizetype from;
    qsizetype to;
};

// Texts of more clusters than this are first cut down to their two ends: two
// lines of a label show far fewer, so a fitting cut takes the middle anyway.
constexpr qsizetype kEndClusters = 1000;

// The date whole between a cut in the text before it and one in the text
// after it, each in the middle of its own side. Both sides keep as many
// clusters as they have up to a common count, the largest that fits, found by
// bisection as in FitCut; the text before the date keeps at least its first.
// Nothing when there is no text on one side or even the shortest keeps do not
// fit.
std::optional<QString> FitTwoCuts(const QString& text, const std::vector<qsizetype>& boundaries,
                                  qsizetype firstOfDate, qsizetype lastOfDate, const QFontMetrics& metrics,
                                  QSize area) {
    const auto clusters = static_cast<qsizetype>(boundaries.size()) - 1;
    const qsizetype before = firstOfDate;                // clusters before the date
    const qsizetype after = clusters - lastOfDate - 1;  // and after it
    if (before < 1 || after < 1) return std::nullopt;
    const auto shownKeeping = [&](qsizetype kept) {
        const qsizetype keptBefore = std::clamp<qsizetype>(kept, 1, before);
        const qsizetype keptAfter = std::min(kept, after);
        const Cut first{(keptBefore + 1) / 2, before - keptBefore};
        const Cut second{lastOfDate + 1 + (keptAfter + 1) / 2, after - keptAfter};
        return Shown(text, boundaries, {first, second});
    };
    if (!FitsWrapped(shownKeeping(0), metrics, area)) return std::nullopt;
    // Keeping every cluster on both sides is the whole text, which does not fit.
    qsizetype fitting = 0;
    qsizetype tooMany = std::max(before, after);
    while (tooMany - fitting > 1) {
        const qsizetype kept = fitting + (tooMany - fitting) / 2;
        (FitsWrapped(shownKeeping(kept), metrics, area) ? fitting : tooMany) = kept;
    }
    return shownKeeping(fitting);
}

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

    // First one cut that leaves the whole date, then two; then one that
    // leaves its end.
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
                return FitsWrapped(Shown(text, boundaries, {cutOf(length)}), metrics, area);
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
        if (best) return Shown(text, boundaries, {*best});
        if (wholeDate) {
            if (const auto twoCuts = FitTwoCuts(text, boundaries, firstOfDate, lastOfDate, metrics, area))
                return *twoCuts;
        }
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
    // clusters, and those next to the date, stand for it: what is dropped
    // between them lies inside any cut that fits.
    const qsizetype firstOfDate = ClusterAt(boundaries, dateStart);
    const qsizetype lastOfDate = ClusterAt(boundaries, dateEnd - 1);
    std::vector<Kept> kept;
    for (const qsizetype around : {qsizetype{0}, firstOfDate, lastOfDate + 1, clusters}) {
        const qsizetype from = std::max<qsizetype>(around - kEndClusters, 0);
        const qsizetype to = std::min(around + kEndClusters, clusters);
        if (!kept.empty() && from <= kept.back().to)
            kept.back().to = std::max(kept.back().to, to);
        else
            kept.push_back({from, to});
    }
    QString pieces;
    QString piecesWithMarks;  // an ellipsis where clusters were dropped
    for (const Kept& piece : kept) {
        const qsizetype from = boundaries[static_cast<std::size_t>(piece.from)];
        const qsizetype to = boundaries[static_cast<std::size_t>(piece.to)];
        if (from > 0) piecesWithMarks += kEllipsis;
        pieces += QStringView(text).mid(from, to - from);
        piecesWithMarks += QStringView(text).mid(from, to - from);
    }
    if (boundaries[static_cast<std::size_t>(kept.back().to)] < text.size()) piecesWithMarks += kEllipsis;
    // Only characters that take no room let the pieces fit whole; the text is
    // still cut, and each ellipsis says where.
    if (FitsWrapped(pieces, metrics, area)) return piecesWithMarks;
    // The date's ends lie in kept pieces: where they stand among the pieces.
    const auto inPieces = [&](qsizetype offset) {
        qsizetype dropped = 0;
        qsizetype previousEnd = 0;
        for (const Kept& piece : kept) {
            dropped += boundaries[static_cast<std::size_t>(piece.from)] - previousEnd;
            previousEnd = boundaries[static_cast<std::size_t>(piece.to)];
            if (offset < previousEnd) break;
        }
        return offset - dropped;
    };
    return FitCut(pieces, ClusterBoundaries(pieces), inPieces(dateStart), inPieces(dateEnd - 1) + 1, metrics, area);
}

}  // namespace orvadel
