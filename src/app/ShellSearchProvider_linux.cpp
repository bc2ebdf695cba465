// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShellSearchProvider_linux.h"

#include "app/DesktopSearchText.h"
#include "generated/InstallLayout.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QStringList>

namespace tilmora {

namespace {

// Answers the desktop shell's search calls over D-Bus, offering one result for the typed terms, or
// none when they are empty. Calls are told apart by member name and signature together, and the
// signatures must match this introspection text. The result's identifier is the query itself, so
// no result list is kept between calls: describing or activating a result works from the
// identifier the shell sends back.
const char kIntrospection[] = R"xml(<interface name="org.gnome.Shell.SearchProvider2">
  <method name="GetInitialResultSet"><arg type="as" name="terms" direction="in"/><arg type="as" name="results" direction="out"/></method>
  <method name="GetSubsearchResultSet"><arg type="as" name="previous_results" direction="in"/><arg type="as" name="terms" direction="in"/><arg type="as" name="results" direction="out"/></method>
  <method name="GetResultMetas"><arg type="as" name="identifiers" direction="in"/><arg type="aa{sv}" name="metas" direction="out"/></method>
  <method name="ActivateResult"><arg type="s" name="identifier" direction="in"/><arg type="as" name="terms" direction="in"/><arg type="u" name="timestamp" direction="in"/></method>
  <method name="LaunchSearch"><arg type="as" name="terms" direction="in"/><arg type="u" name="timestamp" direction="in"/></method>
</interface>
)xml";

// A result's identifier is its query: the shell hands it back on activation.
QStringList ResultsFor(const QStringList& terms) {
    // The terms "red" and "shoes" give the one identifier "red shoes"; no terms give an empty
    // list.
    const QString query = terms.join(QLatin1Char(' '));
    return query.isEmpty() ? QStringList() : QStringList{query};
}

} // namespace

ShellSearchProvider::ShellSearchProvider(const DesktopParts& parts)
    : BusObject(parts, QString::fromUtf8(kIntrospection)) {
    // QtDBus can marshal this list type, the aa{sv} of GetResultMetas, only once it is registered.
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QList<QVariantMap> ShellSearchProvider::Metas(const QStringList& identifiers) const {
    QList<QVariantMap> metas;
    for (const QString& identifier : identifiers) {
        // Worked out afresh on each call, so the text follows the current selection and keywords.
        const DesktopSearchText text =
            DescribeDesktopSearch(identifier.toStdString(), Parts().selection, Parts().window.Keywords());
        metas.append({{QStringLiteral("id"), identifier},
                      {QStringLiteral("name"), text.title},
                      {QStringLiteral("description"), text.description},
                      {QStringLiteral("gicon"), QString::fromLatin1(kApplicationId)}});
    }
    return metas;
}

bool ShellSearchProvider::Answer(const QDBusMessage& message, const QDBusConnection& connection) {
    const QList<QVariant> arguments = message.arguments();
    const QString member = message.member();
    const QString signature = message.signature();
    // Runs before the member is checked, so a call that ends in Unknown counts as a request too.
    Parts().onRequest();
    // Matching the signature first guarantees that the arguments indexed in the branch exist and
    // have the expected type.
    if (member == QLatin1String("GetInitialResultSet") && signature == QLatin1String("as")) {
        connection.send(message.createReply(ResultsFor(arguments[0].toStringList())));
    } else if (member == QLatin1String("GetSubsearchResultSet") && signature == QLatin1String("asas")) {
        // The previous results in arguments[0] are ignored: longer terms make a new query, not a
        // subset of the old one.
        connection.send(message.createReply(ResultsFor(arguments[1].toStringList())));
    } else if (member == QLatin1String("GetResultMetas") && signature == QLatin1String("as")) {
        connection.send(message.createReply(QVariant::fromValue(Metas(arguments[0].toStringList()))));
    } else if (member == QLatin1String("ActivateResult") && signature == QLatin1String("sasu")) {
        // Replying before the search is queued keeps the shell from waiting for it. The lambda
        // holds its own copy of the query because the arguments end with this call.
        connection.send(message.createReply());
        const std::string query = arguments[0].toString().toStdString();
        Later([this, query] { Parts().window.SearchFromDesktop(query); });
    } else if (member == QLatin1String("LaunchSearch") && signature == QLatin1String("asu")) {
        connection.send(message.createReply());
        Parts().window.PresentWithQuery(JoinTerms(arguments[0].toStringList()));
    } else {
        return Unknown(message, connection);
    }
    return true;
}

} // namespace tilmora
