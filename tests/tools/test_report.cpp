/*
 * Tests the report engine: laying layouts out into pages of placed bands, fitting text into cells,
 * measuring widths, writing PDF, and the sixteen layouts the program creates. ReportTest sets
 * danwei's mcdy so that the QRLdw heading reads that name followed by the report title.
 * stockReport fills Fdykcfx1 with n generated stock rows and lays it out. A ReportDocument page
 * holds PlacedBand entries, each pointing back to its layout band through bandOf and carrying a
 * row index, a top in millimetres and fitted cells. The ReportFit tests hold the kept widths, the
 * quick bound and the fitsAt decision to fresh shaping at printer resolution.
 */
#include "support/AppFixture.h"

#include "SampleStock.h"
#include "app/GuiLayouts.h"
#include "basic/Udyghs1.h"
#include "basic/Udyyg1.h"
#include "documents/Udycgd1.h"
#include "documents/Udyxsd1.h"
#include "finance/Udyfkd1.h"
#include "finance/Udyfkfx1.h"
#include "finance/Udyszd1.h"
#include "finance/Udyszfx1.h"
#include "finance/Udysztj1.h"
#include "finance/Udyyffx1.h"
#include "queries/Udycgfx1.h"
#include "queries/Udycggl1.h"
#include "queries/Udycghz1.h"
#include "queries/Udykcfx1.h"
#include "queries/Udykcfx2.h"
#include "queries/Udyxstj3.h"
#include "tools/ReportDocument.h"
#include "tools/ReportFit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// Each entry holds a title, a field, a width in mm (0 leaves the column open), an alignment and a
// decimal count (-1 on quantity). The last flag is set only on quantity and amount, and the
// summary row shows "总计" followed by the two texts passed to fill.
const QVector<ListColumn> kStockColumns = {
    {QStringLiteral("串码"), QStringLiteral("txm"), 40},
    {QStringLiteral("品牌型号"), QStringLiteral("pp"), 0},
    {QStringLiteral("单位"), QStringLiteral("dw"), 15, Qt::AlignCenter},
    {QStringLiteral("库存数量"), QStringLiteral("kcsl"), 20, Qt::AlignRight, -1, true},
    {QStringLiteral("库存单价"), QStringLiteral("jj"), 25, Qt::AlignRight, 2},
    {QStringLiteral("库存金额"), QStringLiteral("kcje"), 25, Qt::AlignRight, 2, true},
};

class ReportTest : public DataFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DataFixture::SetUp());
        db().exec(QStringLiteral("update danwei set mcdy = '诚信通讯'"));
        DM1->ATdanwei1->close();  // the heading reopens it
    }
    // Fills the stock layout with n rows and lays it out.
    ReportDocument stockReport(int n)
    {
        addStock(n);
        Fdykcfx1->fill(QStringLiteral("库存明细表"), stockRows(&owner_), kStockColumns, {"N", "M"});
        return layOut(*Fdykcfx1);
    }
    QObject owner_;
};

TEST_F(ReportTest, ListLaysOutHeadingColumnsRowsTotalsAndPageNumbers)
{
    const ReportDocument doc = stockReport(100);
    // 100 rows make three pages at this layout's band heights and page size, and the loop below
    // checks each page.
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.title, "打印预览");
    EXPECT_EQ(doc.text(0, "QRLdw"), "诚信通讯库存明细表");
    const QStringList titles = {"串码", "品牌型号", "单位", "库存数量", "库存单价", "库存金额"};
    QStringList serials;
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(doc.texts(p, BandType::ColumnHeader), titles) << p;
        for (const QStringList& row : doc.rows(p, BandType::Detail)) serials << row[0];
        // The heading on the first page only; total and page number on the last only.
        EXPECT_EQ(doc.rows(p, BandType::PageHeader).size(), p == 0 ? 1 : 0) << p;
        EXPECT_EQ(doc.rows(p, BandType::Summary).size(), p == 2 ? 1 : 0) << p;
        EXPECT_EQ(doc.rows(p, BandType::PageFooter).size(), p == 2 ? 1 : 0) << p;
    }
    ASSERT_EQ(serials.size(), 100);
    EXPECT_EQ(serials.first(), "000001");
    EXPECT_EQ(serials.last(), "000100");
    // Row 5 has quantity 1 and unit price 105, so the amount equals the price, and both print with
    // the two decimals their columns set.
    EXPECT_EQ(doc.rows(0, BandType::Detail)[4], (QStringList{"000005", "型号5", "台", "1", "105.00", "105.00"}));
    EXPECT_EQ(doc.texts(2, BandType::Summary), (QStringList{"总计", "N", "M"}));
    // The last page's page-number item reads "（" followed by the page count, here 3.
    EXPECT_EQ(doc.text(2, "QRSysData1"), "（3");
}

// Wherever the page breaks fall, every row prints once and in order, the summary once
// at the end, and nothing runs past the bottom margin.
TEST_F(ReportTest, PageBreaksKeepRowsSummaryAndFooterInsideThePage)
{
    // Zero and one row are tried, plus two runs of neighbouring counts, so a break is met one row
    // at a time from each side.
    for (int n : {0, 1, 36, 37, 38, 39, 40, 76, 77, 78, 79}) {
        // Rows left by the previous pass are deleted, so each layout holds exactly n rows.
        db().exec(QStringLiteral("delete from kcfx"));
        const ReportDocument doc = stockReport(n);
        // Printable bottom in mm; the 1e-6 absorbs floating-point error in the summed band tops.
        const double bottom = doc.page.paintRect(QPageLayout::Millimeter).bottom();
        int rows = 0;
        int summaries = 0;
        for (int p = 0; p < doc.pageCount(); ++p) {
            for (const PlacedBand& b : doc.pages[p].bands) {
                EXPECT_LE(b.top + doc.bandOf(b).height, bottom + 1e-6) << n << " page " << p;
                // Detail bands must carry row indexes 0, 1, 2, … in order across the pages, so no
                // row is dropped or repeated.
                if (doc.bandOf(b).type == BandType::Detail) { EXPECT_EQ(b.row, rows++) << n; }
                if (doc.bandOf(b).type == BandType::Summary) {
                    ++summaries;
                    EXPECT_EQ(p, doc.pageCount() - 1) << n;
                }
            }
        }
        EXPECT_EQ(rows, n);
        EXPECT_EQ(summaries, 1) << n;
        // With no rows at all the summary and page number still appear, on a single page reading
        // "（1".
        EXPECT_EQ(doc.text(doc.pageCount() - 1, "QRSysData1"), "（" + QString::number(doc.pageCount())) << n;
    }
}

TEST_F(ReportTest, SecondFillingReplacesTheFirst)
{
    addStock(3);
    db().exec(QStringLiteral("insert into ghs (mc, lxr) values ('甲公司', '张三')"));
    Dataset* ghs = DM1->query(QStringLiteral("AQghs1"), &owner_);
    ghs->setSQL(QStringLiteral("select * from ghs"));
    ghs->open();
    Fdykcfx1->fill(QStringLiteral("库存明细表"), stockRows(&owner_), kStockColumns, {"3", "306"});
    // The second fill replaces the title, dataset and columns. No summary texts are passed, so the
    // summary shows only "总计".
    Fdykcfx1->fill(QStringLiteral("厂商资料表"), ghs,
                   {{QStringLiteral("名称"), QStringLiteral("mc")}, {QStringLiteral("联系人"), QStringLiteral("lxr")}});
    const ReportDocument doc = layOut(*Fdykcfx1);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.text(0, "QRLdw"), "诚信通讯厂商资料表");
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader), (QStringList{"名称", "联系人"}));
    EXPECT_EQ(doc.rows(0, BandType::Detail), (QVector<QStringList>{{"甲公司", "张三"}}));
    EXPECT_EQ(doc.texts(0, BandType::Summary), QStringList{"总计"});
}

TEST_F(ReportTest, ListLayoutsWithoutSummaryAndUnknownItems)
{
    // Filled with no dataset, the list still lays out one page, with heading, column header and
    // footer but no detail or summary band.
    Fdyghs1->fill(QStringLiteral("厂商资料表"), nullptr, {{QStringLiteral("名称"), QStringLiteral("mc")}}, {"x"});
    const ReportDocument doc = layOut(*Fdyghs1);
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.bandTypes(0),
              (QVector<BandType>{BandType::PageHeader, BandType::ColumnHeader, BandType::PageFooter}));
    // For this layout, setText on e1 and setField on QRL1 both throw std::logic_error.
    EXPECT_THROW(Fdyghs1->setText(QStringLiteral("e1"), "1"), std::logic_error);
    EXPECT_THROW(Fdyghs1->setField(QStringLiteral("QRL1"), "mc"), std::logic_error);
}

TEST_F(ReportTest, GridColumnsBecomeListColumns)
{
    addStock(1);
    DataSource src(stockRows(&owner_));
    // The false flag on ck drops that column, leaving three. Grid widths 120:240:120 are scaled to
    // fill 190 mm, which gives 47.5, 95 and 47.5.
    src.setColumns(
        {{"txm", "串码", 120}, {"ck", "仓库", 60, false}, {"pp", "品牌型号", 240}, {"jj", "单价", 120, true, 2}});
    const QVector<ListColumn> cols = ListReport::columnsOf(src);
    ASSERT_EQ(cols.size(), 3);
    EXPECT_EQ(cols[1].title, "品牌型号");
    EXPECT_EQ(cols[1].field, "pp");
    EXPECT_DOUBLE_EQ(cols[0].width + cols[1].width + cols[2].width, 190);
    EXPECT_DOUBLE_EQ(cols[1].width, 2 * cols[0].width);
    // Only the horizontal bits are compared, so any vertical alignment is ignored; the numeric
    // price column is right-aligned.
    EXPECT_EQ(cols[0].align & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(cols[2].align & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(cols[2].decimals, 2);
}

// A document of many lines: title band on the first page only, column header on
// every page, the summary once after the last line, no page footer.
TEST_F(ReportTest, TradeDocumentRunsOverSeveralPages)
{
    addStock(25);
    Fdycgd1->setHeading(QStringLiteral("采购入库单"));
    Fdycgd1->setDataSet(stockRows(&owner_));
    Fdycgd1->setText(QStringLiteral("e1"), "25");
    const ReportDocument doc = layOut(*Fdycgd1);
    // On the 241 × 93 mm printer paper that this layout uses, 25 lines need at least three pages.
    ASSERT_GT(doc.pageCount(), 2);
    EXPECT_EQ(doc.pageSizeMm(), QSizeF(241, 93));
    int lines = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QVector<BandType> types = doc.bandTypes(p);
        EXPECT_EQ(types.count(BandType::Title), p == 0 ? 1 : 0);
        // The column header comes right after the title on page 1 and first on later pages, so it
        // repeats on every page.
        EXPECT_EQ(types.value(p == 0 ? 1 : 0), BandType::ColumnHeader);
        EXPECT_FALSE(types.contains(BandType::PageFooter));
        lines += types.count(BandType::Detail);
    }
    EXPECT_EQ(lines, 25);
    EXPECT_EQ(doc.text(0, "QRLdw"), "诚信通讯采购入库单");
    // e1 is set once but reads back on the last page, where the summary falls.
    EXPECT_EQ(doc.text(doc.pageCount() - 1, "e1"), "25");
}

TEST_F(ReportTest, PdfHoldsThePagesAndTheChineseText)
{
    const ReportDocument doc = stockReport(100);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("r.pdf");
    ASSERT_TRUE(doc.writePdf(pdf));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished());
    // pdfinfo must count the same 3 pages as the layout.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3\\n")));
    QProcess text;
    text.start("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString page1 = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext must find the Chinese heading and a row's model on page 1, so the text is
    // extractable and not only drawn.
    EXPECT_TRUE(page1.contains("诚信通讯库存明细表")) << page1.left(200).toStdString();
    EXPECT_TRUE(page1.contains("型号1")) << page1.left(200).toStdString();
    // A path under a missing folder makes writePdf return false rather than throw.
    EXPECT_FALSE(doc.writePdf(dir.filePath("no/such/folder/r.pdf")));
}

// A text wider than its cell shrinks, then takes a second line where there is room,
// and only then ends in "…"; every line it keeps fits the cell.
TEST(ReportFitTest, ShrinksThenWrapsThenCutsAtAWholeCharacter)
{
    const QFont font = Report::printFont(10.5);
    const QString model = QStringLiteral("苹果 iPhone 15 Pro Max 256GB 原色钛金属");
    const double natural = ReportFit::widthMm(model, font);
    const double line = ReportFit::lineHeightMm(font);
    enum Shape { Whole, Shrunk, Wrapped, CutOneLine, CutTwoLines };
    const struct {
        double width, room;
        Shape shape;
    } cases[] = {
        {natural + 1, line, Whole},        {natural * 0.8, line, Shrunk},          {natural * 0.5, 2 * line, Wrapped},
        {natural * 0.5, line, CutOneLine}, {natural * 0.2, 2 * line, CutTwoLines},
    };
    for (const auto& c : cases) {
        const FittedText f = ReportFit::fit(model, font, c.width, c.room);
        const QFont set = ReportFit::scaled(font, f.scale);
        // Each kept line, trimmed of the blank it broke at, must fit the cell at the scale chosen.
        for (const QString& l : f.lines) EXPECT_LE(ReportFit::widthMm(l.trimmed(), set), c.width) << c.shape;
        // The shrink stops at kMinScale, so narrower cells must wrap or cut instead.
        EXPECT_GE(f.scale, ReportFit::kMinScale) << c.shape;
        EXPECT_EQ(f.lines.size(), c.shape == Wrapped || c.shape == CutTwoLines ? 2 : 1) << c.shape;
        EXPECT_EQ(f.elided, c.shape >= CutOneLine) << c.shape;
        QString kept = f.lines.join(QString());
        if (f.elided) {
            ASSERT_TRUE(kept.endsWith(QChar(0x2026))) << c.shape;
            kept.chop(1);
            // Cut text must be a prefix of the model longer than three characters, followed by
            // U+2026.
            EXPECT_TRUE(model.startsWith(kept) && kept.size() > 3) << c.shape << kept.toStdString();
        } else {
            EXPECT_EQ(kept, model) << c.shape;
        }
        if (c.shape == Whole) { EXPECT_EQ(f.scale, 1); }
        // At 80% of the natural width the scale must land under 0.81, close to the 0.8 that is
        // needed.
        if (c.shape == Shrunk) { EXPECT_LT(f.scale, 0.81); }
        if (c.shape == Wrapped) {
            EXPECT_TRUE(f.lines[0].endsWith(u' ')) << "breaks at a blank: " << f.lines[0].toStdString();
        }
    }
    // An empty text gives no lines.
    EXPECT_TRUE(ReportFit::fit(QString(), font, 10, line).lines.isEmpty());
}

// The quick bound that spares shaping a text well inside its cell is never below the
// shaped width (kerning pairs, ligatures, Chinese and digits alike), and stays close to it;
// texts with marks or surrogate pairs have no bound.
TEST(ReportFitTest, QuickBoundIsNeverBelowTheShapedWidth)
{
    const QStringList texts = {QStringLiteral("苹果 iPhone 15 Pro Max 256GB 原色钛金属"),
                               QStringLiteral("AVAWAYTo Ta Yo LT"),
                               QStringLiteral("office affluent fifty"),
                               QStringLiteral("866123450000012"),
                               QStringLiteral("1,234,567.89"),
                               QStringLiteral("深圳市天音通信发展有限公司（华南）"),
                               QStringLiteral("  备注 100  "),
                               QStringLiteral("XSD20240315001")};
    // A 0.735 scale of 10.5 pt tests the bound off whole point sizes, next to a bold 14 pt face in
    // another family.
    for (const QFont& font : {Report::printFont(9), Report::printFont(10.5), Report::printFont(14, true, "SimHei"),
                              ReportFit::scaled(Report::printFont(10.5), 0.735)}) {
        for (const QString& t : texts) {
            const double shaped = ReportFit::widthMm(t, font);
            const double bound = ReportFit::boundMm(t, font);
            EXPECT_GE(bound, shaped) << t.toStdString();
            // The bound may exceed the shaped width by at most 15%, so it stays useful as a
            // shortcut.
            EXPECT_LE(bound, shaped * 1.15) << t.toStdString();
        }
    }
    // boundMm returns 0 to mean no bound: here for a combining acute accent, below for a character
    // outside the BMP.
    EXPECT_EQ(ReportFit::boundMm(QStringLiteral("cafe\u0301"), Report::printFont(9)), 0);
    EXPECT_EQ(ReportFit::boundMm(QStringLiteral("型号\U0002000B"), Report::printFont(9)), 0);
}

// What is measured once serves only its own font, size and text: asked in turns across
// fonts that differ in family, weight or size alone, and texts that differ in one
// character, every width equals a fresh measure at the printer's resolution and every
// bound stays at or above it. Widths summed from advances (Chinese, kana, Hangul,
// full-width, Latin) agree with shaping too; kerned pairs, ligatures and joined scripts
// are shaped.
TEST(ReportFitTest, KeptMeasuresServeTheirOwnFontSizeAndTextOnly)
{
    // A 1×1 mono image at 1200 dpi serves as the paint device, so fresh measures use printer
    // resolution; 1200 / 0.0254 rounds to 47244 dots per metre.
    QImage printer(1, 1, QImage::Format_Mono);
    printer.setDotsPerMeterX(qRound(1200 / 0.0254));
    printer.setDotsPerMeterY(qRound(1200 / 0.0254));
    auto fresh = [&](const QString& text, QFont font) {
        // Hinting is turned off, and ReportFit's width must equal this unhinted measure exactly.
        font.setHintingPreference(QFont::PreferNoHinting);
        // Pixels at 1200 dpi become mm by × 25.4 / 1200, so 1200 pixels are 25.4 mm.
        return QFontMetricsF(font, &printer).horizontalAdvance(text) * 25.4 / 1200;
    };
    const QFont base = Report::printFont(10.5);
    // The fonts differ in weight, size, family or a slight scale (0.735 against 0.74), so a
    // measure kept for one must not be handed to another.
    const QList<QFont> fonts = {base,
                                Report::printFont(10.5, true),
                                Report::printFont(9),
                                Report::printFont(14, true, "SimHei"),
                                ReportFit::scaled(base, 0.735),
                                ReportFit::scaled(base, 0.74)};
    // Pairs such as AV/VA, …001/…011 and …45/…46 differ only in order or in one character, so a
    // measure kept for one text must not serve its twin.
    const QStringList texts = {QStringLiteral("AV"),
                               QStringLiteral("VA"),
                               QStringLiteral("AVAW To"),
                               QStringLiteral("XSD20240315001"),
                               QStringLiteral("XSD20240315011"),
                               QStringLiteral("品牌型号12345"),
                               QStringLiteral("品牌型号12346"),
                               QStringLiteral("f)(f 'T' \"Y\""),
                               QStringLiteral("苹果 iPhone 15 Pro Max 256GB 原色钛金属"),
                               QStringLiteral("office affluent fifty"),
                               QStringLiteral("ＡＢＣ１２３（华南）"),
                               QStringLiteral("カタカナ ひらがな 한국어"),
                               QStringLiteral("Ünïcödé façade"),
                               QStringLiteral("مرحبا بالعالم")};
    // The second round walks the fonts in reverse, so every width is asked again after other
    // fonts' measures are already kept.
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < fonts.size(); ++k) {
            const QFont& font = fonts[round == 0 ? k : fonts.size() - 1 - k];
            for (const QString& t : texts) {
                const double width = ReportFit::widthMm(t, font);
                EXPECT_DOUBLE_EQ(width, fresh(t, font)) << t.toStdString() << " round " << round;
                EXPECT_GE(ReportFit::boundMm(t, font), width) << t.toStdString() << " round " << round;
            }
        }
    }
}

// The first footer line of a sales slip takes a second line only when the second
// footer line is empty and leaves it its row.
TEST_F(ReportTest, TextWrapsIntoTheRoomUnderItsCellOnly)
{
    const QString footer = QStringLiteral(
        "温馨提示：本店所售手机自售出之日起享受一年免费保修服务，人为损坏、进水及私自拆机不在保修范围之内，敬请谅解");
    Fdyxsd1->setText(QStringLiteral("xx1"), footer);
    // xx1 may use the row under it only while xx2 is empty. Once xx2 has text, the footer stays on
    // one line and is cut.
    for (const QString& second : {QString(), QStringLiteral("电话：0755-83281234")}) {
        Fdyxsd1->setText(QStringLiteral("xx2"), second);
        const ReportDocument doc = layOut(*Fdyxsd1);
        const FittedText* cell = doc.cell(0, QStringLiteral("xx1"));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->lines.size(), second.isEmpty() ? 2 : 1);
        EXPECT_EQ(cell->elided, !second.isEmpty());
    }
}

// One item's text, repeated down a list, sits by the room each row leaves it: a second
// line where the item under it is empty, shrunk or cut where it is not.
TEST_F(ReportTest, RepeatedTextFitsTheRoomOfItsOwnRow)
{
    // The rows alternate an empty and a filled b under the same long a. The a cell is 1/1.6 of the
    // text's natural width, too narrow for one line, and b sits in the 5 mm directly below it.
    db().exec(QStringLiteral("create table notes (a, b)"));
    const QString longText = QStringLiteral("华为 Mate 60 Pro+ 16GB+1TB 雅丹黑 钛金属特别版");
    for (const char* b : {"", "x", "", "x"})
        db().exec("insert into notes values (:a, :b)", {{"a", longText}, {"b", b}});
    Dataset* rows = DM1->query(QStringLiteral("AQnotes"), &owner_);
    rows->setSQL(QStringLiteral("select * from notes order by rowid"));
    rows->open();
    Report report(QStringLiteral("notes"));
    ReportBand& detail = report.band(BandType::Detail);
    detail.height = 10;
    const double width = ReportFit::widthMm(longText, report.font()) / 1.6;
    detail.addField(QStringLiteral("a"), QStringLiteral("a"), QRectF(0, 0, width, 5));
    detail.addField(QStringLiteral("b"), QStringLiteral("b"), QRectF(0, 5, width, 5));
    report.setDataSet(rows);
    const ReportDocument doc = layOut(report);
    ASSERT_EQ(doc.pageCount(), 1);
    int row = 0;
    for (const PlacedBand& pb : doc.pages[0].bands) {
        if (doc.bandOf(pb).type != BandType::Detail) continue;
        // Rows 0 and 2 have an empty b, so a takes a second line there; rows 1 and 3 must cut.
        const bool roomBelow = row++ % 2 == 0;
        EXPECT_EQ(pb.cells[0].lines.size(), roomBelow ? 2 : 1) << row;
        EXPECT_EQ(pb.cells[0].elided, !roomBelow) << row;
    }
    EXPECT_EQ(row, 4);
}

// Whether a text fits its cell at a shrunk size comes out as shaping it at that size
// tells, however close to the cell's edge: kerned Latin, Chinese, digits, blanks.
TEST(ReportFitTest, ShrunkWidthsDecideAsShapingAtThatSize)
{
    const QStringList texts = {QStringLiteral("苹果 iPhone 15 Pro Max 256GB 原色钛金属"),
                               QStringLiteral("AVAWAYTo Ta Yo LT"),
                               QStringLiteral("866123450000012"),
                               QStringLiteral("XSD20240315001"),
                               QStringLiteral("深圳市天音通信发展有限公司华南分公司"),
                               QStringLiteral("  备注 100  ")};
    for (const QFont& font : {Report::printFont(9), Report::printFont(10.5), Report::printFont(14, true, "SimHei")}) {
        for (const QString& t : texts) {
            for (int k = 140; k <= 200; k += 3) {
                const double scale = k * 0.005;
                const double shaped = ReportFit::widthMm(t, ReportFit::scaled(font, scale));
                for (double edge : {-0.05, -1e-3, 0.0, 1e-3, 0.05}) {
                    const double width = shaped + edge;
                    EXPECT_EQ(ReportFit::fitsAt(t, font, scale, width), edge >= 0)
                        << t.toStdString() << " at " << scale << " in " << width;
                }
            }
        }
    }
}

// An open column is as wide as its widest text however the rows order their texts:
// among many of one length whose kerning differs, one with marks (no quick bound), or
// the title.
TEST_F(ReportTest, OpenColumnTakesItsWidestText)
{
    db().exec(QStringLiteral("create table serials (s, fill, wide)"));
    const QStringList pool = {QStringLiteral("XSD20240315001"), QStringLiteral("AVAV2024031500"),
                              QStringLiteral("86612345000001"), QStringLiteral("WWWW2024031511")};
    const struct {
        QString extra;  // one more text, in the middle of the rows
        QString title;
    } cases[] = {{QString(), QStringLiteral("串码")},
                 {QStringLiteral("e\u0301e\u0301WW2024031500"), QStringLiteral("串码")},
                 {QString(), QStringLiteral("比串码都宽的列标题")}};
    for (const auto& c : cases) {
        db().exec(QStringLiteral("delete from serials"));
        for (int r = 0; r < 60; ++r) {
            // (r * 7) % 4 visits the pool as 0, 3, 2, 1, 0, …, so same-length texts with different
            // kerning are interleaved; row 30 takes the extra text when a case has one.
            const QString s = r == 30 && !c.extra.isEmpty() ? c.extra : pool[(r * 7) % pool.size()];
            // Forty characters make the wide column ask for more than any room left, so it would
            // take the whole remainder.
            db().exec("insert into serials values (:s, 'x', :w)", {{"s", s}, {"w", QString(40, QChar(u'宽'))}});
        }
        Dataset* rows = DM1->query(QStringLiteral("AQserials"), &owner_);
        rows->setSQL(QStringLiteral("select * from serials order by rowid"));
        rows->open();
        // The fixed column leaves 90 mm that the wide column would take whole: the
        // serials' column keeps what it asks for.
        ListReport report(QStringLiteral("serials"), false);
        report.setDataSet(rows);
        report.setColumns({{QStringLiteral("占位"), QStringLiteral("fill"), 100},
                           {c.title, QStringLiteral("s"), 0},
                           {QStringLiteral("宽"), QStringLiteral("wide"), 0}});
        // The expected width is the widest of the title and every text, measured the same way the
        // layout measures.
        double widest = ReportFit::widthMm(c.title, report.font());
        for (const QString& t : pool + QStringList{c.extra})
            widest = std::max(widest, ReportFit::widthMm(t, report.font()));
        // 45 mm is half of the 90 mm that the two open columns share.
        ASSERT_LT(widest + 2.5, 45) << "the column must ask for less than its share";
        // QRD2 is read as the detail item of the second column, the serials.
        const ReportItem* cell = report.item(QStringLiteral("QRD2"));
        ASSERT_NE(cell, nullptr);
        // Insets of 1 mm on either side and 0.5 mm to spare.
        EXPECT_NEAR(cell->rect.width(), widest + 0.5, 1e-9) << c.title.toStdString();
    }
}

TEST(ReportLayouts, SixteenLayoutsWithTheirBands)
{
    using B = QVector<BandType>;
    const B list = {BandType::PageHeader, BandType::ColumnHeader, BandType::Detail, BandType::Summary,
                    BandType::PageFooter};
    const B plainList = {BandType::PageHeader, BandType::ColumnHeader, BandType::Detail, BandType::PageFooter};
    const B document = {BandType::Title, BandType::ColumnHeader, BandType::Detail, BandType::Summary};
    const B titleOnly = {BandType::Title};
    // createReportLayouts builds the global layouts listed below. Each is checked for its band
    // sequence, its use of printer paper, a QRLdw item and portrait orientation.
    createReportLayouts();
    const struct {
        Report* layout;
        B bands;
        bool printerPaper;
    } cases[] = {
        {Fdyghs1, plainList, false},  {Fdycggl1, list, false},    {Fdycgd1, document, true},
        {Fdycgfx1, list, false},      {Fdycghz1, list, false},    {Fdyxsd1, document, true},
        {Fdyxstj3, list, false},      {Fdykcfx1, list, false},    {Fdykcfx2, list, false},
        {Fdyyffx1, list, false},      {Fdyfkfx1, list, false},    {Fdyszfx1, list, false},
        {Fdysztj1, titleOnly, false}, {Fdyyg1, plainList, false}, {Fdyfkd1, titleOnly, true},
        {Fdyszd1, titleOnly, true},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.layout, nullptr);
        const std::string name = c.layout->objectName().toStdString();
        B types;
        for (const ReportBand& b : c.layout->bands()) types << b.type;
        EXPECT_EQ(types, c.bands) << name;
        EXPECT_EQ(c.layout->printerPaper(), c.printerPaper) << name;
        EXPECT_NE(c.layout->item("QRLdw"), nullptr) << name;
        EXPECT_EQ(c.layout->pageLayout().orientation(), QPageLayout::Portrait) << name;
    }
    // Only the stock list is also checked for A4 page size.
    EXPECT_EQ(Fdykcfx1->pageLayout().pageSize().id(), QPageSize::A4);
}

}  // namespace
