#pragma once
#include "queries/GuiDocumentBrowser.h"

class TFllxtd1 : public TDocumentBrowser {
    Q_OBJECT
public:
    explicit TFllxtd1(QWidget* parent = nullptr);
};

extern QPointer<TFllxtd1> Fllxtd1;
