/*
 * Purchase inbound window on the shared document window. It adds a 修改价格 menu entry that clicks
 * SB3, routes Enter for the supplier and remark fields, and opens the purchase line dialog modally
 * both to add a line and to change one.
 */
#include "documents/Utjcgd1.h"

#include "documents/Ucgmx1.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

QPointer<TFtjcgd1> Ftjcgd1;

TFtjcgd1::TFtjcgd1(QWidget* parent) : TFdocument(DocKind::Purchase, parent)
{
    // The price of a purchase line is changed in the line dialog, as F12 does.
    QAction* changePrice = PM1->addAction(QStringLiteral("修改价格"));
    changePrice->setObjectName(QStringLiteral("N2"));
    connect(changePrice, &QAction::triggered, this, [this] { SB3->click(); });

    // Enter on an empty or blank supplier clicks SpeedButton2; with a supplier typed it clicks
    // SB1.
    Keys::enterRuns(party, [this] {
        if (party->text().trimmed().isEmpty())
            SpeedButton2->click();
        else
            SB1->click();
    });
    Keys::enterClicks(bz, BB4);
}

void TFtjcgd1::addLine()
{
    PurchaseLines::Input fresh;
    // A new line starts with "0" in jj, xjpf, xjls, slt and jet, so the dialog never receives
    // empty text in these fields.
    fresh.jj = fresh.xjpf = fresh.xjls = fresh.slt = fresh.jet = QStringLiteral("0");
    showModal(Fcgmx1, this, [&](TFcgmx1* d) { d->setup(this, Mode::Add, fresh); });
}

void TFtjcgd1::changeLine()
{
    // The edit dialog starts from the values in the lines dataset's current row, read before it
    // opens.
    const PurchaseLines::Input current = PurchaseLines::fromLine(*lines());
    showModal(Fcgmx1, this, [&](TFcgmx1* d) { d->setup(this, Mode::Edit, current); });
}
