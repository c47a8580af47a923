/*
 * Drives the print-preview window over a stock report filled by DataFixture helpers: paging with
 * its tool buttons, laying a long report out while shown, the zoom and context menus, closing,
 * printer setup and printing to PDF. SetUp replaces the static TFdyPreview1::printerInstalled
 * check with one that finds no printer, and TearDown puts the saved one back, so each test starts
 * without a printer and may switch one on. Modal dialogs are answered from queues on the fixture's
 * dialogs object, and PDF output is checked with the external pdfinfo and pdftotext tools.
 */
#include "support/AppFixture.h"

#include "SampleStock.h"
#include "queries/Udykcfx1.h"
#include "tools/UdyPreview1.h"

#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

namespace {

class PreviewTest : public DataFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DataFixture::SetUp());
        // The check is static and shared, so it is saved here; without the restore in TearDown a
        // changed check would carry into later tests.
        savedPrinterCheck_ = TFdyPreview1::printerInstalled;
        TFdyPreview1::printerInstalled = [] { return false; };
    }
    void TearDown() override
    {
        // Restored before the base teardown, undoing both the SetUp swap and any test that
        // reported a printer.
        TFdyPreview1::printerInstalled = savedPrinterCheck_;
        DataFixture::TearDown();
    }
    // The stock layout filled with n rows (100 rows make 3 pages).
    void fillStock(int n)
    {
        addStock(n);
        Fdykcfx1->fill(
            QStringLiteral("库存明细表"), stockRows(&owner_),
            {{QStringLiteral("串码"), QStringLiteral("txm"), 40}, {QStringLiteral("品牌型号"), QStringLiteral("pp")}},
            {});
    }
    // A missing button is reported by its name; the ASSERT returns only from this helper, so the
    // calling test goes on.
    static void click(QWidget* w, const char* button)
    {
        auto* b = w->findChild<QToolButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Reads the page label, such as " 第 1 页 共 3 页".
    static QString panel1(QWidget* w) { return w->findChild<QLabel*>(QStringLiteral("Panel1"))->text(); }

    QObject owner_;
    std::function<bool()> savedPrinterCheck_;
};

TEST_F(PreviewTest, PagesThroughTheReportWithThePageLabel)
{
    fillStock(100);
    QStringList labels;
    // The preview runs modally, so its checks run in this callback, which the fixture calls with
    // the shown dialog.
    dialogs->modal.push_back([&](QDialog* d) {
        auto* w = static_cast<TFdyPreview1*>(d);
        EXPECT_EQ(w->windowTitle(), "打印预览");
        EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
        // Layout is finished first, so the label reads the final count of 3 pages before any
        // paging.
        w->finishLayout();
        labels << panel1(w);
        // From page 1: SB2 stays on 1, SB3 steps to 2, then 3, then stays on 3, SB1 returns to 1
        // and SB4 jumps to 3. The expected labels below record this sequence.
        for (const char* b : {"SB2", "SB3", "SB3", "SB3", "SB1", "SB4"}) {
            click(w, b);
            labels << panel1(w);
        }
    });
    Fdykcfx1->preview();
    EXPECT_EQ(labels, (QStringList{" 第 1 页 共 3 页", " 第 1 页 共 3 页", " 第 2 页 共 3 页", " 第 3 页 共 3 页",
                                   " 第 3 页 共 3 页", " 第 1 页 共 3 页", " 第 3 页 共 3 页"}));
    EXPECT_EQ(dialogs->shown, QStringList{"TFdyPreview1"});
    settle();
    // Once events settle the window is gone and FdyPreview1 reads null.
    EXPECT_TRUE(FdyPreview1.isNull());
}

// A long report shows its first page at once and the rest while the window runs.
TEST_F(PreviewTest, LaysOutWhileShownWithProgress)
{
    fillStock(3000);
    // A separate full layout of the same report gives the final page count to compare against when
    // the window finishes.
    const int total = layOut(*Fdykcfx1).pageCount();
    TFdyPreview1 w(*Fdykcfx1);
    w.show();
    auto* bar = w.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    // Right after show, only the first page is counted and the progress bar is visible.
    EXPECT_EQ(w.pageCount(), 1);
    EXPECT_FALSE(w.layoutDone());
    EXPECT_TRUE(bar->isVisible());
    int lastValue = 0;
    int lastPages = 1;
    bool moved = false;
    while (!w.layoutDone()) {
        // Each pass may add pages. The page count and the bar never go back, and the bar must move
        // at least once.
        QCoreApplication::processEvents();
        EXPECT_GE(w.pageCount(), lastPages);
        if (!w.layoutDone()) {
            EXPECT_GE(bar->value(), lastValue);
            moved = moved || bar->value() > lastValue;
            lastValue = bar->value();
            // "尾页" goes to the last page counted so far.
            click(&w, "SB4");
            EXPECT_EQ(w.currentPage(), w.pageCount());
        }
        lastPages = w.pageCount();
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(w.pageCount(), total);
    EXPECT_FALSE(bar->isVisible());
    click(&w, "SB1");
    EXPECT_EQ(panel1(&w), QStringLiteral(" 第 1 页 共 %1 页").arg(total));
}

TEST_F(PreviewTest, ZoomMenuAndSizes)
{
    fillStock(1);
    TFdyPreview1 w(*Fdykcfx1);
    w.resize(1000, 800);
    w.show();
    auto* page = w.findChild<QWidget*>(QStringLiteral("QRPreview1"));
    auto* menu = w.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    // Pixels for 210 mm at 100%: millimetres to inches by 25.4, times the logical dpi. At 96 dpi
    // this is qRound(793.7) = 794.
    const int full = qRound(210 * w.logicalDpiX() / 25.4);
    EXPECT_EQ(w.zoom(), TFdyPreview1::Zoom::Percent100);
    EXPECT_EQ(page->width(), full);
    QStringList captions;
    for (QAction* a : menu->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"缩放—全屏", "缩放—页宽", "缩放—100%（实际打印效果）", "缩放—50%"}));
    click(&w, "SB5");
    EXPECT_TRUE(menu->isVisible());
    // Action 3 is 50%, giving half the full width within a pixel of rounding.
    EXPECT_TRUE(Keyboard::trigger(menu->actions()[3]));
    EXPECT_NEAR(page->width(), full / 2, 1);
    // Action 1, page width, fits the page inside the 1000-pixel window with less than 100 pixels
    // to spare.
    EXPECT_TRUE(Keyboard::trigger(menu->actions()[1]));
    EXPECT_LT(page->width(), 1000);
    EXPECT_GT(page->width(), 900);
    // Action 0, full screen, fits the page height inside the 800-pixel window.
    EXPECT_TRUE(Keyboard::trigger(menu->actions()[0]));
    EXPECT_LT(page->height(), 800);
    EXPECT_GT(page->height(), 500);
}

TEST_F(PreviewTest, EscapeAndContextMenuClose)
{
    fillStock(1);
    // Each pass builds a fresh window: it is closed by Escape first, then by the third
    // context-menu action.
    for (bool byMenu : {false, true}) {
        TFdyPreview1 w(*Fdykcfx1);
        w.show();
        if (byMenu) {
            auto* menu = w.findChild<QMenu*>(QStringLiteral("PopupMenu2"));
            QStringList captions;
            for (QAction* a : menu->actions()) captions << a->text();
            EXPECT_EQ(captions, (QStringList{"打印", "设置", "关闭"}));
            EXPECT_TRUE(Keyboard::trigger(menu->actions()[2]));
        } else {
            QTest::keyClick(&w, Qt::Key_Escape);
        }
        EXPECT_FALSE(w.isVisible()) << byMenu;
    }
}

TEST_F(PreviewTest, PrinterSetupNeedsAPrinter)
{
    fillStock(1);
    TFdyPreview1 w(*Fdykcfx1);
    w.show();
    // With no printer installed, SB6 gives exactly one warning and leaves the window open.
    click(&w, "SB6");
    ASSERT_EQ(msgs->records().size(), 1);
    EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::Warning);
    EXPECT_EQ(msgs->lastText(), "找不到打印机，请安装打印机！");
    EXPECT_TRUE(w.isVisible());
    // Once a printer is reported, the click uses up the queued setup answer and adds no message.
    TFdyPreview1::printerInstalled = [] { return true; };
    dialogs->printerAnswers.push_back(true);
    click(&w, "SB6");
    EXPECT_TRUE(dialogs->printerAnswers.empty());
    EXPECT_EQ(msgs->records().size(), 1);
}

// Reads the number after "Pages:" up to the line end. It gives -1 when pdfinfo prints no such
// label, for example when the tool fails, and 0 when the number does not parse.
int pdfPages(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const int at = out.indexOf("Pages:");
    return at < 0 ? -1 : out.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
}

// Without a printer "打印" writes the pages to a PDF file the person names; a file
// chosen in the printer setup is printed through the printer.
TEST_F(PreviewTest, PrintsToAPdfFile)
{
    fillStock(100);
    TFdyPreview1 w(*Fdykcfx1);
    w.show();
    const QString chosen = home() + "/chosen.pdf";
    // Queued to answer the save dialog that SB7 opens when there is no printer.
    dialogs->fileNames.push_back(chosen);
    click(&w, "SB7");
    EXPECT_EQ(pdfPages(chosen), 3);

    dialogs->fileNames.push_back(QString());  // cancelled: nothing printed
    click(&w, "SB7");
    EXPECT_TRUE(msgs->records().isEmpty());

    const QString viaPrinter = home() + "/printer.pdf";
    // With an output file set on the window's own printer, the pages go through the printer path
    // and take no name from the dialog queue.
    w.printer().setOutputFileName(viaPrinter);
    click(&w, "SB7");
    EXPECT_EQ(pdfPages(viaPrinter), 3);
    QProcess text;
    text.start("pdftotext", {"-f", "3", "-l", "3", viaPrinter, "-"});
    text.waitForFinished();
    // The last page must hold row 100's model, "型号100", so the rows reach the third page.
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("型号100"));
}

}  // namespace
