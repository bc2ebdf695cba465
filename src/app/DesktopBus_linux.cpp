// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationObject_linux.h"
#include "app/DesktopBus.h"
#include "app/KRunnerRunner_linux.h"
#include "app/ShellSearchProvider_linux.h"
#include "generated/InstallLayout.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace tilmora {

namespace {

// A running instance that does not answer this soon is taken for hung.
constexpr int kAnswerTimeout = 2000;
// A handed-over search waits for its browsers as the window's does: bounded, but long.
constexpr int kSearchTimeout = 10 * 60 * 1000;

// A later start calls the running instance at this same path, so registration and call have to
// share the constant.
const QString kApplicationPath = QStringLiteral("/io/github/tilmora/Tilmora");
const QString kSearchProviderPath = QStringLiteral("/io/github/tilmora/Tilmora/SearchProvider");
const QString kRunnerPath = QStringLiteral("/io/github/tilmora/Tilmora/Runner");

// The one name for both sides: a start looks it up and calls it, the instance claims and releases
// it.
QString BusName() {
    return QString::fromLatin1(kApplicationId);
}

// Only a bus that is there: libdbus would otherwise start one of its own for the X display
// ("autolaunch"), which outlives the program.
bool SessionBusConfigured() {
    // The variable only has to be present. Without it, a socket named "bus" in the runtime folder
    // counts, so "/run/user/1000" is tried as "/run/user/1000/bus".
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime != nullptr && QFileInfo(QString::fromLocal8Bit(runtime) + QStringLiteral("/bus")).exists();
}

// Both directions, handing over and offering, get their connection here, so the test for a
// configured bus comes before Qt tries to connect. Nothing is returned when there is no bus or the
// connection failed.
std::optional<QDBusConnection> SessionBus() {
    if (!SessionBusConfigured()) {
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    return bus;
}

// With automatic start off, a name without an owner gives the error ServiceUnknown, by which
// HandOverToRunningInstance knows that the instance has gone.
QDBusMessage InstanceCall(const QString& interface, const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(BusName(), kApplicationPath, interface, method);
    // A running one only: the bus must not start one to answer this one.
    call.setAutoStartService(false);
    return call;
}

void SayNoAnswer() {
    std::fprintf(stderr, "%s\n",
                 QCoreApplication::translate(
                     "DesktopBus", "tilmora: the running Tilmora does not answer; starting on its own")
                     .toLocal8Bit()
                     .constData());
}

// Keeps the three objects at their paths for as long as it lives. It does not claim the name:
// OfferDesktopServices does so after construction, while the destructor here gives it up.
class BusServices : public DesktopServices {
public:
    BusServices(QDBusConnection bus, const DesktopParts& parts)
        : bus_(std::move(bus))
        , application_(parts)
        , provider_(parts)
        , runner_(parts) {
        bus_.registerVirtualObject(kApplicationPath, &application_);
        bus_.registerVirtualObject(kSearchProviderPath, &provider_);
        bus_.registerVirtualObject(kRunnerPath, &runner_);
    }
    ~BusServices() override {
        // The name goes first, so that new starts stop finding this instance, then the objects,
        // while the members behind them still exist. This also runs after a failed claim, where
        // the bus leaves the name with its real owner.
        bus_.unregisterService(BusName());
        for (const QString& path : {kRunnerPath, kSearchProviderPath, kApplicationPath}) {
            bus_.unregisterObject(path);
        }
    }

private:
    QDBusConnection bus_;
    ApplicationObject application_;
    ShellSearchProvider provider_;
    KRunnerRunner runner_;
};

} // namespace

// A variable that is not set leaves no entry. The keys are the ones the receiving side gets, as
// HandOverToRunningInstance copies them unchanged into the platform data.
StartupTokens TakeStartupTokens() {
    StartupTokens tokens;
    if (const char* id = std::getenv("DESKTOP_STARTUP_ID")) {
        tokens["desktop-startup-id"] = id;
    }
    if (const char* token = std::getenv("XDG_ACTIVATION_TOKEN")) {
        tokens["activation-token"] = token;
    }
    return tokens;
}

// Looks for the name, pings its owner, then sends the command line. The ping is a step of its own
// so that a hung instance is noticed after 2 seconds even for a search, whose own answer may take
// up to 10 minutes.
HandOver HandOverToRunningInstance(const std::vector<std::string>& arguments, const StartupTokens& tokens,
                                   bool searching) {
    std::optional<QDBusConnection> bus = SessionBus();
    // A failed query yields a default value of false, and so counts as no instance.
    if (!bus || !bus->interface()->isServiceRegistered(BusName()).value()) {
        return {HandOver::Outcome::NoInstance};
    }
    const QDBusMessage ping =
        bus->call(InstanceCall(QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
                  QDBus::Block, kAnswerTimeout);
    if (ping.type() == QDBusMessage::ErrorMessage) {
        // It went meanwhile: this start is the one instance.
        if (ping.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")) {
            return {HandOver::Outcome::NoInstance};
        }
        SayNoAnswer();
        return {HandOver::Outcome::NoAnswer};
    }
    QStringList words;
    for (const std::string& argument : arguments) {
        words.append(QString::fromLocal8Bit(argument.c_str()));
    }
    QVariantMap platformData;
    for (const auto& [key, value] : tokens) {
        platformData.insert(QString::fromStdString(key), QString::fromStdString(value));
    }
    QDBusMessage call = InstanceCall(QString::fromLatin1(kInstanceInterface), QStringLiteral("CommandLine"));
    call << words << platformData;
    const QDBusMessage answer = bus->call(call, QDBus::Block, searching ? kSearchTimeout : kAnswerTimeout);
    // The answer has to be an integer and a list of strings, the status and the reports. Another
    // shape counts as no answer, so the two reads below find what they expect.
    if (answer.type() == QDBusMessage::ErrorMessage || answer.signature() != QLatin1String("ias")) {
        SayNoAnswer();
        return {HandOver::Outcome::NoAnswer};
    }
    for (const QString& report : answer.arguments().value(1).toStringList()) {
        std::fprintf(stderr, "%s\n", report.toLocal8Bit().constData());
    }
    return {HandOver::Outcome::Answered, answer.arguments().value(0).toInt()};
}

DesktopOffer OfferDesktopServices(const DesktopParts& parts) {
    std::optional<QDBusConnection> bus = SessionBus();
    if (!bus) {
        return {NameClaim::NoBus, nullptr};
    }
    // The objects first, so that the name answers as soon as it is ours.
    auto services = std::make_unique<BusServices>(*bus, parts);
    // Settles the race between two starts that both found no instance: the bus gives the name to
    // one of them, and without queueing the other learns at once that it is taken.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus->interface()->registerService(BusName(), QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        // Returning destroys `services`, which takes the objects off the bus again.
        return {NameClaim::Taken, nullptr};
    }
    return {NameClaim::Owned, std::move(services)};
}

} // namespace tilmora
