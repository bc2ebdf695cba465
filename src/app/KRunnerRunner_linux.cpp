// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KRunnerRunner_linux.h"

#include "app/DesktopSearchText.h"
#include "generated/InstallLayout.h"

#include <QDBusArgument>
#include <QDBusMetaType>

namespace tilmora {

namespace {

// Offers KRunner at most one match for what the user types, and runs the search when it is picked.
// Match puts the query itself into the match's id and Run gets that id back, so nothing is
// remembered between the two calls. The structures and their operators give Qt the D-Bus form of
// the replies, which has to agree with the signatures declared here.
const char kIntrospection[] = R"xml(<interface name="org.kde.krunner1">
  <method name="Actions"><arg type="a(sss)" name="matches" direction="out"/></method>
  <method name="Config"><arg type="a{sv}" name="config" direction="out"/></method>
  <method name="Match"><arg type="s" name="query" direction="in"/><arg type="a(sssida{sv})" name="matches" direction="out"/></method>
  <method name="Run"><arg type="s" name="matchId" direction="in"/><arg type="s" name="actionId" direction="in"/></method>
  <method name="Teardown"/>
</interface>
)xml";

// KRunner's match types; a search of web sites is a possible match, below programs.
constexpr int kPossibleMatch = 20;
constexpr double kRelevance = 0.5;
// Counted without the spaces around the query, so " a " counts as 1 and gets no match, while "ab"
// gets one.
constexpr qsizetype kShortestQuery = 2;

} // namespace

// The fields stand in the order of the signature (sssida{sv}): three strings, an integer, a double
// and a map.
struct RunnerMatch {
    QString id;
    QString text;
    QString icon;
    int type = kPossibleMatch;
    double relevance = kRelevance;
    QVariantMap properties;
};

// Answer offers no actions, but the type is still needed to give the empty list its signature
// a(sss).
struct RunnerAction {
    QString id;
    QString text;
    QString icon;
};

// Begin and end make the six fields one structure; without them they would go out as separate
// values. The order has to match the reading operator and the introspection.
QDBusArgument& operator<<(QDBusArgument& out, const RunnerMatch& match) {
    out.beginStructure();
    out << match.id << match.text << match.icon << match.type << match.relevance << match.properties;
    out.endStructure();
    return out;
}

// Matches are only sent here, but qDBusRegisterMetaType asks for both directions.
const QDBusArgument& operator>>(const QDBusArgument& in, RunnerMatch& match) {
    in.beginStructure();
    in >> match.id >> match.text >> match.icon >> match.type >> match.relevance >> match.properties;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const RunnerAction& action) {
    out.beginStructure();
    out << action.id << action.text << action.icon;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, RunnerAction& action) {
    in.beginStructure();
    in >> action.id >> action.text >> action.icon;
    in.endStructure();
    return in;
}

} // namespace tilmora

// Stands outside the namespace because the macro specializes a template of Qt's, and ahead of the
// constructor that registers the types.
Q_DECLARE_METATYPE(tilmora::RunnerMatch)
Q_DECLARE_METATYPE(tilmora::RunnerAction)

namespace tilmora {

KRunnerRunner::KRunnerRunner(const DesktopParts& parts)
    : BusObject(parts, QString::fromUtf8(kIntrospection)) {
    // Has to happen before the first reply, since Qt cannot send a type it does not know. The
    // lists are what goes out, and their signature is made from that of their elements.
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<QList<RunnerMatch>>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<QList<RunnerAction>>();
}

bool KRunnerRunner::Answer(const QDBusMessage& message, const QDBusConnection& connection) {
    const QList<QVariant> arguments = message.arguments();
    const QString member = message.member();
    const QString signature = message.signature();
    // Comes before the method is looked at, so a call that ends in Unknown counts as a request
    // too.
    Parts().onRequest();
    // Each branch tests the signature along with the name, so the reads of arguments[0] below find
    // a string. A Match without arguments ends in Unknown.
    if (member == QLatin1String("Actions") && signature.isEmpty()) {
        connection.send(message.createReply(QVariant::fromValue(QList<RunnerAction>())));
    } else if (member == QLatin1String("Config") && signature.isEmpty()) {
        connection.send(message.createReply(QVariant::fromValue(QVariantMap())));
    } else if (member == QLatin1String("Teardown") && signature.isEmpty()) {
        connection.send(message.createReply());
    } else if (member == QLatin1String("Match") && signature == QLatin1String("s")) {
        const QString query = arguments[0].toString();
        QList<RunnerMatch> matches;
        // A query too short still gets its reply, with an empty list.
        if (query.trimmed().size() >= kShortestQuery) {
            const DesktopSearchText text =
                DescribeDesktopSearch(query.toStdString(), Parts().selection, Parts().window.Keywords());
            // The id keeps the query as typed, spaces included: for "10179" Run later receives
            // "10179".
            matches.append({query,
                            text.title,
                            QString::fromLatin1(kApplicationId),
                            kPossibleMatch,
                            kRelevance,
                            {{QStringLiteral("subtext"), text.description}}});
        }
        connection.send(message.createReply(QVariant::fromValue(matches)));
    } else if (member == QLatin1String("Run") && signature == QLatin1String("ss")) {
        // The reply goes out before the search is even queued, so KRunner does not wait for
        // browsers. The second argument, the action, is not read, as none are offered.
        connection.send(message.createReply());
        const std::string query = arguments[0].toString().toStdString();
        // The query is captured by value, because this call has returned by the time the work
        // runs.
        Later([this, query] { Parts().window.SearchFromDesktop(query); });
    } else {
        return Unknown(message, connection);
    }
    return true;
}

} // namespace tilmora
