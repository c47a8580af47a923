#pragma once
#include "queries/GuiDocumentBrowser.h"

class TFllcgd1 : public TDocumentBrowser {
    Q_OBJECT
public:
    explicit TFllcgd1(QWidget* parent = nullptr);
};

extern QPointer<TFllcgd1> Fllcgd1;
