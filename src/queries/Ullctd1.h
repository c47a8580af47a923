#pragma once
#include "queries/GuiDocumentBrowser.h"

// "浏览采购退货单": one purchase return with its lines, stepping through its list.
class TFllctd1 : public TDocumentBrowser {
    Q_OBJECT
public:
    explicit TFllctd1(QWidget* parent = nullptr);
};

extern QPointer<TFllctd1> Fllctd1;
