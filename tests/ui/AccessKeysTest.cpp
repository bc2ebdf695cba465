// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempFolder.h"
#include "TestApplication.h"
#include "ui/AboutBox.h"
#include "ui/AlertDialog.h"
#include "ui/LayoutFactor.h"
#include "ui/MainWindow.h"
#include "ui/SitesWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace tilmora {
namespace {

class NoLauncher : public UrlLauncher {
public:
    void LaunchUrls(const std::vector<std::string>& /*addresses*/, LauncherUi& /*ui*/) override {}
};

class NoPopup : public PopupOpener {
public:
    void OpenQuickSearchPopup(const std::string& /*address*/) override {}
};

// Every shipped language, from the build's one list (TILMORA_LANGUAGES), and English.
std::vector<std::string> Languages() {
    std::vector<std::string> languages{"en"};
    for (const QString& language : QStringLiteral(TILMORA_LANGUAGE_LIST).split(u' ', Qt::SkipEmptyParts)) {
        languages.push_back(language.toStdString());
    }
    return languages;
}

// The caption's access key, "" for none. Qt takes the character after the first lone "&".
QString AccessKey(const QString& caption) {
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        if (caption[at + 1] != u'&') {
            return caption.mid(at + 1, 1);
        }
    }
    return {};
}

struct Caption {
    QString where;
    QString text;
};

// The captions that take an access key in one window or one open menu.
using CaptionGroups = std::map<QString, std::vector<Caption>>;

void AddWindow(CaptionGroups& groups, const QWidget& window) {
    auto& group = groups[window.objectName()];
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window) {
            continue;
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            group.push_back({control->objectName(), button->text()});
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            group.push_back({control->objectName(), frame->title()});
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            group.push_back({control->objectName(), label->text()});
        }
    }
}

void AddMenus(CaptionGroups& groups, const QMainWindow& window) {
    auto& bar = groups[window.objectName()];
    for (const QAction* entry : window.menuBar()->actions()) {
        const QMenu* menu = entry->menu();
        bar.push_back({menu->objectName(), menu->title()});
        auto& items = groups[menu->objectName()];
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                items.push_back({action->objectName(), action->text()});
            }
        }
    }
}

// The captions of the main window with its menus, the alert dialog, the About box and the
// Sites window, in the language of the installed translations.
CaptionGroups WindowCaptions() {
    testing_support::TempFolder folder;
    SettingsFiles files{folder.path() / "Settings.ini", folder.path() / "Default.ini"};
    SearchSelection selection;
    NoLauncher launcher;
    NoPopup popup;
    const HostTable hosts;
    const double factor = CommonLayoutFactor();
    MainWindow main({selection, files, launcher, hosts, popup, factor});
    AboutBox about(factor);
    CaptionGroups groups;
    AddWindow(groups, main);
    AddMenus(groups, main);
    AddWindow(groups, *main.findChild<AlertDialog*>("frmwarning"));
    AddWindow(groups, about);
    const SitesWindow sites(selection.Sites(), files, &main);
    AddWindow(groups, sites);
    return groups;
}

class AccessKeys : public testing::TestWithParam<std::string> {
protected:
    ~AccessKeys() override { QCoreApplication::removeTranslator(&texts_); }

    // The language's texts over any the test program started with.
    bool LoadLanguage() {
        if (GetParam() == "en") {
            return true;
        }
        const QString folder =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
        return texts_.load(QStringLiteral("tilmora_") + QString::fromStdString(GetParam()), folder) &&
               QCoreApplication::installTranslator(&texts_);
    }

    TestApplicationScope application_;
    QTranslator texts_;
};

// In each language: every caption that has an access key in English has one in the
// translation too, a letter or digit that any keyboard types (Japanese in the "(&X)" form
// after the text, as its desktop writes it), and no two keys are the same within a window
// or an open menu.
TEST_P(AccessKeys, AreTypeableAndUniqueInEachWindowAndMenu) {
    const CaptionGroups english = WindowCaptions();
    ASSERT_TRUE(LoadLanguage()) << "no translation file for " << GetParam();
    const CaptionGroups groups = WindowCaptions();
    ASSERT_EQ(groups.size(), english.size());

    const QRegularExpression typeable(GetParam() == "ja" ? QStringLiteral(R"(^[^&]+\(&[A-Z0-9]\)(\.\.\.)?$)")
                                                         : QStringLiteral("^[^&]*&[A-Za-z0-9][^&]*$"));
    int keys = 0;
    for (const auto& [group, captions] : groups) {
        const std::vector<Caption>& sources = english.at(group);
        ASSERT_EQ(captions.size(), sources.size()) << group.toStdString();
        std::map<QString, QString> taken;
        for (std::size_t index = 0; index < captions.size(); ++index) {
            const Caption& caption = captions[index];
            if (AccessKey(sources[index].text).isEmpty()) {
                continue;
            }
            ++keys;
            EXPECT_TRUE(typeable.match(caption.text).hasMatch())
                << group.toStdString() << "/" << caption.where.toStdString() << ": "
                << caption.text.toStdString();
            const auto [first, added] = taken.emplace(AccessKey(caption.text).toLower(), caption.where);
            EXPECT_TRUE(added) << group.toStdString() << ": " << caption.where.toStdString() << " and "
                               << first->second.toStdString() << " take the same key in "
                               << caption.text.toStdString();
        }
    }
    // The menus, the main window's own two and the Sites window's two.
    EXPECT_EQ(keys, 16);
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeys, testing::ValuesIn(Languages()),
                         [](const auto& param) { return param.param; });

} // namespace
} // namespace tilmora
