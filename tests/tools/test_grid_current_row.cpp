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
