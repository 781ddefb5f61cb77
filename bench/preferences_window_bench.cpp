// SPDX-License-Identifier: GPL-3.0-or-later
// How long the preferences window takes to appear with a stored prefix of a
// given length, and how long its example's fitting takes on its own. The
// window is meant to appear at once (well under a second) whatever the length
// stored: the text boxes limit typing, not what a hand-edited file holds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTableWidget>

#include "dialog/example_text.h"
#include "dialog/frm_config.h"
#include "month_view/month_view.h"
#include "tests/doubles/fake_host.h"
#include "tests/doubles/recording_day_stamper.h"

namespace orvadel {
namespace {

// Prefix lengths: a typical one, then the lengths that used to take seconds
// to minutes, up to a megabyte.
void PrefixLengths(benchmark::internal::Benchmark* b) {
    for (const long length : {30L, 3000L, 20000L, 1000000L}) b->Arg(length);
    b->Unit(benchmark::kMillisecond);
}

void FitExampleOfPrefix(benchmark::State& state) {
    const auto length = static_cast<qsizetype>(state.range(0));
    const QString text = QString(length, u'x') + QStringLiteral("1 Bah\u00e1 157 BE");
    const QFontMetrics metrics{QApplication::font()};
    // The example label's room: two lines of about forty characters.
    const QSize area(metrics.horizontalAdvance(QString(40, u'x')), 2 * metrics.lineSpacing());
    for (auto _ : state) benchmark::DoNotOptimize(FitExample(text, length, text.size(), metrics, area));
}
BENCHMARK(FitExampleOfPrefix)->Apply(PrefixLengths);

// A prefix and a suffix of the same length around the date: no one cut keeps
// the date whole, so the fitting goes on to two cuts.
void FitExampleBetweenPrefixAndSuffix(benchmark::State& state) {
    const auto length = static_cast<qsizetype>(state.range(0));
    const QString date = QStringLiteral("1 Bah\u00e1 157 BE");
    const QString text = QString(length, u'x') + date + QString(length, u'y');
    const QFontMetrics metrics{QApplication::font()};
    const QSize area(metrics.horizontalAdvance(QString(40, u'x')), 2 * metrics.lineSpacing());
    for (auto _ : state)
        benchmark::DoNotOptimize(FitExample(text, length, length + date.size(), metrics, area));
}
BENCHMARK(FitExampleBetweenPrefixAndSuffix)->Apply(PrefixLengths);

void OpenWindowWithPrefix(benchmark::State& state) {
    testing::FakeHost fake{CivilDate::FromYmd(2000, 3, 21)};
    WindowHost host{fake.store, fake.clock, fake.messages};
    fake.store.values = {{"Prefix", QString(static_cast<qsizetype>(state.range(0)), u'x')}};
    for (auto _ : state) {
        Settings settings;
        frmConfig window(host, settings);
        window.show();
        benchmark::DoNotOptimize(window.lblExample->text());
    }
}
BENCHMARK(OpenWindowWithPrefix)->Apply(PrefixLengths);

// The month view beside it, meant to open as fast: a month of the Fast in
// the equinox calendar at a place, so that every day's tool tip reckons a
// sunrise and two sunsets.
void OpenMonthView(benchmark::State& state) {
    testing::RecordingDayStamper stamper;
    const ListingPlace london{astro::Place{51.5074, -0.1278}, QStringLiteral("London"), QStringLiteral("UTC"),
                              [](Instant) { return std::chrono::seconds{0}; },
                              [](Instant) { return std::chrono::seconds{0}; }};
    for (auto _ : state) {
        MonthView view(MonthViewFacts{BadiCalendar::Equinox, london,
                                      [] { return std::optional<CivilDate>(CivilDate::FromYmd(2028, 3, 5)); }, {}},
                       stamper);
        view.show();
        benchmark::DoNotOptimize(view.grid->item(0, 0));
    }
}
BENCHMARK(OpenMonthView)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvadel

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
