/*
 * Builds the condition dialog of a document list: the date range, the approval state, a business
 * type for lists that have one, and the party, employee and number edits, plus an owing-only box.
 * filter() gathers these fields into a DocumentLists::Filter, and query() hands the conditions
 * made from that filter to the TDocumentList that is this dialog's parent.
 */
#include "queries/GuiDocumentCond.h"

#include "queries/GuiDocumentList.h"
#include "base/GuiKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

TDocumentCond::TDocumentCond(DocKind kind, QWidget* parent) : TCondDialog(parent), kind_(documentKind(kind))
{
    addDateRange();
    const QString all = QStringLiteral("全部");
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("审　核"),
                          {all, DocumentLists::kHeld, DocumentLists::kPosted});
    // The business type choice exists only when the list has a business type; otherwise ComboBox2
    // stays null, and filter() leaves the type unset.
    if (documentList(kind).businessType)
        ComboBox2 = addChoice(QStringLiteral("ComboBox2"), QStringLiteral("类　型"),
                              {all, QStringLiteral("零售"), QStringLiteral("批发")});
    Edit1 = addEdit(QStringLiteral("Edit1"),
                    kind_.partyCaption.left(1) + QStringLiteral("　　") + kind_.partyCaption.mid(1));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("员　　工"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("单　　号"));
    CheckBox2 = new QCheckBox(QStringLiteral("只显示欠款单据"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    addField(QString(), CheckBox2);
    setStartField(Edit1);
    finish();
    // The owing box stands outside the Enter chain: Enter in the number queries.
    Keys::enterClicks(Edit3, BitBtn1);
}

DocumentLists::Filter TDocumentCond::filter() const
{
    DocumentLists::Filter f;
    f.party = Edit1->text();
    f.jsr = Edit2->text();
    f.dh = Edit3->text();
    f.approval = ComboBox1->currentText();
    if (ComboBox2) f.type = ComboBox2->currentText();
    // Without the date range enabled, from and to keep their defaults and the dates do not
    // restrict the filter.
    if (datesOn()) {
        f.from = DateTimePicker1->date();
        f.to = DateTimePicker2->date();
    }
    f.owingOnly = CheckBox2->isChecked();
    return f;
}

void TDocumentCond::query()
{
    // qobject_cast gives null when the parent is not a TDocumentList, and then the query does
    // nothing.
    if (auto* list = qobject_cast<TDocumentList*>(parentWidget()))
        list->runQuery(DocumentLists::conditions(kind_, filter()), DocumentLists::kQueryOrder);
}
