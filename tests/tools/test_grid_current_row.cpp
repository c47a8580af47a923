#include "support/AppFixture.h"

#include "tools/GuiDBGrid.h"

// The highlighted row is the row that actions work on: it follows the dataset.
TEST_F(DataFixture, GridHighlightsTheDatasetsCurrentRowAfterAnAppend)
{
    db().exec("insert into ck (ck) values ('一库'), ('二库')");
    Dataset* ds = DM1->query("AQck1", DM1);
    ds->setSQL("select * from ck order by id");
    ds->open();
    DataSource source(ds);
    TDBGrid grid;
    grid.setDataSource(&source);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    ds->append();
    ds->setField("ck", "三库");
    ds->post();
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(source.index(0, 0));
    EXPECT_EQ(ds->text("ck"), "一库");
}

// Column widths follow the first rows, not every row of a long result: a long text
// near the top widens its column, one past the measured rows does not.
TEST_F(DataFixture, GridMeasuresColumnsOnTheirFirstRowsOnly)
{
    const QString near = QStringLiteral("靠前的一个很长很长很长的仓库名称");
    const QString far = QStringLiteral("很靠后的一个更长更长更长更长更长更长更长更长更长的仓库名称");
    db().exec(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000) "
        "insert into ck (ck) select case i when 10 then :near when 900 then :far else '库' || i end from n",
        {{"near", near}, {"far", far}});
    Dataset* ds = DM1->query("AQck1", DM1);
    ds->setSQL("select ck from ck order by id");
    ds->open();
    DataSource source(ds);
    source.setColumns({{"ck", "仓库", 40}});
    TDBGrid grid;
    grid.setDataSource(&source);
    const QFontMetrics fm = grid.fontMetrics();
    EXPECT_GE(grid.columnWidth(0), fm.horizontalAdvance(near));
    EXPECT_LT(grid.columnWidth(0), fm.horizontalAdvance(far));
}
