// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserwait/FirstWindowWatch.h"
#include "browserwait/ProcessTree.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTimer>
#include <deque>
#include <set>

namespace tilmora {

namespace {

// Measured against the compositor's own window list and the first address's
// request (docs/architecture.md): Firefox shows its first window 1.8 to 2.4 times
// as long after its start as it takes to claim its D-Bus name, and asks for the
// address it started with 2.0 to 2.7 times as long after, quiet or on busy cores;
// before that an address handed over may be lost. Three and a half times leaves
// more than a quarter above the latest. The name is the sign, the ready time is told
// with it: the wait's bound is for a start that gives no sign at all.
constexpr double kReadyPerNameTime = 3.5;
// A tree that claims no name (Chromium) is taken as up once its processor use
// has settled after the start's burst.
constexpr std::chrono::milliseconds kSample{100};
constexpr std::int64_t kBurstMilliseconds = 300;
constexpr std::size_t kSettleSamples = 5;
constexpr std::int64_t kSettledMilliseconds = 50; // over those five samples: a tenth of a core

// A Wayland compositor shows no client another client's windows. What is left
// to see: the D-Bus name a browser claims while it starts, and its processor use.
class WaylandFirstWindow final : public FirstWindowWatch {
public:
    WaylandFirstWindow(const ProcessStart& started, FirstWindowSign shown)
        : processId_(started.processId)
        , shown_(std::move(shown)) {
        sample_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&sample_, &QTimer::timeout, [this] { Sample(); });
        sample_.start(kSample);
        if (QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface()) {
            const QDBusReply<QStringList> names = bus->registeredServiceNames();
            known_ = names.isValid() ? names.value() : QStringList();
        }
    }

private:
    // The bus's names are asked for at each sample: its signal of new owners is
    // deprecated in Qt's interface, and a tenth of a second is fine enough here.
    void LookForNewName() {
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        const QDBusReply<QStringList> names =
            bus == nullptr ? QDBusReply<QStringList>() : bus->registeredServiceNames();
        if (!names.isValid()) {
            return;
        }
        std::set<std::int64_t> tree;
        for (const QString& name : names.value()) {
            if (name.startsWith(QLatin1Char(':')) || known_.contains(name)) {
                continue;
            }
            known_.append(name);
            if (tree.empty()) {
                tree = ReadProcessTree(processId_).members;
            }
            const QDBusReply<uint> owner = bus->servicePid(name);
            if (owner.isValid() && tree.contains(owner.value())) {
                Shown(kReadyPerNameTime);
                return;
            }
        }
    }

    void Sample() {
        LookForNewName();
        if (!shown_) {
            return;
        }
        const std::int64_t used = ReadProcessTree(processId_).cpuMilliseconds;
        samples_.push_back(used);
        if (samples_.size() > kSettleSamples + 1) {
            samples_.pop_front();
        }
        if (used >= kBurstMilliseconds && samples_.size() > kSettleSamples &&
            samples_.back() - samples_.front() <= kSettledMilliseconds) {
            Shown(kReadyPerWindowTime);
        }
    }

    void Shown(double readyFactor) {
        sample_.stop();
        if (shown_) {
            std::exchange(shown_, nullptr)(readyFactor);
        }
    }

    std::int64_t processId_;
    FirstWindowSign shown_;
    QTimer sample_;
    std::deque<std::int64_t> samples_;
    QStringList known_;
};

} // namespace

std::unique_ptr<FirstWindowWatch> WatchWaylandFirstWindow(const ProcessStart& started,
                                                          FirstWindowSign shown) {
    return std::make_unique<WaylandFirstWindow>(started, std::move(shown));
}

} // namespace tilmora
