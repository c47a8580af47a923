/*
 * Lists the held documents of one kind in a picker dialog and hands the chosen header back to the
 * entry window that opened it. The constructor gives the base picker the kind's header query and
 * party caption, then sets the grid's columns. setTarget records the window and copies its party
 * text into the filter. list rebuilds the query from the filters each time it runs. take forwards
 * the current row and closes only if the window accepts it. runHeldChooser picks the kind's dialog
 * and runs it modally.
 */
#include "documents/GuiHeldChooser.h"

#include "data/DataSource.h"
#include "documents/GuiDocumentWindow.h"
#include "documents/Uxzcg1.h"
#include "documents/Uxzct.h"
#include "documents/Uxzxs1.h"
#include "documents/Uxzxt1.h"
#include "tools/GuiChild.h"
#include "tools/GuiDBGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

TFxzdoc::TFxzdoc(DocKind k, QWidget* parent)
    : TDocPicker(documentKind(k).headerQuery, documentKind(k).partyCaption, QStringLiteral("没有单据可选择！"), parent),
      kind_(documentKind(k))
{
    setWindowTitle(kind_.chooserCaption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xfb, 0xf0));
    setPalette(pal);
    auto* source = new DataSource(AQ, this);
    // The source is named "DS" plus the header query's name from its third character on, so a
    // query named "AQcg" gives "DScg".
    source->setObjectName(QStringLiteral("DS") + kind_.headerQuery.mid(2));
    // The party column takes the kind's field and caption, so this one chooser class serves all
    // four kinds.
    source->setColumns({{QStringLiteral("shbj"), QStringLiteral("审核"), 60},
                        {QStringLiteral("rq"), QStringLiteral("日期"), 86},
                        {QStringLiteral("dh"), QStringLiteral("单号"), 130},
                        {kind_.party, kind_.partyCaption, 150},
                        {QStringLiteral("hjsl"), QStringLiteral("合计数量"), 70},
                        {QStringLiteral("hjje"), QStringLiteral("合计金额"), 86, true, 2},
                        {QStringLiteral("jsr"), QStringLiteral("经办人"), 70}});
    DBGrid1->setDataSource(source);
    setFixedSize(692, 473);
}

void TFxzdoc::setTarget(TFdocument* window)
{
    // target_ is a QPointer, so if the window is destroyed while the chooser is open, take sees
    // null and does nothing.
    target_ = window;
    Edit2->setText(window->party->text());
}

void TFxzdoc::list()
{
    // The date range applies only while the check box is ticked; otherwise heldSQL gets false and
    // the from and to parameters are never set.
    const bool dated = CheckBox1->isChecked();
    AQ->setSQL(Documents::heldSQL(kind_, dated));
    AQ->setParams(States::withStates());
    AQ->setParam(QStringLiteral("party"), likeContains(Edit2->text()));
    if (dated) {
        // Both dates go to the query as ISO yyyy-MM-dd text.
        AQ->setParam(QStringLiteral("from"), DateTimePicker1->date().toString(Qt::ISODate));
        AQ->setParam(QStringLiteral("to"), DateTimePicker2->date().toString(Qt::ISODate));
    }
    AQ->open();
}

void TFxzdoc::take()
{
    // accept closes the dialog only when the window took the header; if takeHeld returns false,
    // the chooser stays open on the same row.
    if (target_ && target_->takeHeld(Documents::headerOf(*AQ, kind_))) accept();
}

void runHeldChooser(TFdocument* window)
{
    // Each kind's dialog gets the same setup, which points it at this window before it is used.
    auto setup = [window](TFxzdoc* d) { d->setTarget(window); };
    // There is one case per DocKind value named here; each opens that kind's own chooser dialog.
    switch (window->kind().id) {
    case DocKind::Purchase: showModal(Fxzcg1, window, setup); break;
    case DocKind::PurchaseReturn: showModal(Fxzct1, window, setup); break;
    case DocKind::Sales: showModal(Fxzxs1, window, setup); break;
    case DocKind::SalesReturn: showModal(Fxzxt1, window, setup); break;
    }
}
