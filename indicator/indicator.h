// SPDX-License-Identifier: GPL-3.0-or-later
// The panel indicator: today's day number as its icon, the stamp's text as
// its title and tool tip, a click that stamps, and a menu with today's lines
// and the ways into the rest of the program; while it runs, a notice when
// each Holy Day and Feast begins.
#pragma once

#include <QFileSystemWatcher>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>
#include <filesystem>

#include "indicator/clock_watch.h"
#include "indicator/indicator_day.h"
#include "indicator/stamp_runner.h"
#include "indicator/wake_schedule.h"
#include "interfaces/clock.h"
#include "interfaces/process_facts.h"
#include "desktop/program_notice_sender.h"
#include "desktop/terminal_messages.h"
#include "notices/notice_keeper.h"
#include "notices/notice_record.h"
#include "system/zone_file_check.h"

namespace orvadel {

class Indicator final : public QObject {
    Q_OBJECT
public:
    // `process` names the folder of the orvadel program that stamps and
    // opens the windows, and of the notifier; `zone` has checked the zone
    // file once and checks it again whenever it may have changed. All three
    // must outlive the indicator.
    Indicator(const ProcessFacts& process, const Clock& clock, LocalTimeGuard& zone, QObject* parent = nullptr);

    // The sources of the next wake-up: the turn of the day, the next notice.
    WakeSchedule& Schedule() { return schedule_; }

    // Reads the settings and the clock again and shows what they say, then
    // sleeps until the schedule's next moment.
    void Refresh();

private:
    void BuildMenu();
    void Sleep();
    void ClockChanged();
    void WatchSettingsFolder();
    void Activated(QSystemTrayIcon::ActivationReason reason);
    void StartProgram(const QStringList& arguments);

    QString orvadel_;
    const Clock& clock_;
    LocalTimeGuard& zone_;
    IndicatorDay day_;
    QSystemTrayIcon tray_;
    QMenu menu_;
    QAction* startsWithDesktop_ = nullptr;
    StampRunner stamper_;
    WakeSchedule schedule_;
    QTimer wake_;
    ClockWatch clockWatch_;
    QFileSystemWatcher settingsWatch_;
    QTimer settingsSettle_;
    QString settingsFolder_;
    QStringList warned_;  // lines already on stderr, not repeated at each refresh
    TerminalMessages messages_;
    ProgramNoticeSender noticeSender_;
    NoticeRecord noticeRecord_;
    NoticeKeeper notices_;
};

}  // namespace orvadel
