#pragma once
#include "documents/GuiLinePicker.h"
#include "documents/SalesLines.h"

#include <QPointer>

class TFtjxsd1;

// The stock of handsets beside a brand tree; each "选择" adds the current handset as a
// line of the caller's sales document, at the caller's business-type price.
class TFxsmx1 : public TLinePicker {
    Q_OBJECT
public:
    explicit TFxsmx1(QWidget* parent = nullptr);
    void setCaller(TFtjxsd1* caller);
    Dataset* stock() const { return AQkcfx1; }

private:
    void showBrand(const QString& brand) override;
    void search(const QString& text) override;
    void take(const QVariantMap& row) override;
    void showStock(SalesLines::StockFilter filter, const QString& text);

    Dataset* AQkcfx1;
    QPointer<TFtjxsd1> caller_;
};

extern QPointer<TFxsmx1> Fxsmx1;
