/*
 * Grants permission keys to one operator. The constructor makes one checkbox per key from
 * Schema::permissionKeys, named CheckBox1 onward in that order and laid three to a row. Each show
 * refills the operator list with nothing chosen and clears every box. Choosing a name ticks the
 * keys Permissions::granted returns for it. 授权 gathers the texts of the ticked boxes and hands
 * them to Permissions::save, whose result picks a refusal or the success message. A box's text is
 * also its key, so showing and saving both match on that text.
 */
#include "app/Uquanxian1.h"

#include "app/Operators.h"
#include "app/Permissions.h"
#include "data/Schema.h"
#include "data/TDM1.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "tools/GuiButtons.h"
#include "data/GuiGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFquanxian1> Fquanxian1;

TFquanxian1::TFquanxian1(QWidget* parent) : QDialog(parent)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fquanxian1"));
    setWindowTitle(QStringLiteral("权限设置"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setMinimumWidth(180);
    auto* label = new QLabel(QStringLiteral("选择操作员"), this);
    label->setBuddy(ComboBox1);

    GroupBox1 = new QGroupBox(QStringLiteral("选择权限"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);
    grid->setHorizontalSpacing(24);
    const QStringList keys = Schema::permissionKeys();
    for (int i = 0; i < keys.size(); ++i) {
        auto* box = new QCheckBox(keys[i], GroupBox1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // Row i / 3, column i % 3: the fifth key (i = 4) lands at row 1, column 1, and twelve keys
        // fill four rows.
        grid->addWidget(box, i / 3, i % 3);
        boxes << box;
    }

    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("授权"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("全选"), this);
    BitBtn3 = namedButton(QStringLiteral("BitBtn3"), QStringLiteral("全否"), this);
    BitBtn4 = namedButton(QStringLiteral("BitBtn4"), QStringLiteral("关闭"), this);

    auto* head = new QHBoxLayout;
    head->addWidget(label);
    head->addWidget(ComboBox1);
    head->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addLayout(head);
    top->addWidget(GroupBox1);
    top->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFquanxian1::showGranted);
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    Guard::onClick(BitBtn2, this, [this] { tickAll(true); });
    Guard::onClick(BitBtn3, this, [this] { tickAll(false); });
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
    Keys::escClicks(this, BitBtn4);
}

void TFquanxian1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The blocker keeps clear, addItems and setCurrentIndex from firing currentIndexChanged, so
    // showGranted does not run during the refill; it is released when showEvent returns.
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(Operators::names(DM1->ADOC1));
    // Index -1 leaves no operator chosen, and the boxes are cleared so no earlier operator's keys
    // stay ticked.
    ComboBox1->setCurrentIndex(-1);
    tickAll(false);
}

// The chosen operator's keys; rows of a name that is no operator are not shown.
void TFquanxian1::showGranted()
{
    const QString name = ComboBox1->currentText();
    QSet<QString> keys;
    // An empty or unknown name leaves the set empty, which unticks every box.
    if (!name.isEmpty() && Operators::exists(DM1->ADOC1, name)) keys = Permissions::granted(DM1->ADOC1, name);
    for (QCheckBox* box : boxes) box->setChecked(keys.contains(box->text()));
}

void TFquanxian1::tickAll(bool on)
{
    for (QCheckBox* box : boxes) box->setChecked(on);
}

void TFquanxian1::BitBtn1Click()
{
    // Ticked texts are gathered in box order, the same order as the permission keys.
    QStringList ticked;
    for (QCheckBox* box : boxes)
        if (box->isChecked()) ticked << box->text();
    // Each result either throws or returns, and the refusals name ComboBox1 so focus can go back
    // to it.
    switch (Permissions::save(DM1->ADOC1, ComboBox1->currentText(), ticked)) {
    case Permissions::SaveResult::NoOperator:
        throw Refusal(QStringLiteral("操作员不可为空！"), ComboBox1->objectName());
    case Permissions::SaveResult::Administrator:
        throw Refusal(QStringLiteral("不可更改系统管理员权限！"), ComboBox1->objectName(), Refusal::Box::Warning);
    case Permissions::SaveResult::Saved:
        // The change is reported under the quanxian table name.
        DM1->notifyChanged({QStringLiteral("quanxian")});
        Msg::info(QStringLiteral("权限设置成功！"));
        return;
    }
}
