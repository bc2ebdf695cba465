#include "PopupProcess.h"
#include "QuickSearchServer.h"
#include "SearchAddress.h"
#include "SiteCatalogue.h"
#include "XvfbServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace tilmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Where the popup program's window lands when centred on the test screen:
// (1280 - 224) * 15 / 2 twips and (1024 - 284) * 15 / 2 twips.
const QPoint kCentred(528, 370);
// 3375 x 4250 twips at the top-left of the client area.
const QJsonArray kViewGeometry{0, 0, 225, 283};
constexpr int kWaitMs = 30000;

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "popup_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

bool Ended(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A zombie has ended too; its parent may be slow to reap it.
    return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
}

// Processes whose parent is `pid`: the web engine's own.
std::vector<qint64> ChildrenOf(qint64 pid) {
    std::vector<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == pid) {
            children.push_back(entry.toLongLong());
        }
    }
    return children;
}

class PopupTest : public testing::Test {
protected:
    PopupTest() {
        EnsureApplication();
        qputenv("DISPLAY", xvfb_.Display().toLatin1());
        // No network here but loopback: keep Chromium from reaching out on its own,
        // and from looking for a graphics card that Xvfb does not have.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                "--disable-background-networking --disable-component-update "
                "--disable-domain-reliability --disable-gpu");
        hosts_.Set("lugnet", server_.Host());
        UseProgram(TILMORA_POPUP_PROGRAM);
    }

    void UseProgram(const std::string& program) {
        popup_.reset();
        reports_.clear();
        popup_ = std::make_unique<PopupProcess>(program, [this](const std::string& text) { messages_.push_back(text); });
        popup_->SetReportSink([this](const std::string& line) { fprintf(stderr, "REPORT %s\n", line.c_str()); reports_.push_back(line); });
    }

    std::string Address(const std::string& query) const {
        return ComposeSearchAddress(SiteCatalogue()[kPopupRow], query, hosts_);
    }

    // Waits for the next report that starts with `word` and returns the rest of it.
    std::optional<std::string> NextReport(const std::string& word) {
        std::optional<std::string> found;
        (void)QTest::qWaitFor(
            [&] {
                for (; read_ < reports_.size() && !found; ++read_) {
                    if (reports_[read_].starts_with(word)) {
                        found = reports_[read_].substr(word.size());
                    }
                }
                return found.has_value();
            },
            kWaitMs);
        return found;
    }

    QJsonObject State() {
        popup_->RequestState();
        const auto state = NextReport("state ");
        return state ? QJsonDocument::fromJson(QByteArray::fromStdString(*state)).object() : QJsonObject();
    }

    static QPoint Position(const QJsonObject& state) { return {state["x"].toInt(), state["y"].toInt()}; }

    void OpenAndWaitForPage(const std::string& query) {
        popup_->OpenQuickSearchPopup(Address(query));
        ASSERT_TRUE(NextReport("loaded")) << query;
    }

    void Xdotool(const QString& command, const QJsonObject& state, int x, int y) {
        const QString window = state["window"].toString();
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {command, QStringLiteral("--sync"), window, QString::number(x), QString::number(y)}),
                  0);
    }

    XvfbServer xvfb_;
    QuickSearchServer server_;
    HostTable hosts_ = HostTable::BuiltIn();
    std::vector<std::string> messages_;
    std::vector<std::string> reports_;
    std::size_t read_ = 0;
    std::unique_ptr<PopupProcess> popup_;
};

TEST_F(PopupTest, OpensCentredWindowOnTheQuery) {
    OpenAndWaitForPage("6399");

    EXPECT_THAT(server_.TargetsUnder("/quickset/"), ElementsAre("/quickset/search.cgi?q=6399"));
    const QJsonObject state = State();
    EXPECT_EQ(Position(state), kCentred);
    EXPECT_EQ(state["width"].toInt(), 224);
    EXPECT_EQ(state["height"].toInt(), 284);
    EXPECT_EQ(state["view"].toArray(), kViewGeometry);
    EXPECT_THAT(messages_, testing::IsEmpty());
}

TEST_F(PopupTest, KeepsTheQueryExactlyAsTyped) {
    const struct {
        std::string query;
        std::string target; // what the browser asks the server for
    } cases[] = {
        {" castle & knights ", "/quickset/search.cgi?q=%20castle%20&%20knights%20"},
        {"café 6399#monorail", "/quickset/search.cgi?q=caf%C3%A9%206399"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        UseProgram(TILMORA_POPUP_PROGRAM);
        OpenAndWaitForPage(c.query);

        const std::string address = "http://" + server_.Host() + "/quickset/search.cgi?q=" + c.query;
        EXPECT_EQ(popup_->StartingAddress(), address);
        EXPECT_EQ(State()["startingAddress"].toString().toStdString(), address);
        EXPECT_EQ(server_.TargetsUnder("/quickset/").back(), c.target);
    }
}

TEST_F(PopupTest, LaterSearchOnlyShowsTheOpenWindowAgain) {
    OpenAndWaitForPage("6399");
    const QJsonObject first = State();
    Xdotool(QStringLiteral("windowmove"), first, 40, 30);
    Xdotool(QStringLiteral("windowsize"), first, 400, 500);

    popup_->OpenQuickSearchPopup(Address("10179"));

    const QJsonObject later = State();
    EXPECT_EQ(Position(later), QPoint(40, 30));
    EXPECT_EQ(later["width"].toInt(), 400);
    // The browser keeps its place and size when the window is resized.
    EXPECT_EQ(later["view"].toArray(), kViewGeometry);
    EXPECT_EQ(popup_->StartingAddress(), Address("6399"));
    EXPECT_EQ(later["startingAddress"].toString().toStdString(), Address("6399"));
    // Give a navigation, had there been one, time to reach the server.
    QTest::qWait(500);
    EXPECT_EQ(State()["loads"].toInt(), 1);
    EXPECT_THAT(server_.TargetsUnder("/quickset/"), ElementsAre("/quickset/search.cgi?q=6399"));
}

TEST_F(PopupTest, ClosedPopupOpensAnewCentredOnTheNextQuery) {
    OpenAndWaitForPage("6399");
    const QJsonObject first = State();
    Xdotool(QStringLiteral("windowmove"), first, 40, 30);
    RequestWindowClose(xvfb_.Display(), first["window"].toString().toULong());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup_->IsOpen(); }, kWaitMs));

    OpenAndWaitForPage("10179");

    const QJsonObject second = State();
    EXPECT_EQ(Position(second), kCentred);
    EXPECT_EQ(popup_->StartingAddress(), Address("10179"));
    EXPECT_THAT(server_.TargetsUnder("/quickset/"),
                ElementsAre("/quickset/search.cgi?q=6399", "/quickset/search.cgi?q=10179"));
    EXPECT_THAT(messages_, testing::IsEmpty());
}

TEST_F(PopupTest, EndingTheMainSideEndsThePopupAndItsWebEngine) {
    OpenAndWaitForPage("6399");
    const qint64 helper = popup_->HelperPid();
    const std::vector<qint64> engine = ChildrenOf(helper);
    ASSERT_FALSE(engine.empty());

    popup_.reset();

    EXPECT_TRUE(Ended(helper));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(engine.begin(), engine.end(), [](qint64 pid) { return Ended(pid); }); }, kWaitMs));
}

TEST_F(PopupTest, ProgramThatCannotStartOrEndsAtOnceIsReported) {
    const struct {
        std::string program;
        std::string reason;
    } cases[] = {
        {"/nonexistent/tilmora-popup", "could not be started"},
        {"/bin/false", "ended before its window opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        messages_.clear();
        UseProgram(c.program);
        for (int search = 1; search <= 2; ++search) {
            popup_->OpenQuickSearchPopup(Address("6399"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return messages_.size() == std::size_t(search); }, kWaitMs));
            EXPECT_THAT(messages_.back(), HasSubstr("Unable to open the quick-search popup"));
            EXPECT_THAT(messages_.back(), HasSubstr(c.program));
            EXPECT_THAT(messages_.back(), HasSubstr(c.reason));
            EXPECT_FALSE(popup_->IsOpen());
        }
    }
}

} // namespace
} // namespace tilmora
