/*
 * Builds a fixed-size contact dialog: a message, the contact lines and web label supplied by
 * TFgy1, and a single button. BitBtn1 is the default button and accepts, and Esc clicks it too.
 * Every way of closing through its controls therefore returns Accepted.
 */
#include "app/Uzhuce1.h"

#include "data/GuiGuard.h"
#include "app/Ugy1.h"
#include "tools/GuiClickLabel.h"
#include "base/GuiKeys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFzhuce1> Fzhuce1;

TFzhuce1::TFzhuce1(QWidget* parent) : QDialog(parent)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fzhuce1"));
    setWindowTitle(QStringLiteral("联系本软件"));

    auto* message = new QLabel(QStringLiteral("感谢您使用Vekora软件手机行业版！\n"
                                              "官方网站已在浏览器中打开，您可以在那里下载最新版本、查看常见问题。\n"
                                              "使用中有任何疑问或建议，欢迎与我们联系："),
                               this);
    message->setObjectName(QStringLiteral("Label1"));
    Label3 = TFgy1::webLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    BitBtn1 = new QPushButton(QStringLiteral("知道了"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);

    auto* top = new QVBoxLayout(this);
    top->addWidget(message);
    top->addSpacing(6);
    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(16, 0, 0, 0);
    // Each contact line becomes its own label, indented 16 pixels from the left by the margins
    // above.
    for (const QString& line : TFgy1::contactLines()) lines->addWidget(new QLabel(line, this));
    auto* web = new QHBoxLayout;
    web->addWidget(new QLabel(QStringLiteral("官方网站："), this));
    web->addWidget(Label3);
    web->addStretch();
    lines->addLayout(web);
    top->addLayout(lines);
    top->addSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    Keys::escClicks(this, BitBtn1);
}
