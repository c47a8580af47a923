#pragma once
#include "documents/SalesLines.h"

#include <QDialog>
#include <QPointer>

class DataSource;
class Dataset;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDBGrid;
class TFtjxsd1;

// The stock of handsets beside a brand tree; each "选择" adds the current handset as a
// line of the caller's sales document, at the caller's business-type price.
class TFxsmx1 : public QDialog {
    Q_OBJECT
public:
    explicit TFxsmx1(QWidget* parent = nullptr);
    void setCaller(TFtjxsd1* caller);
    Dataset* stock() const { return AQkcfx1; }

    QTreeWidget* TreeView1;
    TDBGrid* DBGrid1;
    QLineEdit* Edit1;
    QPushButton* cha;
    QPushButton* xuan;
    QPushButton* guan;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Treerefresh();
    void showStock(SalesLines::StockFilter filter, const QString& text);
    void nodeClick(QTreeWidgetItem* node);
    void chaClick();
    void xuanClick();

    Dataset* AQkcfx1;
    Dataset* AQpp1;
    DataSource* DSkcfx1;
    QPointer<TFtjxsd1> caller_;
};

extern QPointer<TFxsmx1> Fxsmx1;
