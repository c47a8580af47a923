/*
 * A dialog for the single danwei row: ten line edits built from kFields, filled from
 * DM1->ATdanwei1 when shown, checked and posted back on save. After a post it tells DM1 that
 * danwei changed and accepts; done then emits shopChanged whether the dialog was accepted or
 * rejected.
 */
#include "app/Udanwei1.h"

#include "data/TDM1.h"
#include "base/GuiKeys.h"
#include "base/Session.h"
#include "data/GuiGuard.h"
#include "tools/GuiButtons.h"
#include "tools/GuiForm.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFdanwei1> Fdanwei1;

namespace {
struct Field {
    // The row's label; an entry's position in kFields is also its edit's index in edits_.
    const char* label;  // empty: the second footer line, under the first
    // The danwei field that the edit at the same position reads and writes.
    const char* column;
};
const Field kFields[] = {
    {"店铺名称(&N)", "mczc"},
    {"打印抬头(&T)", "mcdy"},
    {"负责人(&R)", "lxr"},
    {"电话(&P)", "dh"},
    {"传真(&F)", "cz"},
    {"地址(&A)", "dz"},
    {"备注1(&1)", "bz1"},
    {"备注2(&2)", "bz2"},
    {"销售单据脚注（上下两行）(&J)", "bz3"},
    {"", "bz4"},
};
}  // namespace

TFdanwei1::TFdanwei1(QWidget* parent) : QDialog(parent)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fdanwei1"));
    setWindowTitle(QStringLiteral("填写店铺信息"));

    auto* form = new QFormLayout;
    // Object names run Edit1 to Edit10 in kFields order, matching the 1-based index of edit(n).
    int n = 1;
    for (const Field& f : kFields) {
        QLineEdit* e = Form::lineEdit(this, QStringLiteral("Edit%1").arg(n++), 320);
        const QString label = QString::fromUtf8(f.label);
        // The bz4 entry has an empty label, so its edit sits in a row with no label, and an
        // accessible name stands in for one.
        if (label.isEmpty()) {
            e->setAccessibleName(QStringLiteral("销售单据脚注第二行"));
            form->addRow(QString(), e);
        } else {
            Form::addRow(form, label, e);
        }
        edits_ << e;
    }
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("保存"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("关闭"), this);
    Form::stack(this, form, {BitBtn1, BitBtn2}, Form::Buttons::Right);

    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    Keys::enterMovesNext(QList<QWidget*>(edits_.begin(), edits_.end()), BitBtn1);
    Keys::escClicks(this, BitBtn2);
}

void TFdanwei1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Loading runs under Guard::opening; the dataset is moved to its first record, so the edits
    // show the table's first row.
    Guard::opening(this, [this] {
        Dataset* t = DM1->ATdanwei1;
        t->open();
        t->first();
        for (int i = 0; i < edits_.size(); ++i) edits_[i]->setText(t->text(QString::fromLatin1(kFields[i].column)));
    });
    edits_[0]->setFocus();
}

void TFdanwei1::requireFilled(int n, const QString& text)
{
    // The Refusal names the edit's object, e.g. Edit2 for n = 2, so the focus can go to the blank
    // field.
    if (edit(n)->text().trimmed().isEmpty()) throw Refusal(text, edit(n)->objectName());
}

void TFdanwei1::BitBtn1Click()
{
    requireFilled(1, QStringLiteral("店铺名称不可为空！"));
    requireFilled(2, QStringLiteral("打印抬头不可为空！"));
    Dataset* t = DM1->ATdanwei1;
    // The delivered file has the row; a damaged one gets it back here.
    if (t->isEmpty())
        t->append();
    else
        t->edit();
    // A failure while setting fields or posting cancels the pending append or edit before it is
    // rethrown, so the dataset is not left in an editing state.
    try {
        for (int i = 0; i < edits_.size(); ++i) t->setField(QString::fromLatin1(kFields[i].column), edits_[i]->text());
        t->post();
    } catch (...) {
        t->cancel();
        throw;
    }
    // Listeners are told only after a successful post, and accept comes last.
    DM1->notifyChanged({QStringLiteral("danwei")});
    accept();
}

// Saved or not, the main window's caption shows the stored shop name.
void TFdanwei1::done(int r)
{
    QDialog::done(r);
    Q_EMIT Session::instance().shopChanged();
}
