// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/clock_watch.h"

#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace orvadel {
namespace {

// The zone file the C library reads: $TZ when it names a file by its path
// (":/some/file" or "/some/file"), else /etc/localtime. A $TZ that names a
// zone ("Europe/Paris") or a rule does not change under a running program.
QString ZoneFilePath(const char* tz) {
    if (tz == nullptr) return QStringLiteral("/etc/localtime");
    QString text = QFile::decodeName(tz);
    if (text.startsWith(QLatin1Char(':'))) text.remove(0, 1);
    return text.startsWith(QLatin1Char('/')) ? text : QString();
}

}  // namespace

ClockWatch::ClockWatch(const char* tz, QObject* parent) : QObject(parent) {
    timerFd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd_ >= 0) {
        ArmTimer();
        timerNotifier_ = std::make_unique<QSocketNotifier>(timerFd_, QSocketNotifier::Read);
        connect(timerNotifier_.get(), &QSocketNotifier::activated, this, &ClockWatch::TimerReadable);
    } else {
        problem_ = QStringLiteral("timerfd: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }

    const QString zone = ZoneFilePath(tz);
    if (zone.isEmpty()) return;
    const QFileInfo info(zone);
    zoneFile_ = info.fileName();
    inotifyFd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotifyFd_ < 0 ||
        inotify_add_watch(inotifyFd_, QFile::encodeName(info.path()).constData(),
                          IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_ATTRIB | IN_ONLYDIR) < 0) {
        if (!problem_.isEmpty()) problem_ += QStringLiteral("; ");
        problem_ += QStringLiteral("%1: %2").arg(info.path(), QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    zoneNotifier_ = std::make_unique<QSocketNotifier>(inotifyFd_, QSocketNotifier::Read);
    connect(zoneNotifier_.get(), &QSocketNotifier::activated, this, &ClockWatch::ZoneFolderReadable);
}

ClockWatch::~ClockWatch() {
    timerNotifier_.reset();
    zoneNotifier_.reset();
    if (timerFd_ >= 0) close(timerFd_);
    if (inotifyFd_ >= 0) close(inotifyFd_);
}

// As far ahead as the kernel takes: only its cancellation is wanted.
void ClockWatch::ArmTimer() {
    itimerspec never{};
    never.it_value.tv_sec = std::time(nullptr) + 10LL * 366 * 24 * 3600;
    timerfd_settime(timerFd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr);
}

void ClockWatch::TimerReadable() {
    std::uint64_t expirations = 0;
    // ECANCELED: the clock was set. Either way the timer is armed again, from
    // the clock as it now reads.
    (void)!read(timerFd_, &expirations, sizeof expirations);
    ArmTimer();
    emit ClockChanged();
}

void ClockWatch::ZoneFolderReadable() {
    alignas(inotify_event) char buffer[4096];
    bool zone = false;
    for (;;) {
        const ssize_t length = read(inotifyFd_, buffer, sizeof buffer);
        if (length <= 0) break;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && zoneFile_ == QFile::decodeName(event->name)) zone = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (zone) emit ClockChanged();
}

}  // namespace orvadel
