/*
 * Sets up the query, the data source and the hidden mode label that every picker shares. The grid
 * is left to makeGrid, so the subclass decides its Tab position. FormShow reloads on each show
 * made by the program, but not on spontaneous shows from the window system.
 */
#include "basic/GuiPickDialog.h"

#include "data/GuiGuard.h"
#include "data/TDM1.h"
#include "tools/GuiDBGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

TPickDialog::TPickDialog(const QString& queryName, const QString& sourceName, const QVector<GridColumn>& columns,
                         QWidget* parent)
    : QDialog(parent)
{
    Guard::watch(this);
    AQ = DM1->query(queryName, this);
    DS = new DataSource(AQ, this);
    DS->setObjectName(sourceName);
    DS->setColumns(columns);
    xzbj = new QLabel(this);
    xzbj->setObjectName(QStringLiteral("xzbj"));
    xzbj->hide();
}

void TPickDialog::makeGrid()
{
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
}

void TPickDialog::setModeText(const QString& mode, QLineEdit* target)
{
    xzbj->setText(mode);
    // target_ is a QPointer, so target() returns null once the field has been destroyed.
    target_ = target;
}

QLineEdit* TPickDialog::target() const { return target_; }

void TPickDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}
