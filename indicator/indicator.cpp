// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/indicator.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "indicator/day_icon.h"
#include "notices/notice_plan_source.h"
#include "system/autostart_entry.h"
#include "system/qt_settings_store.h"
#include "system/stderr_line.h"
#include "system/translation.h"
#include "system/tzdata_places.h"

namespace orvadel {
namespace {

// A timer counts on the monotonic clock, which stands still in a suspend;
// the clock watch catches that, and this bounds what is left to the timer.
constexpr std::chrono::milliseconds kLongestSleep = std::chrono::hours{12};

// QSettings writes the file anew and renames it into place: the folder
// changes once for the temporary file and again for the rename.
constexpr int kSettleMilliseconds = 200;

}  // namespace

Indicator::Indicator(const ProcessFacts& process, const Clock& clock, LocalTimeGuard& zone, QObject* parent)
    : QObject(parent),
      orvadel_(QString::fromStdString((process.ProgramDirectory() / "orvadel").string())),
      clock_(clock),
      zone_(zone),
      stamper_(orvadel_),
      clockWatch_(zone.StartingTz()),
      messages_(process),
      noticeSender_(process, messages_),
      noticeRecord_(NoticeRecordPath()),
      notices_(noticeSender_, noticeRecord_, messages_) {
    schedule_.Add([this](Instant) { return day_.nextChange; });
    // Asked at every wake: it gives what has fallen due since, once, and
    // says when the next is.
    schedule_.Add([this](Instant now) { return notices_.Tick(now); });
    wake_.setSingleShot(true);
    // A coarse timer may be late by a twentieth of its interval: hours.
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &Indicator::Refresh);
    connect(&clockWatch_, &ClockWatch::ClockChanged, this, &Indicator::ClockChanged);
    if (!clockWatch_.Problem().isEmpty())
        WriteStderrLine(Translate("Indicator", "cannot watch the clock (%1); a suspend or a change of the clock "
                                               "shows only at the next change of the day")
                            .arg(clockWatch_.Problem())
                            .toLocal8Bit());

    settingsSettle_.setSingleShot(true);
    settingsSettle_.setInterval(kSettleMilliseconds);
    connect(&settingsSettle_, &QTimer::timeout, this, &Indicator::Refresh);
    connect(&settingsWatch_, &QFileSystemWatcher::directoryChanged, &settingsSettle_, qOverload<>(&QTimer::start));
    settingsFolder_ = QFileInfo(QtSettingsStore().Location()).path();

    tray_.setContextMenu(&menu_);
    connect(&tray_, &QSystemTrayIcon::activated, this, &Indicator::Activated);
    connect(&menu_, &QMenu::aboutToShow, this, [this] {
        if (startsWithDesktop_) startsWithDesktop_->setChecked(StartsWithDesktop());
    });
    Refresh();
    tray_.show();
}

void Indicator::Refresh() {
    QtSettingsStore store;
    day_ = ReadIndicatorDay(store, clock_, TzdataFolder());
    NoticePlanRead plan = ReadNoticePlan(store, clock_, TzdataFolder());
    notices_.SetPlan(std::move(plan.plan));
    QStringList warnings = day_.warnings;
    for (const QString& line : plan.warnings)
        if (!warnings.contains(line)) warnings << line;
    for (const QString& line : warnings)
        if (!warned_.contains(line)) WriteStderrLine(line.toLocal8Bit());
    warned_ = warnings;

    const QString title = day_.stamp.isEmpty() ? day_.problem : day_.stamp;
    // The tool tip carries it: Qt gives a StatusNotifierItem the program's
    // name as its Title and Id, which panels key their settings for the
    // item by, and which must not change with the day.
    QStringList tip{title};
    tip << day_.kept;
    tray_.setToolTip(tip.join(QLatin1Char('\n')));
    tray_.setIcon(DayIcon(day_.dayOfMonth));
    BuildMenu();
    WatchSettingsFolder();
    Sleep();
}

// The zone file may be the one that changed: checked before anything reads
// local time from it, as it was at the start.
void Indicator::ClockChanged() {
    if (const auto damaged = zone_.Check()) WriteStderrLine(damaged->toLocal8Bit());
    Refresh();
}

void Indicator::BuildMenu() {
    menu_.clear();
    connect(menu_.addAction(Translate("Indicator", "Stamp")), &QAction::triggered, &stamper_, &StampRunner::Stamp);
    menu_.addSeparator();
    for (const QString& line : day_.todayLines.isEmpty() ? QStringList{day_.problem} : day_.todayLines) {
        // Read-only: the lines are there to be read, not chosen.
        menu_.addAction(line)->setEnabled(false);
    }
    menu_.addSeparator();
    connect(menu_.addAction(Translate("Indicator", "This month…")), &QAction::triggered, this,
            [this] { StartProgram({QStringLiteral("--month-view")}); });
    connect(menu_.addAction(Translate("Indicator", "Preferences…")), &QAction::triggered, this,
            [this] { StartProgram({QStringLiteral("/s")}); });
    startsWithDesktop_ = menu_.addAction(Translate("Indicator", "Start with the desktop"));
    startsWithDesktop_->setCheckable(true);
    startsWithDesktop_->setChecked(StartsWithDesktop());
    connect(startsWithDesktop_, &QAction::triggered, this, [this](bool start) {
        if (const auto problem = SetStartsWithDesktop(start)) {
            WriteStderrLine(Translate("Indicator", "Start with the desktop: %1").arg(*problem).toLocal8Bit());
            tray_.showMessage(Translate("Indicator", "Start with the desktop"), *problem, QSystemTrayIcon::Warning);
        }
        startsWithDesktop_->setChecked(StartsWithDesktop());
    });
    menu_.addSeparator();
    connect(menu_.addAction(Translate("Indicator", "Quit")), &QAction::triggered, qApp, &QCoreApplication::quit);
}

void Indicator::Sleep() {
    const Instant now = clock_.Now();
    const auto due = schedule_.Next(now);
    if (!due) {
        wake_.stop();  // the clock watch and the settings wake it
        return;
    }
    wake_.start(SleepUntil(now, *due, kLongestSleep));
}

// The folder, not the file: QSettings replaces the file, and a watch on a
// file ends with it. Before the window has first saved, the folder may not
// be there; its parent is watched until it is.
void Indicator::WatchSettingsFolder() {
    if (settingsFolder_.isEmpty() || settingsWatch_.directories().contains(settingsFolder_)) return;
    if (!settingsWatch_.directories().isEmpty()) settingsWatch_.removePaths(settingsWatch_.directories());
    if (QFileInfo(settingsFolder_).isDir()) {
        settingsWatch_.addPath(settingsFolder_);
        return;
    }
    // Up to the nearest folder there is.
    QString folder = settingsFolder_;
    while (!QFileInfo(folder).isDir() && folder.lastIndexOf(QLatin1Char('/')) > 0)
        folder.truncate(folder.lastIndexOf(QLatin1Char('/')));
    if (QFileInfo(folder).isDir()) settingsWatch_.addPath(folder);
}

void Indicator::Activated(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) stamper_.Stamp();
}

void Indicator::StartProgram(const QStringList& arguments) {
    const QString problem = StartOnItsOwn(orvadel_, arguments);
    if (!problem.isEmpty()) WriteStderrLine(problem.toLocal8Bit());
}

}  // namespace orvadel
