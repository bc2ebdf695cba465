// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <vector>

namespace tilmora::testing_support {

// Whether the process has ended; a zombie has, though its parent has not reaped it yet.
bool Ended(qint64 pid);

// Processes whose parent is `pid`.
std::vector<qint64> ChildrenOf(qint64 pid);

// Files mapped into the process, /proc/PID/maps.
QByteArray MapsOf(qint64 pid);

} // namespace tilmora::testing_support
