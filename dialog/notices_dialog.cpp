// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/notices_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>

#include "system/translation.h"

namespace orvadel {
namespace {

// Shows three notice choices in a form, loads the caller's values into its controls and reads them
// back. The controls are the only state: OpenWith writes them, and Notices and StartsWithDesktop
// read them as they stand at that moment, so a caller reads them once the form is accepted. The
// combo box holds captions alone, and row i stands for kNoticeLeads[i]; filling, selecting and
// reading all rely on that shared order.
QString LeadCaption(NoticeLead lead) {
    switch (lead) {
        case NoticeLead::Off: return Translate("NoticesDialog", "Never");
        case NoticeLead::Minutes15: return Translate("NoticesDialog", "15 minutes before, and as it begins");
        case NoticeLead::Hour1: return Translate("NoticesDialog", "1 hour before, and as it begins");
        case NoticeLead::Day1: return Translate("NoticesDialog", "1 day before, and as it begins");
        // Leaves the switch for the return below, which also gives a caption to a value outside
        // the named ones.
        case NoticeLead::AtStart: break;
    }
    return Translate("NoticesDialog", "As it begins");
}

}  // namespace

NoticesDialog::NoticesDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Translate("NoticesDialog", "Notices"));
    // The preferences window's own font, chosen to fit its design.
    if (parent) setFont(parent->font());
    lblLead = new QLabel(Translate("NoticesDialog", "Tell me when a &Holy Day or a Feast begins:"), this);
    cmbLead = new QComboBox(this);
    cmbLead->setObjectName(QStringLiteral("cmbLead"));
    for (const NoticeLead lead : kNoticeLeads) cmbLead->addItem(LeadCaption(lead));
    // Lets the label's Alt+H shortcut move the focus to the combo box, as a label takes no focus
    // itself.
    lblLead->setBuddy(cmbLead);
    chkFast = new QCheckBox(Translate("NoticesDialog", "During the &Fast, at each sunrise and sunset too"), this);
    chkFast->setObjectName(QStringLiteral("chkFast"));
    chkStartWithDesktop = new QCheckBox(Translate("NoticesDialog", "Start the indicator &with the desktop"), this);
    chkStartWithDesktop->setObjectName(QStringLiteral("chkStartWithDesktop"));
    chkStartWithDesktop->setToolTip(
        Translate("NoticesDialog", "The indicator shows today's date in the panel and gives the notices while it runs."));
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblLead);
    layout->addWidget(cmbLead);
    layout->addSpacing(6);
    layout->addWidget(chkFast);
    layout->addWidget(chkStartWithDesktop);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    // Keeps the window at the size its captions need, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Returns at once, since open() does not wait for an answer; the outcome comes through the
// dialog's signals.
void NoticesDialog::OpenWith(const NoticeSettings& notices, bool startsWithDesktop) {
    for (int i = 0; i < static_cast<int>(std::size(kNoticeLeads)); ++i)
        if (kNoticeLeads[static_cast<std::size_t>(i)] == notices.lead) cmbLead->setCurrentIndex(i);
    chkFast->setChecked(notices.fast);
    chkStartWithDesktop->setChecked(startsWithDesktop);
    // The window can be opened again, and would otherwise keep the focus where it was left last
    // time.
    cmbLead->setFocus();
    setWindowModality(Qt::WindowModal);
    open();
}

NoticeSettings NoticesDialog::Notices() const {
    const int index = cmbLead->currentIndex();
    // currentIndex() is -1 when no row is selected, which as an unsigned index would lie far
    // outside the array; the default lead of NoticeSettings is used then.
    const bool listed = index >= 0 && index < static_cast<int>(std::size(kNoticeLeads));
    return {listed ? kNoticeLeads[static_cast<std::size_t>(index)] : NoticeSettings{}.lead, chkFast->isChecked()};
}

bool NoticesDialog::StartsWithDesktop() const { return chkStartWithDesktop->isChecked(); }

}  // namespace orvadel
