// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AlertDialog.h"

#include "geometry/CentreOnScreen.h"
#include "geometry/TwipLayout.h"
#include "ui/ModalBox.h"
#include "ui/QuestionWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace tilmora {

namespace {

QPushButton* MakeButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromUtf8(name));
    // Neither button is the default: Enter on the check box must not answer.
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeLabel(const char* name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

} // namespace

AlertDialog::AlertDialog(SearchSelection& selection, QWidget* owner, double layoutFactor)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , selection_(selection) {
    setObjectName(QStringLiteral("frmwarning"));
    setWindowTitle(QCoreApplication::translate("frmwarning", "Tilmora - Alert!"));
    setModal(true);

    TwipLayout layout(*this);
    const Controls controls = PlaceControls(*this, layout);
    dontShow_ = controls.dontShow;
    yes_ = controls.yes;
    no_ = controls.no;
    layout.Apply(layoutFactor);
    setFixedSize(layout.Pixels(3015, 1665));

    setTabOrder(dontShow_, yes_);
    setTabOrder(yes_, no_);
    connect(yes_, &QPushButton::clicked, this, [this] { Answer(MessageAnswer::Yes); });
    connect(no_, &QPushButton::clicked, this, [this] { Answer(MessageAnswer::No); });
    dontShow_->setChecked(selection_.BoxValue(kChkDontShow) == 1);
    // Every change that does not come from the selection: a click, the keyboard, or a
    // screen reader's toggle.
    connect(dontShow_, &QCheckBox::toggled, this,
            [this](bool checked) { SetBoxValue(selection_, kChkDontShow, checked ? 1 : 0); });
    selection_.AddObserver(this);
    // The frame the window manager draws depends on these hints, so they come before the centring.
    MakeQuestionWindow(*this);
    CentreOnScreen(*this);
}

AlertDialog::~AlertDialog() {
    selection_.RemoveObserver(this);
}

double AlertDialog::LeastLayoutFactor() {
    return TwipLayout::LeastFactorOf(&PlaceControls);
}

AlertDialog::Controls AlertDialog::PlaceControls(QWidget& dialog, TwipLayout& layout) {
    QLabel* warning =
        MakeLabel("Label1",
                  QCoreApplication::translate("frmwarning",
                                              "A browser window will open for EACH search site you checked."),
                  &dialog);
    warning->setWordWrap(true);
    warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* question = MakeLabel(
        "Label2", QCoreApplication::translate("frmwarning", "Are you sure you want to continue?"), &dialog);
    auto* dontShow = new QCheckBox(
        QCoreApplication::translate("frmwarning", "In the future, do not show this warning"), &dialog);
    dontShow->setObjectName(QString::fromUtf8(kChkDontShow.data(), kChkDontShow.size()));
    const Controls controls{dontShow,
                            MakeButton("cmdyes", QCoreApplication::translate("frmwarning", "Yes"), &dialog),
                            MakeButton("cmdno", QCoreApplication::translate("frmwarning", "No"), &dialog)};
    layout.Place(warning, 120, 120, 2775, 495);
    layout.Place(question, 240, 600, 2535, 255);
    layout.Place(controls.yes, 600, 960, 735, 375);
    layout.Place(controls.no, 1680, 960, 735, 375);
    layout.Place(controls.dontShow, 25, 1320, 3015, 375);
    return controls;
}

MessageAnswer AlertDialog::Confirm() {
    if (!shownBefore_) {
        shownBefore_ = true;
        dontShow_->setFocus();
    }
    exec();
    return answer_;
}

void AlertDialog::closeEvent(QCloseEvent* event) {
    // The dialog offers no close button, but the platform's close keystroke still
    // asks; it counts as No and keeps the dialog for the next search.
    answer_ = MessageAnswer::No;
    hide();
    event->ignore();
}

void AlertDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        return; // no cancel button
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the button that has the focus, and nothing else.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
        }
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void AlertDialog::BoxValueChanged(std::string_view box, int value) {
    if (box == kChkDontShow) {
        const QSignalBlocker fromTheSelection(dontShow_);
        dontShow_->setChecked(value == 1);
    }
}

void AlertDialog::Answer(MessageAnswer answer) {
    answer_ = answer;
    hide();
}

} // namespace tilmora
