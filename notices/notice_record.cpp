// SPDX-License-Identifier: GPL-3.0-or-later
#include "notices/notice_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstring>

#include "calendar/civil_date.h"
#include "system/bounded_read.h"
#include "system/config_folder.h"
#include "system/translation.h"

namespace orvadel {
namespace {

constexpr char kHeader[] = "orvadel notices given 1";
// A year of notices at every lead is a few hundred lines of some 30 bytes.
constexpr qsizetype kLargestRecord = 64 * 1024;
// The instants of the years 1970 .. 9999, the only ones an entry can lapse at.
constexpr long long kLastInstant = 253402300799;

template <typename Number>
std::optional<Number> Decimal(const QByteArray& text) {
    Number value{};
    const char* end = text.constData() + text.size();
    const auto [stop, error] = std::from_chars(text.constData(), end, value);
    if (error != std::errc{} || stop != end || text.isEmpty() || text.startsWith('+') || text.startsWith('-'))
        return std::nullopt;
    return value;
}

// "2026-05-23", a date of the years 1 .. 9999 written as the plan writes it.
bool IsDate(const QByteArray& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    const auto year = Decimal<int>(text.left(4));
    const auto month = Decimal<unsigned>(text.mid(5, 2));
    const auto day = Decimal<unsigned>(text.mid(8, 2));
    if (!year || !month || !day || *year < CivilDate::kFirstYear) return false;
    return std::chrono::year_month_day{std::chrono::year{*year}, std::chrono::month{*month}, std::chrono::day{*day}}.ok();
}

// "183-declaration-of-the-bab@orvadel.org", a UID as the calendar file
// writes one: a Badí' year, then words of lower-case ASCII letters and digits.
bool IsObservanceUid(const QByteArray& text) {
    constexpr char kDomain[] = "@orvadel.org";
    if (text.size() > 80 || !text.endsWith(kDomain)) return false;
    const QByteArray name = text.chopped(static_cast<qsizetype>(sizeof kDomain - 1));
    const qsizetype digits = name.startsWith('-') ? 1 : 0;
    const qsizetype dash = name.indexOf('-', digits);
    if (dash < 0 || !Decimal<int>(name.mid(digits, dash - digits))) return false;
    const QByteArray words = name.mid(dash + 1);
    if (words.isEmpty() || words.startsWith('-') || words.endsWith('-') || words.contains("--")) return false;
    return std::all_of(words.cbegin(), words.cend(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// The entry's key, or nullopt for a line that is not one the plan makes.
// A record written before the keys named their day holds "begins DATE" and
// "ahead DATE LEAD": those are still entries (the file is not refused for
// them), but no key made now matches one, and each is dropped as it lapses.
std::optional<QString> KeyOf(const QList<QByteArray>& fields) {
    if (fields.size() < 3 || !IsDate(fields[1])) return std::nullopt;
    const QByteArray& kind = fields[0];
    // Every field between the kind's own and the instant it lapses at.
    const auto named = [&](qsizetype own) -> std::optional<QString> {
        QByteArray key = kind + ' ' + fields[1];
        for (qsizetype i = 2; i < own; ++i) key += ' ' + fields[i];
        if (fields.size() == own + 1) return QString::fromLatin1(key);
        if (fields.size() != own + 2 || !IsObservanceUid(fields[own])) return std::nullopt;
        return QString::fromLatin1(key + ' ' + fields[own]);
    };
    if (kind == "ahead") {
        const auto lead = Decimal<int>(fields[2]);
        if (!lead || (*lead != 15 && *lead != 60 && *lead != 1440)) return std::nullopt;
        return named(3);
    }
    if (kind == "begins") return named(2);
    if (fields.size() != 3 || (kind != "sunrise" && kind != "sunset")) return std::nullopt;
    return QString::fromLatin1(kind + ' ' + fields[1]);
}

struct ReadRecord {
    QMap<QString, long long> entries;
    std::optional<QString> problem;  // the file was refused whole
};

ReadRecord Read(const QString& path) {
    ReadRecord record;
    const auto refuse = [&](const QString& why) {
        record.entries.clear();
        record.problem = Translate("Notices", "the record of notices given, %1, is refused (%2); it is taken as empty")
                             .arg(path, why);
        return record;
    };
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return record;
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat info {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    BoundedRead read;
    if (regular) read = ReadWithoutWaiting(fd, kLargestRecord);
    close(fd);
    if (!regular) return refuse(Translate("Notices", "it is not a regular file"));
    if (read.outcome == BoundedRead::Outcome::TooLarge)
        return refuse(Translate("Notices", "it is larger than %1 KiB").arg(kLargestRecord / 1024));
    if (read.outcome != BoundedRead::Outcome::Whole)
        return refuse(read.error ? QString::fromLocal8Bit(std::strerror(read.error))
                                 : Translate("Notices", "it cannot be read without waiting"));
    QList<QByteArray> lines = read.bytes.split('\n');
    if (lines.size() < 2 || lines.first() != kHeader || !lines.last().isEmpty())
        return refuse(Translate("Notices", "it does not begin with \"%1\" or does not end a line").arg(QLatin1String(kHeader)));
    lines.removeFirst();
    lines.removeLast();
    int number = 1;
    for (const QByteArray& line : lines) {
        ++number;
        const QList<QByteArray> fields = line.split(' ');
        const std::optional<QString> key = KeyOf(fields);
        const auto until = Decimal<long long>(fields.last());
        if (!key || !until || *until > kLastInstant || record.entries.contains(*key))
            return refuse(Translate("Notices", "line %1 is not an entry").arg(number));
        record.entries.insert(*key, *until);
    }
    return record;
}

}  // namespace

QString NoticeRecordPath() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state)) {
        const QString home = HomeFolder();
        if (home.isEmpty()) return {};
        state = home + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/orvadel/notices-given");
}

std::optional<QString> NoticeRecord::Reload() {
    if (path_.isEmpty()) return std::nullopt;
    ReadRecord read = Read(path_);
    // What this process gave stays given, whatever the file now says.
    for (auto it = read.entries.cbegin(); it != read.entries.cend(); ++it) given_.insert(it.key(), it.value());
    if (!read.problem) {
        lastReadProblem_.clear();
        return std::nullopt;
    }
    if (*read.problem == lastReadProblem_) return std::nullopt;
    lastReadProblem_ = *read.problem;
    return read.problem;
}

std::optional<QString> NoticeRecord::Add(const QString& key, Instant until, Instant now) {
    given_.insert(key, until.time_since_epoch().count());
    const long long cutoff = now.time_since_epoch().count();
    for (auto it = given_.begin(); it != given_.end();) it = it.value() < cutoff ? given_.erase(it) : std::next(it);
    if (path_.isEmpty()) return std::nullopt;

    // Said once for each new problem: a folder that cannot be written stays so.
    const auto failed = [&](const QString& why) -> std::optional<QString> {
        const QString problem = Translate("Notices", "cannot write the record of notices given, %1: %2").arg(path_, why);
        if (problem == lastWriteProblem_) return std::nullopt;
        lastWriteProblem_ = problem;
        return problem;
    };
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) return failed(Translate("Notices", "cannot make the folder %1").arg(folder));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QByteArray text = QByteArray(kHeader) + '\n';
    for (auto it = given_.cbegin(); it != given_.cend(); ++it) {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, it.value());
        text += it.key().toLatin1() + ' ' + QByteArray(digits, static_cast<qsizetype>(written.ptr - digits)) + '\n';
    }
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return failed(file.errorString());
    lastWriteProblem_.clear();
    return std::nullopt;
}

}  // namespace orvadel
