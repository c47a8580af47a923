// A shop with the long names that phones and their suppliers have, printed on its
// sales slip, purchase document, stock table and supplier list: every text whole,
// every amount in the one money format, nothing painted past its cell.
#include "support/AppFixture.h"

#include "basic/BasicData.h"
#include "basic/Udyghs1.h"
#include "documents/DocumentLayout.h"
#include "documents/SalesLayout.h"
#include "documents/Udycgd1.h"
#include "documents/Udyxsd1.h"
#include "queries/Stock.h"
#include "queries/Udykcfx1.h"
#include "tools/ReportDocument.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTextStream>

namespace {

const QString kMate = QStringLiteral("华为 Mate 60 Pro+ 16GB+1TB 雅丹黑");
const QString kIphone = QStringLiteral("苹果 iPhone 15 Pro Max 256GB 原色钛金属");
const QString kXiaomi = QStringLiteral("小米 14 Ultra 16GB+512GB 龙晶蓝 钛金属特别版");
// The party name used in every header. It is long enough that QRLkh2 and QRLghs2 must fit it, and
// SupplierList expects it on one line at full size.
const QString kSupplier = QStringLiteral("深圳市天音通信发展有限公司华南分公司");
// Two long footer lines. SetUp stores them into danwei bz3 and bz4, and the sales slip must print
// them whole in xx1 and xx2.
const QString kFooter1 = QStringLiteral("温馨提示：本店手机自售出之日起一年保修，请妥善保管购机发票及包装");
const QString kFooter2 = QStringLiteral("地址：深圳市福田区华强北路1002号赛格广场一楼A108　电话：0755-83281234");

// One document line. Its price serves as both unit price and amount, because documentLines inserts
// every line with quantity 1.
struct Line {
    QString pp, txm;
    double price;
};
// The order is fixed because tests read detail rows by position: row 1 is the second item, row 2
// the third.
const Line kLines[] = {
    {kMate, "860123045678901", 8999}, {kIphone, "356789101234567", 9999}, {kXiaomi, "869876543210987", 6499.5}};

// Fixture on DataFixture's database. SetUp gives the shop a heading and two footers, and the
// helpers insert document lines and open datasets that the fixture owns.
class GoldenShop : public DataFixture {
protected:
    void SetUp() override
    {
        // Stops at once when the base setup failed, so nothing below writes into a half-built
        // database.
        ASSERT_NO_FATAL_FAILURE(DataFixture::SetUp());
        // With no where clause, this sets mcdy, bz3 and bz4 on every danwei row.
        db().exec(QStringLiteral("update danwei set mcdy = '诚信通讯', bz3 = :a, bz4 = :b"),
                  {{"a", kFooter1}, {"b", kFooter2}});
        // Closing here makes the next open read the row just updated, not the values loaded before
        // the update.
        DM1->ATdanwei1->close();  // the heading reopens it
    }

    // The three lines of a document of that kind, in its line table.
    Dataset* documentLines(const DocumentKind& k)
    {
        // The kind supplies the table and its quantity, price and amount columns, so one statement
        // serves every document kind. Each line goes under D1 with unit 台 and quantity 1, and :p
        // is bound to both price and amount. Each call adds three more rows, which is why the
        // heading test empties the table after each use.
        for (const Line& l : kLines)
            db().exec(
                QStringLiteral("insert into %1 (dh, pp, txm, dw, %2, %3, %4) values ('D1', :pp, :txm, '台', 1, :p, :p)")
                    .arg(k.lineTable, k.qty, k.price, k.amount),
                {{"pp", l.pp}, {"txm", l.txm}, {"p", l.price}});
        // Ordering by id returns the lines in insertion order, the same order as kLines.
        return rows(k.lineQuery, QStringLiteral("select * from %1 order by id").arg(k.lineTable));
    }
    // Opens DM1's named query with the given SQL. The dataset is parented to owner_, so it lives
    // until the fixture is destroyed.
    Dataset* rows(const QString& query, const QString& sql)
    {
        Dataset* ds = DM1->query(query, &owner_);
        ds->setSQL(sql);
        ds->open();
        return ds;
    }
    // A header whose total matches the three lines: 8999 + 9999 + 6499.5 = 25497.5. It records
    // 20000 paid and 3 lines; only the remark varies between callers.
    static DocumentHeader header(const QString& remark)
    {
        // Dereferenced without a check, so this literal must be one Money::parse accepts.
        const Money total = *Money::parse("25497.5");
        return {"XSD20261217001",
                "2026-12-17",
                kSupplier,
                QStringLiteral("王小明"),
                remark,
                Money(),
                total,
                *Money::parse("20000"),
                3,
                total};
    }

    // Parent of every dataset that rows() opens.
    QObject owner_;
};

// Every text on every page prints whole, on one line or two, at 70 % of its type size
// or more.
void expectWhole(const ReportDocument& doc)
{
    // Walks every text of every band on every page. When a text has no fitted cell, cells.value(i)
    // yields a default FittedText; its empty lines then fail the join check, and the message names
    // the item.
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const PlacedBand& pb : doc.pages[p].bands)
            for (int i = 0; i < pb.texts.size(); ++i) {
                const QString& text = pb.texts[i];
                // Empty texts have nothing to fit and are skipped.
                if (text.isEmpty()) continue;
                const FittedText& cell = pb.cells.value(i);
                const std::string where = doc.bandOf(pb).items[i].name.toStdString() + " " + text.toStdString();
                EXPECT_FALSE(cell.elided) << where;
                EXPECT_EQ(cell.lines.join(QString()), text) << where;
                EXPECT_LE(cell.lines.size(), 2) << where;
                EXPECT_GE(cell.scale, ReportFit::kMinScale) << where;
            }
}

// No painted line runs wider than its cell, neither on a screen at 100 % nor in a
// 600 dpi file; hinted glyphs are squeezed back by a few per cent at most.
void expectInsideCells(const ReportDocument& doc)
{
    // Measures at screen resolution and at a printer-like 600 dpi, since glyph advances can differ
    // with resolution.
    for (int dpi : {96, 600}) {
        // A 1×1 image serves only as a paint device that carries the resolution to QFontMetricsF.
        QImage device(1, 1, QImage::Format_ARGB32);
        // Dots per metre from dots per inch: 96 / 0.0254 ≈ 3779.5, which rounds to 3780.
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const PaintedText& t : doc.paintedTexts(p, device, dpi / 25.4)) {
                // The painted width is the font's advance on this device times the horizontal
                // squeeze applied when painting.
                const double painted = QFontMetricsF(t.font, &device).horizontalAdvance(t.text) * t.squeeze;
                // Half a device pixel of slack absorbs rounding.
                EXPECT_LE(painted, t.cell.width() + 0.5) << dpi << " " << t.item.toStdString();
                EXPECT_GE(t.squeeze, 0.9) << dpi << " " << t.item.toStdString();
            }
    }
}

// Band names for the page model. A value outside the listed ones prints as ?.
const char* bandName(BandType t)
{
    switch (t) {
    case BandType::Title: return "title";
    case BandType::PageHeader: return "page header";
    case BandType::ColumnHeader: return "column header";
    case BandType::Detail: return "detail";
    case BandType::Summary: return "summary";
    case BandType::PageFooter: return "page footer";
    }
    return "?";
}

// Millimetres to one decimal: 7.06 prints as 7.1, so the stored model ignores differences below
// 0.05 mm.
QString mm(double v) { return QString::number(v, 'f', 1); }

// The laid-out pages as text: each band where it stands, each item's cell, its text as
// printed (its lines, at what share of its type size) and each rule.
QString pageModel(const ReportDocument& doc)
{
    // Written through a QTextStream into out: the page size first, then for each page every placed
    // band with its type, top and height.
    QString out;
    QTextStream s(&out);
    s << "page " << mm(doc.pageSizeMm().width()) << " x " << mm(doc.pageSizeMm().height()) << " mm\n";
    for (int p = 0; p < doc.pageCount(); ++p) {
        s << "== page " << p + 1 << "\n";
        for (const PlacedBand& pb : doc.pages[p].bands) {
            const ReportBand& b = doc.bandOf(pb);
            s << bandName(b.type) << " at " << mm(pb.top) << ", " << mm(b.height) << " high";
            // A row number is printed only for bands placed with a row of 0 or more.
            if (pb.row >= 0) s << ", row " << pb.row;
            s << "\n";
            for (int i = 0; i < b.items.size(); ++i) {
                const QRectF& r = b.items[i].rect;
                const FittedText& cell = pb.cells.value(i);
                s << "  " << b.items[i].name << " [" << mm(r.left()) << " " << mm(r.top()) << " " << mm(r.width())
                  << " " << mm(r.height()) << "]";
                // Items with no fitted lines print only their rectangle. The others add the scale
                // to two decimals, the word cut when elided, and the lines, quoted and joined by a
                // slash.
                if (!cell.lines.isEmpty())
                    s << " " << QString::number(cell.scale, 'f', 2) << (cell.elided ? " cut" : "") << " \""
                      << cell.lines.join(QStringLiteral("\" / \"")) << "\"";
                s << "\n";
            }
            for (const QLineF& l : b.rules)
                s << "  rule " << mm(l.x1()) << " " << mm(l.y1()) << " - " << mm(l.x2()) << " " << mm(l.y2()) << "\n";
        }
    }
    return out;
}

// The page model compared with the one stored for the layout. A change that is meant
// is stored by running the test with VKRSJ_GOLDEN=write, and is then seen in the diff.
void expectGolden(const ReportDocument& doc, const QString& name)
{
    // VKRSJ_FIXTURES is a string literal joined at compile time, giving golden/<name>.txt under
    // the fixtures folder.
    const QString path = QStringLiteral(VKRSJ_FIXTURES "/golden/") + name + QStringLiteral(".txt");
    const QString model = pageModel(doc);
    // In write mode the model is stored and the function returns without comparing, so the test
    // passes whatever changed.
    if (qgetenv("VKRSJ_GOLDEN") == "write") {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(model.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString() << " (VKRSJ_GOLDEN=write stores it)";
    // Compared line by line up to the longer of the two lists. Past the end, value(i) gives an
    // empty string, so an added or lost line shows as a mismatch.
    const QStringList stored = QString::fromUtf8(in.readAll()).split(u'\n');
    const QStringList made = model.split(u'\n');
    for (int i = 0; i < std::max(stored.size(), made.size()); ++i)
        if (stored.value(i) != made.value(i)) {
            // Only the first differing line is reported, then the comparison stops.
            ADD_FAILURE() << name.toStdString() << " line " << i + 1 << "\n  stored: " << stored.value(i).toStdString()
                          << "\n  made:   " << made.value(i).toStdString();
            return;
        }
}

// Writes a PDF of the layout only when DOC_SCREENSHOTS names a folder.
void writePdf(const ReportDocument& doc, const char* name)
{
    if (const QByteArray dir = qgetenv("DOC_SCREENSHOTS"); !dir.isEmpty())
        doc.writePdf(QString::fromLocal8Bit(dir) + u'/' + QLatin1String(name));
}

TEST_F(GoldenShop, SalesSlip)
{
    // Fills the sales layout with the header and the three lines, then lays it out. Every amount
    // passes through the money format: two decimals in detail rows (6499.5 becomes 6499.50) and a
    // ￥ sign in the totals.
    const DocumentKind& kind = documentKind(DocKind::Sales);
    SalesLayout::fill(*Fdyxsd1, kind, header(QStringLiteral("零售")), documentLines(kind));
    const ReportDocument doc = layOut(*Fdyxsd1);
    // Asserted because every lookup below reads page 0 and the golden model assumes a single page.
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.rows(0, BandType::Detail),
              (QVector<QStringList>{{kMate, "860123045678901", "台", "1", "8999.00", "8999.00"},
                                    {kIphone, "356789101234567", "台", "1", "9999.00", "9999.00"},
                                    {kXiaomi, "869876543210987", "台", "1", "6499.50", "6499.50"}}));
    EXPECT_EQ(doc.text(0, "QRLkh2"), kSupplier);
    EXPECT_EQ(doc.text(0, "xx1"), kFooter1);
    EXPECT_EQ(doc.text(0, "xx2"), kFooter2);
    EXPECT_EQ(doc.text(0, "e1"), "3");
    EXPECT_EQ(doc.text(0, "e2"), "￥25497.50");
    EXPECT_EQ(doc.text(0, "QRLys2"), "￥25497.50");
    EXPECT_EQ(doc.text(0, "QRLss2"), "￥20000.00");
    // The amount still owed, 25497.5 − 20000 = 5497.5, in capital figures.
    EXPECT_EQ(doc.text(0, "QRLqk2"), "(大写)伍仟肆佰玖拾柒圆伍角整");
    expectWhole(doc);
    expectInsideCells(doc);
    expectGolden(doc, QStringLiteral("TFdyxsd1"));
    writePdf(doc, "golden-TFdyxsd1.pdf");
}

TEST_F(GoldenShop, PurchaseDocument)
{
    const DocumentKind& kind = documentKind(DocKind::Purchase);
    const QString remark = QStringLiteral("首批到货含两台展示机，发票随货寄出，请财务部核对串码后入账");
    // Purchase document built through DocumentLayout, with a remark long enough to need two lines
    // in QRLbz2.
    DocumentLayout::fill(*Fdycgd1, kind, header(remark), documentLines(kind));
    // QRLyhm2 is set by hand after fill, so the golden model includes it.
    Fdycgd1->setText(QStringLiteral("QRLyhm2"), QStringLiteral("系统管理员"));
    const ReportDocument doc = layOut(*Fdycgd1);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.text(0, "QRLghs2"), kSupplier);
    EXPECT_EQ(doc.text(0, "QRLbz2"), remark);
    // Index 2 is the third line; mid(3) keeps its quantity, unit price and amount.
    EXPECT_EQ(doc.rows(0, BandType::Detail).value(2).mid(3), (QStringList{"1", "6499.50", "6499.50"}));
    EXPECT_EQ(doc.text(0, "e2"), "￥25497.50");
    expectWhole(doc);
    expectInsideCells(doc);
    expectGolden(doc, QStringLiteral("TFdycgd1"));
    writePdf(doc, "golden-TFdycgd1.pdf");
}

// However long the shop's print heading, a trade document's title prints whole, within
// the heading's own height above the party's line.
TEST_F(GoldenShop, LongPrintHeadingKeepsTheDocumentTitleWhole)
{
    // Each repeat adds 20 characters, giving 20, 40, 60 and 200 characters before the title.
    const QString unit = QStringLiteral("深圳市华强北诚信通讯器材有限公司（直营）");  // 20 characters
    for (int repeats : {1, 2, 3, 10}) {
        const QString heading = unit.repeated(repeats);
        db().exec(QStringLiteral("update danwei set mcdy = :h"), {{"h", heading}});
        // The two sales kinds use Fdyxsd1 with SalesLayout; the two purchase kinds use Fdycgd1
        // with DocumentLayout.
        for (DocKind k : {DocKind::Purchase, DocKind::PurchaseReturn, DocKind::Sales, DocKind::SalesReturn}) {
            const DocumentKind& kind = documentKind(k);
            const bool sales = k == DocKind::Sales || k == DocKind::SalesReturn;
            Report& layout = sales ? static_cast<Report&>(*Fdyxsd1) : static_cast<Report&>(*Fdycgd1);
            // Closed before each fill so that the heading just written is read.
            DM1->ATdanwei1->close();
            if (sales)
                SalesLayout::fill(*Fdyxsd1, kind, header(QString()), documentLines(kind));
            else
                DocumentLayout::fill(*Fdycgd1, kind, header(QString()), documentLines(kind));
            const ReportDocument doc = layOut(layout);
            const std::string where = kind.printTitle.toStdString() + " " + std::to_string(repeats * 20);
            EXPECT_EQ(doc.text(0, "QRLdw"), heading + kind.printTitle) << where;
            const FittedText* cell = doc.cell(0, "QRLdw");
            ASSERT_NE(cell, nullptr) << where;
            ASSERT_FALSE(cell->lines.isEmpty()) << where;
            EXPECT_LE(cell->lines.size(), 2) << where;
            // The title must end the last line, whether or not the heading was cut.
            EXPECT_TRUE(cell->lines.last().endsWith(kind.printTitle))
                << where << " " << cell->lines.join('/').toStdString();
            // Only the 200-character heading is cut. The ellipsis then ends the first line, so the
            // cut falls inside the heading and the title stays whole.
            EXPECT_EQ(cell->elided, repeats == 10) << where;
            if (cell->elided)
                EXPECT_TRUE(cell->lines.first().endsWith(QStringLiteral("…"))) << where;
            else
                EXPECT_EQ(cell->lines.join(QString()), heading + kind.printTitle) << where;
            const ReportItem* dw = layout.item(QStringLiteral("QRLdw"));
            // The height the cell takes: its line count times the line height of its font at the
            // fitted scale. It must stay within 7.1 mm.
            const double high = cell->lines.size() * ReportFit::lineHeightMm(ReportFit::scaled(dw->font, cell->scale));
            EXPECT_LE(high, 7.1) << where;  // the party's line starts there
            expectInsideCells(doc);
            // Empties the line table so the next documentLines call again yields exactly three
            // rows.
            db().exec(QStringLiteral("delete from %1").arg(kind.lineTable));
        }
    }
}

TEST_F(GoldenShop, StockTable)
{
    // Stock rows in one warehouse, each with quantity 1 and the price as both unit cost and stock
    // value.
    for (const Line& l : kLines)
        db().exec(QStringLiteral(
                      "insert into kcfx (ck, pp, txm, dw, jj, kcsl, kcje) values ('总仓', :pp, :txm, '台', :p, 1, :p)"),
                  {{"pp", l.pp}, {"txm", l.txm}, {"p", l.price}});
    // rowid order keeps insertion order. The totals 3 and 25497.5 are passed as texts and printed
    // through the money format, so 25497.5 shows as 25497.50.
    Fdykcfx1->fill(QStringLiteral("库存明细表"), rows("AQkcfx1", "select * from kcfx order by rowid"),
                   Stock::printColumns(true), {"3", "25497.5"});
    const ReportDocument doc = layOut(*Fdykcfx1);
    // The stock columns put the serial before the name, unlike the documents.
    EXPECT_EQ(doc.rows(0, BandType::Detail).value(1),
              (QStringList{"356789101234567", kIphone, "台", "1", "9999.00", "9999.00"}));
    EXPECT_EQ(doc.texts(0, BandType::Summary), (QStringList{"总计", "3", "25497.50"}));
    expectWhole(doc);
    expectInsideCells(doc);
    expectGolden(doc, QStringLiteral("TFdykcfx1"));
    writePdf(doc, "golden-TFdykcfx1.pdf");
}

// The supplier list sizes its columns from what they hold: the name and the address
// get the width that the contact and the phone do not need.
TEST_F(GoldenShop, SupplierList)
{
    const QString address = QStringLiteral("深圳市福田区华强北街道华强北路1002号赛格广场45楼4501室");
    // Two suppliers, one with a long name and address and one shorter, so the column widths come
    // from the longer texts.
    db().exec(QStringLiteral("insert into ghs (mc, lxr, lxdh, lxdz) values (:mc, '李建国', '0755-83281234', :dz), "
                             "('东莞市金伟达通讯器材有限公司', '陈丽', '13800138000', '东莞市南城区鸿福路108号')"),
              {{"mc", kSupplier}, {"dz", address}});
    const Basic::ListInfo& info = Basic::suppliers();
    Fdyghs1->fill(info.printTitle, rows(info.query, "select * from ghs order by id"), info.printColumns);
    const ReportDocument doc = layOut(*Fdyghs1);
    EXPECT_EQ(doc.rows(0, BandType::Detail).value(0), (QStringList{kSupplier, "李建国", "0755-83281234", address}));
    expectWhole(doc);
    expectInsideCells(doc);
    const FittedText* name = doc.cell(0, "QRD1");
    ASSERT_NE(name, nullptr);
    // One line at scale 1 means the name column got enough width to print the name unshrunk.
    EXPECT_EQ(name->lines, QStringList{kSupplier});
    EXPECT_EQ(name->scale, 1);
    const ReportBand& detail = Fdyghs1->band(BandType::Detail);
    const double phone = detail.item(QStringLiteral("QRD3"))->rect.width();
    // The phone column stays under 1.5 times the width of its widest text, which leaves the rest
    // of the width to the name and the address.
    EXPECT_LT(phone, 1.5 * ReportFit::widthMm(QStringLiteral("0755-83281234"), Fdyghs1->font()));
    expectGolden(doc, QStringLiteral("TFdyghs1"));
    writePdf(doc, "golden-TFdyghs1.pdf");
}

}  // namespace
