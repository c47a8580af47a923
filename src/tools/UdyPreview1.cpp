/*
 * A modal preview window for one report. The constructor builds the toolbar, the zoom and context
 * menus, the scroll area and the status bar. It then lays out the first page and lets a
 * zero-interval timer lay out the rest in slices while the window is shown. Every page change,
 * zoom change, show and fitted resize goes through goToPage, which clamps the page number, redraws
 * the page view at the zoom's pixels per millimetre and refreshes the progress bar and page label.
 * Printing first finishes the layout, then goes to the printer or, with none, to a PDF file the
 * user chooses.
 */
#include "tools/UdyPreview1.h"

#include "base/GuiDialogs.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Set by previewReport while its window is open; being a QPointer, it turns null once the window
// is deleted.
QPointer<TFdyPreview1> FdyPreview1;

// Scripted dialogs always count as no printer, so scripted runs never reach a real print queue.
std::function<bool()> TFdyPreview1::printerInstalled = [] {
    return !Dialogs::scripted() && !QPrinterInfo::availablePrinters().isEmpty();
};

// The preview area: one page drawn at the window's zoom.
class ReportPageView : public QWidget {
public:
    explicit ReportPageView(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("QRPreview1")); }

    // Sizes the widget to the page at the given scale, and the scroll area scrolls it. For
    // example, a 210 mm wide page at 96 dpi and 100% (about 3.78 px/mm) comes out about 794 px
    // wide.
    void showPage(const ReportDocument* doc, int index, double pxPerMm)
    {
        doc_ = doc;
        index_ = index;
        pxPerMm_ = pxPerMm;
        const QSizeF mm = doc->pageSizeMm();
        setFixedSize(qRound(mm.width() * pxPerMm), qRound(mm.height() * pxPerMm));
        update();
    }
    std::function<void(const QPoint&)> onContextMenu;

protected:
    // Draws a white sheet, then the page's content, then a grey one-pixel border; with no document
    // yet only the blank sheet and border appear.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (doc_) doc_->paintPage(p, index_, pxPerMm_);
        p.setPen(Qt::darkGray);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        if (onContextMenu) onContextMenu(e->globalPos());
    }

private:
    const ReportDocument* doc_ = nullptr;
    int index_ = 0;
    double pxPerMm_ = 1;
};

namespace {
// The page of a layout: on printer paper, the default printer's paper size with the
// layout's margins; otherwise the layout's own page.
QPageLayout pageFor(const Report& report)
{
    // The paper follows the default printer only when the layout asks for printer paper, a printer
    // is found and it reports a valid size; the margins stay the layout's.
    QPageLayout page = report.pageLayout();
    if (report.printerPaper() && TFdyPreview1::printerInstalled()) {
        const QPageSize size = QPrinterInfo::defaultPrinter().defaultPageSize();
        if (size.isValid()) page.setPageSize(size, page.margins());
    }
    return page;
}
}  // namespace

TFdyPreview1::TFdyPreview1(const Report& report, QWidget* parent)
    : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    Guard::watch(this);
    setObjectName(QStringLiteral("TFdyPreview1"));
    setWindowTitle(QStringLiteral("打印预览"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    const QPageLayout page = pageFor(report);
    run_ = std::make_unique<ReportRun>(report, &page);
    printer_->setDocName(report.reportTitle());
    // The printer gets the same page layout as the run, so print and preview use the same paper.
    printer_->setPageLayout(page);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ToolPanel"));
    auto* tools = new QHBoxLayout(panel);
    tools->setContentsMargins(4, 2, 4, 2);
    auto* SB1 = addButton("SB1", QStringLiteral("首页"));
    auto* SB2 = addButton("SB2", QStringLiteral("上页"));
    auto* SB3 = addButton("SB3", QStringLiteral("下页"));
    auto* SB4 = addButton("SB4", QStringLiteral("尾页"));
    auto* SB5 = addButton("SB5", QStringLiteral("缩放"));
    auto* SB6 = addButton("SB6", QStringLiteral("设置"));
    auto* SB7 = addButton("SB7", QStringLiteral("打印"));
    auto* SB8 = addButton("SB8", QStringLiteral("关闭"));
    for (QToolButton* b : {SB1, SB2, SB3, SB4, SB5, SB6, SB7, SB8}) tools->addWidget(b);
    tools->addStretch();
    Guard::onClick(SB1, this, [this] { SB1Click(); });
    Guard::onClick(SB2, this, [this] { SB2Click(); });
    Guard::onClick(SB3, this, [this] { SB3Click(); });
    Guard::onClick(SB4, this, [this] { SB4Click(); });
    Guard::onClick(SB6, this, [this] { SB6Click(); });
    Guard::onClick(SB7, this, [this] { SB7Click(); });
    // Close ends the dialog with reject, without a guard; Esc reaches the same path.
    connect(SB8, &QToolButton::clicked, this, &QDialog::reject);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const std::pair<QString, Zoom> zooms[] = {{QStringLiteral("缩放—全屏"), Zoom::WholePage},
                                              {QStringLiteral("缩放—页宽"), Zoom::PageWidth},
                                              {QStringLiteral("缩放—100%（实际打印效果）"), Zoom::Percent100},
                                              {QStringLiteral("缩放—50%"), Zoom::Percent50}};
    for (const auto& [caption, z] : zooms) {
        // The binding is copied into a plain variable because a lambda cannot capture a structured
        // binding before C++20.
        const Zoom zoom = z;
        PopupMenu1->addAction(caption, this, [this, zoom] { setZoom(zoom); });
    }
    // The zoom menu opens just under the button's lower left corner.
    connect(SB5, &QToolButton::clicked, this,
            [this, SB5] { PopupMenu1->popup(SB5->mapToGlobal(QPoint(0, SB5->height()))); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // The context menu clicks the toolbar buttons, so it runs the same guarded handlers.
    PopupMenu2->addAction(QStringLiteral("打印"), SB7, &QToolButton::click);
    PopupMenu2->addAction(QStringLiteral("设置"), SB6, &QToolButton::click);
    PopupMenu2->addAction(QStringLiteral("关闭"), SB8, &QToolButton::click);

    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QRPreview1 = new ReportPageView(scroll_);
    QRPreview1->onContextMenu = [this](const QPoint& at) { PopupMenu2->popup(at); };
    scroll_->setWidget(QRPreview1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    panel0_ = new QLabel(StatusBar1);
    panel0_->setObjectName(QStringLiteral("Panel0"));
    panel0_->setMinimumWidth(160);
    panel1_ = new QLabel(StatusBar1);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setMinimumWidth(200);
    ProgressBar1 = new QProgressBar(StatusBar1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMaximumWidth(240);
    StatusBar1->addWidget(panel0_);
    StatusBar1->addWidget(panel1_);
    StatusBar1->addPermanentWidget(ProgressBar1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(scroll_, 1);
    layout->addWidget(StatusBar1);
    resize(900, 700);

    // The first page at once; the rest while the window is shown.
    run_->nextPage();
    timer_ = new QTimer(this);
    // With interval 0 the timer fires whenever the event loop is idle, so layout runs between
    // paints and input.
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, &TFdyPreview1::layOutSome);
    // When the first page already finishes the run, the timer is never started.
    if (!run_->done()) timer_->start();
    // Shows page 1 at 100%; showEvent sizes it again once the viewport has its real size.
    setZoom(Zoom::Percent100);
}

TFdyPreview1::~TFdyPreview1() = default;

QToolButton* TFdyPreview1::addButton(const char* name, const QString& caption)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(56);
    return b;
}

bool TFdyPreview1::layoutDone() const { return run_->done(); }
const ReportDocument& TFdyPreview1::document() const { return run_->document(); }
int TFdyPreview1::pageCount() const { return run_->document().pageCount(); }

// Counts only the pages laid out so far, so the total grows while layout runs.
QString TFdyPreview1::pageLabel() const { return QStringLiteral(" 第 %1 页 共 %2 页").arg(page_).arg(pageCount()); }

void TFdyPreview1::layOutSome()
{
    // A slice of pages per turn of the event loop, so the window keeps painting.
    QElapsedTimer slice;
    slice.start();
    // Each slice lays out at most 20 pages or runs about 30 ms, whichever ends first; a single
    // slow page can still overrun the 30 ms.
    for (int n = 0; n < 20 && !run_->done() && slice.elapsed() < 30; ++n) run_->nextPage();
    if (run_->done()) timer_->stop();
    updateStatus();
}

void TFdyPreview1::finishLayout()
{
    // Lays out the rest synchronously, so the window does not respond until the last page is done.
    run_->finish();
    timer_->stop();
    updateStatus();
}

void TFdyPreview1::updateStatus()
{
    // The floor of 1 keeps a report with no rows from getting a 0..0 range, which QProgressBar
    // shows as a busy indicator.
    ProgressBar1->setRange(0, std::max(1, run_->rowCount()));
    // Once done the bar is filled and hidden; before that it follows the rows processed.
    ProgressBar1->setValue(run_->done() ? ProgressBar1->maximum() : run_->rowsDone());
    ProgressBar1->setVisible(!run_->done());
    panel1_->setText(pageLabel());
}

void TFdyPreview1::goToPage(int page)
{
    // Clamps into 1..pageCount, and uses 1 while no page exists: page 0 gives 1, page 12 of 10
    // gives 10. Since the count grows during layout, the last page is the last one laid out so
    // far.
    page_ = std::clamp(page, 1, std::max(1, pageCount()));
    // Pixels per millimetre: the zoom factor times the screen's logical dpi, divided by 25.4 mm
    // per inch.
    QRPreview1->showPage(&run_->document(), page_ - 1, zoomFactor() * logicalDpiX() / 25.4);
    updateStatus();
}

void TFdyPreview1::SB1Click() { goToPage(1); }
void TFdyPreview1::SB2Click() { goToPage(page_ - 1); }
void TFdyPreview1::SB3Click() { goToPage(page_ + 1); }
void TFdyPreview1::SB4Click() { goToPage(pageCount()); }

double TFdyPreview1::zoomFactor() const
{
    const QSizeF mm = run_->document().pageSizeMm();
    const double atFull = logicalDpiX() / 25.4;  // pixels per mm at 100%
    const QSize view = scroll_->maximumViewportSize() - QSize(24, 24);
    switch (zoom_) {
    case Zoom::WholePage: return std::min(view.width() / (mm.width() * atFull), view.height() / (mm.height() * atFull));
    case Zoom::PageWidth: return view.width() / (mm.width() * atFull);
    case Zoom::Percent100: return 1.0;
    case Zoom::Percent50: return 0.5;
    }
    // Reached only for a value outside the enum.
    return 1.0;
}

void TFdyPreview1::setZoom(Zoom zoom)
{
    zoom_ = zoom;
    goToPage(page_);
}

void TFdyPreview1::SB6Click()
{
    // Without a printer the setup dialog does not open at all.
    if (!printerInstalled()) {
        Msg::warn(QStringLiteral("找不到打印机，请安装打印机！"));
        return;
    }
    Dialogs::printerSetup(*printer_, this);
}

void TFdyPreview1::SB7Click()
{
    // Every page must exist before printing or export, so the rest is laid out now.
    finishLayout();
    bool ok = true;
    const bool toPrinter = printerInstalled() && !Dialogs::scripted();
    // If an output file name is set or a real printer is present, the document prints through the
    // QPrinter; otherwise it is written to a PDF whose name the user picks.
    if (!printer_->outputFileName().isEmpty() || toPrinter) {
        ok = run_->document().print(*printer_);
    } else {
        const QString file = Dialogs::saveFileName(this, QStringLiteral("打印"), QStringLiteral("打印预览.pdf"),
                                                   QStringLiteral("PDF 文件 (*.pdf)"));
        // A cancelled file dialog ends quietly, without the failure warning.
        if (file.isEmpty()) return;
        ok = run_->document().writePdf(file);
    }
    if (!ok) Msg::warn(QStringLiteral("打印失败！"));
}

void TFdyPreview1::keyPressEvent(QKeyEvent* event)
{
    // Escape clicks the close button, found by its object name, so it takes the same reject path
    // as the button.
    if (event->key() == Qt::Key_Escape) {
        findChild<QToolButton*>(QStringLiteral("SB8"))->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFdyPreview1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    goToPage(page_);  // the viewport has its size now
}

void TFdyPreview1::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Fixed zooms keep their size on resize; only the fitted ones depend on the viewport.
    if (zoom_ == Zoom::WholePage || zoom_ == Zoom::PageWidth) goToPage(page_);
}

int previewReport(const Report& report)
{
    // The global pointer gives other code the open window. The explicit delete frees it after the
    // modal run and nulls the QPointer.
    FdyPreview1 = new TFdyPreview1(report);
    const int r = Dialogs::exec(FdyPreview1);
    delete FdyPreview1.data();
    return r;
}
