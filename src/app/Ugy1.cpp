/*
 * Builds the about dialog: a drawn handset picture, the product name, the build text, the contact
 * lines and a link label with the web address taken from Settings. The picture and the link both
 * open that address through Shell::open. The contact lines and the link label are offered as
 * static helpers so that another dialog can build the same rows. 确定 and Esc both end the dialog
 * with Accepted.
 */
#include "app/Ugy1.h"

#include "data/GuiGuard.h"
#include "app/Handset.h"
#include "data/Settings.h"
#include "tools/GuiClickLabel.h"
#include "base/GuiKeys.h"
#include "base/Shell.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFgy1> Fgy1;

namespace {
// Both the picture and the link call this, so the address is read from Settings at the moment of
// the click, not when the dialog was built.
void openWebAddress() { Shell::open(Settings::webAddress()); }

// A handset with the product's initial on its screen.
QPixmap aboutPicture()
{
    // The gradient runs top to bottom over y 24 to 126, close to the screen rectangle (y 26 to
    // 124), so the screen shades from light to darker blue.
    QLinearGradient g(0, 24, 0, 126);
    g.setColorAt(0, QColor(0x5a, 0x9b, 0xe6));
    g.setColorAt(1, QColor(0x2f, 0x6d, 0xb5));
    const Handset h{.body = {20, 8, 72, 144},
                    .corner = 14,
                    .shell = QColor(0x1d, 0x4f, 0x8c),
                    .screen = {28, 26, 56, 98},
                    .glass = g,
                    .key = {56, 138},
                    .keyRadius = 6,
                    .keyColour = QColor(0xe8, 0xf0, 0xfa)};
    // The letter is centred in h.screen, so moving the screen in h moves the letter with it.
    return drawnPicture({112, 160}, [&](QPainter& p) {
        paintHandset(p, h);
        p.setPen(Qt::white);
        QFont f;
        f.setPointSize(28);
        f.setBold(true);
        p.setFont(f);
        p.drawText(h.screen, Qt::AlignCenter, QStringLiteral("V"));
    });
}
}  // namespace

QStringList TFgy1::contactLines()
{
    return {QStringLiteral("软件开发：Vekora软件工作室"), QStringLiteral("服务邮箱：service@vekora.cn"),
            QStringLiteral("售后服务：工作日 9:00－18:00，网站在线留言")};
}

TClickLabel* TFgy1::webLabel(QWidget* parent)
{
    // The label's text is the address as read when the label is made; a later change to the
    // setting leaves the text as it was, though a click opens the current address.
    auto* l = new TClickLabel(Settings::webAddress(), parent);
    l->setToolTip(QStringLiteral("双点打开官方网站"));
    l->setColors(QColor(0x1d, 0x4f, 0xb0), TClickLabel::kGreen);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    // The label itself is the context object, so the connection ends with the label; here a single
    // click opens the address.
    QObject::connect(l, &TClickLabel::clicked, l, openWebAddress);
    return l;
}

TFgy1::TFgy1(QWidget* parent) : QDialog(parent)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fgy1"));
    setWindowTitle(QStringLiteral("关于本软件"));

    Image1 = new TClickLabel(QString(), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(aboutPicture());
    Image1->setToolTip(QStringLiteral("双点打开官方网站"));
    // The picture reacts only to a double click, which matches its tooltip.
    connect(Image1, &TClickLabel::doubleClicked, this, openWebAddress);

    auto* product = new QLabel(QStringLiteral("Vekora软件＿手机行业版"), this);
    product->setObjectName(QStringLiteral("Label1"));
    QFont f = product->font();
    // The product name is 1.4 times the default point size and bold; for example, 9 pt becomes
    // 12.6 pt.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    product->setFont(f);
    auto* version = new QLabel(QStringLiteral("版本信息：Build 2014.01.14"), this);
    version->setObjectName(QStringLiteral("Label2"));
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    Label5 = webLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);

    auto* text = new QVBoxLayout;
    text->addWidget(product);
    text->addWidget(version);
    text->addSpacing(4);
    text->addWidget(rule);
    text->addSpacing(4);
    // One plain label per contact line, in the order contactLines returns them.
    for (const QString& line : contactLines()) text->addWidget(new QLabel(line, this));
    auto* web = new QHBoxLayout;
    web->addWidget(new QLabel(QStringLiteral("官方网站："), this));
    web->addWidget(Label5);
    web->addStretch();
    text->addLayout(web);
    text->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(Image1, 0, Qt::AlignTop);
    body->addSpacing(12);
    body->addLayout(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addLayout(buttons);
    // A fixed size constraint sizes the dialog to its contents and stops resizing.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // BitBtn1 only accepts, and Esc is routed to the same button, so both end the dialog with
    // Accepted.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    Keys::escClicks(this, BitBtn1);
}
