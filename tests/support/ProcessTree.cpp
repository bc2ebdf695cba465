// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessTree.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace tilmora::testing_support {

namespace {

// Answers questions about processes from the text files under /proc. A file that cannot be opened
// reads as empty, which the callers take as a process that is gone.
QByteArray ProcFile(qint64 pid, const char* name) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fields of /proc/PID/stat after the command name, which may hold spaces.
QList<QByteArray> StatFields(qint64 pid) {
    const QByteArray stat = ProcFile(pid, "stat");
    // The last parenthesis is sought because the name may hold one too. "12 (a) b) S 1" is cut two
    // characters past it, giving "S" and "1": the state, then the parent's id.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    return nameEnd < 0 ? QList<QByteArray>() : stat.mid(nameEnd + 2).split(' ');
}

} // namespace

bool Ended(qint64 pid) {
    const QList<QByteArray> fields = StatFields(pid);
    return fields.isEmpty() || fields[0] == "Z";
}

std::vector<qint64> ChildrenOf(qint64 pid) {
    std::vector<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 candidate = entry.toLongLong(&isPid);
        const QList<QByteArray> fields = isPid ? StatFields(candidate) : QList<QByteArray>();
        // A process may end between the listing and this read; its empty field list is then
        // skipped.
        if (fields.size() > 1 && fields[1].toLongLong() == pid) {
            children.push_back(candidate);
        }
    }
    return children;
}

QByteArray MapsOf(qint64 pid) {
    return ProcFile(pid, "maps");
}

} // namespace tilmora::testing_support
