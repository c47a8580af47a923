/*
 * Dialog with one checkbox per Maintenance clear group. The indices of the ticked boxes, in group
 * order, go to Maintenance::clear, and open windows hear which tables were emptied.
 */
#include "data/Uqingkong1.h"

#include "data/Maintenance.h"
#include "data/TDM1.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFqingkong1> Fqingkong1;

TFqingkong1::TFqingkong1(QWidget* parent)
    : TMaintenanceDialog(parent, QStringLiteral("数据清空（请先关闭其他窗口）"), QStringLiteral("清除"))
{
    setObjectName(QStringLiteral("Fqingkong1"));
    for (const auto& g : Maintenance::clearGroups()) {
        auto* box = new QCheckBox(g.caption, this);
        box->setObjectName(g.box);
        content()->addWidget(box);
        // CB keeps the order of clearGroups, so index i in it is group i for Maintenance::clear.
        CB << box;
    }
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
}

void TFqingkong1::BitBtn1Click()
{
    QVector<int> ticked;
    for (int i = 0; i < CB.size(); ++i)
        if (CB[i]->isChecked()) ticked << i;
    const QStringList emptied = Maintenance::clear(DM1->ADOC1, ticked);
    // When the returned list is empty, including when nothing is ticked, no signal is sent, though
    // the message still shows.
    if (!emptied.isEmpty()) DM1->notifyChanged(emptied);
    Msg::info(QStringLiteral("数据清除完毕！"));
    accept();
}
