// SPDX-License-Identifier: GPL-3.0-or-later
// KRunner's own runner client for the tests, as Plasma's search drives a D-Bus runner: the
// runner manager loads the runners of share/krunner/dbusplugins, the query runs, and the
// first match of the runner named runs. Prints "match: TEXT | SUBTEXT" for each match of
// that runner, "runs: ID" before the run, and ends once the runner has got it.
// Usage: krunner-client RUNNER_ID QUERY
#include <KRunner/AbstractRunner>
#include <KRunner/QueryMatch>
#include <KRunner/RunnerManager>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <cstdio>
#include <cstdlib>

namespace {

// KF5's runner manager, destroyed while its match jobs wind down on their threads, now and
// then crashes; the client's work is done and printed, so it ends without tearing it down.
[[noreturn]] void EndNow() {
    std::fflush(stdout);
    std::_Exit(0);
}

bool AnyRunnerPaused(const Plasma::RunnerManager& manager) {
    for (const Plasma::AbstractRunner* runner : manager.runners()) {
        if (runner->isMatchingSuspended()) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: krunner-client RUNNER_ID QUERY\n", stderr);
        return 2;
    }
    const QString runnerId = QString::fromLocal8Bit(argv[1]);
    const QString query = QString::fromLocal8Bit(argv[2]);
    Plasma::RunnerManager manager(QStringLiteral("krunner-client-testrc"));
    manager.setAllowedRunners({runnerId});
    manager.reloadConfiguration();
    if (manager.runners().isEmpty()) {
        std::fprintf(stderr, "no runner %s in krunner/dbusplugins of the data folders\n",
                     qPrintable(runnerId));
        return 1;
    }
    // A DBus2 runner matches only once its Config answer is in.
    while (AnyRunnerPaused(manager)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QEventLoop finished;
    QObject::connect(&manager, &Plasma::RunnerManager::queryFinished, &finished, &QEventLoop::quit);
    manager.launchQuery(query);
    finished.exec();

    const QList<Plasma::QueryMatch> matches = manager.matches();
    Plasma::QueryMatch first;
    bool found = false;
    for (const Plasma::QueryMatch& match : matches) {
        if (match.runner() == nullptr || match.runner()->id() != runnerId) {
            continue;
        }
        std::printf("match: %s | %s\n", qPrintable(match.text()), qPrintable(match.subtext()));
        if (!found) {
            first = match;
            found = true;
        }
    }
    if (!found) {
        std::puts("no match");
        EndNow();
    }
    std::printf("runs: %s\n", qPrintable(first.id()));
    std::fflush(stdout);
    manager.run(first);
    // The run went out on the session connection; an answer to a later call on it shows it
    // has been delivered.
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    EndNow();
}
