/*
 * Draws the start-up splash: a frameless splash window of fixed size, centred on the primary
 * screen and painted entirely in paintEvent. The paint fills a vertical gradient, draws a handset
 * with paintHandset on the left, then writes three lines of text to its right. The two named
 * strings serve twice, as the first two painted lines and, joined, as the window title.
 */
#include "app/Uqd1.h"

#include "app/Handset.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace {
// The two lines the splash shows; together they are its title, for the task bar.
const QString kProduct = QStringLiteral("Vekora软件");
const QString kEdition = QStringLiteral("手机行业版");
}  // namespace

TFqd1::TFqd1(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Fqd1"));
    setWindowTitle(kProduct + kEdition);
    setFixedSize(420, 240);
    // With no primary screen the window keeps its default position; otherwise the centre of its
    // 420×240 rect is moved onto the centre of the screen.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void TFqd1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x2f, 0x6d, 0xb5));
    g.setColorAt(1, QColor(0x16, 0x3a, 0x66));
    p.fillRect(rect(), g);
    // A handset drawn on the left.
    const QColor pale(0xf2, 0xf5, 0xf9);
    // Widget coordinates: the body spans x 40 to 110 and y 50 to 180, so the key at y 168 sits
    // inside its lower edge and the text column at x 130 clears the body.
    paintHandset(p, {.body = {40, 50, 70, 130},
                     .corner = 12,
                     .shell = pale,
                     .screen = {48, 66, 54, 90},
                     .glass = QColor(0x1d, 0x4f, 0x8c),
                     .key = {75, 168},
                     .keyRadius = 5,
                     .keyColour = pale});
    p.setPen(Qt::white);
    QFont f = font();
    f.setPointSize(18);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(130, 60, 280, 40), Qt::AlignLeft | Qt::AlignVCenter, kProduct);
    f.setPointSize(13);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(130, 100, 280, 30), Qt::AlignLeft | Qt::AlignVCenter, kEdition);
    f.setPointSize(10);
    p.setFont(f);
    p.drawText(QRect(130, 170, 280, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("正在启动程序，请稍候"));
}
