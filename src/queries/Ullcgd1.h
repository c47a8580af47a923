#pragma once
#include "queries/GuiDocumentBrowser.h"

// "浏览采购入库单": one purchase document with its lines, stepping through its list.
class TFllcgd1 : public TDocumentBrowser {
    Q_OBJECT
public:
    explicit TFllcgd1(QWidget* parent = nullptr);
};

extern QPointer<TFllcgd1> Fllcgd1;
