// SPDX-License-Identifier: GPL-3.0-or-later
#include "popupclient/PopupProcess.h"

#include "PopupReports.h"
#include "PopupTestEnvironment.h"
#include "ProcessTree.h"
#include "QuickSearchServer.h"
#include "TestApplication.h"
#include "XvfbServer.h"
#include "search/SearchAddress.h"
#include "search/SiteCatalogue.h"
#include "ui/ModalBox.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace tilmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Where the popup's window lands when centred on the test screen, which has no
// window manager and so no frame: (1280 - 224) / 2 and (1024 - 284) / 2.
const QPoint kCentred(528, 370);
// 3375 x 4250 twips at the top-left of the client area, at 15 twips a pixel.
const QJsonArray kViewGeometry{0, 0, 225, 283};
// An upper limit, not a delay: QTest::qWaitFor returns as soon as its condition holds, so the full
// minute is spent only when a test is about to fail.
constexpr int kWaitMilliseconds = 60000;

// Gives each test its own local web server, host table, popup client and report collector, on the
// X display that the whole test program shares. Tests drive the popup through popup_, follow it
// through reports_ and see what its browser asked for through server_.
class PopupProcessTest : public testing::Test {
protected:
    PopupProcessTest()
        : display_(EnsurePopupTestEnvironment()) {
        hosts_.Set("www.lugnet.com", server_.Host());
        UseProgram(TILMORA_POPUP_PROGRAM);
    }

    // The destructor's body runs before the members are destroyed, so popup_ still exists while
    // the answer queue is ended.
    ~PopupProcessTest() override { EndAnswerQueue(); }

    // Swaps in a new popup client for the given program. Tests call it again to get a client with
    // no open window, or to try a program that cannot work.
    void UseProgram(const std::string& program) {
        reports_.reset();
        // At 1, the popup's client area is exactly its twip size.
        popup_ = std::make_unique<PopupProcess>(program, 1.0);
        // A collector is tied to one PopupProcess, whose sink it sets in its constructor, so a new
        // client needs a new one. It also starts with no lines, so a wait cannot be met by a
        // report from the previous popup.
        reports_ = std::make_unique<PopupReports>(*popup_);
    }

    // Reads hosts_ at the time of the call: a test that changes the host table must do so before
    // it composes its address.
    std::string Address(const std::string& query) const {
        return ComposeSearchAddress(QuickSearchSite(), query, hosts_);
    }

    // Next() uses up the report it finds, so a second call waits for a second page and is not
    // satisfied by the first one. The function returns void because ASSERT_TRUE needs that.
    void OpenAndWaitForPage(const std::string& query) {
        popup_->OpenQuickSearchPopup(Address(query));
        ASSERT_TRUE(reports_->Next("loaded")) << query;
    }

    // For windowmove x and y are a position, for windowsize a width and a height. With --sync
    // xdotool returns only after the window has changed; the helper may still learn of it later,
    // so callers go on to poll State().
    static void Xdotool(const QString& command, const QJsonObject& state, int x, int y) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {command, QStringLiteral("--sync"), state["window"].toString(),
                                     QString::number(x), QString::number(y)}),
                  0);
    }

    // Members are initialised in the order they are declared. This one comes first so that the X
    // server, the environment and the QApplication are ready before the server listens and a popup
    // program can inherit them.
    QString display_;
    QuickSearchServer server_;
    HostTable hosts_;
    std::unique_ptr<PopupProcess> popup_;
    std::unique_ptr<PopupReports> reports_;
};

TEST_F(PopupProcessTest, OpensCentredWindowOnTheQuery) {
    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    OpenAndWaitForPage("6399");

    // The match is exact, so it also shows that the page was requested once. The path prefix keeps
    // the browser's request for an icon out of the list.
    EXPECT_THAT(server_.TargetsUnder("/quickset/"), ElementsAre("/quickset/search.cgi?q=6399"));
    const QJsonObject state = reports_->State();
    EXPECT_EQ(PopupReports::Position(state), kCentred);
    EXPECT_EQ(state["width"].toInt(), 224);
    EXPECT_EQ(state["height"].toInt(), 284);
    // 4250 / 15 is 283.3, which gives 283. The view is therefore one pixel wider than the window's
    // 224 and one pixel shorter than its 284.
    EXPECT_EQ(state["view"].toArray(), kViewGeometry);
    EXPECT_THAT(ModalBoxAnswers::TakeAnswered(), IsEmpty());
    // The spare answer, there so that a wrongful message cannot block the test.
    ModalBoxAnswers::Reset();
}

// The value of the page's parameter q, decoded as a site's form handler decodes it.
std::string QueryAsTheSiteReadsIt(const std::string& target) {
    // FullyEncoded keeps %26 and %23 as they are, so the value is decoded once only, in the last
    // line of this function.
    const QUrlQuery parameters(QUrl(QString::fromStdString(target)).query(QUrl::FullyEncoded));
    QByteArray value = parameters.queryItemValue(QStringLiteral("q"), QUrl::FullyEncoded).toUtf8();
    // Plus signs must become spaces before the percent decoding. In "1%2B2" the plus is still
    // hidden at that point and comes out as "1+2"; in the other order it would end up as "1 2".
    return QByteArray::fromPercentEncoding(value.replace('+', ' ')).toStdString();
}

// Follows each query through three forms. In "A & B #1+2; 100%" the program itself encodes & # + ;
// and %, since a bare & would end the parameter and a bare # would start a fragment. It leaves
// spaces and the bytes of é to the web engine, which sends them as %20 and %C3%A9. Decoding the
// target must give back exactly what was typed.
TEST_F(PopupProcessTest, TheSiteGetsTheQueryAsTyped) {
    const struct {
        std::string query;
        std::string encoded; // in the address; the web engine encodes the rest
        std::string target;  // what the web engine asks the server for
    } cases[] = {
        {" castle & knights #6080", " castle %26 knights %236080",
         "/quickset/search.cgi?q=%20castle%20%26%20knights%20%236080"},
        {"caf\xc3\xa9 6399", "caf\xc3\xa9 6399", "/quickset/search.cgi?q=caf%C3%A9%206399"},
        {"A & B #1+2; 100%", "A %26 B %231%2B2%3B 100%25",
         "/quickset/search.cgi?q=A%20%26%20B%20%231%2B2%3B%20100%25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // An open popup ignores a later query, so each case needs a client whose window is not
        // open yet.
        UseProgram(TILMORA_POPUP_PROGRAM);
        OpenAndWaitForPage(c.query);

        const std::string address = "http://" + server_.Host() + "/quickset/search.cgi?q=" + c.encoded;
        EXPECT_EQ(popup_->StartingAddress(), address);
        // The first check reads the address the client kept, this one the address the popup
        // program reports for its own window; both must agree.
        EXPECT_EQ(reports_->State()["startingAddress"].toString().toStdString(), address);
        // The server lives through all the cases and its list keeps growing, so the last target is
        // the one that belongs to this case.
        const std::string target = server_.TargetsUnder("/quickset/").back();
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(QueryAsTheSiteReadsIt(target), c.query);
    }
}

// Moves and resizes the open window before the second search, so that a popup that was centred,
// resized or loaded again would show up as a changed value.
TEST_F(PopupProcessTest, LaterSearchOnlyShowsTheOpenWindowAgain) {
    OpenAndWaitForPage("6399");
    const QJsonObject first = reports_->State();
    Xdotool(QStringLiteral("windowmove"), first, 40, 30);
    Xdotool(QStringLiteral("windowsize"), first, 400, 500);
    // The move and the resize reach the popup program as separate X events, so the state is polled
    // until both have arrived.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QJsonObject moved = reports_->State();
            return PopupReports::Position(moved) == QPoint(40, 30) && moved["width"].toInt() == 400;
        },
        kWaitMilliseconds));

    popup_->OpenQuickSearchPopup(Address("10179"));

    const QJsonObject later = reports_->State();
    EXPECT_EQ(PopupReports::Position(later), QPoint(40, 30));
    EXPECT_EQ(later["width"].toInt(), 400);
    // The browser keeps its place and size when the window is resized.
    EXPECT_EQ(later["view"].toArray(), kViewGeometry);
    EXPECT_EQ(popup_->StartingAddress(), Address("6399"));
    EXPECT_EQ(later["startingAddress"].toString().toStdString(), Address("6399"));
    // Give a navigation, had there been one, time to reach the server.
    QTest::qWait(500);
    // One load in the popup and one target at the server: the second query, 10179, reached
    // neither.
    EXPECT_EQ(reports_->State()["loads"].toInt(), 1);
    EXPECT_THAT(server_.TargetsUnder("/quickset/"), ElementsAre("/quickset/search.cgi?q=6399"));
}

TEST_F(PopupProcessTest, ClosedPopupOpensAnewCentredOnTheNextQuery) {
    OpenAndWaitForPage("6399");
    const QJsonObject first = reports_->State();
    // Moved away from the centre first, so that finding the second window centred shows it was
    // placed afresh and did not take over the old position.
    Xdotool(QStringLiteral("windowmove"), first, 40, 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return PopupReports::Position(reports_->State()) == QPoint(40, 30); },
                                kWaitMilliseconds));
    // Read while the popup is open, because the process it names is checked after that popup has
    // gone.
    const qint64 helper = popup_->HelperPid();
    testing_support::RequestWindowClose(display_, first["window"].toString().toULong());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup_->IsOpen(); }, kWaitMilliseconds));
    // Checked without waiting: once IsOpen() turns false, the helper process must already have
    // ended.
    EXPECT_TRUE(testing_support::Ended(helper));

    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    // The same client and collector carry on with a new helper. The first "loaded" has been used
    // up, so this waits for the new page.
    OpenAndWaitForPage("10179");

    EXPECT_EQ(PopupReports::Position(reports_->State()), kCentred);
    EXPECT_EQ(popup_->StartingAddress(), Address("10179"));
    EXPECT_THAT(server_.TargetsUnder("/quickset/"),
                ElementsAre("/quickset/search.cgi?q=6399", "/quickset/search.cgi?q=10179"));
    // A popup closed by the user is no failure.
    EXPECT_THAT(ModalBoxAnswers::TakeAnswered(), IsEmpty());
    ModalBoxAnswers::Reset();
}

TEST_F(PopupProcessTest, EscapeClosesThePopup) {
    OpenAndWaitForPage("6399");
    const QString window = reports_->State()["window"].toString();
    // No window manager on the test screen: the focus is given by hand, then a real key goes.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}),
              0);
    // Without a window argument xdotool sends the key to whichever window has the focus, which is
    // why the focus had to be set first.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}),
              0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popup_->IsOpen(); }, kWaitMilliseconds));
}

TEST_F(PopupProcessTest, ClosesWhileItsPageIsStillLoading) {
    // A server that takes the connection and never answers keeps the page loading.
    QTcpServer silent;
    // Nothing here calls nextPendingConnection(), so the browser's connection stays pending and
    // gets no reply.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Replaces the host set by the fixture, and has to come before Address() is called below.
    hosts_.Set("www.lugnet.com", "127.0.0.1:" + std::to_string(silent.serverPort()));
    popup_->OpenQuickSearchPopup(Address("6399"));
    // Waits for "ready", because "loaded" cannot come while the server stays silent.
    ASSERT_TRUE(reports_->Next("ready"));
    // Shows that the web engine has really connected; without this the window could be closed
    // before loading had begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, kWaitMilliseconds));
    const QJsonObject state = reports_->State();
    ASSERT_EQ(state["loads"].toInt(), 0);

    testing_support::RequestWindowClose(display_, state["window"].toString().toULong());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popup_->IsOpen(); }, kWaitMilliseconds));
}

TEST_F(PopupProcessTest, EndingTheMainSideEndsThePopupAndItsWebEngine) {
    OpenAndWaitForPage("6399");
    const qint64 helper = popup_->HelperPid();
    // The children must be listed while the helper lives. Once it ends they get another parent and
    // can no longer be found through its pid.
    const std::vector<qint64> engine = testing_support::ChildrenOf(helper);
    // std::all_of is true for an empty list, so without this check the last expectation could pass
    // with no process examined.
    ASSERT_FALSE(engine.empty());

    reports_.reset();
    popup_.reset();

    // No wait here: destroying the PopupProcess must not return before the helper has ended. The
    // web engine's processes are given time to follow.
    EXPECT_TRUE(testing_support::Ended(helper));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(engine.begin(), engine.end(),
                               [](qint64 pid) { return testing_support::Ended(pid); });
        },
        kWaitMilliseconds));
}

// Uses a separate opener program as the main side, since the test cannot kill its own process and
// still look at the result.
TEST_F(PopupProcessTest, KilledMainSideTakesThePopupWithIt) {
    QProcess opener;
    // The opener's error output goes straight to the test's own, while its standard output stays
    // readable for the line with the pid.
    opener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    opener.start(QStringLiteral(TILMORA_OPENER_PROBE),
                 {QStringLiteral(TILMORA_POPUP_PROGRAM), QString::fromStdString(Address("6399"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.canReadLine(); }, kWaitMilliseconds));
    // "helper 4242" splits into two parts and part 1 gives 4242. If the line has no second part,
    // or one that is not a number, the result is 0, which the next check rejects.
    const qint64 helper = opener.readLine().trimmed().split(' ').value(1).toLongLong();
    ASSERT_GT(helper, 0);
    const std::vector<qint64> engine = testing_support::ChildrenOf(helper);

    // On Unix this sends SIGKILL, so no destructor in the opener runs and the popup has to end
    // without being told to. That can take a moment, hence the waits below, unlike after an
    // orderly destruction.
    opener.kill();
    ASSERT_TRUE(opener.waitForFinished());

    EXPECT_TRUE(QTest::qWaitFor([&] { return testing_support::Ended(helper); }, kWaitMilliseconds));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(engine.begin(), engine.end(),
                               [](qint64 pid) { return testing_support::Ended(pid); });
        },
        kWaitMilliseconds));
}

// Starts the popup program directly, without a PopupProcess in between, so that the test can read
// its raw report lines and everything it writes to standard error.
TEST_F(PopupProcessTest, WindowBelongsToTheProgramAndTheWebEngineKeepsQuiet) {
    QProcess helper;
    helper.start(QStringLiteral(TILMORA_POPUP_PROGRAM),
                 {QStringLiteral("--parent-pid=%1").arg(QCoreApplication::applicationPid()),
                  QString::fromStdString(Address("6399"))});
    // Reads lines until one starts with the word and drops those before it. On a timeout it
    // returns an empty array, because `line` may then still hold some other report.
    const auto next = [&helper](const QByteArray& word) {
        QByteArray line;
        const bool found = QTest::qWaitFor(
            [&] {
                // Several lines can arrive together, so all that are complete are looked at before
                // waiting again.
                while (helper.canReadLine()) {
                    line = helper.readLine().trimmed();
                    if (line.startsWith(word)) {
                        return true;
                    }
                }
                return false;
            },
            kWaitMilliseconds);
        return found ? line : QByteArray();
    };
    ASSERT_EQ(next("loaded"), "loaded");
    helper.write("state\n");
    // mid(6) cuts off "state" and the one character after it, leaving the JSON text.
    const QJsonObject state = QJsonDocument::fromJson(next("state").mid(6)).object();
    // As the main window's: the desktop entry's StartupWMClass, and the main program's name.
    EXPECT_EQ(testing_support::WindowClass(display_, state["window"].toString().toULong()),
              QStringList({"tilmora", "tilmora"}));
    // The end of its input is the helper's signal to quit; it must then exit by itself within the
    // wait.
    helper.closeWriteChannel();
    ASSERT_TRUE(helper.waitForFinished(kWaitMilliseconds));
    const QString errors = QString::fromLocal8Bit(helper.readAllStandardError());
    // Qt's default message format puts the logging category before the text. These two stand for
    // the web engine's start-up messages and for what pages write to the JavaScript console.
    EXPECT_THAT(errors.toStdString(), Not(HasSubstr("qt.webenginecontext")));
    EXPECT_THAT(errors.toStdString(), Not(HasSubstr("js:")));
}

TEST_F(PopupProcessTest, QueryTooLongForTheSystemIsReportedWithTheReason) {
    // The message box needs an answer queued beforehand, or it would stay open and block the test.
    ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
    // One argument past the kernel's limit of 128 KiB.
    popup_->OpenQuickSearchPopup(Address(std::string(200 * 1024, '7')));
    std::vector<ModalBoxRequest> shown;
    // The condition also stores its result: the boxes are taken inside the loop, and the first
    // batch that is not empty stays in `shown`.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(shown = ModalBoxAnswers::TakeAnswered()).empty(); },
                                kWaitMilliseconds));
    EXPECT_THAT(shown.at(0).text, HasSubstr("could not be started"));
    // The system's own text for a failed exec with E2BIG: 200 * 1024 is 204800 bytes, well over
    // 131072.
    EXPECT_THAT(shown.at(0).text, HasSubstr("Argument list too long"));
}

TEST_F(PopupProcessTest, ProgramNotInstalledThatCannotStartOrEndsAtOnceIsReported) {
    QTemporaryDir folder;
    const std::string notAProgram = folder.filePath(QStringLiteral("tilmora-popup")).toStdString();
    // Opening for writing creates an empty file without execute permission. The path exists, so
    // the failure is "Permission denied" and not "not installed".
    QFile file(QString::fromStdString(notAProgram));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Three ways to fail, each with its own text: no file at the path, a file that cannot be
    // executed, and a program that starts but exits before it reports a window.
    const struct {
        std::string program;
        std::string text;
    } cases[] = {
        // The package tilmora alone.
        {"/nonexistent/tilmora-popup",
         "The quick-search popup is not installed. Install the package tilmora-quicksearch to use it."},
        {notAProgram, "Unable to open the quick-search popup: its program " + notAProgram +
                          " could not be started (execvp: Permission denied)."},
        {"/bin/false",
         "Unable to open the quick-search popup: its program /bin/false ended before its window opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        UseProgram(c.program);
        // Each search tries again, and says so again.
        for (int search = 0; search < 2; ++search) {
            ModalBoxAnswers::AnswerNext(MessageAnswer::Ok);
            popup_->OpenQuickSearchPopup(Address("6399"));
            std::vector<ModalBoxRequest> shown;
            ASSERT_TRUE(QTest::qWaitFor([&] { return !(shown = ModalBoxAnswers::TakeAnswered()).empty(); },
                                        kWaitMilliseconds));
            // Exactly one box per search, so a single failure is not reported twice.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].title, "Tilmora");
            EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
            EXPECT_EQ(shown[0].text, c.text);
            // A failed start must leave the client closed; the second round relies on this to try
            // the program again.
            EXPECT_FALSE(popup_->IsOpen());
        }
    }
}

} // namespace
} // namespace tilmora
