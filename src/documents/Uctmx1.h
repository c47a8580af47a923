#pragma once
#include "documents/GuiLinePicker.h"
#include "documents/PurchaseReturn.h"

#include <QPointer>

class TFdocument;

// The purchase return's line picker: the supplier's purchase rows beside a brand tree;
// "选择" adds the current row's handset to the return and the picker stays open.
class TFctmx1 : public TLinePicker {
    Q_OBJECT
public:
    explicit TFctmx1(QWidget* parent = nullptr);
    // The purchase return window; its supplier goes into Edit1.
    void setup(TFdocument* window);
    Dataset* query() const { return AQcgfx1; }

private:
    void showBrand(const QString& brand) override;
    void search(const QString& text) override;
    void take(const QVariantMap& row) override;
    void openRows(PurchaseReturn::Filter filter, const QString& param = {}, const QString& text = {});

    Dataset* AQcgfx1;
    QPointer<TFdocument> window_;
};

extern QPointer<TFctmx1> Fctmx1;
