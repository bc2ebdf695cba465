// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SitesWindow.h"

#include "search/SiteLines.h"
#include "settings/KeywordSettings.h"
#include "settings/SettingsKeyTable.h"
#include "settings/SiteListSettings.h"
#include "ui/ModalBox.h"
#include "ui/SaveFailureText.h"
#include "ui/SiteProblemText.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace tilmora {

namespace {

// Lets the user edit the site list and its keywords as rows of text fields, and writes both when
// OK is pressed. rows_ holds the rows in list order, and the layout holds their frames in the same
// order, so adding, moving and removing must change both alike. Each such change, and each edit of
// a field, ends in Recheck(), which checks all rows anew and enables OK only when none has a
// problem. accept() then reads the rows back, saves them, and closes the window only if the save
// succeeded.
QPushButton* RowButton(QWidget* parent, const QString& text) {
    auto* button = new QPushButton(text, parent);
    // A push button inside a dialog is auto-default unless told otherwise, and Enter would then
    // press it while it has the focus.
    button->setAutoDefault(false);
    return button;
}

// Trimmed here for both the check and the save, so that what was checked is what gets written; a
// name of blanks alone counts as empty.
SiteLine LineOf(const QLineEdit& caption, const QLineEdit& address) {
    return {caption.text().trimmed().toStdString(), address.text().trimmed().toStdString()};
}

std::optional<std::vector<std::string>> WordsOf(const QLineEdit& keywords) {
    return ReadKeywordWords(keywords.text().toStdString());
}

// Blanks are among the separators the help text allows, so WordsOf() can read the field back.
QString Joined(const std::vector<std::string>& words) {
    QStringList texts;
    for (const std::string& word : words) {
        texts.append(QString::fromStdString(word));
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace

SitesWindow::SitesWindow(const SiteList& sites, const SettingsFiles& files, QWidget* owner)
    : QDialog(owner)
    , files_(files)
    , sites_(sites)
    , keywords_(LoadKeywords(files, sites).table) {
    setObjectName(QStringLiteral("frmSites"));
    setWindowTitle(QCoreApplication::translate("frmSites", "Sites"));
    auto* layout = new QVBoxLayout(this);
    auto* help = new QLabel(
        QCoreApplication::translate(
            "frmSites",
            "One site a row: its name, and its address with %s where the search query goes. The sites are "
            "searched in this order.") +
            QLatin1Char(' ') +
            QCoreApplication::translate(
                "frmSites", "Its keywords, separated by blanks or commas, typed before a query "
                            "search this site alone; a word on several rows searches those sites."),
        this);
    help->setWordWrap(true);
    layout->addWidget(help);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("SiteRows"));
    scroll->setAccessibleName(windowTitle());
    scroll->setWidgetResizable(true);
    auto* rowsHolder = new QWidget(scroll);
    rowsLayout_ = new QVBoxLayout(rowsHolder);
    // The stretch stays the last item of this layout: it keeps a few rows at the top, and AddRow()
    // counts on it when it inserts.
    rowsLayout_->addStretch();
    scroll->setWidget(rowsHolder);
    layout->addWidget(scroll, 1);

    auto* listButtons = new QHBoxLayout;
    QPushButton* add = RowButton(this, QCoreApplication::translate("frmSites", "&Add a site"));
    add->setObjectName(QStringLiteral("cmdAdd"));
    QPushButton* restore =
        RowButton(this, QCoreApplication::translate("frmSites", "&Restore the built-in sites"));
    restore->setObjectName(QStringLiteral("cmdRestore"));
    listButtons->addWidget(add);
    listButtons->addWidget(restore);
    listButtons->addStretch();
    layout->addLayout(listButtons);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &SitesWindow::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &SitesWindow::reject);
    connect(add, &QPushButton::clicked, this, [this] {
        AddRow({}, "https://", {});
        // AddRow() appends, so the last row is the new one.
        rows_.back().caption->setFocus();
    });
    connect(restore, &QPushButton::clicked, this, &SitesWindow::RestoreBuiltInSites);

    // Only now, as Recheck() needs buttons_ and looks up cmdAdd by its name.
    ShowList(sites_);
    resize(760, 520);
}

void SitesWindow::ShowList(const SiteList& sites) {
    for (const Row& row : rows_) {
        // Deleted at once, which RemoveRow() cannot do: no button inside a row leads here. The
        // frame takes its fields, buttons and label with it.
        delete row.frame;
    }
    rows_.clear();
    // One list of words for each site, in the order of the sites. They come from the keywords
    // loaded at the start, so restoring the built-in sites drops words typed since.
    const std::vector<std::vector<std::string>> words = KeywordsOfSites(keywords_, sites);
    for (std::size_t at = 0; at < sites.size(); ++at) {
        const SiteLine line = LineOfSite(sites[at]);
        AddRow(line.caption, line.address, words[at]);
    }
    // AddRow() has checked already, but with an empty list it never ran.
    Recheck();
}

void SitesWindow::AddRow(const std::string& caption, const std::string& address,
                         const std::vector<std::string>& keywords) {
    auto* frame = new QWidget(rowsLayout_->parentWidget());
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    Row row{frame, new QLineEdit(QString::fromStdString(caption), frame),
            new QLineEdit(QString::fromStdString(address), frame), new QLineEdit(Joined(keywords), frame),
            new QLabel(frame)};
    row.caption->setObjectName(QStringLiteral("txtCaption"));
    row.address->setObjectName(QStringLiteral("txtAddress"));
    row.keywords->setObjectName(QStringLiteral("txtKeywords"));
    row.problem->setObjectName(QStringLiteral("lblProblem"));
    row.problem->setStyleSheet(QStringLiteral("color: #b00020"));
    QPushButton* up = RowButton(frame, QCoreApplication::translate("frmSites", "Up"));
    up->setObjectName(QStringLiteral("cmdUp"));
    QPushButton* down = RowButton(frame, QCoreApplication::translate("frmSites", "Down"));
    down->setObjectName(QStringLiteral("cmdDown"));
    QPushButton* remove = RowButton(frame, QCoreApplication::translate("frmSites", "Remove"));
    remove->setObjectName(QStringLiteral("cmdRemove"));
    grid->addWidget(row.caption, 0, 0);
    grid->addWidget(row.address, 0, 1);
    grid->addWidget(row.keywords, 0, 2);
    grid->addWidget(up, 0, 3);
    grid->addWidget(down, 0, 4);
    grid->addWidget(remove, 0, 5);
    grid->addWidget(row.problem, 1, 0, 1, 6);
    // The address gets about five ninths of the width that the buttons leave.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 5);
    grid->setColumnStretch(2, 2);
    row.problem->hide();
    // Just before the stretch, so that a row's place in the layout equals its index in rows_.
    rowsLayout_->insertWidget(rowsLayout_->count() - 1, frame);
    // At once, not when the layout gets to it: the row is there to be typed into.
    frame->show();
    rows_.push_back(row);
    connect(row.caption, &QLineEdit::textChanged, this, &SitesWindow::Recheck);
    connect(row.address, &QLineEdit::textChanged, this, &SitesWindow::Recheck);
    connect(row.keywords, &QLineEdit::textChanged, this, &SitesWindow::Recheck);
    // The buttons remember the frame, not an index, since moves and removals shift the indexes;
    // IndexOf() finds the present one at each click.
    connect(up, &QPushButton::clicked, this, [this, frame] { MoveRow(frame, -1); });
    connect(down, &QPushButton::clicked, this, [this, frame] { MoveRow(frame, 1); });
    connect(remove, &QPushButton::clicked, this, [this, frame] { RemoveRow(frame); });
    Recheck();
}

// The frame must belong to a row in rows_. For any other the result is rows_.size(), which is no
// valid index.
int SitesWindow::IndexOf(const QWidget* frame) const {
    const auto it = std::ranges::find_if(rows_, [frame](const Row& row) { return row.frame == frame; });
    return static_cast<int>(it - rows_.begin());
}

void SitesWindow::RemoveRow(QWidget* frame) {
    const int at = IndexOf(frame);
    rows_.erase(rows_.begin() + at);
    // The click comes from a button inside this frame, which must live until its signal has been
    // handled. Hiding the frame takes the row out of sight meanwhile.
    frame->deleteLater();
    frame->hide();
    if (!rows_.empty()) {
        // The focus goes to the row that moved up into the gap, or to the new last row. With three
        // rows, removing index 0 gives min(0, 1) = 0, and removing index 2 gives min(2, 1) = 1.
        rows_[static_cast<std::size_t>(std::min(at, static_cast<int>(rows_.size()) - 1))].caption->setFocus();
    }
    Recheck();
}

void SitesWindow::MoveRow(QWidget* frame, int by) {
    const int at = IndexOf(frame);
    const int to = at + by;
    // Up on the first row and Down on the last do nothing.
    if (to < 0 || to >= static_cast<int>(rows_.size())) {
        return;
    }
    // A swap equals a move only because the step is one row; a longer step would have to shift the
    // rows between.
    std::swap(rows_[static_cast<std::size_t>(at)], rows_[static_cast<std::size_t>(to)]);
    rowsLayout_->removeWidget(frame);
    // The index counts after the removal: for A, B, C with A moved down, B, C remain, and
    // inserting at 1 gives B, A, C, as in rows_.
    rowsLayout_->insertWidget(to, frame);
    // The button pressed stays under the keyboard's focus, with its row.
    Recheck();
}

// Replaces the rows on screen only; nothing is written before OK, so Cancel still keeps the saved
// list.
void SitesWindow::RestoreBuiltInSites() {
    ShowList(BuiltInSites());
    if (!rows_.empty()) {
        rows_.front().caption->setFocus();
    }
}

// Checks all rows each time, because one row's edit can change another's result: of two rows with
// the same name only the later is reported, and renaming the first clears it. With no rows at all,
// OK is enabled.
void SitesWindow::Recheck() {
    std::vector<std::string> earlier;
    bool sound = true;
    // Tab goes down the rows as they stand, whatever order they were made in.
    QWidget* previous = nullptr;
    const auto follow = [&previous](QWidget* next) {
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    };
    for (std::size_t at = 0; at < rows_.size(); ++at) {
        const Row& row = rows_[at];
        const QString place = QString::number(at + 1);
        row.caption->setAccessibleName(QCoreApplication::translate("frmSites", "Name of site %1").arg(place));
        row.address->setAccessibleName(
            QCoreApplication::translate("frmSites", "Address of site %1").arg(place));
        row.keywords->setAccessibleName(
            QCoreApplication::translate("frmSites", "Keywords of site %1").arg(place));
        follow(row.caption);
        follow(row.address);
        follow(row.keywords);
        // The buttons are told apart by the object names set in AddRow(); one with another name
        // would be announced as Remove.
        for (auto* button : row.frame->findChildren<QPushButton*>()) {
            follow(button);
            const QString name = button->objectName() == QLatin1String("cmdUp")
                                     ? QCoreApplication::translate("frmSites", "Move site %1 up")
                                 : button->objectName() == QLatin1String("cmdDown")
                                     ? QCoreApplication::translate("frmSites", "Move site %1 down")
                                     : QCoreApplication::translate("frmSites", "Remove site %1");
            button->setAccessibleName(name.arg(place));
        }
        const SiteLine line = LineOf(*row.caption, *row.address);
        const auto problem = CheckSiteLine(line, earlier, NonSiteKeys());
        // Added after the check, or each row would count as its own duplicate.
        earlier.push_back(line.caption);
        const bool wordsSound = WordsOf(*row.keywords).has_value();
        // One problem is shown at a time, and that of the name or address goes before that of the
        // keywords.
        row.problem->setText(problem ? SiteProblemText(*problem)
                             : wordsSound
                                 ? QString()
                                 : QCoreApplication::translate(
                                       "frmSites", "A keyword may not hold =, [ or ], nor start with ;, and "
                                                   "commas alone are no keyword."));
        row.problem->setAccessibleName(row.problem->text());
        row.problem->setVisible(!row.problem->text().isEmpty());
        // The loop goes on past a bad row, as each row needs its own message and tab order.
        sound = sound && !problem && wordsSound;
    }
    if (previous != nullptr) {
        setTabOrder(previous, findChild<QPushButton*>(QStringLiteral("cmdAdd")));
    }
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(sound);
}

// Lines that are refused drop out of the result without a word, so this relies on accept() having
// found OK enabled.
SiteList SitesWindow::TypedSites() const {
    std::vector<SiteLine> lines;
    for (const Row& row : rows_) {
        lines.push_back(LineOf(*row.caption, *row.address));
    }
    return ReadSiteLines(lines, NonSiteKeys()).sites;
}

std::vector<std::vector<std::string>> SitesWindow::TypedKeywords() const {
    std::vector<std::vector<std::string>> words;
    for (const Row& row : rows_) {
        // Unreadable keywords become an empty list instead of being skipped, which keeps one entry
        // for each row, in step with the sites.
        words.push_back(WordsOf(*row.keywords).value_or(std::vector<std::string>{}));
    }
    return words;
}

void SitesWindow::accept() {
    // A slot can be called without the button, so the state of OK is asked again here.
    if (!buttons_->button(QDialogButtonBox::Ok)->isEnabled()) {
        return;
    }
    const SiteList sites = TypedSites();
    // A returned error means the save failed: the window stays open with everything typed, to try
    // again or cancel.
    if (const WriteError error =
            SaveSiteList(sites, KeywordLines(TypedKeywords(), sites, keywords_, files_), files_)) {
        ShowModalBox(this, {kProgramTitle, SaveFailureText(files_.userFile, *error).toStdString(),
                            QMessageBox::Warning, ModalBoxButtons::Ok});
        return;
    }
    // Set only after the save, so a failed or cancelled edit leaves the list as it was given.
    sites_ = sites;
    QDialog::accept();
}

} // namespace tilmora
