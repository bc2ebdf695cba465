// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationObject_linux.h"

#include "app/CommandLineSearch.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QStringList>
#include <string>
#include <vector>

namespace tilmora {

namespace {

// Answers the D-Bus calls made to the application's object, either by showing the main window or
// by running a command line that another process handed over. Answer picks the action by
// interface, member and signature, and turns down what it does not know with an error reply.
// Showing the window is done at once, with the caller's activation token put into the environment
// first. A command line is put off until the bus handler has returned, and its reply is sent when
// the work is done.
const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");

// Only describes the methods; Answer does the dispatching, so a changed signature has to be
// changed in both. The text has no node element, since BusObject puts one around it.
const char kIntrospection[] = R"xml(<interface name="org.freedesktop.Application">
  <method name="Activate"><arg type="a{sv}" name="platform_data" direction="in"/></method>
  <method name="Open"><arg type="as" name="uris" direction="in"/><arg type="a{sv}" name="platform_data" direction="in"/></method>
  <method name="ActivateAction"><arg type="s" name="action_name" direction="in"/><arg type="av" name="parameter" direction="in"/><arg type="a{sv}" name="platform_data" direction="in"/></method>
</interface>
<interface name="io.github.tilmora.Tilmora">
  <method name="CommandLine"><arg type="as" name="arguments" direction="in"/><arg type="a{sv}" name="platform_data" direction="in"/><arg type="i" name="status" direction="out"/><arg type="as" name="reports" direction="out"/></method>
</interface>
)xml";

QVariantMap PlatformData(const QVariant& argument) {
    // A nested a{sv} arrives as a QDBusArgument inside the variant, which a plain toMap() would
    // not unpack.
    return qdbus_cast<QVariantMap>(argument);
}

} // namespace

void UseStartupTokens(const QVariantMap& platformData) {
    // Qt's Wayland platform asks the compositor to activate the window with this token.
    const QString token = platformData.value(QStringLiteral("activation-token")).toString();
    // Without a token the environment stays as it is.
    if (!token.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    }
}

ApplicationObject::ApplicationObject(const DesktopParts& parts)
    : BusObject(parts, QString::fromUtf8(kIntrospection)) {}

bool ApplicationObject::Answer(const QDBusMessage& message, const QDBusConnection& connection) {
    const QList<QVariant> arguments = message.arguments();
    const QString member = message.member();
    // A CommandLine call with another signature fails this test and the interface test below, and
    // so ends as an unknown method without onRequest being called.
    if (message.interface() == QString::fromLatin1(kInstanceInterface) &&
        member == QLatin1String("CommandLine") && message.signature() == QLatin1String("asa{sv}")) {
        Parts().onRequest();
        RunCommandLine(message, connection);
        return true;
    }
    if (message.interface() != kApplicationInterface) {
        return Unknown(message, connection);
    }
    Parts().onRequest();
    // The signature test guarantees that there is a last argument and that it is the platform
    // data, which makes arguments.back() valid for both methods.
    if ((member == QLatin1String("Activate") && message.signature() == QLatin1String("a{sv}")) ||
        (member == QLatin1String("Open") && message.signature() == QLatin1String("asa{sv}"))) {
        // The window has no files to open: an Open shows it as an Activate does.
        UseStartupTokens(PlatformData(arguments.back()));
        Parts().window.Present();
        connection.send(message.createReply());
        return true;
    }
    // The signature is not checked here, so the name is read with value(0), which gives an empty
    // variant when there are no arguments.
    if (member == QLatin1String("ActivateAction")) {
        connection.send(message.createErrorReply(
            QDBusError::InvalidArgs,
            QStringLiteral("Tilmora has no action '%1'").arg(arguments.value(0).toString())));
        return true;
    }
    return Unknown(message, connection);
}

void ApplicationObject::RunCommandLine(const QDBusMessage& message, const QDBusConnection& connection) const {
    const QStringList words = message.arguments().value(0).toStringList();
    const QVariantMap platformData = PlatformData(message.arguments().value(1));
    // Keeps QtDBus from sending an empty reply of its own when the handler returns. The lambda
    // copies the message and connection for the later reply, but holds this as a bare pointer, so
    // the object must still exist when it runs.
    message.setDelayedReply(true);
    Later([this, words, platformData, message, connection] {
        std::vector<std::string> texts;
        for (const QString& word : words) {
            texts.push_back(word.toLocal8Bit().toStdString());
        }
        // Pointers are taken only once texts is complete, because a growing vector moves its
        // strings and would leave earlier pointers dangling.
        std::vector<const char*> argv;
        for (const std::string& text : texts) {
            argv.push_back(text.c_str());
        }
        const CommandLineChoice choice = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
        // Status 0 with no reports is also the answer when the command line asks for no search and
        // just shows the window.
        CommandLineSearchResult result{0, {}};
        if (choice.action == CommandLineChoice::Action::Search) {
            MainWindow& window = Parts().window;
            const bool ran = window.SearchAlone([&] {
                result = RunCommandLineSearch(choice, {Parts().selection, window.Keywords(), Parts().launcher,
                                                       Parts().hosts, Parts().popupOpener, [&window] {
                                                           return window.Ending();
                                                       }});
            });
            // SearchAlone returned false, so the caller gets status 1 and one line of explanation.
            if (!ran) {
                result = {1,
                          {QCoreApplication::translate(
                               "DesktopBus",
                               "tilmora: the running Tilmora is searching already; try again when it is done")
                               .toStdString()}};
            }
        } else {
            UseStartupTokens(platformData);
            Parts().window.Present();
        }
        QStringList reports;
        for (const std::string& report : result.reports) {
            reports.append(QString::fromStdString(report));
        }
        // The order follows the out arguments of CommandLine: the status as an integer, then the
        // reports as a string list.
        connection.send(message.createReply({result.status, reports}));
    });
}

} // namespace tilmora
