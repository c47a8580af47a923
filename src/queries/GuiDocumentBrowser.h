#pragma once
#include "documents/DocumentChecks.h"
#include "tools/GuiDBGrid.h"

#include <QPointer>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

// One document read-only: its header fields, its lines and totals. It steps through
// the rows of the header dataset it was opened on ("首单 前单 后单 尾单") and reprints
// the document ("打印").
class TDocumentBrowser : public QWidget {
    Q_OBJECT
public:
    TDocumentBrowser(DocKind kind, QWidget* parent);
    const DocumentKind& kind() const { return kind_; }

    // Shows the document at the current row of `headers` and steps through its rows.
    void showDocument(Dataset* headers);
    Dataset* headers() const { return headers_; }
    Dataset* lines() const { return lines_; }

    QLineEdit* dh;
    QLineEdit* rq;
    QLineEdit* jsr;
    QLineEdit* party;  // ghs or kh
    QLineEdit* yhe;
    QLineEdit* due;   // yfe, yte or yse
    QLineEdit* paid;  // sfe, ste or sse
    QLineEdit* bz;
    QLabel* Label1;
    QLabel* shbj;
    TDBGrid* DBGrid1;
    QPushButton* BB1;  // 首单
    QPushButton* BB2;  // 前单
    QPushButton* BB3;  // 后单
    QPushButton* BB4;  // 尾单
    QPushButton* BB5;  // 打印
    QPushButton* BB6;  // 关闭
    QStatusBar* StatusBar1;
    QString statusPanelText(int panel) const;

    void BB1Click();
    void BB2Click();
    void BB3Click();
    void BB4Click();
    void BB5Click();
    void BB6Click();

private:
    enum class Move { First, Prior, Next, Last };
    void step(Move move);
    DocumentHeader shown_;  // the header of the document shown, for its print
    // The header fields and lines of the header dataset's current row.
    void load();
    // False, after the warning and closing the browser, while a dataset is closed.
    bool guardOpen(bool headersToo);
    QLineEdit* addEdit(const QString& name, const QString& caption, int row, int column, int span = 1);
    QPushButton* addButton(const QString& name, const QString& caption, void (TDocumentBrowser::*click)());

    const DocumentKind& kind_;
    QGridLayout* fields_;
    QPointer<Dataset> headers_;
    Dataset* lines_;
    DataSource* lineSource_;
    QList<QLabel*> panels_;
    bool bof_ = false;
    bool eof_ = false;
};

// Opens the browser of the kind (or brings the open one to the front) on document `dh`;
// it steps through that document alone. Warns "没有单据可查阅！" and opens nothing when
// there is no such document.
TDocumentBrowser* browseDocument(DocKind kind, const QString& dh);
// The same on the current row of an open header dataset of the kind, whose rows the
// browser then steps through (and moves, so that the window showing them follows).
TDocumentBrowser* browseDocument(DocKind kind, Dataset* headers);
