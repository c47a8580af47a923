#pragma once
#include "tools/ReportDocument.h"

#include <QDialog>
#include <QPointer>
#include <QPrinter>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QStatusBar;
class QToolButton;
class ReportPageView;

// The print preview window "打印预览": pages, zoom, printer setup and print of one
// laid-out report. It lays the pages out while it is shown (progress bar, page count).
class TFdyPreview1 : public QDialog {
    Q_OBJECT
public:
    explicit TFdyPreview1(const Report& report, QWidget* parent = nullptr);
    ~TFdyPreview1() override;

    enum class Zoom { WholePage, PageWidth, Percent100, Percent50 };

    // Lays out the pages that are still missing, at once.
    void finishLayout();
    bool layoutDone() const;
    const ReportDocument& document() const;
    int currentPage() const { return page_; }  // 1-based
    int pageCount() const;
    QString pageLabel() const;  // status bar panel 1
    Zoom zoom() const { return zoom_; }
    double zoomFactor() const;  // 1.0 at 100%
    void setZoom(Zoom zoom);
    void goToPage(int page);
    QPrinter& printer() { return *printer_; }

    // Whether a printer is installed (never while dialogs are scripted); tests may replace it.
    static std::function<bool()> printerInstalled;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SB1Click();
    void SB2Click();
    void SB3Click();
    void SB4Click();
    void SB6Click();
    void SB7Click();
    void layOutSome();
    void updateStatus();
    QToolButton* addButton(const char* name, const QString& caption);

    std::unique_ptr<ReportRun> run_;
    std::unique_ptr<QPrinter> printer_;
    int page_ = 1;
    Zoom zoom_ = Zoom::Percent100;
    QScrollArea* scroll_ = nullptr;
    ReportPageView* QRPreview1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* panel0_ = nullptr;
    QLabel* panel1_ = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QTimer* timer_ = nullptr;
};

extern QPointer<TFdyPreview1> FdyPreview1;

// A layout's preview: lays the report out in a new preview window, shown modally
// through the dialog seam; the window is freed when it closes.
int previewReport(const Report& report);

// The layout classes: a core layout with its preview.
template <class Layout>
class TQuickRep : public Layout {
public:
    using Layout::Layout;
    int preview() { return previewReport(*this); }
};
