// SPDX-License-Identifier: GPL-3.0-or-later
// Tells when the wall clock can no longer be trusted to be where it was: the
// clock was set (by hand, by NTP in a step, or by the kernel on waking from a
// suspend, which it treats as a setting), or the time zone changed.
// The zone file is the one of $TZ as the process started with it, so that
// it is still watched while a damaged one is replaced by UTC
// (system/zone_file_check.h) and its repair is seen.
//
// Both cost nothing while nothing happens: a CLOCK_REALTIME timerfd armed for
// a moment that never comes, with TFD_TIMER_CANCEL_ON_SET, becomes readable
// on every setting of the clock and on every resume; an inotify watch on the
// folder of the zone file (the file named by $TZ, else /etc/localtime, which
// timedatectl replaces by a rename) wakes only when that folder changes.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

namespace orvadel {

class ClockWatch final : public QObject {
    Q_OBJECT
public:
    // `tz`: $TZ as the process started with it, nullptr when unset.
    explicit ClockWatch(const char* tz, QObject* parent = nullptr);
    ~ClockWatch() override;

    // What could not be watched, or empty: the program then leans on its
    // timer alone, and says so once.
    QString Problem() const { return problem_; }

signals:
    void ClockChanged();

private:
    void ArmTimer();
    void TimerReadable();
    void ZoneFolderReadable();

    int timerFd_ = -1;
    int inotifyFd_ = -1;
    QString zoneFile_;  // the name inside the watched folder
    std::unique_ptr<QSocketNotifier> timerNotifier_;
    std::unique_ptr<QSocketNotifier> zoneNotifier_;
    QString problem_;
};

}  // namespace orvadel
